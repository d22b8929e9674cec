// Display benchmark: what showing the game costs at 1x and at the desktop's
// scale, in the window and in full screen, during a death flash, while the
// pause screen waits for a key, and on the library's own 8-bit screen.
//
//   bench_display [--seconds N]    (N >= 30, default 30; needs DISPLAY and
//                                   qzd.dat in the working folder)
//
// The frames are the game's own: game_setup, then game_frame on a scripted
// walk through the start room and the rooms beside it, each frame drawn,
// presented and paced as in play. For every phase it reports the frame rate
// and the process's CPU use, user plus system seconds per second of wall
// time (getrusage), also per frame, and the cost of a present that changes
// every row, timed over 300 presents in a row without waits (wall time,
// which includes the X server's copy of the picture, and CPU time). A game
// frame presents only the band of rows that changed. The flash phase writes three palette entries and
// waits a retrace, nothing drawn, as the death flash does; the pause phase
// is the pause screen's wait for a key, ended by a simulated key press.
#include <allegro.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display.h"
#include "platform/pacing.h"
#include "play/game.h"
#include "play/zundo.h"
#include "qzd_config.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "shell/text.h"
#include "world/map.h"
#include "world/random.h"

namespace {

double cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double seconds_since(std::int64_t start)
{
    return static_cast<double>(monotonic_ns() - start) / 1e9;
}

// Walks right, jumps now and then, turns back: through rooms, over items,
// sometimes into a death, as a player would.
frame_input scripted_input(long frame)
{
    const long t = frame % 1400;
    std::uint8_t bits = t < 700 ? in_right : in_left;
    if (frame % 90 < 20)
        bits |= in_jump;
    return frame_input{bits};
}

struct measure {
    std::int64_t start = monotonic_ns();
    double cpu = cpu_seconds();
};

// A present that changes every row (the worst case: a new room, a palette
// change of a colour in every row), timed over presents in a row without
// waits: wall time (with the X server's copy) and this process's CPU time.
struct present_costs {
    double wall_ms;
    double cpu_ms;
};

std::string load_average()
{
    char text[64] = "?";
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(text, sizeof text, f))
            text[0] = '\0';
        std::fclose(f);
    }
    std::string s = text;
    return s.substr(0, s.find(' ', s.find(' ') + 1));
}

void report(const char* phase, const measure& m, long frames, const present_costs* full)
{
    const double wall = seconds_since(m.start);
    const double cpu = (cpu_seconds() - m.cpu) / wall;
    std::printf("%-32s %6.1f %6ld ", phase, wall, frames);
    if (frames > 0)
        std::printf("%6.2f %7.3f %8.2f", static_cast<double>(frames) / wall, cpu,
                    cpu * wall * 1000.0 / static_cast<double>(frames));
    else
        std::printf("%6s %7.3f %8s", "-", cpu, "-");
    if (full)
        std::printf(" %6.2f / %.2f", full->wall_ms, full->cpu_ms);
    std::printf("   (load %s)\n", load_average().c_str());
    std::fflush(stdout);
}

present_costs full_present_cost()
{
    constexpr int n = 300;
    BITMAP* other = create_bitmap_ex(8, screen_w, screen_h);
    for (int y = 0; y < screen_h; ++y)
        for (int x = 0; x < screen_w; ++x)
            putpixel(other, x, y, getpixel(bmp, x, y) ^ 1);
    const double cpu = cpu_seconds();
    const std::int64_t start = monotonic_ns();
    for (int i = 0; i < n; ++i)
        display_present(i % 2 ? other : bmp);
    const present_costs costs{seconds_since(start) * 1000.0 / n, (cpu_seconds() - cpu) * 1000.0 / n};
    display_present(bmp);
    destroy_bitmap(other);
    return costs;
}

// Frames are counted as retrace waits: a death frame waits 26 of them.
long game_frames(double seconds)
{
    const std::int64_t before = retraces;
    const std::int64_t start = monotonic_ns();
    static long script = 0;
    while (seconds_since(start) < seconds) {
        if (game_frame(scripted_input(script++)) != game_end::none)
            game_setup();
    }
    return static_cast<long>(retraces - before);
}

void play_phase(const char* name, double seconds)
{
    const present_costs full = full_present_cost();
    measure m;
    const long frames = game_frames(seconds);
    report(name, m, frames, &full);
}

void flash_phase(const char* name, double seconds)
{
    measure m;
    long frames = 0;
    while (seconds_since(m.start) < seconds) {
        for (int entry = 49; entry <= 51; ++entry) {
            RGB c;
            c.r = static_cast<unsigned char>(qzd_random() % 63);
            c.g = static_cast<unsigned char>(qzd_random() % 63);
            c.b = static_cast<unsigned char>(qzd_random() % 63);
            set_color(entry, &c);
        }
        vvsync();
        ++frames;
    }
    set_pallete(pal);
    report(name, m, frames, nullptr);
}

void end_pause()
{
    simulate_keypress(KEY_SPACE << 8 | ' ');
}
END_OF_STATIC_FUNCTION(end_pause)

void pause_phase(const char* name, double seconds)
{
    LOCK_FUNCTION(end_pause);
    install_int_ex(end_pause, SECS_TO_TIMER(static_cast<long>(seconds) + 1));
    measure m;
    // The frame that takes P shows the pause box and waits in it for a key.
    game_frame(frame_input{in_pause});
    remove_int(end_pause);
    clear_keybuf();
    report(name, m, 0, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    double seconds = 30;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: bench_display [--seconds N]   (N >= 30)\n");
            return 2;
        }
    }
    if (seconds < 30) {
        std::fprintf(stderr, "bench_display: at least 30 seconds a phase, please\n");
        return 2;
    }
    if (allegro_init() != 0) {
        std::fprintf(stderr, "bench_display: no display (is DISPLAY set?)\n");
        return 1;
    }
    if (!exists("qzd.dat")) {
        std::fprintf(stderr, "bench_display: run it where qzd.dat is (the build folder)\n");
        return 1;
    }
    packfile_password(qzd_data_password);
    install_keyboard();
    install_timer();
    if (display_open() != 0) {
        std::fprintf(stderr, "bench_display: %s\n", allegro_error);
        return 1;
    }
    if (const char* bad = load_pictures()) {
        std::fprintf(stderr, "bench_display: cannot load %s from qzd.dat\n", bad);
        return 1;
    }
    set_pallete(pal);
    read_world();
    game_setup();

    int desktop_w = 0;
    int desktop_h = 0;
    get_desktop_resolution(&desktop_w, &desktop_h);
    const int scale = display_scale();
    std::printf("bench_display: desktop %dx%d, window scale %d (%dx%d), screen depth %d, %.0f s a phase\n",
                desktop_w, desktop_h, scale, screen_w * scale, screen_h * scale, bitmap_color_depth(screen),
                seconds);
    std::printf("%-32s %6s %6s %6s %7s %8s %s\n", "phase", "secs", "frames", "fps", "cpu s/s", "cpu ms/f",
                "full present ms wall / cpu");

    char name[64];
    display_limit_scale(1);
    play_phase("window 1x, playing", seconds);
    display_limit_scale(0);
    std::snprintf(name, sizeof name, "window %dx, playing", display_scale());
    play_phase(name, seconds);
    std::snprintf(name, sizeof name, "window %dx, death flash", display_scale());
    flash_phase(name, seconds);
    std::snprintf(name, sizeof name, "window %dx, paused (key wait)", display_scale());
    pause_phase(name, seconds);

    display_request_toggle();
    display_service();
    std::snprintf(name, sizeof name, "full screen %dx, playing", display_scale());
    play_phase(name, seconds);
    display_request_toggle();
    display_service();

    display_use_8bit(true);
    std::snprintf(name, sizeof name, "8-bit screen %dx, playing", display_scale());
    play_phase(name, seconds);
    std::snprintf(name, sizeof name, "8-bit screen %dx, death flash", display_scale());
    flash_phase(name, seconds);
    return 0;
}
