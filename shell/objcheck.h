// Checks of the datafile's pictures and sound effects, made before the
// library's loaders see them.
//
// The library's LBM and WAV loaders trust every length a file gives: a chunk
// that claims more bytes than the file holds makes the picture loader read
// past the end, byte by byte, for billions of bytes (start-up hangs), and
// the sample loader allocate gigabytes for sound that is not there. So
// start-up reads each object's bytes first and lets the loader see only a
// well-formed file; anything else is reported by name, as a missing object
// is. What passes is the plain form the datafile builder writes and its
// ordinary variants (run-length compressed pictures, fewer bit planes, extra
// chunks that the loaders skip).
#pragma once

#include <cstddef>
#include <vector>

// The largest object start-up reads: far above the biggest picture the game
// can use, and a bound on what a damaged datafile can make it allocate.
constexpr std::size_t max_object_bytes = 32u << 20;

// Reads the bytes of a file or datafile object ("qzd.dat#bobs") through the
// packfile layer. False when it cannot be opened or exceeds max_object_bytes.
bool read_object(const char* name, std::vector<unsigned char>& out);

// An IFF ILBM picture decoded as the library's loader must decode it.
struct lbm_picture {
    int w = 0;
    int h = 0;
    std::vector<unsigned char> pixels;  // w * h, row after row
    int colours = 0;                    // palette entries given (CMAP length / 3)
    unsigned char palette[256][3] = {};  // as stored, 0..255
};

// Null when the bytes are a picture the loader reads as they say, else the
// reason. `decoded`, when given, receives the picture.
const char* lbm_problem(const unsigned char* data, std::size_t size, lbm_picture* decoded = nullptr);

// Null when the bytes are an uncompressed PCM RIFF WAVE (8 or 16 bits, mono
// or stereo, 1000..96000 samples a second) whose chunks lie within the file,
// else the reason.
const char* wav_problem(const unsigned char* data, std::size_t size);

// The object read and checked: true when the loader may have it.
bool object_is_lbm(const char* name);
bool object_is_wav(const char* name);
