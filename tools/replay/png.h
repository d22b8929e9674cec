// Writes an 8-bit bitmap as an indexed-colour PNG.
#pragma once

#include <allegro.h>

#include <string>

// The palette is on the library's 0..63 scale. Returns false when the file
// cannot be written.
bool write_png(const std::string& path, BITMAP* picture, const RGB* palette);
