// Bitmap text, the message box and the retrace wait, on a hand-made font
// sheet whose every 4x8 cell has a colour of its own.
#include <gtest/gtest.h>

#include <allegro.h>

#include <string>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "shell/resources.h"
#include "shell/text.h"
#include "support.h"

namespace {

// Both glyph bands filled across the whole sheet width (65 cells each), so
// that a character addressed wrongly, even into the unused right part of the
// lower band, still shows a colour that gives it away.
int cell_colour(int cell, int row)
{
    return row == 128 ? 100 + cell : 180 + cell % 70;
}

void make_font()
{
    for (int row : {128, 136})
        for (int cell = 0; cell < 65; ++cell)
            rectfill(qzdfont, 4 * cell, row, 4 * cell + 3, row + 7, cell_colour(cell, row));
}

int drawn_pixels(BITMAP* b, int background)
{
    int n = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x)
            n += getpixel(b, x, y) != background;
    return n;
}

// The 4x8 area at (x, y) of dest is the glyph cell at (sx, sy) of the sheet.
void expect_glyph(int x, int y, int sx, int sy)
{
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(getpixel(bmp, x + i, y + j), getpixel(qzdfont, sx + i, sy + j))
                << "pixel (" << i << ", " << j << ") of the glyph at (" << x << ", " << y << ")";
}

class Text : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::blank_resources();
        make_font();
    }
};

struct glyph_case {
    int code;
    int sx, sy;
};

TEST_F(Text, EachCharacterTakesItsOwnGlyphCell)
{
    const glyph_case cases[] = {
        {' ', 0, 128},   {'!', 4, 128},   {'0', 64, 128},  {'@', 128, 128}, {'A', 132, 128},
        {'Z', 232, 128}, {'^', 248, 128}, {'`', 256, 128}, {'a', 0, 136},   {'z', 100, 136},
        {'{', 104, 136}, {'~', 116, 136}, {127, 120, 136},
    };
    for (const glyph_case& t : cases) {
        SCOPED_TRACE("character " + std::to_string(t.code));
        clear_to_color(bmp, 0);
        const char text[2] = {static_cast<char>(t.code), '\0'};
        EXPECT_EQ(teksti(bmp, text, 20, 30), 0);
        expect_glyph(20, 30, t.sx, t.sy);
        EXPECT_EQ(drawn_pixels(bmp, 0), 32);
    }
}

TEST_F(Text, CharactersAdvanceFourPixelsAndColourZeroIsTransparent)
{
    // A hole in the glyph of B shows what lies beneath.
    putpixel(qzdfont, 4 * ('B' - 32) + 1, 128 + 2, 0);
    clear_to_color(bmp, 7);
    teksti(bmp, "ABC", 50, 60);
    expect_glyph(50, 60, 132, 128);
    expect_glyph(58, 60, 140, 128);
    EXPECT_EQ(getpixel(bmp, 54 + 1, 60 + 2), 7);
    EXPECT_EQ(getpixel(bmp, 54, 60 + 2), getpixel(qzdfont, 136, 130));
    EXPECT_EQ(drawn_pixels(bmp, 7), 3 * 32 - 1);
}

TEST_F(Text, TheUnderscoreAlsoDrawsALineBelowItsCell)
{
    clear_to_color(bmp, 0);
    teksti(bmp, "AB_", 20, 30);
    expect_glyph(20, 30, 132, 128);
    expect_glyph(24, 30, 136, 128);
    expect_glyph(28, 30, 252, 128);
    EXPECT_EQ(getpixel(bmp, 26, 38), 0);
    for (int x = 27; x <= 30; ++x)
        EXPECT_EQ(getpixel(bmp, x, 38), 1) << "x " << x;
    EXPECT_EQ(getpixel(bmp, 31, 38), 0);
    EXPECT_EQ(drawn_pixels(bmp, 0), 3 * 32 + 4);
}

TEST_F(Text, ANewlineMovesDownButNotBackToTheLeft)
{
    clear_to_color(bmp, 0);
    EXPECT_EQ(teksti(bmp, "A\nB", 20, 30), 1);
    expect_glyph(20, 30, 132, 128);
    expect_glyph(28, 40, 136, 128);
    EXPECT_EQ(drawn_pixels(bmp, 0), 64);

    clear_to_color(bmp, 0);
    EXPECT_EQ(teksti(bmp, "\n\nA", 20, 30), 2);
    expect_glyph(28, 50, 132, 128);
    EXPECT_EQ(drawn_pixels(bmp, 0), 32);
}

TEST_F(Text, AnEmptyTextDrawsNothing)
{
    clear_to_color(bmp, 0);
    EXPECT_EQ(teksti(bmp, "", 20, 30), 0);
    EXPECT_EQ(drawn_pixels(bmp, 0), 0);
}

// Below 32 and above 127 (negative as signed bytes) the cell lies left of
// the sheet: nothing is drawn, but the column is taken.
TEST_F(Text, CharactersOutside32To127TakeAColumnAndDrawNothing)
{
    for (int code : {1, 9, 31, 0x80, 0xA0, 0xE1, 0xFF}) {
        SCOPED_TRACE("byte " + std::to_string(code));
        clear_to_color(bmp, 0);
        const char text[4] = {'A', static_cast<char>(code), 'B', '\0'};
        EXPECT_EQ(teksti(bmp, text, 20, 30), 0);
        expect_glyph(20, 30, 132, 128);
        expect_glyph(28, 30, 136, 128);
        EXPECT_EQ(drawn_pixels(bmp, 0), 64);
    }
}

TEST_F(Text, TextIsClippedAtTheEdges)
{
    clear_to_color(bmp, 0);
    teksti(bmp, "AB", 318, 196);
    EXPECT_EQ(drawn_pixels(bmp, 0), 2 * 4);
    EXPECT_EQ(getpixel(bmp, 318, 196), getpixel(qzdfont, 132, 128));
}

// The message box and its waits. Headless, a retrace only counts and calls
// headless_tick; the key wait polls through idle_poll, which calls it too.
struct wait_log {
    int retraces = 0;
    int polls = 0;
    int early_key_at = 0;  // press a key at this retrace of the box (0: never)
    int late_key_at = 0;   // press a key at this idle poll (0: never)
};

wait_log log_;

void tick(bool retrace)
{
    if (retrace) {
        ++log_.retraces;
        if (log_.retraces == log_.early_key_at)
            simulate_keypress((KEY_A << 8) | 'a');
        return;
    }
    ++log_.polls;
    if (log_.polls == log_.late_key_at)
        simulate_keypress((KEY_B << 8) | 'b');
    if (log_.polls > 10000)
        quit_requested = true;  // the wait never ended: stop it, the test fails
}

class Window : public Text {
protected:
    void SetUp() override
    {
        Text::SetUp();
        display_open();
        clear_keyboard();
        log_ = wait_log{};
        headless_tick = tick;
        quit_requested = false;
    }
    void TearDown() override
    {
        headless_tick = nullptr;
        quit_requested = false;
        clear_keyboard();
    }
};

TEST_F(Window, DrawsTheBoxAndTheTextAndShowsTheWholeBackBuffer)
{
    clear_to_color(bmp, 5);
    window("A", 0);
    BITMAP* shown = display_last_frame();
    ASSERT_NE(shown, nullptr);
    for (BITMAP* b : {bmp, shown}) {
        SCOPED_TRACE(b == bmp ? "back buffer" : "screen");
        for (auto [x, y] : {std::pair{130, 90}, {190, 90}, {130, 110}, {190, 110}, {160, 90}, {130, 100}})
            EXPECT_EQ(getpixel(b, x, y), 1) << "outline at " << x << ", " << y;
        for (auto [x, y] : {std::pair{131, 91}, {189, 109}, {139, 95}, {144, 96}})
            EXPECT_EQ(getpixel(b, x, y), 0) << "inside at " << x << ", " << y;
        for (auto [x, y] : {std::pair{129, 90}, {191, 110}, {130, 89}, {190, 111}, {0, 0}})
            EXPECT_EQ(getpixel(b, x, y), 5) << "outside at " << x << ", " << y;
        EXPECT_EQ(getpixel(b, 140, 96), getpixel(qzdfont, 132, 128));
        EXPECT_EQ(getpixel(b, 143, 103), getpixel(qzdfont, 135, 135));
        EXPECT_EQ(drawn_pixels(b, 5), 61 * 21);
    }
}

struct wait_case {
    int frames;
    int retraces;
};

TEST_F(Window, WaitsTenRetracesThenTheGivenFrames)
{
    const wait_case cases[] = {{100, 110}, {1, 11}, {0, 10}};
    for (const wait_case& t : cases) {
        SCOPED_TRACE("frames " + std::to_string(t.frames));
        log_ = wait_log{};
        const std::int64_t before = retraces;
        window("Game Over", t.frames);
        EXPECT_EQ(retraces - before, t.retraces);
        EXPECT_EQ(log_.retraces, t.retraces);
        EXPECT_EQ(log_.polls, 0) << "no key wait";
    }
}

// A key pressed during the first ten retraces is cleared away; only a key
// pressed after them ends the wait, and it stays in the buffer.
TEST_F(Window, NegativeFramesWaitForAKeyPressedAfterTheFirstTen)
{
    for (int frames : {-1, -5}) {
        SCOPED_TRACE("frames " + std::to_string(frames));
        log_ = wait_log{};
        log_.early_key_at = 5;
        log_.late_key_at = 20;
        const std::int64_t before = retraces;
        window("Pause Game", frames);
        EXPECT_FALSE(quit_requested) << "the wait did not end on the key";
        EXPECT_EQ(log_.polls, 20) << "the wait must end at the key, not before";
        EXPECT_EQ(retraces - before, 10);
        EXPECT_TRUE(keypressed()) << "the key that ended the wait stays in the buffer";
        clear_keyboard();
    }
}

TEST_F(Window, ClosingTheWindowEndsTheKeyWait)
{
    quit_requested = true;
    const std::int64_t before = retraces;
    window("Pause Game", -1);
    EXPECT_EQ(retraces - before, 10);
    EXPECT_EQ(log_.polls, 0);
}

TEST(Vvsync, WaitsOneRetrace)
{
    static int ticks;
    static bool as_retrace;
    ticks = 0;
    as_retrace = false;
    headless_tick = [](bool retrace) {
        ++ticks;
        as_retrace = retrace;
    };
    const std::int64_t before = retraces;
    vvsync();
    headless_tick = nullptr;
    EXPECT_EQ(retraces - before, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(as_retrace);
}

}  // namespace
