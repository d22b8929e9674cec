// Frame pacing and idle waiting: the one clock of the whole program.
//
// Every screen waits for the next "retrace" through retrace_wait(), which
// stands in for the VGA 320x200 mode's vertical retrace (70.086 Hz). Under
// X11 the library's own vsync() does not pace and its 70 Hz timer drifts, so
// the frame clock runs on CLOCK_MONOTONIC with absolute deadlines.
//
// Headless runs (tests and tools) never sleep: a retrace only counts, and
// the optional headless_tick hook lets a test act "between frames" (press a
// key, count frames) exactly where the real game would be waiting.
#pragma once

#include <cstdint>

// True when there is no display: tests and tools. Waits then return at once.
extern bool headless;

// Retraces waited for since the program started (or since pacing_reset).
extern std::int64_t retraces;

// The VGA mode 13h retrace period: 800 x 449 dots at 25.175 MHz.
constexpr std::int64_t retrace_period_ns = 14'268'123;  // 359200 / 25175000 s: 70.0863 Hz

// Called at every retrace_wait and idle_poll while headless; may be null.
// `retrace` is true for a retrace wait, false for an idle poll of a key wait.
extern void (*headless_tick)(bool retrace);

// Waits for the start of the next frame period. The deadlines are absolute,
// one period apart, so nothing drifts however long the game runs. A frame
// that missed its deadline starts the schedule afresh from now: the time it
// lost is never made up by rushing the frames after it, because the game's
// motion is counted in pixels per frame and a rushed frame is a jerk.
void retrace_wait();

// Starts the frame clock afresh (after a long blocking wait, for example).
void pacing_reset();

// For loops that poll input while waiting (a key, a menu choice): sleeps a
// little so that waiting does not burn a core, and keeps the window alive.
void idle_poll();

// Monotonic time in nanoseconds, for benchmarks and measurements.
std::int64_t monotonic_ns();
