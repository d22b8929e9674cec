// Small hand-made worlds for the player and game-loop tests: blank pictures,
// an empty world with the real tile table, and helpers to put tiles and
// pixels where a test needs them.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "enemies/nasta.h"
#include "play/contact.h"
#include "play/game.h"
#include "play/zundo.h"
#include "shell/resources.h"
#include "support.h"
#include "world/blockdat.h"
#include "world/draw.h"
#include "world/map.h"

namespace play_test {

constexpr int room = start_room;

// Some tile codes by what the physics makes of them.
constexpr int wall = 1;          // air 0, passable 0
constexpr int platform = 4;      // air 0, passable 1: footing that can be walked through
constexpr int stair_up_right = 11;  // ramp 2
constexpr int stair_up_left = 10;   // ramp 1
constexpr int belt_left = 66;    // kind 4
constexpr int belt_right = 67;   // kind 3
constexpr int airy = 32;         // air 10: neither footing nor a drop
constexpr int item = 44;
constexpr int item2 = 45;
constexpr int deadly = 14;
constexpr int safe_floor = 80;

// Puts a tile code into both world buffers (so that game_setup keeps it).
inline void put(int col, int row, int code, int in_room = room)
{
    const int pos = in_room * room_bytes + row * room_cols + col;
    map[pos] = static_cast<unsigned char>(code);
    maptmp[pos] = static_cast<unsigned char>(code);
}

inline void row_of(int row, int from_col, int to_col, int code, int in_room = room)
{
    for (int c = from_col; c <= to_col; ++c)
        put(c, row, code, in_room);
}

inline int code_at(int col, int row, int in_room = room)
{
    return map[in_room * room_bytes + row * room_cols + col];
}

// The 8x8 sheet image of a tile code (its ordinary image; the variation
// image is 32 pixels higher).
inline int tile_x(int code) { return 8 * ((code - 1) % 40); }
inline int tile_y(int code) { return 200 + 8 * ((code - 1) / 40); }

// Fills all eight player cells of the sprite sheet with colour c.
inline void solid_player(int c = 2)
{
    rectfill(sprites, 0, player_cells_y, 127, player_cells_y + 15, c);
}

struct world : ::testing::Test {
    void SetUp() override
    {
        test_support::blank_resources();
        std::memset(map, 0, world_bytes);
        std::memset(maptmp, 0, world_bytes);
        std::memset(vari, 0, vari_size);
        init_blockdat();
        init_frames();
        clear_nastas();
        init_zundo();
        sounds_started = {};
    }

    // One pass of the player update with these keys held, as the frame runs
    // it: the first half, the input, the second half.
    static void step(std::uint8_t keys = 0)
    {
        zundo_update_first();
        zundo.key_right = (keys & in_right) ? 1 : 0;
        zundo.key_left = (keys & in_left) ? 1 : 0;
        zundo.key_jump = (keys & in_jump) ? 1 : 0;
        zundo_update_second();
    }

    // Stands the player on the floor whose top cell row is `row`.
    static void stand(int x, int row)
    {
        zundo.x = x;
        zundo.y = 8 * row;
        zundo.airborne = 0;
    }
};

}  // namespace play_test
