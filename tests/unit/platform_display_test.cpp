// The display layer's pieces that need no window: the scale that fits a
// desktop, the one-pass palette lookup and scaling, the switch keys, and
// what presenting does headless.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/display.h"
#include "platform/pacing.h"

namespace {

struct bitmap_deleter {
    void operator()(BITMAP* b) const { destroy_bitmap(b); }
};
using bitmap_ptr = std::unique_ptr<BITMAP, bitmap_deleter>;

TEST(DisplayFittingScale, LargestWholeScaleThatFits)
{
    struct case_ {
        int w, h, scale;
    };
    const case_ cases[] = {
        {1920, 1080, 5},            // full screen on a 1080p desktop: 1600x1000
        {1920 - 32, 1080 - 80, 5},  // a window there, with room for its frame
        {1366 - 32, 768 - 80, 3},
        {2560, 1440, 7},            // height decides
        {1280, 1024, 4},            // width decides
        {3840, 2160, 10},
        {320, 200, 1},
        {639, 399, 1},
        {640, 400, 2},
        {200, 100, 1},  // too small still gets 1
        {0, 0, 1},
    };
    for (const case_& c : cases)
        EXPECT_EQ(fitting_scale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(DisplayToggleKey, F11OrAltEnter)
{
    struct case_ {
        int scancode;
        bool alt;
        bool toggles;
    };
    const case_ cases[] = {
        {KEY_F11, false, true},        {KEY_F11, true, true},
        {KEY_ENTER, true, true},       {KEY_ENTER_PAD, true, true},
        {KEY_ENTER, false, false},     {KEY_ENTER_PAD, false, false},
        {KEY_F12, false, false},       {KEY_F10, true, false},
        {KEY_P, true, false},          {KEY_ESC, false, false},
    };
    for (const case_& c : cases)
        EXPECT_EQ(is_display_toggle_key(c.scancode, c.alt), c.toggles) << c.scancode << " alt " << c.alt;
}

// A frame that uses every index, and a palette whose entries all differ.
bitmap_ptr pattern_frame()
{
    bitmap_ptr frame(create_bitmap_ex(8, screen_w, screen_h));
    for (int y = 0; y < screen_h; ++y)
        for (int x = 0; x < screen_w; ++x)
            putpixel(frame.get(), x, y, (x * 7 + y * 13) & 255);
    return frame;
}

void pattern_palette(PALETTE p)
{
    for (int i = 0; i < PAL_SIZE; ++i)
        p[i] = RGB{static_cast<unsigned char>(i & 63), static_cast<unsigned char>((i * 5 + 17) & 63),
                   static_cast<unsigned char>(63 - (i >> 2)), 0};
}

TEST(DisplayScaleFrame, EveryPixelIsASquareOfItsPaletteColour)
{
    const bitmap_ptr frame = pattern_frame();
    PALETTE palette;
    pattern_palette(palette);
    for (const int depth : {32, 24, 16, 15, 8}) {
        for (const int s : {1, 2, 5}) {
            // One column and row more than the picture: they must stay untouched.
            bitmap_ptr dest(create_bitmap_ex(depth, screen_w * s + 1, screen_h * s + 1));
            const int untouched = makecol_depth(depth, 1, 2, 3);
            clear_to_color(dest.get(), untouched);
            scale_frame(frame.get(), palette, dest.get(), s);
            int wrong = 0;
            for (int y = 0; y < dest->h; ++y) {
                for (int x = 0; x < dest->w; ++x) {
                    int want = untouched;
                    if (x < screen_w * s && y < screen_h * s) {
                        const int index = getpixel(frame.get(), x / s, y / s);
                        const RGB& c = palette[index];
                        want = depth == 8 ? index
                                          : makecol_depth(depth, _rgb_scale_6[c.r], _rgb_scale_6[c.g], _rgb_scale_6[c.b]);
                    }
                    if (getpixel(dest.get(), x, y) != want && ++wrong <= 3)
                        ADD_FAILURE() << "depth " << depth << " scale " << s << " at " << x << "," << y;
                }
            }
            EXPECT_EQ(wrong, 0) << "depth " << depth << " scale " << s;
        }
    }
}

TEST(DisplayScaleFrame, FollowsThePaletteItIsGiven)
{
    // The same frame converted after one entry changed: only that entry's
    // pixels change (what shows a palette flash with nothing drawn).
    const bitmap_ptr frame = pattern_frame();
    PALETTE palette;
    pattern_palette(palette);
    bitmap_ptr before(create_bitmap_ex(32, screen_w * 2, screen_h * 2));
    bitmap_ptr after(create_bitmap_ex(32, screen_w * 2, screen_h * 2));
    scale_frame(frame.get(), palette, before.get(), 2);
    palette[49] = RGB{63, 0, 0, 0};
    scale_frame(frame.get(), palette, after.get(), 2);
    int changed = 0;
    for (int y = 0; y < after->h; ++y) {
        for (int x = 0; x < after->w; ++x) {
            const bool is_49 = getpixel(frame.get(), x / 2, y / 2) == 49;
            const int a = getpixel(after.get(), x, y);
            if (is_49) {
                EXPECT_EQ(a, makecol32(255, 0, 0)) << x << "," << y;
                ++changed;
            } else if (a != getpixel(before.get(), x, y)) {
                ADD_FAILURE() << "pixel " << x << "," << y << " changed";
            }
        }
    }
    EXPECT_GT(changed, 0);
}

TEST(DisplayScaleFrame, RowsOutsideTheBandAreLeftAlone)
{
    const bitmap_ptr frame = pattern_frame();
    PALETTE palette;
    pattern_palette(palette);
    constexpr int s = 3;
    bitmap_ptr dest(create_bitmap_ex(32, screen_w * s, screen_h * s));
    const int untouched = makecol32(1, 2, 3);
    clear_to_color(dest.get(), untouched);
    scale_frame_rows(frame.get(), palette, dest.get(), s, 50, 61);
    for (int y = 0; y < dest->h; ++y) {
        const bool in_band = y >= 50 * s && y < 61 * s;
        for (int x = 0; x < dest->w; x += 7) {
            const RGB& c = palette[getpixel(frame.get(), x / s, y / s)];
            const int want = in_band ? makecol32(_rgb_scale_6[c.r], _rgb_scale_6[c.g], _rgb_scale_6[c.b]) : untouched;
            ASSERT_EQ(getpixel(dest.get(), x, y), want) << x << "," << y;
        }
    }
}

TEST(DisplayChangedRows, TheBandOfRowsThatLookDifferent)
{
    // A plain frame of colour 3 with colour 15 at rows 10 and 150 only.
    struct change {
        int x, y, colour;  // a pixel drawn in the new frame; y < 0: none
        int entry;         // a palette entry given another colour; -1: none
        int first, end;
    };
    const change cases[] = {
        {0, -1, 0, -1, 0, 0},        // nothing changed
        {5, 37, 9, -1, 37, 38},      // one pixel
        {319, 0, 9, -1, 0, 1},       // the first row
        {0, 199, 9, -1, 199, 200},   // the last row
        {0, -1, 0, 15, 10, 151},     // a flash of colour 15: the rows that hold it
        {0, -1, 0, 200, 0, 0},       // a colour that no pixel uses
        {3, 40, 3, -1, 0, 0},        // a pixel drawn in the colour it had
        {7, 120, 9, 15, 10, 151},    // both, inside the flash band
        {7, 190, 9, 15, 10, 191},    // both, the pixel below it
    };
    bitmap_ptr before(create_bitmap_ex(8, screen_w, screen_h));
    clear_to_color(before.get(), 3);
    putpixel(before.get(), 100, 10, 15);
    putpixel(before.get(), 200, 150, 15);
    PALETTE before_palette;
    pattern_palette(before_palette);
    for (const change& c : cases) {
        bitmap_ptr frame(create_bitmap_ex(8, screen_w, screen_h));
        blit(before.get(), frame.get(), 0, 0, 0, 0, screen_w, screen_h);
        if (c.y >= 0)
            putpixel(frame.get(), c.x, c.y, c.colour);
        PALETTE palette;
        std::memcpy(palette, before_palette, sizeof palette);
        if (c.entry >= 0)
            palette[c.entry] = RGB{static_cast<unsigned char>(63 - palette[c.entry].r), 0, 0, 0};
        int first = -1;
        int end = -1;
        changed_rows(frame.get(), palette, before.get(), before_palette, first, end);
        if (c.first == c.end)
            EXPECT_EQ(first, end) << "pixel " << c.x << "," << c.y << " entry " << c.entry;
        else
            EXPECT_TRUE(first == c.first && end == c.end)
                << "pixel " << c.x << "," << c.y << " entry " << c.entry << ": " << first << ".." << end;
    }
}

TEST(DisplayHeadless, PresentOnlyRemembersTheFrame)
{
    ASSERT_TRUE(headless);
    ASSERT_EQ(display_open(), 0);
    const bitmap_ptr frame = pattern_frame();
    display_present(frame.get());
    BITMAP* last = display_last_frame();
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last, frame.get());
    for (int y = 0; y < screen_h; y += 7)
        for (int x = 0; x < screen_w; x += 3)
            ASSERT_EQ(getpixel(last, x, y), getpixel(frame.get(), x, y));
    // Headless there is no window to switch: a request changes nothing.
    display_request_toggle();
    display_service();
    EXPECT_FALSE(display_fullscreen());
    EXPECT_EQ(display_scale(), 1);
}

}  // namespace
