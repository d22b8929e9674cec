// The whole game, segment by segment: from a fresh game, the nearest thing
// still to do (an item to collect or a room to enter, by the enemy-free
// distance), then the enemy-aware search of play/solver/search.h towards it,
// one room at a time, each segment played at once through the game's own
// frames from the saved state where the last one ended. A room that cannot be
// crossed from where the player entered it sends the solver back a segment,
// to enter it another way. The result is only the input, one record a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/replay.h"
#include "tools/solver/search.h"

namespace solver {

struct route_options {
    search_limits limits;
    int max_backtracks = 400;
    int min_lives = 1;  // lives left that no planned death may use (the game gives eight besides the first)
    long budget_factor = 4;  // a search out of budget is tried once more with this many times the budget
    bool verbose = true;
    // Input to play first, from the game's start, before solving on from
    // where it leaves the player (the frames of an unfinished run).
    std::vector<frame_input> prefix;
};

struct route_result {
    bool completed = false;
    replay game;  // the header as the game started, and every frame's input
    long frames = 0;
    int deaths = 0;
    int lives = 0;
    int items = 0;
    int rooms = 0;
    std::int64_t retraces = 0;  // the game's clock at its end: a frame each, and 25 for every death
    std::string end_state;      // describe_end of the last frame
    int segments = 0;
    int backtracks = 0;
    long expansions = 0;
    std::size_t graph_states = 0;
    std::size_t graph_edges = 0;
    double graph_seconds = 0;
    std::string why;  // when not completed
    // Items that cannot be collected and lived through (the world's
    // physics leaves no safe way on after touching them), by room and cell.
    std::vector<std::string> costly_items;
    // Items the enemy-aware search could not reach alive, however it came.
    std::vector<std::string> given_up;
};

// Plays a whole game from a fresh start on the loaded world and pictures.
route_result solve_game(const route_options& options);

}  // namespace solver
