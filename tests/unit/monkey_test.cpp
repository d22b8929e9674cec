// The monkey in every test run: 50 000 frames of random play with the real
// frame code, the player put into each of the 100 rooms in turn, every
// invariant checked after every frame (under the sanitizers of the test
// build). Longer runs: tools/monkey.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "monkey_run.h"
#include "platform/music.h"
#include "play/game.h"
#include "play/zundo.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "support.h"
#include "world/map.h"

using namespace test_support;

namespace {

// The real content as start-up loads it, in a folder of the test's own
// (the monkey's snapshots land there).
class Monkey : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = make_temp_dir();
        cwd_ = std::make_unique<scoped_cwd>(dir_);
        std::filesystem::copy_file(QZD_DATAFILE, dir_ + "/qzd.dat");
        for (BITMAP** b : {&sprites, &blocks, &qzdfont, &title}) {
            if (*b)
                destroy_bitmap(*b);
            *b = nullptr;
        }
        ASSERT_EQ(load_pictures(), nullptr);
        if (!die && !collect && !module) {
            ASSERT_EQ(load_sounds(), nullptr);
        }
        read_world();
    }
    void TearDown() override
    {
        // The run ends wherever the dice left it, often in a game with its
        // music playing: stop it, so that no later test finds it playing.
        stop_mod();
        cwd_.reset();
        std::filesystem::remove_all(dir_);
    }

private:
    std::string dir_;
    std::unique_ptr<scoped_cwd> cwd_;
};

void give_a_life_back(std::uint64_t frame)
{
    if (frame == 700)
        ++zundo.lives;
}

void empty_a_wall(std::uint64_t frame)
{
    if (frame == 900)
        map[start_room * room_bytes + 24 * room_cols + 5] = 0;
}

}  // namespace

TEST_F(Monkey, FiftyThousandFramesThroughEveryRoomKeepEveryInvariant)
{
    monkey::config c;
    c.frames = 50000;
    c.seed = 20261212;
    c.frames_per_room = 500;
    const monkey::report r = monkey::run(c);
    ASSERT_TRUE(r.ok) << r.failure;
    std::printf("monkey: %llu frames, %llu games (%llu lost, %llu completed), %llu deaths, %llu items, %llu pauses\n",
                static_cast<unsigned long long>(r.frames), static_cast<unsigned long long>(r.games),
                static_cast<unsigned long long>(r.ends[static_cast<int>(game_end::lost)]),
                static_cast<unsigned long long>(r.ends[static_cast<int>(game_end::completed)]),
                static_cast<unsigned long long>(r.deaths), static_cast<unsigned long long>(r.items),
                static_cast<unsigned long long>(r.pauses));
    EXPECT_EQ(r.frames, c.frames);
    EXPECT_EQ(r.placements, 100u);
    EXPECT_EQ(r.rooms_reached, 100);
    // The run really plays: the player dies, games are lost and won and
    // start again, the pause is pressed and items are taken.
    EXPECT_GT(r.deaths, 0u);
    EXPECT_GT(r.ends[static_cast<int>(game_end::lost)], 0u);
    EXPECT_GT(r.ends[static_cast<int>(game_end::completed)], 0u);
    EXPECT_GT(r.pauses, 0u);
    EXPECT_GT(r.items, 0u);
}

TEST_F(Monkey, ABrokenInvariantStopsTheRunWithItsFrameSeedAndState)
{
    struct meddling {
        void (*meddle)(std::uint64_t);
        const char* what;
        std::uint64_t frame;
    };
    for (const meddling& m : {meddling{give_a_life_back, "a life came back", 700},
                              meddling{empty_a_wall, "the map changed where no item was", 900}}) {
        monkey::config c;
        c.frames = 2000;
        c.seed = 7;
        c.frames_per_room = 5000;  // the player stays in room 0
        c.meddle = m.meddle;
        const monkey::report r = monkey::run(c);
        EXPECT_FALSE(r.ok) << m.what;
        EXPECT_EQ(r.frames, m.frame + 1) << m.what;
        EXPECT_NE(r.failure.find(m.what), std::string::npos) << r.failure;
        EXPECT_NE(r.failure.find("at frame " + std::to_string(m.frame)), std::string::npos) << r.failure;
        EXPECT_NE(r.failure.find("seed 7"), std::string::npos) << r.failure;
        EXPECT_NE(r.failure.find("player: room "), std::string::npos) << r.failure;
    }
}
