// replay: plays, makes and prints replays of the game, headless.
//
//   replay play REPLAY [--data FILE] [--frames N,N,... --png-dir DIR]
//       Plays the replay from a fresh game through the game's own frame code
//       and prints the end state. --frames writes those frames (1 is the
//       first) as DIR/frame_NNNNNN.png, as the screen showed them.
//   replay run SCRIPT [--data FILE] [--frames ... --png-dir DIR]
//       The same for an input script, without writing a replay file.
//   replay make SCRIPT OUT [--data FILE]
//       Makes a replay file from an input script (play/replay.h describes
//       both formats) for the datafile's world and pictures.
//   replay script REPLAY
//       Prints a replay's input as a script.
//   replay bench REPLAY [--data FILE] [--repeat N]
//       Times the frame and the state's save, restore and hash.
//
// FILE is the datafile (default: qzd.dat in the working folder). The tool
// loads it as the game's start-up does and exits with status 1 on any
// problem, 2 on a wrong command line.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pacing.h"
#include "play/game.h"
#include "play/replay.h"
#include "play/state.h"
#include "qzd_config.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "tools/headless/headless.h"
#include "tools/replay/png.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

struct options {
    std::string command;
    std::vector<std::string> files;
    std::string data = "qzd.dat";
    std::set<long> frames;
    std::string png_dir;
    long repeat = 20;
};

[[noreturn]] void usage()
{
    std::fputs("usage: replay play REPLAY [--data FILE] [--frames N,N,... --png-dir DIR]\n"
               "       replay run SCRIPT [--data FILE] [--frames N,N,... --png-dir DIR]\n"
               "       replay make SCRIPT OUT [--data FILE]\n"
               "       replay script REPLAY\n"
               "       replay bench REPLAY [--data FILE] [--repeat N]\n",
               stderr);
    std::exit(2);
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "replay: %s\n", message.c_str());
    std::exit(1);
}

long number(const std::string& text)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 1)
        usage();
    return v;
}

options parse(int argc, char** argv)
{
    options o;
    if (argc < 2)
        usage();
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--data" && has_value) {
            o.data = argv[++i];
        } else if (a == "--png-dir" && has_value) {
            o.png_dir = argv[++i];
        } else if (a == "--repeat" && has_value) {
            o.repeat = number(argv[++i]);
        } else if (a == "--frames" && has_value) {
            std::istringstream list(argv[++i]);
            std::string n;
            while (std::getline(list, n, ','))
                o.frames.insert(number(n));
        } else if (a.rfind("--", 0) == 0) {
            usage();
        } else {
            o.files.push_back(fs::absolute(a).string());
        }
    }
    if (!o.png_dir.empty())
        o.png_dir = fs::absolute(o.png_dir).string();
    if (o.frames.empty() != o.png_dir.empty())
        usage();
    return o;
}

std::string read_text(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        fail(path + ": cannot be read");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Start-up as far as a game needs it, in a folder of the tool's own (the game
// writes only snapshot.bmp there: F12 in a replay).
void load_game(const std::string& data)
{
    if (const std::string problem = load_game_headless(data, "replay"); !problem.empty())
        fail(problem);
}

replay replay_of_script(const std::string& path)
{
    replay r;
    std::string error;
    if (!parse_script(read_text(path), r.frames, error))
        fail(path + ": " + error);
    r.header = current_header();
    return r;
}

replay read_or_fail(const std::string& path)
{
    replay r;
    std::string error;
    if (!read_replay(path, r, error))
        fail(error);
    return r;
}

int play(const options& o, const replay& r, const std::string& name)
{
    if (!o.png_dir.empty())
        fs::create_directories(o.png_dir);
    replay_run run;
    std::string error;
    const bool ok = play_replay(r, run, error, [&](long frame) {
        if (!o.frames.count(frame))
            return;
        PALETTE shown;
        get_palette(shown);
        char file[32];
        std::snprintf(file, sizeof file, "frame_%06ld.png", frame);
        const std::string path = (fs::path(o.png_dir) / file).string();
        if (!write_png(path, bmp, shown))
            fail(path + ": cannot be written");
    });
    if (!ok)
        fail(name + " does not fit the loaded datafile:\n" + error);
    std::fputs(describe_end(run).c_str(), stdout);
    return 0;
}

template <class F>
double microseconds_each(long n, F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < n; ++i)
        f();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count() / static_cast<double>(n);
}

int bench(const options& o, const replay& r)
{
    long frames = 0;
    const double per_run = microseconds_each(o.repeat, [&] {
        replay_run run;
        std::string error;
        if (!play_replay(r, run, error))
            fail(error);
        frames = run.frames;
    });
    static game_state saved;
    volatile std::uint64_t sink = 0;
    const double save_us = microseconds_each(1000, [&] { save_state(saved); });
    const double restore_us = microseconds_each(1000, [&] { restore_state(saved); });
    const double hash_us = microseconds_each(1000, [&] { sink = sink + state_hash(saved); });
    std::printf("frames per run: %ld\n", frames);
    std::printf("frame: %.2f us (%.0f frames per second headless)\n", per_run / static_cast<double>(frames),
                1e6 * static_cast<double>(frames) / per_run);
    std::printf("state: %zu bytes; save %.2f us, restore %.2f us, hash %.2f us\n", sizeof(game_state), save_us,
                restore_us, hash_us);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const options o = parse(argc, argv);
    if (o.command == "script") {
        if (o.files.size() != 1)
            usage();
        std::fputs(script_of(read_or_fail(o.files[0]).frames).c_str(), stdout);
        return 0;
    }
    if (o.command == "play" && o.files.size() == 1) {
        const replay r = read_or_fail(o.files[0]);
        load_game(o.data);
        return play(o, r, o.files[0]);
    }
    if (o.command == "run" && o.files.size() == 1) {
        load_game(o.data);
        return play(o, replay_of_script(o.files[0]), o.files[0]);
    }
    if (o.command == "make" && o.files.size() == 2) {
        load_game(o.data);
        std::string error;
        if (!write_replay(o.files[1], replay_of_script(o.files[0]), error))
            fail(error);
        return 0;
    }
    if (o.command == "bench" && o.files.size() == 1) {
        const replay r = read_or_fail(o.files[0]);
        load_game(o.data);
        return bench(o, r);
    }
    usage();
}
