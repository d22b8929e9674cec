// The information screen: the layout of the text (hard wrap at 80, CR LF,
// the '*' that ends the scroll range), the scrolling within range, the help
// line after 1000 idle frames, the real readme object and the fallback page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screens/information.h"
#include "screens_support.h"
#include "support.h"

using namespace screens_test;

namespace {

std::string row(const info_layout& layout, int r)
{
    return std::string(layout.text_grid[r], strnlen(layout.text_grid[r], info_cols));
}

info_layout& layout_of(const std::string& text)
{
    static info_layout layout;
    information_layout(text.data(), static_cast<int>(text.size()), layout);
    return layout;
}

// Lines "line 0" .. "line n-1", with a '*' added to line `star` (-1: none).
std::string numbered_lines(int n, int star, const std::string& marked_line = "", int marked = -1)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += i == marked ? marked_line : "line " + std::to_string(i);
        if (i == star)
            text += " *";
        text += '\n';
    }
    return text;
}

// Runs `frames` frames of the view with `held` keys down.
void frames(const info_layout& layout, info_view& view, int count, std::initializer_list<int> held)
{
    release_everything();
    for (int k : held)
        key[k] = 1;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(information_frame(layout, view));
    release_everything();
}

class information_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::blank_resources();
        release_everything();
    }
    void TearDown() override { release_everything(); }
};

}  // namespace

TEST(information_layout_test, rows_wrap_after_80_cells_and_keep_every_byte_but_newlines)
{
    const std::string a80(80, 'a');
    const std::string b81(81, 'b');
    struct layout_case {
        const char* what;
        std::string text;
        std::vector<std::string> rows;
    };
    const layout_case cases[] = {
        {"80 characters leave an empty row", a80 + "\nnext\n", {a80, "", "next", ""}},
        {"81 characters: the last alone on the next row", b81 + "\nnext", {std::string(80, 'b'), "b", "next"}},
        {"CR LF keeps the carriage return", "one\r\ntwo\r\n", {"one\r", "two\r", ""}},
        {"tabs and the star take cells", "\tx*y\n", {"\tx*y", ""}},
        {"160 characters fill two rows", std::string(160, 'c') + "\n", {std::string(80, 'c'), std::string(80, 'c'), "", ""}},
        {"no final newline", "last", {"last", ""}},
    };
    for (const layout_case& c : cases) {
        const info_layout& layout = layout_of(c.text);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(row(layout, static_cast<int>(r)), c.rows[r]) << c.what << ", row " << r;
    }
}

TEST(information_layout_test, end_line_counts_newlines_before_the_first_star)
{
    struct star_case {
        const char* what;
        std::string text;
        int end_line;
    };
    std::string wrapped = std::string(100, 'w') + "\n" + numbered_lines(5, 3);
    const star_case cases[] = {
        {"no star", numbered_lines(40, -1), 0},
        {"star on line 0", numbered_lines(40, 0), 1},
        {"star on line 30", numbered_lines(40, 30), 31},
        {"a later star changes nothing", numbered_lines(40, 30) + "*\n*", 31},
        {"a wrapped line before it does not count", wrapped, 5},
        {"star on line 299, beyond the grid", numbered_lines(300, 299), 300},
    };
    for (const star_case& c : cases)
        EXPECT_EQ(layout_of(c.text).end_line, c.end_line) << c.what;

    // The wrap puts the '*' line one row further down than its line number.
    EXPECT_EQ(row(layout_of(wrapped), 5), "line 3 *");
}

TEST(information_layout_test, text_beyond_the_grid_is_dropped)
{
    const info_layout& layout = layout_of(numbered_lines(300, 299));
    EXPECT_EQ(row(layout, 0), "line 0");
    EXPECT_EQ(row(layout, info_rows - 1), "line 249");
}

TEST_F(information_test, scrolling_stops_at_the_star_line_and_at_the_top)
{
    // The '*' on line 30 (from 0): end_line 31, the deepest view top_line 11.
    const info_layout& layout = layout_of(numbered_lines(40, 30));
    ASSERT_EQ(layout.end_line, 31);
    struct scroll_case {
        const char* what;
        info_view start;
        std::initializer_list<int> held;
        int count;
        int top_line, pixel_offset;
        bool scrolled;
    };
    const scroll_case cases[] = {
        {"DOWN passes a line in 10 frames", {0, 0, false, 0}, {KEY_DOWN}, 10, 1, 0, true},
        {"SPACE scrolls like DOWN", {0, 0, false, 0}, {KEY_SPACE}, 13, 1, 3, true},
        {"DOWN stops at top_line 11", {0, 0, false, 0}, {KEY_DOWN}, 500, 11, 0, true},
        {"PGDN a line a frame", {0, 0, false, 0}, {KEY_PGDN}, 4, 4, 0, true},
        {"PGDN stops at top_line 11", {0, 0, false, 0}, {KEY_PGDN}, 50, 11, 0, true},
        {"UP at the top does nothing", {0, 0, false, 0}, {KEY_UP}, 30, 0, 0, false},
        {"UP passes a line back", {5, 0, false, 0}, {KEY_UP}, 10, 4, 0, false},
        {"UP goes back to the top", {11, 0, false, 0}, {KEY_UP}, 500, 0, 0, false},
        {"PGUP a line a frame", {11, 0, false, 0}, {KEY_PGUP}, 3, 8, 0, false},
        {"DOWN at the deepest view does nothing", {11, 0, false, 0}, {KEY_DOWN}, 30, 11, 0, false},
        {"PGDN and DOWN carry one line past", {10, 9, false, 0}, {KEY_PGDN, KEY_DOWN}, 1, 12, 0, true},
        {"PGUP and UP carry to line -1", {1, -9, false, 0}, {KEY_PGUP, KEY_UP}, 1, -1, 0, false},
        {"a half-scrolled top line cannot go up", {0, 5, false, 0}, {KEY_UP}, 20, 0, 5, false},
    };
    for (const scroll_case& c : cases) {
        info_view view = c.start;
        frames(layout, view, c.count, c.held);
        EXPECT_EQ(view.top_line, c.top_line) << c.what;
        EXPECT_EQ(view.pixel_offset, c.pixel_offset) << c.what;
        EXPECT_EQ(view.scrolled, c.scrolled) << c.what;
    }

    // Without a '*' (or with it in the first 20 lines) nothing scrolls down.
    info_view view{0, 0, false, 0};
    frames(layout_of(numbered_lines(40, -1)), view, 30, {KEY_DOWN, KEY_PGDN});
    EXPECT_EQ(view.top_line, 0);
    EXPECT_EQ(view.pixel_offset, 0);
    frames(layout_of(numbered_lines(40, 19)), view, 30, {KEY_DOWN, KEY_PGDN});
    EXPECT_EQ(view.top_line, 0);
    EXPECT_FALSE(view.scrolled);
}

TEST_F(information_test, rows_move_by_the_offset_and_show_the_row_above_and_below)
{
    mark_glyph('M', 7);
    const std::string text = numbered_lines(40, 30, "M", 12);
    const info_layout& layout = layout_of(text);
    struct draw_case {
        info_view view;
        int top;  // where the M of line 12 is drawn
    };
    const draw_case cases[] = {
        {{11, 0, false, 0}, 10},
        {{11, 3, false, 0}, 7},
        {{12, 0, false, 0}, 0},
        {{0, 0, false, 0}, 120},
        {{0, 5, false, 0}, 115},
        {{13, -4, false, 0}, -6},   // row -1, shown while the offset is negative
        {{0, 0, false, 0}, 120},
    };
    for (const draw_case& c : cases) {
        clear_to_color(bmp, 0);
        information_draw(layout, c.view);
        const int top = c.top < 0 ? 0 : c.top;
        EXPECT_EQ(getpixel(bmp, 0, top), 7) << "top_line " << c.view.top_line << " offset " << c.view.pixel_offset;
        EXPECT_EQ(getpixel(bmp, 0, c.top + 8), 0) << "top_line " << c.view.top_line;
    }

    // Row 20 shows only while the offset is positive.
    const info_layout& low = layout_of(numbered_lines(40, 30, "M", 20));
    clear_to_color(bmp, 0);
    information_draw(low, info_view{0, 0, false, 0});
    EXPECT_FALSE(any_pixel(bmp, 0, 0, 319, 199, 7));
    information_draw(low, info_view{0, 5, false, 0});
    EXPECT_EQ(getpixel(bmp, 0, 195), 7);
    EXPECT_EQ(getpixel(bmp, 0, 194), 0);
}

TEST_F(information_test, the_help_line_comes_on_the_1001st_idle_frame_until_the_first_scroll_down)
{
    mark_glyph('E', 7);  // "Esc - Back To Main Menu" starts at (0, 0); the text has no E
    const info_layout& layout = layout_of(numbered_lines(60, 50));
    auto help_shown = [] { return glyph_top(display_last_frame(), 0, 7) == 0; };

    info_view view{0, 0, false, 0};
    frames(layout, view, 1000, {});
    EXPECT_FALSE(help_shown());
    frames(layout, view, 1, {});
    EXPECT_TRUE(help_shown());

    // One frame of DOWN removes it for good.
    frames(layout, view, 1, {KEY_DOWN});
    frames(layout, view, 1, {});
    EXPECT_FALSE(help_shown());
    frames(layout, view, 2000, {});
    EXPECT_FALSE(help_shown());

    // Scrolling up does not hold it off.
    info_view up{8, 0, false, 0};
    frames(layout, up, 1001, {KEY_UP});
    EXPECT_TRUE(help_shown());

    // Where nothing scrolls down, it stays once shown.
    info_view stuck{0, 0, false, 0};
    frames(layout_of(numbered_lines(10, 9)), stuck, 1001, {KEY_DOWN});
    EXPECT_TRUE(help_shown());
}

TEST_F(information_test, esc_on_entry_returns_having_drawn_nothing)
{
    const info_layout& layout = layout_of(numbered_lines(40, 30));
    clear_to_color(bmp, 99);
    info_view view{0, 0, false, 0};
    const auto before = retraces;
    key[KEY_ESC] = 1;
    EXPECT_FALSE(information_frame(layout, view));
    EXPECT_EQ(retraces, before);
    EXPECT_EQ(getpixel(bmp, 0, 0), 99);
    key[KEY_ESC] = 0;
    quit_requested = true;
    EXPECT_FALSE(information_frame(layout, view));
    EXPECT_EQ(view.frames_waited, 0);
}

TEST_F(information_test, the_fallback_page_when_there_is_no_readme)
{
    mark_glyph('Q', 7);
    const std::string dir = test_support::make_temp_dir();
    {
        test_support::scoped_cwd in(dir);  // no qzd.dat here
        int frames_shown = 0;
        tick_driver driver([&](bool) {
            if (++frames_shown == 3)
                key[KEY_ESC] = 1;
        });
        information();
        EXPECT_EQ(frames_shown, 3);
    }
    std::filesystem::remove_all(dir);
    // "QUAXEL ZUNDO PC" at (10, 10), the product line "Quaxel ..." at (10, 30).
    EXPECT_EQ(glyph_top(display_last_frame(), 10, 7), 10);
    EXPECT_EQ(getpixel(display_last_frame(), 10, 30), 7);
}

TEST_F(information_test, the_datafile_readme_scrolls_down_to_its_star_line)
{
    // The real font and title: scrolling must change what is shown.
    ASSERT_TRUE(test_support::real_resources());
    const std::string dir = test_support::make_temp_dir();
    std::filesystem::copy_file(QZD_DATAFILE, dir + "/qzd.dat");
    test_support::scoped_cwd in(dir);

    // The object as the screen reads it.
    PACKFILE* f = pack_fopen("qzd.dat#readme", "r");
    ASSERT_NE(f, nullptr);
    static char text[info_text_bytes];
    const long got = pack_fread(text, sizeof text, f);
    pack_fclose(f);
    static info_layout layout;
    information_layout(text, static_cast<int>(got), layout);
    ASSERT_GT(layout.end_line, 0) << "the readme has no '*'";
    const int deepest = std::max(0, layout.end_line - info_visible_rows);

    // Hold DOWN: the picture changes every frame until the deepest view, then
    // stays.
    std::vector<unsigned char> previous;
    int changes = 0;
    int still = 0;
    tick_driver driver([&](bool) {
        key[KEY_DOWN] = 1;
        std::vector<unsigned char> now = pixels(display_last_frame());
        if (now != previous)
            ++changes;
        else
            ++still;
        previous = std::move(now);
        if (still == 50)
            key[KEY_ESC] = 1;
    });
    information();
    EXPECT_EQ(changes, 10 * deepest + 1);  // the first frame, then one per pixel
    std::filesystem::remove_all(dir);
}

TEST(information_content, the_games_own_readme_fits_the_screen)
{
    std::ifstream in(std::string(QZD_SOURCE_DIR) + "/content/readme.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    ASSERT_LE(text.size(), static_cast<std::size_t>(info_text_bytes));

    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 79u) << "line " << count;
        ++count;
    }
    static info_layout layout;
    information_layout(text.data(), static_cast<int>(text.size()), layout);
    // The '*' marks the last line, and it is what the deepest view ends on:
    // no line wraps, so row end_line - 1 is the bottom full row.
    EXPECT_EQ(layout.end_line, count);
    EXPECT_GT(layout.end_line, info_visible_rows) << "a guide this short does not scroll";
    EXPECT_NE(row(layout, layout.end_line - 1).find('*'), std::string::npos);
    EXPECT_LE(count, info_rows);
}
