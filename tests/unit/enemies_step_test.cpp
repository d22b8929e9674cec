// The enemy step: motion, re-entry from above, steering by direction codes,
// the animation image and where it is drawn, and the pixel-exact collision
// with the player.
#include <algorithm>

#include "enemies_fixture.h"

namespace enemies_test {
namespace {

using StepTest = EnemiesTest;

// The cell drawn at a point of bmp, from paint_cells' colours; -1 for none.
int cell_drawn_at(int x, int y)
{
    return getpixel(bmp, x, y) - 1;
}

TEST_F(StepTest, EachSlotMovesByItsStep)
{
    nasta[0] = nasta_slot{100, 100, 2, -1, 1};
    nasta[5] = nasta_slot{40, 60, -1, 2, 3};
    move_nastas();
    EXPECT_EQ(nasta[0].x, 102);
    EXPECT_EQ(nasta[0].y, 99);
    EXPECT_EQ(nasta[5].x, 39);
    EXPECT_EQ(nasta[5].y, 62);
}

TEST_F(StepTest, FreeSlotsAreNeitherMovedNorDrawn)
{
    paint_cells();
    nasta[0] = nasta_slot{100, 100, 1, 1, 0};
    nasta[1] = nasta_slot{60, 60, 1, 1, -3};
    move_nastas();
    EXPECT_EQ(nasta[0].x, 100);
    EXPECT_EQ(nasta[1].y, 60);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(getpixel(bmp, x, y), 0) << x << "," << y;
}

TEST_F(StepTest, AnEnemyWithNoDirectionAroundItStandsButAnimatesAndKills)
{
    paint_cells();
    put(room, 10, 10, 17);  // its own spawn code is no direction
    set_nastas();
    zundo.x = 88;           // player image at (80..95, 60..75)
    zundo.y = 80;
    for (int f = 0; f < 16; ++f) {
        cycle = f;
        move_nastas();
        ASSERT_EQ(nasta[0].x, 80);
        ASSERT_EQ(nasta[0].y, 80);
        EXPECT_EQ(cell_drawn_at(88, 84), 12 + f / 4);
    }
    // Its image covers the 2x2 cells from its start cell, lifted 4 pixels.
    EXPECT_EQ(cell_drawn_at(80, 76), 15);
    EXPECT_EQ(cell_drawn_at(95, 91), 15);
    EXPECT_EQ(cell_drawn_at(79, 76), -1);
    EXPECT_EQ(cell_drawn_at(80, 75), -1);
    EXPECT_EQ(cell_drawn_at(96, 91), -1);
    EXPECT_EQ(cell_drawn_at(95, 92), -1);

    zundo.y = 100;  // player image at (80..95, 80..95): both fully solid
    move_nastas();
    EXPECT_EQ(zundo.dying, 1);
}

// A direction code met while moving replaces both components.
TEST_F(StepTest, SteeringReplacesTheWholeStep)
{
    struct steer_case {
        int code, dx, dy;
    };
    const steer_case cases[] = {
        {27, 0, -1}, {28, 0, 1}, {29, 1, 0}, {30, -1, 0},
        {60, 0, -2}, {61, 0, 2}, {62, 2, 0}, {63, -2, 0},
        {0, 1, 1},   {17, 1, 1}, {26, 1, 1}, {31, 1, 1}, {59, 1, 1}, {64, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        put(room, 10, 10, c.code);
        one(79, 79, 1, 1, 1);  // diagonal, into cell (10, 10) this frame
        move_nastas();
        EXPECT_EQ(nasta[0].x, 80);
        EXPECT_EQ(nasta[0].y, 80);
        EXPECT_EQ(nasta[0].dx, c.dx);
        EXPECT_EQ(nasta[0].dy, c.dy);
    }
}

TEST_F(StepTest, SteeringLooksAtTheCellOfTheNewPosition)
{
    put(room, 10, 10, 30);
    one(87, 80, 1, 0, 1);  // leaves cell (10, 10) this frame
    move_nastas();
    EXPECT_EQ(nasta[0].dx, 1);
    one(79, 80, 1, 0, 1);  // enters it this frame
    move_nastas();
    EXPECT_EQ(nasta[0].x, 80);
    EXPECT_EQ(nasta[0].dx, -1);
    one(80, 88, 0, -1, 1);  // row 10 is y 80..87
    move_nastas();
    EXPECT_EQ(nasta[0].dx, -1);
    EXPECT_EQ(nasta[0].dy, 0);
}

TEST_F(StepTest, BouncesBetweenRightAndLeftCodes)
{
    const int L = 5;
    const int R = 15;
    put(room, L, 10, 29);
    put(room, R, 10, 30);
    put(room, 10, 10, 17);
    put(room, 10, 11, 29);  // starts it moving right, off its track
    set_nastas();
    ASSERT_EQ(nasta[0].dx, 1);
    int lo = nasta[0].x;
    int hi = nasta[0].x;
    for (int f = 0; f < 200; ++f) {
        move_nastas();
        lo = std::min(lo, nasta[0].x);
        hi = std::max(hi, nasta[0].x);
        ASSERT_EQ(nasta[0].y, 80);
    }
    EXPECT_EQ(hi, 8 * R);
    EXPECT_EQ(lo, 8 * L + 7);
}

// At speed 2 every cell on the track is entered, whatever the start.
TEST_F(StepTest, SpeedTwoNeverSkipsACell)
{
    put(room, 20, 10, 28);
    for (int off = 0; off < 8; ++off)
        for (const int dx : {2, -2}) {
            SCOPED_TRACE(testing::Message() << "offset " << off << " step " << dx);
            one(dx > 0 ? 8 * 18 + off : 8 * 22 + off, 80, dx, 0, 1);
            for (int f = 0; f < 12; ++f)
                move_nastas();
            EXPECT_EQ(nasta[0].dx, 0);
            EXPECT_EQ(nasta[0].dy, 1);
            EXPECT_EQ(nasta[0].x / 8, 20);
        }
}

// Falling out of the bottom: back in from above at a random column and
// height, from two successive draws of the shared generator, x first.
TEST_F(StepTest, ReentryFromBelowDrawsColumnThenHeight)
{
    struct fall_case {
        unsigned seed;
        int y, dx, dy;
        int frames_before;  // frames that stay on screen
    };
    const fall_case cases[] = {
        {42, 192, 0, 1, 8},
        {7, 199, 1, 2, 0},
        {12345, 197, -2, 2, 1},
        {99, 200, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        qzd_srandom(c.seed);
        one(150, c.y, c.dx, c.dy, 1);
        const random_state before = rng;
        for (int f = 0; f < c.frames_before; ++f) {
            move_nastas();
            ASSERT_LE(nasta[0].y, 200);
        }
        // No draws while it stays on the screen.
        EXPECT_TRUE(std::equal(std::begin(rng.s), std::end(rng.s), std::begin(before.s)));
        const random_state saved = rng;
        const int r1 = qzd_random();
        const int r2 = qzd_random();
        const random_state expected = rng;
        rng = saved;

        move_nastas();
        EXPECT_EQ(nasta[0].x, r1 % 304);
        EXPECT_EQ(nasta[0].y, -(r2 % 200));
        EXPECT_EQ(nasta[0].dx, c.dx);
        EXPECT_EQ(nasta[0].dy, c.dy);
        EXPECT_TRUE(std::equal(std::begin(rng.s), std::end(rng.s), std::begin(expected.s)));
        EXPECT_EQ(rng.front, expected.front);
    }
}

TEST_F(StepTest, AtTheBottomEdgeItIsStillDrawn)
{
    paint_cells();
    one(150, 192, 0, 1, 2);
    for (int f = 0; f < 8; ++f)
        move_nastas();
    EXPECT_EQ(nasta[0].y, 200);
    EXPECT_EQ(cell_drawn_at(150, 196), 8);
    EXPECT_EQ(cell_drawn_at(150, 199), 8);
}

// Above the room, y / 8 truncates toward zero: y -7..-1 read row 0, below
// that the last rows of the room before.
TEST_F(StepTest, AboveTheRoomLookupsFollowTheLinearLayout)
{
    put(room, 5, 0, 29);
    one(40, -10, 0, 1, 1);
    move_nastas();  // y -9: row -1, that is row 29 of room 50: empty
    EXPECT_EQ(nasta[0].dx, 0);
    move_nastas();  // y -8: row -1
    EXPECT_EQ(nasta[0].dx, 0);
    move_nastas();  // y -7: row 0
    EXPECT_EQ(nasta[0].dx, 1);
    EXPECT_EQ(nasta[0].dy, 0);

    put(room - 1, 5, 29, 30);
    one(40, -10, 0, 1, 1);
    move_nastas();
    EXPECT_EQ(nasta[0].dx, -1);
    EXPECT_EQ(nasta[0].dy, 0);
}

TEST_F(StepTest, LookupsOutsideTheWorldAreNoDirection)
{
    // Wandered far above room 0, and far beyond the end of room 99.
    map[world_bytes - 1] = 27;
    map[0] = 27;
    zundo.room = 0;
    one(40, -400, 0, -2, 1);
    for (int f = 0; f < 5; ++f)
        move_nastas();
    EXPECT_EQ(nasta[0].dy, -2);
    zundo.room = 99;
    one(8 * 300, 190, 2, 0, 1);
    for (int f = 0; f < 5; ++f)
        move_nastas();
    EXPECT_EQ(nasta[0].dx, 2);
}

// The image by animation mode and phase: cycle 0..3, 4..7, 8..11 and 12..15
// show the first, second, third and fourth image.
TEST_F(StepTest, ImageFollowsModeDirectionAndPhase)
{
    paint_cells();
    struct anim_case {
        const char* name;
        int type, dx, dy;
        int cells[4];
    };
    const anim_case cases[] = {
        {"mode 0", 1, 0, 0, {12, 13, 14, 15}},
        {"mode 0 moving left", 3, -1, 0, {16, 17, 18, 19}},
        {"mode 1 standing", 4, 0, 0, {24, 25, 26, 27}},
        {"mode 1 moving right", 4, 2, 0, {24, 25, 26, 27}},
        {"mode 1 moving left", 4, -1, 0, {28, 29, 30, 31}},
        {"mode 1 moving up and left", 4, -2, -1, {28, 29, 30, 31}},
        {"mode 1 moving down", 18, 0, 1, {128, 129, 130, 131}},
        {"mode 1, band 2, left", 29, -2, 0, {164, 165, 166, 167}},
        {"mode 2", 21, -1, 0, {152, 152, 152, 152}},
        {"mode 2, last", 28, 1, 0, {159, 159, 159, 159}},
        {"no table entry", 33, 0, 0, {-1, 0, 1, 2}},
    };
    for (const auto& c : cases)
        for (int cyc = 0; cyc < 16; ++cyc) {
            SCOPED_TRACE(testing::Message() << c.name << ", cycle " << cyc);
            clear_to_color(bmp, 0);
            cycle = cyc;
            one(100, 100, c.dx, c.dy, c.type);
            move_nastas();
            EXPECT_EQ(cell_drawn_at(nasta[0].x + 8, nasta[0].y - 4 + 8), c.cells[cyc / 4]);
        }
}

TEST_F(StepTest, MirroredSetTurnsInTheFrameTheStepTurnsLeft)
{
    paint_cells();
    put(room, 10, 10, 30);
    one(79, 80, 1, 0, 7);
    move_nastas();
    EXPECT_EQ(nasta[0].dx, -1);
    EXPECT_EQ(cell_drawn_at(88, 84), 52);
    clear_to_color(bmp, 0);
    put(room, 9, 10, 28);
    move_nastas();  // turned down: first set again
    EXPECT_EQ(nasta[0].dy, 1);
    EXPECT_EQ(cell_drawn_at(87, 84), 48);
}

TEST_F(StepTest, SheetPointOfCells)
{
    struct point_case {
        int n, x, y;
    };
    const point_case cases[] = {
        {0, 0, 32},     {7, 112, 32},   {8, 0, 48},    {79, 112, 176}, {80, 144, 32},
        {81, 160, 32},  {88, 144, 48},  {159, 256, 176}, {160, 288, 32}, {239, 400, 176},
        {-1, -16, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const sheet_point at = nasta_sheet_point(c.n);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
    // The stepwise rule agrees with the band layout over the whole sheet.
    for (int n = 0; n < 240; ++n) {
        int x, y;
        band_corner(n, x, y);
        const sheet_point at = nasta_sheet_point(n);
        ASSERT_EQ(at.x, x) << n;
        ASSERT_EQ(at.y, y) << n;
    }
}

// A filled sheet rectangle, so that a drawing shows its exact extent.
void fill_sheet(int x, int y, int size, int colour)
{
    rectfill(sprites, x, y, x + size - 1, y + size - 1, colour);
}

// True when bmp holds `colour` exactly on the size x size square at (x, y)
// and not on the pixels just around it.
::testing::AssertionResult drawn_exactly(int x, int y, int size, int colour)
{
    for (int j = -1; j <= size; ++j)
        for (int i = -1; i <= size; ++i) {
            const bool inside = i >= 0 && j >= 0 && i < size && j < size;
            if ((getpixel(bmp, x + i, y + j) == colour) != inside)
                return ::testing::AssertionFailure()
                       << "at (" << x + i << ", " << y + j << ") colour "
                       << getpixel(bmp, x + i, y + j);
        }
    return ::testing::AssertionSuccess();
}

TEST_F(StepTest, WhereEachKindIsDrawn)
{
    fill_sheet(64, 48, 16, 11);    // type 1's first image
    fill_sheet(0, 32, 16, 12);     // the player's cell 0: type 11
    fill_sheet(176, 176, 16, 13);  // cell 154: type 23 outside room 89
    fill_sheet(288, 208, 32, 14);  // the large enemy

    one(100, 100, 0, 0, 1);
    move_nastas();
    EXPECT_TRUE(drawn_exactly(100, 96, 16, 11));

    clear_to_color(bmp, 0);
    one(100, 100, 0, 0, 11);
    move_nastas();
    EXPECT_TRUE(drawn_exactly(92, 80, 16, 12));

    clear_to_color(bmp, 0);
    one(100, 100, 0, 0, 23);
    move_nastas();
    EXPECT_TRUE(drawn_exactly(100, 96, 16, 13));

    clear_to_color(bmp, 0);
    zundo.room = large_nasta_room;
    move_nastas();
    EXPECT_TRUE(drawn_exactly(92, 88, 32, 14));

    clear_to_color(bmp, 0);
    one(100, 100, 0, 0, 22);  // only type 23 is large there
    fill_sheet(160, 176, 16, 15);
    move_nastas();
    EXPECT_TRUE(drawn_exactly(100, 96, 16, 15));
}

// What tools use to show enemies where they stand: the step's drawing alone.
TEST_F(StepTest, DrawingAloneNeitherMovesNorTouches)
{
    fill_sheet(64, 48, 16, 11);   // type 1's first image
    fill_sheet(0, 32, 16, 12);    // the player's cell 0
    zundo.x = 108;                // player image at (100..115, 80..95)
    zundo.y = 100;
    one(100, 84, 1, 1, 1);
    const random_state before = rng;
    const nasta_image im = draw_nasta(nasta[0], 0);
    EXPECT_TRUE(drawn_exactly(100, 80, 16, 11));
    EXPECT_EQ(im.x, 100);
    EXPECT_EQ(im.y, 80);
    EXPECT_EQ(nasta[0].x, 100);
    EXPECT_EQ(nasta[0].y, 84);
    EXPECT_EQ(zundo.dying, 0);
    EXPECT_EQ(rng.front, before.front);

    clear_to_color(bmp, 0);
    zundo.room = large_nasta_room;
    nasta[0].type = large_nasta_type;
    fill_sheet(288, 208, 32, 14);
    draw_nasta(nasta[0], 3);
    EXPECT_TRUE(drawn_exactly(92, 72, 32, 14));
}

TEST_F(StepTest, LaterSlotsAreDrawnOverEarlierOnes)
{
    fill_sheet(64, 48, 16, 11);  // type 1
    fill_sheet(0, 48, 16, 12);   // type 2
    nasta[2] = nasta_slot{100, 100, 1, 0, 2};
    nasta[6] = nasta_slot{100, 100, 0, 1, 1};
    move_nastas();
    EXPECT_EQ(getpixel(bmp, 101, 97), 11);
    EXPECT_EQ(getpixel(bmp, 116, 97), 12);  // slot 2's column that slot 6 leaves
    // Overlapping each other changes neither.
    EXPECT_EQ(nasta[2].x, 101);
    EXPECT_EQ(nasta[2].dx, 1);
    EXPECT_EQ(nasta[6].y, 101);
    EXPECT_EQ(nasta[6].dy, 1);
}

TEST_F(StepTest, CellsOffTheSheetDrawNothingAndNeverTouch)
{
    // Types 32..36 show cell -1 in phase 0 (left of the sheet), then the
    // player's cells 0..2.
    fill_sheet(0, 32, 16, 12);
    fill_sheet(96, 32, 16, 50);  // the player's cell 6
    zundo.x = 108;               // player image at (100..115, 80..95)
    zundo.y = 100;
    zundo.facing = 5;
    zundo.anim = 2;
    one(100, 84, 0, 0, 34);
    move_nastas();
    EXPECT_EQ(zundo.dying, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_NE(getpixel(bmp, x, y), 12) << x << "," << y;
    cycle = 4;
    move_nastas();
    EXPECT_TRUE(drawn_exactly(100, 80, 16, 12));
    EXPECT_EQ(zundo.dying, 1);
}

// Collision against the player: one solid pixel of the enemy's image over a
// fully solid player cell, at a chosen offset into the player's 16x16 image.
class CollisionTest : public EnemiesTest {
protected:
    void SetUp() override
    {
        EnemiesTest::SetUp();
        zundo.x = 160;  // image at (152..167, 100..115)
        zundo.y = 120;
        zundo.facing = 5;
        zundo.anim = 2;               // cell 6
        fill_sheet(96, 32, 16, 50);
        putpixel(sprites, 64 + 5, 48 + 6, 7);  // type 1, first image
    }

    // Puts an enemy of type 1 so that its solid pixel lies at (a, b) of the
    // player's image.
    static void enemy_pixel_at(int slot, int a, int b)
    {
        nasta[slot] = nasta_slot{152 + a - 5, 100 + b - 6 + 4, 0, 0, 1};
    }
};

TEST_F(CollisionTest, OnlyTheInnerFourteenByFourteenCounts)
{
    struct touch_case {
        int a, b;
        bool kills;
    };
    const touch_case cases[] = {
        {0, 0, false},   {15, 15, false}, {0, 7, false},  {7, 0, false},
        {15, 7, false},  {7, 15, false},  {0, 15, false}, {15, 0, false},
        {-1, 7, false},  {16, 7, false},  {7, -3, false}, {7, 20, false},
        {1, 1, true},    {14, 14, true},  {1, 14, true},  {14, 1, true},
        {7, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a << ", " << c.b << ")");
        zundo.dying = 0;
        enemy_pixel_at(0, c.a, c.b);
        move_nastas();
        EXPECT_EQ(zundo.dying, c.kills ? 1 : 0);
        // Drawn where the test was made: the pixel is where we meant.
        EXPECT_EQ(getpixel(bmp, 152 + c.a, 100 + c.b), 7);
    }
}

TEST_F(CollisionTest, OnlySolidPlayerPixelsOfTheCurrentCellCount)
{
    putpixel(sprites, 96 + 1, 32 + 1, 0);  // a hole in cell 6 at (1, 1)
    enemy_pixel_at(0, 1, 1);
    move_nastas();
    EXPECT_EQ(zundo.dying, 0);

    // Facing right in phase 0 he is cell 0, blank here: nothing to touch.
    zundo.facing = 1;
    zundo.anim = 0;
    enemy_pixel_at(0, 5, 5);
    move_nastas();
    EXPECT_EQ(zundo.dying, 0);

    zundo.facing = 5;
    zundo.anim = 2;
    move_nastas();
    EXPECT_EQ(zundo.dying, 1);
}

TEST_F(CollisionTest, TheScreenPlaysNoPart)
{
    // A screen full of colour does not stand in for either image.
    clear_to_color(bmp, 9);
    nasta[0] = nasta_slot{160, 110, 0, 0, 2};  // over the player, blank image
    move_nastas();
    EXPECT_EQ(zundo.dying, 0);

    fill_sheet(96, 32, 16, 0);  // the player's cell blank, the screen solid
    enemy_pixel_at(0, 7, 7);
    clear_to_color(bmp, 9);
    move_nastas();
    EXPECT_EQ(zundo.dying, 0);
}

TEST_F(CollisionTest, SeveralHitsInOneFrameMakeOneDeath)
{
    enemy_pixel_at(0, 3, 3);
    enemy_pixel_at(3, 10, 10);
    enemy_pixel_at(7, 6, 12);
    nasta[5] = nasta_slot{20, 20, 0, 0, 1};  // a miss after the hits
    move_nastas();
    EXPECT_EQ(zundo.dying, 1);

    // A mark raised earlier in the frame is never cleared by a miss.
    nasta[0].type = nasta[3].type = nasta[7].type = 0;
    move_nastas();
    EXPECT_EQ(zundo.dying, 1);
}

TEST_F(CollisionTest, TheLargeEnemyTouchesWithItsWholeBlock)
{
    // Its block pixel (30, 30) at the player's (7, 7): the enemy's corner lies
    // 23 pixels left of and above the player's.
    putpixel(sprites, 288 + 30, 208 + 30, 7);
    one(152 + 7 - 30 + 8, 100 + 7 - 30 + 12, 0, 0, large_nasta_type);
    zundo.room = large_nasta_room;
    move_nastas();
    EXPECT_EQ(zundo.dying, 1);

    // Elsewhere it is the blank still cell 154 and touches nothing.
    zundo.dying = 0;
    zundo.room = large_nasta_room - 1;
    move_nastas();
    EXPECT_EQ(zundo.dying, 0);
}

}  // namespace
}  // namespace enemies_test
