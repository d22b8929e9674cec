// Enemies: eight slots filled from the spawn codes of the current room,
// moved along direction codes, animated and tested against the player.
#pragma once

constexpr int nasta_count = 8;

struct nasta_slot {
    int x, y;    // position in screen pixels of the room
    int dx, dy;  // step per frame, -2..2
    int type;    // 1..36; 0 marks a free slot
};

extern nasta_slot nasta[nasta_count];

// Per-type first sprite cell (counted from 1) and animation mode
// (0 four images, 1 four images each way, 2 one still image).
extern int frame[40];
extern int mir[40];

void init_frames();
void clear_nastas();

// Empties the slots and fills them from the spawn codes of zundo.room.
void set_nastas();

// Places one enemy in the first free slot, with its first direction from the
// direction codes around it. Returns 1, or 0 when every slot is taken.
int add_nasta(int x, int y, int type);

// The enemy step of a frame: move, re-enter, steer, draw into bmp and test
// against the player's image (a touch sets zundo.dying).
void move_nastas();
