/*
 * Runs the completion screen until ESC or quit: it loads a grey ramp, seeds stars and falling item
 * tiles from the shared generator, then each frame moves and redraws them over a cleared bmp with
 * the spinning cell and the text. It presents the frame and waits for the retrace, and finally
 * frees the spin bitmap.
 */
#include "screens/hinner.h"

#include <allegro.h>

#include "platform/display.h"
#include "shell/resources.h"
#include "shell/text.h"
#include "world/random.h"

namespace {

struct star {
    float x;
    float y;
    float depth;  // 0..63: the speed (depth * 0.05 px a frame) and the brightness
};

struct falling_tile {
    int x;
    int y;
    int image;  // tile-sheet index 43..48: the item tiles
};

// The item flash of the game loop, r mod 7 choosing the row.
constexpr RGB flash_colours[7] = {
    {0, 0, 63, 0}, {63, 0, 0, 0}, {63, 0, 63, 0}, {0, 63, 0, 0}, {0, 63, 63, 0}, {63, 63, 0, 0}, {63, 63, 63, 0},
};

// Palette entry rewritten on the flash frames; the text drawn in colour 15 changes with it.
constexpr int flash_entry = 15;

bool leave_requested()
{
    return key[KEY_ESC] || quit_requested;
}

float random_mod(int n)
{
    // Each call takes one generator value, so the sequence advances.
    return static_cast<float>(qzd_random() % n);
}

}  // namespace

void hinner()
{
    // Entry 255 - k is grey level k, so a star's colour 255 - depth shines
    // as bright as it is fast.
    for (int k = 0; k < 64; ++k) {
        RGB grey{static_cast<unsigned char>(k), static_cast<unsigned char>(k), static_cast<unsigned char>(k), 0};
        set_color(255 - k, &grey);
    }

    star stars[hinner_stars];
    for (star& s : stars) {
        // Stars start off screen at x 320..639 and enter over the first frames.
        s.x = 320.0f + random_mod(320);
        s.y = random_mod(200);
        s.depth = random_mod(64);
    }
    falling_tile tiles[hinner_tiles];
    for (falling_tile& t : tiles) {
        // Tile index 43 is read at 457 from sheet column 43 % 40 = 3, row 1: pixels (24, 208).
        t.image = 43 + qzd_random() % 6;
        t.x = qzd_random() % 320;
        // Starting heights -199..0 stagger the tiles' arrival.
        t.y = -(qzd_random() % 200);
    }
    float angle = 0.0f;
    int counter = 0;
    BITMAP* spin = create_bitmap_ex(8, 16, 16);
    // Without the bitmap the spinning cell is skipped, never drawn from null.
    if (spin)
        blit(sprites, spin, 0, 32, 0, 0, 16, 16);

    while (!leave_requested()) {
        angle += 2.0f;
        // Allegro's fixed angles make 256 one full turn; 2 per frame turns once in 128 frames.
        if (angle > 255.0f)
            angle -= 256.0f;
        if (++counter > 15)
            counter = 0;

        // Drawn every frame, even when unused, so the generator order stays fixed.
        const int colour = qzd_random() % 7;
        if (counter == 1 || counter == 5 || counter == 9 || counter == 13)
            set_color(flash_entry, &flash_colours[colour]);

        clear_to_color(bmp, 0);
        for (star& s : stars) {
            // Depth 40 moves 2 pixels a frame.
            s.x = static_cast<float>(s.x - s.depth * 0.05);
            if (s.x < 0.0f) {
                s.x = 320.0f + random_mod(320);
                s.y = random_mod(200);
            }
            putpixel(bmp, static_cast<int>(s.x), static_cast<int>(s.y), 255 - static_cast<int>(s.depth));
        }

        // The 16x16 cell at double size turns about its centre, (168, 108).
        if (spin)
            rotate_scaled_sprite(bmp, spin, 152, 92, ftofix(angle), itofix(2));

        for (falling_tile& t : tiles) {
            t.x += qzd_random() % 3 - 2;
            t.y += 1;
            if (t.y > 200)
                t.y = -(qzd_random() % 200);
            if (t.x < -16)
                t.x = 320;
            masked_blit(blocks, bmp, (t.image % 40) * 8, 200 + (t.image / 40) * 8, t.x, t.y, 8, 8);
        }

        teksti(bmp, "            EVERY ITEM COLLECTED", 70, 10);
        teksti(bmp, "WELL DONE! YOU HAVE COMPLETED QUAXEL ZUNDO!", 70, 30);
        teksti(bmp, "ZUNDO NOW WARPS INTO HIGHER DIMENSIONS OF EXISTENCE...", 60, 180);
        teksti(bmp, "... RETURNING IN 'QUAXEL ZUNDO II' ... PERHAPS!", 60, 190);

        display_present(bmp);
        vvsync();
    }
    if (spin)
        destroy_bitmap(spin);
}
