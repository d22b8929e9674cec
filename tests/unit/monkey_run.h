// The monkey: the real frame code driven by seeded random input for as many
// frames as asked, the player put into every room in turn, and after every
// frame a check of what the game relies on between frames. Shared by the
// unit test (a short run under the sanitizers) and tools/monkey (long runs).
//
// Precondition: the library is up headless, the pictures are loaded
// (load_pictures) and maptmp holds the world (read_world); the working
// folder takes the snapshots the monkey asks for.
#pragma once

#include <cstdint>
#include <string>

namespace monkey {

struct config {
    std::uint64_t frames = 50000;
    std::uint64_t seed = 1;
    // Frames the player spends in a room before he is put into the next one
    // (rooms 0..99 in turn, over and over).
    int frames_per_room = 500;
    // Called after every frame, before the checks; for tests of the checks
    // themselves. May be null.
    void (*meddle)(std::uint64_t frame) = nullptr;
};

struct report {
    bool ok = true;
    std::string failure;  // the frame, the seed, what broke and the state
    std::uint64_t frames = 0;
    std::uint64_t games = 0;      // games started (each end starts another)
    std::uint64_t deaths = 0;     // lives lost
    std::uint64_t items = 0;      // the item counts at each game's end, added up
    std::uint64_t placements = 0; // times the player was put into a room
    std::uint64_t pauses = 0;
    std::uint64_t ends[4] = {};   // games ended, by game_end (none and abandoned stay 0)
    int rooms_reached = 0;        // distinct rooms the player stood in
};

report run(const config& c);

}  // namespace monkey
