// The title menu, driven pass by pass from the headless retrace: the bounce
// of "SPACE", its restart after another screen, the J toggle, the keys that
// start a game, and leaving with X or the close button.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/pacing.h"
#include "play/zundo.h"
#include "shell/title.h"
#include "screens_support.h"
#include "support.h"
#include "world/map.h"

using namespace screens_test;

namespace {

constexpr int space_colour = 9;   // the C of "SPACE" is the only capital C on the menu
constexpr int space_c_x = 104 + 4 * 3;
constexpr int on_colour = 11;     // the n of "(J)oystick On", at (80 + 4 * 12, 190)

class title_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::blank_resources();
        enable_key_buffer();
        zundo = zundo_record{};
        mark_glyph('C', space_colour);
        mark_glyph('n', on_colour);
        dir = test_support::make_temp_dir();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the menu in the test folder; `each(pass)` runs at every retrace
    // (for the menu: after a pass's picture is shown, before its keys are
    // read) and returns false to hold X. A name asked for is left blank.
    int run(const std::function<bool(int pass)>& each)
    {
        test_support::scoped_cwd in(dir);
        int pass = 0;
        tick_driver driver([&](bool retrace) {
            if (!retrace) {
                simulate_keypress(KEY_ENTER << 8 | 13);
                return;
            }
            ++pass;
            if (!each(pass))
                key[KEY_X] = 1;
        });
        title_menu();
        return pass;
    }

    static int space_offset() { return glyph_top(display_last_frame(), space_c_x, space_colour) - 130; }
    static bool says_on() { return any_pixel(display_last_frame(), 128, 190, 131, 197, on_colour); }

    std::string dir;
};

int expected_dip(int passes_since_reset, int offset_before)
{
    // The counter reaches 61 on the 561st pass; dips of 1, 2, 3 then every 64.
    if (passes_since_reset < 561)
        return offset_before;
    const int q = (passes_since_reset - 561) % 64;
    return q < 3 ? q + 1 : 0;
}

}  // namespace

TEST_F(title_test, space_dips_on_passes_561_to_563_then_every_64)
{
    std::vector<int> offsets;
    run([&](int pass) {
        offsets.push_back(space_offset());
        return pass < 1000;
    });
    ASSERT_EQ(offsets.size(), 1000u);
    for (int pass = 1; pass <= 1000; ++pass)
        ASSERT_EQ(offsets[pass - 1], expected_dip(pass, 0)) << "pass " << pass;
}

TEST_F(title_test, another_screen_restarts_the_quiet_time_and_keeps_the_offset)
{
    // H on pass 562, in the middle of a dip (offset 2); ESC ends the list at once.
    std::vector<int> offsets;
    run([&](int pass) {
        offsets.push_back(space_offset());
        key[KEY_H] = pass == 562;
        key[KEY_ESC] = pass == 562;
        return pass < 1300;
    });
    for (int pass = 1; pass <= 562; ++pass)
        ASSERT_EQ(offsets[pass - 1], expected_dip(pass, 0)) << "pass " << pass;
    // The counter restarts from -500 but the offset stays 2 through the quiet
    // time, then counts on from there: 3, 4, 5 and back to 0 at counter 64.
    for (int pass = 563; pass <= 1122; ++pass)
        ASSERT_EQ(offsets[pass - 1], 2) << "pass " << pass;
    EXPECT_EQ(offsets[1123 - 1], 3);
    EXPECT_EQ(offsets[1124 - 1], 4);
    EXPECT_EQ(offsets[1125 - 1], 5);
    EXPECT_EQ(offsets[1126 - 1], 0);
    // From counter 0 the dips come 61 passes later, then every 64.
    for (int pass = 1127; pass <= 1300; ++pass) {
        const int counter = (pass - 1126) % 64;
        ASSERT_EQ(offsets[pass - 1], counter > 60 ? counter - 60 : 0) << "pass " << pass;
    }
}

TEST_F(title_test, the_information_screen_restarts_the_quiet_time_too)
{
    std::vector<int> offsets;
    run([&](int pass) {
        offsets.push_back(space_offset());
        key[KEY_I] = pass == 300;
        key[KEY_ESC] = pass == 300;  // the fallback page (no qzd.dat here) returns at once
        return pass < 870;
    });
    EXPECT_EQ(offsets[860 - 1], 0);  // it would have dipped on 561 without I
    EXPECT_EQ(offsets[300 + 561 - 1], 1);
    EXPECT_EQ(offsets[300 + 563 - 1], 3);
}

TEST_F(title_test, j_toggles_the_joystick_once_per_press)
{
    std::vector<bool> on;
    std::vector<int> flag;
    run([&](int pass) {
        on.push_back(says_on());
        flag.push_back(joystik);
        if (pass == 5 || pass == 10)
            key[KEY_J] = 1;  // one press, never released by the test
        if (pass == 6) {
            EXPECT_EQ(key[KEY_J], 0) << "the keyboard is cleared after J";
        }
        return pass < 14;
    });
    // Flag and text, as seen at each pass's retrace (before its keys).
    const std::vector<int> expected_flag = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    for (int pass = 1; pass <= 14; ++pass) {
        EXPECT_EQ(flag[pass - 1], expected_flag[pass - 1]) << "pass " << pass;
        EXPECT_EQ(on[pass - 1], expected_flag[pass - 1] == 1) << "pass " << pass;
    }
}

TEST_F(title_test, x_and_the_close_button_leave_at_the_top_of_the_next_pass_and_esc_does_not)
{
    EXPECT_EQ(run([](int pass) {
                  key[KEY_ESC] = 1;
                  return pass < 30;
              }),
              30);
    EXPECT_EQ(run([](int pass) {
                  if (pass == 3)
                      quit_requested = true;
                  return true;
              }),
              3);
}

TEST_F(title_test, space_or_a_joystick_button_reads_the_world_afresh_and_plays)
{
    std::filesystem::copy_file(QZD_DATAFILE, dir + "/qzd.dat");
    auto stale_world = [] { std::memset(maptmp, 0xaa, sizeof maptmp); };
    auto world_read = [] { return maptmp[0] != 0xaa || maptmp[world_bytes - 1] != 0xaa; };
    struct start_case {
        const char* what;
        int space;
        int button;
        unsigned char joystick;
        bool plays;
    };
    const start_case cases[] = {
        {"space", 1, 0, 0, true},
        {"button 1 with the joystick off", 0, 1, 0, false},
        {"button 1 with the joystick on", 0, 1, 1, true},
        {"button 2 with the joystick on", 0, 2, 1, true},
    };
    for (const start_case& c : cases) {
        stale_world();
        std::filesystem::remove(dir + "/hiscore.dat");
        bool played = false;
        run([&](int pass) {
            key[KEY_ESC] = 1;  // every game and list ends at once
            if (pass == 1) {
                joystik = c.joystick;
                key[KEY_SPACE] = c.space;
                if (c.button)
                    joy[0].button[c.button - 1].b = 1;
            }
            played = played || world_read();
            return pass < 20;
        });
        EXPECT_EQ(played, c.plays) << c.what;
        // After every game the hall of fame ranks it and saves the table.
        EXPECT_EQ(std::filesystem::exists(dir + "/hiscore.dat"), c.plays) << c.what;
    }
}

TEST_F(title_test, the_picture_is_the_title_from_its_row_56)
{
    rectfill(title, 0, 0, 319, 55, 4);
    rectfill(title, 0, 56, 319, 255, 3);
    run([](int) { return false; });
    EXPECT_EQ(getpixel(display_last_frame(), 0, 0), 3);
    EXPECT_EQ(getpixel(display_last_frame(), 319, 199), 3);
}
