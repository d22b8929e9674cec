// The information text as the information screen takes it: the "readme"
// object opened and read from qzd.dat, laid out in 250 rows of 80, and
// scrolled at both ends of its range with every scroll key. Whatever the text
// holds, the layout keeps every byte of the first 20000 in its cell (up to
// the 250th row), the scroll range follows the first '*', and the view stays
// within the rows the screen can show.
#include <allegro.h>

#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "screens/information.h"

QZD_FUZZ_TARGET(readme)
{
    fuzz::ensure_library();
    fuzz::blank_resources();
    fuzz::in_scratch here;
    fuzz::write_datafile("qzd.dat", {{"readme", fuzz::bytes(data, data + size)}});

    // The screen's own path: open, read, lay out; ESC held leaves at once.
    key[KEY_ESC] = 1;
    information();
    key[KEY_ESC] = 0;

    const int length = size < info_text_bytes ? static_cast<int>(size) : info_text_bytes;
    static info_layout layout;
    information_layout(reinterpret_cast<const char*>(data), length, layout);

    // The layout, cell by cell, and the line of the first '*'.
    int row = 0, column = 0, newlines = 0, end_line = 0;
    static char expected[info_rows][info_cols];
    std::memset(expected, 0, sizeof expected);
    for (int i = 0; i < length; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '*' && end_line == 0)
            end_line = newlines + 1;
        if (c == '\n') {
            ++row, column = 0, ++newlines;
            continue;
        }
        if (row < info_rows)
            expected[row][column] = c;
        if (++column == info_cols)
            ++row, column = 0;
    }
    if (layout.end_line != end_line)
        fuzz::fail("readme", "the scroll range does not end at the first '*'");
    if (std::memcmp(layout.text_grid, expected, sizeof expected) != 0)
        fuzz::fail("readme", "a byte is not in its cell");

    // Each end of the scroll range, with every key of its way at once.
    const int deepest = end_line - info_visible_rows > 0 ? end_line - info_visible_rows : 0;
    struct pass {
        int from;
        int keys[3];
    };
    const pass passes[] = {
        {deepest > 3 ? deepest - 3 : 0, {KEY_DOWN, KEY_SPACE, KEY_PGDN}},
        {0, {KEY_DOWN, KEY_DOWN, KEY_DOWN}},
        {deepest < 3 ? deepest : 3, {KEY_UP, KEY_PGUP, KEY_UP}},
    };
    for (const pass& p : passes) {
        info_view view{p.from, 0, false, 0};
        for (int k : p.keys)
            key[k] = 1;
        for (int frame = 0; frame < 16; ++frame) {
            if (!information_frame(layout, view))
                fuzz::fail("readme", "the view left without ESC");
            if (view.top_line < -1 || view.top_line > deepest + 1 || view.pixel_offset < -9 || view.pixel_offset > 9)
                fuzz::fail("readme", "the view left the text's range");
        }
        for (int k : p.keys)
            key[k] = 0;
    }
}
