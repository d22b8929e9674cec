/*
 * Lets the screen tests drive the game's headless loop and inputs. tick_driver keeps the test's
 * callable in a file-level std::function and points headless_tick at a forwarding function, so
 * each headless retrace or idle poll reaches the test. The glyph helpers paint font cells solid
 * and then look for them in frames. The packfile helpers set a password for one read or write and
 * then put the data password back.
 */
#include "screens_support.h"

#include <fstream>
#include <iterator>

#include "qzd_config.h"

namespace screens_test {

namespace {

std::function<void(bool)> current_tick;

// headless_tick is given this plain function, which passes each call on to the callable the live
// tick_driver stored; with none stored it does nothing.
void trampoline(bool retrace)
{
    if (current_tick)
        current_tick(retrace);
}

// Keyboard hooks installed by enable_key_buffer; each answers 0 whatever is asked.
int no_key_waiting()
{
    return 0;
}

int no_key_read()
{
    return 0;
}

}  // namespace

void release_everything()
{
    // Headless, opening the display only makes the frame that
    // display_last_frame() shows.
    display_open();
    for (int k = 0; k < KEY_MAX; ++k)
        key[k] = 0;
    clear_keybuf();
    quit_requested = false;
    joystik = 0;
    joy[0] = JOYSTICK_INFO{};
}

tick_driver::tick_driver(std::function<void(bool)> on_tick)
{
    release_everything();
    current_tick = std::move(on_tick);
    headless_tick = trampoline;
}

tick_driver::~tick_driver()
{
    // The hook is detached before the callable is dropped, so the release that follows cannot
    // reach the test's callback.
    headless_tick = nullptr;
    current_tick = nullptr;
    release_everything();
}

void enable_key_buffer()
{
    install_keyboard_hooks(no_key_waiting, no_key_read);
}

void mark_glyph(char c, int colour)
{
    // Codes from 32 map to cells 0..64 of the band at row 128, and later codes to the band at row
    // 136: 'C' (67) gives cell 35 at x 140, and 'a' (97) gives 65, which becomes cell 0 of row
    // 136.
    int g = c - 32;
    int row = 128;
    if (g > 64) {
        g -= 65;
        row = 136;
    }
    rectfill(qzdfont, 4 * g, row, 4 * g + 3, row + 7, colour);
}

int glyph_top(BITMAP* frame, int x, int colour)
{
    // Scans rows from top to bottom and returns the first row where the whole 4x8 block matches;
    // one wrong pixel ends the inner loops early.
    for (int y = 0; y + 8 <= frame->h; ++y) {
        bool block = true;
        for (int dy = 0; dy < 8 && block; ++dy)
            for (int dx = 0; dx < 4 && block; ++dx)
                block = getpixel(frame, x + dx, y + dy) == colour;
        if (block)
            return y;
    }
    return -1;
}

bool any_pixel(BITMAP* frame, int x0, int y0, int x1, int y1, int colour)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (getpixel(frame, x, y) == colour)
                return true;
    return false;
}

std::vector<unsigned char> pixels(BITMAP* b)
{
    std::vector<unsigned char> out;
    if (!b)
        return out;
    out.reserve(static_cast<std::size_t>(b->w) * b->h);
    for (int y = 0; y < b->h; ++y)
        out.insert(out.end(), b->line[y], b->line[y] + b->w);
    return out;
}

bool write_packed(const std::string& path, const std::vector<unsigned char>& bytes, const char* password)
{
    packfile_password(password);
    PACKFILE* f = pack_fopen(path.c_str(), "wp");
    bool ok = f != nullptr;
    if (f) {
        ok = pack_fwrite(bytes.data(), static_cast<long>(bytes.size()), f) == static_cast<long>(bytes.size());
        pack_fclose(f);
    }
    // The packfile password is global, so later reads of the game's datafile depend on it being
    // restored here.
    packfile_password(qzd_data_password);
    return ok;
}

bool read_packed(const std::string& path, std::vector<unsigned char>& bytes, const char* password)
{
    packfile_password(password);
    PACKFILE* f = pack_fopen(path.c_str(), "rp");
    bytes.clear();
    if (f) {
        unsigned char chunk[1024];
        long got = 0;
        while ((got = pack_fread(chunk, sizeof chunk, f)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + got);
        pack_fclose(f);
    }
    packfile_password(qzd_data_password);
    return f != nullptr;
}

std::vector<unsigned char> file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put_file(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace screens_test
