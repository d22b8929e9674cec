// The tile property table as the game's physics reads it (entry c for code c).
// The drawing layer, which is read one entry lower, is tested through the
// drawing itself in world_draw_test.cpp.
#include <gtest/gtest.h>

#include "world/blockdat.h"

namespace {

struct entry_range {
    int first, last;
    int air, passable, kind, ramp, layer;
};

// The whole table, entries 0..255, ranges of equal entries.
constexpr entry_range expected_table[] = {
    {0, 0, 1, 1, 0, 0, 0},        // the empty cell
    {1, 2, 0, 0, 0, 0, 0},
    {3, 3, 0, 1, 0, 0, 1},
    {4, 6, 0, 1, 0, 0, 0},
    {7, 7, 0, 0, 0, 0, 0},
    {8, 8, 0, 1, 0, 0, 0},
    {9, 9, 0, 0, 0, 0, 1},
    {10, 10, 0, 1, 0, 1, 1},      // stair rising to the left
    {11, 11, 0, 1, 0, 2, 0},      // stair rising to the right
    {12, 13, 0, 1, 0, 0, 0},
    {14, 14, 1, 1, 2, 0, 0},      // deadly
    {15, 15, 0, 0, 0, 0, 1},
    {16, 16, 1, 1, 0, 0, 0},
    {17, 26, 1, 9, 0, 0, 0},      // spawn points
    {27, 30, 1, 9, 0, 0, 0},      // direction marks
    {31, 31, 0, 0, 0, 0, 0},
    {32, 32, 10, 1, 0, 0, 0},     // neither lands nor drops the player
    {33, 33, 1, 1, 2, 0, 0},      // the flickering deadly tile
    {34, 35, 0, 0, 0, 0, 0},
    {36, 36, 0, 0, 0, 0, 1},
    {37, 39, 0, 1, 0, 0, 0},
    {40, 40, 1, 1, 0, 0, 0},
    {41, 41, 0, 1, 0, 0, 0},
    {42, 43, 0, 0, 0, 0, 0},
    {44, 49, 1, 1, 1, 0, 0},      // items
    {50, 59, 1, 9, 0, 0, 0},      // spawn points
    {60, 63, 1, 9, 0, 0, 0},      // direction marks
    {64, 64, 1, 1, 2, 0, 0},      // deadly
    {65, 65, 0, 1, 0, 0, 0},
    {66, 66, 0, 1, 4, 0, 0},      // conveyor carrying left
    {67, 67, 0, 1, 3, 0, 0},      // conveyor carrying right
    {68, 68, 1, 1, 0, 0, 0},
    {69, 69, 1, 1, 5, 0, 0},
    {70, 70, 0, 0, 0, 0, 0},
    {71, 71, 1, 1, 2, 0, 0},      // deadly
    {72, 73, 0, 0, 0, 0, 0},
    {74, 74, 1, 1, 0, 0, 0},
    {75, 78, 1, 1, 1, 0, 0},      // items
    {79, 79, 0, 0, 0, 0, 0},
    {80, 80, 0, 0, 0, 0, 1},      // a long fall onto it is survived
    {81, 82, 1, 1, 0, 0, 1},
    {83, 83, 0, 1, 0, 0, 1},
    {84, 84, 1, 1, 0, 0, 0},
    {85, 85, 0, 1, 0, 0, 0},
    {86, 87, 0, 0, 0, 0, 0},
    {88, 88, 1, 1, 0, 0, 0},
    {89, 92, 1, 1, 1, 0, 0},      // items
    {93, 94, 0, 0, 0, 0, 0},
    {95, 95, 1, 1, 0, 0, 0},
    {96, 96, 0, 1, 0, 0, 0},
    {97, 97, 0, 0, 0, 0, 0},
    {98, 99, 1, 1, 2, 0, 0},      // deadly
    {100, 107, 1, 9, 0, 0, 0},    // spawn points
    {108, 108, 0, 0, 0, 0, 0},
    {109, 115, 0, 1, 0, 0, 0},
    {116, 116, 1, 1, 1, 0, 0},    // item
    {117, 118, 0, 0, 0, 0, 0},
    {119, 126, 0, 1, 0, 0, 0},
    {127, 128, 0, 0, 0, 0, 0},
    {129, 129, 0, 0, 0, 0, 1},
    {130, 130, 0, 1, 0, 1, 1},    // stair rising to the left
    {131, 131, 0, 1, 0, 2, 0},    // stair rising to the right
    {132, 133, 1, 1, 0, 0, 0},
    {134, 140, 1, 9, 0, 0, 0},    // spawn points
    {141, 141, 1, 9, 0, 0, 1},    // spawn point
    {142, 142, 0, 1, 0, 0, 0},
    {143, 147, 0, 0, 0, 0, 0},
    {148, 149, 1, 1, 0, 0, 0},
    {150, 150, 0, 1, 0, 0, 0},
    {151, 151, 1, 1, 0, 0, 0},
    {152, 152, 0, 1, 0, 0, 0},
    {153, 153, 1, 1, 0, 0, 0},
    {154, 155, 0, 0, 0, 0, 0},
    {156, 157, 1, 1, 0, 0, 0},
    {158, 158, 0, 1, 0, 1, 1},    // stair rising to the left
    {159, 159, 0, 1, 0, 2, 1},    // stair rising to the right
    {160, 255, 0, 0, 0, 0, 0},    // never made: a solid plain wall
};

void expect_table()
{
    int next = 0;
    for (const entry_range& r : expected_table) {
        ASSERT_EQ(r.first, next) << "the expected table has a gap";
        for (int e = r.first; e <= r.last; ++e) {
            SCOPED_TRACE("entry " + std::to_string(e));
            EXPECT_EQ(block[e].air, r.air);
            EXPECT_EQ(block[e].passable, r.passable);
            EXPECT_EQ(block[e].kind, r.kind);
            EXPECT_EQ(block[e].ramp, r.ramp);
            EXPECT_EQ(block[e].layer, r.layer);
        }
        next = r.last + 1;
    }
    ASSERT_EQ(next, block_table_size);
}

// Entries 0..159 dirty and blokki mid-table: a build that does not start
// from entry 0, or leaves a field alone, shows.
void scribble()
{
    for (int e = 0; e < 160; ++e)
        block[e] = block_entry{7, 7, 7, 7, 7};
    blokki = 123;
}

TEST(Blockdat, BuildsTheWholeTable)
{
    scribble();
    init_blockdat();
    EXPECT_EQ(blokki, 160);
    expect_table();
}

TEST(Blockdat, ASecondBuildGivesTheSameTable)
{
    for (block_entry& e : block)
        e = block_entry{};
    init_blockdat();
    init_blockdat();
    EXPECT_EQ(blokki, 160);
    expect_table();
}

// The layer is the fourth argument and the fifth field; ramp is always 0.
TEST(Blockdat, MakeblockFillsTheNextEntryInFieldOrder)
{
    blokki = 200;
    block[200] = block_entry{9, 9, 9, 9, 9};
    makeblock(1, 2, 3, 4);
    EXPECT_EQ(blokki, 201);
    EXPECT_EQ(block[200].air, 1);
    EXPECT_EQ(block[200].passable, 2);
    EXPECT_EQ(block[200].kind, 3);
    EXPECT_EQ(block[200].ramp, 0);
    EXPECT_EQ(block[200].layer, 4);
    block[200] = block_entry{};
    init_blockdat();
}

TEST(Blockdat, MakeblockNeverWritesPastTheTable)
{
    init_blockdat();
    blokki = block_table_size;
    makeblock(1, 1, 1, 1);
    EXPECT_EQ(blokki, block_table_size);
    init_blockdat();
    expect_table();
}

// What the physics relies on, stated once for the whole table.
TEST(Blockdat, NoEntryIsAnOpenWall)
{
    init_blockdat();
    for (int e = 0; e < block_table_size; ++e) {
        if (block[e].air != 0) {
            EXPECT_NE(block[e].passable, 0) << "entry " << e;
        }
    }
}

TEST(Blockdat, SpawnAndDirectionCodesAreOpenAndInvisibleToThePhysics)
{
    init_blockdat();
    const int ranges[][2] = {{17, 30}, {50, 63}, {100, 107}, {134, 141}};
    for (const auto& r : ranges) {
        for (int e = r[0]; e <= r[1]; ++e) {
            EXPECT_EQ(block[e].air, 1) << "entry " << e;
            EXPECT_EQ(block[e].passable, 9) << "entry " << e;
            EXPECT_EQ(block[e].kind, 0) << "entry " << e;
            EXPECT_EQ(block[e].layer, e == 141 ? 1 : 0) << "entry " << e;
        }
    }
    // and the codes next to the ranges are not marks
    for (int e : {16, 31, 49, 64, 99, 108, 133, 142})
        EXPECT_NE(block[e].passable, 9) << "entry " << e;
}

}  // namespace
