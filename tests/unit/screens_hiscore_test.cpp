// The hall of fame: ranking, insertion, the list's first row and scrolling,
// the time text, the name entry keys, and the file: short, long, damaged,
// foreign, truncated and unwritable, with the password restored every time.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "play/zundo.h"
#include "qzd_config.h"
#include "screens/hiscore.h"
#include "screens_support.h"
#include "support.h"

using namespace screens_test;

namespace {

hiscore_entry entry(const char* name, int items, int rooms, int elapsed)
{
    hiscore_entry e{};
    std::memcpy(e.name, name, std::min(std::strlen(name), sizeof e.name - 1));
    e.items = items;
    e.rooms = rooms;
    e.elapsed = elapsed;
    return e;
}

bool same(const hiscore_entry& a, const hiscore_entry& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string name_of(const hiscore_entry& e)
{
    return std::string(e.name, strnlen(e.name, sizeof e.name));
}

// A table of 100 distinct results in rank order: index i has 200 - i items.
void ranked_table(hiscore_entry table[hiscore_count])
{
    for (int i = 0; i < hiscore_count; ++i) {
        const std::string name = "P" + std::to_string(i);
        table[i] = entry(name.c_str(), 200 - i, 50, 1000);
    }
}

std::vector<unsigned char> image_of(const hiscore_entry table[hiscore_count])
{
    std::vector<unsigned char> bytes(hiscore_file_bytes);
    hiscore_encode(table, bytes.data());
    return bytes;
}

// A file written under the data password, which opens only while the data
// password is in force: the probe that tells which password is set.
struct password_probe {
    std::string path;
    explicit password_probe(const std::string& dir) : path(dir + "/probe.bin")
    {
        write_packed(path, {1, 2, 3}, qzd_data_password);
    }
    bool data_password_in_force() const
    {
        PACKFILE* f = pack_fopen(path.c_str(), "rp");
        if (f)
            pack_fclose(f);
        return f != nullptr;
    }
};

class hiscore_file_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::blank_resources();
        enable_key_buffer();
        release_everything();
        dir = test_support::make_temp_dir();
        zundo = zundo_record{};
    }
    void TearDown() override
    {
        release_everything();
        packfile_password(qzd_data_password);
        std::filesystem::remove_all(dir);
    }

    std::string path(const char* name) const { return dir + "/" + name; }

    // Runs hiscore(mode) in the test folder: types `typed` (then ENTER) if a
    // name is asked for, and holds ESC once the list is shown.
    void run(int mode, const std::string& typed = "")
    {
        test_support::scoped_cwd in(dir);
        std::size_t next = 0;
        bool entered = false;
        tick_driver driver([&](bool retrace) {
            if (retrace) {
                key[KEY_ESC] = 1;  // the list's first frame has been shown
                return;
            }
            asked_for_name = true;
            if (next < typed.size()) {
                const char c = typed[next++];
                simulate_keypress(c);
            } else if (!entered) {
                entered = true;
                simulate_keypress((KEY_ENTER << 8) | 13);
            }
        });
        hiscore(mode);
    }

    std::string dir;
    bool asked_for_name = false;
};

}  // namespace

TEST(hiscore_table, equal_results_rank_below_and_the_scan_finds_the_highest_place_beaten)
{
    hiscore_entry table[hiscore_count];
    hiscore_defaults(table);
    table[0] = entry("ONE", 10, 5, 100);
    table[1] = entry("TWO", 10, 5, 100);
    table[2] = entry("THREE", 10, 4, 50);
    table[3] = entry("FOUR", 5, 9, 10);

    struct rank_case {
        int items, rooms, elapsed;
        int position;
    };
    const rank_case cases[] = {
        {10, 5, 100, 2},     // equal to 0 and 1: below both
        {10, 5, 99, 0},      // faster
        {10, 6, 500, 0},     // more rooms beats time
        {11, 0, 9999, 0},    // more items beats everything
        {10, 4, 50, 3},      // equal to 2
        {10, 4, 49, 2},
        {5, 9, 10, 4},       // equal to 3, beats the defaults
        {0, 1, 36000, 4},    // one room beats a blank record
        {0, 0, 0, 100},      // equal to every blank record: beats none
        {0, 0, 1, 100},
    };
    for (const rank_case& c : cases) {
        const hiscore_entry result = entry("", c.items, c.rooms, c.elapsed);
        EXPECT_EQ(hiscore_rank(table, result), c.position)
            << c.items << " items, " << c.rooms << " rooms, " << c.elapsed << " s";
    }

    // A table read from a damaged file need not be in order: the highest
    // place beaten is taken, as the downward scan finds it.
    hiscore_entry unordered[hiscore_count];
    ranked_table(unordered);
    unordered[40] = entry("LOW", 1, 1, 1);
    unordered[70] = entry("LOWER", 0, 0, 5);
    EXPECT_EQ(hiscore_rank(unordered, entry("", 2, 0, 0)), 40);
    EXPECT_EQ(hiscore_rank(unordered, entry("", 0, 0, 4)), 70);
}

TEST(hiscore_table, insertion_and_the_row_of_the_new_entry_for_every_position)
{
    struct range_case {
        int from, to;
        int (*row)(int position);  // 1-based row of the list showing the entry
    };
    const range_case ranges[] = {
        {0, 8, [](int p) { return p + 1; }},
        {9, 90, [](int) { return 10; }},
        {91, 99, [](int p) { return p - 80; }},
    };
    for (const range_case& range : ranges) {
        for (int position = range.from; position <= range.to; ++position) {
            hiscore_entry before[hiscore_count];
            ranked_table(before);
            hiscore_entry table[hiscore_count];
            std::memcpy(table, before, sizeof table);
            const hiscore_entry result = entry("NEW", 7, 7, 7);

            hiscore_insert(table, position, result);
            for (int i = 0; i < position; ++i)
                ASSERT_TRUE(same(table[i], before[i])) << "position " << position << ", index " << i;
            ASSERT_TRUE(same(table[position], result)) << "position " << position;
            for (int i = position + 1; i < hiscore_count; ++i)
                ASSERT_TRUE(same(table[i], before[i - 1])) << "position " << position << ", index " << i;

            hiscore_view view{hiscore_first_row(1, position), 0};
            hiscore_settle(view);
            EXPECT_EQ(position - view.first_row + 1, range.row(position)) << "position " << position;
        }
    }

    // No qualifying entry, or the list opened with H: the list starts at rank 1.
    EXPECT_EQ(hiscore_first_row(1, 100), 0);
    EXPECT_EQ(hiscore_first_row(0, 50), 0);

    // A result that qualifies nowhere changes nothing.
    hiscore_entry table[hiscore_count];
    ranked_table(table);
    hiscore_entry copy[hiscore_count];
    std::memcpy(copy, table, sizeof copy);
    hiscore_insert(table, 100, entry("NEW", 1, 1, 1));
    EXPECT_EQ(std::memcmp(table, copy, sizeof copy), 0);
}

TEST(hiscore_table, time_text)
{
    const struct {
        int elapsed;
        const char* text;
    } cases[] = {
        {0, "0:00:00"},   {3725, "1:02:05"}, {36000, "10:00:00"}, {59, "0:00:59"},
        {60, "0:01:00"},  {599, "0:09:59"},  {600, "0:10:00"},    {3599, "0:59:59"},
        {3600, "1:00:00"}, {359999, "99:59:59"},
    };
    for (const auto& c : cases) {
        char text[32];
        hiscore_time_text(c.elapsed, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.elapsed;
    }
}

TEST(hiscore_table, records_are_44_little_endian_bytes)
{
    hiscore_entry table[hiscore_count];
    hiscore_defaults(table);
    table[1] = entry("AB", 0x01020304, -2, 36000);
    unsigned char image[hiscore_file_bytes];
    hiscore_encode(table, image);

    // The default record: 30 spaces, a terminator, numbers 0.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(image[i], ' ');
    EXPECT_EQ(image[30], 0);
    for (int i = 32; i < 44; ++i)
        EXPECT_EQ(image[i], 0);

    const unsigned char* r = image + 44;
    EXPECT_EQ(std::memcmp(r, "AB\0", 3), 0);
    const unsigned char items[] = {4, 3, 2, 1};
    const unsigned char rooms[] = {0xfe, 0xff, 0xff, 0xff};
    const unsigned char elapsed[] = {0xa0, 0x8c, 0, 0};
    EXPECT_EQ(std::memcmp(r + 32, items, 4), 0);
    EXPECT_EQ(std::memcmp(r + 36, rooms, 4), 0);
    EXPECT_EQ(std::memcmp(r + 40, elapsed, 4), 0);

    hiscore_entry back[hiscore_count];
    hiscore_decode(image, back);
    EXPECT_EQ(std::memcmp(back, table, sizeof back), 0);
}

TEST(hiscore_name, keys)
{
    const int backspace = KEY_BACKSPACE << 8 | 8;
    const int enter = KEY_ENTER << 8 | 13;
    struct key_case {
        const char* what;
        std::vector<int> keys;
        std::string name;  // up to the terminator
        int cursor;
        bool ended;
    };
    auto chars = [](const std::string& s) {
        std::vector<int> keys;
        for (char c : s)
            keys.push_back(static_cast<unsigned char>(c));
        return keys;
    };
    const std::string spaces30(30, ' ');
    std::vector<int> ab_back = chars("AB");
    ab_back.push_back(backspace);
    std::vector<int> too_many = chars(std::string(35, 'x'));
    std::vector<int> full_back = chars(std::string(31, 'x'));
    full_back.push_back(backspace);
    const std::vector<int> ignored = {
        KEY_UP << 8, KEY_F1 << 8, KEY_ESC << 8 | 27, KEY_TAB << 8 | 9, KEY_DEL << 8 | 127, 0xe9, KEY_LEFT << 8,
    };
    const key_case cases[] = {
        {"BACKSPACE at cursor 0", {backspace}, spaces30, 0, false},
        {"A, B, BACKSPACE", ab_back, "A" + std::string(29, ' '), 1, false},
        {"ENTER at once", {enter}, spaces30, 0, true},
        {"keypad ENTER", {KEY_ENTER_PAD << 8 | 13}, spaces30, 0, true},
        {"35 characters", too_many, std::string(31, 'x'), 31, false},
        {"31 characters, BACKSPACE", full_back, std::string(30, 'x') + " ", 30, false},
        {"keys without a printable character", ignored, spaces30, 0, false},
        {"space and tilde", chars(" ~"), " ~" + std::string(28, ' '), 2, false},
    };
    for (const key_case& c : cases) {
        char name[hiscore_name_bytes];
        hiscore_name_reset(name);
        int cursor = 0;
        bool ended = false;
        for (int k : c.keys)
            ended = hiscore_name_key(name, cursor, k);
        EXPECT_EQ(std::string(name, strnlen(name, sizeof name)), c.name) << c.what;
        EXPECT_EQ(cursor, c.cursor) << c.what;
        EXPECT_EQ(ended, c.ended) << c.what;
    }
}

TEST(hiscore_list_view, scrolling_stays_in_range)
{
    release_everything();
    struct scroll_case {
        const char* what;
        hiscore_view start;
        bool up, down, stick_up, stick_down;
        unsigned char joystick;
        int frames;
        hiscore_view end;
    };
    const scroll_case cases[] = {
        {"DOWN passes a row in 5 frames", {0, 0}, false, true, false, false, 0, 5, {1, 0}},
        {"DOWN, 3 frames", {0, 0}, false, true, false, false, 0, 3, {0, 6}},
        {"UP at the top does nothing", {0, 0}, true, false, false, false, 0, 3, {0, 0}},
        {"UP passes a row back", {5, 0}, true, false, false, false, 0, 5, {4, 0}},
        {"DOWN at the last page does nothing", {81, 0}, false, true, false, false, 0, 3, {81, 0}},
        {"DOWN reaches the last page", {80, 0}, false, true, false, false, 0, 10, {81, 0}},
        {"UP and DOWN together", {40, 0}, true, true, false, true, 1, 3, {40, 0}},
        {"stick down while on", {0, 0}, false, false, false, true, 1, 5, {1, 0}},
        {"stick up while on", {5, 0}, false, false, true, false, 1, 5, {4, 0}},
        {"stick while off", {5, 0}, false, false, true, true, 0, 5, {5, 0}},
        {"stick down at the last page", {81, 0}, false, false, false, true, 1, 5, {81, 0}},
        {"a start above the last page is clamped", {90, 0}, false, false, false, false, 0, 1, {81, 0}},
        {"a start above the first row is clamped", {-9, 0}, false, false, false, false, 0, 1, {0, 0}},
    };
    for (const scroll_case& c : cases) {
        release_everything();
        key[KEY_UP] = c.up;
        key[KEY_DOWN] = c.down;
        joystik = c.joystick;
        joy[0].stick[0].axis[1].d1 = c.stick_up;
        joy[0].stick[0].axis[1].d2 = c.stick_down;
        hiscore_view view = c.start;
        for (int f = 0; f < c.frames; ++f) {
            hiscore_settle(view);
            hiscore_scroll_input(view);
        }
        hiscore_settle(view);
        EXPECT_EQ(view.first_row, c.end.first_row) << c.what;
        EXPECT_EQ(view.pixel_offset, c.end.pixel_offset) << c.what;
    }
    release_everything();
}

TEST(hiscore_list_view, draws_rows_under_the_header_band)
{
    test_support::blank_resources();
    clear_to_color(title, 3);
    mark_glyph('.', 7);
    hiscore_entry table[hiscore_count];
    ranked_table(table);

    // Rank dots: the row of index first_row + r ends its "N." at y 10 + 10r - offset.
    hiscore_draw_list(table, hiscore_view{0, 0});
    EXPECT_EQ(glyph_top(bmp, 4, 7), 10);                // "1." : the dot is the 2nd character
    EXPECT_EQ(getpixel(bmp, 8, 190), 7);                // rank 19 at y 190
    EXPECT_EQ(getpixel(bmp, 300, 3), 0);                // the header band
    EXPECT_EQ(getpixel(bmp, 300, 8), 3);                // the background below it

    // Between rows a 20th row shows at the bottom, and the top row slides
    // under the band.
    hiscore_draw_list(table, hiscore_view{0, 5});
    EXPECT_EQ(getpixel(bmp, 8, 195), 7);                // rank 20 at y 195
    EXPECT_EQ(getpixel(bmp, 4, 7), 0);                  // rank 1's dot is covered at rows 5..7
    EXPECT_EQ(getpixel(bmp, 4, 8), 7);

    // Ranks 82 to 100 on the last page: "100." puts its dot 3 columns in.
    hiscore_draw_list(table, hiscore_view{81, 0});
    EXPECT_EQ(getpixel(bmp, 12, 190), 7);
}

TEST(hiscore_list_view, a_name_without_terminator_shows_its_32_bytes_only)
{
    test_support::blank_resources();
    mark_glyph('Z', 7);
    hiscore_entry table[hiscore_count];
    hiscore_defaults(table);
    std::memset(table[0].name, 'Z', sizeof table[0].name);
    table[0].items = 0x5a5a5a5a;  // would read as more Z's if the name ran on
    hiscore_draw_list(table, hiscore_view{0, 0});
    EXPECT_EQ(glyph_top(bmp, 20 + 4 * 31, 7), 10);  // the 32nd Z
    EXPECT_FALSE(any_pixel(bmp, 20 + 4 * 32, 10, 159, 17, 7));
}

TEST_F(hiscore_file_test, no_file_list_only_writes_nothing_and_shows_blank_rows)
{
    mark_glyph('0', 7);
    run(0);
    EXPECT_FALSE(std::filesystem::exists(path("hiscore.dat")));
    // "0" items of rank 1 at (160, 10), rank 19 at (160, 190).
    EXPECT_EQ(glyph_top(display_last_frame(), 160, 7), 10);
    EXPECT_EQ(getpixel(display_last_frame(), 160, 190), 7);
    EXPECT_FALSE(asked_for_name);
}

TEST_F(hiscore_file_test, no_file_a_game_with_one_room_becomes_rank_1)
{
    zundo.items = 0;
    zundo.rooms = 1;
    zundo.elapsed = 42;
    run(1, "ZED");
    EXPECT_TRUE(asked_for_name);

    std::vector<unsigned char> bytes;
    ASSERT_TRUE(read_packed(path("hiscore.dat"), bytes, qzd_hiscore_password));
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(hiscore_file_bytes));
    hiscore_entry table[hiscore_count];
    hiscore_decode(bytes.data(), table);
    EXPECT_EQ(name_of(table[0]), "ZED" + std::string(27, ' '));
    EXPECT_EQ(table[0].rooms, 1);
    EXPECT_EQ(table[0].elapsed, 42);
    for (int i = 1; i < hiscore_count; ++i)
        EXPECT_TRUE(same(table[i], hiscore_default_entry())) << i;
    EXPECT_FALSE(std::filesystem::exists(path(hiscore_new_file)));
}

TEST_F(hiscore_file_test, the_typed_name_is_saved_and_shown_in_the_tenth_row)
{
    hiscore_entry table[hiscore_count];
    ranked_table(table);
    ASSERT_TRUE(write_packed(path("hiscore.dat"), image_of(table), qzd_hiscore_password));

    // 200 - 50 = 150 items: equal to index 50, so it goes to index 51.
    zundo.items = 150;
    zundo.rooms = 50;
    zundo.elapsed = 1000;
    mark_glyph('Q', 7);
    run(1, "QQ");

    std::vector<unsigned char> bytes;
    ASSERT_TRUE(read_packed(path("hiscore.dat"), bytes, qzd_hiscore_password));
    hiscore_entry saved[hiscore_count];
    hiscore_decode(bytes.data(), saved);
    EXPECT_EQ(name_of(saved[51]), "QQ" + std::string(28, ' '));
    EXPECT_EQ(name_of(saved[50]), "P50");
    EXPECT_EQ(name_of(saved[52]), "P51");
    EXPECT_EQ(name_of(saved[99]), "P98");

    // The list opens with rank 52 in the tenth row: y = 10 + 10 * 9.
    EXPECT_EQ(glyph_top(display_last_frame(), 20, 7), 100);
    EXPECT_EQ(glyph_top(display_last_frame(), 24, 7), 100);
}

TEST_F(hiscore_file_test, a_result_that_beats_none_rewrites_the_same_table)
{
    hiscore_entry table[hiscore_count];
    ranked_table(table);
    ASSERT_TRUE(write_packed(path("hiscore.dat"), image_of(table), qzd_hiscore_password));
    zundo.items = 1;  // index 99 has 101 items
    run(1);
    EXPECT_FALSE(asked_for_name);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(read_packed(path("hiscore.dat"), bytes, qzd_hiscore_password));
    EXPECT_EQ(bytes, image_of(table));
}

TEST_F(hiscore_file_test, short_and_long_files)
{
    hiscore_entry table[hiscore_count];
    ranked_table(table);
    std::vector<unsigned char> image = image_of(table);

    // Three records and the first 10 bytes of the fourth's name.
    std::vector<unsigned char> short_file(image.begin(), image.begin() + 3 * 44 + 10);
    ASSERT_TRUE(write_packed(path("hiscore.dat"), short_file, qzd_hiscore_password));
    {
        test_support::scoped_cwd in(dir);
        packfile_password(qzd_hiscore_password);
        hiscore_entry got[hiscore_count];
        EXPECT_EQ(hiscore_load(got), hiscore_read::read);
        packfile_password(qzd_data_password);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(same(got[i], table[i])) << i;
        hiscore_entry fourth = hiscore_default_entry();
        std::memcpy(fourth.name, table[3].name, 10);
        EXPECT_TRUE(same(got[3], fourth));
        for (int i = 4; i < hiscore_count; ++i)
            EXPECT_TRUE(same(got[i], hiscore_default_entry())) << i;
    }

    // Longer than 4400 bytes: the first 4400 count, and a game's save cuts
    // the file back to the table.
    std::vector<unsigned char> long_file = image;
    long_file.insert(long_file.end(), 300, 'x');
    ASSERT_TRUE(write_packed(path("hiscore.dat"), long_file, qzd_hiscore_password));
    run(1);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(read_packed(path("hiscore.dat"), bytes, qzd_hiscore_password));
    EXPECT_EQ(bytes, image);
}

TEST_F(hiscore_file_test, the_data_password_is_restored_after_every_call)
{
    const password_probe probe(dir);
    hiscore_entry table[hiscore_count];
    ranked_table(table);

    run(0);  // no file
    EXPECT_TRUE(probe.data_password_in_force()) << "mode 0, no file";
    zundo.items = 0;
    zundo.rooms = 0;
    run(1);  // no file, nothing qualifies, the file is created
    EXPECT_TRUE(probe.data_password_in_force()) << "mode 1, no file";
    // The file was written under the hall-of-fame password, not the data one.
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(read_packed(path("hiscore.dat"), bytes, qzd_hiscore_password));
    EXPECT_FALSE(read_packed(path("hiscore.dat"), bytes, qzd_data_password));

    zundo.items = 3;
    run(1, "A");  // with a file, a name taken
    EXPECT_TRUE(probe.data_password_in_force()) << "mode 1, with a file";
    run(0);
    EXPECT_TRUE(probe.data_password_in_force()) << "mode 0, with a file";

    put_file(path("hiscore.dat"), {'j', 'u', 'n', 'k'});
    run(0);
    EXPECT_TRUE(probe.data_password_in_force()) << "mode 0, unreadable file";
    run(1, "B");
    EXPECT_TRUE(probe.data_password_in_force()) << "mode 1, unreadable file";

    // ESC already held: the list returns at once.
    {
        test_support::scoped_cwd in(dir);
        tick_driver driver([](bool) {});
        key[KEY_ESC] = 1;
        const auto before = retraces;
        hiscore(0);
        EXPECT_EQ(retraces, before);
    }
    EXPECT_TRUE(probe.data_password_in_force()) << "ESC held on entry";
}

TEST_F(hiscore_file_test, unreadable_files_are_kept_aside_never_overwritten)
{
    hiscore_entry table[hiscore_count];
    ranked_table(table);
    const std::string good = path("good.dat");
    ASSERT_TRUE(write_packed(good, image_of(table), qzd_hiscore_password));
    const std::vector<unsigned char> good_bytes = file_bytes(good);

    std::vector<unsigned char> damaged = good_bytes;
    damaged[1] ^= 0x5a;  // the packfile header
    // Allegro's old way of scrambling the header (no final 42): Allegro
    // would read the file, leaking its copy of the password (the sanitizers
    // fail the test if it gets the chance).
    std::vector<unsigned char> old_style = good_bytes;
    old_style[3] ^= 42;
    std::vector<unsigned char> truncated(good_bytes.begin(), good_bytes.begin() + 2);
    const std::string foreign_path = path("foreign.dat");
    ASSERT_TRUE(write_packed(foreign_path, image_of(table), qzd_data_password));
    const std::vector<unsigned char> foreign = file_bytes(foreign_path);

    struct bad_case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const bad_case cases[] = {
        {"damaged header", damaged},
        {"the old style of scrambling", old_style},
        {"another password", foreign},
        {"truncated to 2 bytes", truncated},
        {"empty", {}},
        {"plain text", {'h', 'i', '\n'}},
    };
    mark_glyph('0', 7);
    for (const bad_case& c : cases) {
        std::filesystem::remove(path("hiscore.dat"));
        std::filesystem::remove(path("hiscore.dat.unreadable-1"));
        std::filesystem::remove(path("hiscore.dat.unreadable-2"));
        put_file(path("hiscore.dat"), c.bytes);
        put_file(path("hiscore.dat.unreadable-1"), {'o', 'l', 'd'});  // an earlier one stays too

        // The list alone shows the default table and touches nothing.
        if (display_last_frame())
            clear_to_color(display_last_frame(), 0);
        run(0);
        EXPECT_EQ(file_bytes(path("hiscore.dat")), c.bytes) << c.what;
        EXPECT_EQ(glyph_top(display_last_frame(), 160, 7), 10) << c.what;

        // A game keeps the old file aside and starts a new table.
        zundo.items = 9;
        zundo.rooms = 9;
        zundo.elapsed = 9;
        run(1, "NEW");
        EXPECT_EQ(file_bytes(path("hiscore.dat.unreadable-2")), c.bytes) << c.what;
        EXPECT_EQ(file_bytes(path("hiscore.dat.unreadable-1")), (std::vector<unsigned char>{'o', 'l', 'd'})) << c.what;
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(read_packed(path("hiscore.dat"), bytes, qzd_hiscore_password)) << c.what;
        hiscore_entry saved[hiscore_count];
        hiscore_decode(bytes.data(), saved);
        EXPECT_EQ(name_of(saved[0]), "NEW" + std::string(27, ' ')) << c.what;
        EXPECT_TRUE(same(saved[1], hiscore_default_entry())) << c.what;
    }
}

TEST_F(hiscore_file_test, a_file_cut_inside_its_data_reads_as_a_short_file)
{
    hiscore_entry table[hiscore_count];
    ranked_table(table);
    ASSERT_TRUE(write_packed(path("hiscore.dat"), image_of(table), qzd_hiscore_password));
    std::vector<unsigned char> bytes = file_bytes(path("hiscore.dat"));
    bytes.resize(bytes.size() / 2);
    put_file(path("hiscore.dat"), bytes);

    test_support::scoped_cwd in(dir);
    packfile_password(qzd_hiscore_password);
    hiscore_entry got[hiscore_count];
    EXPECT_EQ(hiscore_load(got), hiscore_read::read);
    packfile_password(qzd_data_password);
    // The leading records are whole; the lost tail reads as blank records.
    EXPECT_TRUE(same(got[0], table[0]));
    EXPECT_TRUE(same(got[hiscore_count - 1], hiscore_default_entry()));
}

TEST_F(hiscore_file_test, a_write_that_fails_leaves_the_old_file)
{
    hiscore_entry table[hiscore_count];
    ranked_table(table);
    ASSERT_TRUE(write_packed(path("hiscore.dat"), image_of(table), qzd_hiscore_password));
    const std::vector<unsigned char> old = file_bytes(path("hiscore.dat"));
    zundo.items = 500;

    // The new file cannot be created: its name is taken by a folder.
    std::filesystem::create_directory(path(hiscore_new_file));
    mark_glyph('W', 7);
    run(1, "W");
    EXPECT_EQ(file_bytes(path("hiscore.dat")), old);
    // The game goes on and shows the table with the new result in it.
    EXPECT_EQ(glyph_top(display_last_frame(), 20, 7), 10);
    std::filesystem::remove(path(hiscore_new_file));

    // The disk fills up while writing (a file size limit of 16 bytes).
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    run(1, "W");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(file_bytes(path("hiscore.dat")), old);
    EXPECT_FALSE(std::filesystem::exists(path(hiscore_new_file)));

    // An unreadable file whose replacement cannot be written stays aside, whole.
    put_file(path("hiscore.dat"), {'b', 'a', 'd'});
    std::filesystem::create_directory(path(hiscore_new_file));
    run(1, "W");
    EXPECT_EQ(file_bytes(path("hiscore.dat.unreadable-1")), (std::vector<unsigned char>{'b', 'a', 'd'}));
    EXPECT_FALSE(std::filesystem::exists(path("hiscore.dat")));
}

TEST_F(hiscore_file_test, closing_the_window_keeps_the_name_so_far_and_leaves_the_list)
{
    zundo.rooms = 3;
    test_support::scoped_cwd in(dir);
    int polls = 0;
    tick_driver driver([&](bool retrace) {
        ASSERT_FALSE(retrace) << "the list must not show a frame after the window closed";
        ++polls;
        if (polls == 1)
            simulate_keypress('H');
        else if (polls == 2)
            simulate_keypress('I');
        else
            quit_requested = true;
    });
    hiscore(1);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(read_packed("hiscore.dat", bytes, qzd_hiscore_password));
    hiscore_entry saved[hiscore_count];
    hiscore_decode(bytes.data(), saved);
    EXPECT_EQ(name_of(saved[0]), "HI" + std::string(28, ' '));
}

TEST_F(hiscore_file_test, name_entry_screen_shows_the_position_and_the_name_so_far)
{
    mark_glyph('5', 7);
    mark_glyph('K', 9);
    hiscore_entry table[hiscore_count];
    ranked_table(table);
    for (int i = 4; i < hiscore_count; ++i)
        table[i] = hiscore_default_entry();
    ASSERT_TRUE(write_packed(path("hiscore.dat"), image_of(table), qzd_hiscore_password));
    zundo.rooms = 1;  // beats the blank record at index 4: "Position 5"

    test_support::scoped_cwd in(dir);
    int polls = 0;
    int position_digit_top = -1;
    int name_top = -1;
    tick_driver driver([&](bool retrace) {
        if (retrace) {
            key[KEY_ESC] = 1;
            return;
        }
        ++polls;
        if (polls == 1) {
            position_digit_top = glyph_top(display_last_frame(), 36, 7);  // "Position " is 9 wide
            simulate_keypress('K');
        } else if (polls == 2) {
            name_top = glyph_top(display_last_frame(), 64, 9);
            simulate_keypress(KEY_ENTER << 8 | 13);
        }
    });
    hiscore(1);
    EXPECT_EQ(position_digit_top, 10);
    EXPECT_EQ(name_top, 30);
}
