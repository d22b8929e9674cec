// The player character: his record and the per-frame physics that moves him.
//
// The game loop runs the update in two halves around the input sampling:
// zundo_update_first (derive the cells, walk phase, contact scan, airborne
// step, conveyor) and zundo_update_second (stairs, wall push-out, walking and
// jump start, fall start, drawing). Every test in a frame uses the cells
// derived at its start. Positions are pixels of the cell grid; the screen
// shows the grid 4 pixels higher. All motion is in whole pixels per frame.
#pragma once

constexpr int total_items = 160;

constexpr int facing_right = 1;
constexpr int facing_left = 5;

// A landing on this raw tile code is never fatal, however long the fall.
constexpr int safe_landing_code = 80;

// The player's eight 16x16 cells lie in this row of the sprite sheet: cell n
// at (16n, 32), 0..3 facing right and 4..7 facing left, by walk phase.
constexpr int player_cells_y = 32;

struct zundo_record {
    int x;          // reference point; between frames 4..315
    int y;          // reference point in the cell grid; between frames 17..198
    int anim;       // walk phase 0..3
    int lives;      // lives left; the game is lost when it goes below 0
    int airborne;   // 1 while jumping or falling
    int air_count;  // counter of the current jump or fall; the fall-damage measure
    int items;      // items collected
    int rooms;      // distinct rooms entered
    int facing;     // 1 right, 5 left
    int col, row, col_right, col_left, row_body, row_head;  // cells derived each frame
    int code_feet, code_above, code_left, code_right;       // raw tile codes derived each frame
    int pos_head, pos_right, pos_left;                      // map positions of the probe cells
    int sub_x;      // scratch: x mod 8
    int room_base;  // room * 1200
    int dy;         // vertical step while airborne, -2..2
    int jump_tick;  // airborne frames with horizontal motion, 0..2
    int jump_dx;    // horizontal step of the current jump, -1..1
    int dying;      // 1: the player dies at the end of this frame
    int start_x, start_y;  // respawn point: where the player last entered a room
    int elapsed;    // seconds the game lasted, set when it ends
    unsigned char key_right, key_left, key_jump;  // this frame's input
    int room;       // current room 0..99
    int visited[100];
};

extern zundo_record zundo;

// Every field to its value at the start of a game: room 51 at (290, 120),
// facing right, 8 lives left (nine in all), nothing visited.
void init_zundo();

// Steps 1..5 and 6..10 of the player update. They read the key flags of the
// record, never the keyboard.
void zundo_update_first();
void zundo_update_second();

// Starts a jump (step 8, on the ground with key_jump held); 1 when refused by
// an impassable head cell, 0 when started. air_count becomes -3 either way.
int zundo_jump();

// What a landing does, right after it has placed y: a fall with air_count
// above 40 kills (except onto code 80), and on a stair the feet go onto the
// slope.
void zundo_muck();

// The sprite-sheet cell (0..7) that shows the player now: facing + anim - 1.
int zundo_cell();

// Step 10: the player's image into bmp, its top-left corner at (x - 8, y - 20).
void draw_zundo();
