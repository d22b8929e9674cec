// Helpers shared by the unit tests: resources the game's code draws from,
// made blank (for small hand-made fixtures) or loaded from the built
// datafile (for tests of the real content).
#pragma once

#include <allegro.h>

#include <string>

namespace test_support {

// bmp 320x200, sprites 416x240, blocks 320x232, qzdfont 260x144 and title
// 320x256, all 8-bit and cleared to 0; pal black. Safe to call repeatedly.
void blank_resources();

// Loads the pictures of the built qzd.dat as start-up does (remaps and
// palette included), from a temporary working folder. Returns false when it
// cannot.
bool real_resources();

// Frees what load_sounds and load_pictures loaded, so that a test can load
// again without leaking.
void release_loaded();

// A fresh empty folder under /tmp.
std::string make_temp_dir();

// Makes `dir` the working folder for its lifetime (the game's files live in
// the working folder).
struct scoped_cwd {
    explicit scoped_cwd(const std::string& dir);
    ~scoped_cwd();
    std::string previous;
};

}  // namespace test_support
