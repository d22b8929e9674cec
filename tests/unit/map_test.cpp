// The world map's layout and its two readers.
#include <gtest/gtest.h>

#include <cstring>

#include "world/map.h"

namespace {

void fill_pattern()
{
    for (int i = 0; i < world_bytes; ++i)
        map[i] = static_cast<unsigned char>(i * 31 + 7);
}

}  // namespace

TEST(Map, GetMapAnswersEmptyOutsideTheWorld)
{
    fill_pattern();
    EXPECT_EQ(get_map(-1), 0);
    EXPECT_EQ(get_map(-1200), 0);
    EXPECT_EQ(get_map(120000), 0);
    EXPECT_EQ(get_map(1 << 30), 0);
    EXPECT_EQ(get_map(119999), map[119999]);  // room 99, row 29, column 39
    EXPECT_EQ(get_map(0), map[0]);
}

TEST(Map, GetBlockIsTheSheetIndexOfTheLinearPosition)
{
    std::memset(map, 0, sizeof map);
    map[0] = 33;
    EXPECT_EQ(get_block(0, 0, 0), 32);
    map[0] = 0;
    EXPECT_EQ(get_block(0, 0, 0), -1);

    // Cell (39, 24) of room 5 is byte 6999; the next byte starts its name.
    map[6999] = 12;
    map[7000] = 'H';
    EXPECT_EQ(get_block(39, 24, 5), 11);
    EXPECT_EQ(get_block(0, 25, 5), 'H' - 1);

    // Beyond a room's edge the neighbouring bytes are read, unchecked:
    // column -1 is the last byte of the row above, column 40 the first of
    // the row below, row -1 is row 29 of the room before.
    map[1200 * 7 + 40 * 3 - 1] = 2;
    EXPECT_EQ(get_block(-1, 3, 7), 1);
    map[1200 * 7 + 40 * 4] = 3;
    EXPECT_EQ(get_block(40, 3, 7), 2);
    map[1200 * 6 + 40 * 29 + 5] = 4;
    EXPECT_EQ(get_block(5, -1, 7), 3);
}

TEST(Map, GetBlockOutsideTheWholeWorldIsEmpty)
{
    fill_pattern();
    EXPECT_EQ(get_block(0, -1, 0), -1);      // above room 0
    EXPECT_EQ(get_block(-1, 0, 0), -1);
    EXPECT_EQ(get_block(0, 30, 99), -1);     // below room 99
    EXPECT_EQ(get_block(0, -30000, -50), -1);
    EXPECT_EQ(get_block(39, 29, 99), map[119999] - 1);
}
