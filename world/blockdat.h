// The tile property table: five properties for every tile code, built at
// every game start from a fixed list.
//
// It is indexed in two ways, and both are part of the game's behaviour: the
// physics and the contact scan read entry c for tile code c (entry 0 is the
// empty cell), while the room drawing takes the layer of code c from entry
// c - 1. Entries 160..255 are never made and stay zero: a solid plain wall.
#pragma once

struct block_entry {
    int air;       // 0 gives footing; 1 drops a standing player; 10 does neither
    int passable;  // 0 blocks sideways motion and jumps; 1 and 9 let the player in
    int kind;      // 0 plain, 1 item, 2 deadly, 3 conveyor right, 4 conveyor left, 5 (no effect)
    int ramp;      // 0 none, 1 stair rising to the left, 2 stair rising to the right
    int layer;     // 1 drawn behind the actors, 0 in front (read for code c at entry c - 1)
};

constexpr int block_table_size = 256;

extern block_entry block[block_table_size];
extern int blokki;  // the next entry makeblock fills

// Fills entry `blokki` (ramp 0) and moves on. Mind the order: the layer is
// the fourth argument but the fifth field.
void makeblock(int air, int passable, int kind, int layer);

// Builds entries 0..159 from scratch, then marks the six stair codes.
void init_blockdat();
