// The game's window: the 320x200, 256-colour picture on a modern desktop.
//
// The game draws every screen into a 320x200 memory bitmap and shows it with
// display_present, which stands where the original blit to the VGA screen
// stood. This layer owns how that picture reaches the desktop: the window or
// full screen, the whole-number scale, the palette and the close button.
//
// The screen is opened in true colour (Allegro's own 8-bit emulation under X
// converts and redraws the whole window on every palette write). Presenting
// looks every pixel up in the current palette and writes it as a square of
// scale x scale pixels in one pass, for the band of rows that changed since
// the last present (in their pixels or their colours), and sends only that
// band to the X server. A palette write with nothing drawn after it (the
// death flash) is shown by display_service, which the frame clock's waits
// call, by presenting the last frame again. F11 or Alt+Enter switches
// between the window and full screen from any screen: the switch is made at
// the next present or wait, so the game's code never sees it.
//
// Headless runs have no window: presenting then only remembers the frame.
#pragma once

struct BITMAP;
struct RGB;

constexpr int screen_w = 320;
constexpr int screen_h = 200;

// Opens the window that shows the 320x200 picture (or keeps the one already
// open). Returns 0, or -1 with the library's message in allegro_error.
int display_open();

// Shows a whole 320x200 frame.
void display_present(BITMAP* frame);

// Makes the last switch request or palette change visible: switches between
// window and full screen when F11 or Alt+Enter was pressed, and presents the
// last frame again when the palette changed since it was shown. Called by
// every wait of the frame clock (platform/pacing.h); does nothing headless.
void display_service();

// Asks for a switch between window and full screen, made by the next
// display_present or display_service (the keys F11 and Alt+Enter call it).
void display_request_toggle();

// The frame last presented (a 320x200 bitmap owned by this layer), for
// tests and tools; null before display_open.
BITMAP* display_last_frame();

// Whole-number scale of the picture (1 when headless).
int display_scale();

// For benchmarks and tests; an open window is opened again at once.
// Caps the scale (0: as large as fits, the default).
void display_limit_scale(int limit);
// Uses the library's 8-bit screen (converted by the library on every update)
// instead of true colour: the fallback for a desktop that refuses true colour.
void display_use_8bit(bool use);

// True while the picture fills the whole screen.
bool display_fullscreen();

// Set when the player closes the window; every screen treats it as its own
// way out (X at the title, ESC in a game or list).
extern volatile bool quit_requested;

// The pieces of presenting, separate so that tests can check them headless.

// The largest whole-number scale (at least 1) at which 320x200 fits into
// `width` x `height` pixels.
int fitting_scale(int width, int height);

// Writes the 8-bit, 320x200 `frame` into the memory bitmap `dest` (8, 15,
// 16, 24 or 32 bits a pixel, at least 320*scale by 200*scale) from its top
// left corner, every pixel a scale x scale square of its colour in
// `palette` (the library's 0..63 levels). An 8-bit `dest` gets the indices.
void scale_frame(BITMAP* frame, const RGB* palette, BITMAP* dest, int scale);
// The same for the frame's rows first..end-1 only; the rest of dest is left.
void scale_frame_rows(BITMAP* frame, const RGB* palette, BITMAP* dest, int scale, int first, int end);

// The band of rows first..end-1 outside which the 8-bit `frame` in
// `palette` looks the same as `before` in `before_palette`: a row differs
// when one of its pixels does, or holds a colour whose entry changed.
// first == end when nothing differs.
void changed_rows(BITMAP* frame, const RGB* palette, BITMAP* before, const RGB* before_palette, int& first, int& end);

// Whether pressing the key of this scancode asks for the switch: F11, or
// Enter (either) while Alt is held.
bool is_display_toggle_key(int scancode, bool alt_held);
