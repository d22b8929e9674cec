// Stored replays with enemies, played through the game's own frame code on
// the enemies' fixture world (tests/fixtures/enemies) with the real art: a
// death by an enemy, and an enemy that falls out of the bottom and comes back
// in from above. Besides the end state each one is watched frame by frame,
// so that it still shows what it was made for.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "enemies_fixture.h"
#include "play/replay.h"
#include "tools/datbuild/content.h"

namespace enemies_test {
namespace {

namespace fs = std::filesystem;

const fs::path fixture = fs::path(QZD_SOURCE_DIR) / "tests" / "fixtures" / "enemies";
const fs::path stored = fs::path(QZD_SOURCE_DIR) / "tests" / "replays" / "enemies_world";

std::string read_text(const fs::path& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The fixture world into maptmp, as the builder would put it in a datafile.
::testing::AssertionResult load_fixture_world()
{
    std::string error;
    std::vector<unsigned char> codes;
    std::vector<std::string> names;
    const auto tmx = datbuild::read_file((fixture / "world.tmx").string(), error);
    if (!error.empty())
        return ::testing::AssertionFailure() << error;
    if (const auto bad = datbuild::read_tmx(tmx, codes))
        return ::testing::AssertionFailure() << "world.tmx " << *bad;
    const auto rooms = datbuild::read_file((fixture / "rooms.txt").string(), error);
    if (!error.empty())
        return ::testing::AssertionFailure() << error;
    if (const auto bad = datbuild::read_room_names(rooms, names))
        return ::testing::AssertionFailure() << "rooms.txt " << *bad;
    const auto world = datbuild::make_world(codes, names);
    std::memcpy(maptmp, world.data(), sizeof maptmp);
    return ::testing::AssertionSuccess();
}

// What the frames of a replay showed.
struct watch {
    int deaths = 0;
    int death_room = -1;
    int reentries = 0;
    long first_reentry = 0;
    long first_death = 0;
};

struct replay_case {
    const char* name;
    int deaths;       // lives lost during the replay
    int death_room;   // where the first one happened
    bool reentry;     // an enemy must come back in from above before that death
};

TEST(EnemyReplays, StoredReplaysEndAsRecordedAndShowTheirEnemies)
{
    const replay_case cases[] = {
        {"walker", 1, 50, false},
        {"faller", 1, 51, true},
    };
    ASSERT_TRUE(test_support::real_resources());
    ASSERT_TRUE(load_fixture_world());
    scroll_phase = 0;  // the sheet was loaded afresh
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path base = stored / c.name;
        replay r;
        std::string error;
        ASSERT_TRUE(read_replay(base.string() + ".qzr", r, error)) << error;
        std::vector<frame_input> scripted;
        ASSERT_TRUE(parse_script(read_text(base.string() + ".txt"), scripted, error)) << error;
        ASSERT_EQ(scripted.size(), r.frames.size()) << "the replay no longer matches its script";
        for (std::size_t i = 0; i < scripted.size(); ++i)
            ASSERT_EQ(scripted[i].bits, r.frames[i].bits) << "frame " << i + 1;
        ASSERT_EQ(header_mismatch(r.header), "")
            << "the fixture world or the art changed since the replays were made: see "
               "tests/replays/enemies_world/README.md";

        watch seen;
        int lives = -1;
        nasta_slot before[nasta_count] = {};
        replay_run run;
        ASSERT_TRUE(play_replay(r, run, error, [&](long f) {
            if (lives >= 0 && zundo.lives < lives) {
                if (++seen.deaths == 1) {
                    seen.death_room = zundo.room;
                    seen.first_death = f;
                }
            }
            lives = zundo.lives;
            // A slot that was low on the screen and is now above it came back
            // in from the bottom (a respawn puts enemies on their start cells,
            // never above the room).
            for (int i = 0; i < nasta_count; ++i) {
                if (nasta[i].type && before[i].type && before[i].y > 190 && nasta[i].y <= 0) {
                    if (++seen.reentries == 1)
                        seen.first_reentry = f;
                    EXPECT_GE(nasta[i].x, 0);
                    EXPECT_LT(nasta[i].x, 304);
                    EXPECT_GT(nasta[i].y, -200);
                }
                before[i] = nasta[i];
            }
        })) << error;

        EXPECT_EQ(describe_end(run), read_text(base.string() + ".expected"));
        EXPECT_EQ(seen.deaths, c.deaths);
        EXPECT_EQ(seen.death_room, c.death_room);
        if (c.reentry) {
            EXPECT_GE(seen.reentries, 1);
            EXPECT_LT(seen.first_reentry, seen.first_death);
        }
    }
    test_support::blank_resources();
}

}  // namespace
}  // namespace enemies_test
