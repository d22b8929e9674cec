#include "platform/display.h"

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "platform/pacing.h"

volatile bool quit_requested = false;

namespace {

// Room left around a window for the window manager's frame and a panel, so
// that a 5x window (1600x1000) still fits a 1920x1080 desktop.
constexpr int frame_allowance_w = 32;
constexpr int frame_allowance_h = 80;

// A held key repeats; a second switch sooner than this is taken for one.
constexpr std::int64_t toggle_gap_ns = 400'000'000;

BITMAP* last_frame = nullptr;  // what the game last presented, 8-bit 320x200
BITMAP* scaled = nullptr;      // last_frame at the screen's depth and scale
BITMAP* shown = nullptr;       // the 8-bit picture that the screen shows
bool window_open = false;
bool full = false;
int scale = 1;
int scale_limit = 0;  // 0: no limit
bool only_8bit = false;
int origin_x = 0;  // where the picture's top left corner lies on the screen
int origin_y = 0;
int desktop_w = 0;
int desktop_h = 0;
bool frame_shown = false;  // the screen holds `shown`
PALETTE shown_palette;     // the palette that the screen's picture was converted with

std::atomic<bool> toggle_wanted{false};
std::atomic<bool> toggle_key_down{false};
std::int64_t last_toggle = 0;

void on_close_button()
{
    quit_requested = true;
}
END_OF_STATIC_FUNCTION(on_close_button)

bool alt_held()
{
    return key[KEY_ALT] || key[KEY_ALTGR];
}

// Sees every key press and release (release = scancode | 0x80) before the
// key buffer does; runs in the library's input thread, so it only sets flags.
void on_key_event(int scancode)
{
    if (scancode & 0x80) {
        const int released = scancode & 0x7f;
        if (released == KEY_F11 || released == KEY_ENTER || released == KEY_ENTER_PAD)
            toggle_key_down = false;
        return;
    }
    if (!is_display_toggle_key(scancode, alt_held()))
        return;
    // The keyboard's auto-repeat presses again without a release in between.
    if (!toggle_key_down.exchange(true))
        toggle_wanted = true;
}
END_OF_STATIC_FUNCTION(on_key_event)

// Keeps the switch keys out of the key buffer, so that they never end a wait
// for "any key" (the pause) or reach a name being typed.
int filter_key(int k)
{
    return is_display_toggle_key(k >> 8, alt_held()) ? 0 : k;
}
END_OF_STATIC_FUNCTION(filter_key)

template <typename Pixel>
void scale_rows(BITMAP* frame, const Pixel* lut, BITMAP* dest, int s, int first, int end)
{
    const std::size_t row_bytes = sizeof(Pixel) * static_cast<std::size_t>(screen_w * s);
    for (int y = first; y < end; ++y) {
        const unsigned char* in = frame->line[y];
        auto* out = reinterpret_cast<Pixel*>(dest->line[y * s]);
        for (int x = 0; x < screen_w; ++x) {
            const Pixel c = lut[in[x]];
            for (int k = 0; k < s; ++k)
                *out++ = c;
        }
        for (int k = 1; k < s; ++k)
            std::memcpy(dest->line[y * s + k], dest->line[y * s], row_bytes);
    }
}

struct pixel24 {
    unsigned char b[3];
};

// Opens the window (or full screen) at the largest scale that fits, in true
// colour, or in the library's 8-bit emulation when true colour is refused.
// The game's own bitmaps and loaded pictures stay 8-bit whatever the screen.
int open_mode(bool fullscreen)
{
    int fit = fullscreen ? fitting_scale(desktop_w, desktop_h)
                         : fitting_scale(desktop_w - frame_allowance_w, desktop_h - frame_allowance_h);
    if (scale_limit > 0)
        fit = std::min(fit, scale_limit);
    int opened = 0;
    for (const int depth : {32, 8}) {
        if (only_8bit && depth != 8)
            continue;
        for (int s = fit; s >= 1 && opened == 0; --s) {
            const int w = fullscreen ? desktop_w : screen_w * s;
            const int h = fullscreen ? desktop_h : screen_h * s;
            set_color_depth(depth);
            if (set_gfx_mode(fullscreen ? GFX_XWINDOWS_FULLSCREEN : GFX_XWINDOWS, w, h, 0, 0) == 0)
                opened = s;
            if (fullscreen)
                break;  // full screen is the desktop's size or nothing
        }
        if (opened)
            break;
    }
    set_color_depth(8);
    if (!opened)
        return -1;
    scale = opened;
    full = fullscreen;
    origin_x = (SCREEN_W - screen_w * scale) / 2;
    origin_y = (SCREEN_H - screen_h * scale) / 2;
    if (scaled)
        destroy_bitmap(scaled);
    scaled = create_bitmap_ex(bitmap_color_depth(screen), screen_w * scale, screen_h * scale);
    if (!scaled)
        return -1;
    clear_bitmap(screen);
    frame_shown = false;
    set_window_title("Quaxel Zundo");
    LOCK_FUNCTION(on_close_button);
    set_close_button_callback(on_close_button);
    return 0;
}

// Puts last_frame on the screen in the current palette. Only the band of
// rows that differ from the picture on the screen is converted and sent to
// the X server: a game frame changes a part of the rooms' rows, a palette
// flash only the rows that hold its colours.
void show_last_frame()
{
    if (!last_frame || !scaled || !shown)
        return;
    PALETTE now;
    get_palette(now);
    int first = 0;
    int end = screen_h;
    if (frame_shown) {
        // The library's 8-bit screen follows palette changes by itself.
        const RGB* before = bitmap_color_depth(screen) == 8 ? now : shown_palette;
        changed_rows(last_frame, now, shown, before, first, end);
    }
    if (first < end) {
        scale_frame_rows(last_frame, now, scaled, scale, first, end);
        blit(scaled, screen, 0, first * scale, origin_x, origin_y + first * scale, scaled->w, (end - first) * scale);
        blit(last_frame, shown, 0, first, 0, first, screen_w, end - first);
    }
    std::memcpy(shown_palette, now, sizeof now);
    frame_shown = true;
}

bool same_colours(const PALETTE a, const PALETTE b)
{
    for (int i = 0; i < PAL_SIZE; ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b)
            return false;
    return true;
}

// Opens the screen again, in full screen or not; the picture, its palette
// and everything else of the game stay as they were.
void reopen(bool fullscreen)
{
    PALETTE keep;
    get_palette(keep);
    const bool was_full = full;
    if (open_mode(fullscreen) != 0 && open_mode(was_full) != 0) {
        // Neither mode can be had any more: nothing can be shown, so leave.
        window_open = false;
        quit_requested = true;
        return;
    }
    // Changing the mode sets the library's default palette.
    set_palette_range(keep, 0, PAL_SIZE - 1, FALSE);
    show_last_frame();
}

// Makes a requested switch; true when it did (the last frame is then shown).
bool take_toggle()
{
    if (!toggle_wanted.exchange(false))
        return false;
    const std::int64_t now = monotonic_ns();
    if (last_toggle != 0 && now - last_toggle < toggle_gap_ns)
        return false;
    last_toggle = now;
    reopen(!full);
    return true;
}

}  // namespace

int fitting_scale(int width, int height)
{
    return std::max(1, std::min(width / screen_w, height / screen_h));
}

bool is_display_toggle_key(int scancode, bool alt)
{
    return scancode == KEY_F11 || ((scancode == KEY_ENTER || scancode == KEY_ENTER_PAD) && alt);
}

void scale_frame(BITMAP* frame, const RGB* palette, BITMAP* dest, int s)
{
    scale_frame_rows(frame, palette, dest, s, 0, screen_h);
}

void scale_frame_rows(BITMAP* frame, const RGB* palette, BITMAP* dest, int s, int first, int end)
{
    first = std::max(first, 0);
    end = std::min(end, screen_h);
    const int depth = bitmap_color_depth(dest);
    if (depth == 8) {
        unsigned char lut[PAL_SIZE];
        for (int i = 0; i < PAL_SIZE; ++i)
            lut[i] = static_cast<unsigned char>(i);
        scale_rows(frame, lut, dest, s, first, end);
        return;
    }
    int colour[PAL_SIZE];
    for (int i = 0; i < PAL_SIZE; ++i) {
        const RGB& c = palette[i];
        colour[i] = makecol_depth(depth, _rgb_scale_6[c.r & 63], _rgb_scale_6[c.g & 63], _rgb_scale_6[c.b & 63]);
    }
    if (depth == 32) {
        std::uint32_t lut[PAL_SIZE];
        for (int i = 0; i < PAL_SIZE; ++i)
            lut[i] = static_cast<std::uint32_t>(colour[i]);
        scale_rows(frame, lut, dest, s, first, end);
    } else if (depth == 24) {
        pixel24 lut[PAL_SIZE];
        for (int i = 0; i < PAL_SIZE; ++i)
            for (int b = 0; b < 3; ++b)
                lut[i].b[b] = static_cast<unsigned char>(colour[i] >> (8 * b));
        scale_rows(frame, lut, dest, s, first, end);
    } else {
        std::uint16_t lut[PAL_SIZE];
        for (int i = 0; i < PAL_SIZE; ++i)
            lut[i] = static_cast<std::uint16_t>(colour[i]);
        scale_rows(frame, lut, dest, s, first, end);
    }
}

void changed_rows(BITMAP* frame, const RGB* palette, BITMAP* before, const RGB* before_palette, int& first, int& end)
{
    bool recoloured[PAL_SIZE];
    bool any_recoloured = false;
    for (int i = 0; i < PAL_SIZE; ++i) {
        const RGB& a = palette[i];
        const RGB& b = before_palette[i];
        recoloured[i] = a.r != b.r || a.g != b.g || a.b != b.b;
        any_recoloured = any_recoloured || recoloured[i];
    }
    auto differs = [&](int y) {
        const unsigned char* row = frame->line[y];
        if (std::memcmp(row, before->line[y], screen_w) != 0)
            return true;
        if (any_recoloured)
            for (int x = 0; x < screen_w; ++x)
                if (recoloured[row[x]])
                    return true;
        return false;
    };
    first = 0;
    while (first < screen_h && !differs(first))
        ++first;
    end = screen_h;
    while (end > first && !differs(end - 1))
        --end;
}

int display_open()
{
    if (window_open)
        return 0;
    if (!last_frame) {
        last_frame = create_bitmap_ex(8, screen_w, screen_h);
        shown = create_bitmap_ex(8, screen_w, screen_h);
        if (!last_frame || !shown)
            return -1;
        clear_bitmap(last_frame);
    }
    if (headless) {
        window_open = true;
        return 0;
    }
    if (get_desktop_resolution(&desktop_w, &desktop_h) != 0 || desktop_w <= 0 || desktop_h <= 0) {
        desktop_w = 640 + frame_allowance_w;
        desktop_h = 400 + frame_allowance_h;
    }
    if (open_mode(false) != 0)
        return -1;
    LOCK_VARIABLE(toggle_wanted);
    LOCK_VARIABLE(toggle_key_down);
    LOCK_FUNCTION(on_key_event);
    LOCK_FUNCTION(filter_key);
    keyboard_lowlevel_callback = on_key_event;
    keyboard_callback = filter_key;
    window_open = true;
    return 0;
}

void display_present(BITMAP* frame)
{
    if (last_frame)
        blit(frame, last_frame, 0, 0, 0, 0, screen_w, screen_h);
    if (headless || !window_open)
        return;
    if (!take_toggle())
        show_last_frame();
}

void display_service()
{
    if (headless || !window_open)
        return;
    if (take_toggle())
        return;
    if (!frame_shown || bitmap_color_depth(screen) == 8)
        return;  // nothing to show yet, or the library's emulation redraws by itself
    PALETTE now;
    get_palette(now);
    if (!same_colours(now, shown_palette))
        show_last_frame();
}

void display_request_toggle()
{
    toggle_wanted = true;
}

BITMAP* display_last_frame()
{
    return last_frame;
}

int display_scale()
{
    return headless ? 1 : scale;
}

void display_limit_scale(int limit)
{
    scale_limit = std::max(0, limit);
    if (window_open && !headless)
        reopen(full);
}

void display_use_8bit(bool use)
{
    only_8bit = use;
    if (window_open && !headless)
        reopen(full);
}

bool display_fullscreen()
{
    return !headless && full;
}
