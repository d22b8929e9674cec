// The program's one pseudo-random generator.
//
// It is the additive feedback generator of 4.3BSD random(3) (31 words,
// x^31 + x^3 + 1, seeded by the 1103515245 linear congruence with 310 values
// discarded), reproduced here because the tile variation pattern of every
// room depends on its exact sequence; the C library's random() seeds
// differently. Only the tile variation table seeds it (with 42, at every
// game start); the game, the enemies, the death flash and the ending draw
// from the same sequence.
#pragma once

#include <cstdint>

// The generator's whole state, so that a game can be saved and restored.
struct random_state {
    std::uint32_t s[31];
    int front;
    int rear;
};

extern random_state rng;

void qzd_srandom(std::uint32_t seed);

// The next value, 0 .. 2^31 - 1.
int qzd_random();
