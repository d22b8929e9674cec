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
#include "shell/resources.h"
#include "shell/startup.h"
#include "tools/worldcheck/explore.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

std::string work_dir;

void remove_work_dir()
{
    if (!work_dir.empty()) {
        std::error_code ignored;
        fs::remove_all(work_dir, ignored);
    }
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "worldcheck: %s\n", message.c_str());
    std::exit(1);
}

// Start-up as far as the player's physics needs it: the library without a
// display, the data password, the pictures (the contact scan reads their
// pixels) and the world map. The game reads "qzd.dat" from its working
// folder, so the datafile is linked into a private one.
void load(const std::string& data)
{
    const fs::path datafile = fs::absolute(data);
    if (!fs::exists(datafile))
        fail(datafile.string() + ": datafile not found");
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        fail(std::string("cannot start the library: ") + allegro_error);
    headless = true;
    packfile_password(qzd_data_password);
    char pattern[] = "/tmp/qzd-worldcheck-XXXXXX";
    if (!mkdtemp(pattern))
        fail("cannot make a working folder");
    work_dir = pattern;
    std::atexit(remove_work_dir);
    fs::create_symlink(datafile, fs::path(work_dir) / "qzd.dat");
    fs::current_path(work_dir);
    if (const char* bad = load_pictures())
        fail(datafile.string() + ": the object \"" + bad + "\" is missing or cannot be loaded");
    if (const char* bad = check_map())
        fail(datafile.string() + ": the object \"" + bad + "\" is missing or cannot be loaded");
    read_world();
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
