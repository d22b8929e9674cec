// Replays: the input script, the file format and its header check, and the
// table of stored replays played on the built datafile.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "play/replay.h"
#include "play/state.h"
#include "play_fixture.h"

using namespace play_test;
namespace fs = std::filesystem;

namespace {

// Reduces frames to their raw bits so that two inputs can be compared, and printed on failure, as
// plain byte vectors.
std::vector<std::uint8_t> bits_of(const std::vector<frame_input>& frames)
{
    std::vector<std::uint8_t> out;
    for (frame_input f : frames)
        out.push_back(f.bits);
    return out;
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, because the
// stream iterator starts at its end.
std::string read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Truncates before writing. Without it, the one-byte-shorter "cut short" copy would keep the old
// last byte and match the good file.
void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

using replays = world;

}  // namespace

// A line is a key, or keys joined by '+' and combined with OR, then an optional count that repeats
// it. With no count it gives one frame, and "none" gives bits 0. '#' starts a comment, and blank
// lines, extra spaces and CRLF endings are allowed.
TEST(replay_script, Parses)
{
    struct good {
        const char* text;
        std::vector<std::uint8_t> bits;
    };
    // For example, "right+jump\nnone 2" gives three frames: right|jump once, then 0 twice. The
    // empty script gives no frames at all.
    const good cases[] = {
        {"", {}},
        {"right 3\n", {in_right, in_right, in_right}},
        {"right+jump\nnone 2", {in_right | in_jump, 0, 0}},
        {"# a comment\n\n  left   2  # and another\n", {in_left, in_left}},
        {"escape\npause\nmusic\njoystick\nsnapshot", {in_escape, in_pause, in_music, in_joystick, in_snapshot}},
        {"jump+left+right 1\r\n", {in_jump | in_left | in_right}},
        {"none+jump", {in_jump}},
    };
    for (const good& g : cases) {
        std::vector<frame_input> frames;
        std::string error;
        EXPECT_TRUE(parse_script(g.text, frames, error)) << g.text << ": " << error;
        EXPECT_EQ(bits_of(frames), g.bits) << g.text;
    }
}

// Errors carry a 1-based line number. Counts must be plain positive decimals, so 0, -4 and 12x are
// refused, and anything after the count is refused as well.
TEST(replay_script, RefusesWithTheLine)
{
    struct bad {
        const char* text;
        const char* says;
    };
    // Splitting on '+' leaves an empty key at either end or between two pluses, so "right+",
    // "+right" and "left++jump" all report the key "". The check looks for a substring, so the
    // message may say more.
    const bad cases[] = {
        {"right 3\nrigth 2\n", "line 2: unknown key \"rigth\""},
        {"left 0", "line 1: \"0\" is not a number"},
        {"left -4", "line 1: \"-4\" is not a number"},
        {"left 12x", "line 1: \"12x\" is not a number"},
        {"none\nleft 3 4", "line 2: unexpected \"4\""},
        {"right+", "line 1: unknown key \"\""},
        {"+right", "line 1: unknown key \"\""},
        {"left++jump", "line 1: unknown key \"\""},
    };
    for (const bad& b : cases) {
        std::vector<frame_input> frames;
        std::string error;
        EXPECT_FALSE(parse_script(b.text, frames, error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.text << " gave: " << error;
    }
}

// script_of writes one "key count" line for each run of equal frames. It writes the count even
// when it is 1 and ends each line with a newline, so this text comes back exactly.
TEST(replay_script, PrintsRuns)
{
    std::vector<frame_input> frames;
    std::string error;
    const std::string text = "right 3\nnone 2\nright+jump 1\nescape 1\n";
    ASSERT_TRUE(parse_script(text, frames, error));
    EXPECT_EQ(script_of(frames), text);
}

// A replay file is a fixed 44-byte header that starts with the magic "QZDRPLAY", followed by one
// byte for each frame record.
TEST(replay_file, RoundTripAndRefusals)
{
    const std::string dir = test_support::make_temp_dir();
    const std::string path = dir + "/a.qzr";
    replay r;
    r.header.world_hash = 0x0123456789abcdefull;
    r.header.tiles_hash = 42;
    r.header.sprites_hash = ~0ull;
    r.header.scroll_phase = 5;
    r.header.joystik = 1;
    // The cast wraps i * 7 into a byte, so the 300 frames cover many bit patterns. For example, i
    // = 40 gives 280, which is stored as 24.
    for (int i = 0; i < 300; ++i)
        r.frames.push_back(frame_input{static_cast<std::uint8_t>(i * 7)});
    std::string error;
    ASSERT_TRUE(write_replay(path, r, error)) << error;
    const std::string bytes = read_file(path);
    // 44 header bytes plus 300 one-byte records make 344.
    EXPECT_EQ(bytes.size(), 44u + 300u);
    EXPECT_EQ(bytes.substr(0, 8), "QZDRPLAY");

    replay back;
    ASSERT_TRUE(read_replay(path, back, error)) << error;
    EXPECT_EQ(back.header.world_hash, r.header.world_hash);
    EXPECT_EQ(back.header.tiles_hash, r.header.tiles_hash);
    EXPECT_EQ(back.header.sprites_hash, r.header.sprites_hash);
    EXPECT_EQ(back.header.scroll_phase, 5);
    EXPECT_EQ(back.header.joystik, 1);
    EXPECT_EQ(bits_of(back.frames), bits_of(r.frames));

    struct damage {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // Byte 8 holds the format version, and byte 36 holds the scroll phase. The phase must lie in 0
    // to 7, so 8 is refused.
    std::string other_version = bytes;
    other_version[8] = 2;
    std::string bad_phase = bytes;
    bad_phase[36] = 8;
    // The header's frame count is checked against the file's length. One byte fewer reads as 299
    // records, and one more reads as 301.
    const damage cases[] = {
        {"magic", "QZDRPLAX" + bytes.substr(8), "not a replay"},
        {"empty", "", "not a replay"},
        {"version", other_version, "version 2"},
        {"phase", bad_phase, "out of range"},
        {"cut short", bytes.substr(0, bytes.size() - 1), "holds 299 frame records, its header says 300"},
        {"too long", bytes + "x", "holds 301 frame records"},
    };
    for (const damage& d : cases) {
        write_file(path, d.bytes);
        EXPECT_FALSE(read_replay(path, back, error)) << d.what;
        EXPECT_NE(error.find(d.says), std::string::npos) << d.what << " gave: " << error;
    }
    EXPECT_FALSE(read_replay(dir + "/missing.qzr", back, error));
    fs::remove_all(dir);
}

// The header names what a replay was made with; a difference is refused
// and named.
TEST_F(replays, HeaderMismatchSaysWhatDiffers)
{
    // The header records the phase, so it is fixed at 0 before the reference header is taken and
    // again after each SetUp.
    scroll_phase = 0;
    const replay_header made = current_header();
    EXPECT_EQ(header_mismatch(made), "");
    struct change {
        const char* part;
        void (*poke)();
        const char* says;
    };
    const change changes[] = {
        {"world", [] { maptmp[5000] ^= 1; }, "the world map differs"},
        {"tiles", [] { putpixel(blocks, 100, 220, 3); }, "the tile sheet differs"},
        {"sprites", [] { putpixel(sprites, 3, 40, 3); }, "the sprite sheet differs"},
    };
    for (const change& c : changes) {
        // SetUp rebuilds the fixture, so each poke is the only difference from the header taken
        // above.
        SetUp();
        scroll_phase = 0;
        c.poke();
        const std::string why = header_mismatch(made);
        EXPECT_NE(why.find(c.says), std::string::npos) << c.part << " gave: " << why;
        // The message must end with its single newline: the first '\n' is also the last character.
        EXPECT_EQ(why.find('\n'), why.size() - 1) << "one line for one difference";
    }
    // The game's own changes to the world do not count: maptmp is the world.
    SetUp();
    // map is the copy the game plays on. Only maptmp is hashed, so this change leaves the header
    // matching.
    map[5000] ^= 1;
    EXPECT_EQ(header_mismatch(made), "");
}

// The tile sheet's hash is that of the sheet as loaded, whatever phase its
// animated images have reached; the phase is a start condition of its own.
TEST_F(replays, TilesHashIgnoresThePhase)
{
    scroll_phase = 0;
    // Marks each animated tile so that turning its images changes the pixels compared below.
    for (const sheet_cell& at : animated_tiles)
        putpixel(blocks, at.x + 2, at.y + 5, 9);
    const replay_header first = current_header();
    game_setup();
    // Eleven frames from phase 0 leave the phase at 3, so the animated images are no longer where
    // they were loaded.
    for (int i = 0; i < 11; ++i)
        game_frame(frame_input{0});
    EXPECT_EQ(scroll_phase, 3);
    auto images = [] {
        std::vector<int> out;
        for (const sheet_cell& at : animated_tiles)
            for (int i = 0; i < 64; ++i)
                out.push_back(getpixel(blocks, at.x + i % 8, at.y + i / 8));
        return out;
    };
    const std::vector<int> before = images();
    // current_header must hash the sheet as it would be at its loaded phase, yet leave the images
    // and scroll_phase exactly as it found them.
    const replay_header later = current_header();
    EXPECT_EQ(later.tiles_hash, first.tiles_hash);
    EXPECT_EQ(later.scroll_phase, 3);
    EXPECT_EQ(images(), before) << "hashing leaves the images where they were";
    EXPECT_EQ(scroll_phase, 3);
}

// A replay sets up its start conditions, ends every pause at once and plays
// to the end of its records or of the game.
TEST_F(replays, PlaysFromItsStartConditions)
{
    const std::string dir = test_support::make_temp_dir();
    test_support::scoped_cwd in(dir);
    row_of(15, 0, 39, wall);
    scroll_phase = 0;
    replay r;
    r.header = current_header();
    // play_replay applies these start conditions before the first frame, whatever the globals
    // held.
    r.header.scroll_phase = 6;
    r.header.joystik = 1;
    std::string error;
    // This is 20 + 1 + 5 + 1 frames up to escape, which abandons the game at frame 27, so the 50
    // right frames are never played. The callback's last call reports 27.
    ASSERT_TRUE(parse_script("left 20\npause\nleft 5\nescape\nright 50\n", r.frames, error));
    replay_run run;
    long last_frame = 0;
    ASSERT_TRUE(play_replay(r, run, error, [&](long f) { last_frame = f; })) << error;
    EXPECT_EQ(run.end, game_end::abandoned);
    EXPECT_EQ(run.frames, 27);
    EXPECT_EQ(last_frame, 27);
    EXPECT_EQ(joystik, 1);
    // Phase 6 plus 26 steps is 32, which wraps to 0. The x of 290 - 24 = 266 also appears in
    // describe_end's text.
    EXPECT_EQ(scroll_phase, (6 + 26) % 8);
    EXPECT_EQ(zundo.x, 290 - 24);
    EXPECT_EQ(game_retraces(), 26 + 10);
    const std::string end = describe_end(run);
    EXPECT_NE(end.find("end: abandoned\nframes: 27\n"), std::string::npos) << end;
    EXPECT_NE(end.find("x: 266\n"), std::string::npos) << end;

    // The same replay again gives the same end, to the hash.
    replay_run again;
    // Playing is deterministic: the whole description, hash included, must match the first run.
    ASSERT_TRUE(play_replay(r, again, error));
    EXPECT_EQ(describe_end(again), end);

    // A header that no longer matches is refused before any frame is played, with
    // header_mismatch's wording.
    r.header.world_hash ^= 1;
    EXPECT_FALSE(play_replay(r, again, error));
    EXPECT_NE(error.find("the world map differs"), std::string::npos);
    // joystik is global and was set to 1 by the replay, so it is put back for the tests that
    // follow.
    joystik = 0;
}

// The stored replays, played through the real frame code on the built
// datafile, end as recorded. When the world or the art changes on purpose,
// regenerate them: tests/replays/README.md.
TEST(replay_table, StoredReplaysEndAsRecorded)
{
    const std::string dir = test_support::make_temp_dir();
    ASSERT_TRUE(test_support::real_resources());
    test_support::scoped_cwd in(dir);
    // The frame code reads qzd.dat from the working directory, which is the scratch directory
    // here.
    fs::copy_file(QZD_DATAFILE, dir + "/qzd.dat");
    read_world();
    scroll_phase = 0;  // the sheet was loaded afresh
    const fs::path stored = fs::path(QZD_SOURCE_DIR) / "tests" / "replays";
    int played = 0;
    // Each .txt script pairs with a .qzr and a .expected of the same stem. Other entries are
    // skipped so that each replay is played once.
    for (const auto& entry : fs::directory_iterator(stored)) {
        if (entry.path().extension() != ".txt")
            continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        replay r;
        std::string error;
        ASSERT_TRUE(read_replay((stored / (name + ".qzr")).string(), r, error)) << error;
        std::vector<frame_input> scripted;
        ASSERT_TRUE(parse_script(read_file(entry.path().string()), scripted, error)) << error;
        // Keeps the readable script and the stored binary frames in step.
        EXPECT_EQ(bits_of(scripted), bits_of(r.frames)) << "the replay no longer matches its script";
        // The header is checked first, so a changed world or art reports the regeneration hint
        // instead of a puzzling different end.
        ASSERT_EQ(header_mismatch(r.header), "")
            << "the world or the art changed since the replays were made: see tests/replays/README.md";
        replay_run run;
        ASSERT_TRUE(play_replay(r, run, error)) << error;
        EXPECT_EQ(describe_end(run), read_file((stored / (name + ".expected")).string()));
        ++played;
    }
    // Without this check, a missing or empty directory would pass without playing anything.
    EXPECT_GT(played, 0) << "no replays in " << stored;
    test_support::blank_resources();
}
