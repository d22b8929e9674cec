// The whole state of a game in progress, listed once: everything a frame of
// the simulation reads or writes and that lasts from one frame to the next.
//
// A saved state is a plain fixed-size record (about 124 KB); saving and
// restoring are copies, so a search can go back to any saved frame. The hash
// identifies a state: two runs that reach the same state have the same hash.
// Save, restore and hash all walk the one list in state.cpp; a part added to
// the game's state must be added there, or restores go wrong silently.
//
// What is not in it, because no frame reads it: the back buffer (redrawn from
// scratch every frame), the constant pictures (the sprite sheet and the tile
// sheet apart from its eight animated images), the start-up palette, the
// pristine world maptmp, the music's position and pause state, and the
// keyboard. The live game's wall-clock start is not in it either; the
// headless clock is (as the game's age in retraces).
#pragma once

#include <allegro.h>

#include <cstddef>
#include <cstdint>

#include "enemies/nasta.h"
#include "play/zundo.h"
#include "world/blockdat.h"
#include "world/draw.h"
#include "world/map.h"
#include "world/random.h"

// The eight animated images of the tile sheet, 8x8 each, in skrollaa's order.
constexpr int animated_tile_count = 8;
struct sheet_cell {
    int x, y;
};
constexpr sheet_cell animated_tiles[animated_tile_count] = {
    {8, 216}, {200, 208}, {208, 208}, {56, 184}, {8, 184}, {200, 176}, {208, 176}, {56, 216},
};

struct game_state {
    unsigned char map[world_bytes];                    // the working world: collected items are gone
    zundo_record zundo;                                // the player
    nasta_slot nasta[nasta_count];                     // the enemy slots
    int frame[40];                                     // enemy animation tables (set at every game start)
    int mir[40];
    block_entry block[block_table_size];               // the tile property table
    int blokki;
    unsigned char vari[vari_size];                     // the tile variation pattern
    random_state rng;                                  // the shared generator
    unsigned char tiles[animated_tile_count][8 * 8];   // the animated tile images, as they stand
    int scroll_phase;                                  // their phase, 0..7
    int cycle;                                         // the frame counter
    unsigned char joystik;                             // joystick switch
    std::int64_t age;                                  // the game's clock, retraces since its set-up
    RGB flash;                                         // palette entry 15 as the game set it last
};

// A 64-bit hash of `bytes` bytes, continuing from `h` (so parts can be
// chained). A multiply-xorshift mix of 8-byte words in four lanes: a state is
// about 128 KB and a search hashes many, so it must be fast; it is not meant
// to withstand anyone crafting collisions. Words are read in the machine's
// byte order (little-endian on the machines the game is built for).
constexpr std::uint64_t hash_start = 0xcbf29ce484222325ull;
std::uint64_t hash64(const void* data, std::size_t bytes, std::uint64_t h = hash_start);

// Copies the live state into `out`.
void save_state(game_state& out);

// Makes `in` the live state again: the globals, the animated images in the
// tile sheet, palette entry 15 and the game's clock.
void restore_state(const game_state& in);

// The hash of a state, part by part in the list's order (the player record
// without its padding bytes, which mean nothing).
std::uint64_t state_hash(const game_state& s);

// The hash of the live state, without keeping a copy.
std::uint64_t state_hash();
