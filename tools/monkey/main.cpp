// monkey: random play with the game's own frame code, headless, for as long
// as asked, the player put into every room in turn, every invariant checked
// after every frame.
//
//   monkey [--datafile FILE] [--frames N] [--seed S] [--seeds K] [--per-room F]
//
// Runs K seeds from S on (default 1 seed), N frames each (default 1000000),
// F frames in each room (default 500). Prints the figures of each run; on a
// broken invariant prints the frame, the seed and the state, and ends with
// status 1. Build it in the Sanitize build to run under the sanitizers.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "monkey_run.h"
#include "platform/pacing.h"
#include "play/game.h"
#include "qzd_config.h"
#include "shell/startup.h"
#include "world/map.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::string datafile = QZD_DATAFILE;
    monkey::config c;
    c.frames = 1000000;
    std::uint64_t seeds = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--datafile")
            datafile = value;
        else if (option == "--frames")
            c.frames = std::strtoull(value, nullptr, 10);
        else if (option == "--seed")
            c.seed = std::strtoull(value, nullptr, 10);
        else if (option == "--seeds")
            seeds = std::strtoull(value, nullptr, 10);
        else if (option == "--per-room")
            c.frames_per_room = std::atoi(value);
        else {
            std::fprintf(stderr, "usage: monkey [--datafile FILE] [--frames N] [--seed S] [--seeds K] [--per-room F]\n");
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: monkey [--datafile FILE] [--frames N] [--seed S] [--seeds K] [--per-room F]\n");
        return 2;
    }

    // A folder of the run's own: the game reads qzd.dat from the working
    // folder, and the monkey's F12 presses write snapshots there.
    char pattern[] = "/tmp/qzd-monkey-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("monkey: cannot make a working folder");
        return 1;
    }
    const fs::path work = pattern;
    std::error_code failed;
    fs::copy_file(datafile, work / "qzd.dat", failed);
    if (failed) {
        std::fprintf(stderr, "monkey: cannot copy %s: %s\n", datafile.c_str(), failed.message().c_str());
        return 1;
    }
    fs::current_path(work);

    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "monkey: cannot start the library\n");
        return 1;
    }
    headless = true;
    packfile_password(qzd_data_password);
    const char* bad = load_sounds();
    if (!bad)
        bad = load_pictures();
    if (!bad)
        bad = check_map();
    if (bad) {
        std::fprintf(stderr, "monkey: %s: the object \"%s\" is missing or cannot be loaded\n", datafile.c_str(), bad);
        return 1;
    }
    read_world();

    int status = 0;
    for (std::uint64_t k = 0; k < seeds && status == 0; ++k, ++c.seed) {
        const std::int64_t started = monotonic_ns();
        const monkey::report r = monkey::run(c);
        const double seconds = static_cast<double>(monotonic_ns() - started) / 1e9;
        std::printf("seed %llu: %llu frames in %.1f s (%.0f frames/s), %llu games (%llu lost, %llu completed), "
                    "%llu deaths, %llu room placements, %d rooms reached, %llu pauses\n",
                    static_cast<unsigned long long>(c.seed), static_cast<unsigned long long>(r.frames), seconds,
                    static_cast<double>(r.frames) / seconds, static_cast<unsigned long long>(r.games),
                    static_cast<unsigned long long>(r.ends[static_cast<int>(game_end::lost)]),
                    static_cast<unsigned long long>(r.ends[static_cast<int>(game_end::completed)]),
                    static_cast<unsigned long long>(r.deaths), static_cast<unsigned long long>(r.placements),
                    r.rooms_reached, static_cast<unsigned long long>(r.pauses));
        std::fflush(stdout);
        if (!r.ok) {
            std::printf("%s\n", r.failure.c_str());
            status = 1;
        }
    }
    fs::current_path("/");
    fs::remove_all(work, failed);
    return status;
}
