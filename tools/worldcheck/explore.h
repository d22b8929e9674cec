// The world checker: explores every state the player can reach from the
// start of a game, through the game's own frame code (the two halves of the
// player update with the contact scan, the room change and the death), and
// proves the world playable: every room entered, every item touched, and no
// place where the player is stuck.
//
// Enemies are left out: none is spawned into the exploration and the enemy
// step never runs, so what is proven is what the tiles allow.
//
// A state is only what the future of the player depends on (see
// explore.cpp): the room, the position, the motion state, the facing and the
// remembered stair codes beside the screen edges. Items are put back after
// every frame, so that what is reachable does not depend on the order in
// which they are collected.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

struct zundo_record;

namespace worldcheck {

// The player's state between two frames, reduced to what his future depends
// on (explore.cpp says what is left out and why). The solver (tools/solver)
// plans its routes over the same states.
struct pstate {
    int room, x, y;
    int airborne, dy, jump_dx, air_count, facing;
    bool left_ramp, right_ramp;
};

// The canonical state of a player record.
pstate canonical(const zundo_record& z);
// Whether the state fits its 42-bit key.
bool encodable(const pstate& s);
std::uint64_t encode(const pstate& s);
pstate decode(std::uint64_t key);
// Puts a state into the live player record, the rest of it as a game
// starts (8 lives, no items), ready for the next frame's player update.
void load(const pstate& s);

// What the world must satisfy. The defaults are the game's own rules.
struct rules {
    // Rooms that must be entered; the game needs all 100.
    std::bitset<100> rooms_required = std::bitset<100>().set();
    // The number of items the world must hold (-1: any).
    int items_expected = 160;
    // Failures listed in full; beyond it they are only counted.
    int failures_listed = 40;
};

enum class failure_kind {
    item_count,        // the world holds another number of items
    room_unreached,    // a room is never entered
    item_unreached,    // an item is never touched by the contact scan
    trapped,           // states from which neither the start nor a death can be reached
    respawn_trap,      // after a death here the start can never be reached again
};

struct failure {
    failure_kind kind;
    int room;      // -1 when the failure belongs to no room
    int x, y;      // pixel position in the room (cell grid), or the item's cell
    std::string why;
};

struct summary {
    int rooms_reached = 0;
    int items_total = 0;
    int items_reached = 0;
    std::int64_t states = 0;       // distinct states explored
    std::int64_t transitions = 0;  // frames simulated
    std::int64_t respawn_points = 0;
    int deepest_fall = 0;          // the largest air_count of a landing that was survived
    int deepest_fall_room = -1;
    int deepest_fall_x = 0, deepest_fall_y = 0;
    bool deepest_fall_on_safe_floor = false;
    double seconds = 0;
    std::vector<failure> failures;
    std::int64_t failures_total = 0;
};

// Checks the world in `maptmp` with the loaded pictures (the contact scan is
// pixel-exact, so it needs the real tile and sprite sheets). Leaves the
// game's state (map, player record, enemies) as a fresh game would have it.
summary check_world(const rules& r = rules{});

// The summary and every listed failure as text, one line each.
std::string describe(const summary& s);

const char* kind_name(failure_kind k);

}  // namespace worldcheck
