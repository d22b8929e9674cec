// The datafile builder refuses every source that breaks what the game needs
// of its object, and says what is wrong.
#include <allegro.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qzd_config.h"
#include "support.h"
#include "tools/datbuild/content.h"

using namespace datbuild;
using namespace test_support;

namespace {

// Appends v as four bytes, most significant first, which is the byte order of PNG lengths and
// checksums: 0x0102 gives 00 00 01 02.
void put32(bytes& out, std::uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<unsigned char>(v >> s));
}

// Writes one PNG chunk. The length counts only the body, while the CRC covers the four type
// letters and the body, which is why they are joined in `typed` first.
void chunk(bytes& out, const char* type, const bytes& body)
{
    put32(out, static_cast<std::uint32_t>(body.size()));
    bytes typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A minimal PNG: colour type 3 (indexed, with a palette of `colours`
// entries) or 2 (RGB, every pixel grey).
bytes png(int w, int h, const std::vector<unsigned char>& pixels, int colours, int colour_type = 3)
{
    // The fixed eight-byte PNG signature.
    bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    bytes ihdr;
    put32(ihdr, static_cast<std::uint32_t>(w));
    put32(ihdr, static_cast<std::uint32_t>(h));
    // Bit depth 8, the colour type, then compression, filter and interlace, all 0.
    ihdr.insert(ihdr.end(), {8, static_cast<unsigned char>(colour_type), 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    // Indexed pixels take one byte; RGB pixels repeat the same value in three bytes, which makes
    // them grey.
    const int channels = colour_type == 3 ? 1 : 3;
    if (colour_type == 3) {
        bytes plte;
        // Entry i is (i, 255 - i, 7), so the test can check that entry 4's green is 251.
        for (int i = 0; i < colours; ++i)
            plte.insert(plte.end(), {static_cast<unsigned char>(i), static_cast<unsigned char>(255 - i), 7});
        chunk(out, "PLTE", plte);
    }
    bytes raw;
    for (int y = 0; y < h; ++y) {
        // Each scanline starts with filter type 0, meaning no filtering.
        raw.push_back(0);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
                raw.push_back(pixels[static_cast<std::size_t>(y) * w + x]);
    }
    // compressBound gives the worst-case zlib size; the buffer is then cut to what compress wrote.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    bytes z(size);
    compress(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    z.resize(size);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

// A picture of all-zero pixels with 256 black palette entries. At the sizes used below it passes
// every check, so each case sets just the one pixel it is about.
indexed_image blank(int w, int h)
{
    indexed_image im;
    im.w = w;
    im.h = h;
    im.pixels.assign(static_cast<std::size_t>(w) * h, 0);
    im.palette.assign(256, rgb8{0, 0, 0});
    return im;
}

// Pixels are stored row by row, at index y * w + x.
void set(indexed_image& im, int x, int y, int v)
{
    im.pixels[static_cast<std::size_t>(y) * im.w + x] = static_cast<unsigned char>(v);
}

bytes text(const std::string& s)
{
    return bytes(s.begin(), s.end());
}

// A Tiled map of 8x8 tiles with one layer named world, whose data element holds `data` in the
// given encoding.
std::string tmx(int w, int h, const std::string& data, const char* encoding = "csv")
{
    return "<?xml version=\"1.0\"?><map width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" tilewidth=\"8\" tileheight=\"8\" infinite=\"0\"><tileset firstgid=\"1\" source=\"tiles.tsx\"/>"
           "<layer id=\"1\" name=\"world\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\"><data encoding=\"" + encoding + "\">" + data + "</data></layer></map>";
}

// Gives n comma-separated values, and a non-negative `last` replaces the final one, so
// csv_cells(3, 0, 44) is "0,0,44". It is long long so that values past the int range can be
// written.
std::string csv_cells(int n, int value, long long last = -1)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += std::to_string(i == n - 1 && last >= 0 ? last : value);
        s += i + 1 < n ? "," : "";
    }
    return s;
}

// Expects a problem whose message contains `words`.
void refuses(const problem& p, const std::string& words)
{
    ASSERT_TRUE(p.has_value()) << "expected a refusal mentioning: " << words;
    EXPECT_NE(p->find(words), std::string::npos) << *p;
}

}  // namespace

TEST(Builder, ReadsIndexedPngAndRefusesOtherPictures)
{
    indexed_image im;
    // Six pixels 0..5 over a 3x2 image, so at(2, 1) is index 1 * 3 + 2 = 5.
    const bytes good = png(3, 2, {0, 1, 2, 3, 4, 5}, 6);
    ASSERT_FALSE(read_png(good, im));
    EXPECT_EQ(im.w, 3);
    EXPECT_EQ(im.h, 2);
    EXPECT_EQ(im.at(2, 1), 5);
    ASSERT_EQ(im.palette.size(), 6u);
    EXPECT_EQ(im.palette[4].g, 251);

    refuses(read_png(png(2, 2, {1, 2, 3, 4}, 0, 2), im), "indexed");
    refuses(read_png(text("GIF89a"), im), "not a PNG");
    // Dropping 20 bytes removes the 12-byte IEND chunk and the end of IDAT, including its CRC.
    bytes cut = good;
    cut.resize(cut.size() - 20);
    refuses(read_png(cut, im), "damaged");
    // Pixel 9 has no entry in a 4-colour palette.
    refuses(read_png(png(2, 1, {0, 9}, 4), im), "palette lacks");
}

TEST(Builder, ChecksEachPictureAgainstTheGamesUse)
{
    struct picture_case {
        const char* what;
        problem result;
        const char* words;
    };
    // Sprite sheets must use colours 0..31, so one pixel of 32 is enough to be refused.
    indexed_image sprites = blank(416, 240);
    set(sprites, 300, 100, 32);
    // A colour of 4 at (127, 47) is what the case below calls a player colour above 3.
    indexed_image player = blank(416, 240);
    set(player, 127, 47, 4);
    indexed_image narrow_sprites = blank(320, 240);
    indexed_image blocks_wide = blank(321, 232);
    indexed_image blocks_short = blank(320, 224);
    indexed_image blocks_scratch = blank(320, 232);
    set(blocks_scratch, 8, 32, 5);
    indexed_image blocks_sprite_colour = blank(320, 232);
    set(blocks_sprite_colour, 0, 200, 20);
    indexed_image blocks_grey = blank(320, 232);
    set(blocks_grey, 0, 168, 200);
    indexed_image font_flash = blank(260, 144);
    set(font_flash, 0, 130, 15);
    indexed_image font_small = blank(256, 144);
    indexed_image title_colour = blank(320, 256);
    set(title_colour, 0, 255, 32);
    indexed_image title_small = blank(320, 200);
    // With 10 codes, a 232-row tile sheet is tall enough, but 161 codes need 240 rows while 160
    // still fit, as this case and the passing check below show. The pixel at row 32 falls in rows
    // 0..167, the scratch area.
    const picture_case cases[] = {
        {"sprite colour above 31", check_sprites(sprites), "0..31"},
        {"player colour above 3", check_sprites(player), "1..3"},
        {"sprite sheet too narrow for the third band", check_sprites(narrow_sprites), "416"},
        {"tile sheet not 320 wide", check_blocks(blocks_wide, 10), "320 pixels wide"},
        {"tile sheet too short", check_blocks(blocks_short, 10), "232"},
        {"tile sheet too short for the codes used", check_blocks(blank(320, 232), 161), "240"},
        {"pixel in the scrolling scratch area", check_blocks(blocks_scratch, 10), "rows 0..167"},
        {"tile in a sprite colour", check_blocks(blocks_sprite_colour, 10), "replaces"},
        {"tile in a colour that turns grey", check_blocks(blocks_grey, 10), "grey"},
        {"glyph in the flashing colour", check_font(font_flash), "not 15"},
        {"font sheet too small", check_font(font_small), "260"},
        {"title colour above 31", check_title(title_colour), "0..31"},
        {"title too short", check_title(title_small), "256"},
    };
    for (const picture_case& c : cases) {
        SCOPED_TRACE(c.what);
        refuses(c.result, c.words);
    }
    // Blank pictures at the smallest accepted sizes are not refused.
    EXPECT_FALSE(check_sprites(blank(416, 240)));
    EXPECT_FALSE(check_blocks(blank(320, 232), 160));
    EXPECT_FALSE(check_font(blank(260, 144)));
    EXPECT_FALSE(check_title(blank(320, 256)));
}

TEST(Builder, TilesetMustBeTheSheetsTileRows)
{
    // The tileset must equal the sheet from row 200 down: the 7 at sheet (10, 210) matches tileset
    // (10, 10), so a 32-row tileset passes and a 40-row one is refused.
    indexed_image sheet = blank(320, 232);
    set(sheet, 10, 210, 7);
    indexed_image tileset = blank(320, 32);
    set(tileset, 10, 10, 7);
    EXPECT_FALSE(check_tileset(tileset, sheet));
    set(tileset, 11, 10, 8);
    refuses(check_tileset(tileset, sheet), "differs");
    refuses(check_tileset(blank(320, 40), sheet), "tile rows");
}

TEST(Builder, LbmLoadsBackThroughTheGamesLoader)
{
    indexed_image im = blank(37, 5);  // an odd width pads every plane row
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x)
            set(im, x, y, (x * 7 + y * 13) & 0xff);
    for (int i = 0; i < 256; ++i)
        im.palette[i] = rgb8{static_cast<unsigned char>(i), static_cast<unsigned char>(255 - i),
                             static_cast<unsigned char>(i * 3)};
    const std::string dir = make_temp_dir();
    const std::string path = dir + "/t.lbm";
    {
        const bytes lbm = encode_lbm(im);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(lbm.data()), static_cast<long>(lbm.size()));
    }
    // Plain files are read without a password.
    packfile_password(nullptr);
    PALETTE p;
    BITMAP* b = load_lbm(path.c_str(), p);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->w, 37);
    EXPECT_EQ(b->h, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(getpixel(b, x, y), im.at(x, y)) << x << "," << y;
    // Allegro palettes hold 6-bit components, so the 8-bit values 200 and 55 read back shifted
    // right by two.
    EXPECT_EQ(p[200].r, 200 >> 2);
    EXPECT_EQ(p[200].g, 55 >> 2);
    destroy_bitmap(b);
    // Puts the datafile password back for the later loads.
    packfile_password(qzd_data_password);
}

TEST(Builder, WorldMapFromTiledAndRoomNames)
{
    std::vector<unsigned char> codes;
    // Refusals in order: not XML, a width of 399, base64 data, one cell short, a code of 300, and
    // a code with the top bit set, which Tiled uses for flipping.
    refuses(read_tmx(text("<map"), codes), "well-formed");
    refuses(read_tmx(text(tmx(399, 250, csv_cells(399 * 250, 0))), codes), "400 x 250");
    refuses(read_tmx(text(tmx(400, 250, "AAAA", "base64")), codes), "CSV");
    refuses(read_tmx(text(tmx(400, 250, csv_cells(400 * 250 - 1, 0))), codes), "instead of 400 x 250");
    refuses(read_tmx(text(tmx(400, 250, csv_cells(400 * 250, 0, 300))), codes), "tile codes end at 255");
    refuses(read_tmx(text(tmx(400, 250, csv_cells(400 * 250, 0, 2147483649u))), codes), "flipped");
    ASSERT_FALSE(read_tmx(text(tmx(400, 250, csv_cells(400 * 250, 0, 44))), codes));
    // The accepted last code is stored as given.
    EXPECT_EQ(codes.back(), 44);

    std::string names;
    for (int r = 0; r < 100; ++r)
        names += (r < 10 ? "0" : "") + std::to_string(r) + " Room " + std::to_string(r) + "\n";
    std::vector<std::string> read;
    // Lines starting with '#' and blank lines are skipped.
    ASSERT_FALSE(read_room_names(text("# a comment\n\n" + names), read));
    EXPECT_EQ(read[51], "Room 51");
    refuses(read_room_names(text(names + "05 Again\n"), read), "a second time");
    refuses(read_room_names(text(names.substr(names.find('\n') + 1)), read), "no name for room 0");
    refuses(read_room_names(text("00 " + std::string(31, 'x') + "\n"), read), "at most 30");
    // '_' is the padding of names in the map object, as the check further down shows.
    refuses(read_room_names(text("00 Under_score\n"), read), "'_'");
    for (const char* steering : {"00 Who?\n", "00 a<b\n", "00 a=b\n", "00 a>b\n"})
        refuses(read_room_names(text(steering), read), "direction code");
    refuses(read_room_names(text("7 Seven\n"), read), "two-digit");

    // The map object: rooms of 1200 bytes, the name padded with '_'.
    codes.assign(400 * 250, 0);
    // Rooms are 40 x 25 cells, ten across the 400-wide map. Room 51 is row 5, column 1, and its
    // cell (39, 24) is byte 24 * 40 + 39 = 999 of the room.
    codes[static_cast<std::size_t>(5 * 25 + 24) * 400 + 1 * 40 + 39] = 9;  // room 51, cell (39, 24)
    ASSERT_FALSE(read_room_names(text(names), read));
    read[51] = "HALL";
    const bytes world = make_world(codes, read);
    // Each room holds 1000 cells, then a 30-byte name, with byte 1030 zero; 100 rooms of 1200
    // bytes make 120000.
    ASSERT_EQ(world.size(), 120000u);
    EXPECT_EQ(world[1200 * 51 + 999], 9);
    EXPECT_EQ(std::string(world.begin() + 1200 * 51 + 1000, world.begin() + 1200 * 51 + 1030),
              "HALL" + std::string(26, '_'));
    EXPECT_EQ(world[1200 * 51 + 1030], 0);
}

TEST(Builder, InformationTextAndSoundChecks)
{
    // The information text needs a '*'. Carriage returns, lines over 79 characters, more than
    // 20000 bytes, tabs and a text of 251 lines are each refused.
    EXPECT_FALSE(check_readme(text("Line one\n*\n")));
    refuses(check_readme(text("No star here\n")), "'*'");
    refuses(check_readme(text("Windows line\r\n*\n")), "carriage return");
    refuses(check_readme(text(std::string(80, 'x') + "\n*\n")), "79");
    refuses(check_readme(text(std::string(20001, '*'))), "20000");
    refuses(check_readme(text("tab\there*\n")), "outside the font");
    std::string many;
    for (int i = 0; i < 250; ++i)
        many += "line\n";
    refuses(check_readme(text(many + "*")), "250");

    // Builds a 44-byte RIFF WAVE header in little-endian order at 22050 Hz, followed by data_size
    // bytes of 0x80.
    auto wav = [](unsigned format, unsigned channels, unsigned bits, std::uint32_t data_size) {
        bytes b = text("RIFF");
        auto le = [&b](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                b.push_back(static_cast<unsigned char>(v >> (8 * i)));
        };
        le(36 + data_size, 4);
        for (char c : std::string("WAVEfmt "))
            b.push_back(static_cast<unsigned char>(c));
        le(16, 4);
        le(format, 2);
        le(channels, 2);
        le(22050, 4);
        le(22050 * channels * bits / 8, 4);
        le(channels * bits / 8, 2);
        le(bits, 2);
        for (char c : std::string("data"))
            b.push_back(static_cast<unsigned char>(c));
        le(data_size, 4);
        b.insert(b.end(), data_size, 0x80);
        return b;
    };
    EXPECT_FALSE(check_wav(wav(1, 1, 16, 100)));
    EXPECT_FALSE(check_wav(wav(1, 2, 8, 100)));
    refuses(check_wav(wav(2, 1, 16, 100)), "PCM");
    refuses(check_wav(wav(1, 3, 16, 100)), "mono or stereo");
    refuses(check_wav(wav(1, 1, 24, 100)), "8 or 16");
    refuses(check_wav(wav(1, 1, 16, 0)), "no sound");
    // A 16-bit stereo frame is 4 bytes, and 7 is not a multiple of it.
    refuses(check_wav(wav(1, 2, 16, 7)), "middle of a sample");
    bytes cut = wav(1, 1, 16, 100);
    // 60 bytes keep the 44-byte header but only 16 of the 100 data bytes it declares.
    cut.resize(60);
    refuses(check_wav(cut), "damaged");
    refuses(check_wav(text("RIFX....WAVE")), "RIFF WAVE");

    // Plain text and an empty buffer are both refused as modules.
    refuses(check_module(text("this is not music at all, just words")), "not a tracker module");
    refuses(check_module(bytes{}), "empty");
}

TEST(Builder, StopsWithTheSourceFileNamed)
{
    // A copy of the real content with one picture broken.
    const std::string dir = make_temp_dir();
    std::filesystem::copy(QZD_CONTENT_DIR, dir + "/content");
    // An RGB title of the accepted size, so only the picture type is wrong.
    const bytes rgb = png(320, 256, std::vector<unsigned char>(320 * 256, 1), 0, 2);
    std::ofstream(dir + "/content/title.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(rgb.data()), static_cast<long>(rgb.size()));
    // The builder's error stream goes to err.txt for the checks below.
    const std::string cmd = std::string(QZD_DATBUILD) + " --content " + dir + "/content --out " + dir +
                            "/qzd.dat 2>" + dir + "/err.txt";
    const int status = std::system(cmd.c_str());
    EXPECT_NE(status, 0);
    std::ifstream err(dir + "/err.txt");
    const std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find(dir + "/content/title.png"), std::string::npos) << message;
    EXPECT_NE(message.find("indexed"), std::string::npos) << message;
    // A refused build leaves neither the datafile nor its partial file behind.
    EXPECT_FALSE(std::filesystem::exists(dir + "/qzd.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/qzd.dat.partial"));
}
