// The datafile builder's readers and checks: each content source is read
// from the bytes of its file and checked against what the game requires of
// the object it becomes. Every failure is a message that says what is wrong;
// the caller adds the file's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace datbuild {

using bytes = std::vector<unsigned char>;

struct rgb8 {
    unsigned char r, g, b;
};

// An indexed picture: one byte per pixel and its palette (up to 256 colours).
struct indexed_image {
    int w = 0;
    int h = 0;
    std::vector<unsigned char> pixels;  // w * h, row after row
    std::vector<rgb8> palette;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

// A check or read result: empty when fine, else the reason.
using problem = std::optional<std::string>;

bytes read_file(const std::string& path, std::string& error);

// Reads an indexed-colour (palette) PNG; other colour types are refused.
problem read_png(const bytes& file, indexed_image& out);

// The game's pictures, as it uses them.
problem check_blocks(const indexed_image& sheet, int highest_code_used);
problem check_sprites(const indexed_image& sheet);
problem check_font(const indexed_image& sheet);
problem check_title(const indexed_image& picture);
// The Tiled tileset picture must be the sheet's tile rows, unchanged.
problem check_tileset(const indexed_image& tileset, const indexed_image& sheet);

// IFF ILBM with its palette, as the game's picture loader reads it.
bytes encode_lbm(const indexed_image& image);

// The world: a Tiled map of all 100 rooms (400x250 cells, CSV layer data)
// and the room names, one "NN name" line per room. Together they make the
// 120000-byte map object.
problem read_tmx(const bytes& file, std::vector<unsigned char>& codes);  // 400*250 codes
problem read_room_names(const bytes& file, std::vector<std::string>& names);  // 100 names
bytes make_world(const std::vector<unsigned char>& codes, const std::vector<std::string>& names);

// The information text and the sound: checked, then stored as they are.
problem check_readme(const bytes& text);
problem check_wav(const bytes& file);
problem check_module(const bytes& file);

// The datafile itself: named objects as raw file images, under the packfile
// password in force.
struct object {
    std::string name;
    bytes data;
};
problem write_datafile(const std::string& path, const std::vector<object>& objects);

}  // namespace datbuild
