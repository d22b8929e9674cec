/*
 * Shows the datafile's readme as a scrolling page over the title picture, or a fixed help page
 * when the readme object can't be opened. information() reads the text once, information_layout()
 * turns it into a grid of 80-column rows, and information_frame() is called in a loop with one
 * info_view, drawing through information_draw() and moving the view by the keys held. The loop
 * ends when ESC is held or the window is closed.
 */
#include "screens/information.h"

#include <allegro.h>

#include <cstring>

#include "platform/display.h"
#include "shell/resources.h"
#include "shell/text.h"

namespace {

// Drawn over the text's top row once info_help_after frames have passed without scrolling down.
constexpr char help_line[] =
    "Esc - Back To Main Menu    Down Arrow, Up Arrow, Page Up, Page Down - Scroll";

struct fallback_line {
    int x;
    int y;
    const char* text;
};

constexpr fallback_line fallback_page[] = {
    {10, 10, "QUAXEL ZUNDO PC"},
    {10, 30, "Quaxel Zundo for Linux, version 1.0"},
    {10, 50, "Design and programming: the Quaxel Zundo studio team"},
    {10, 60, "Graphics, music and sound: the studio's artists"},
    {10, 85, "Guide Zundo through the numerous rooms, Collect all the flashing Items"},
    {10, 95, "and Avoid mutants, monsters, nasties, meanies and long drops!"},
    {10, 105, "Use Cursor keys or a Joystick to play the game."},
    {16, 122, "Keyboard Commands"},
    {16, 135, "ESC - Abort Game"},
    {16, 145, "P - Pause Game"},
    {16, 155, "J - Toggle Joystick"},
    {16, 165, "M - Toggle Music"},
};

bool leave_requested()
{
    return key[KEY_ESC] || quit_requested;
}

}  // namespace

void information_layout(const char* text, int length, info_layout& out)
{
    // Zeroing the grid gives every row shorter than 80 cells its terminator.
    std::memset(out.text_grid, 0, sizeof out.text_grid);
    out.end_line = 0;
    int row = 0;
    int column = 0;
    int newlines = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        // Only the first '*' counts, and its line comes from newlines alone: a '*' after two
        // newlines gives 3, however many rows wrapping added.
        if (c == '*' && out.end_line == 0)
            out.end_line = newlines + 1;
        if (c == '\n') {
            ++row;
            column = 0;
            ++newlines;
            continue;
        }
        // Rows past the grid are dropped, but the '*' is still looked for.
        if (row < info_rows)
            out.text_grid[row][column] = c;
        // A line of exactly 80 characters followed by a newline wraps here and then the newline
        // moves on again, leaving an empty row.
        if (++column == info_cols) {
            ++row;
            column = 0;
        }
    }
}

void information_draw(const info_layout& layout, const info_view& view)
{
    blit(title, bmp, 0, 56, 0, 0, 320, 200);
    // A full row has no zero cell, so the copy gets its own terminator.
    char row_text[info_cols + 1];
    // Each row is 10 pixels high; row -1 is partly visible when the offset is negative, and row 20
    // fills the bottom when it is positive.
    for (int k = -1; k <= info_visible_rows; ++k) {
        const int row = view.top_line + k;
        if (row < 0 || row >= info_rows)
            continue;
        std::memcpy(row_text, layout.text_grid[row], info_cols);
        row_text[info_cols] = '\0';
        teksti(bmp, row_text, 0, 10 * k - view.pixel_offset);
    }
}

bool information_frame(const info_layout& layout, info_view& view)
{
    if (leave_requested())
        return false;
    information_draw(layout, view);
    if (!view.scrolled) {
        ++view.frames_waited;
        if (view.frames_waited > info_help_after)
            teksti(bmp, help_line, 0, 0);
    }
    display_present(bmp);
    vvsync();

    // Up first, then down with top_line as the upward keys left it; both may
    // act in one frame.
    if (view.top_line > 0) {
        if (key[KEY_UP])
            view.pixel_offset -= 1;
        if (key[KEY_PGUP])
            view.top_line -= 1;
    }
    // With end_line 45 the reader can scroll down while top_line is below 25, so the view stops
    // with row 25 at the top. Without a '*' end_line is 0 and down never moves.
    if (view.top_line < layout.end_line - info_visible_rows) {
        if (key[KEY_DOWN] || key[KEY_SPACE]) {
            view.pixel_offset += 1;
            view.scrolled = true;
        }
        if (key[KEY_PGDN]) {
            view.top_line += 1;
            view.scrolled = true;
        }
    }
    // Ten pixels make one row, so the offset is folded into top_line and stays within -9..9.
    if (view.pixel_offset == 10) {
        view.pixel_offset = 0;
        view.top_line += 1;
    }
    if (view.pixel_offset == -10) {
        view.pixel_offset = 0;
        view.top_line -= 1;
    }
    return true;
}

void information_draw_fallback()
{
    blit(title, bmp, 0, 56, 0, 0, 320, 200);
    for (const fallback_line& line : fallback_page)
        teksti(bmp, line.text, line.x, line.y);
}

void information()
{
    // Laid out once per visit; static so that 40 kB stay off the stack.
    static char text[info_text_bytes];
    static info_layout layout;

    PACKFILE* f = pack_fopen("qzd.dat#readme", "r");
    if (!f) {
        while (!leave_requested()) {
            information_draw_fallback();
            display_present(bmp);
            vvsync();
        }
        return;
    }
    const long got = pack_fread(text, info_text_bytes, f);
    // The whole text is in memory now; nothing more is read from the object.
    pack_fclose(f);
    // A failed read returns a negative count, which is laid out as empty text.
    information_layout(text, got > 0 ? static_cast<int>(got) : 0, layout);

    info_view view{0, 0, false, 0};
    while (information_frame(layout, view)) {
    }
}
