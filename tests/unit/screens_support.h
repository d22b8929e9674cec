// Helpers of the tests of the screens around play (title menu, hall of fame,
// information screen, completion sequence): driving a screen's loop from the
// headless tick, marking single glyphs of the font so that a text can be
// found in a frame, and reading and writing packfiles under a password.
#pragma once

#include <allegro.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/pacing.h"
#include "shell/resources.h"

namespace screens_test {

// Runs `on_tick` at every headless retrace wait (retrace = true) and idle
// poll (retrace = false) for its lifetime. Keys, the joystick, the close
// button and the key buffer start released and are released again at the
// end, so one test's keys never leak into the next.
class tick_driver {
public:
    explicit tick_driver(std::function<void(bool retrace)> on_tick);
    ~tick_driver();
    tick_driver(const tick_driver&) = delete;
    tick_driver& operator=(const tick_driver&) = delete;
};

// Also makes sure the headless display keeps the frames shown.
void release_everything();

// Lets readkey() read the key buffer that simulate_keypress fills: without a
// keyboard driver the library's readkey answers 0 at once.
void enable_key_buffer();

// Paints the font glyph of `c` solid in `colour`, so that wherever teksti
// draws that character the frame shows a 4x8 block of it.
void mark_glyph(char c, int colour);

// The top row of the first 4x8 block of `colour` whose left column is x in
// `frame`, or -1.
int glyph_top(BITMAP* frame, int x, int colour);

// True when any pixel of the rectangle has `colour`.
bool any_pixel(BITMAP* frame, int x0, int y0, int x1, int y1, int colour);

// A copy of a bitmap's pixels, for comparing frames.
std::vector<unsigned char> pixels(BITMAP* b);

// Packfile helpers under a given password; the data password is restored.
bool write_packed(const std::string& path, const std::vector<unsigned char>& bytes, const char* password);
// Reads everything; false when it does not open.
bool read_packed(const std::string& path, std::vector<unsigned char>& bytes, const char* password);

std::vector<unsigned char> file_bytes(const std::string& path);
void put_file(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace screens_test
