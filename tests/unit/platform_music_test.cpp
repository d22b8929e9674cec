// The music player without a sound driver (headless, or the "None" choice):
// modules load and are checked by their content, and every call keeps the
// state that the game reads back, though nothing is heard.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/music.h"
#include "support.h"

using namespace test_support;

namespace {

const std::string datafile = QZD_DATAFILE;

TEST(MusicSilent, InstallReportsNoSoundOutput)
{
    EXPECT_EQ(install_mod(4), -1);
    EXPECT_EQ(install_mod(0), -1);
    remove_mod();  // nothing was installed: does nothing
}

TEST(MusicLoad, AcceptsModulesOnlyByTheirContent)
{
    music_module* module = load_mod((datafile + "#module").c_str());
    EXPECT_NE(module, nullptr);
    destroy_mod(module);

    EXPECT_EQ(load_mod((datafile + "#die").c_str()), nullptr);     // a WAV
    EXPECT_EQ(load_mod((datafile + "#readme").c_str()), nullptr);  // text
    EXPECT_EQ(load_mod((datafile + "#nothing").c_str()), nullptr);
    EXPECT_EQ(load_mod("/nonexistent/qzd.dat#module"), nullptr);

    const std::string dir = make_temp_dir();
    const std::string empty = dir + "/empty.xm";
    std::fclose(std::fopen(empty.c_str(), "wb"));
    EXPECT_EQ(load_mod(empty.c_str()), nullptr);
    destroy_mod(nullptr);
}

TEST(MusicSilent, CallsKeepThePlayersState)
{
    music_module* module = load_mod((datafile + "#module").c_str());
    ASSERT_NE(module, nullptr);
    enum call { play, play_nothing, stop, pause, resume, toggle };
    struct step {
        call what;
        int paused_after;
    };
    const step steps[] = {
        {pause, 0},         // nothing plays yet: nothing to pause
        {toggle, 0},
        {play, 0},
        {pause, 1},
        {pause, 1},
        {resume, 0},
        {resume, 0},
        {toggle, 1},        // M in a game
        {pause, 1},         // the pause screen on top of M keeps it off
        {toggle, 0},
        {toggle, 1},
        {play, 0},          // a new game starts unpaused
        {toggle, 1},
        {stop, 0},          // stopped music is not paused music
        {toggle, 0},
        {resume, 0},
        {play, 0},
        {play_nothing, 0},  // no module: nothing plays
        {pause, 0},
    };
    int n = 0;
    for (const step& s : steps) {
        switch (s.what) {
        case play: play_mod(module, 1); break;
        case play_nothing: play_mod(nullptr, 1); break;
        case stop: stop_mod(); break;
        case pause: pause_mod(); break;
        case resume: resume_mod(); break;
        case toggle: toggle_pause_mode(); break;
        }
        EXPECT_EQ(is_mod_paused(), s.paused_after) << "after step " << n;
        ++n;
    }
    stop_mod();
    destroy_mod(module);
}

}  // namespace
