// Room drawing on hand-made sheets: which codes each layer draws, where a
// cell lands on the screen, the variation images, the flickering tile and
// the scrolling images.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "play/zundo.h"
#include "shell/resources.h"
#include "support.h"
#include "world/blockdat.h"
#include "world/draw.h"
#include "world/map.h"
#include "world/random.h"

namespace {

constexpr int test_room = 7;

int image_x(int code)
{
    return 8 * ((code - 1) % 40);
}

int image_y(int code)
{
    return 200 + 8 * ((code - 1) / 40);
}

void put(int x, int y, int code, int room = test_room)
{
    map[1200 * room + 40 * y + x] = static_cast<unsigned char>(code);
}

// Fills the 8x8 image of `code` (lifted by 32 for its variation image).
void paint(int code, int colour, int lift = 0)
{
    rectfill(blocks, image_x(code), image_y(code) - lift, image_x(code) + 7, image_y(code) - lift + 7, colour);
}

int pixels_of(BITMAP* b, int colour)
{
    int n = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x)
            n += getpixel(b, x, y) == colour;
    return n;
}

class Draw : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::blank_resources();
        // Tall enough for the images of every code up to 255.
        destroy_bitmap(blocks);
        blocks = create_bitmap_ex(8, 320, 256);
        clear_to_color(blocks, 0);
        std::memset(map, 0, sizeof map);
        std::memset(vari, 0, sizeof vari);
        init_blockdat();
        zundo.room = test_room;
    }

    void TearDown() override { test_support::blank_resources(); }

    // Draws with `filter` on a cleared back buffer; true when cell (x, y)
    // shows the colour at its centre.
    static bool shows(int filter, int x, int y, int colour)
    {
        clear_to_color(bmp, 0);
        draw_map(filter);
        return getpixel(bmp, 8 * x + 4, 8 * y - 4 + 4) == colour;
    }
};

// The codes whose layer entry (code - 1) says "behind the actors".
const std::set<int> back_codes = {4, 10, 11, 16, 37, 81, 82, 83, 84, 130, 131, 142, 159, 160};

bool is_mark(int c)
{
    return (c >= 17 && c <= 30) || (c >= 50 && c <= 63) || (c >= 100 && c <= 107) || (c >= 134 && c <= 141);
}

struct layer_case {
    int code;
    bool back, front, all;  // drawn with filter 1, 0, -1
    const char* why;
};

TEST_F(Draw, EachCodeIsDrawnInTheLayerOfTheEntryBeforeIt)
{
    const layer_case cases[] = {
        {3, false, true, true, "entry 3 has layer 1, but code 3 reads entry 2"},
        {4, true, false, true, "code 4 reads entry 3, layer 1"},
        {10, true, false, true, "entry 9 has layer 1"},
        {11, true, false, true, "entry 10 has layer 1, entry 11 has not"},
        {141, false, false, true, "a spawn code: only the unfiltered drawing shows it"},
        {142, true, false, true, "entry 141 has layer 1"},
        {160, true, false, true, "entry 159 has layer 1"},
        {161, false, true, true, "entry 160 was never made"},
        {200, false, true, true, "entry 199 was never made"},
    };
    for (const layer_case& t : cases) {
        SCOPED_TRACE(std::to_string(t.code) + ": " + t.why);
        std::memset(map, 0, sizeof map);
        put(10, 10, t.code);
        paint(t.code, 9);
        EXPECT_EQ(shows(1, 10, 10, 9), t.back);
        EXPECT_EQ(shows(0, 10, 10, 9), t.front);
        EXPECT_EQ(shows(-1, 10, 10, 9), t.all);
    }
}

TEST_F(Draw, EveryCodeFromOneTo255IsInExactlyOneLayer)
{
    rectfill(blocks, 0, 200, 319, 255, 9);  // every image solid
    for (int c = 1; c <= 255; ++c) {
        SCOPED_TRACE("code " + std::to_string(c));
        put(10, 10, c);
        const bool back = back_codes.count(c) != 0;
        EXPECT_EQ(shows(1, 10, 10, 9), back && !is_mark(c));
        EXPECT_EQ(shows(0, 10, 10, 9), !back && !is_mark(c));
        EXPECT_TRUE(shows(-1, 10, 10, 9));
    }
}

TEST_F(Draw, SpawnAndDirectionMarksShowOnlyWithoutFilter)
{
    const int marks[] = {17, 30, 50, 63, 100, 107, 134, 141};
    for (int i = 0; i < 8; ++i) {
        put(2 + 3 * i, 12, marks[i]);
        paint(marks[i], 40 + i);
    }
    clear_to_color(bmp, 0);
    draw_map(1);
    draw_map(0);
    EXPECT_EQ(pixels_of(bmp, 0), 320 * 200);
    draw_map(-1);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("code " + std::to_string(marks[i]));
        EXPECT_EQ(pixels_of(bmp, 40 + i), 64);
        EXPECT_EQ(getpixel(bmp, 8 * (2 + 3 * i), 8 * 12 - 4), 40 + i);
    }
}

TEST_F(Draw, CellsLandFourPixelsAboveTheirGridAndOnlyTheCurrentRoomIsDrawn)
{
    // Code 5: row r of the image in colour 20 + r, and a transparent pixel.
    for (int r = 0; r < 8; ++r)
        hline(blocks, image_x(5), image_y(5) + r, image_x(5) + 7, 20 + r);
    putpixel(blocks, image_x(5) + 3, image_y(5) + 6, 0);
    put(0, 0, 5);
    put(39, 24, 5);
    put(20, 12, 5, test_room - 1);
    put(20, 12, 5, test_room + 1);
    clear_to_color(bmp, 3);  // the drawing draws no background
    draw_map(0);
    // Cell (0, 0): only image rows 4..7 are on the screen, at rows 0..3.
    for (int r = 0; r < 4; ++r)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(getpixel(bmp, x, r), x == 3 && r == 2 ? 3 : 24 + r) << "x " << x << " row " << r;
    EXPECT_EQ(getpixel(bmp, 0, 4), 3);
    EXPECT_EQ(getpixel(bmp, 8, 0), 3);
    // Cell (39, 24): screen rows 188..195, columns 312..319.
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(getpixel(bmp, 312, 188 + r), 20 + r) << "row " << r;
    EXPECT_EQ(getpixel(bmp, 311, 190), 3);
    EXPECT_EQ(getpixel(bmp, 312, 187), 3);
    EXPECT_EQ(getpixel(bmp, 312 + 3, 188 + 6), 3) << "colour 0 is transparent";
    // Nothing else: 31 pixels of cell (0, 0), 63 of cell (39, 24).
    EXPECT_EQ(pixels_of(bmp, 3), 320 * 200 - 31 - 63);
}

TEST_F(Draw, AVariedCellShowsItsVariationImage)
{
    re_vari();
    ASSERT_EQ(vari[1], 32);
    ASSERT_EQ(vari[0], 0);
    ASSERT_EQ(vari[2], 32);
    // Code 1: variation image (0, 168) with row r in colour 100 + r, the
    // ordinary image in colour 50. Code 2 ordinary in 60, varied in 61.
    for (int r = 0; r < 8; ++r)
        hline(blocks, 0, 168 + r, 7, 100 + r);
    paint(1, 50);
    paint(2, 60);
    paint(2, 61, 32);
    put(1, 0, 1);
    put(0, 0, 2);
    clear_to_color(bmp, 0);
    draw_map(0);
    for (int r = 0; r < 4; ++r)
        for (int x = 8; x < 16; ++x)
            EXPECT_EQ(getpixel(bmp, x, r), 104 + r) << "x " << x << " row " << r;
    EXPECT_EQ(getpixel(bmp, 8, 4), 0);
    EXPECT_EQ(pixels_of(bmp, 50), 0);
    EXPECT_EQ(pixels_of(bmp, 60), 32) << "cell (0, 0) is not varied";
    EXPECT_EQ(pixels_of(bmp, 61), 0);
}

// Above code 160 the variation image is the ordinary image of code - 160.
TEST_F(Draw, AVariedCodeAbove160ShowsTheImageOf160Lower)
{
    re_vari();
    ASSERT_EQ(vari[2], 32);  // cell (2, 0)
    paint(1, 50);
    paint(161, 51);
    put(2, 0, 161);
    EXPECT_TRUE(shows(0, 2, 0, 50));
    EXPECT_EQ(pixels_of(bmp, 51), 0);
}

// The flickering tile: image rows with a mark in the first and last column,
// row k in colours 10 + k and 30 + k.
void paint_flicker()
{
    for (int k = 0; k < 8; ++k) {
        putpixel(blocks, 256, 200 + k, 10 + k);
        putpixel(blocks, 263, 200 + k, 30 + k);
    }
    rectfill(blocks, 256, 168, 263, 175, 77);  // its variation: never drawn
}

// The sideways shifts the next eight draws of the generator give.
void next_shifts(int shift[8])
{
    for (int k = 0; k < 8; ++k)
        shift[k] = qzd_random() % 2;
}

void expect_flicker_at(int x, int y, const int shift[8])
{
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("row " + std::to_string(k) + " shift " + std::to_string(shift[k]));
        EXPECT_EQ(getpixel(bmp, 8 * x - shift[k], 8 * y - 4 + k), 10 + k);
        EXPECT_EQ(getpixel(bmp, 8 * x + 7 - shift[k], 8 * y - 4 + k), 30 + k);
    }
}

constexpr unsigned flicker_seed = 99;

TEST_F(Draw, TheFlickeringTileJittersEachRowByOneDrawOfTheGenerator)
{
    paint_flicker();
    paint(1, 3);
    put(5, 5, 33);
    put(4, 5, 1);  // the jitter reaches into this cell, drawn before
    vari[40 * 5 + 5] = 32;
    int shift[8];
    qzd_srandom(flicker_seed);
    next_shifts(shift);
    const int ninth = qzd_random();
    ASSERT_NE(std::count(shift, shift + 8, 0), 0) << "the seed must give both shifts";
    ASSERT_NE(std::count(shift, shift + 8, 1), 0) << "the seed must give both shifts";

    for (int filter : {0, -1}) {
        SCOPED_TRACE("filter " + std::to_string(filter));
        qzd_srandom(flicker_seed);
        clear_to_color(bmp, 0);
        draw_map(filter);
        expect_flicker_at(5, 5, shift);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(getpixel(bmp, 39, 36 + k), shift[k] ? 10 + k : 3) << "row " << k;
        EXPECT_EQ(pixels_of(bmp, 77), 0) << "the flickering tile ignores vari";
        EXPECT_EQ(qzd_random(), ninth) << "exactly eight draws per drawing";
    }
}

TEST_F(Draw, TheBackLayerNeitherDrawsTheFlickeringTileNorDrawsFromTheGenerator)
{
    paint_flicker();
    put(5, 5, 33);
    qzd_srandom(flicker_seed);
    const int first = qzd_random();
    qzd_srandom(flicker_seed);
    clear_to_color(bmp, 0);
    draw_map(1);
    EXPECT_EQ(pixels_of(bmp, 0), 320 * 200);
    EXPECT_EQ(qzd_random(), first);
}

// Cells are visited column by column: (5, 6) before (6, 5), so the first
// eight draws go to the lower cell of the earlier column.
TEST_F(Draw, CellsAreVisitedColumnByColumn)
{
    paint_flicker();
    put(6, 5, 33);
    put(5, 6, 33);
    int first[8];
    int second[8];
    qzd_srandom(flicker_seed);
    next_shifts(first);
    next_shifts(second);
    ASSERT_FALSE(std::equal(first, first + 8, second)) << "the seed must tell the two cells apart";
    qzd_srandom(flicker_seed);
    clear_to_color(bmp, 0);
    draw_map(0);
    expect_flicker_at(5, 6, first);
    expect_flicker_at(6, 5, second);
}

// Every pixel of the sheet distinct from its neighbours within an image
// (7x + 13y differs for any two pixels of one 8x8 image).
void pattern_sheet()
{
    for (int y = 0; y < blocks->h; ++y)
        for (int x = 0; x < blocks->w; ++x)
            putpixel(blocks, x, y, 1 + (7 * x + 13 * y) % 255);
}

struct animated {
    int x, y, dx, dy;
    const char* what;
};

constexpr animated animated_images[] = {
    {8, 216, 1, 0, "code 82"},
    {200, 208, -1, 0, "code 66"},
    {208, 208, 1, 0, "code 67"},
    {56, 184, 0, 1, "variation of code 88"},
    {8, 184, 1, 0, "variation of code 82"},
    {200, 176, -1, 0, "variation of code 66"},
    {208, 176, 1, 0, "variation of code 67"},
    {56, 216, 0, 1, "code 88"},
};

bool in_image(int px, int py, int x, int y)
{
    return px >= x && px < x + 8 && py >= y && py < y + 8;
}

// The scratch cell and the pixels around it that the copies overwrite.
bool in_scratch(int px, int py)
{
    return (px >= 7 && px <= 16 && py >= 32 && py <= 39) || (py == 40 && px >= 8 && px <= 15);
}

// The image at (x, y) of `now` is that of `before` turned by (dx, dy) `steps` times.
void expect_turned(BITMAP* before, BITMAP* now, int x, int y, int dx, int dy, int steps)
{
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const int si = ((i - steps * dx) % 8 + 8) % 8;
            const int sj = ((j - steps * dy) % 8 + 8) % 8;
            ASSERT_EQ(getpixel(now, x + i, y + j), getpixel(before, x + si, y + sj))
                << "pixel (" << i << ", " << j << ") after " << steps << " steps";
        }
}

class Scroll : public Draw {
protected:
    void SetUp() override
    {
        Draw::SetUp();
        pattern_sheet();
        before = create_bitmap_ex(8, blocks->w, blocks->h);
        blit(blocks, before, 0, 0, 0, 0, blocks->w, blocks->h);
    }
    void TearDown() override
    {
        destroy_bitmap(before);
        Draw::TearDown();
    }
    BITMAP* before = nullptr;
};

TEST_F(Scroll, ScrollBlockTurnsAnImageByOnePixel)
{
    const animated cases[] = {
        {80, 240, 1, 0, "right"},
        {80, 240, -1, 0, "left"},
        {80, 240, 0, 1, "down"},
    };
    for (const animated& t : cases) {
        SCOPED_TRACE(t.what);
        blit(before, blocks, 0, 0, 0, 0, blocks->w, blocks->h);
        scroll_block(t.x, t.y, t.dx, t.dy);
        expect_turned(before, blocks, t.x, t.y, t.dx, t.dy, 1);
        for (int py = 0; py < blocks->h; ++py)
            for (int px = 0; px < blocks->w; ++px)
                if (!in_image(px, py, t.x, t.y) && !in_scratch(px, py)) {
                    ASSERT_EQ(getpixel(blocks, px, py), getpixel(before, px, py)) << px << ", " << py;
                }
    }
}

TEST_F(Scroll, OneStepOfSkrollaaTurnsEachAnimatedImageItsWay)
{
    skrollaa();
    for (const animated& a : animated_images) {
        SCOPED_TRACE(a.what);
        expect_turned(before, blocks, a.x, a.y, a.dx, a.dy, 1);
    }
    // Code 67 spelled out: its rightmost column is now its left edge.
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(getpixel(blocks, 208, 208 + j), getpixel(before, 215, 208 + j));
}

TEST_F(Scroll, EveryAnimatedImageReturnsAfterEightStepsAndNothingElseMoves)
{
    for (int step = 1; step <= 8; ++step) {
        skrollaa();
        for (const animated& a : animated_images) {
            SCOPED_TRACE(a.what);
            expect_turned(before, blocks, a.x, a.y, a.dx, a.dy, step);
        }
    }
    for (int py = 0; py < blocks->h; ++py)
        for (int px = 0; px < blocks->w; ++px)
            if (!in_scratch(px, py)) {
                ASSERT_EQ(getpixel(blocks, px, py), getpixel(before, px, py)) << px << ", " << py;
            }
}

}  // namespace
