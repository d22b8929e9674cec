// The four pictures as start-up loads them: "bobs", "blocks", "font" and
// "title" from qzd.dat through load_pictures, with start-up's own checks,
// remaps and palette. The first input byte picks the picture that gets the
// rest of the input; the other three are small valid stand-ins. Whatever the
// object holds, start-up either loads every picture or names the one that
// failed, and a picture that loads can be drawn from. Every object that
// start-up's check lets through must load in the library's loader exactly
// as the check decoded it.
#include <allegro.h>

#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "shell/objcheck.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "shell/text.h"

namespace {

constexpr const char* names[4] = {"bobs", "blocks", "font", "title"};

void release(BITMAP*& b)
{
    if (b)
        destroy_bitmap(b);
    b = nullptr;
}

// The library's loader against the check's own decoding.
void same_as_checked(const char* object, const lbm_picture& checked)
{
    PALETTE palette;
    for (RGB& c : palette)
        c = RGB{63, 63, 63, 0};
    BITMAP* loaded = load_lbm(object, palette);
    if (!loaded)
        fuzz::fail("picture", "the loader refused a picture that the check passed");
    if (bitmap_color_depth(loaded) != 8 || loaded->w != checked.w || loaded->h != checked.h)
        fuzz::fail("picture", "the loader made a bitmap of another size or depth");
    for (int y = 0; y < checked.h; ++y)
        for (int x = 0; x < checked.w; ++x)
            if (getpixel(loaded, x, y) != checked.pixels[static_cast<std::size_t>(y) * checked.w + x])
                fuzz::fail("picture", "the loader read other pixels than the check");
    for (int i = 0; i < checked.colours; ++i)
        if (palette[i].r != checked.palette[i][0] >> 2 || palette[i].g != checked.palette[i][1] >> 2 ||
            palette[i].b != checked.palette[i][2] >> 2)
            fuzz::fail("picture", "the loader read another palette than the check");
    destroy_bitmap(loaded);
}

}  // namespace

QZD_FUZZ_TARGET(picture)
{
    if (size < 1)
        return;
    fuzz::ensure_library();
    fuzz::in_scratch here;
    static const fuzz::bytes stand_ins[4] = {fuzz::blank_lbm(416, 240), fuzz::blank_lbm(320, 232),
                                             fuzz::blank_lbm(260, 144), fuzz::blank_lbm(320, 256)};
    const int which = data[0] % 4;
    std::vector<std::pair<std::string, fuzz::bytes>> objects;
    for (int i = 0; i < 4; ++i)
        objects.emplace_back(names[i], i == which ? fuzz::bytes(data + 1, data + size) : stand_ins[i]);
    fuzz::write_datafile("qzd.dat", objects);

    lbm_picture checked;
    const bool passes = lbm_problem(data + 1, size - 1, &checked) == nullptr;
    if (passes)
        same_as_checked((std::string("qzd.dat#") + names[which]).c_str(), checked);

    for (BITMAP** b : {&sprites, &blocks, &qzdfont, &title})
        release(*b);
    const char* bad = load_pictures();
    if (bad && std::strcmp(bad, names[which]) != 0)
        fuzz::fail("picture", "start-up blamed a picture other than the damaged one");
    if (bad)
        return;
    if (!passes)
        fuzz::fail("picture", "start-up loaded a picture that its check refuses");
    if (!sprites || !blocks || !qzdfont || !title || !bmp)
        fuzz::fail("picture", "start-up reported success but a picture is missing");
    for (BITMAP* b : {sprites, blocks, qzdfont, title})
        if (bitmap_color_depth(b) != 8)
            fuzz::fail("picture", "start-up accepted a picture that is not 8-bit");
    if (title->w < 320 || title->h < 256 || blocks->w < 320 || qzdfont->w < 260 || qzdfont->h < 144)
        fuzz::fail("picture", "start-up accepted a picture smaller than the game draws from");

    // What every screen does with them: the title background, text, tiles
    // and sprites.
    blit(title, bmp, 0, 56, 0, 0, 320, 200);
    char all[97];
    for (int i = 0; i < 96; ++i)
        all[i] = static_cast<char>(32 + i);
    all[96] = '\0';
    teksti(bmp, all, 0, 100);
    masked_blit(blocks, bmp, 0, 200, 0, 0, 320, 32);
    masked_blit(sprites, bmp, 0, 32, 100, 100, 128, 16);
}
