#include "platform/display.h"

#include <allegro.h>

#include <algorithm>

#include "platform/pacing.h"

volatile bool quit_requested = false;

namespace {

BITMAP* last_frame = nullptr;
int scale = 1;
bool window_open = false;

void on_close_button()
{
    quit_requested = true;
}
END_OF_STATIC_FUNCTION(on_close_button)

// The largest whole-number scale whose window fits the desktop with room for
// the window manager's frame and panels.
int scale_for_desktop()
{
    int w = 0;
    int h = 0;
    if (get_desktop_resolution(&w, &h) != 0 || w <= 0 || h <= 0)
        return 2;
    const int by_w = (w - 32) / screen_w;
    const int by_h = (h - 96) / screen_h;
    return std::max(1, std::min(by_w, by_h));
}

}  // namespace

int display_open()
{
    if (window_open)
        return 0;
    if (!last_frame)
        last_frame = create_bitmap_ex(8, screen_w, screen_h);
    if (headless) {
        window_open = true;
        return 0;
    }
    scale = scale_for_desktop();
    set_color_depth(8);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, screen_w * scale, screen_h * scale, 0, 0) != 0) {
        scale = 1;
        if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, screen_w, screen_h, 0, 0) != 0)
            return -1;
    }
    set_window_title("Quaxel Zundo");
    LOCK_FUNCTION(on_close_button);
    set_close_button_callback(on_close_button);
    clear_bitmap(screen);
    window_open = true;
    return 0;
}

void display_present(BITMAP* frame)
{
    if (last_frame)
        blit(frame, last_frame, 0, 0, 0, 0, screen_w, screen_h);
    if (headless || !window_open)
        return;
    if (scale == 1)
        blit(frame, screen, 0, 0, 0, 0, screen_w, screen_h);
    else
        stretch_blit(frame, screen, 0, 0, screen_w, screen_h, 0, 0, screen_w * scale, screen_h * scale);
}

BITMAP* display_last_frame()
{
    return last_frame;
}

int display_scale()
{
    return headless ? 1 : scale;
}
