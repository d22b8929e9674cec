#include "platform/pacing.h"

#include <ctime>

#include "platform/display.h"

bool headless = false;
std::int64_t retraces = 0;
void (*headless_tick)(bool retrace) = nullptr;

namespace {

// The deadline of the next retrace; 0 until the first wait.
std::int64_t next_deadline = 0;

// An idle poll sleeps this long: well under a frame, so that a key is still
// noticed within the same frame, and long enough to cost next to nothing.
constexpr std::int64_t idle_sleep_ns = 2'000'000;

void sleep_until(std::int64_t deadline)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(deadline / 1'000'000'000);
    ts.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) != 0) {
    }
}

}  // namespace

std::int64_t monotonic_ns()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void pacing_reset()
{
    next_deadline = 0;
}

void retrace_wait()
{
    ++retraces;
    if (headless) {
        if (headless_tick)
            headless_tick(true);
        return;
    }
    const std::int64_t now = monotonic_ns();
    if (next_deadline == 0 || now > next_deadline + retrace_period_ns) {
        // First frame, or this frame missed its deadline (it ran longer than
        // a period, or the process was stalled): start afresh from now.
        next_deadline = now + retrace_period_ns;
    } else {
        next_deadline += retrace_period_ns;
    }
    // A palette flash with nothing drawn, or a switch to full screen, shows
    // now, within the frame that asked for it.
    display_service();
    sleep_until(next_deadline);
}

void idle_poll()
{
    if (headless) {
        if (headless_tick)
            headless_tick(false);
        return;
    }
    display_service();
    sleep_until(monotonic_ns() + idle_sleep_ns);
}
