#include "world/draw.h"

#include <allegro.h>

#include "play/zundo.h"
#include "shell/resources.h"
#include "world/blockdat.h"
#include "world/map.h"
#include "world/random.h"

unsigned char vari[vari_size];

namespace {

constexpr int tile = 8;
constexpr int sheet_cols = 40;   // images per sheet row
constexpr int tile_top = 200;    // sheet row of the images of codes 1..40
constexpr int flicker_code = 33;

// The scratch cell through which scroll_block turns an image.
constexpr int scratch_x = 8;
constexpr int scratch_y = 32;

// Spawn points and direction marks steer the enemies and are never seen in
// play.
bool is_marker(int code)
{
    return (code >= 17 && code <= 30) || (code >= 50 && code <= 63) ||
           (code >= 100 && code <= 107) || (code >= 134 && code <= 141);
}

// The layer of a code is taken from the entry before its own: code 10 is
// drawn behind the actors because entry 9 says so, code 3 in front although
// entry 3 has layer 1. Code 0 has no layer and is never drawn.
int layer_of(int code)
{
    return block[code - 1].layer;
}

}  // namespace

// Column by column, top to bottom: the left-hand jitter of a flickering row
// lands on the cell to its left, which is already drawn, so the jitter shows.
void draw_map(int filter)
{
    if (zundo.room < 0 || zundo.room >= room_count)
        return;  // the game keeps the room in 0..99; nothing else is a room
    const int base = room_bytes * zundo.room;
    for (int x = 0; x < room_cols; ++x) {
        for (int y = 0; y < room_rows; ++y) {
            const int c = map[base + room_cols * y + x];
            if (c == 0)
                continue;
            if (filter != -1 && layer_of(c) != filter)
                continue;
            const int n = c - 1;
            const int sx = tile * (n % sheet_cols);
            const int sy = tile_top + tile * (n / sheet_cols);
            const int dx = tile * x;
            const int dy = tile * y - 4;
            if (c == flicker_code) {
                // Eight draws of the shared generator per drawing, one per
                // pixel row, in every filter: the game's rule, and it moves
                // the sequence that the enemies and the flashes draw from.
                for (int k = 0; k < tile; ++k) {
                    const int d = qzd_random();
                    masked_blit(blocks, bmp, sx, sy + k, dx - d % 2, dy + k, tile, 1);
                }
                continue;
            }
            if (filter != -1 && is_marker(c))
                continue;
            masked_blit(blocks, bmp, sx, sy - vari[room_cols * y + x], dx, dy, tile, tile);
        }
    }
}

void re_vari()
{
    qzd_srandom(42);
    for (int i = 0; i < vari_size; ++i)
        vari[i] = qzd_random() % 100 <= 50 ? 32 : 0;
}

// Seven plain copies in a fixed order; the copies that land one pixel outside
// the scratch cell (x 7, x 16, row 40) are overwritten and never read back.
void scroll_block(int x, int y, int dx, int dy)
{
    if (dx == 1)
        blit(blocks, blocks, x, y, scratch_x + 1, scratch_y, tile, tile);
    if (dx == -1)
        blit(blocks, blocks, x, y, scratch_x - 1, scratch_y, tile, tile);
    if (dx == 1)
        blit(blocks, blocks, x + tile - 1, y, scratch_x, scratch_y, 1, tile);
    if (dx == -1)
        blit(blocks, blocks, x, y, scratch_x + tile - 1, scratch_y, 1, tile);
    if (dy == 1)
        blit(blocks, blocks, x, y, scratch_x, scratch_y + 1, tile, tile);
    if (dy == 1)
        blit(blocks, blocks, x, y + tile - 1, scratch_x, scratch_y, tile, 1);
    blit(blocks, blocks, scratch_x, scratch_y, x, y, tile, tile);
}

void skrollaa()
{
    scroll_block(8, 216, 1, 0);    // code 82
    scroll_block(200, 208, -1, 0); // code 66, the conveyor carrying left
    scroll_block(208, 208, 1, 0);  // code 67, the conveyor carrying right
    scroll_block(56, 184, 0, 1);   // variation of code 88
    scroll_block(8, 184, 1, 0);    // variation of code 82
    scroll_block(200, 176, -1, 0); // variation of code 66
    scroll_block(208, 176, 1, 0);  // variation of code 67
    scroll_block(56, 216, 0, 1);   // code 88
}
