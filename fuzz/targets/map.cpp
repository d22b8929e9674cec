// The world map as the game takes it: start-up's check_map of "qzd.dat#map"
// and read_world at a game start, then the rooms drawn and a game played on
// whatever bytes the object holds. Start-up accepts exactly 120000 bytes and
// nothing else; what it accepts is what the game reads; any tile codes draw,
// and a game in any room of any world keeps the player's place in range.
#include <allegro.h>

#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "enemies/nasta.h"
#include "play/game.h"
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
    const int picked = data[0] % room_count;
    for (int room : {start_room, picked}) {
        zundo.room = room;
        draw_map(1);
        draw_map(0);
        draw_map(-1);
        skrollaa();
    }

    // A game in the picked room, the player somewhere the input says, the
    // input's bytes as the frames' keys (never ESC).
    game_setup();
    zundo.room = picked;
    zundo.x = 4 + data[1] % 312;
    zundo.y = 17 + data[2] % 182;
    zundo.start_x = zundo.x;
    zundo.start_y = zundo.y;
    set_nastas();
    for (int f = 0; f < 120; ++f) {
        const auto bits = static_cast<std::uint8_t>(data[3 + f] & (in_right | in_left | in_jump));
        const game_end end = game_frame(frame_input{bits});
        if (zundo.room < 0 || zundo.room > 99)
            fuzz::fail("map", "the room left 0..99");
        if (end != game_end::none)
            break;
        if (zundo.x < 4 || zundo.x > 315 || zundo.y < 17 || zundo.y > 198)
            fuzz::fail("map", "the player left the screen between frames");
    }
}
