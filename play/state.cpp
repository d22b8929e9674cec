#include "play/state.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "play/game.h"
#include "shell/resources.h"

namespace {

// Parts hashed as their bytes must have no padding, or the hash would read
// bytes that mean nothing.
static_assert(std::has_unique_object_representations_v<nasta_slot>);
static_assert(std::has_unique_object_representations_v<block_entry>);
static_assert(std::has_unique_object_representations_v<random_state>);
static_assert(std::has_unique_object_representations_v<RGB>);

// The player record is 31 ints, the three key bytes, padding, then the room
// and the visited flags. If a field is added these fail: hash it too.
static_assert(offsetof(zundo_record, key_right) == 31 * sizeof(int));
static_assert(offsetof(zundo_record, key_jump) == offsetof(zundo_record, key_right) + 2);
static_assert(sizeof(zundo_record) == offsetof(zundo_record, room) + 101 * sizeof(int));

constexpr int flash_entry = 15;

struct running_hash {
    std::uint64_t h = hash_start;
    void add(const void* data, std::size_t bytes) { h = hash64(data, bytes, h); }
};

// A bijection of 64-bit words that spreads every bit over the whole word.
std::uint64_t mix(std::uint64_t x)
{
    x *= 0x9e3779b97f4a7c15ull;
    return x ^ (x >> 32);
}

// The one list of the game's state. `op` is told about every part of the
// saved record `s` (const when only read): plain globals with their copy, and the four parts that need more than a
// copy (the player record's padding, the images inside the tile sheet, the
// palette entry and the clock).
template <class State, class Op>
void each_part(State& s, Op& op)
{
    op.plain(map, s.map, sizeof s.map);
    op.player(s.zundo);
    op.enemies(s.nasta);
    op.plain(frame, s.frame, sizeof s.frame);
    op.plain(mir, s.mir, sizeof s.mir);
    op.plain(block, s.block, sizeof s.block);
    op.plain(&blokki, &s.blokki, sizeof s.blokki);
    op.plain(vari, s.vari, sizeof s.vari);
    op.plain(&rng, &s.rng, sizeof s.rng);
    for (int i = 0; i < animated_tile_count; ++i)
        op.tile(animated_tiles[i], s.tiles[i]);
    op.plain(&scroll_phase, &s.scroll_phase, sizeof s.scroll_phase);
    op.plain(&cycle, &s.cycle, sizeof s.cycle);
    op.plain(&joystik, &s.joystik, sizeof s.joystik);
    op.clock(s.age);
    op.colour(s.flash);
}

struct saver {
    void plain(const void* live, void* saved, std::size_t bytes) { std::memcpy(saved, live, bytes); }
    void player(zundo_record& saved) { saved = zundo; }
    void enemies(nasta_slot* saved) { std::memcpy(saved, nasta, sizeof nasta); }
    void tile(sheet_cell at, unsigned char* saved)
    {
        for (int row = 0; row < 8; ++row)
            std::memcpy(saved + 8 * row, blocks->line[at.y + row] + at.x, 8);
    }
    void clock(std::int64_t& saved) { saved = game_retraces(); }
    void colour(RGB& saved) { get_color(flash_entry, &saved); }
};

struct restorer {
    void plain(void* live, const void* saved, std::size_t bytes) { std::memcpy(live, saved, bytes); }
    void player(const zundo_record& saved) { zundo = saved; }
    void enemies(const nasta_slot* saved) { std::memcpy(nasta, saved, sizeof nasta); }
    void tile(sheet_cell at, const unsigned char* saved)
    {
        for (int row = 0; row < 8; ++row)
            std::memcpy(blocks->line[at.y + row] + at.x, saved + 8 * row, 8);
    }
    void clock(std::int64_t saved) { set_game_retraces(saved); }
    void colour(const RGB& saved) { set_color(flash_entry, &saved); }
};

struct hasher {
    running_hash h;
    void plain(const void*, const void* saved, std::size_t bytes) { h.add(saved, bytes); }
    void player(const zundo_record& z)
    {
        h.add(&z, offsetof(zundo_record, key_jump) + 1);
        h.add(&z.room, sizeof z - offsetof(zundo_record, room));
    }
    // A free slot keeps the position and step of its last enemy, but nothing
    // reads them again (a new enemy overwrites them): only its type counts.
    void enemies(const nasta_slot* saved)
    {
        for (int i = 0; i < nasta_count; ++i) {
            if (saved[i].type != 0)
                h.add(&saved[i], sizeof saved[i]);
            else
                h.add(&saved[i].type, sizeof saved[i].type);
        }
    }
    void tile(sheet_cell, const unsigned char* saved) { h.add(saved, 64); }
    void clock(std::int64_t saved) { h.add(&saved, sizeof saved); }
    void colour(const RGB& saved) { h.add(&saved, sizeof saved); }
};

// Scratch for hashing the live state; a frame loop that hashes every frame
// allocates nothing.
game_state scratch;

}  // namespace

std::uint64_t hash64(const void* data, std::size_t bytes, std::uint64_t h)
{
    const auto* p = static_cast<const unsigned char*>(data);
    // Four independent lanes, so that the multiplications overlap.
    std::uint64_t a = h, b = h + 1, c = h + 2, d = h + 3;
    std::size_t i = 0;
    for (; i + 32 <= bytes; i += 32) {
        std::uint64_t w[4];
        std::memcpy(w, p + i, 32);
        a = mix(a ^ w[0]);
        b = mix(b ^ w[1]);
        c = mix(c ^ w[2]);
        d = mix(d ^ w[3]);
    }
    for (; i < bytes; i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p + i, bytes - i < 8 ? bytes - i : 8);
        a = mix(a ^ w);
    }
    std::uint64_t out = mix(h ^ bytes);
    for (std::uint64_t lane : {a, b, c, d})
        out = mix(out ^ lane);
    return out;
}

void save_state(game_state& out)
{
    saver op;
    each_part(out, op);
}

void restore_state(const game_state& in)
{
    restorer op;
    each_part(in, op);
}

std::uint64_t state_hash(const game_state& s)
{
    hasher op;
    each_part(s, op);
    return op.h.h;
}

std::uint64_t state_hash()
{
    save_state(scratch);
    return state_hash(scratch);
}
