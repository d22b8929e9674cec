// Start-up: the sound device choice and sound.cfg, the colour remaps and the
// palette, and the datafile objects start-up insists on.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/resources.h"
#include "shell/startup.h"
#include "support.h"
#include "tools/datbuild/content.h"
#include "world/map.h"

using namespace test_support;

namespace {

// Cleared by each test, so a test sees only its own installer calls.
std::vector<int> installs;  // the drivers the installer was asked for
// What fake_installer answers: 0 lets sound_setup succeed, and -1 makes the install fail, as in
// SoundSetupFailure.
int install_result = 0;

int fake_installer(int driver)
{
    installs.push_back(driver);
    return install_result;
}

void release_all_keys()
{
    for (int k = 0; k < KEY_MAX; ++k)
        key[k] = 0;
}

// The byte stored in sound.cfg, read back through the packfile layer as the
// game reads it; -1 when the file is missing, -2 when it is empty.
int stored_choice()
{
    // Missing (-1) and empty (-2) are told apart, so a test can separate no file from a file
    // written with no bytes; -3 marks a file that exists but does not open.
    if (!exists("sound.cfg"))
        return -1;
    PACKFILE* f = pack_fopen("sound.cfg", "rb");
    if (!f)
        return -3;
    unsigned char b = 0;
    const long got = pack_fread(&b, 1, f);
    pack_fclose(f);
    // A one-byte read that gets nothing means an empty file; the byte itself comes back unsigned,
    // so 255 reads as 255.
    return got == 1 ? b : -2;
}

struct sound_case {
    std::vector<int> held;  // keys held while the menu waits
    // The byte sound.cfg must hold afterwards, and the driver the installer must be asked for.
    int expected_choice;
    int expected_driver;
};

class SoundSetup : public ::testing::TestWithParam<sound_case> {
protected:
    // key[] and the recorders are globals shared between tests, so each case starts with no
    // installs, a succeeding installer and no keys held.
    void SetUp() override
    {
        installs.clear();
        install_result = 0;
        release_all_keys();
    }
    void TearDown() override { release_all_keys(); }
};

}  // namespace

TEST_P(SoundSetup, MenuChoiceIsInstalledThenStored)
{
    const sound_case& c = GetParam();
    scoped_cwd in(make_temp_dir());
    for (int k : c.held)
        key[k] = 1;
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(sound_setup(fake_installer), 0);
    const std::string shown = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown,
              "Select Digital Sound Device:\n\n1. None\n2. Autodetect\n3. Sound Blaster (Autodetect Type)\n"
              "4. Sound Blaster 1.0\n5. Sound Blaster 1.5\n6. Sound Blaster 2.0\n7. Sound Blaster Pro\n"
              "8. Sound Blaster 16\n9. ESS AudioDrive\n0. Ensoniq Soundscape\n");
    // Exactly one install, of the driver the choice maps to; the stored byte is the menu digit,
    // not the driver.
    ASSERT_EQ(installs, std::vector<int>{c.expected_driver});
    EXPECT_EQ(stored_choice(), c.expected_choice);

    // The next run takes the stored choice without asking: no key is held
    // now, so a menu would never return.
    release_all_keys();
    installs.clear();
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(sound_setup(fake_installer), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(installs, std::vector<int>{c.expected_driver});
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SoundSetup,
    ::testing::Values(sound_case{{KEY_5}, 5, DIGI_AUTODETECT},      // a card of the old list: the default device
                      sound_case{{KEY_1}, 1, DIGI_NONE},            // "None" installs no sound
                      sound_case{{KEY_2}, 2, DIGI_AUTODETECT},
                      sound_case{{KEY_0}, 0, DIGI_AUTODETECT},
                      sound_case{{KEY_2, KEY_9}, 9, DIGI_AUTODETECT},  // later in 1..9,0 wins
                      sound_case{{KEY_3, KEY_0}, 0, DIGI_AUTODETECT}),
    [](const ::testing::TestParamInfo<sound_case>& param_info) {
        // Names each case from its position and its stored choice, so the first case becomes
        // keys0_choice5.
        return "keys" + std::to_string(param_info.index) + "_choice" + std::to_string(param_info.param.expected_choice);
    });

TEST(SoundSetupFailure, AFailedDriverLeavesNoSoundCfg)
{
    scoped_cwd in(make_temp_dir());
    installs.clear();
    // The installer fails, so sound_setup must return the -1 and leave no choice saved.
    install_result = -1;
    release_all_keys();
    key[KEY_4] = 1;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(sound_setup(fake_installer), -1);
    ::testing::internal::GetCapturedStdout();
    // Restored before the checks, so later tests start with no keys held and a succeeding
    // installer.
    release_all_keys();
    install_result = 0;
    EXPECT_EQ(installs.size(), 1u);
    EXPECT_FALSE(exists("sound.cfg"));
}

TEST(SoundSetupStored, OutOfRangeOrEmptyInstallsNothingAndIsLeftAlone)
{
    struct stored {
        std::vector<unsigned char> bytes;  // written through the packfile layer
        int read_back;
    };
    // Values outside 0..9 and an empty file each read back as shown. sound_setup must not ask,
    // install or rewrite the file, which the unchanged size and read-back confirm.
    for (const stored& s : {stored{{100}, 100}, stored{{10}, 10}, stored{{255}, 255}, stored{{}, -2}}) {
        scoped_cwd in(make_temp_dir());
        PACKFILE* f = pack_fopen("sound.cfg", "wb");
        ASSERT_TRUE(f);
        if (!s.bytes.empty())
            pack_fwrite(s.bytes.data(), static_cast<long>(s.bytes.size()), f);
        pack_fclose(f);
        const auto size_before = std::filesystem::file_size("sound.cfg");
        installs.clear();
        release_all_keys();
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(sound_setup(fake_installer), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_TRUE(installs.empty()) << "stored value " << s.read_back;
        EXPECT_EQ(std::filesystem::file_size("sound.cfg"), size_before);
        EXPECT_EQ(stored_choice(), s.read_back);
    }
}

TEST(SoundChoice, PlatformMapping)
{
    EXPECT_EQ(digi_driver_for(1), DIGI_NONE);
    // Only choice 1 means no sound; every other digit, the card models included, falls back to
    // autodetection.
    for (int v : {0, 2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(digi_driver_for(v), DIGI_AUTODETECT) << v;
}

TEST(Remap, SpriteSheetColoursLandOnTheirRanges)
{
    blank_resources();
    struct px {
        int x, y, colour, expected;
    };
    // Colour 3 becomes 15 outside the top-left corner and 51 inside it. The pixels at (127,47),
    // (128,47) and (0,48) show that the corner spans x 0..127 and y 0..47. Colour 0 stays 0.
    const px cases[] = {
        {200, 10, 3, 15},   // colour 3 outside the player's corner is the flashing colour
        {100, 10, 3, 51},   // inside it, the player's third fixed colour
        {127, 47, 4, 52},   // the corner's last pixel
        {128, 47, 4, 20},   // just right of it
        {0, 48, 1, 17},     // just below it
        {0, 0, 1, 49},
        {415, 239, 31, 47},
        {300, 100, 0, 0},   // transparent stays transparent
    };
    for (const px& p : cases)
        putpixel(sprites, p.x, p.y, p.colour);
    remap_sprites(sprites);
    for (const px& p : cases)
        EXPECT_EQ(getpixel(sprites, p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST(Remap, TitleColoursMoveUpBy128)
{
    blank_resources();
    putpixel(title, 5, 5, 31);
    putpixel(title, 6, 5, 17);
    remap_title(title);
    // The background was 0 and becomes 128 at both corners, so the shift reaches undrawn pixels
    // too; 31 becomes 159 and 17 becomes 145.
    EXPECT_EQ(getpixel(title, 0, 0), 128);
    EXPECT_EQ(getpixel(title, 5, 5), 159);
    EXPECT_EQ(getpixel(title, 6, 5), 145);
    EXPECT_EQ(getpixel(title, 319, 255), 128);
}

TEST(Palette, AssemblyTakesEachRangeFromItsPicture)
{
    PALETTE sprite_pal;
    PALETTE title_pal;
    // Each source palette varies a different channel (tiles r, sprites g, title b), so any
    // assembled entry shows where it came from.
    for (int i = 0; i < PAL_SIZE; ++i) {
        pal[i] = RGB{static_cast<unsigned char>(i % 64), 1, 1, 0};  // the tile sheet's palette
        sprite_pal[i] = RGB{2, static_cast<unsigned char>(i % 64), 2, 0};
        title_pal[i] = RGB{3, 3, static_cast<unsigned char>(i % 64), 0};
    }
    assemble_palette(sprite_pal, title_pal);
    auto same = [](const RGB& a, const RGB& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (int i = 0; i < PAL_SIZE; ++i) {
        // Entries 16..47 take sprite entries 0..31, 128..159 take title entries 0..31, and the
        // rest keep the tile palette. For example, entry 20 should equal sprite entry 4, {2, 4,
        // 2}, and entry 100 the tile entry {36, 1, 1}.
        RGB expected = RGB{static_cast<unsigned char>(i % 64), 1, 1, 0};
        if (i >= 16 && i <= 47)
            expected = sprite_pal[i - 16];
        else if (i >= 128 && i <= 159)
            expected = title_pal[i - 128];
        // Entries 49..51 are skipped because assembly sets them to fixed colours, which are
        // checked below.
        if (i < 49 || i > 51) {
            EXPECT_TRUE(same(pal[i], expected)) << i;
        }
    }
    EXPECT_TRUE(same(pal[49], (RGB{24, 24, 24, 0})));
    EXPECT_TRUE(same(pal[50], (RGB{63, 38, 32, 0})));
    EXPECT_TRUE(same(pal[51], (RGB{36, 16, 8, 0})));
}

TEST(Palette, StartUpLoadsTheBuiltDatafile)
{
    ASSERT_TRUE(real_resources());
    // Entry 16 is the sprite sheet's entry 0 and 128 the title's entry 0.
    scoped_cwd in(make_temp_dir());
    // A copy in the temporary folder lets load_lbm read each picture's own palette for the
    // comparison.
    std::filesystem::copy_file(QZD_DATAFILE, "qzd.dat");
    PALETTE p;
    BITMAP* b = load_lbm("qzd.dat#bobs", p);
    ASSERT_TRUE(b);
    destroy_bitmap(b);
    EXPECT_EQ(pal[16].r, p[0].r);
    EXPECT_EQ(pal[16].g, p[0].g);
    EXPECT_EQ(pal[16].b, p[0].b);
    b = load_lbm("qzd.dat#title", p);
    ASSERT_TRUE(b);
    destroy_bitmap(b);
    EXPECT_EQ(pal[128].r, p[0].r);
    EXPECT_EQ(pal[159].b, p[31].b);
    EXPECT_EQ(pal[49].r, 24);
    EXPECT_EQ(pal[51].b, 8);
    // Samples every 7th column and 5th row: after remap_title, no title pixel may be below 128.
    for (int x = 0; x < title->w; x += 7)
        for (int y = 0; y < title->h; y += 5)
            EXPECT_GE(getpixel(title, x, y), 128);
}

namespace {

// A datafile made of the built one's objects, less one.
std::string datafile_without(const std::string& missing)
{
    const std::string dir = make_temp_dir();
    std::vector<datbuild::object> objects;
    {
        scoped_cwd in(dir);
        std::filesystem::copy_file(QZD_DATAFILE, "full.dat");
        for (const char* name : {"map", "bobs", "blocks", "font", "title", "module", "die", "collect", "readme"}) {
            if (missing == name)
                continue;
            PACKFILE* f = pack_fopen((std::string("full.dat#") + name).c_str(), "rbp");
            datbuild::bytes data;
            unsigned char chunk[4096];
            long got = 0;
            while (f && (got = pack_fread(chunk, sizeof chunk, f)) > 0)
                data.insert(data.end(), chunk, chunk + got);
            if (f)
                pack_fclose(f);
            objects.push_back({name, data});
        }
        EXPECT_FALSE(datbuild::write_datafile("qzd.dat", objects));
    }
    // The inner scoped_cwd has already restored the working folder; the returned folder holds
    // full.dat and the reduced qzd.dat.
    return dir;
}

}  // namespace

TEST(Datafile, EveryMissingObjectIsNamed)
{
    for (const char* missing : {"map", "bobs", "blocks", "font", "title", "module", "die", "collect"}) {
        const std::string dir = datafile_without(missing);
        scoped_cwd in(dir);
        // Frees whatever an earlier iteration or test loaded, so each load starts from nothing.
        release_loaded();
        // Runs the loaders in start-up order and stops at the first one that returns a name; with
        // one object removed, that name must be exactly the removed object.
        const char* bad = load_sounds();
        if (!bad)
            bad = load_pictures();
        if (!bad)
            bad = check_map();
        ASSERT_NE(bad, nullptr) << missing;
        EXPECT_STREQ(bad, missing);
        release_loaded();
    }
    // The information text is optional: its screen has a page of its own.
    const std::string dir = datafile_without("readme");
    scoped_cwd in(dir);
    EXPECT_EQ(load_sounds(), nullptr);
    EXPECT_EQ(load_pictures(), nullptr);
    EXPECT_EQ(check_map(), nullptr);
    release_loaded();
}
