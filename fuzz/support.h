// What the fuzz targets share: the library brought up headless as the unit
// tests have it, a scratch working folder of the process's own (the game
// reads its files from the working folder), and small valid objects to stand
// beside the one object a target mutates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

using bytes = std::vector<unsigned char>;

// The library installed with its null system, headless, under the data
// password. Safe to call before every input.
void ensure_library();

// While it lives, the working folder is this process's scratch folder (made
// once, removed at exit).
class in_scratch {
public:
    in_scratch();
    ~in_scratch();
    in_scratch(const in_scratch&) = delete;
    in_scratch& operator=(const in_scratch&) = delete;

private:
    int previous_;
};

// Plain bytes into a file of the working folder.
void write_file(const char* name, const void* data, std::size_t size);
bytes read_file(const char* name);

// A datafile of raw objects, as the datafile builder makes them (the file
// unpacked so that writing one per input stays cheap; the game reads both
// forms alike), under the packfile password in force.
void write_datafile(const char* name, const std::vector<std::pair<std::string, bytes>>& objects);

// An 8-bit IFF ILBM of colour 0 only, its body run-length compressed, with a
// grey palette: a small valid stand-in for a picture of any size.
bytes blank_lbm(int w, int h);

// The game's bitmaps made blank at the sizes the content has (bmp 320x200,
// sprites 416x240, blocks 320x232, font 260x144, title 320x256), with a few
// pixels set so that drawing and pixel tests have something to find.
void blank_resources();

// A short 8-bit mono PCM RIFF WAVE.
bytes small_wav();

}  // namespace fuzz
