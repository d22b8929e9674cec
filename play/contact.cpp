#include "play/contact.h"

#include <allegro.h>

#include "enemies/nasta.h"
#include "play/zundo.h"
#include "shell/resources.h"
#include "shell/text.h"
#include "world/blockdat.h"
#include "world/draw.h"
#include "world/map.h"
#include "world/random.h"

sound_counts sounds_started;

namespace {

constexpr int kind_item = 1;
constexpr int kind_deadly = 2;

// getpixel of an 8-bit memory bitmap without the call through the driver:
// -1 outside the bitmap, as getpixel answers.
int pixel(const BITMAP* b, int x, int y)
{
    if (x < 0 || y < 0 || x >= b->w || y >= b->h)
        return -1;
    return b->line[y][x];
}

void start_sample(SAMPLE* sample, int frequency)
{
    if (sample)
        play_sample(sample, 255, 128, frequency, 0);
}

// The player's colours as start-up sets them, put back after the death flash.
const RGB player_colours[3] = {{24, 24, 24, 0}, {63, 38, 32, 0}, {36, 16, 8, 0}};

// One cell of the scan: an item or deadly tile against the player's image.
void touch_cell(int c, int r)
{
    zundo_record& z = zundo;
    const int pos = z.room_base + room_cols * r + c;
    const int m = map[pos];
    const int kind = block[m].kind;
    if (kind != kind_item && kind != kind_deadly)
        return;
    const int px = z.x - 8;
    const int py = z.y - 20;
    const int tx = 8 * c;
    const int ty = 8 * r - 4;
    if (tx - px < -7 || tx - px > 15 || ty - py < -7 || ty - py > 15)
        return;
    // The tile's pixels come from where the room drawing takes this cell's
    // image, its variation included (also for the flickering tile, which the
    // drawing shows unvaried and jittered).
    const int s = m - 1;
    const int sx = 8 * (s % 40);
    const int sy = 8 * (s / 40) + 200 - vari[room_cols * r + c];
    const int cell_x = 16 * zundo_cell();
    bool picked = false;
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            const int ex = tx + a - px;
            const int ey = ty + b - py;
            // Only the image's inner 14x14 pixels count; its outer ring never does.
            if (ex < 1 || ex > 14 || ey < 1 || ey > 14)
                continue;
            if (pixel(blocks, sx + a, sy + b) <= 0)
                continue;
            if (pixel(sprites, cell_x + ex, player_cells_y + ey) <= 0)
                continue;
            if (kind == kind_deadly)
                z.dying = 1;
            if (kind == kind_item && !picked) {
                map[pos] = 0;
                ++z.items;
                picked = true;
                ++sounds_started.collect;
                start_sample(collect, 1000);
            }
        }
    }
}

}  // namespace

void contact_scan()
{
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            const int c = zundo.col + i;
            const int r = zundo.row_body + j;
            if (c >= 0 && c < room_cols && r >= 0 && r < room_rows)
                touch_cell(c, r);
        }
    }
}

void zundo_die()
{
    ++sounds_started.die;
    start_sample(die, 2000);
    // The player's three colours flicker at random; nothing is drawn, so the
    // last picture shown stays on the screen meanwhile.
    for (int i = 0; i < 25; ++i) {
        for (int entry = 49; entry <= 51; ++entry) {
            RGB colour;
            colour.r = static_cast<unsigned char>(qzd_random() % 63);
            colour.g = static_cast<unsigned char>(qzd_random() % 63);
            colour.b = static_cast<unsigned char>(qzd_random() % 63);
            colour.filler = 0;
            set_color(entry, &colour);
        }
        vvsync();
    }
    for (int entry = 49; entry <= 51; ++entry)
        set_color(entry, &player_colours[entry - 49]);
    zundo_record& z = zundo;
    --z.lives;
    z.x = z.start_x;
    z.y = z.start_y;
    z.airborne = 0;
    z.anim = 0;
    z.dying = 0;
    set_nastas();
}
