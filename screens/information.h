// The information screen: the readme text of the datafile, scrolled.
//
// information() opens "qzd.dat#readme", lays it out in rows of 80 characters
// and shows it until ESC, scrolled a pixel or a line a frame down to the line
// that carries the first '*'. When the object cannot be opened it shows a
// fixed help page instead. The layout and one frame of the view are separate
// so that tests and tools can drive them.
#pragma once

constexpr int info_text_bytes = 20000;  // at most this much of the readme is used
constexpr int info_rows = 250;
constexpr int info_cols = 80;
constexpr int info_visible_rows = 20;    // full rows on the screen
constexpr int info_help_after = 1000;    // frames without scrolling down before the help line

struct info_layout {
    // Each row is text up to its first zero cell, or all 80 cells.
    char text_grid[info_rows][info_cols];
    // The 1-based line (counted by newlines) of the first '*'; 0 without one.
    int end_line;
};

struct info_view {
    int top_line;      // text_grid row in the top full row
    int pixel_offset;  // pixels the rows are moved up, -9..9 between frames
    bool scrolled;     // the reader has scrolled down at least once
    int frames_waited; // frames counted while not yet scrolled
};

void information();

// Lays out `length` bytes of text: a newline starts the next row, any other
// byte takes a cell, and a row wraps after exactly 80 cells. Text beyond the
// 250th row is dropped.
void information_layout(const char* text, int length, info_layout& out);

// Draws the background and the 22 rows (-1..20) around the view into bmp.
void information_draw(const info_layout& layout, const info_view& view);

// One frame of the scrolling view: returns false when ESC is held (or the
// window was closed), having drawn nothing; otherwise draws, shows, waits for
// the retrace and takes the scroll keys.
bool information_frame(const info_layout& layout, info_view& view);

// The page shown when the readme cannot be opened, drawn into bmp.
void information_draw_fallback();
