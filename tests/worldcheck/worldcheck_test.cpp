// The world checker on small hand-made worlds: it must pass a sound world and
// fail each kind of broken one, at the right room and for the right reason.
//
// The worlds are written straight into maptmp. The pictures are blank except
// for what the contact scan needs: the player's cells and the item and spike
// tiles are solid, so that touching is decided by the shapes alone.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/pacing.h"
#include "shell/resources.h"
#include "tools/worldcheck/explore.h"
#include "world/map.h"

namespace {

constexpr int wall = 1;
constexpr int spikes = 14;
constexpr int gem = 44;
constexpr int hay = 80;

void solid_tile(int code)
{
    const int s = code - 1;
    const int x = 8 * (s % 40);
    const int y = 200 + 8 * (s / 40);
    rectfill(blocks, x, y, x + 7, y + 7, 1);
    rectfill(blocks, x, y - 32, x + 7, y - 32 + 7, 1);  // its variation
}

void pictures()
{
    for (BITMAP** b : {&bmp, &sprites, &blocks}) {
        if (*b)
            destroy_bitmap(*b);
    }
    bmp = create_bitmap_ex(8, 320, 200);
    sprites = create_bitmap_ex(8, 416, 240);
    blocks = create_bitmap_ex(8, 320, 232);
    clear_to_color(bmp, 0);
    clear_to_color(sprites, 0);
    clear_to_color(blocks, 0);
    rectfill(sprites, 0, 32, 127, 47, 1);  // the player's eight cells
    solid_tile(gem);
    solid_tile(spikes);
}

void set(int room, int col, int row, int code)
{
    maptmp[room * room_bytes + row * room_cols + col] = static_cast<unsigned char>(code);
}

void fill(int room, int c0, int r0, int c1, int r1, int code)
{
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            set(room, c, r, code);
}

// A closed hall: ceiling, side walls and a floor whose top is row 15, the
// floor the game starts the player on (290, 120).
void hall(int room)
{
    fill(room, 0, 0, 39, 1, wall);
    fill(room, 0, 0, 1, 24, wall);
    fill(room, 38, 0, 39, 24, wall);
    fill(room, 0, 15, 39, 24, wall);
}

struct world_case {
    const char* name;
    std::function<void()> build;
    std::vector<int> rooms_required;
    // Expected: no failure at all, or failures of exactly this kind, the
    // first of them in this room.
    bool passes;
    worldcheck::failure_kind kind;
    int room;
};

std::vector<world_case> cases()
{
    using worldcheck::failure_kind;
    return {
        {"sound hall with an item on the floor", [] {
             hall(51);
             set(51, 20, 14, gem);
         }, {51}, true, failure_kind::trapped, -1},
        {"item out of reach above the floor", [] {
             hall(51);
             set(51, 20, 14, gem);
             set(51, 20, 5, gem);  // ten rows up: no jump gets there
         }, {51}, false, failure_kind::item_unreached, 51},
        {"room behind a solid wall", [] {
             hall(51);
             hall(52);
         }, {51, 52}, false, failure_kind::room_unreached, 52},
        {"pit with no way out and nothing that kills", [] {
             hall(51);
             fill(51, 10, 15, 14, 20, 0);  // six rows deep: a jump rises less than three
         }, {51}, false, failure_kind::trapped, 51},
        {"the same pit with spikes at its bottom: a death is a way out", [] {
             hall(51);
             fill(51, 10, 15, 14, 20, 0);
             fill(51, 10, 20, 14, 20, spikes);
         }, {51}, true, failure_kind::trapped, -1},
        {"the same pit floored with hay, which never kills: still a trap", [] {
             hall(51);
             fill(51, 10, 15, 14, 21, 0);
             fill(51, 10, 21, 14, 21, hay);
         }, {51}, false, failure_kind::trapped, 51},
        {"room entered in mid-air over a chasm of spikes", [] {
             // Room 51: the floor ends two columns short of the edge; a jump
             // from it crosses into room 52 in mid-air, over room 52's chasm,
             // and lands on room 52's floor. After any death in room 52 the
             // player comes back in mid-air over the chasm and falls in.
             hall(51);
             fill(51, 38, 2, 39, 14, 0);
             fill(51, 36, 15, 39, 22, 0);
             fill(51, 36, 23, 39, 23, spikes);
             fill(52, 0, 0, 39, 1, wall);
             fill(52, 38, 0, 39, 24, wall);
             fill(52, 0, 15, 39, 24, wall);
             fill(52, 0, 15, 2, 22, 0);
             fill(52, 0, 23, 2, 23, spikes);
         }, {51, 52}, false, failure_kind::respawn_trap, 52},
    };
}

class WorldCheck : public ::testing::TestWithParam<world_case> {};

TEST_P(WorldCheck, FindsWhatIsWrong)
{
    const world_case& c = GetParam();
    pictures();
    std::memset(maptmp, 0, world_bytes);
    c.build();
    worldcheck::rules rules;
    rules.rooms_required.reset();
    for (int room : c.rooms_required)
        rules.rooms_required.set(static_cast<std::size_t>(room));
    rules.items_expected = -1;
    const worldcheck::summary s = worldcheck::check_world(rules);
    SCOPED_TRACE(worldcheck::describe(s));
    EXPECT_GT(s.states, 0);
    if (c.passes) {
        EXPECT_EQ(s.failures_total, 0);
        EXPECT_EQ(s.items_reached, s.items_total);
        return;
    }
    ASSERT_FALSE(s.failures.empty());
    for (const worldcheck::failure& f : s.failures)
        EXPECT_EQ(f.kind, c.kind) << worldcheck::kind_name(f.kind) << " in room " << f.room;
    EXPECT_EQ(s.failures.front().room, c.room);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldCheck, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<world_case>& param) {
                             std::string name = param.param.name;
                             std::replace_if(name.begin(), name.end(),
                                             [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
                                             '_');
                             return name;
                         });

// The figures a sound world reports: the item counted once, the start room
// entered, and the item-count rule applied when asked for.
TEST(WorldCheckSummary, CountsItemsAndRooms)
{
    pictures();
    std::memset(maptmp, 0, world_bytes);
    hall(51);
    set(51, 20, 14, gem);
    set(51, 24, 13, gem);  // at head height: walking touches it too
    worldcheck::rules rules;
    rules.rooms_required.reset();
    rules.rooms_required.set(51);
    rules.items_expected = 160;
    const worldcheck::summary s = worldcheck::check_world(rules);
    EXPECT_EQ(s.items_total, 2);
    EXPECT_EQ(s.items_reached, 2);
    EXPECT_EQ(s.rooms_reached, 1);
    ASSERT_EQ(s.failures_total, 1);
    EXPECT_EQ(s.failures.front().kind, worldcheck::failure_kind::item_count);
    // The map is left whole: the items the exploration collected are back.
    EXPECT_EQ(map[51 * room_bytes + 14 * room_cols + 20], gem);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    headless = true;
    return RUN_ALL_TESTS();
}
