// The player's physics, frame by frame, on small hand-made rooms.
#include <vector>

#include "play_fixture.h"

using namespace play_test;

namespace {

using player = world;

// Runs frames with these keys until the player is on the ground again (at
// most `limit` frames); returns the number of frames run.
int until_landed(std::uint8_t keys = 0, int limit = 400)
{
    int n = 0;
    do {
        world::step(keys);
        ++n;
    } while (zundo.airborne == 1 && n < limit);
    return n;
}

}  // namespace

TEST_F(player, InitialRecord)
{
    zundo.x = 7;
    zundo.visited[3] = 1;
    zundo.items = 12;
    init_zundo();
    EXPECT_EQ(zundo.x, 290);
    EXPECT_EQ(zundo.y, 120);
    EXPECT_EQ(zundo.start_x, 290);
    EXPECT_EQ(zundo.start_y, 120);
    EXPECT_EQ(zundo.lives, 8);
    EXPECT_EQ(zundo.facing, facing_right);
    EXPECT_EQ(zundo.room, 51);
    EXPECT_EQ(zundo.items, 0);
    EXPECT_EQ(zundo.visited[3], 0);
}

// The jump arc of a level jump, frame by frame: it rises 22 pixels, hangs
// six frames at the top and lands in frame 33 with air_count 11.
TEST_F(player, LevelJumpArc)
{
    row_of(20, 0, 39, wall);
    stand(100, 20);
    const int y0 = zundo.y;
    // y - y0 at the end of frames 0 (the take-off) to 33.
    const int rise[34] = {-1,  -3,  -5,  -7,  -9,  -11, -13, -15, -17, -18, -19, -20,
                          -21, -22, -22, -22, -22, -22, -22, -21, -20, -19, -18, -17,
                          -15, -13, -11, -9,  -7,  -5,  -3,  -1,  1,   0};
    struct checkpoint {
        int frame, dy, air_count;
    };
    const checkpoint checks[] = {{0, -2, -3}, {8, -1, 0}, {13, 0, 0}, {18, 1, 0}, {23, 2, 1}, {32, 2, 10}};
    for (int f = 0; f <= 33; ++f) {
        step(f == 0 ? in_jump : 0);
        ASSERT_EQ(zundo.y - y0, rise[f]) << "frame " << f;
        ASSERT_EQ(zundo.airborne, f < 33 ? 1 : 0) << "frame " << f;
        for (const checkpoint& c : checks) {
            if (c.frame == f) {
                EXPECT_EQ(zundo.dy, c.dy) << "frame " << f;
                EXPECT_EQ(zundo.air_count, c.air_count) << "frame " << f;
            }
        }
    }
    EXPECT_EQ(zundo.air_count, 11);
    EXPECT_EQ(zundo.dying, 0);
    EXPECT_EQ(zundo.x, 100);
}

// A level jump to the right covers 33 pixels in the air, 34 with the walking
// step of the take-off frame.
TEST_F(player, LevelJumpDistance)
{
    row_of(20, 0, 39, wall);
    stand(100, 20);
    step(in_right | in_jump);
    EXPECT_EQ(zundo.jump_dx, 1);
    const int frames = until_landed();
    EXPECT_EQ(frames, 33);
    EXPECT_EQ(zundo.x, 134);
}

// A jump that lands k cells lower lands with air_count 11 + 4k: 7 cells
// (39) are survived, 8 (43) kill, except onto code 80.
TEST_F(player, JumpDownFatalHeight)
{
    struct drop {
        int cells;
        int floor;
        int air_count;
        int dying;
    };
    const drop cases[] = {{7, wall, 39, 0}, {8, wall, 43, 1}, {8, safe_floor, 43, 0}, {10, safe_floor, 51, 0}};
    for (const drop& d : cases) {
        SetUp();
        row_of(10, 0, 12, wall);
        row_of(10 + d.cells, 0, 39, d.floor);
        stand(100, 10);
        step(in_right | in_jump);
        until_landed();
        EXPECT_EQ(zundo.y, 8 * (10 + d.cells)) << d.cells << " cells onto code " << d.floor;
        EXPECT_EQ(zundo.air_count, d.air_count) << d.cells << " cells onto code " << d.floor;
        EXPECT_EQ(zundo.dying, d.dying) << d.cells << " cells onto code " << d.floor;
    }
}

// Walking off a ledge: the fall kills from 10 cells down when air_count was
// 2 or more as the fall began, from 11 cells when it was 1 or less.
TEST_F(player, WalkOffFatalHeight)
{
    struct drop {
        int air_count;
        int cells;
        int dying;
    };
    const drop cases[] = {
        {11, 9, 0}, {11, 10, 1}, {5, 10, 1}, {2, 9, 0}, {2, 10, 1},  {1, 10, 0},
        {1, 11, 1}, {0, 10, 0},  {0, 11, 1}, {-3, 10, 0}, {-3, 11, 1},
    };
    for (const drop& d : cases) {
        SetUp();
        row_of(10, 0, 12, wall);
        row_of(10 + d.cells, 0, 39, wall);
        stand(100, 10);
        zundo.air_count = d.air_count;
        int walked = 0;
        while (zundo.airborne == 0 && walked++ < 50)
            step(in_right);
        ASSERT_EQ(zundo.airborne, 1);
        EXPECT_EQ(zundo.jump_dx, 0);
        const int x = zundo.x;
        until_landed();
        EXPECT_EQ(zundo.x, x) << "a plain fall drops straight down";
        EXPECT_EQ(zundo.y, 8 * (10 + d.cells));
        EXPECT_EQ(zundo.dying, d.dying) << "air_count " << d.air_count << ", " << d.cells << " cells";
    }
}

// The slow first phase of a fall: 1 pixel a frame for 5 - air_count frames
// when air_count is at most 4, else one frame; then 2 a frame.
TEST_F(player, FallSlowPhase)
{
    struct start {
        int air_count;
        int slow_frames;
    };
    for (const start s : {start{0, 5}, start{4, 1}, start{5, 1}, start{20, 1}, start{-3, 8}}) {
        SetUp();
        row_of(24, 0, 39, wall);
        zundo.x = 100;
        zundo.y = 40;
        zundo.air_count = s.air_count;
        std::vector<int> steps;
        for (int f = 0; f < 12; ++f) {
            const int y = zundo.y;
            step();
            steps.push_back(zundo.y - y);
        }
        // The first frame only starts the fall.
        EXPECT_EQ(steps[0], 0);
        for (int f = 1; f < 12; ++f)
            EXPECT_EQ(steps[f], f <= s.slow_frames ? 1 : 2) << "air_count " << s.air_count << ", frame " << f;
    }
}

// A jump's drift ends when air_count reaches 15, after that frame's drift.
TEST_F(player, DriftEndsAtAirCount15)
{
    row_of(10, 0, 12, wall);
    row_of(24, 0, 39, wall);
    stand(100, 10);
    step(in_right | in_jump);
    int last_x = zundo.x;
    int frames = 0;
    while (zundo.air_count != 15 && frames++ < 100) {
        last_x = zundo.x;
        step();
    }
    ASSERT_EQ(zundo.air_count, 15);
    EXPECT_EQ(frames, 37);
    EXPECT_EQ(zundo.x, last_x + 1);
    EXPECT_EQ(zundo.jump_dx, 0);
    const int x = zundo.x;
    step();
    EXPECT_EQ(zundo.x, x);
}

// A tile of air 10 neither stops a fall nor starts one.
TEST_F(player, AirTenTile)
{
    row_of(15, 0, 39, airy);
    row_of(20, 0, 39, wall);
    stand(100, 15);
    for (int i = 0; i < 10; ++i)
        step(in_right);
    EXPECT_EQ(zundo.airborne, 0);
    EXPECT_EQ(zundo.y, 120);
    EXPECT_EQ(zundo.x, 110);

    zundo.y = 100;
    zundo.airborne = 1;
    zundo.dy = 2;
    zundo.air_count = 5;
    until_landed();
    EXPECT_EQ(zundo.y, 160);
}

// Landing on a stair puts the feet on its slope.
TEST_F(player, StairLanding)
{
    struct landing {
        int code;
        int x;
        int y;
    };
    const landing cases[] = {
        {stair_up_right, 99, 8 * 15 + 4}, {stair_up_left, 99, 8 * 15 + 3},
        {stair_up_right, 96, 8 * 15 + 7}, {stair_up_left, 103, 8 * 15 + 7},
    };
    for (const landing& l : cases) {
        SetUp();
        put(12, 15, l.code);
        zundo.x = l.x;
        zundo.y = 100;
        zundo.airborne = 1;
        zundo.dy = 2;
        zundo.air_count = 5;
        until_landed();
        EXPECT_EQ(zundo.y, l.y) << "code " << l.code << " at x " << l.x;
        EXPECT_EQ(zundo.x, l.x);
    }
}

// On a stair a key turns the player and moves him along the slope in the
// same frame; both keys cancel and leave him facing left.
TEST_F(player, StairWalking)
{
    struct move {
        int code;
        int facing;
        std::uint8_t keys;
        int dx, dy;
        int facing_after;
    };
    const move cases[] = {
        {stair_up_right, facing_right, in_right, 1, -1, facing_right},
        {stair_up_right, facing_right, in_left, -1, 1, facing_left},
        {stair_up_right, facing_left, in_right, 1, -1, facing_right},
        {stair_up_left, facing_right, in_right, 1, 1, facing_right},
        {stair_up_left, facing_left, in_left, -1, -1, facing_left},
        {stair_up_left, facing_right, in_left, -1, -1, facing_left},
        {stair_up_right, facing_right, in_right | in_left, 0, 0, facing_left},
        {stair_up_left, facing_right, in_right | in_left, 0, 0, facing_left},
        {stair_up_right, facing_right, 0, 0, 0, facing_right},
    };
    for (const move& m : cases) {
        SetUp();
        put(12, 15, m.code);
        zundo.x = 100;
        zundo.y = m.code == stair_up_right ? 8 * 15 + 3 : 8 * 15 + 4;
        zundo.facing = m.facing;
        const int x = zundo.x;
        const int y = zundo.y;
        step(m.keys);
        EXPECT_EQ(zundo.x - x, m.dx) << "code " << m.code << " keys " << int(m.keys);
        EXPECT_EQ(zundo.y - y, m.dy) << "code " << m.code << " keys " << int(m.keys);
        EXPECT_EQ(zundo.facing, m.facing_after) << "code " << m.code << " keys " << int(m.keys);
        EXPECT_EQ(zundo.airborne, 0);
    }
}

// A chain of stair cells is climbed one pixel up per pixel across.
TEST_F(player, StairClimb)
{
    row_of(16, 0, 39, wall);
    for (int i = 0; i < 5; ++i)
        put(10 + i, 15 - i, stair_up_right);
    zundo.x = 80;  // column 10, x mod 8 = 0: the slope's foot
    zundo.y = 8 * 15 + 7;
    for (int i = 0; i < 30; ++i) {
        step(in_right);
        ASSERT_EQ(zundo.y, 8 * 15 + 7 - (i + 1)) << "frame " << i;
        ASSERT_EQ(zundo.airborne, 0);
    }
    EXPECT_EQ(zundo.x, 110);
}

TEST_F(player, Conveyors)
{
    struct ride {
        int belt;
        int facing;
        std::uint8_t keys;
        int dx;  // over 10 frames
    };
    const ride cases[] = {
        {belt_right, facing_right, 0, 10},        {belt_right, facing_right, in_right, 20},
        {belt_right, facing_left, in_left, 0},    {belt_left, facing_right, 0, -10},
        {belt_left, facing_left, in_left, -20},   {belt_left, facing_right, in_right, 0},
    };
    for (const ride& r : cases) {
        SetUp();
        row_of(15, 0, 39, r.belt);
        stand(100, 15);
        zundo.facing = r.facing;
        for (int i = 0; i < 10; ++i)
            step(r.keys);
        EXPECT_EQ(zundo.x - 100, r.dx) << "belt " << r.belt << " keys " << int(r.keys);
        EXPECT_EQ(zundo.y, 120);
    }
}

// The walk phase follows the position, so a carried player animates.
TEST_F(player, ConveyorAnimates)
{
    row_of(15, 0, 39, belt_right);
    stand(96, 15);
    std::vector<int> cells;
    for (int i = 0; i < 8; ++i) {
        step();
        cells.push_back(zundo_cell());
    }
    // Each frame shows the phase of where the frame began: 96, 97, ... 103.
    EXPECT_EQ(cells, (std::vector<int>{1, 1, 2, 2, 3, 3, 0, 0}));
}

// The belt also moves the player in the frame he lands on it.
TEST_F(player, ConveyorOnLanding)
{
    row_of(15, 0, 39, belt_right);
    zundo.x = 100;
    zundo.y = 110;
    zundo.airborne = 1;
    zundo.dy = 2;
    zundo.air_count = 5;
    int x = zundo.x;
    while (zundo.airborne == 1) {
        x = zundo.x;
        step();
    }
    EXPECT_EQ(zundo.x, x + 1);
    EXPECT_EQ(zundo.y, 120);
}

// Pressed against a wall the player holds still with his probe just inside
// the wall column: x = 8w - 4 for a wall on the right in column w.
TEST_F(player, WallPushOut)
{
    row_of(15, 0, 39, wall);
    for (int r = 11; r <= 14; ++r) {
        put(20, r, wall);
        put(5, r, wall);
    }
    stand(140, 15);
    for (int i = 0; i < 40; ++i)
        step(in_right);
    EXPECT_EQ(zundo.x, 8 * 20 - 4);
    step(in_right);
    EXPECT_EQ(zundo.x, 8 * 20 - 4);

    stand(70, 15);
    zundo.facing = facing_left;
    for (int i = 0; i < 40; ++i)
        step(in_left);
    // On the left the probe (x - 4) / 8 rests inside column 5.
    EXPECT_EQ(zundo.x, 8 * 6 + 3);
}

// A drift that ended with the probe inside a wall: the push-out moves the
// player back one pixel per frame once he stands.
TEST_F(player, PushOutAfterLanding)
{
    row_of(15, 0, 39, wall);
    for (int r = 11; r <= 14; ++r)
        put(20, r, wall);
    stand(157, 15);  // probe (161) inside column 20
    step();
    EXPECT_EQ(zundo.x, 156);
    step();
    EXPECT_EQ(zundo.x, 155);
    step();
    EXPECT_EQ(zundo.x, 155);
}

TEST_F(player, FlatFloorTurning)
{
    row_of(15, 0, 39, wall);
    stand(100, 15);
    step(in_left);  // turning costs the frame
    EXPECT_EQ(zundo.x, 100);
    EXPECT_EQ(zundo.facing, facing_left);
    step(in_left);
    EXPECT_EQ(zundo.x, 99);

    // Both keys: one pixel right (he faced right), then he only turns.
    stand(100, 15);
    zundo.facing = facing_right;
    step(in_right | in_left);
    EXPECT_EQ(zundo.x, 101);
    EXPECT_EQ(zundo.facing, facing_left);
    for (int i = 0; i < 5; ++i) {
        step(in_right | in_left);
        EXPECT_EQ(zundo.x, 101);
        EXPECT_EQ(zundo.facing, facing_left);
    }
}

// In the frame he turns, the image is the new direction's group with the
// phase derived for the old one.
TEST_F(player, TurningFrameImage)
{
    row_of(15, 0, 39, wall);
    stand(100, 15);  // x mod 8 = 4: phase 3 facing right, 1 facing left
    step(in_left);
    EXPECT_EQ(zundo_cell(), facing_left + 3 - 1);
    step();
    EXPECT_EQ(zundo_cell(), facing_left + 1 - 1);
}

TEST_F(player, JumpWithBothKeysGoesLeft)
{
    row_of(15, 0, 39, wall);
    stand(100, 15);
    step(in_right | in_left | in_jump);
    EXPECT_EQ(zundo.airborne, 1);
    EXPECT_EQ(zundo.jump_dx, -1);
    EXPECT_EQ(zundo.facing, facing_left);
}

// A ceiling right above the head refuses the jump but still sets air_count
// to -3, which makes the next fall's slow phase 8 frames long.
TEST_F(player, RefusedJump)
{
    row_of(15, 0, 39, wall);
    stand(100, 15);
    put(12, 12, wall);  // the head cell: (120 - 19) / 8 = 12
    step(in_jump);
    EXPECT_EQ(zundo.airborne, 0);
    EXPECT_EQ(zundo.y, 120);
    EXPECT_EQ(zundo.air_count, -3);

    row_of(15, 0, 39, 0);
    row_of(24, 0, 39, wall);
    step();  // the fall starts
    int slow = 0;
    for (int y = zundo.y; zundo.y - y <= 1; ++slow) {
        y = zundo.y;
        step();
    }
    EXPECT_EQ(slow - 1, 8);
}

// A head bump turns dy to 2 at once: no hang at the top, and air_count runs
// on.
TEST_F(player, HeadBump)
{
    row_of(20, 0, 39, wall);
    row_of(15, 0, 39, wall);
    stand(100, 20);
    step(in_jump);
    int top = zundo.y;
    bool bumped = false;
    int after_bump = 0;
    while (zundo.airborne == 1) {
        const int y = zundo.y;
        const int air_count = zundo.air_count;
        step();
        top = std::min(top, zundo.y);
        if (!bumped && zundo.dy == 2) {
            bumped = true;
            // The bump frame itself counted air_count as a rising frame does.
            EXPECT_LE(zundo.air_count, air_count + 1);
            continue;
        }
        if (bumped && zundo.airborne == 1) {
            EXPECT_EQ(zundo.y - y, 2);
            ++after_bump;
        }
    }
    EXPECT_TRUE(bumped);
    EXPECT_EQ(top, 160 - 17);  // stopped where the head cell met row 15
    EXPECT_GT(after_bump, 0);
    EXPECT_EQ(zundo.y, 160);
}

TEST_F(player, WalkPhase)
{
    struct phase {
        int sub_x;
        int cell_right;
        int cell_left;
    };
    const phase table[] = {{0, 1, 7}, {1, 1, 7}, {2, 2, 6}, {3, 2, 6}, {4, 3, 5}, {5, 3, 5}, {6, 0, 4}, {7, 0, 4}};
    row_of(15, 0, 39, wall);
    for (const phase& p : table) {
        for (int facing : {facing_right, facing_left}) {
            stand(96 + p.sub_x, 15);
            zundo.facing = facing;
            step();
            EXPECT_EQ(zundo_cell(), facing == facing_right ? p.cell_right : p.cell_left)
                << "x mod 8 = " << p.sub_x << " facing " << facing;
        }
    }
}

// In column 0 code_left keeps the value of the last frame that computed it,
// and in column 39 code_right does.
TEST_F(player, SideColumnsKeepNeighbourCodes)
{
    row_of(15, 0, 39, wall);
    put(0, 15, 5);
    put(39, 15, 6);
    put(39, 14, 7);  // what column -1 of row 15 would read
    put(0, 16, 8);   // what column 40 of row 15 would read
    stand(12, 15);   // column 1
    step();
    EXPECT_EQ(zundo.code_left, 5);
    stand(5, 15);    // column 0
    step();
    EXPECT_EQ(zundo.code_left, 5);

    stand(306, 15);  // column 38
    step();
    EXPECT_EQ(zundo.code_right, 6);
    stand(314, 15);  // column 39
    step();
    EXPECT_EQ(zundo.code_right, 6);
}

// Every test of a frame uses the cells of where the frame began: a player
// who walks onto an empty cell starts to fall only in the next frame.
TEST_F(player, CellsOfTheFrameStart)
{
    row_of(15, 0, 12, wall);
    stand(103, 15);
    step(in_right);
    EXPECT_EQ(zundo.x, 104);  // column 13: no floor
    EXPECT_EQ(zundo.airborne, 0);
    step(in_right);
    EXPECT_EQ(zundo.x, 105);  // still walking in the frame the fall starts
    EXPECT_EQ(zundo.airborne, 1);
    EXPECT_EQ(zundo.dy, 1);
}

TEST_F(player, DrawnAtItsCell)
{
    solid_player(0);
    // A mark in cell 2 (facing right, x mod 8 = 2 or 3) at its (3, 4).
    putpixel(sprites, 2 * 16 + 3, player_cells_y + 4, 9);
    row_of(15, 0, 39, wall);
    stand(98, 15);
    step();
    EXPECT_EQ(getpixel(bmp, 98 - 8 + 3, 120 - 20 + 4), 9);
    EXPECT_EQ(getpixel(bmp, 98 - 8 + 2, 120 - 20 + 4), 0);
}
