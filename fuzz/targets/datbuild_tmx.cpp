// The datafile builder's reader of the Tiled world map. A map it reads gives
// exactly 400 x 250 tile codes, and with the room names they make the
// 120000-byte map object the game requires.
#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "tools/datbuild/content.h"

QZD_FUZZ_TARGET(datbuild_tmx)
{
    std::vector<unsigned char> codes;
    if (datbuild::read_tmx(fuzz::bytes(data, data + size), codes))
        return;
    if (codes.size() != 400u * 250u)
        fuzz::fail("datbuild_tmx", "a map read with the wrong number of cells");
    const std::vector<std::string> names(100, "ROOM");
    const datbuild::bytes world = datbuild::make_world(codes, names);
    if (world.size() != 120000)
        fuzz::fail("datbuild_tmx", "a world of the wrong size");
    // Cell (x, y) of the big map is cell (x mod 40, y mod 25) of room
    // 10 (y / 25) + x / 40.
    for (int y = 0; y < 250; y += 7)
        for (int x = 0; x < 400; x += 3)
            if (world[1200 * (y / 25 * 10 + x / 40) + 40 * (y % 25) + x % 40] != codes[400 * y + x])
                fuzz::fail("datbuild_tmx", "a cell landed in the wrong place of the world");
}
