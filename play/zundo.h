// The player character: his record and the per-frame physics that moves him.
//
// The game loop runs the update in two halves around the input sampling:
// zundo_update_first (derive the cells, walk phase, contact scan, airborne
// step, conveyor) and zundo_update_second (stairs, wall push-out, walking and
// jump start, fall start, drawing). Every test in a frame uses the cells
// derived at its start. Positions are pixels of the cell grid; the screen
// shows the grid 4 pixels higher.
#pragma once

constexpr int total_items = 160;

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

void init_zundo();

// Steps 1..5 and 6..10 of the player update.
void zundo_update_first();
void zundo_update_second();

// Starts a jump; 1 when refused by a ceiling, 0 when started.
int zundo_jump();

// What a landing does: fall damage and placing the feet on a stair's slope.
void zundo_muck();
