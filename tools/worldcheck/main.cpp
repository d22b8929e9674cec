// worldcheck: proves the world of a datafile playable with the game's own
// physics (see explore.h): every room entered, every item touched, no place
// where the player is stuck, no respawn point that loses the start for good.
//
//   worldcheck [--data FILE]
//
// FILE is the datafile (default: qzd.dat in the working folder). Prints a
// summary and every failure with its room, position and reason; exits with
// status 0 when the world passes, 1 when it fails or cannot be read, 2 on a
// wrong command line.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/pacing.h"
#include "qzd_config.h"
#include "tools/headless/headless.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "tools/worldcheck/explore.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "worldcheck: %s\n", message.c_str());
    std::exit(1);
}

// Start-up as far as a game needs it (the pictures too: the contact scan reads
// their pixels).
void load(const std::string& data)
{
    if (const std::string problem = load_game_headless(data, "worldcheck"); !problem.empty())
        fail(problem);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string data = "qzd.dat";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            data = argv[++i];
        } else {
            std::fputs("usage: worldcheck [--data FILE]\n", stderr);
            return 2;
        }
    }
    load(data);
    const worldcheck::summary s = worldcheck::check_world();
    std::fputs(worldcheck::describe(s).c_str(), stdout);
    return s.failures_total == 0 ? 0 : 1;
}
