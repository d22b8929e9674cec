// The map of everything the player can do, without the enemies: every
// canonical player state (the world checker's, tools/worldcheck/explore.h)
// reachable from the states it was grown from, with one edge per distinct
// successor labelled by an input that leads there, and the items each state
// touches. The solver measures distances on it (nearest target, the
// heuristic of its enemy-aware search) and never takes a path from it on
// trust: every frame it keeps is played by the game's own frame code.
//
// The player's physics does not depend on the enemies, the generator or the
// items still in place (an item cell has the physics of an empty one), so
// the graph is the same for the whole game and is built once. It grows when
// the game reaches a state it does not hold yet (a respawn after a death).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/worldcheck/explore.h"

namespace solver {

// The inputs the solver plays: walking, jumping, both, and nothing. Both
// walking keys at once only turn the player, which one key also does.
constexpr std::uint8_t solver_inputs[] = {0, 1, 2, 4, 5, 6};
constexpr int solver_input_count = 6;

constexpr std::uint32_t no_state = 0xffffffffu;
constexpr std::int32_t unreachable = 0x3fffffff;

// The world checker's canonical state, reduced once more: in the air with
// dy 1 or less, any air_count of 4 or more turns into dy + 1 and air_count 0
// in the next frame (a fall started from the ground, where the checker
// keeps 4 for all of them, starts so), so they are one state.
worldcheck::pstate canonical(const zundo_record& z);
std::uint64_t key_of(const zundo_record& z);

// Whether the keys can matter in the frame that follows: on the ground, or
// on a stair (which moves an airborne player by the keys too).
bool keys_matter(const zundo_record& after_first_half);

class graph {
public:
    graph();

    // Explores everything reachable from `from` that the graph lacks yet.
    // The first call also numbers the items: the tile table must be built.
    // The live player record, map and enemies are left changed: callers
    // restore the game's state afterwards.
    void grow(const worldcheck::pstate& from);

    std::uint32_t find(std::uint64_t key) const;
    std::uint32_t find(const worldcheck::pstate& s) const { return find(worldcheck::encode(s)); }
    std::size_t size() const { return keys_.size(); }
    std::uint64_t key(std::uint32_t s) const { return keys_[s]; }
    int room(std::uint32_t s) const { return static_cast<int>(keys_[s] & 0x7f); }
    std::size_t edge_count() const { return to_.size(); }

    // The successors of a state; the input of an edge is one that leads there.
    std::uint32_t edges_begin(std::uint32_t s) const { return begin_[s]; }
    std::uint32_t edges_end(std::uint32_t s) const { return begin_[s + 1]; }
    std::uint32_t edge_to(std::uint32_t e) const { return to_[e]; }
    std::uint8_t edge_input(std::uint32_t e) const { return input_[e]; }

    // The items (numbers into item_positions()) whose cells the contact scan
    // of the frame that starts in state s collects.
    const std::uint16_t* touches_begin(std::uint32_t s) const { return touch_item_.data() + touch_begin_[s]; }
    const std::uint16_t* touches_end(std::uint32_t s) const { return touch_item_.data() + touch_begin_[s + 1]; }
    // The frame that starts in state s kills the player whatever he does (a
    // deadly tile, a fatal landing).
    bool deadly(std::uint32_t s) const { return deadly_[s] != 0; }

    // Whether the player can still get back to where the game started
    // (the first state grown from, standing) from state s without dying: states that cannot are doomed (a fall too deep,
    // a pit of spikes) however much they seem to reach first. Valid after
    // find_safe(), which must follow every grow().
    bool safe(std::uint32_t s) const { return safe_[s] != 0; }
    void find_safe();

    const std::vector<int>& item_positions() const { return item_pos_; }
    int item_at(int world_pos) const { return item_at_[static_cast<std::size_t>(world_pos)]; }

    // Frames from every state to the nearest state of `goal` (a goal state
    // counts 0), never passing through a state marked in `blocked`;
    // `unreachable` where there is no way. Builds the reversed edges when
    // the graph has grown since the last call.
    void distances_to(const std::vector<std::uint32_t>& goal, const std::vector<bool>& blocked,
                      std::vector<std::int32_t>& out);

    // Frames from every state of `room` to the nearest way out of it (a
    // frame that ends, alive and safe, in another room), without leaving
    // the room before; `unreachable` elsewhere and where there is none.
    void distances_out_of(int room, std::vector<std::int32_t>& out);

private:
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> slots_;  // open addressing over keys_
    std::vector<std::uint32_t> begin_;  // edges of state s: begin_[s] .. begin_[s + 1]
    std::vector<std::uint32_t> to_;
    std::vector<std::uint8_t> input_;
    std::vector<std::uint32_t> touch_begin_;
    std::vector<std::uint16_t> touch_item_;
    std::vector<std::uint8_t> deadly_;
    std::vector<std::uint8_t> safe_;
    std::vector<int> item_pos_;
    std::vector<int> item_at_;
    std::size_t expanded_ = 0;

    std::vector<std::uint32_t> rbegin_, rfrom_;  // reversed edges, built on demand
    std::size_t reversed_for_ = 0;              // the size they were built for

    void find_items();
    std::uint32_t insert(std::uint64_t key);
    void rehash(std::size_t slots);
    void expand(std::uint32_t s);
    void reverse();
};

}  // namespace solver
