// The enemy-aware search of one segment: from a saved game state, the
// fewest frames to the segment's goal (an item collected, or a room entered)
// or, when the goal lies further, out of the current room towards it,
// without dying.
//
// Inside a room the enemies do not react to the player: from the moment the
// state was saved they move the same way whatever he does, as long as he
// neither dies nor leaves (the generator's draws, for the flickering tiles,
// the item colour and the enemies that come back in from above, do not
// depend on him either). So the enemies are foreseen once by the game's own
// frames (a forecast, with the player made untouchable), and the search runs
// the player's own update against them: an A* over the player's states and
// the frame number, led by the enemy-free distance of the graph. What it
// finds is then played with the real frames by the caller, which checks that
// the game went exactly as foreseen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enemies/nasta.h"
#include "play/state.h"
#include "tools/solver/graph.h"

namespace solver {

struct enemy_frame {
    nasta_slot slot[nasta_count];
    int cycle;
};

// The enemies of the current room, frame by frame after a saved state.
class forecast {
public:
    forecast();
    // Forgets the last forecast; the next at() starts from `from`.
    void start(const game_state& from);
    // The enemies as the enemy step of frame t (1 = the first frame after
    // the state) left them, with that frame's counter. The live game state
    // is changed when the forecast has to grow: callers restore their own.
    const enemy_frame& at(int t);
    // Whether the enemy step of frame t kills a player whose image is the
    // sheet cell `cell` with its corner at (left, top) in room `room`.
    bool kills(int t, int left, int top, int cell, int room);

private:
    std::unique_ptr<game_state> ghost_;
    std::vector<enemy_frame> frames_;
    void grow(int to);
};

struct segment_goal {
    int item = -1;  // collect this item (a number of graph::item_positions()), or
    int room = -1;  // enter this room
    // Items never to touch: the last one while rooms are left to visit,
    // since collecting it ends the game.
    std::vector<int> forbidden_items;
    // The goal may be reached by a way that ends in a death: an item that
    // cannot be collected and lived through (there are such items where
    // the world's physics allows no safe landing after them), or the last
    // item, which ends the game at once.
    bool at_any_cost = false;
};

struct search_limits {
    long max_expansions = 1'500'000;
    int max_extra_frames = 3000;  // beyond the enemy-free distance
    // A goal counts when the player can get out of the room alive after
    // it, found within this many states.
    long escape_expansions = 200'000;
    // The weight of the enemy-free distance against the frames spent: above
    // 1 the search presses on towards the goal and waits where an enemy
    // blocks the way, instead of trying every place of an open room at
    // every frame before it (the way found may be a little longer).
    int weight = 3;
};

struct segment_plan {
    bool found = false;
    bool reaches_goal = false;        // false: it only leaves the room towards the goal
    std::vector<std::uint8_t> inputs;  // one per frame
    std::uint64_t end_key = 0;        // canonical key of the player's state at its end
    bool dies = false;                // its last frame kills the player (a goal at any cost)
    long expansions = 0;
    // When not found: the place nearest the goal that the search reached
    // alive, at its frame, and the enemy-free distance left from there.
    int nearest_x = 0, nearest_y = 0, nearest_t = 0, nearest_d = 0;
    // When not found: the graph's states of the room that the search
    // reached alive. What lies beyond them is out of reach from this start,
    // with the enemies where they are.
    std::vector<std::uint32_t> region;
    long doomed_goals = 0;  // goals reached only to be shut in the room after
};

// Searches from `from` (which must be the live state too, and whose
// canonical player state the graph holds). `h` is the graph's distance to
// the goal, `out_h` its distance out of the current room. Ends in `banned_ends` (canonical keys of the player's state at
// the end of a segment) are not taken. Leaves the live state changed.
segment_plan search_segment(const game_state& from, const graph& g, const std::vector<std::int32_t>& h,
                            const std::vector<std::int32_t>& out_h, const segment_goal& goal, forecast& enemies,
                            const search_limits& limits,
                            const std::vector<std::uint64_t>& banned_ends);

// The graph's states of the current room that the player can reach alive
// from `from` (the live state too) with the enemies as they move, by a
// breadth-first walk over the frames that comes back to a place only after
// `revisit` frames: what lies beyond them is out of reach from this start.
// Items in `forbidden` are never touched. Leaves the live state changed.
std::vector<std::uint32_t> reachable_region(const game_state& from, const graph& g, const segment_goal& forbidden,
                                            forecast& enemies, long max_expansions, int revisit);

}  // namespace solver
