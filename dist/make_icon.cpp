// Makes the game's icon from its own sprite: the player's first cell (the
// 16x16 image at (0, 32) of the sprite sheet), loaded from the built qzd.dat
// exactly as start-up loads it (colour remap and game palette included), and
// enlarged by whole factors, every pixel a sharp square; colour 0 is
// transparent.
//
//   make_icon <qzd.dat> <out folder> <size>... [--xpm <header>]
//
// writes <out folder>/<size>/quaxel-zundo.png for each size (a multiple of 16)
// and, with --xpm, the 32x32 icon as XPM data in a C++ header, which the game
// gives to the window (`qzd_icon_xpm`).
#include <allegro.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "qzd_config.h"
#include "shell/resources.h"
#include "shell/startup.h"

namespace {

constexpr int cell = 16;
constexpr int cell_x = 0;
constexpr int cell_y = 32;

// libpng reports errors by longjmp to here: nothing but the library's own
// structures lives in this function.
bool encode(FILE* f, const std::vector<png_byte>& rgba, int size)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y)
        png_write_row(png, &rgba[static_cast<std::size_t>(y) * size * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool write_png(const std::string& path, int size)
{
    const int factor = size / cell;
    std::vector<png_byte> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int index = getpixel(sprites, cell_x + x / factor, cell_y + y / factor);
            png_byte* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = static_cast<png_byte>(_rgb_scale_6[pal[index].r & 63]);
            p[1] = static_cast<png_byte>(_rgb_scale_6[pal[index].g & 63]);
            p[2] = static_cast<png_byte>(_rgb_scale_6[pal[index].b & 63]);
            p[3] = index == 0 ? 0 : 255;
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = encode(f, rgba, size);
    return std::fclose(f) == 0 && written;
}

// The 32x32 icon as the XPM text that Allegro's X11 window takes: one
// character per colour of the cell, colour 0 transparent.
bool write_xpm(const std::string& path)
{
    constexpr int size = 32;
    constexpr int factor = size / cell;
    constexpr char symbols[] = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+*";
    char symbol_of[256] = {};
    std::vector<int> used;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            const int index = getpixel(sprites, cell_x + x, cell_y + y);
            if (index == 0 || symbol_of[index] != 0)
                continue;
            if (used.size() + 1 >= sizeof symbols)
                return false;
            symbol_of[index] = symbols[used.size()];
            used.push_back(index);
        }
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f, "// Made by make_icon from the player's sprite in qzd.dat.\n");
    std::fprintf(f, "#pragma once\n\ninline const char* const qzd_icon_xpm[] = {\n");
    std::fprintf(f, "    \"%d %d %zu 1\",\n    \"  c None\",\n", size, size, used.size() + 1);
    for (const int index : used)
        std::fprintf(f, "    \"%c c #%02X%02X%02X\",\n", symbol_of[index], _rgb_scale_6[pal[index].r & 63],
                     _rgb_scale_6[pal[index].g & 63], _rgb_scale_6[pal[index].b & 63]);
    for (int y = 0; y < size; ++y) {
        std::fprintf(f, "    \"");
        for (int x = 0; x < size; ++x) {
            const int index = getpixel(sprites, cell_x + x / factor, cell_y + y / factor);
            std::fputc(index == 0 ? ' ' : symbol_of[index], f);
        }
        std::fprintf(f, "\",\n");
    }
    std::fprintf(f, "};\n");
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string xpm;
    if (argc >= 3 && std::string(argv[argc - 2]) == "--xpm") {
        xpm = std::filesystem::absolute(argv[argc - 1]).string();
        argc -= 2;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icon <qzd.dat> <out folder> <size>... [--xpm <header>]\n");
        return 2;
    }
    const std::filesystem::path datafile = std::filesystem::absolute(argv[1]);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    packfile_password(qzd_data_password);
    // Start-up reads the pictures from "qzd.dat" in the working folder.
    std::error_code error;
    std::filesystem::current_path(datafile.parent_path(), error);
    if (error || datafile.filename() != "qzd.dat") {
        std::fprintf(stderr, "make_icon: %s is not a qzd.dat to read\n", datafile.c_str());
        return 1;
    }
    if (const char* bad = load_pictures()) {
        std::fprintf(stderr, "make_icon: cannot load %s from %s\n", bad, datafile.c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < cell || size % cell != 0) {
            std::fprintf(stderr, "make_icon: %s is not a multiple of %d\n", argv[i], cell);
            return 2;
        }
        const std::filesystem::path folder = out / std::to_string(size);
        std::filesystem::create_directories(folder, error);
        const std::string file = (folder / "quaxel-zundo.png").string();
        if (!write_png(file, size)) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    if (!xpm.empty() && !write_xpm(xpm)) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", xpm.c_str());
        return 1;
    }
    return 0;
}
