// The datafile builder's picture reader and checks (read_png and the four
// pictures' checks). A PNG it reads is consistent with its palette; a picture
// that passes the check of a role is encoded as the builder encodes it and
// must then load in the game as that picture (the builder never accepts what
// start-up refuses).
#include <allegro.h>

#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "tools/datbuild/content.h"

namespace {

void release(BITMAP*& b)
{
    if (b)
        destroy_bitmap(b);
    b = nullptr;
}

// Start-up with `picture` as the object `role` and valid stand-ins for the rest.
void must_load_as(const char* role, const datbuild::indexed_image& picture)
{
    static const char* const names[4] = {"bobs", "blocks", "font", "title"};
    static const fuzz::bytes stand_ins[4] = {fuzz::blank_lbm(416, 240), fuzz::blank_lbm(320, 232),
                                             fuzz::blank_lbm(260, 144), fuzz::blank_lbm(320, 256)};
    std::vector<std::pair<std::string, fuzz::bytes>> objects;
    for (int i = 0; i < 4; ++i)
        objects.emplace_back(names[i], std::strcmp(names[i], role) == 0 ? datbuild::encode_lbm(picture) : stand_ins[i]);
    fuzz::in_scratch here;
    fuzz::write_datafile("qzd.dat", objects);
    for (BITMAP** b : {&sprites, &blocks, &qzdfont, &title})
        release(*b);
    if (load_pictures() != nullptr)
        fuzz::fail("datbuild_png", "the builder accepted a picture that start-up refuses");
}

}  // namespace

QZD_FUZZ_TARGET(datbuild_png)
{
    fuzz::ensure_library();
    datbuild::indexed_image image;
    if (datbuild::read_png(fuzz::bytes(data, data + size), image))
        return;
    if (image.w <= 0 || image.h <= 0 || image.pixels.size() != static_cast<std::size_t>(image.w) * image.h)
        fuzz::fail("datbuild_png", "a picture read with a wrong size");
    if (image.palette.size() > 256)
        fuzz::fail("datbuild_png", "a palette of more than 256 colours");
    for (unsigned char v : image.pixels)
        if (v >= image.palette.size())
            fuzz::fail("datbuild_png", "a pixel outside the palette was let through");

    if (!datbuild::check_blocks(image, 160))
        must_load_as("blocks", image);
    if (!datbuild::check_sprites(image))
        must_load_as("bobs", image);
    if (!datbuild::check_font(image))
        must_load_as("font", image);
    if (!datbuild::check_title(image))
        must_load_as("title", image);
    datbuild::check_tileset(image, image);
}
