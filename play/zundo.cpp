#include "play/zundo.h"

#include <allegro.h>

#include <cstdlib>

#include "play/contact.h"
#include "shell/resources.h"
#include "world/blockdat.h"
#include "world/map.h"

zundo_record zundo;

namespace {

// The properties of a raw tile code (the map byte itself; 0 is the empty cell).
const block_entry& props(int code)
{
    return block[code & 0xff];
}

// The raw code of cell (col, row) of the current room.
int code_at(int col, int row)
{
    return get_block(col, row, zundo.room) + 1;
}

bool passable_at(int pos)
{
    return props(get_map(pos)).passable != 0;
}

// x mod 8 as the game has always computed it: |8 (x / 8) - x|, with the
// division truncating toward zero. The same as x % 8 for the x that occur.
int mod8(int v)
{
    return std::abs(8 * (v / 8) - v);
}

// Step 1. Every later test of the frame reads these, so they describe the
// position the player had when the frame began, even after he has moved.
// code_left and code_right are not read beyond the room's side edges: there
// they keep the value of the last frame that computed them.
void derive_cells()
{
    zundo_record& z = zundo;
    z.room_base = z.room * room_bytes;
    z.col = z.x / 8;
    z.row = z.y / 8;
    z.col_right = (z.x + 4) / 8;
    z.col_left = (z.x - 4) / 8;
    z.row_body = (z.y - 4) / 8;
    z.row_head = (z.y - 19) / 8;
    z.code_feet = code_at(z.col, z.row);
    z.code_above = code_at(z.col, z.row - 1);
    if (z.col > 0)
        z.code_left = code_at(z.col - 1, z.row);
    if (z.col <= 38)
        z.code_right = code_at(z.col + 1, z.row);
    z.pos_head = z.room_base + z.col + room_cols * z.row_head;
    z.pos_right = z.room_base + z.col_right + room_cols * z.row_body;
    z.pos_left = z.room_base + z.col_left + room_cols * z.row_body;
}

// Step 2: the walk phase follows the position, not time.
void walk_phase()
{
    zundo_record& z = zundo;
    z.sub_x = mod8(z.x);
    z.anim = z.sub_x / 2 + 1;
    if (z.facing != facing_right)
        z.anim = 4 - z.anim;
    if (z.anim > 3)
        z.anim = 0;
}

// Step 4, only while airborne: motion, landing, head bump.
void airborne_step()
{
    zundo_record& z = zundo;
    z.y += z.dy;
    if (z.dy <= 1) {
        ++z.air_count;
        if (z.air_count > 4) {
            z.air_count = 0;
            ++z.dy;
        }
    }
    if (z.jump_dx < 0 && passable_at(z.pos_left))
        z.x += z.jump_dx;
    if (z.jump_dx > 0 && passable_at(z.pos_right))
        z.x += z.jump_dx;
    if (z.jump_dx != 0) {
        ++z.jump_tick;
        if (z.jump_tick > 2) {
            // Only this frame's picture (and the enemies' test in the next
            // frame) sees the bump: step 2 derives the phase afresh.
            z.jump_tick = 0;
            z.anim = (z.anim + 1) % 4;
        }
    }
    if (z.dy == 2) {
        ++z.air_count;
        if (z.air_count == 15)
            z.jump_dx = 0;  // the drift ends; he drops straight down
    }
    if (props(z.code_feet).air == 0 && z.dy > 0) {
        z.airborne = 0;
        z.y = 8 * z.row;
        zundo_muck();
    }
    // Landing on a stair from below its slope. It does not look at airborne,
    // and when the landing above also held, this placement stands.
    if (props(z.code_above).ramp != 0 && (props(z.code_left).ramp != 0 || props(z.code_right).ramp != 0) &&
        z.dy > 0) {
        z.airborne = 0;
        z.y = 8 * z.row - 1;
        zundo_muck();
    }
    if (!passable_at(z.pos_head) && z.dy < 0)
        z.dy = 2;  // air_count runs on, so the drift still ends at 15
}

// Step 5, airborne or not.
void conveyor()
{
    const int kind = props(zundo.code_feet).kind;
    if (kind == 3)
        ++zundo.x;
    if (kind == 4)
        --zundo.x;
}

// Step 6, airborne or not: on a stair each frame of a key turns the player
// and moves him one pixel along the slope. Right is applied before left, so
// with both keys held the moves cancel and he ends facing left.
void stairs()
{
    zundo_record& z = zundo;
    const int ramp = props(z.code_feet).ramp;
    if (ramp != 1 && ramp != 2)
        return;
    const int up_when_right = ramp == 2 ? -1 : 1;
    if (z.key_right) {
        z.facing = facing_right;
        ++z.x;
        z.y += up_when_right;
    }
    if (z.key_left) {
        z.facing = facing_left;
        --z.x;
        z.y -= up_when_right;
    }
}

// Step 7, on the ground. Walking does not test walls; this undoes it, so
// against a wall on the right in column w the player rests at x = 8w - 4.
void wall_push_out()
{
    if (!passable_at(zundo.pos_right))
        --zundo.x;
    if (!passable_at(zundo.pos_left))
        ++zundo.x;
}

// Step 8, on the ground. On a flat floor turning costs a frame; stairs move
// the player in step 6 instead.
void walk_and_jump()
{
    zundo_record& z = zundo;
    if (props(z.code_feet).ramp == 0) {
        if (z.key_right) {
            if (z.facing == facing_right)
                ++z.x;
            else
                z.facing = facing_right;
        }
        if (z.key_left) {
            if (z.facing == facing_left)
                --z.x;
            else
                z.facing = facing_left;
        }
    }
    if (z.key_jump)
        zundo_jump();
}

// Step 9. air_count is kept, so the length of the slow first phase of the
// fall depends on how the last jump or fall ended.
void fall_start()
{
    zundo_record& z = zundo;
    if (props(z.code_feet).air == 1 && z.airborne == 0) {
        z.airborne = 1;
        z.dy = 1;
        z.jump_dx = 0;
    }
}

}  // namespace

void init_zundo()
{
    zundo = zundo_record{};
    zundo.x = 290;
    zundo.y = 120;
    zundo.lives = 8;
    zundo.facing = facing_right;
    zundo.start_x = 290;
    zundo.start_y = 120;
    zundo.room = start_room;
}

void zundo_update_first()
{
    derive_cells();
    walk_phase();
    contact_scan();
    if (zundo.airborne == 1)
        airborne_step();
    conveyor();
}

void zundo_update_second()
{
    stairs();
    if (zundo.airborne == 0)
        wall_push_out();
    if (zundo.airborne == 0)
        walk_and_jump();
    fall_start();
    draw_zundo();
}

int zundo_jump()
{
    zundo_record& z = zundo;
    z.air_count = -3;  // also when refused: the next fall starts slower
    if (!passable_at(z.pos_head))
        return 1;
    z.jump_dx = 0;
    // Out of the floor cell, so that the next frame's landing test does not
    // end the jump at once.
    --z.y;
    if (z.key_right) {
        z.facing = facing_right;
        z.jump_dx = 1;
    }
    if (z.key_left) {
        z.facing = facing_left;
        z.jump_dx = -1;
    }
    z.airborne = 1;
    z.dy = -2;
    return 0;
}

void zundo_muck()
{
    zundo_record& z = zundo;
    if (z.air_count > 40 && z.code_feet != safe_landing_code)
        z.dying = 1;
    z.sub_x = mod8(z.x);
    if (props(z.code_feet).ramp == 2)
        z.y += 7 - z.sub_x;
    if (props(z.code_feet).ramp == 1)
        z.y += z.sub_x;
}

int zundo_cell()
{
    return zundo.facing + zundo.anim - 1;
}

void draw_zundo()
{
    masked_blit(sprites, bmp, 16 * zundo_cell(), player_cells_y, zundo.x - 8, zundo.y - 20, 16, 16);
}
