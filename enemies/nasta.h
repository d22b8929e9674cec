// Enemies: eight slots filled from the spawn codes of the current room,
// moved along direction codes, animated and tested against the player.
//
// The game loop calls init_frames once per game, set_nastas at the start of
// a game, after a room change and after a death, and move_nastas (the enemy
// step) once per frame between the back tile layer and the player. The step
// reads the player record as the previous frame left it and only ever sets
// zundo.dying; it allocates nothing.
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

// The room where type 23 is the 32x32 large enemy instead of a still cell.
constexpr int large_nasta_room = 89;
constexpr int large_nasta_type = 23;

void init_frames();
void clear_nastas();

// Empties the slots and fills them from the spawn codes of zundo.room:
// columns 0..39 outer, rows 0..23 inner, the first eight spawn codes found.
void set_nastas();

// Places one enemy in the first free slot, with its first direction from the
// direction codes around it. Returns 1, or 0 when every slot is taken.
// type is 1..36 (a spawn code's type).
int add_nasta(int x, int y, int type);

// The enemy step of a frame: move, re-enter, steer, draw into bmp and test
// against the player's image (a touch sets zundo.dying).
void move_nastas();

// What an enemy looks like this frame and where it goes: the rectangle of the
// sprite sheet (size by size at sx, sy) and its top-left corner in bmp.
struct nasta_image {
    int sx, sy;
    int size;  // 16, or 32 for the large enemy
    int x, y;
};

// The image of an enemy at animation phase 0..3 (cycle / 4) in `room`.
nasta_image nasta_look(const nasta_slot& n, int phase, int room);

// Draws an enemy into bmp as the enemy step does, in zundo.room, and returns
// the image drawn. Tools use it to show enemies where they stand.
nasta_image draw_nasta(const nasta_slot& n, int phase);

// The image's cell number for a type, its horizontal step and the phase;
// -1 and below lie outside the sheet.
int nasta_cell(int type, int dx, int phase);

// The sprite-sheet corner of cell n: three bands of 8 by 10 cells side by
// side from y 32, 144 pixels apart.
struct sheet_point {
    int x, y;
};
sheet_point nasta_sheet_point(int n);
