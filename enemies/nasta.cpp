// Enemy slots, spawning, motion, drawing and the collision with the player.
//
// The map holds no enemy records: a spawn code marks where an enemy starts
// and the direction codes around it give its first step. While it moves, the
// direction code under its position replaces its step. Every map lookup goes
// through get_block, so a cell past a room's edge reads on through the
// world's linear layout (column 40 is column 0 of the next row, row -1 the
// last row of the room before) and a position outside the world reads as an
// empty cell, never as a direction.
#include "enemies/nasta.h"

#include <allegro.h>

#include "play/game.h"
#include "play/zundo.h"
#include "shell/resources.h"
#include "world/map.h"
#include "world/random.h"

nasta_slot nasta[nasta_count];
int frame[40];
int mir[40];

namespace {

// An enemy that falls past this line comes back in from above.
constexpr int reentry_below = 200;
constexpr int reentry_columns = 304;
constexpr int reentry_heights = 200;

constexpr int large_sheet_x = 288;
constexpr int large_sheet_y = 208;
constexpr int large_size = 32;
constexpr int cell_size = 16;

// The player's image, as the player code draws it: 16x16 from the sheet row
// at y 32, with its corner 8 left of and 20 above his reference point.
constexpr int player_sheet_y = 32;
constexpr int player_offset_x = -8;
constexpr int player_offset_y = -20;

// The type that wears the player's own cells is drawn where the player's
// image would be for the same position: with the 4-pixel lift of every enemy
// that makes (-8, -20), the player's own offsets.
constexpr int player_look_type = 11;
constexpr int player_look_ox = -8;
constexpr int player_look_oy = -16;

// The enemy type of a spawn code, or 0 when the code spawns nothing.
int spawn_type(int code)
{
    if (code >= 17 && code <= 26)
        return code - 16;
    if (code >= 50 && code <= 59)
        return code - 39;
    if (code >= 100 && code <= 107)
        return code - 79;
    if (code >= 134 && code <= 141)
        return code - 105;
    return 0;
}

// The step a direction code gives: one component, speed 1 or 2. False for
// every other code.
bool direction_step(int code, int& dx, int& dy)
{
    switch (code) {
    case 27: dx = 0; dy = -1; return true;
    case 28: dx = 0; dy = 1; return true;
    case 29: dx = 1; dy = 0; return true;
    case 30: dx = -1; dy = 0; return true;
    case 60: dx = 0; dy = -2; return true;
    case 61: dx = 0; dy = 2; return true;
    case 62: dx = 2; dy = 0; return true;
    case 63: dx = -2; dy = 0; return true;
    default: return false;
    }
}

int code_at(int col, int row, int room)
{
    return get_block(col, row, room) + 1;
}

// True when an opaque pixel of the enemy's image lies on an opaque pixel of
// the player's inner 14x14 (the image's outer ring never counts). Both images
// are read from the sprite sheet, not from the screen.
bool touches_player(const nasta_image& im)
{
    const int ox = im.x - (zundo.x + player_offset_x);
    const int oy = im.y - (zundo.y + player_offset_y);
    if (ox <= -im.size || ox > 15 || oy <= -im.size || oy > 15)
        return false;
    const int player_sheet_x = (zundo.facing + zundo.anim - 1) * cell_size;
    bool hit = false;
    for (int i = 0; i < im.size; ++i) {
        const int a = ox + i;  // column of the player's image under this pixel
        if (a < 1 || a > 14)
            continue;
        for (int j = 0; j < im.size; ++j) {
            const int b = oy + j;
            if (b < 1 || b > 14)
                continue;
            if (getpixel(sprites, im.sx + i, im.sy + j) > 0
                && getpixel(sprites, player_sheet_x + a, player_sheet_y + b) > 0)
                hit = true;
        }
    }
    return hit;
}

}  // namespace

void init_frames()
{
    struct entry {
        int frame, mir;
    };
    static constexpr entry table[32] = {
        {0, 0},
        {13, 0}, {9, 0}, {17, 0}, {25, 1}, {33, 1}, {41, 0}, {49, 1}, {57, 1},
        {65, 0}, {73, 1}, {1, 1}, {81, 1}, {89, 1}, {97, 1}, {105, 0}, {113, 0},
        {121, 0}, {129, 1}, {137, 0}, {145, 1},
        {153, 2}, {154, 2}, {155, 2}, {156, 2}, {157, 2}, {158, 2}, {159, 2}, {160, 2},
        {161, 1}, {169, 1}, {177, 1},
    };
    for (int t = 1; t < 32; ++t) {
        frame[t] = table[t].frame;
        mir[t] = table[t].mir;
    }
}

void clear_nastas()
{
    for (auto& n : nasta)
        n.type = 0;
}

void set_nastas()
{
    clear_nastas();
    // Column by column, so with more than eight spawn codes the leftmost win.
    // Row 24 is never scanned.
    for (int c = 0; c < room_cols; ++c)
        for (int r = 0; r < room_rows - 1; ++r)
            if (const int type = spawn_type(code_at(c, r, zundo.room)))
                add_nasta(c * 8, r * 8, type);
}

int add_nasta(int x, int y, int type)
{
    nasta_slot* slot = nullptr;
    for (auto& n : nasta)
        if (n.type == 0) {
            slot = &n;
            break;
        }
    if (!slot)
        return 0;
    *slot = nasta_slot{x, y, 0, 0, type};

    const int c = x / 8;
    const int r = y / 8;
    const int neighbours[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
    // Two passes, speed 1 then speed 2, so a fast code beats a slow one on the
    // same axis; within a pass the last neighbour wins. A hit sets only its
    // own component, so a vertical and a horizontal code start a diagonal.
    for (int speed = 1; speed <= 2; ++speed)
        for (const auto& nb : neighbours) {
            int dx = 0;
            int dy = 0;
            if (!direction_step(code_at(nb[0], nb[1], zundo.room), dx, dy))
                continue;
            if (dx == speed || dx == -speed)
                slot->dx = dx;
            else if (dy == speed || dy == -speed)
                slot->dy = dy;
        }
    return 1;
}

int nasta_cell(int type, int dx, int phase)
{
    const bool known = type >= 0 && type < 40;
    const int f = known ? frame[type] : 0;
    switch (known ? mir[type] : 0) {
    case 1: return f - 1 + phase + (dx < 0 ? 4 : 0);
    case 2: return f - 1;
    default: return f - 1 + phase;
    }
}

sheet_point nasta_sheet_point(int n)
{
    // Rows 2..11 of band 0 run on into rows 12..21 (band 1) and 22..31
    // (band 2), each band moved 9 columns right.
    int col = n;
    int row = 2;
    while (col > 7) {
        ++row;
        col -= 8;
    }
    if (row > 21) {
        col += 9;
        row -= 10;
    }
    if (row > 11) {
        col += 9;
        row -= 10;
    }
    return sheet_point{col * cell_size, row * cell_size};
}

nasta_image nasta_look(const nasta_slot& n, int phase, int room)
{
    if (room == large_nasta_room && n.type == large_nasta_type)
        return nasta_image{large_sheet_x, large_sheet_y, large_size, n.x - 8, n.y - 12};
    const sheet_point at = nasta_sheet_point(nasta_cell(n.type, n.dx, phase));
    const bool player_look = n.type == player_look_type;
    const int ox = player_look ? player_look_ox : 0;
    const int oy = player_look ? player_look_oy : 0;
    // Plain enemies lie 4 pixels higher than their position, like the tiles.
    return nasta_image{at.x, at.y, cell_size, n.x + ox, n.y + oy - 4};
}

nasta_image draw_nasta(const nasta_slot& n, int phase)
{
    const nasta_image im = nasta_look(n, phase, zundo.room);
    masked_blit(sprites, bmp, im.sx, im.sy, im.x, im.y, im.size, im.size);
    return im;
}

void move_nastas()
{
    const int phase = cycle / 4;
    for (auto& n : nasta) {
        if (n.type <= 0)
            continue;
        n.x += n.dx;
        n.y += n.dy;
        if (n.y > reentry_below) {
            n.x = qzd_random() % reentry_columns;
            n.y = -(qzd_random() % reentry_heights);
        }
        // A direction code met on the way replaces the whole step, so a
        // diagonal starter moves straight after its first turn.
        int dx = 0;
        int dy = 0;
        if (direction_step(code_at(n.x / 8, n.y / 8, zundo.room), dx, dy)) {
            n.dx = dx;
            n.dy = dy;
        }
        if (touches_player(draw_nasta(n, phase)))
            zundo.dying = 1;
    }
}
