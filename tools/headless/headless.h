// Start-up of the game without a display, for the tools that play it (the
// replay tool, the world checker, the solver).
#pragma once

#include <string>

// The library without a display, the data password, the pictures with their
// palette and the world map, from `datafile`. The game reads "qzd.dat" from
// its working folder, so the datafile is linked into a private folder (named
// after `tool`), which becomes the working folder and is removed at exit.
// Returns what went wrong, or an empty string.
std::string load_game_headless(const std::string& datafile, const char* tool);
