// atlas: the whole world in one picture, drawn by the game's own code.
//
//   atlas --data build/qzd.dat --out docs/images/atlas.png
//         [--marks docs/images/atlas-marks.png]
//
// Loads the datafile headless as start-up does (pictures, remaps, palette)
// and the world as a game start does (map, tile table, variations), then
// draws every room as the game shows it on its first frame: the back tile
// layer, the room's enemies at their spawn points, then the front layer, on
// the game's background colour 0. The rooms
// lie as in the world grid, 10 x 10, each with its number and name under
// it. --marks draws a second picture with every cell unfiltered, spawn
// points and direction marks included.
#include <allegro.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/nasta.h"
#include "platform/pacing.h"
#include "play/zundo.h"
#include "qzd_config.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "shell/text.h"
#include "world/blockdat.h"
#include "world/draw.h"
#include "world/map.h"
#include "world/random.h"

namespace fs = std::filesystem;

namespace {

constexpr int grid = 10;       // rooms per atlas row and column
constexpr int room_w = 320;
constexpr int room_h = 200;
constexpr int label_h = 12;    // the strip under a room with its number and name
constexpr int separator = 2;
constexpr int cell_w = room_w + separator;
constexpr int cell_h = room_h + label_h + separator;
constexpr int atlas_w = separator + grid * cell_w;
constexpr int atlas_h = separator + grid * cell_h;

// Entry 15 cycles through seven colours during play; a still picture shows
// the items in one of them.
constexpr RGB item_colour = {63, 63, 0, 0};

[[noreturn]] void stop(const std::string& what)
{
    std::fprintf(stderr, "atlas: %s\n", what.c_str());
    std::exit(1);
}

// The palette entry closest to a colour (components 0..63).
int nearest(const PALETTE p, int r, int g, int b)
{
    int best = 0;
    int best_d = 1 << 30;
    for (int i = 0; i < PAL_SIZE; ++i) {
        const int d = (p[i].r - r) * (p[i].r - r) + (p[i].g - g) * (p[i].g - g) + (p[i].b - b) * (p[i].b - b);
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

// Loads the pictures and the world from `data`, read under its own name
// "qzd.dat" as the game reads it: through a link in a scratch folder.
void load(const std::string& data)
{
    if (!fs::is_regular_file(data))
        stop(data + ": no such datafile");
    const fs::path here = fs::current_path();
    char pattern[] = "/tmp/qzd-atlas-XXXXXX";
    if (!mkdtemp(pattern))
        stop("cannot make a scratch folder");
    const fs::path scratch = pattern;
    fs::create_symlink(fs::absolute(data), scratch / "qzd.dat");
    fs::current_path(scratch);
    const char* bad = load_pictures();
    if (!bad)
        bad = check_map();
    if (!bad)
        read_world();
    fs::current_path(here);
    fs::remove_all(scratch);
    if (bad)
        stop(data + ": the object \"" + bad + "\" is missing or cannot be loaded");
}

// What a game start does to the world before its first frame.
void start_world()
{
    std::memcpy(map, maptmp, sizeof map);
    init_frames();
    init_blockdat();
    re_vari();
}

// The room's enemies as they are spawned, each in the image the enemy step
// shows in a game's first frame, before any of them has moved.
void draw_enemies()
{
    set_nastas();
    for (const nasta_slot& n : nasta)
        if (n.type > 0)
            draw_nasta(n, 0);
}

// Draws `room` into bmp as the game's first frame in it shows it: the back
// layer, the enemies, then the front layer. With marks, every cell
// unfiltered and no enemies.
void render_room(int room, bool marks)
{
    zundo.room = room;
    clear_to_color(bmp, 0);
    if (marks) {
        draw_map(-1);
        return;
    }
    draw_map(1);
    draw_enemies();
    draw_map(0);
}

// The room's name as the status line shows it: up to the first underscore.
std::string room_label(int room)
{
    std::string name;
    for (int i = 0; i < name_length; ++i) {
        const char c = static_cast<char>(maptmp[room_bytes * room + name_offset + i]);
        if (c == '_')
            break;
        name += c;
    }
    char number[16];
    std::snprintf(number, sizeof number, "%02d ", room);
    return number + name;
}

BITMAP* make_atlas(bool marks)
{
    BITMAP* atlas = create_bitmap_ex(8, atlas_w, atlas_h);
    clear_to_color(atlas, nearest(pal, 24, 24, 24));
    const int strip = nearest(pal, 0, 0, 0);
    for (int room = 0; room < room_count; ++room) {
        const int x = separator + (room % grid) * cell_w;
        const int y = separator + (room / grid) * cell_h;
        render_room(room, marks);
        blit(bmp, atlas, 0, 0, x, y, room_w, room_h);
        rectfill(atlas, x, y + room_h, x + room_w - 1, y + room_h + label_h - 1, strip);
        const std::string label = room_label(room);
        teksti(atlas, label.c_str(), x + 4, y + room_h + 2);
    }
    return atlas;
}

unsigned char to_8bit(unsigned char v)
{
    return static_cast<unsigned char>(v * 255 / 63);
}

void write_png(const std::string& path, BITMAP* picture, const PALETTE palette)
{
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
    if (std::fclose(f) != 0)
        stop(path + ": cannot be written");
}

void usage()
{
    std::fprintf(stderr, "usage: atlas --data QZD.DAT --out ATLAS.PNG [--marks MARKS.PNG]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string data;
    std::string out;
    std::string marks;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            usage();
        if (arg == "--data")
            data = argv[++i];
        else if (arg == "--out")
            out = argv[++i];
        else if (arg == "--marks")
            marks = argv[++i];
        else
            usage();
    }
    if (data.empty() || out.empty())
        usage();

    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        stop("the library cannot start");
    headless = true;
    packfile_password(qzd_data_password);
    load(data);
    start_world();

    PALETTE palette;
    std::memcpy(palette, pal, sizeof palette);
    palette[15] = item_colour;

    BITMAP* atlas = make_atlas(false);
    write_png(out, atlas, palette);
    destroy_bitmap(atlas);
    if (!marks.empty()) {
        atlas = make_atlas(true);
        write_png(marks, atlas, palette);
        destroy_bitmap(atlas);
    }
    return 0;
}
