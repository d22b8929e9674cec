// The completion replay: a whole game, from a fresh start to the end, as the
// solver (tools/solver) played it. Played here through the game's own frame
// code on the built datafile, it must collect every item, visit every room,
// keep a life and end in the completion, in the very state it ended in when
// it was made (the hash of the whole game state). Any change to the physics,
// the enemies, the generator's use or the world that alters a single frame
// of the game makes it fail.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/pacing.h"
#include "play/game.h"
#include "play/replay.h"
#include "play/zundo.h"
#include "qzd_config.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

const fs::path stored = QZD_COMPLETION_DIR;

// What to run when the game was changed on purpose: the solver plays it
// anew and stores the new replay beside this test.
std::string remake_advice()
{
    return std::string("if the change is meant, make a new completion replay (from the repository's top folder): "
                       "tools/solver/remake.sh ") +
           QZD_BUILD_DIR;
}

std::string read_file(const fs::path& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string end_name(game_end e)
{
    switch (e) {
    case game_end::none: return "still playing";
    case game_end::abandoned: return "abandoned";
    case game_end::completed: return "completed";
    case game_end::lost: return "lost";
    }
    return "?";
}

// The value of a "name: value" line of an end state.
std::string field(const std::string& end_state, const std::string& name)
{
    std::istringstream lines(end_state);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(name + ": ", 0) == 0)
            return line.substr(name.size() + 2);
    return "";
}

// The game's resources as start-up loads them, from a private folder where
// "qzd.dat" is the built datafile.
class completion : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/qzd-completion-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::create_symlink(fs::absolute(QZD_DATAFILE), fs::path(dir_) / "qzd.dat");
        const fs::path before = fs::current_path();
        fs::current_path(dir_);
        const char* bad = load_pictures();
        if (!bad)
            bad = check_map();
        if (!bad) {
            set_palette(pal);
            read_world();
        }
        fs::current_path(before);
        ASSERT_EQ(bad, nullptr) << "the datafile " << QZD_DATAFILE << " cannot be loaded";
    }

    static void TearDownTestSuite()
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    static std::string dir_;
};

std::string completion::dir_;

TEST_F(completion, ReplayFinishesTheGameAsRecorded)
{
    replay r;
    std::string error;
    ASSERT_TRUE(read_replay((stored / "completion.qzr").string(), r, error)) << error;
    ASSERT_EQ(header_mismatch(r.header), "")
        << "the world or the art changed since the completion replay was made; " << remake_advice();

    replay_run run;
    ASSERT_TRUE(play_replay(r, run, error)) << error;
    EXPECT_EQ(end_name(run.end), end_name(game_end::completed))
        << "the replay no longer finishes the game; " << remake_advice();
    EXPECT_EQ(run.frames, static_cast<long>(r.frames.size())) << "the game ended before the replay's last frame";
    EXPECT_EQ(zundo.items, total_items);
    EXPECT_EQ(zundo.rooms, room_count);
    std::string unvisited;
    for (int room = 0; room < room_count; ++room)
        if (zundo.visited[room] != 1)
            unvisited += " " + std::to_string(room);
    EXPECT_EQ(unvisited, "") << "rooms never entered";
    EXPECT_GE(zundo.lives, 1) << "the game was finished on its last life";

    const std::string expected = read_file(stored / "completion.expected");
    const std::string got = describe_end(run);
    EXPECT_EQ(field(got, "hash"), field(expected, "hash"))
        << "the game ends in another state than when the replay was made; " << remake_advice();
    EXPECT_EQ(got, expected);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    headless = true;
    packfile_password(qzd_data_password);
    return RUN_ALL_TESTS();
}
