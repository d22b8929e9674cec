// A small world for the enemy tests: an empty map, blank bitmaps, the enemy
// tables set, the player parked far from everything in room 51 and the
// generator seeded as at a game start.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>

#include "enemies/nasta.h"
#include "play/game.h"
#include "play/zundo.h"
#include "shell/resources.h"
#include "support.h"
#include "world/map.h"
#include "world/random.h"

namespace enemies_test {

constexpr int room = 51;

inline void put(int in_room, int col, int row, int code)
{
    map[in_room * 1200 + row * 40 + col] = static_cast<unsigned char>(code);
}

// The sheet corner of cell n by the band layout (8 by 10 cells a band,
// bands 144 pixels apart), worked out independently of the game's stepwise rule.
inline void band_corner(int n, int& x, int& y)
{
    const int b = n / 80;
    x = 16 * (n % 8 + 9 * b);
    y = 16 * (2 + n / 8 - 10 * b);
}

// Fills every enemy cell n (0..239) of the sprite sheet with colour n + 1, so
// that a pixel of bmp tells which cell was drawn there.
inline void paint_cells()
{
    for (int n = 0; n < 240; ++n) {
        int x, y;
        band_corner(n, x, y);
        rectfill(sprites, x, y, x + 15, y + 15, n + 1);
    }
}

class EnemiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_support::blank_resources();
        std::memset(map, 0, sizeof map);
        init_frames();
        zundo = zundo_record{};
        zundo.room = room;
        zundo.facing = 1;
        zundo.x = 300;  // the player's image lies at (292..307, 20..35)
        zundo.y = 40;
        for (auto& n : nasta)
            n = nasta_slot{};
        cycle = 0;
        qzd_srandom(42);
    }

    // One enemy in slot 0, as if placed, with a step of its own.
    static void one(int x, int y, int dx, int dy, int type)
    {
        nasta[0] = nasta_slot{x, y, dx, dy, type};
    }
};

}  // namespace enemies_test
