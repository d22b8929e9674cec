// screens: the screens around play drawn headless by the game's own code, and
// the hall-of-fame file read and written as the game does.
//
//   screens shots --data QZD.DAT --out DIR [--scale N]
//       DIR/screen-title.png, screen-game.png, screen-halloffame.png,
//       screen-information.png and screen-completion.png (the README's)
//   screens render --data QZD.DAT --screen SCREEN --out FILE.PNG [options]
//       one screen's first frame, as the window shows it:
//       title            the title menu
//       entry            the name entry for --position N (0-based), no name yet
//       list             the hall of fame of --table HISCORE.DAT from
//                        --first-row N (N = position - 9 after a game, 0 for H)
//       info             the information screen
//   screens dump HISCORE.DAT
//       the table, one line a rank: rank|name|items|rooms|time
//   screens write HISCORE.DAT
//       a table from standard input, one line a rank from rank 1:
//       "items rooms seconds name"; the ranks not given stay blank
//
// Pictures are 320x200 (times --scale) in the palette the screen had when
// its frame was shown. A tool, so it stops with a message on any failure.
#include <allegro.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/display.h"
#include "platform/pacing.h"
#include "play/game.h"
#include "qzd_config.h"
#include "screens/hinner.h"
#include "screens/hiscore.h"
#include "screens/information.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "world/map.h"
#include "world/random.h"

namespace fs = std::filesystem;

namespace {

// How many frames each README picture waits before it is taken.
constexpr int completion_frames = 240;  // the stars are well in
constexpr int game_frames = 150;        // the enemies have moved

[[noreturn]] void stop(const std::string& what)
{
    std::fprintf(stderr, "screens: %s\n", what.c_str());
    std::exit(1);
}

// --- running a screen headless ---------------------------------------------

std::function<void()> on_frame;

void tick(bool retrace)
{
    if (retrace && on_frame)
        on_frame();
}

// Runs `screen` and holds `leave_key` once `frames` frames have been shown.
void run_frames(const std::function<void()>& screen, int frames, int leave_key)
{
    int shown = 0;
    on_frame = [&] {
        if (++shown >= frames)
            key[leave_key] = 1;
    };
    screen();
    on_frame = nullptr;
    for (int k = 0; k < KEY_MAX; ++k)
        key[k] = 0;
}

// A scratch folder holding the datafile under the name the game reads it by.
struct scratch_folder {
    fs::path here = fs::current_path();
    fs::path path;

    explicit scratch_folder(const std::string& data)
    {
        char pattern[] = "/tmp/qzd-screens-XXXXXX";
        if (!mkdtemp(pattern))
            stop("cannot make a scratch folder");
        path = pattern;
        fs::create_symlink(fs::absolute(data), path / "qzd.dat");
        fs::current_path(path);
    }
    ~scratch_folder()
    {
        fs::current_path(here);
        fs::remove_all(path);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
};

void start(const std::string& data)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        stop("the library cannot start");
    headless = true;
    headless_tick = tick;
    packfile_password(qzd_data_password);
    display_open();
    if (!fs::is_regular_file(data))
        stop(data + ": no such datafile");
    const scratch_folder folder(data);
    if (const char* bad = load_pictures())
        stop(data + ": the object \"" + bad + "\" is missing or cannot be loaded");
    set_palette(pal);
}

// --- pictures --------------------------------------------------------------

unsigned char to_8bit(unsigned char v)
{
    return static_cast<unsigned char>(v * 255 / 63);
}

// Writes the frame last shown, in the palette now in force.
void write_png(const std::string& path, int scale)
{
    BITMAP* frame = display_last_frame();
    if (!frame)
        stop("no frame was shown");
    BITMAP* picture = create_bitmap_ex(8, frame->w * scale, frame->h * scale);
    stretch_blit(frame, picture, 0, 0, frame->w, frame->h, 0, 0, picture->w, picture->h);
    PALETTE palette;
    get_palette(palette);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        stop(path + ": cannot be created");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info)
        stop("libpng cannot start");
    if (setjmp(png_jmpbuf(png)))
        stop(path + ": cannot be written");
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture->w), static_cast<png_uint_32>(picture->h), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[PAL_SIZE];
    for (int i = 0; i < PAL_SIZE; ++i)
        colours[i] = png_color{to_8bit(palette[i].r), to_8bit(palette[i].g), to_8bit(palette[i].b)};
    png_set_PLTE(png, info, colours, PAL_SIZE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < picture->h; ++y)
        png_write_row(png, picture->line[y]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    destroy_bitmap(picture);
    if (std::fclose(f) != 0)
        stop(path + ": cannot be written");
}

// --- the hall-of-fame file -------------------------------------------------

bool load_table(const std::string& path, hiscore_entry table[hiscore_count])
{
    const fs::path here = fs::current_path();
    const fs::path file = fs::absolute(path);
    // hiscore_load reads hiscore.dat in the working folder, as the game does.
    char pattern[] = "/tmp/qzd-screens-XXXXXX";
    if (!mkdtemp(pattern))
        stop("cannot make a scratch folder");
    fs::create_symlink(file, fs::path(pattern) / hiscore_file);
    fs::current_path(pattern);
    packfile_password(qzd_hiscore_password);
    const hiscore_read got = hiscore_load(table);
    packfile_password(qzd_data_password);
    fs::current_path(here);
    fs::remove_all(pattern);
    return got == hiscore_read::read;
}

void save_table(const std::string& path, const hiscore_entry table[hiscore_count])
{
    const fs::path here = fs::current_path();
    const fs::path target = fs::absolute(path);
    // hiscore_save writes hiscore.dat in the working folder: a scratch one,
    // so that no other hiscore.dat is touched.
    char pattern[] = "/tmp/qzd-screens-XXXXXX";
    if (!mkdtemp(pattern))
        stop("cannot make a scratch folder");
    fs::current_path(pattern);
    packfile_password(qzd_hiscore_password);
    const bool ok = hiscore_save(table);
    packfile_password(qzd_data_password);
    fs::current_path(here);
    if (ok)
        fs::copy_file(fs::path(pattern) / hiscore_file, target, fs::copy_options::overwrite_existing);
    fs::remove_all(pattern);
    if (!ok)
        stop(path + ": cannot be written");
}

void read_table(std::istream& in, hiscore_entry table[hiscore_count])
{
    hiscore_defaults(table);
    std::string line;
    int rank = 0;
    while (rank < hiscore_count && std::getline(in, line)) {
        std::istringstream fields(line);
        hiscore_entry& e = table[rank];
        if (!(fields >> e.items >> e.rooms >> e.elapsed))
            stop("line " + std::to_string(rank + 1) + ": expected \"items rooms seconds name\"");
        std::string name;
        std::getline(fields >> std::ws, name);
        std::memset(e.name, 0, sizeof e.name);
        std::memcpy(e.name, name.data(), std::min<std::size_t>(name.size(), hiscore_name_chars));
        ++rank;
    }
}

// A hall of fame for the README's picture: made-up players, no real names.
constexpr const char* sample_table =
    "160 100 2791 GRAND WARPMASTER\n"
    "160 97 3377 ZUNDO'S BIGGEST FAN\n"
    "151 88 3010 NIGHT SHIFT\n"
    "133 81 2544 CELLAR DWELLER\n"
    "120 74 2603 HOPALONG\n"
    "97 63 1852 LATE FOR DINNER\n"
    "76 55 1420 CONVEYOR KING\n"
    "61 40 1216 ONE MORE GO\n"
    "42 31 790 THE BAT WHISPERER\n"
    "30 24 511 FIRST TIMER\n"
    "12 9 260 OOPS, THE DROP\n"
    "3 2 48 WHERE AM I?\n";

// --- commands --------------------------------------------------------------

void shots(const std::string& data, const std::string& out, int scale)
{
    start(data);
    fs::create_directories(out);
    const std::string dir = fs::absolute(out).string();
    const scratch_folder folder(data);

    run_frames(title_menu, 1, KEY_X);
    write_png(dir + "/screen-title.png", scale);

    std::istringstream sample(sample_table);
    hiscore_entry table[hiscore_count];
    read_table(sample, table);
    packfile_password(qzd_hiscore_password);
    if (!hiscore_save(table))
        stop("cannot write the sample hall of fame");
    packfile_password(qzd_data_password);
    run_frames([] { hiscore(0); }, 1, KEY_ESC);
    write_png(dir + "/screen-halloffame.png", scale);

    run_frames(information, 1, KEY_ESC);
    write_png(dir + "/screen-information.png", scale);

    // A game's first frames in the start room, nobody at the keys.
    read_world();
    set_palette(pal);
    clear_to_color(bmp, 0);
    game_setup();
    for (int i = 0; i < game_frames; ++i)
        if (game_frame(frame_input{0}) != game_end::none)
            break;
    display_present(bmp);
    write_png(dir + "/screen-game.png", scale);

    set_palette(pal);
    qzd_srandom(42);
    run_frames(hinner, completion_frames, KEY_ESC);
    write_png(dir + "/screen-completion.png", scale);
}

struct render_options {
    std::string screen;
    std::string table;
    int first_row = 0;
    int position = 0;
};

void render(const std::string& data, const render_options& o, const std::string& out)
{
    start(data);
    const scratch_folder folder(data);
    if (o.screen == "title") {
        run_frames(title_menu, 1, KEY_X);
    } else if (o.screen == "entry") {
        blit(title, bmp, 0, 56, 0, 0, 320, 200);
        char name[hiscore_name_bytes];
        hiscore_name_reset(name);
        hiscore_draw_entry(name, o.position);
        display_present(bmp);
    } else if (o.screen == "list") {
        hiscore_entry table[hiscore_count];
        if (o.table.empty() || !load_table(o.table, table))
            stop("--table: cannot be read as a hall of fame");
        hiscore_view view{o.first_row, 0};
        hiscore_settle(view);
        hiscore_draw_list(table, view);
        display_present(bmp);
    } else if (o.screen == "info") {
        run_frames(information, 1, KEY_ESC);
    } else {
        stop("--screen: one of title, entry, list, info");
    }
    write_png(out, 1);
}

void dump(const std::string& path)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        stop("the library cannot start");
    hiscore_entry table[hiscore_count];
    if (!load_table(path, table))
        stop(path + ": cannot be read as a hall of fame");
    for (int i = 0; i < hiscore_count; ++i) {
        char name[hiscore_name_bytes + 1] = {};
        std::memcpy(name, table[i].name, hiscore_name_bytes);
        char time[32];
        hiscore_time_text(table[i].elapsed, time, sizeof time);
        std::printf("%d|%s|%d|%d|%s\n", i + 1, name, table[i].items, table[i].rooms, time);
    }
}

void write(const std::string& path)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        stop("the library cannot start");
    hiscore_entry table[hiscore_count];
    read_table(std::cin, table);
    save_table(path, table);
}

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: screens shots --data QZD.DAT --out DIR [--scale N]\n"
                 "       screens render --data QZD.DAT --screen title|entry|list|info --out FILE.PNG\n"
                 "                      [--position N] [--table HISCORE.DAT --first-row N]\n"
                 "       screens dump HISCORE.DAT\n"
                 "       screens write HISCORE.DAT < TABLE.TXT\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        usage();
    const std::string command = argv[1];
    if (command == "dump" || command == "write") {
        if (argc != 3)
            usage();
        if (command == "dump")
            dump(argv[2]);
        else
            write(argv[2]);
        return 0;
    }

    std::string data;
    std::string out;
    render_options options;
    int scale = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            usage();
        const std::string value = argv[++i];
        if (arg == "--data")
            data = value;
        else if (arg == "--out")
            out = value;
        else if (arg == "--screen")
            options.screen = value;
        else if (arg == "--table")
            options.table = fs::absolute(value).string();
        else if (arg == "--first-row")
            options.first_row = std::stoi(value);
        else if (arg == "--position")
            options.position = std::stoi(value);
        else if (arg == "--scale")
            scale = std::stoi(value);
        else
            usage();
    }
    if (data.empty() || out.empty() || scale < 1 || scale > 8)
        usage();
    data = fs::absolute(data).string();
    if (command == "shots")
        shots(data, out, scale);
    else if (command == "render")
        render(data, options, fs::absolute(out).string());
    else
        usage();
    return 0;
}
