#include "world/blockdat.h"

block_entry block[block_table_size];
int blokki = 0;

void makeblock(int air, int passable, int kind, int layer)
{
    if (blokki < 0 || blokki >= block_table_size)
        return;  // the fixed list makes 160 entries; never write past the table
    block[blokki] = block_entry{air, passable, kind, 0, layer};
    ++blokki;
}

void init_blockdat()
{
    blokki = 0;

    // One call per entry, entry n describing tile code n for the physics.
    // The arguments are air, passable, kind, layer.
    makeblock(1, 1, 0, 0);   // 0 the empty cell
    makeblock(0, 0, 0, 0);   // 1
    makeblock(0, 0, 0, 0);   // 2
    makeblock(0, 1, 0, 1);   // 3
    makeblock(0, 1, 0, 0);   // 4
    makeblock(0, 1, 0, 0);   // 5
    makeblock(0, 1, 0, 0);   // 6
    makeblock(0, 0, 0, 0);   // 7
    makeblock(0, 1, 0, 0);   // 8
    makeblock(0, 0, 0, 1);   // 9
    makeblock(0, 1, 0, 1);   // 10 stair rising to the left (ramp below)
    makeblock(0, 1, 0, 0);   // 11 stair rising to the right (ramp below)
    makeblock(0, 1, 0, 0);   // 12
    makeblock(0, 1, 0, 0);   // 13
    makeblock(1, 1, 2, 0);   // 14 deadly
    makeblock(0, 0, 0, 1);   // 15
    makeblock(1, 1, 0, 0);   // 16
    makeblock(1, 9, 0, 0);   // 17 enemy spawn points
    makeblock(1, 9, 0, 0);   // 18
    makeblock(1, 9, 0, 0);   // 19
    makeblock(1, 9, 0, 0);   // 20
    makeblock(1, 9, 0, 0);   // 21
    makeblock(1, 9, 0, 0);   // 22
    makeblock(1, 9, 0, 0);   // 23
    makeblock(1, 9, 0, 0);   // 24
    makeblock(1, 9, 0, 0);   // 25
    makeblock(1, 9, 0, 0);   // 26
    makeblock(1, 9, 0, 0);   // 27 enemy direction marks
    makeblock(1, 9, 0, 0);   // 28
    makeblock(1, 9, 0, 0);   // 29
    makeblock(1, 9, 0, 0);   // 30
    makeblock(0, 0, 0, 0);   // 31
    makeblock(10, 1, 0, 0);  // 32 air 10: neither stops a fall nor starts one
    makeblock(1, 1, 2, 0);   // 33 deadly; the flickering tile
    makeblock(0, 0, 0, 0);   // 34
    makeblock(0, 0, 0, 0);   // 35
    makeblock(0, 0, 0, 1);   // 36
    makeblock(0, 1, 0, 0);   // 37
    makeblock(0, 1, 0, 0);   // 38
    makeblock(0, 1, 0, 0);   // 39
    makeblock(1, 1, 0, 0);   // 40
    makeblock(0, 1, 0, 0);   // 41
    makeblock(0, 0, 0, 0);   // 42
    makeblock(0, 0, 0, 0);   // 43
    makeblock(1, 1, 1, 0);   // 44 items
    makeblock(1, 1, 1, 0);   // 45
    makeblock(1, 1, 1, 0);   // 46
    makeblock(1, 1, 1, 0);   // 47
    makeblock(1, 1, 1, 0);   // 48
    makeblock(1, 1, 1, 0);   // 49
    makeblock(1, 9, 0, 0);   // 50 enemy spawn points
    makeblock(1, 9, 0, 0);   // 51
    makeblock(1, 9, 0, 0);   // 52
    makeblock(1, 9, 0, 0);   // 53
    makeblock(1, 9, 0, 0);   // 54
    makeblock(1, 9, 0, 0);   // 55
    makeblock(1, 9, 0, 0);   // 56
    makeblock(1, 9, 0, 0);   // 57
    makeblock(1, 9, 0, 0);   // 58
    makeblock(1, 9, 0, 0);   // 59
    makeblock(1, 9, 0, 0);   // 60 enemy direction marks
    makeblock(1, 9, 0, 0);   // 61
    makeblock(1, 9, 0, 0);   // 62
    makeblock(1, 9, 0, 0);   // 63
    makeblock(1, 1, 2, 0);   // 64 deadly
    makeblock(0, 1, 0, 0);   // 65
    makeblock(0, 1, 4, 0);   // 66 conveyor carrying left; its image scrolls left
    makeblock(0, 1, 3, 0);   // 67 conveyor carrying right; its image scrolls right
    makeblock(1, 1, 0, 0);   // 68
    makeblock(1, 1, 5, 0);   // 69 kind 5, which nothing treats apart from 0
    makeblock(0, 0, 0, 0);   // 70
    makeblock(1, 1, 2, 0);   // 71 deadly
    makeblock(0, 0, 0, 0);   // 72
    makeblock(0, 0, 0, 0);   // 73
    makeblock(1, 1, 0, 0);   // 74
    makeblock(1, 1, 1, 0);   // 75 items
    makeblock(1, 1, 1, 0);   // 76
    makeblock(1, 1, 1, 0);   // 77
    makeblock(1, 1, 1, 0);   // 78
    makeblock(0, 0, 0, 0);   // 79
    makeblock(0, 0, 0, 1);   // 80 a landing here is never fatal
    makeblock(1, 1, 0, 1);   // 81
    makeblock(1, 1, 0, 1);   // 82 its image scrolls right
    makeblock(0, 1, 0, 1);   // 83
    makeblock(1, 1, 0, 0);   // 84
    makeblock(0, 1, 0, 0);   // 85
    makeblock(0, 0, 0, 0);   // 86
    makeblock(0, 0, 0, 0);   // 87
    makeblock(1, 1, 0, 0);   // 88 its image scrolls down
    makeblock(1, 1, 1, 0);   // 89 items
    makeblock(1, 1, 1, 0);   // 90
    makeblock(1, 1, 1, 0);   // 91
    makeblock(1, 1, 1, 0);   // 92
    makeblock(0, 0, 0, 0);   // 93
    makeblock(0, 0, 0, 0);   // 94
    makeblock(1, 1, 0, 0);   // 95
    makeblock(0, 1, 0, 0);   // 96
    makeblock(0, 0, 0, 0);   // 97
    makeblock(1, 1, 2, 0);   // 98 deadly
    makeblock(1, 1, 2, 0);   // 99
    makeblock(1, 9, 0, 0);   // 100 enemy spawn points
    makeblock(1, 9, 0, 0);   // 101
    makeblock(1, 9, 0, 0);   // 102
    makeblock(1, 9, 0, 0);   // 103
    makeblock(1, 9, 0, 0);   // 104
    makeblock(1, 9, 0, 0);   // 105
    makeblock(1, 9, 0, 0);   // 106
    makeblock(1, 9, 0, 0);   // 107
    makeblock(0, 0, 0, 0);   // 108
    makeblock(0, 1, 0, 0);   // 109
    makeblock(0, 1, 0, 0);   // 110
    makeblock(0, 1, 0, 0);   // 111
    makeblock(0, 1, 0, 0);   // 112
    makeblock(0, 1, 0, 0);   // 113
    makeblock(0, 1, 0, 0);   // 114
    makeblock(0, 1, 0, 0);   // 115
    makeblock(1, 1, 1, 0);   // 116 item
    makeblock(0, 0, 0, 0);   // 117
    makeblock(0, 0, 0, 0);   // 118
    makeblock(0, 1, 0, 0);   // 119
    makeblock(0, 1, 0, 0);   // 120
    makeblock(0, 1, 0, 0);   // 121
    makeblock(0, 1, 0, 0);   // 122
    makeblock(0, 1, 0, 0);   // 123
    makeblock(0, 1, 0, 0);   // 124
    makeblock(0, 1, 0, 0);   // 125
    makeblock(0, 1, 0, 0);   // 126
    makeblock(0, 0, 0, 0);   // 127
    makeblock(0, 0, 0, 0);   // 128
    makeblock(0, 0, 0, 1);   // 129
    makeblock(0, 1, 0, 1);   // 130 stair rising to the left (ramp below)
    makeblock(0, 1, 0, 0);   // 131 stair rising to the right (ramp below)
    makeblock(1, 1, 0, 0);   // 132
    makeblock(1, 1, 0, 0);   // 133
    makeblock(1, 9, 0, 0);   // 134 enemy spawn points
    makeblock(1, 9, 0, 0);   // 135
    makeblock(1, 9, 0, 0);   // 136
    makeblock(1, 9, 0, 0);   // 137
    makeblock(1, 9, 0, 0);   // 138
    makeblock(1, 9, 0, 0);   // 139
    makeblock(1, 9, 0, 0);   // 140
    makeblock(1, 9, 0, 1);   // 141 enemy spawn point, alone of them in layer 1
    makeblock(0, 1, 0, 0);   // 142
    makeblock(0, 0, 0, 0);   // 143
    makeblock(0, 0, 0, 0);   // 144
    makeblock(0, 0, 0, 0);   // 145
    makeblock(0, 0, 0, 0);   // 146
    makeblock(0, 0, 0, 0);   // 147
    makeblock(1, 1, 0, 0);   // 148
    makeblock(1, 1, 0, 0);   // 149
    makeblock(0, 1, 0, 0);   // 150
    makeblock(1, 1, 0, 0);   // 151
    makeblock(0, 1, 0, 0);   // 152
    makeblock(1, 1, 0, 0);   // 153
    makeblock(0, 0, 0, 0);   // 154
    makeblock(0, 0, 0, 0);   // 155
    makeblock(1, 1, 0, 0);   // 156
    makeblock(1, 1, 0, 0);   // 157
    makeblock(0, 1, 0, 1);   // 158 stair rising to the left (ramp below)
    makeblock(0, 1, 0, 1);   // 159 stair rising to the right (ramp below)

    // Stairs: 1 rises to the left, 2 to the right.
    block[10].ramp = 1;
    block[130].ramp = 1;
    block[158].ramp = 1;
    block[11].ramp = 2;
    block[131].ramp = 2;
    block[159].ramp = 2;
}
