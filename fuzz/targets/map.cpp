// The world map as the game takes it: start-up's check_map of "qzd.dat#map"
// and read_world at a game start, then the rooms drawn from whatever bytes
// the object holds. Start-up accepts exactly 120000 bytes and nothing else;
// what it accepts is what the game reads, and any tile codes draw.
#include <allegro.h>

#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "play/zundo.h"
#include "shell/startup.h"
#include "world/blockdat.h"
#include "world/draw.h"
#include "world/map.h"

QZD_FUZZ_TARGET(map)
{
    fuzz::ensure_library();
    fuzz::in_scratch here;
    fuzz::write_datafile("qzd.dat", {{"map", fuzz::bytes(data, data + size)}});

    const bool accepted = check_map() == nullptr;
    if (accepted != (size == world_bytes))
        fuzz::fail("map", "start-up's verdict does not follow the object's length");
    std::memset(maptmp, 0, sizeof maptmp);
    read_world();
    const std::size_t held = size < world_bytes ? size : world_bytes;
    if (held && std::memcmp(maptmp, data, held) != 0)
        fuzz::fail("map", "the world read differs from the object");
    if (!accepted)
        return;

    static bool ready = false;
    if (!ready) {
        fuzz::blank_resources();
        init_blockdat();
        re_vari();
        ready = true;
    }
    std::memcpy(map, maptmp, world_bytes);
    // The start room and one more that the input picks.
    for (int room : {start_room, static_cast<int>(data[0] % room_count)}) {
        zundo.room = room;
        draw_map(1);
        draw_map(0);
        draw_map(-1);
        skrollaa();
    }
}
