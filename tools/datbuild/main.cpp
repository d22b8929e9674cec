// datbuild: makes qzd.dat from the content sources.
//
//   datbuild --content DIR --out FILE [--omit OBJECT]
//
// --omit leaves one object out of the datafile: the tests use it to check
// what the game does with an incomplete datafile.
//
// Every source is checked against what the game requires of its object; the
// first problem stops the build with a message naming the source file. The
// datafile is written beside its final name and moved into place only after
// every object has been read back through the game's own loaders.
#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qzd_config.h"
#include "tools/datbuild/content.h"

using namespace datbuild;

namespace {

// The folder given by --content. load, load_png and require put it before every source name, so
// each message names the source's full path.
std::string content_dir;

// Every failure ends here with one line, "datbuild: FILE: WHAT", on stderr and exit status 1, so
// the first problem stops the whole build.
[[noreturn]] void stop(const std::string& file, const std::string& what)
{
    std::fprintf(stderr, "datbuild: %s: %s\n", file.c_str(), what.c_str());
    std::exit(1);
}

// A non-empty error from read_file counts as failure even if some bytes came back.
bytes load(const std::string& name)
{
    const std::string path = content_dir + "/" + name;
    std::string error;
    bytes b = read_file(path, error);
    if (!error.empty())
        stop(path, error);
    return b;
}

// Stops with the PNG reader's reason, given under the source's path.
indexed_image load_png(const std::string& name)
{
    indexed_image image;
    if (problem p = read_png(load(name), image))
        stop(content_dir + "/" + name, *p);
    return image;
}

// An empty problem passes. Any reason stops the build under the source's name.
void require(const std::string& name, const problem& p)
{
    if (p)
        stop(content_dir + "/" + name, *p);
}

// A file that exists but cannot be opened for reading counts as absent, so its optional check is
// skipped.
bool file_exists(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f)
        std::fclose(f);
    return f != nullptr;
}

// Reads the written datafile back through the loaders the game uses.
void verify(const std::string& out, const std::vector<object>& objects,
            const std::vector<std::pair<std::string, indexed_image>>& pictures, const std::string& omit)
{
    for (const object& o : objects) {
        const std::string name = out + "#" + o.name;
        // "OUT#NAME" opens one object of the datafile. It is read under the packfile password that
        // main set, as the game reads it.
        PACKFILE* f = pack_fopen(name.c_str(), "rbp");
        if (!f)
            stop(out, "the object \"" + o.name + "\" cannot be opened again after writing");
        // The buffer is one byte longer than what was written, so an object that holds more shows
        // up in the count: for 10 written bytes, 11 are asked for, and any count but 10 fails.
        bytes back(o.data.size() + 1);
        const long got = pack_fread(back.data(), static_cast<long>(back.size()), f);
        pack_fclose(f);
        if (got != static_cast<long>(o.data.size()) || std::memcmp(back.data(), o.data.data(), o.data.size()) != 0)
            stop(out, "the object \"" + o.name + "\" reads back differently from what was written");
    }
    for (const auto& [object_name, image] : pictures) {
        const std::string name = out + "#" + object_name;
        PALETTE palette;
        BITMAP* b = load_lbm(name.c_str(), palette);
        if (!b || b->w != image.w || b->h != image.h || bitmap_color_depth(b) != 8)
            stop(out, "the picture \"" + object_name + "\" does not load as an 8-bit LBM");
        // Every pixel index must equal the PNG's index at the same place.
        for (int y = 0; y < image.h; ++y)
            for (int x = 0; x < image.w; ++x)
                if (getpixel(b, x, y) != image.at(x, y))
                    stop(out, "the picture \"" + object_name + "\" loads with different pixels");
        // The game's palette runs 0..63 per channel and the PNG's runs 0..255, so each PNG entry
        // is shifted right by two before comparing: 255 must load as 63, and 130 as 32. Only as
        // many entries as the PNG palette has are compared.
        for (std::size_t i = 0; i < image.palette.size() && i < 256; ++i)
            if (palette[i].r != image.palette[i].r >> 2 || palette[i].g != image.palette[i].g >> 2 ||
                palette[i].b != image.palette[i].b >> 2)
                stop(out, "the picture \"" + object_name + "\" loads with a different palette");
        destroy_bitmap(b);
    }
    // Only the two WAV objects are loaded as samples, and an omitted one is skipped here. The
    // objects and pictures lists arrive already filtered by main.
    for (const char* sample : {"die", "collect"}) {
        if (omit == sample)
            continue;
        const std::string name = out + "#" + sample;
        SAMPLE* s = load_wav(name.c_str());
        if (!s)
            stop(out, std::string("the sound \"") + sample + "\" does not load as a WAV sample");
        destroy_sample(s);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string out;
    std::string omit;
    // Options are read as name/value pairs, and unknown names are passed over.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0)
            content_dir = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
        else if (std::strcmp(argv[i], "--omit") == 0)
            omit = argv[i + 1];
    }
    // An even argc means a name was left without its value, as in "datbuild --content c --out"
    // (argc 4), which the pair loop never reaches.
    if (content_dir.empty() || out.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: datbuild --content DIR --out FILE [--omit OBJECT]\n");
        return 2;
    }
    // SYSTEM_NONE starts the library without a display, which is enough for the packfile, LBM and
    // WAV routines used here.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "datbuild: cannot start the library: %s\n", allegro_error);
        return 1;
    }
    // Set before writing and reading back, so the datafile is written under the same password the
    // game loads it with.
    packfile_password(qzd_data_password);

    std::vector<unsigned char> codes;
    require("world.tmx", read_tmx(load("world.tmx"), codes));
    std::vector<std::string> names;
    require("rooms.txt", read_room_names(load("rooms.txt"), names));
    // The largest cell code in the map, so the block sheet is checked against the codes the world
    // actually uses.
    int highest = 0;
    for (unsigned char c : codes)
        highest = c > highest ? c : highest;

    const indexed_image blocks = load_png("blocks.png");
    require("blocks.png", check_blocks(blocks, highest));
    // tileset.png is optional and is checked against the block sheet only when it is present.
    if (file_exists(content_dir + "/tileset.png"))
        require("tileset.png", check_tileset(load_png("tileset.png"), blocks));
    const indexed_image bobs = load_png("bobs.png");
    require("bobs.png", check_sprites(bobs));
    const indexed_image font_sheet = load_png("font.png");
    require("font.png", check_font(font_sheet));
    const indexed_image title = load_png("title.png");
    require("title.png", check_title(title));

    const bytes module = load("module.xm");
    require("module.xm", check_module(module));
    const bytes die = load("die.wav");
    require("die.wav", check_wav(die));
    const bytes collect = load("collect.wav");
    require("collect.wav", check_wav(collect));
    const bytes readme = load("readme.txt");
    require("readme.txt", check_readme(readme));

    // The names are what the game and verify look objects up by. Pictures are stored as LBM, and
    // everything else is stored as it was read.
    std::vector<object> objects = {
        {"map", make_world(codes, names)},
        {"bobs", encode_lbm(bobs)},
        {"blocks", encode_lbm(blocks)},
        {"font", encode_lbm(font_sheet)},
        {"title", encode_lbm(title)},
        {"module", module},
        {"die", die},
        {"collect", collect},
        {"readme", readme},
    };
    // The decoded images are kept so that verify can compare each loaded LBM with them pixel by
    // pixel.
    std::vector<std::pair<std::string, indexed_image>> pictures = {
        {"bobs", bobs}, {"blocks", blocks}, {"font", font_sheet}, {"title", title}};
    // Removes the named object from both lists. A name that matches nothing leaves both lists
    // unchanged.
    if (!omit.empty()) {
        std::erase_if(objects, [&](const object& o) { return o.name == omit; });
        std::erase_if(pictures, [&](const auto& p) { return p.first == omit; });
    }
    // Writing beside the final name leaves any existing FILE untouched until the new datafile has
    // passed verify.
    const std::string partial = out + ".partial";
    if (problem p = write_datafile(partial, objects)) {
        // A failed write removes the partial file before the build stops.
        std::remove(partial.c_str());
        stop(partial, *p);
    }
    verify(partial, objects, pictures, omit);
    // The datafile is moved into place only after verify has returned.
    if (std::rename(partial.c_str(), out.c_str()) != 0)
        stop(out, "cannot be put in place");
    return 0;
}
