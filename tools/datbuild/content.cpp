/*
 * Checks the game's source assets and turns them into the bytes the datafile holds. read_png
 * decodes an indexed PNG, and the check_* functions hold a decoded image or a raw file to the
 * colour ranges and sizes the game relies on. read_tmx and read_room_names fill the cell codes and
 * room names that make_world then packs into the world. encode_lbm turns an image into ILBM bytes,
 * and write_datafile stores named objects as an Allegro packed datafile. Each check returns an
 * empty problem on success, or a message phrased to follow a file's name, such as "is not a PNG
 * file".
 */
#include "tools/datbuild/content.h"

#include <allegro.h>
#include <png.h>
#include <tinyxml2.h>
#include <xmp.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace datbuild {

namespace {

// Builds the position prefix for pixel messages; at_pixel(3, 7) gives "pixel (3, 7)".
std::string at_pixel(int x, int y)
{
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Palette indices that other pictures' colours replace in the game palette:
// the sprite colours (16..47), the player's fixed colours (49..51) and the
// title colours (128..159).
bool replaced_at_run_time(int v)
{
    // Indices just outside these ranges belong to the picture itself: 48 and 52 pass, while 50 is
    // refused.
    return (v >= 16 && v <= 47) || (v >= 49 && v <= 51) || (v >= 128 && v <= 159);
}

// A read cursor over a PNG already held in memory; file is borrowed from the caller and pos counts
// the bytes handed to libpng so far.
struct png_memory {
    const bytes* file;
    std::size_t pos;
};

// libpng's read callback. png_error does not return: it longjmps to read_png's setjmp, so a file
// that ends early is reported as a damaged PNG.
void png_read_memory(png_structp png, png_bytep out, png_size_t n)
{
    auto* src = static_cast<png_memory*>(png_get_io_ptr(png));
    // Checked before copying, so a truncated file never reads past the end of the vector.
    if (src->pos + n > src->file->size())
        png_error(png, "file ends early");
    std::memcpy(out, src->file->data() + src->pos, n);
    src->pos += n;
}

// Drops libpng warnings; only errors, through the longjmp, reach the caller.
void png_quiet_warning(png_structp, png_const_charp) {}

}  // namespace

// On open failure sets error and returns an empty vector. Success leaves error untouched, so a
// caller must check error rather than the size, because an empty file also gives an empty result.
bytes read_file(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return {};
    }
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

problem read_png(const bytes& file, indexed_image& out)
{
    // The 8-byte signature is checked before any libpng structure is made, so a non-PNG costs no
    // allocation.
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0)
        return "is not a PNG file";
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, png_quiet_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null png also leaves info null, so this one test covers both failed allocations.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "cannot be decoded (out of memory)";
    }
    // Everything that must outlive a longjmp from libpng is declared here.
    png_memory source{&file, 0};
    std::vector<png_bytep> rows;
    problem failure;
    png_uint_32 w = 0;
    png_uint_32 h = 0;
    int depth = 0;
    int colour_type = 0;
    // Any libpng error in the calls below lands here; the read structures are freed and the image
    // is reported as damaged.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return "is a damaged PNG file";
    }
    png_set_read_fn(png, &source, png_read_memory);
    // Bounds the w * h byte buffer allocated below to at most 4096 * 4096, 16 MiB.
    png_set_user_limits(png, 4096, 4096);
    png_read_info(png, info);
    png_get_IHDR(png, info, &w, &h, &depth, &colour_type, nullptr, nullptr, nullptr);
    // Only palette images are accepted, because the pixel values are used as the game's colour
    // indices without any conversion.
    if (colour_type != PNG_COLOR_TYPE_PALETTE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return "is not an indexed-colour PNG (save it with a palette, 8 bits per pixel)";
    }
    // Expands 1, 2 and 4-bit pixels to one byte each, so every pixel is one byte in out.pixels.
    if (depth < 8)
        png_set_packing(png);
    // Makes libpng apply the packing transform before rows are read.
    png_read_update_info(png, info);
    out.w = static_cast<int>(w);
    out.h = static_cast<int>(h);
    // One byte per pixel with a stride of w; the row pointers below point into this buffer, so
    // png_read_image writes the image in place.
    out.pixels.assign(static_cast<std::size_t>(w) * h, 0);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = out.pixels.data() + static_cast<std::size_t>(y) * w;
    png_read_image(png, rows.data());
    png_colorp colours = nullptr;
    int count = 0;
    // The palette is copied at 8 bits per component, in its own order and length.
    png_get_PLTE(png, info, &colours, &count);
    out.palette.clear();
    for (int i = 0; i < count; ++i)
        out.palette.push_back(rgb8{colours[i].red, colours[i].green, colours[i].blue});
    png_destroy_read_struct(&png, &info, nullptr);
    // Scans row by row and reports the first pixel whose index has no palette entry; with a
    // 16-entry palette, a pixel of 20 fails.
    for (int y = 0; y < out.h && !failure; ++y)
        for (int x = 0; x < out.w; ++x)
            if (out.at(x, y) >= static_cast<int>(out.palette.size()))
                return at_pixel(x, y) + " uses colour " + std::to_string(out.at(x, y)) + ", which its palette lacks";
    return failure;
}

// Validates the tile sheet. The 320-pixel width holds 40 tiles of 8 pixels per tile row, and tile
// rows start at y 200.
problem check_blocks(const indexed_image& sheet, int highest_code_used)
{
    if (sheet.w != 320)
        return "must be 320 pixels wide (it is " + std::to_string(sheet.w) + ")";
    // At least 160 codes are always allowed for. The height needed is 200 plus 8 per 40 codes
    // rounded up: 160 codes need 232 rows, while 161 need (161 + 39) / 40 = 5 rows of tiles, 240.
    const int codes = highest_code_used < 160 ? 160 : highest_code_used;
    const int need_h = 200 + 8 * ((codes + 39) / 40);
    if (sheet.h < need_h)
        return "must be at least " + std::to_string(need_h) + " pixels high for tile codes up to " +
               std::to_string(codes) + " (it is " + std::to_string(sheet.h) + ")";
    for (int y = 0; y < sheet.h; ++y) {
        for (int x = 0; x < sheet.w; ++x) {
            const int v = sheet.at(x, y);
            if (v == 0)
                continue;
            // Any non-zero pixel up here is refused whatever its colour; rows 168 and below go on
            // to the palette tests.
            if (y < 168) {
                // Only the tile rows are read; the scrolling tiles use x 7..16 of
                // rows 32..40 as scratch space, so above them must stay empty.
                return at_pixel(x, y) + " is not empty: rows 0..167 are not tile rows and must hold colour 0";
            }
            if (replaced_at_run_time(v))
                return at_pixel(x, y) + " uses colour " + std::to_string(v) +
                       ", which the game palette replaces (16..47, 49..51 and 128..159 are not the tiles' own)";
            if (v >= 192)
                return at_pixel(x, y) + " uses colour " + std::to_string(v) +
                       ", which turns grey after a completed game (tiles keep to 0..191)";
        }
    }
    return std::nullopt;
}

problem check_sprites(const indexed_image& sheet)
{
    if (sheet.w < 416 || sheet.h < 240)
        return "must be at least 416 x 240 pixels (it is " + std::to_string(sheet.w) + " x " +
               std::to_string(sheet.h) + ")";
    for (int y = 0; y < sheet.h; ++y) {
        for (int x = 0; x < sheet.w; ++x) {
            const int v = sheet.at(x, y);
            if (v > 31)
                return at_pixel(x, y) + " uses colour " + std::to_string(v) + "; the sprite sheet may only use colours 0..31";
            if (x <= 127 && y <= 47 && v > 3)
                return at_pixel(x, y) + " uses colour " + std::to_string(v) +
                       "; the player's cells (top-left 128 x 48) may only use colours 1..3";
        }
    }
    return std::nullopt;
}

// Only the band of rows 128..143 across the first 260 columns is examined; the rest of the sheet
// is not checked.
problem check_font(const indexed_image& sheet)
{
    if (sheet.w < 260 || sheet.h < 144)
        return "must be at least 260 x 144 pixels (it is " + std::to_string(sheet.w) + " x " +
               std::to_string(sheet.h) + ")";
    for (int y = 128; y < 144; ++y) {
        for (int x = 0; x < 260; ++x) {
            const int v = sheet.at(x, y);
            if (v == 0)
                continue;
            // Unlike the tile sheet, colour 15 is also barred here.
            if (replaced_at_run_time(v) || v == 15 || v >= 192)
                return at_pixel(x, y) + " uses colour " + std::to_string(v) +
                       "; glyphs are drawn in game colours and must keep to the tile palette's own "
                       "(not 15, 16..47, 49..51, 128..159 or 192..255)";
        }
    }
    return std::nullopt;
}

// Every pixel of the picture, including any beyond 320 x 256, must lie in 0..31.
problem check_title(const indexed_image& picture)
{
    if (picture.w < 320 || picture.h < 256)
        return "must be at least 320 x 256 pixels (it is " + std::to_string(picture.w) + " x " +
               std::to_string(picture.h) + ")";
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x)
            if (picture.at(x, y) > 31)
                return at_pixel(x, y) + " uses colour " + std::to_string(picture.at(x, y)) +
                       "; the title picture may only use colours 0..31";
    return std::nullopt;
}

// The tileset must match the tile sheet pixel for pixel from the sheet's row 200. A 240-high sheet
// allows tileset heights of 8 to 40.
problem check_tileset(const indexed_image& tileset, const indexed_image& sheet)
{
    if (tileset.w != sheet.w || tileset.h % 8 != 0 || tileset.h > sheet.h - 200 || tileset.h == 0)
        return "must be the tile rows of the tile sheet (320 pixels wide, a multiple of 8 high, from its row 200)";
    for (int y = 0; y < tileset.h; ++y)
        for (int x = 0; x < tileset.w; ++x)
            if (tileset.at(x, y) != sheet.at(x, y + 200))
                return at_pixel(x, y) + " differs from the tile sheet's " + at_pixel(x, y + 200) +
                       ": remake the tileset from the tile sheet";
    return std::nullopt;
}

namespace {

// IFF numbers are big-endian, so the high byte goes first.
void put_u16(bytes& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void put_u32(bytes& out, std::uint32_t v)
{
    put_u16(out, v >> 16);
    put_u16(out, v & 0xffff);
}

void put_id(bytes& out, const char* id)
{
    out.insert(out.end(), id, id + 4);
}

// Writes an IFF chunk: id, body length, body. The length excludes the pad byte that keeps the next
// chunk on an even offset, so a 3-byte body takes 4 + 4 + 3 + 1 = 12 bytes.
void put_chunk(bytes& out, const char* id, const bytes& body)
{
    put_id(out, id);
    put_u32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2)
        out.push_back(0);
}

}  // namespace

// Encodes an uncompressed 8-plane ILBM. Each image row is stored as eight bitplane rows, plane p
// holding bit p of every pixel's index.
bytes encode_lbm(const indexed_image& image)
{
    bytes bmhd;
    put_u16(bmhd, static_cast<unsigned>(image.w));
    put_u16(bmhd, static_cast<unsigned>(image.h));
    put_u16(bmhd, 0);  // x
    put_u16(bmhd, 0);  // y
    bmhd.push_back(8);  // planes
    bmhd.push_back(0);  // no masking
    bmhd.push_back(0);  // no compression: the datafile is compressed as a whole
    bmhd.push_back(0);  // pad
    put_u16(bmhd, 0);   // transparent colour
    bmhd.push_back(1);  // x aspect
    bmhd.push_back(1);  // y aspect
    // The page size is the image size.
    put_u16(bmhd, static_cast<unsigned>(image.w));
    put_u16(bmhd, static_cast<unsigned>(image.h));

    bytes cmap;
    // CMAP always has 256 entries; colours beyond the image's palette are written black.
    for (int i = 0; i < 256; ++i) {
        const rgb8 c = i < static_cast<int>(image.palette.size()) ? image.palette[i] : rgb8{0, 0, 0};
        cmap.push_back(c.r);
        cmap.push_back(c.g);
        cmap.push_back(c.b);
    }

    // Each plane row is padded to a 16-bit word: 320 pixels give 40 bytes, and 10 pixels give 2.
    const int row_bytes = (image.w + 15) / 16 * 2;
    bytes body;
    body.reserve(static_cast<std::size_t>(row_bytes) * 8 * image.h);
    for (int y = 0; y < image.h; ++y) {
        for (int plane = 0; plane < 8; ++plane) {
            for (int b = 0; b < row_bytes; ++b) {
                unsigned char bits = 0;
                for (int i = 0; i < 8; ++i) {
                    const int x = b * 8 + i;
                    // The leftmost pixel of each byte goes in its high bit; padding pixels past
                    // the width stay 0.
                    if (x < image.w && ((image.at(x, y) >> plane) & 1))
                        bits = static_cast<unsigned char>(bits | (0x80 >> i));
                }
                body.push_back(bits);
            }
        }
    }

    bytes form;
    put_id(form, "ILBM");
    put_chunk(form, "BMHD", bmhd);
    put_chunk(form, "CMAP", cmap);
    put_chunk(form, "BODY", body);
    bytes out;
    // FORM wraps the "ILBM" id and the three chunks, so its length counts all of them.
    put_chunk(out, "FORM", form);
    return out;
}

// Reads a Tiled map into 400 * 250 = 100000 tile codes, row by row over the whole world, after
// checking the layout that makes a cell's number equal its tile code.
problem read_tmx(const bytes& file, std::vector<unsigned char>& codes)
{
    constexpr int map_w = 400;
    constexpr int map_h = 250;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(reinterpret_cast<const char*>(file.data()), file.size()) != tinyxml2::XML_SUCCESS)
        return std::string("is not a well-formed Tiled map: ") + doc.ErrorStr();
    const tinyxml2::XMLElement* root = doc.FirstChildElement("map");
    if (!root)
        return "is not a Tiled map (no <map> element)";
    // IntAttribute gives 0 for a missing attribute, so a map without a size fails here too.
    if (root->IntAttribute("width") != map_w || root->IntAttribute("height") != map_h)
        return "must be 400 x 250 cells: 10 x 10 rooms of 40 x 25";
    if (root->IntAttribute("tilewidth") != 8 || root->IntAttribute("tileheight") != 8)
        return "must use 8 x 8 tiles";
    if (root->IntAttribute("infinite", 0) != 0)
        return "must not be an infinite map";
    const tinyxml2::XMLElement* tileset = root->FirstChildElement("tileset");
    if (!tileset || tileset->IntAttribute("firstgid") != 1 || tileset->NextSiblingElement("tileset"))
        return "must use exactly one tileset, the game's tiles, with firstgid 1 (so that a cell's number is its tile code)";
    const tinyxml2::XMLElement* layer = root->FirstChildElement("layer");
    if (!layer || layer->NextSiblingElement("layer"))
        return "must have exactly one tile layer";
    if (layer->IntAttribute("width") != map_w || layer->IntAttribute("height") != map_h)
        return "its tile layer must be 400 x 250 cells";
    const tinyxml2::XMLElement* data = layer->FirstChildElement("data");
    const char* encoding = data ? data->Attribute("encoding") : nullptr;
    if (!data || !encoding || std::strcmp(encoding, "csv") != 0 || data->Attribute("compression"))
        return "its tile layer must be stored as CSV (Map > Map Properties > Tile Layer Format: CSV)";
    const char* text = data->GetText();
    if (!text)
        return "its tile layer holds no data";
    // Cells are parsed as a flat list; commas and whitespace both separate numbers, and a cell
    // value of 0 stays code 0.
    codes.assign(static_cast<std::size_t>(map_w) * map_h, 0);
    std::size_t n = 0;
    const char* p = text;
    while (*p) {
        while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t' || *p == ',')
            ++p;
        if (!*p)
            break;
        if (*p < '0' || *p > '9')
            return "its tile layer holds something that is not a number";
        unsigned long long gid = 0;
        while (*p >= '0' && *p <= '9') {
            gid = gid * 10 + static_cast<unsigned>(*p - '0');
            // Checked after each digit, so the running value never grows much past 32 bits.
            if (gid > 0xffffffffull)
                return "its tile layer holds a number too large for a tile";
            ++p;
        }
        if (n >= codes.size())
            return "its tile layer holds more than 400 x 250 cells";
        // The room follows from the cell: cell (85, 30) lies in room 30 / 25 * 10 + 85 / 40 = 12.
        const int x = static_cast<int>(n % map_w);
        const int y = static_cast<int>(n / map_w);
        const std::string where = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") of room " +
                                  std::to_string(y / 25 * 10 + x / 40);
        // The top three bits of a Tiled gid are its flip and rotation flags, so they are refused
        // before the range check.
        if (gid & 0xe0000000ull)
            return where + " is flipped or rotated; tiles are drawn only as they are";
        if (gid > 255)
            return where + " holds tile " + std::to_string(gid) + "; tile codes end at 255";
        codes[n++] = static_cast<unsigned char>(gid);
    }
    // Too few cells are caught only here, after the whole text has been read.
    if (n != codes.size())
        return "its tile layer holds " + std::to_string(n) + " cells instead of 400 x 250";
    return std::nullopt;
}

// Reads "NN name" lines into 100 names indexed by room; blank lines and lines starting with '#'
// are skipped. Every room must be named exactly once.
problem read_room_names(const bytes& file, std::vector<std::string>& names)
{
    names.assign(100, std::string());
    std::vector<bool> seen(100, false);
    std::string text(file.begin(), file.end());
    std::istringstream in(text);
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        const std::string at = "line " + std::to_string(line_no) + ": ";
        // Strips the carriage return of CRLF files before the line is checked.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // A length of at least 4 refuses an empty name; two digits keep the room in 0..99, so seen
        // is never indexed out of range.
        if (line.size() < 4 || line[0] < '0' || line[0] > '9' || line[1] < '0' || line[1] > '9' || line[2] != ' ')
            return at + "must be a two-digit room number, a space and the room's name";
        const int room = (line[0] - '0') * 10 + (line[1] - '0');
        const std::string name = line.substr(3);
        if (seen[room])
            return at + "names room " + std::to_string(room) + " a second time";
        if (name.size() > 30)
            return at + "the name of room " + std::to_string(room) + " is " + std::to_string(name.size()) +
                   " characters long; at most 30 fit";
        for (char c : name) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 32 || u > 126)
                return at + "the name of room " + std::to_string(room) + " holds a character outside the font";
            if (c == '_')
                return at + "the name of room " + std::to_string(room) + " holds '_', which pads names in the map";
            // An enemy above the top edge of the room after this one reads
            // this room's last rows, its name included: these four are the
            // bytes of the speed-2 direction codes and would steer it.
            if (c >= '<' && c <= '?')
                return at + "the name of room " + std::to_string(room) + " holds '" + c +
                       "', whose byte is an enemy direction code (60..63)";
        }
        seen[room] = true;
        names[room] = name;
    }
    for (int r = 0; r < 100; ++r)
        if (!seen[r])
            return "gives no name for room " + std::to_string(r);
    return std::nullopt;
}

// Packs the world as 100 rooms of 1200 bytes each: 40 x 25 tile codes, then a 30-byte name padded
// with '_', then zeros. The codes are expected in read_tmx's size and the names as read_room_names
// leaves them; nothing is checked here.
bytes make_world(const std::vector<unsigned char>& codes, const std::vector<std::string>& names)
{
    bytes world(120000, 0);
    for (int r = 0; r < 100; ++r) {
        unsigned char* room = world.data() + 1200 * r;
        // Room 23 takes cells from x 120 and y 50 and is written at offset 27600.
        const int gx = r % 10 * 40;
        const int gy = r / 10 * 25;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 40; ++x)
                room[40 * y + x] = codes[static_cast<std::size_t>(gy + y) * 400 + gx + x];
        for (int i = 0; i < 30; ++i)
            room[1000 + i] = i < static_cast<int>(names[r].size()) ? static_cast<unsigned char>(names[r][i]) : '_';
    }
    return world;
}

// Checks the information-screen text: size, printable characters, line length and line count, and
// that it holds at least one '*'.
problem check_readme(const bytes& text)
{
    if (text.size() > 20000)
        return "is " + std::to_string(text.size()) + " bytes long; the information screen shows at most 20000";
    int line = 1;
    int column = 0;
    // Rows are newlines plus one, so "a\nb\n" counts 3 rows.
    int rows = 1;
    bool star = false;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++line;
            ++rows;
            column = 0;
            continue;
        }
        if (c == '\r')
            return "line " + std::to_string(line) + " ends in a carriage return; use plain newlines";
        if (c < 32 || c > 126)
            return "line " + std::to_string(line) + " holds a character outside the font (code " + std::to_string(c) + ")";
        if (c == '*')
            star = true;
        // A 79-character line passes; an 80th character is refused.
        if (++column > 79)
            return "line " + std::to_string(line) +
                   " is longer than 79 characters; the screen wraps at 80 and the scroll range counts lines";
    }
    if (rows > 250)
        return "has " + std::to_string(rows) + " lines; the information screen holds 250";
    if (!star)
        return "has no '*': it marks the last line that scrolls into view";
    return std::nullopt;
}

namespace {

// RIFF numbers are little-endian. The top byte is widened before its shift so it never reaches an
// int's sign bit.
std::uint32_t le32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

unsigned le16(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}

}  // namespace

// Walks the RIFF chunks after the 12-byte header. Only "fmt " and "data" are examined; other
// chunks are stepped over.
problem check_wav(const bytes& file)
{
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return "is not a RIFF WAVE file";
    bool have_format = false;
    bool have_data = false;
    std::uint32_t frame_bytes = 0;
    std::size_t pos = 12;
    while (pos + 8 <= file.size()) {
        const std::uint32_t size = le32(file.data() + pos + 4);
        const unsigned char* body = file.data() + pos + 8;
        // Written as a subtraction, since pos + 8 <= size makes it unable to wrap, where pos + 8 +
        // size could overflow.
        if (size > file.size() - pos - 8)
            return "is damaged: a chunk runs past the end of the file";
        // The game's loader reads chunks back to back and does not skip the
        // pad byte after an odd one.
        if (size % 2 != 0 && pos + 8 + size != file.size())
            return "has a chunk of odd length before its end, which the game's loader cannot skip";
        if (std::memcmp(file.data() + pos, "fmt ", 4) == 0) {
            if (size < 16)
                return "has a damaged format chunk";
            if (have_format)
                return "has two format chunks";
            const unsigned format = le16(body);
            const unsigned channels = le16(body + 2);
            const std::uint32_t rate = le32(body + 4);
            const unsigned bits = le16(body + 14);
            if (format != 1)
                return "must be plain PCM (it is compressed)";
            if (channels != 1 && channels != 2)
                return "must be mono or stereo";
            if (bits != 8 && bits != 16)
                return "must have 8 or 16 bits per sample";
            if (rate < 1000 || rate > 96000)
                return "must have a sample rate of 1000 to 96000";
            // Bytes per frame, from channels and bits: stereo 16-bit gives 4.
            frame_bytes = channels * bits / 8;
            have_format = true;
        } else if (std::memcmp(file.data() + pos, "data", 4) == 0) {
            if (!have_format)
                return "has its sound data before its format";
            if (have_data)
                return "has two sound data chunks (the game would load the second)";
            if (size < frame_bytes)
                return "holds no sound";
            // The game's loader fails on a stereo 16-bit sound that ends in
            // the middle of a sample: only whole samples are taken.
            if (size % frame_bytes != 0)
                return "ends in the middle of a sample";
            have_data = true;
        }
        pos += 8 + size;
    }
    // Leftover bytes, too few for a chunk header, end the loop early and fail here.
    if (pos != file.size())
        return "is damaged: it ends inside a chunk header";
    return have_data ? std::nullopt : problem("has no sound data");
}

// Tests the module with the music library, then fully loads it in a scratch context. The module is
// released only after a successful load, the context is always freed, and nothing is kept.
problem check_module(const bytes& file)
{
    if (file.empty())
        return "is empty";
    xmp_test_info info{};
    if (xmp_test_module_from_memory(file.data(), static_cast<long>(file.size()), &info) != 0)
        return "is not a tracker module that the music player recognises";
    xmp_context ctx = xmp_create_context();
    const int loaded = xmp_load_module_from_memory(ctx, file.data(), static_cast<long>(file.size()));
    if (loaded == 0)
        xmp_release_module(ctx);
    xmp_free_context(ctx);
    if (loaded != 0)
        return "is a damaged tracker module (the music player cannot load it)";
    return std::nullopt;
}

// Writes the objects, in vector order, as an Allegro datafile compressed as a whole. Each object
// gets one NAME property and is stored with the type DATA.
problem write_datafile(const std::string& path, const std::vector<object>& objects)
{
    PACKFILE* f = pack_fopen(path.c_str(), F_WRITE_PACKED);
    if (!f)
        return "cannot be created";
    pack_mputl(DAT_MAGIC, f);
    pack_mputl(static_cast<long>(objects.size()), f);
    for (const object& o : objects) {
        pack_mputl(DAT_ID('p', 'r', 'o', 'p'), f);
        pack_mputl(DAT_ID('N', 'A', 'M', 'E'), f);
        pack_mputl(static_cast<long>(o.name.size()), f);
        pack_fwrite(o.name.data(), static_cast<long>(o.name.size()), f);
        pack_mputl(DAT_ID('D', 'A', 'T', 'A'), f);
        // The chunk is not packed on its own, and its length is written when it is closed.
        // pack_fclose_chunk returns the parent file, which is why f is reassigned.
        PACKFILE* chunk = pack_fopen_chunk(f, FALSE);
        if (!chunk) {
            pack_fclose(f);
            return "cannot be written";
        }
        pack_fwrite(o.data.data(), static_cast<long>(o.data.size()), chunk);
        f = pack_fclose_chunk(chunk);
    }
    // The error flag is read before closing, since the file cannot be asked once it is closed.
    const bool failed = pack_ferror(f) != 0;
    if (pack_fclose(f) != 0 || failed)
        return "could not be written completely";
    return std::nullopt;
}

}  // namespace datbuild
