// fuzz_seeds: writes the seed corpora of the fuzz targets from the real
// content and from small crafted files.
//
//   fuzz_seeds --content DIR --out fuzz/corpus
//
// The real objects are made as the datafile builder makes them (the same
// readers and encoder), so a seed is exactly what qzd.dat holds. The crafted
// files are the smallest of each kind that the readers accept, and a few
// near misses.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "qzd_config.h"
#include "screens/hiscore.h"
#include "tools/datbuild/content.h"

namespace fs = std::filesystem;
using datbuild::bytes;

namespace {

fs::path out_dir;
fs::path content_dir;

bytes load(const std::string& name)
{
    std::string error;
    bytes b = datbuild::read_file((content_dir / name).string(), error);
    if (!error.empty()) {
        std::fprintf(stderr, "fuzz_seeds: %s: %s\n", name.c_str(), error.c_str());
        std::exit(1);
    }
    return b;
}

void seed(const std::string& target, const std::string& name, const bytes& data)
{
    const fs::path dir = out_dir / target;
    fs::create_directories(dir);
    std::FILE* f = std::fopen((dir / name).c_str(), "wb");
    if (!f || (data.size() && std::fwrite(data.data(), 1, data.size(), f) != data.size())) {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", (dir / name).c_str());
        std::exit(1);
    }
    std::fclose(f);
}

bytes text(const std::string& s)
{
    return bytes(s.begin(), s.end());
}

bytes with_selector(unsigned char which, const bytes& object)
{
    bytes out{which};
    out.insert(out.end(), object.begin(), object.end());
    return out;
}

// An indexed picture of w x h in a few colours, for small crafted pictures.
datbuild::indexed_image small_picture(int w, int h, int colours)
{
    datbuild::indexed_image image;
    image.w = w;
    image.h = h;
    image.pixels.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.pixels[static_cast<std::size_t>(y) * w + x] = static_cast<unsigned char>((x + y) % colours);
    for (int i = 0; i < colours; ++i)
        image.palette.push_back({static_cast<unsigned char>(i * 8), static_cast<unsigned char>(255 - i), 40});
    return image;
}

// ByteRun1-compresses the BODY of an uncompressed ILBM made by encode_lbm,
// plane row by plane row, as paint programs store their pictures.
bytes compress_lbm(const bytes& lbm, int w, int h)
{
    const int row_bytes = (w + 15) / 16 * 2;
    bytes out;
    std::size_t pos = 12;
    auto be32 = [&](std::size_t p) {
        return static_cast<std::uint32_t>(lbm[p] << 24 | lbm[p + 1] << 16 | lbm[p + 2] << 8 | lbm[p + 3]);
    };
    bytes form = {'I', 'L', 'B', 'M'};
    while (pos + 8 <= lbm.size()) {
        const std::uint32_t size = be32(pos + 4);
        bytes body(lbm.begin() + static_cast<long>(pos) + 8, lbm.begin() + static_cast<long>(pos + 8 + size));
        if (std::memcmp(&lbm[pos], "BMHD", 4) == 0)
            body[10] = 1;
        if (std::memcmp(&lbm[pos], "BODY", 4) == 0) {
            bytes packed;
            for (int r = 0; r < h * 8; ++r) {
                const unsigned char* row = &body[static_cast<std::size_t>(r) * row_bytes];
                int i = 0;
                while (i < row_bytes) {
                    int run = 1;
                    while (i + run < row_bytes && run < 128 && row[i + run] == row[i])
                        ++run;
                    if (run >= 2) {
                        packed.push_back(static_cast<unsigned char>(257 - run));
                        packed.push_back(row[i]);
                        i += run;
                        continue;
                    }
                    int lit = 1;
                    while (i + lit < row_bytes && lit < 128 &&
                           !(i + lit + 1 < row_bytes && row[i + lit] == row[i + lit + 1]))
                        ++lit;
                    packed.push_back(static_cast<unsigned char>(lit - 1));
                    packed.insert(packed.end(), row + i, row + i + lit);
                    i += lit;
                }
            }
            body = packed;
        }
        form.insert(form.end(), lbm.begin() + static_cast<long>(pos), lbm.begin() + static_cast<long>(pos) + 4);
        const auto n = static_cast<std::uint32_t>(body.size());
        form.insert(form.end(), {static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
                                 static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)});
        form.insert(form.end(), body.begin(), body.end());
        if (n % 2)
            form.push_back(0);
        pos += 8 + size + (size & 1);
    }
    bytes file = {'F', 'O', 'R', 'M'};
    const auto n = static_cast<std::uint32_t>(form.size());
    file.insert(file.end(), {static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
                             static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)});
    file.insert(file.end(), form.begin(), form.end());
    return file;
}

// A 4-channel ProTracker module: one pattern with a few notes of one short
// looped sample.
bytes tiny_mod()
{
    bytes m(20 + 31 * 30 + 2 + 128 + 4, 0);
    std::memcpy(m.data(), "seed", 4);
    unsigned char* s = m.data() + 20;  // sample 1
    std::memcpy(s, "square", 6);
    s[22] = 0;
    s[23] = 16;  // 32 bytes
    s[25] = 64;  // volume
    s[29] = 16;  // loop length 32 bytes
    const std::size_t order = 20 + 31 * 30;
    m[order] = 1;        // song length
    m[order + 1] = 127;  // restart
    std::memcpy(&m[order + 2 + 128], "M.K.", 4);
    bytes pattern(64 * 4 * 4, 0);
    for (int row = 0; row < 64; row += 4) {
        unsigned char* note = &pattern[static_cast<std::size_t>(row) * 16];
        note[0] = 0x10 | 0x01;  // sample 1 (high nibble), period 0x1ac (C-2)
        note[1] = 0xac;
    }
    m.insert(m.end(), pattern.begin(), pattern.end());
    for (int i = 0; i < 32; ++i)
        m.push_back(i < 16 ? 0x40 : 0xc0);
    return m;
}

bytes wav16_stereo()
{
    bytes w = fuzz::small_wav();
    w[22] = 2;   // channels
    w[34] = 16;  // bits
    w[32] = 4;   // block align
    return w;
}

// The byte of sound.cfg as the game writes it: through the packfile layer
// under the data password.
bytes stored_choice(const bytes& plain)
{
    const char* name = "seed-sound.cfg";
    PACKFILE* f = pack_fopen(name, "wb");
    if (!f)
        std::exit(1);
    if (!plain.empty())
        pack_fwrite(plain.data(), static_cast<long>(plain.size()), f);
    pack_fclose(f);
    std::string error;
    bytes b = datbuild::read_file(name, error);
    std::remove(name);
    return b;
}

// hiscore.dat as the game writes it, under `password`, from a table.
bytes saved_table(const hiscore_entry table[hiscore_count], const char* password)
{
    fuzz::in_scratch here;
    packfile_password(password);
    std::remove(hiscore_file);
    if (!hiscore_save(table)) {
        std::fprintf(stderr, "fuzz_seeds: cannot save a hall of fame\n");
        std::exit(1);
    }
    packfile_password(qzd_data_password);
    bytes b = fuzz::read_file(hiscore_file);
    std::remove(hiscore_file);
    return b;
}

// A packed packfile of any bytes under the hall-of-fame password.
bytes packed(const bytes& image)
{
    fuzz::in_scratch here;
    packfile_password(qzd_hiscore_password);
    PACKFILE* f = pack_fopen("seed.dat", "wp");
    if (!f)
        std::exit(1);
    pack_fwrite(image.data(), static_cast<long>(image.size()), f);
    pack_fclose(f);
    packfile_password(qzd_data_password);
    bytes b = fuzz::read_file("seed.dat");
    std::remove("seed.dat");
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0)
            content_dir = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            out_dir = argv[i + 1];
    }
    if (content_dir.empty() || out_dir.empty()) {
        std::fprintf(stderr, "usage: fuzz_seeds --content DIR --out DIR\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    packfile_password(qzd_data_password);

    // The pictures: the real ones as the builder encodes them, also run-length
    // compressed, and small crafted ones (too small for the game: refused).
    const char* const pictures[4][2] = {{"bobs", "bobs.png"}, {"blocks", "blocks.png"}, {"font", "font.png"},
                                        {"title", "title.png"}};
    for (unsigned char i = 0; i < 4; ++i) {
        const bytes png = load(pictures[i][1]);
        datbuild::indexed_image image;
        if (datbuild::read_png(png, image)) {
            std::fprintf(stderr, "fuzz_seeds: %s does not read\n", pictures[i][1]);
            return 1;
        }
        const bytes lbm = datbuild::encode_lbm(image);
        seed("picture", std::string("real-") + pictures[i][0] + ".lbm", with_selector(i, lbm));
        seed("picture", std::string("real-") + pictures[i][0] + "-byterun1.lbm",
             with_selector(i, compress_lbm(lbm, image.w, image.h)));
        seed("picture", std::string("small-") + pictures[i][0] + ".lbm",
             with_selector(i, datbuild::encode_lbm(small_picture(8, 6, 4))));
        seed("datbuild_png", std::string("real-") + pictures[i][1], png);
    }
    seed("picture", "small-odd-width.lbm", with_selector(0, datbuild::encode_lbm(small_picture(13, 3, 200))));
    seed("picture", "blank-title.lbm", with_selector(3, fuzz::blank_lbm(320, 256)));
    seed("datbuild_png", "real-tileset.png", load("tileset.png"));

    // The sounds.
    for (const char* wav : {"die.wav", "collect.wav"}) {
        seed("sample", std::string("real-") + wav, load(wav));
        seed("datbuild_wav", std::string("real-") + wav, load(wav));
    }
    for (const char* target : {"sample", "datbuild_wav"}) {
        seed(target, "small-8bit-mono.wav", fuzz::small_wav());
        seed(target, "small-16bit-stereo.wav", wav16_stereo());
    }

    // The music: the real module, a tiny ProTracker one, and the real one's
    // first 4 KB (a module cut short).
    const bytes xm = load("module.xm");
    for (const char* target : {"module", "datbuild_module"}) {
        seed(target, "real-module.xm", xm);
        seed(target, "tiny.mod", tiny_mod());
        seed(target, "cut-short.xm", bytes(xm.begin(), xm.begin() + 4096));
    }

    // The world: the real map object, and one byte short and one too many.
    std::vector<unsigned char> codes;
    std::vector<std::string> names;
    const bytes tmx = load("world.tmx");
    const bytes rooms = load("rooms.txt");
    if (datbuild::read_tmx(tmx, codes) || datbuild::read_room_names(rooms, names)) {
        std::fprintf(stderr, "fuzz_seeds: the world does not read\n");
        return 1;
    }
    const bytes world = datbuild::make_world(codes, names);
    seed("map", "real-world.map", world);
    seed("map", "one-short.map", bytes(world.begin(), world.end() - 1));
    bytes longer = world;
    longer.push_back(0);
    seed("map", "one-too-many.map", longer);
    seed("map", "empty.map", {});
    seed("datbuild_tmx", "real-world.tmx", tmx);
    std::string small_tmx =
        "<?xml version=\"1.0\"?>\n<map width=\"400\" height=\"250\" tilewidth=\"8\" tileheight=\"8\" infinite=\"0\">\n"
        " <tileset firstgid=\"1\" source=\"tiles.tsx\"/>\n <layer id=\"1\" width=\"400\" height=\"250\">\n"
        "  <data encoding=\"csv\">\n";
    for (int i = 0; i < 400 * 250; ++i)
        small_tmx += i == 0 ? "33" : i % 400 == 0 ? ",\n0" : ",0";
    small_tmx += "\n</data>\n </layer>\n</map>\n";
    seed("datbuild_tmx", "plain-world.tmx", text(small_tmx));
    seed("datbuild_tmx", "no-layer.tmx",
         text("<map width=\"400\" height=\"250\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\"/></map>"));
    seed("datbuild_rooms", "real-rooms.txt", rooms);
    std::string crafted_rooms = "# names\r\n";
    for (int r = 0; r < 100; ++r)
        crafted_rooms += (r < 10 ? "0" : "") + std::to_string(r) + " " + std::string(static_cast<std::size_t>(r % 31), 'A') + "\r\n";
    seed("datbuild_rooms", "crlf-rooms.txt", text(crafted_rooms));

    // The information text.
    seed("datbuild_readme", "real-readme.txt", load("readme.txt"));
    seed("datbuild_readme", "no-star.txt", text("QUAXEL ZUNDO\n\nno end mark\n"));
    seed("datbuild_readme", "star-at-end.txt", text(std::string(79, 'x') + "\n*\n"));

    // The information text: the real one, one too long for the screen, CR LF
    // line ends, more lines than the screen's rows with the '*' far down,
    // lines that wrap, and bytes outside the font.
    const bytes readme = load("readme.txt");
    seed("readme", "real-readme.txt", readme);
    std::string many;
    for (int i = 0; i < 300; ++i)
        many += (i == 260 ? "*" : "line ") + std::to_string(i) + (i % 7 == 0 ? std::string(90, '=') : "") + "\n";
    seed("readme", "300-lines.txt", text(many));
    seed("readme", "too-long.txt", text(std::string(20001, 'x') + "*"));
    seed("readme", "crlf.txt", text("first\r\nsecond\r\n*\r\n"));
    bytes binary;
    for (int i = 0; i < 512; ++i)
        binary.push_back(static_cast<unsigned char>(i * 37));
    seed("readme", "bytes.bin", binary);

    // hiscore.dat: tables as the game saves them, one under the data
    // password (another build's file), the plain bytes without a packfile,
    // short and long images, an empty file.
    hiscore_entry table[hiscore_count];
    hiscore_defaults(table);
    seed("hiscore", "defaults.dat", saved_table(table, qzd_hiscore_password));
    for (int i = 0; i < hiscore_count; ++i) {
        const std::string name = "Player " + std::to_string(i);
        std::memset(table[i].name, 0, sizeof table[i].name);
        std::memcpy(table[i].name, name.data(), name.size());
        table[i].items = 160 - i;
        table[i].rooms = 100 - i / 2;
        table[i].elapsed = 600 + 17 * i;
    }
    seed("hiscore", "ranked.dat", saved_table(table, qzd_hiscore_password));
    seed("hiscore", "other-password.dat", saved_table(table, qzd_data_password));
    bytes image(hiscore_file_bytes);
    hiscore_encode(table, image.data());
    seed("hiscore", "plain-bytes.dat", image);
    seed("hiscore", "short.dat", packed(bytes(image.begin(), image.begin() + 100)));
    bytes longer_image = image;
    longer_image.resize(5000, 0x41);
    seed("hiscore", "long.dat", packed(longer_image));
    for (int i = 0; i < hiscore_count; ++i) {
        std::memset(table[i].name, 'N', sizeof table[i].name);  // no terminator
        table[i].items = i % 2 ? -2147483647 - 1 : 2147483647;
        table[i].rooms = -i;
        table[i].elapsed = i % 3 ? -2147483647 - 1 : 2147483647;
    }
    seed("hiscore", "damaged-records.dat", saved_table(table, qzd_hiscore_password));
    seed("hiscore", "empty.dat", {});

    // sound.cfg: every choice as the game stores it, the "no choice" value,
    // an empty file and one of two bytes; and the plain byte (a file not
    // written by the game).
    for (int v : {0, 1, 2, 5, 9, 10, 100, 255})
        seed("sound_cfg", "choice-" + std::to_string(v) + ".cfg", stored_choice({static_cast<unsigned char>(v)}));
    seed("sound_cfg", "empty.cfg", {});
    seed("sound_cfg", "two-bytes.cfg", stored_choice({1, 2}));
    seed("sound_cfg", "plain-one.cfg", {1});
    return 0;
}
