// Start-up's checks of the pictures and sounds before the library's loaders
// see them: what the datafile builder writes passes, and each damage that
// makes a loader hang, allocate gigabytes, write past the palette or read
// past a bitmap is refused with its reason.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "shell/objcheck.h"
#include "support.h"
#include "tools/datbuild/content.h"

using datbuild::bytes;

namespace {

// IFF lengths are big-endian, most significant byte first: 774 is written as 00 00 03 06. The
// vector must already hold four bytes at `at`, because operator[] does not grow it.
void put_be32(bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// RIFF lengths are little-endian, least significant byte first: 44 is written as 2c 00 00 00.
void put_le32(bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Returns the first place where the four bytes of `id` appear, wherever they lie. When they are
// absent, the test is marked failed but goes on, and the caller then edits from offset 0.
std::size_t find(const bytes& b, const char* id)
{
    for (std::size_t i = 0; i + 4 <= b.size(); ++i)
        if (std::equal(id, id + 4, b.begin() + static_cast<long>(i)))
            return i;
    ADD_FAILURE() << "no " << id;
    return 0;
}

// A 13 x 3 picture (13 is not a multiple of 16: its rows carry padding bits)
// in the builder's encoding.
bytes picture()
{
    datbuild::indexed_image image;
    image.w = 13;
    image.h = 3;
    for (int i = 0; i < 13 * 3; ++i)
        image.pixels.push_back(static_cast<unsigned char>(i * 7 % 200));
    // The red value equals the index, so the decode test can check palette entry 5 for a red of 5.
    for (int i = 0; i < 200; ++i)
        image.palette.push_back({static_cast<unsigned char>(i), 3, 4});
    return datbuild::encode_lbm(image);
}

// 8-bit mono PCM, 11025 Hz, 8 samples.
bytes sound()
{
    // The damage cases edit this header at fixed offsets: 16 holds the format chunk's length, 20
    // the format code, 22 the channel count, 24 the rate, and 34 the bits per sample.
    bytes w = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
               0x11, 0x2b, 0, 0, 0x11, 0x2b, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 8, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        w.push_back(static_cast<unsigned char>(100 + i));
    // The RIFF length counts everything after its own eight bytes: 44 header bytes plus 8 samples
    // make 52, so the length is 44.
    put_le32(w, 4, static_cast<std::uint32_t>(w.size() - 8));
    return w;
}

// `apply` edits a fresh copy of the good object. `reason` is the exact message the checker must
// give.
struct damage {
    const char* what;
    std::function<void(bytes&)> apply;
    const char* reason;  // null: still passes
};

}  // namespace

TEST(ObjectCheck, PicturesAsTheBuilderWritesThemPassAndDecodeAsWritten)
{
    const bytes lbm = picture();
    lbm_picture decoded;
    // A null result means the picture passes, and only then is `decoded` filled.
    ASSERT_EQ(lbm_problem(lbm.data(), lbm.size(), &decoded), nullptr);
    ASSERT_EQ(decoded.w, 13);
    ASSERT_EQ(decoded.h, 3);
    EXPECT_EQ(decoded.colours, 256);
    for (int i = 0; i < 13 * 3; ++i)
        EXPECT_EQ(decoded.pixels[i], i * 7 % 200) << "pixel " << i;
    EXPECT_EQ(decoded.palette[5][0], 5);
}

TEST(ObjectCheck, DamagedPicturesAreRefused)
{
    // Each case starts from a new picture, so one damage never adds to another. The BMHD data
    // begins 8 bytes after its id. There the width takes the first two bytes, and bytes 16, 17 and
    // 18 hold the planes, the masking and the compression.
    const damage cases[] = {
        {"not an ILBM", [](bytes& b) { b[8] = 'X'; }, "is not an IFF ILBM picture"},
        {"FORM longer than the file", [](bytes& b) { put_be32(b, 4, static_cast<std::uint32_t>(b.size())); },
         "its FORM length is not the length of the file"},
        {"body claims 2 GB (the loader reads past the end for minutes)",
         [](bytes& b) { put_be32(b, find(b, "BODY") + 4, 0x7ffffff0); }, "a chunk runs past the end of the file"},
        {"palette first (the loader wants the header first)",
         [](bytes& b) { std::copy_n("CMAP", 4, b.begin() + static_cast<long>(find(b, "BMHD"))); },
         "does not begin with its picture header"},
        {"no palette (the loader refuses it)", [](bytes& b) { b[find(b, "CMAP") + 3] = ','; }, "has no palette"},
        {"a width of 0", [](bytes& b) { b[find(b, "BMHD") + 8] = 0, b[find(b, "BMHD") + 9] = 0; },
         "its size is not that of a picture the game can use"},
        {"9 planes", [](bytes& b) { b[find(b, "BMHD") + 16] = 9; }, "is not a picture of 1 to 8 bit planes"},
        {"a mask plane", [](bytes& b) { b[find(b, "BMHD") + 17] = 1; }, "has a mask plane"},
        {"compression 2", [](bytes& b) { b[find(b, "BMHD") + 18] = 2; }, "uses a compression other than run-length"},
        {"a pixel bit past the width (the loader writes it into the next row)",
         [](bytes& b) { b[find(b, "BODY") + 8 + 1] |= 0x01; }, "has pixels set past its width"},
        {"a body cut short", [](bytes& b) {
             // Two bytes are cut and both the BODY and FORM lengths are made to match. The chunks
             // then fit the file, and only the short picture data is left to find.
             const std::size_t body = find(b, "BODY");
             b.resize(b.size() - 2);
             put_be32(b, body + 4, static_cast<std::uint32_t>(b.size() - body - 8));
             put_be32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
         }, "its picture data ends early"},
        {"the transparent-colour masking still passes", [](bytes& b) { b[find(b, "BMHD") + 17] = 2; }, nullptr},
    };
    for (const damage& d : cases) {
        bytes b = picture();
        d.apply(b);
        // Called without an output picture, so only the verdict is tested.
        const char* got = lbm_problem(b.data(), b.size());
        if (d.reason)
            EXPECT_STREQ(got, d.reason) << d.what;
        else
            EXPECT_EQ(got, nullptr) << d.what << ": " << got;
    }
}

TEST(ObjectCheck, APaletteOfMoreThan256ColoursIsRefused)
{
    // The loader would write the extra colours past the game's palette.
    bytes b = picture();
    // The palette data starts at CMAP + 8, and 768 bytes are 256 colours of three bytes each. A
    // length of 774 = 768 + 6 therefore means 258 whole colours. Placing the insert at 768 relies
    // on the builder having written all 256 colours, as the 256 colours decoded above show.
    const std::size_t cmap = find(b, "CMAP");
    b.insert(b.begin() + static_cast<long>(cmap) + 8 + 768, {1, 2, 3, 4, 5, 6});
    put_be32(b, cmap + 4, 774);
    // The FORM length is refreshed so the file stays consistent and only the palette is at fault.
    put_be32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    EXPECT_STREQ(lbm_problem(b.data(), b.size()), "its palette is not at most 256 whole colours");
}

TEST(ObjectCheck, DamagedSoundsAreRefused)
{
    const damage cases[] = {
        {"the plain sound passes", [](bytes&) {}, nullptr},
        {"not RIFF", [](bytes& b) { b[0] = 'X'; }, "is not a RIFF WAVE sound"},
        {"data claims 2 GB (the loader would allocate it)",
         [](bytes& b) { put_le32(b, find(b, "data") + 4, 0x7fff0000); }, "a chunk runs past the end of the file"},
        {"compressed", [](bytes& b) { b[20] = 2; }, "is not plain PCM sound"},
        {"three channels", [](bytes& b) { b[22] = 3; }, "is neither mono nor stereo"},
        {"12 bits", [](bytes& b) { b[34] = 12; }, "has neither 8 nor 16 bits per sample"},
        {"a rate of 0", [](bytes& b) { put_le32(b, 24, 0); }, "has a sample rate outside 1000..96000"},
        {"a short format chunk", [](bytes& b) { b[16] = 14; }, "its format chunk is short"},
        {"sound before format", [](bytes& b) { std::copy_n("junk", 4, b.begin() + 12); }, "has its sound before its format"},
        {"an odd chunk before the sound (the loader misses its pad byte)",
         [](bytes& b) {
             // The chunk claims 3 bytes and is followed by one pad byte, which the checker must
             // step over.
             const bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
             b.insert(b.begin() + static_cast<long>(find(b, "data")), list.begin(), list.end());
         },
         "has a chunk of odd length before its end"},
        {"a second sound (the loader would keep it and lose the first)",
         [](bytes& b) {
             // A second data chunk of 2 bytes is appended after the first.
             const bytes more = {'d', 'a', 't', 'a', 2, 0, 0, 0, 1, 2};
             b.insert(b.end(), more.begin(), more.end());
         },
         "holds two sounds"},
        {"no sound at all", [](bytes& b) { b.resize(find(b, "data")); }, "holds no sound"},
        {"stereo 16-bit cut three bytes into a sample (the loader fails on it)",
         [](bytes& b) {
             // A stereo 16-bit sample takes 4 bytes, so a length of 7 is one sample plus 3 bytes.
             // pop_back shrinks the file from 8 data bytes to 7, so the chunk ends exactly at the
             // file's end.
             b[22] = 2;
             b[34] = 16;
             put_le32(b, find(b, "data") + 4, 7);
             b.pop_back();
         },
         "ends in the middle of a sample"},
    };
    for (const damage& d : cases) {
        bytes b = sound();
        d.apply(b);
        const char* got = wav_problem(b.data(), b.size());
        if (d.reason)
            EXPECT_STREQ(got, d.reason) << d.what;
        else
            EXPECT_EQ(got, nullptr) << d.what << ": " << got;
    }
}

TEST(ObjectCheck, ObjectsAreReadFromTheDatafile)
{
    // Switches into a temporary folder, so the datafile written below lands there.
    test_support::scoped_cwd in(test_support::make_temp_dir());
    bytes broken = sound();
    broken[20] = 2;
    // The assertion treats a false result as a successful write.
    ASSERT_FALSE(datbuild::write_datafile("qzd.dat", {{"good", sound()}, {"bad", broken}, {"pic", picture()}}));
    // A name after '#' picks an object inside the datafile. An object that is absent gives false,
    // as a damaged one does.
    EXPECT_TRUE(object_is_wav("qzd.dat#good"));
    EXPECT_FALSE(object_is_wav("qzd.dat#bad"));
    EXPECT_FALSE(object_is_wav("qzd.dat#absent"));
    // Each check also tells the kinds apart: a valid sound is not taken for a picture.
    EXPECT_TRUE(object_is_lbm("qzd.dat#pic"));
    EXPECT_FALSE(object_is_lbm("qzd.dat#good"));
}
