/*
 * qzd_srandom fills rng and discards 310 steps; each qzd_random then adds the rear word into the
 * front word.
 */
#include "world/random.h"

random_state rng;

void qzd_srandom(std::uint32_t seed)
{
    rng.s[0] = seed;
    for (int i = 1; i < 31; ++i)
        rng.s[i] = 1103515245u * rng.s[i - 1] + 12345u;
    rng.front = 3;
    rng.rear = 0;
    for (int i = 0; i < 310; ++i)
        qzd_random();
}

int qzd_random()
{
    rng.s[rng.front] += rng.s[rng.rear];
    // Shifting off the low bit keeps results nonnegative.
    const int result = static_cast<int>(rng.s[rng.front] >> 1);
    if (++rng.front >= 31)
        rng.front = 0;
    if (++rng.rear >= 31)
        rng.rear = 0;
    return result;
}
