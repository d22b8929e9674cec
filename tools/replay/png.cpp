/*
 * Writes an 8-bit bitmap as an 8-bit paletted PNG with all 256 palette entries, scaling the 0..63
 * palette to 0..255. Any failure returns false.
 */
#include "tools/replay/png.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool write_png(const std::string& path, BITMAP* picture, const RGB* palette)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng jumps back here on any error while writing, so this one branch frees the structures
    // and closes the file, whether setup failed or a later call did.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture->w), static_cast<png_uint_32>(picture->h), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // 0..63 to 0..255, so that 63 is full brightness.
    png_color colours[256];
    for (int i = 0; i < 256; ++i) {
        // For example, 32 becomes 32*255/63 = 129.
        colours[i].red = static_cast<png_byte>(palette[i].r * 255 / 63);
        colours[i].green = static_cast<png_byte>(palette[i].g * 255 / 63);
        colours[i].blue = static_cast<png_byte>(palette[i].b * 255 / 63);
    }
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (int y = 0; y < picture->h; ++y)
        png_write_row(png, picture->line[y]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // The result of fclose counts, so data that fails to reach the disk at close is reported as a
    // failure.
    return std::fclose(f) == 0;
}
