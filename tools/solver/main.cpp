// solver: plays the whole game by itself, headless, through the game's own
// frame code, and keeps the input as a replay: proof that the world can be
// finished, and a record that the replay test plays in every test run.
//
//   solver [--data FILE] [--out DIR] [--quiet]
//
// FILE is the datafile (default: qzd.dat in the working folder). Writes
// DIR/completion.qzr (the replay), DIR/completion.expected (its end state as
// the replay tool prints it) and DIR/figures.txt (frames, time, deaths,
// rooms per minute, the solver's own run time); DIR defaults to the working
// folder. --resume plays the input of a replay first (an unfinished run's)
// and solves on from where it leaves the player. The replay is played once more from a fresh game before anything
// is written. Exits with status 0 when the game was completed, 1 when not
// or on any problem, 2 on a wrong command line.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pacing.h"
#include "play/replay.h"
#include "qzd_config.h"
#include "tools/headless/headless.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "tools/solver/route.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "solver: %s\n", message.c_str());
    std::exit(1);
}

[[noreturn]] void usage()
{
    std::fputs("usage: solver [--data FILE] [--out DIR] [--quiet] [--max-backtracks N] [--weight W] [--max-expansions N] [--resume REPLAY]\n", stderr);
    std::exit(2);
}

// Start-up as far as a game needs it (the pictures too: the contact scan reads
// their pixels).
void load_game(const std::string& data)
{
    if (const std::string problem = load_game_headless(data, "solver"); !problem.empty())
        fail(problem);
}

void write_text(const fs::path& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f || !(f << text) || !f.flush())
        fail(path.string() + ": cannot be written");
}

// m:ss.s of a number of retraces.
std::string game_time(std::int64_t retrace_count)
{
    const double seconds = static_cast<double>(retrace_count) * static_cast<double>(retrace_period_ns) / 1e9;
    const int minutes = static_cast<int>(seconds / 60);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%04.1f", minutes, seconds - 60.0 * minutes);
    return text;
}

double cpu_seconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string data = "qzd.dat";
    std::string out = ".";
    solver::route_options options;
    std::string resume;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc)
            data = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--quiet")
            options.verbose = false;
        else if (a == "--resume" && i + 1 < argc)
            resume = argv[++i];
        else if (a == "--max-expansions" && i + 1 < argc)
            options.limits.max_expansions = std::atol(argv[++i]);
        else if (a == "--weight" && i + 1 < argc)
            options.limits.weight = std::atoi(argv[++i]);
        else if (a == "--max-backtracks" && i + 1 < argc)
            options.max_backtracks = std::atoi(argv[++i]);
        else
            usage();
    }
    const fs::path out_dir = fs::absolute(out);
    const auto t0 = std::chrono::steady_clock::now();
    if (!resume.empty()) {
        replay given;
        std::string error;
        if (!read_replay(resume, given, error))
            fail(error);
        options.prefix = given.frames;
    }
    load_game(data);

    const solver::route_result r = solver::solve_game(options);
    const double run_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!r.completed) {
        // What was played, for a look at where it got stuck (replay play
        // --frames ... --png-dir ...).
        std::string error;
        fs::create_directories(out_dir);
        write_replay((out_dir / "unfinished.qzr").string(), r.game, error);
        std::fputs(r.end_state.c_str(), stderr);
        for (const std::string& where : r.given_up)
            std::fprintf(stderr, "given up: the item in %s\n", where.c_str());
        fail("the game was not completed: " + r.why + " (what was played is in " +
             (out_dir / "unfinished.qzr").string() + ")");
    }

    // The proof is the replay alone: play it from a fresh game and ask for
    // the very same end.
    replay_run run;
    std::string error;
    if (!play_replay(r.game, run, error))
        fail("the replay does not fit the world it was made on:\n" + error);
    const std::string replayed = describe_end(run);
    if (replayed != r.end_state)
        fail("the replay played from a fresh game ends otherwise than the solver's game:\n" + replayed + "instead of\n" +
             r.end_state);

    const double seconds = static_cast<double>(r.retraces) * static_cast<double>(retrace_period_ns) / 1e9;
    char figures[1024];
    std::snprintf(figures, sizeof figures,
                  "frames: %ld\n"
                  "game time: %s (%lld retraces at 70.086 a second: a frame each, 25 for each death)\n"
                  "deaths: %d\n"
                  "lives left: %d\n"
                  "items: %d\n"
                  "rooms: %d\n"
                  "rooms per minute: %.1f\n"
                  "segments: %d (%d backtracks)\n"
                  "states searched: %ld\n"
                  "graph: %zu states, %zu edges, built in %.0f s\n"
                  "solver run time: %.0f s (%.0f s of processor time)\n",
                  r.frames, game_time(r.retraces).c_str(), static_cast<long long>(r.retraces), r.deaths, r.lives,
                  r.items, r.rooms, 60.0 * r.rooms / seconds, r.segments, r.backtracks, r.expansions, r.graph_states,
                  r.graph_edges, r.graph_seconds, run_seconds, cpu_seconds());

    // Taken last, so that the one that ends the game costs nothing.
    std::string costly = "items with no way on alive after them:";
    for (const std::string& where : r.costly_items)
        costly += " " + where + (&where == &r.costly_items.back() ? "" : ",");
    if (r.costly_items.empty())
        costly += " none";
    const std::string all_figures = figures + costly + "\n";

    fs::create_directories(out_dir);
    if (!write_replay((out_dir / "completion.qzr").string(), r.game, error))
        fail(error);
    write_text(out_dir / "completion.expected", replayed);
    write_text(out_dir / "figures.txt", all_figures);
    std::fputs(all_figures.c_str(), stdout);
    return 0;
}
