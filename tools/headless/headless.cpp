/*
 * Starts the library without a display, sets the data password and loads the game's pictures and
 * world map from a datafile at any path. The datafile is linked as qzd.dat into a fresh folder
 * under /tmp, which then becomes the working folder. work_dir holds that folder for the exit
 * handler that removes it. The game's loaders run only once the folder is ready, and each failure
 * comes back as a message.
 */
#include "tools/headless/headless.h"

#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/pacing.h"
#include "qzd_config.h"
#include "shell/resources.h"
#include "shell/startup.h"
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

}  // namespace

std::string load_game_headless(const std::string& datafile_name, const char* tool)
{
    // Made absolute first so that the link still points at the datafile after the working folder
    // changes.
    const fs::path datafile = fs::absolute(datafile_name);
    if (!fs::exists(datafile))
        return datafile.string() + ": datafile not found";
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return std::string("cannot start the library: ") + allegro_error;
    headless = true;
    packfile_password(qzd_data_password);
    std::string pattern = std::string("/tmp/qzd-") + tool + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return "cannot make a working folder";
    work_dir = pattern;
    std::atexit(remove_work_dir);
    std::error_code error;
    fs::create_symlink(datafile, fs::path(work_dir) / "qzd.dat", error);
    if (!error)
        fs::current_path(work_dir, error);
    if (error)
        return "cannot prepare the working folder " + work_dir + ": " + error.message();
    const char* bad = load_pictures();
    if (!bad)
        bad = check_map();
    if (bad)
        return datafile.string() + ": the object \"" + bad + "\" is missing or cannot be loaded";
    set_palette(pal);
    read_world();
    return {};
}
