// The list of the game's state: a restore gives back exactly the game that
// was saved, and the hash sees every part of it and nothing else.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pacing.h"
#include "play/state.h"
#include "shell/text.h"
#include "play_fixture.h"
#include "world/random.h"

using namespace play_test;

namespace {

// A room where everything that keeps state is busy: an enemy that moves, a
// flickering tile (generator draws while drawing), conveyors (their images
// turn), items and pixels to touch them.
struct busy_room : world {
    void SetUp() override
    {
        world::SetUp();
        joystik = 0;
        scroll_phase = 0;
        row_of(15, 0, 39, wall);
        row_of(15, 5, 9, belt_right);
        put(30, 14, 33);  // the flickering tile: deadly, so keep him off it
        for (int c = 12; c <= 18; ++c)
            put(c, 13, item);
        put(3, 5, 18);   // an enemy of type 2, bouncing between columns 2 and 35
        put(4, 5, 29);
        put(2, 5, 29);
        put(35, 5, 30);
        solid_player();
        rectfill(sprites, 0, 48, 63, 63, 5);  // the enemy's images
        for (int code : {item, belt_right, 33}) {
            const int x = tile_x(code);
            const int y = tile_y(code);
            for (int i = 0; i < 8; ++i) {
                putpixel(blocks, x + i, y + i, 6);  // something that shows the images turning
                putpixel(blocks, x + i, y - 32 + 7 - i, 6);
            }
        }
        game_setup();
        zundo.x = zundo.start_x = 100;
    }
};

using state = busy_room;

std::vector<std::uint8_t> some_input(int frames, int seed)
{
    std::vector<std::uint8_t> out;
    for (int i = 0; i < frames; ++i) {
        const int phase = (i / 17 + seed) % 4;
        out.push_back(phase == 0 ? 0 : phase == 1 ? in_right : phase == 2 ? (in_right | in_jump) : in_left);
    }
    return out;
}

void run(const std::vector<std::uint8_t>& input)
{
    for (std::uint8_t bits : input)
        ASSERT_EQ(game_frame(frame_input{bits}), game_end::none);
}

std::vector<unsigned char> picture()
{
    std::vector<unsigned char> out;
    for (int y = 0; y < bmp->h; ++y)
        out.insert(out.end(), bmp->line[y], bmp->line[y] + bmp->w);
    return out;
}

}  // namespace

// Save, play on, restore, play the same frames again: the same states, the
// same pictures.
TEST_F(state, RestoreGivesTheSameGame)
{
    run(some_input(50, 0));
    auto saved = std::make_unique<game_state>();
    save_state(*saved);
    const std::uint64_t saved_hash = state_hash();
    EXPECT_EQ(state_hash(*saved), saved_hash);

    const std::vector<std::uint8_t> more = some_input(90, 1);
    run(more);
    const std::uint64_t end_hash = state_hash();
    const std::vector<unsigned char> end_picture = picture();
    const zundo_record end_player = zundo;
    ASSERT_NE(end_hash, saved_hash);
    ASSERT_GT(zundo.items, 0);

    // Retraces run on: the clock is the game's own age.
    for (int i = 0; i < 5; ++i)
        vvsync();
    restore_state(*saved);
    EXPECT_EQ(state_hash(), saved_hash);
    run(more);
    EXPECT_EQ(state_hash(), end_hash);
    EXPECT_EQ(picture(), end_picture);
    EXPECT_EQ(zundo.x, end_player.x);
    EXPECT_EQ(zundo.items, end_player.items);
}

// The same input from the same start gives the same hash; other input does
// not.
TEST_F(state, HashFollowsTheGame)
{
    run(some_input(80, 2));
    const std::uint64_t first = state_hash();
    SetUp();
    run(some_input(80, 2));
    EXPECT_EQ(state_hash(), first);
    SetUp();
    run(some_input(80, 3));
    EXPECT_NE(state_hash(), first);
}

// Every part of the list counts in the hash, and restoring puts it back.
TEST_F(state, EveryPartCounts)
{
    run(some_input(20, 0));
    auto saved = std::make_unique<game_state>();
    save_state(*saved);
    const std::uint64_t h = state_hash();
    struct change {
        const char* part;
        std::function<void()> poke;
    };
    const change changes[] = {
        {"map", [] { map[world_bytes - 1] ^= 1; }},
        {"zundo.x", [] { ++zundo.x; }},
        {"zundo.visited", [] { zundo.visited[99] ^= 1; }},
        {"zundo.key_jump", [] { zundo.key_jump ^= 1; }},
        {"zundo.room", [] { zundo.room ^= 1; }},
        {"zundo.elapsed", [] { ++zundo.elapsed; }},
        {"nasta type", [] { nasta[7].type ^= 1; }},
        {"nasta position", [] { ++nasta[0].x; }},
        {"frame", [] { frame[39] ^= 1; }},
        {"mir", [] { mir[0] ^= 1; }},
        {"block", [] { block[255].air ^= 1; }},
        {"blokki", [] { ++blokki; }},
        {"vari", [] { vari[vari_size - 1] ^= 32; }},
        {"rng", [] { qzd_random(); }},
        {"scroll_phase", [] { scroll_phase = (scroll_phase + 1) % 8; }},
        {"cycle", [] { cycle = (cycle + 1) % 16; }},
        {"joystik", [] { joystik ^= 1; }},
        {"clock", [] { vvsync(); }},
        {"flash colour", [] {
             RGB c;
             get_color(15, &c);
             c.r = static_cast<unsigned char>(c.r ^ 1);
             set_color(15, &c);
         }},
    };
    for (const change& c : changes) {
        c.poke();
        EXPECT_NE(state_hash(), h) << c.part;
        restore_state(*saved);
        EXPECT_EQ(state_hash(), h) << c.part;
    }
    for (const sheet_cell& at : animated_tiles) {
        for (int corner : {0, 63}) {
            const int x = at.x + corner % 8;
            const int y = at.y + corner / 8;
            putpixel(blocks, x, y, getpixel(blocks, x, y) ^ 1);
            EXPECT_NE(state_hash(), h) << "tile image at " << at.x << ", " << at.y;
            restore_state(*saved);
            EXPECT_EQ(state_hash(), h);
        }
    }
}

// What no frame reads is not state: the picture, the rest of the tile
// sheet, the scrolling's scratch cell, the player record's padding, what a
// free enemy slot still holds.
TEST_F(state, OnlyStateCounts)
{
    run(some_input(20, 0));
    const std::uint64_t h = state_hash();
    clear_to_color(bmp, 77);
    putpixel(blocks, 300, 220, 9);
    rectfill(blocks, 7, 32, 16, 40, 3);
    putpixel(sprites, 400, 230, 9);
    auto* bytes = reinterpret_cast<unsigned char*>(&zundo);
    bytes[offsetof(zundo_record, key_jump) + 1] ^= 0xff;
    // A free enemy slot keeps its last enemy's position, never read again.
    ASSERT_EQ(nasta[7].type, 0);
    nasta[7].x += 5;
    nasta[7].dy = 2;
    EXPECT_EQ(state_hash(), h);
}

TEST_F(state, HashOfBytes)
{
    // Every bit of the input matters, wherever it lies in the data.
    std::vector<unsigned char> data(1000, 0);
    const std::uint64_t zero = hash64(data.data(), data.size());
    for (std::size_t at : {std::size_t{0}, std::size_t{7}, std::size_t{31}, std::size_t{500}, std::size_t{999}}) {
        for (int bit : {0, 7}) {
            data[at] ^= static_cast<unsigned char>(1 << bit);
            EXPECT_NE(hash64(data.data(), data.size()), zero) << at << ", bit " << bit;
            data[at] = 0;
        }
    }
    // Length counts, so trailing zeros differ from none.
    EXPECT_NE(hash64(data.data(), 999), zero);
    // Two flips that a plain multiply-and-add hash would cancel.
    data[7] = 0x80;
    data[39] = 0x80;
    EXPECT_NE(hash64(data.data(), data.size()), zero);
    // Chaining continues from the given value.
    EXPECT_EQ(hash64(data.data(), 10, hash64(data.data(), 3)), hash64(data.data(), 10, hash64(data.data(), 3)));
    EXPECT_NE(hash64(data.data(), 10, 1), hash64(data.data(), 10, 2));
}
