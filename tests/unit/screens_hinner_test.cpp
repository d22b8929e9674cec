// The completion sequence: the grey ramp, the stars coming in from the right,
// the spinning figure, the falling item tiles, the texts, the flash of entry
// 15 every fourth frame, and ESC.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "screens/hinner.h"
#include "screens_support.h"
#include "support.h"
#include "world/random.h"

using namespace screens_test;

namespace {

class hinner_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::blank_resources();
        release_everything();
        qzd_srandom(42);
    }
    void TearDown() override { release_everything(); }
};

// Runs hinner() for `count` frames, calling `each(frame)` after every one
// has been shown.
void run_frames(int count, const std::function<void(int)>& each)
{
    int frame = 0;
    tick_driver driver([&](bool) {
        ++frame;
        each(frame);
        if (frame == count)
            key[KEY_ESC] = 1;
    });
    hinner();
}

RGB colour(int index)
{
    RGB c;
    get_color(index, &c);
    return c;
}

}  // namespace

TEST_F(hinner_test, esc_held_at_entry_returns_after_the_set_up)
{
    if (display_last_frame())
        clear_to_color(display_last_frame(), 77);
    const std::vector<unsigned char> shown = pixels(display_last_frame());
    const RGB sentinel{1, 2, 3, 0};
    set_color(15, &sentinel);
    key[KEY_ESC] = 1;
    const auto before = retraces;
    hinner();

    EXPECT_EQ(retraces, before);
    EXPECT_EQ(pixels(display_last_frame()), shown);
    // The ramp is set all the same: entry 255 - k is grey level k.
    for (int k = 0; k < 64; ++k) {
        const RGB c = colour(255 - k);
        EXPECT_EQ(c.r, k);
        EXPECT_EQ(c.g, k);
        EXPECT_EQ(c.b, k);
    }
    EXPECT_EQ(colour(15).r, 1);  // no frame: no flash

    // Set-up took three draws per star and per tile, nothing more.
    const random_state after = rng;
    qzd_srandom(42);
    for (int i = 0; i < 3 * hinner_stars + 3 * hinner_tiles; ++i)
        qzd_random();
    EXPECT_EQ(std::memcmp(&after, &rng, sizeof rng), 0);
}

TEST_F(hinner_test, the_first_frames_show_stars_only_coming_in_from_the_right)
{
    // With blank pictures only the stars draw.
    int frames_with_stars = 0;
    run_frames(40, [&](int frame) {
        BITMAP* shown = display_last_frame();
        bool any = false;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                const int c = getpixel(shown, x, y);
                if (c == 0)
                    continue;
                any = true;
                ASSERT_GE(c, 192) << "frame " << frame;
                // A star of depth d has come at most d * 0.05 px a frame from x 320.
                const double depth = 255 - c;
                ASSERT_GE(x, std::floor(320.0 - frame * depth * 0.05) - 1) << "frame " << frame << ", colour " << c;
            }
        }
        frames_with_stars += any;
    });
    EXPECT_GT(frames_with_stars, 0);
}

TEST_F(hinner_test, entry_15_flashes_on_frames_1_5_9_13_of_every_16)
{
    const RGB sentinel{1, 2, 3, 0};
    set_color(15, &sentinel);
    const RGB table[7] = {{0, 0, 63, 0}, {63, 0, 0, 0}, {63, 0, 63, 0}, {0, 63, 0, 0},
                          {0, 63, 63, 0}, {63, 63, 0, 0}, {63, 63, 63, 0}};
    run_frames(48, [&](int frame) {
        const RGB c = colour(15);
        const bool changed = !(c.r == 1 && c.g == 2 && c.b == 3);
        const int phase = frame % 16;
        EXPECT_EQ(changed, phase == 1 || phase == 5 || phase == 9 || phase == 13) << "frame " << frame;
        if (changed) {
            bool in_table = false;
            for (const RGB& t : table)
                in_table = in_table || (t.r == c.r && t.g == c.g && t.b == c.b);
            EXPECT_TRUE(in_table) << "frame " << frame;
        }
        set_color(15, &sentinel);
    });
}

TEST_F(hinner_test, the_figure_turns_half_a_turn_in_64_frames_and_whole_in_128)
{
    // Only the top-left quarter of the first player cell is coloured.
    rectfill(sprites, 0, 32, 7, 39, 5);
    auto quarter_at = [](int dx, int dy) {
        return getpixel(display_last_frame(), 168 + dx, 108 + dy) == 5;
    };
    run_frames(128, [&](int frame) {
        if (frame == 1 || frame == 128) {  // angles 2 and 0: upright
            EXPECT_TRUE(quarter_at(-8, -8)) << frame;
            EXPECT_FALSE(quarter_at(8, 8)) << frame;
        }
        if (frame == 64) {  // angle 128: upside down
            EXPECT_FALSE(quarter_at(-8, -8));
            EXPECT_TRUE(quarter_at(8, 8));
        }
        if (frame == 32) {  // angle 64: a quarter turn clockwise on screen
            EXPECT_TRUE(quarter_at(8, -8));
        }
    });
}

TEST_F(hinner_test, item_tiles_fall_in_from_the_top)
{
    // The six item tiles (sheet indices 43..48) in colour 7.
    for (int image = 43; image <= 48; ++image)
        rectfill(blocks, image % 40 * 8, 200 + image / 40 * 8, image % 40 * 8 + 7, 200 + image / 40 * 8 + 7, 7);
    int lowest_seen = -1;
    run_frames(60, [&](int frame) {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (getpixel(display_last_frame(), x, y) == 7) {
                    // Tiles start at y -199..0 and fall one pixel a frame.
                    ASSERT_LE(y, frame + 7) << "frame " << frame;
                    lowest_seen = std::max(lowest_seen, y);
                }
    });
    EXPECT_GT(lowest_seen, 0) << "no tile was seen falling";
}

TEST_F(hinner_test, the_four_texts)
{
    mark_glyph('W', 7);  // WELL DONE at (70, 30); WARPS in the third line
    mark_glyph('.', 9);  // "... RETURNING" at (60, 190)
    mark_glyph('Y', 11); // EVERY, after 12 spaces and "EVER" at (70, 10)
    run_frames(1, [](int) {
        EXPECT_EQ(glyph_top(display_last_frame(), 70, 7), 30);
        EXPECT_EQ(glyph_top(display_last_frame(), 60, 9), 190);
        EXPECT_EQ(glyph_top(display_last_frame(), 70 + 4 * 16, 11), 10);
        EXPECT_EQ(getpixel(display_last_frame(), 60 + 4 * 8, 180), 7);  // the W of "ZUNDO NOW"
    });
}

TEST_F(hinner_test, the_same_generator_state_gives_the_same_frames)
{
    ASSERT_TRUE(test_support::real_resources());
    std::vector<unsigned char> first;
    run_frames(200, [&](int frame) {
        if (frame == 200)
            first = pixels(display_last_frame());
    });
    const random_state after_first = rng;
    qzd_srandom(42);
    std::vector<unsigned char> second;
    run_frames(200, [&](int frame) {
        if (frame == 200)
            second = pixels(display_last_frame());
    });
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::memcmp(&after_first, &rng, sizeof rng), 0);
}
