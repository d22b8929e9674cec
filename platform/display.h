// The game's window: the 320x200, 256-colour picture on a modern desktop.
//
// The game draws every screen into a 320x200 memory bitmap and shows it with
// display_present, which stands where the original blit to the VGA screen
// stood. This layer owns how that picture reaches the desktop: the window,
// its whole-number scale and the close button. Headless runs have no window:
// presenting then only remembers the frame.
#pragma once

struct BITMAP;

constexpr int screen_w = 320;
constexpr int screen_h = 200;

// Opens the window that shows the 320x200 picture (or keeps the one already
// open). Returns 0, or -1 with the library's message in allegro_error.
int display_open();

// Shows a whole 320x200 frame.
void display_present(BITMAP* frame);

// The frame last presented (a 320x200 bitmap owned by this layer), for
// tests and tools; null before the first present.
BITMAP* display_last_frame();

// Whole-number scale of the window (1 when headless).
int display_scale();

// Set when the player closes the window; every screen treats it as its own
// way out (X at the title, ESC in a game or list).
extern volatile bool quit_requested;
