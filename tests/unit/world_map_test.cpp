// Reading the world from the datafile: the whole object into maptmp, and
// what a short object leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support.h"
#include "tools/datbuild/content.h"
#include "world/map.h"

namespace {

// A datafile of one object, "map", in a fresh working folder.
void write_map_object(const std::vector<unsigned char>& bytes)
{
    ASSERT_FALSE(datbuild::write_datafile("qzd.dat", {{"map", bytes}}).has_value());
}

TEST(ReadWorld, ReadsTheWholeMapObjectIntoMaptmp)
{
    test_support::scoped_cwd in(test_support::make_temp_dir());
    std::vector<unsigned char> world(world_bytes);
    for (int i = 0; i < world_bytes; ++i)
        world[i] = static_cast<unsigned char>(i * 7 + i / 256);
    write_map_object(world);
    std::memset(maptmp, 0, sizeof maptmp);
    std::memset(map, 0xEE, sizeof map);
    read_world();
    EXPECT_EQ(std::memcmp(maptmp, world.data(), world_bytes), 0);
    EXPECT_EQ(map[0], 0xEE) << "the working copy is the game's to make";
}

// Nothing checks the length: a short object fills the start, the rest of
// maptmp keeps what it held.
TEST(ReadWorld, AShortObjectLeavesTheRestAsItWas)
{
    test_support::scoped_cwd in(test_support::make_temp_dir());
    write_map_object(std::vector<unsigned char>(1500, 9));
    std::memset(maptmp, 0x55, sizeof maptmp);
    read_world();
    EXPECT_EQ(maptmp[0], 9);
    EXPECT_EQ(maptmp[1499], 9);
    EXPECT_EQ(maptmp[1500], 0x55);
    EXPECT_EQ(maptmp[world_bytes - 1], 0x55);
}

// A longer object gives only its first 120000 bytes.
TEST(ReadWorld, ALongObjectGivesOnlyTheWorld)
{
    test_support::scoped_cwd in(test_support::make_temp_dir());
    std::vector<unsigned char> world(world_bytes + 100, 3);
    world[world_bytes - 1] = 4;
    write_map_object(world);
    std::memset(maptmp, 0, sizeof maptmp);
    read_world();
    EXPECT_EQ(maptmp[0], 3);
    EXPECT_EQ(maptmp[world_bytes - 1], 4);
}

TEST(ReadWorld, AMissingDatafileLeavesMaptmpAlone)
{
    test_support::scoped_cwd in(test_support::make_temp_dir());
    std::memset(maptmp, 0x21, sizeof maptmp);
    read_world();
    EXPECT_EQ(maptmp[0], 0x21);
    EXPECT_EQ(maptmp[world_bytes - 1], 0x21);
}

}  // namespace
