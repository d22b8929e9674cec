// The shared generator must be the 4.3BSD additive feedback generator to the
// bit: the tile variation pattern of every room is made from its sequence.
#include <gtest/gtest.h>

#include <algorithm>

#include "world/draw.h"
#include "world/random.h"

namespace {

TEST(Random, SeedFortyTwoStartsWithTheKnownValues)
{
    qzd_srandom(42);
    EXPECT_EQ(qzd_random(), 1413335460);
    EXPECT_EQ(qzd_random(), 1216574727);
    EXPECT_EQ(qzd_random(), 788678943);
}

TEST(Random, ReseedingRestartsTheSequence)
{
    qzd_srandom(42);
    int first[50];
    for (int& v : first)
        v = qzd_random();
    for (int i = 0; i < 1000; ++i)
        qzd_random();
    qzd_srandom(42);
    for (int v : first)
        EXPECT_EQ(qzd_random(), v);
}

TEST(Random, DifferentSeedsGiveDifferentSequences)
{
    qzd_srandom(42);
    const int a = qzd_random();
    qzd_srandom(43);
    EXPECT_NE(qzd_random(), a);
}

// The result is the sum word shifted right by one, so it never has the top
// bit: values span 0 .. 2^31 - 1, and both halves of that range occur.
TEST(Random, ValuesFillThirtyOneBits)
{
    qzd_srandom(7);
    bool high = false;
    bool low = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = qzd_random();
        ASSERT_GE(v, 0);
        high = high || v >= (1 << 30);
        low = low || v < (1 << 30);
    }
    EXPECT_TRUE(high);
    EXPECT_TRUE(low);
}

// The whole state is in `rng`: restoring it resumes the same sequence, which
// is what saving a game's state relies on.
TEST(Random, RestoringTheStateResumesTheSequence)
{
    qzd_srandom(42);
    for (int i = 0; i < 17; ++i)
        qzd_random();
    const random_state saved = rng;
    const int a = qzd_random();
    const int b = qzd_random();
    qzd_random();
    rng = saved;
    EXPECT_EQ(qzd_random(), a);
    EXPECT_EQ(qzd_random(), b);
}

TEST(Vari, SeedFortyTwoGivesTheKnownPattern)
{
    re_vari();
    EXPECT_EQ(vari[0], 0);   // 1413335460 mod 100 = 60
    EXPECT_EQ(vari[1], 32);  // 27
    EXPECT_EQ(vari[2], 32);  // 43
    int thirty_twos = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(vari[i] == 0 || vari[i] == 32) << "entry " << i;
        thirty_twos += vari[i] == 32;
    }
    EXPECT_EQ(thirty_twos, 508);
}

// The table depends only on the fixed seed, not on what was drawn before:
// every game shows the same pattern.
TEST(Vari, IsTheSameInEveryGame)
{
    re_vari();
    unsigned char first[vari_size];
    std::copy(vari, vari + vari_size, first);
    qzd_srandom(1234);
    for (int i = 0; i < 777; ++i)
        qzd_random();
    re_vari();
    EXPECT_TRUE(std::equal(vari, vari + vari_size, first));
}

// d mod 100 <= 50 makes 32: the boundary value 50 counts, 51 does not. The
// first 1400 draws after seeding with 42 are what re_vari turns into the
// table, entry by entry.
TEST(Vari, FollowsTheDrawsEntryByEntry)
{
    re_vari();
    qzd_srandom(42);
    for (int i = 0; i < vari_size; ++i) {
        const int d = qzd_random();
        ASSERT_EQ(vari[i], d % 100 <= 50 ? 32 : 0) << "entry " << i << " draw " << d;
    }
}

}  // namespace
