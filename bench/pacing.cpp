// Frame pacing benchmark: the real game window, a frame presented and one
// vvsync per frame, as every screen of the game does it.
//
//   bench_pacing [--frames N]      (N >= 700, default 1000; needs DISPLAY)
//
// Each frame's wake-up is measured against one ideal schedule of absolute
// deadlines, a VGA retrace period apart, placed at the earliest wake-up
// (the one nearest its deadline). Lateness is how far a wake-up trails its
// ideal deadline, so a slip that the clock never made up shows in every
// later frame. The rate is frames over the time from the first wake-up to
// the last.
#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/pacing.h"
#include "shell/text.h"

namespace {

constexpr double target_hz = 1e9 / static_cast<double>(retrace_period_ns);

// Something changing to present: a grey ramp and a bar moving one pixel a
// frame, so every frame differs from the last.
void draw_frame(BITMAP* frame, int n)
{
    for (int y = 0; y < screen_h; ++y)
        hline(frame, 0, y, screen_w - 1, 16 + (y + n) % 64);
    rectfill(frame, n % screen_w, 80, n % screen_w + 15, 119, 15);
}

double ms(std::int64_t ns)
{
    return static_cast<double>(ns) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = 1000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: bench_pacing [--frames N]   (N >= 700)\n");
            return 2;
        }
    }
    if (frames < 700) {
        std::fprintf(stderr, "bench_pacing: at least 700 frames, please\n");
        return 2;
    }

    if (allegro_init() != 0) {
        std::fprintf(stderr, "bench_pacing: no display (is DISPLAY set?)\n");
        return 1;
    }
    // As the game runs: keyboard and timer handlers installed, so their
    // background work is part of what is measured.
    install_keyboard();
    install_timer();
    if (display_open() != 0) {
        std::fprintf(stderr, "bench_pacing: %s\n", allegro_error);
        return 1;
    }
    PALETTE palette;
    for (int i = 0; i < PAL_SIZE; ++i)
        palette[i] = RGB{static_cast<unsigned char>(i % 64), static_cast<unsigned char>((i * 3) % 64),
                         static_cast<unsigned char>((i * 7) % 64), 0};
    palette[15] = RGB{63, 63, 0, 0};
    set_palette(palette);
    BITMAP* frame = create_bitmap_ex(8, screen_w, screen_h);

    // One frame before the clock is measured: the first wait starts the
    // frame clock and is a whole period from whenever it is called.
    draw_frame(frame, 0);
    display_present(frame);
    vvsync();

    std::vector<std::int64_t> wake(static_cast<std::size_t>(frames));
    std::vector<std::int64_t> work(static_cast<std::size_t>(frames));
    for (int n = 0; n < frames; ++n) {
        const std::int64_t start = monotonic_ns();
        draw_frame(frame, n + 1);
        display_present(frame);
        work[n] = monotonic_ns() - start;
        vvsync();
        wake[n] = monotonic_ns();
    }

    std::int64_t schedule = wake[0];
    for (int n = 0; n < frames; ++n)
        schedule = std::min(schedule, wake[n] - n * retrace_period_ns);
    std::vector<std::int64_t> late(static_cast<std::size_t>(frames));
    for (int n = 0; n < frames; ++n)
        late[n] = wake[n] - (schedule + n * retrace_period_ns);
    const double seconds = static_cast<double>(wake[frames - 1] - wake[0]) / 1e9;
    const double fps = (frames - 1) / seconds;
    double mean = 0;
    for (std::int64_t l : late)
        mean += static_cast<double>(l);
    mean /= frames;
    std::vector<std::int64_t> sorted = late;
    std::sort(sorted.begin(), sorted.end());
    const std::int64_t p99 = sorted[static_cast<std::size_t>(frames * 99 / 100)];
    const std::int64_t worst = sorted.back();
    const std::int64_t worst_work = *std::max_element(work.begin(), work.end());
    double mean_work = 0;
    for (std::int64_t w : work)
        mean_work += static_cast<double>(w);
    mean_work /= frames;

    std::printf("frames            %d (window scale %d)\n", frames, display_scale());
    std::printf("frames per second %.4f (target %.4f, error %+.4f%%)\n", fps, target_hz,
                100.0 * (fps - target_hz) / target_hz);
    std::printf("lateness          mean %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", mean / 1e6,
                ms(p99), ms(worst));
    std::int64_t longest_gap = 0;
    for (int n = 1; n < frames; ++n)
        longest_gap = std::max(longest_gap, wake[n] - wake[n - 1]);
    std::printf("longest interval  %.3f ms between two wake-ups (over %.3f ms the clock starts afresh)\n",
                ms(longest_gap), ms(5 * retrace_period_ns));
    std::printf("draw + present    mean %.3f ms, worst %.3f ms (of a %.3f ms frame)\n", mean_work / 1e6,
                ms(worst_work), ms(retrace_period_ns));

    destroy_bitmap(frame);
    allegro_exit();
    return 0;
}
