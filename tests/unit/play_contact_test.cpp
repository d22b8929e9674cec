// The pixel-exact contact of the player's image with item and deadly tiles,
// and death with its respawn, on hand-made pixels.
#include "platform/pacing.h"
#include "play_fixture.h"
#include "world/random.h"

using namespace play_test;

namespace {

using contact = world;

// The player at (100, 100): his image covers screen x 92..107, y 80..95; the
// scan looks at columns 10..14 and rows 10..14 around cell (12, 12).
void place_player()
{
    zundo.x = 100;
    zundo.y = 100;
    zundo.airborne = 1;  // in mid-air, so that nothing underfoot matters
    zundo.dy = 0;
    zundo.air_count = 0;
}

// One tile pixel of `code` at (a, b) of its image.
void tile_pixel(int code, int a, int b, int colour = 7)
{
    putpixel(blocks, tile_x(code) + a, tile_y(code) + b, colour);
}

}  // namespace

// Only the player image's inner 14x14 pixels count: a tile pixel on its
// outer ring never touches. Cell (c, r) is drawn at (8c, 8r - 4), so its
// pixel (a, b) falls on image pixel (8c + a - 92, 8r - 4 + b - 80).
TEST_F(contact, OnlyTheInnerPixelsCount)
{
    struct probe {
        int col, row, a, b;
        bool touches;
    };
    const probe cases[] = {
        {11, 10, 4, 5, false},  // image (0, 1): the left column
        {11, 10, 5, 5, true},   // image (1, 1)
        {11, 10, 5, 4, false},  // image (1, 0): the top row
        {13, 12, 2, 2, true},   // image (14, 14)
        {13, 12, 3, 2, false},  // image (15, 14): the right column
        {13, 12, 2, 3, false},  // image (14, 15): the bottom row
        {10, 12, 7, 0, false},  // image (-5, ...): beside the image
        {14, 12, 0, 0, false},  // image (20, ...): beside the image
        {12, 12, 0, 0, true},   // image (4, 12)
    };
    for (const probe& p : cases) {
        for (int code : {item, deadly}) {
            SetUp();
            solid_player();
            place_player();
            put(p.col, p.row, code);
            tile_pixel(code, p.a, p.b);
            step();
            const bool item_taken = code_at(p.col, p.row) == 0;
            if (code == item) {
                EXPECT_EQ(item_taken, p.touches) << "cell (" << p.col << ", " << p.row << ") pixel " << p.a << ", " << p.b;
                EXPECT_EQ(zundo.items, p.touches ? 1 : 0);
                EXPECT_EQ(sounds_started.collect, p.touches ? 1 : 0);
                EXPECT_EQ(zundo.dying, 0);
            } else {
                EXPECT_EQ(zundo.dying, p.touches ? 1 : 0) << "cell (" << p.col << ", " << p.row << ") pixel " << p.a << ", " << p.b;
                EXPECT_FALSE(item_taken);
            }
        }
    }
}

// Overlapping only transparent pixels, of the tile or of the player, does
// nothing.
TEST_F(contact, TransparentPixelsNeverTouch)
{
    // A solid tile, a player with a hole where it lies.
    place_player();
    put(12, 12, item);
    put(12, 11, deadly);
    rectfill(blocks, tile_x(item), tile_y(item), tile_x(item) + 7, tile_y(item) + 7, 7);
    rectfill(blocks, tile_x(deadly), tile_y(deadly), tile_x(deadly) + 7, tile_y(deadly) + 7, 7);
    solid_player();
    // Cell (12, 12) covers image x 4..11, y 12..15; cell (12, 11) y 4..11.
    for (int cell = 0; cell < 8; ++cell)
        rectfill(sprites, 16 * cell + 4, player_cells_y + 4, 16 * cell + 11, player_cells_y + 15, 0);
    step();
    EXPECT_EQ(zundo.items, 0);
    EXPECT_EQ(zundo.dying, 0);

    // The same player against empty tiles of the same cells.
    SetUp();
    place_player();
    put(12, 12, item);
    put(12, 11, deadly);
    solid_player();
    step();
    EXPECT_EQ(zundo.items, 0);
    EXPECT_EQ(zundo.dying, 0);
}

// An item cell is collected once however many of its pixels touch; two
// cells touched in one frame are both collected, each with its sound.
TEST_F(contact, ItemsCollectedOncePerCell)
{
    solid_player();
    place_player();
    put(12, 12, item);
    put(11, 11, item2);
    rectfill(blocks, tile_x(item), tile_y(item), tile_x(item) + 7, tile_y(item) + 7, 7);
    rectfill(blocks, tile_x(item2), tile_y(item2), tile_x(item2) + 7, tile_y(item2) + 7, 7);
    step();
    EXPECT_EQ(zundo.items, 2);
    EXPECT_EQ(sounds_started.collect, 2);
    EXPECT_EQ(code_at(12, 12), 0);
    EXPECT_EQ(code_at(11, 11), 0);
    EXPECT_EQ(maptmp[room * room_bytes + 12 * room_cols + 12], item) << "the stored world keeps its items";
    step();
    EXPECT_EQ(zundo.items, 2);
}

// The scan reads the tile image from where the drawing takes this cell's:
// 32 pixels higher where the cell's variation entry is 32.
TEST_F(contact, VariationImage)
{
    for (int v : {0, 32}) {
        SetUp();
        solid_player();
        place_player();
        put(12, 12, item);
        // Only the variation image has pixels.
        putpixel(blocks, tile_x(item) + 2, tile_y(item) - 32 + 2, 7);
        vari[12 * room_cols + 12] = static_cast<unsigned char>(v);
        step();
        EXPECT_EQ(zundo.items, v == 32 ? 1 : 0) << "vari " << v;
    }
}

// The image tested is the cell of this frame's walk phase: a mark only in
// the cell for facing left at x mod 8 = 4 (cell 5).
TEST_F(contact, ImageOfTheFramesPhase)
{
    put(12, 12, deadly);
    rectfill(blocks, tile_x(deadly), tile_y(deadly), tile_x(deadly) + 7, tile_y(deadly) + 7, 7);
    rectfill(sprites, 5 * 16 + 1, player_cells_y + 1, 5 * 16 + 14, player_cells_y + 14, 3);
    for (int facing : {facing_right, facing_left}) {
        place_player();
        zundo.dying = 0;
        zundo.facing = facing;
        step();
        EXPECT_EQ(zundo.dying, facing == facing_left ? 1 : 0) << "facing " << facing;
    }
}

// The scan sees the position at the start of the frame: an item reached by
// this frame's step is collected in the next frame.
TEST_F(contact, ScanBeforeMovement)
{
    row_of(15, 0, 39, wall);
    stand(100, 15);     // image corner (92, 100)
    put(13, 13, item);  // drawn at (104, 100)
    putpixel(blocks, tile_x(item) + 0, tile_y(item) + 3, 7);  // on image pixel (12, 3), at x 101 (11, 3)
    // Player pixels only in image column 11.
    for (int cell = 0; cell < 8; ++cell)
        rectfill(sprites, 16 * cell + 11, player_cells_y + 1, 16 * cell + 11, player_cells_y + 14, 4);
    step(in_right);  // x 100 -> 101: now touching, not yet seen
    EXPECT_EQ(zundo.x, 101);
    EXPECT_EQ(zundo.items, 0);
    step();
    EXPECT_EQ(zundo.items, 1);
}

// Only the room's own columns are scanned: beside the side edges the linear
// map would read the neighbouring row's far end.
TEST_F(contact, OnlyTheRoomsColumns)
{
    struct edge {
        int x;
        int col, row;  // where the cell beyond the edge would be read
    };
    for (const edge e : {edge{4, 39, 11}, edge{315, 0, 13}}) {
        SetUp();
        solid_player();
        zundo.x = e.x;
        zundo.y = 100;
        zundo.airborne = 1;
        zundo.dy = 0;
        put(e.col, e.row, deadly);
        rectfill(blocks, tile_x(deadly), tile_y(deadly), tile_x(deadly) + 7, tile_y(deadly) + 7, 7);
        step();
        EXPECT_EQ(zundo.dying, 0) << "x " << e.x;
        // The same tile inside the room, in the scanned cell beside him, kills.
        put(e.x < 160 ? 0 : 39, 12, deadly);
        step();
        EXPECT_EQ(zundo.dying, 1) << "x " << e.x;
    }
}

// zundo_die: the sound, 25 retraces of flashing colours drawn from the
// shared generator, the colours put back, a life taken, the player back at
// his entry point on the ground.
TEST_F(contact, DeathAndRespawn)
{
    // The flash draws three components of three colours, 25 times.
    qzd_srandom(7);
    const random_state start = rng;
    for (int i = 0; i < 25 * 9; ++i)
        qzd_random();
    const random_state expected = rng;
    rng = start;
    zundo.start_x = 40;
    zundo.start_y = 64;
    zundo.x = 200;
    zundo.y = 150;
    zundo.airborne = 1;
    zundo.anim = 2;
    zundo.dying = 1;
    zundo.dy = 2;
    zundo.jump_dx = 1;
    zundo.air_count = 9;
    zundo.items = 5;
    zundo.facing = facing_left;
    const std::int64_t before = retraces;
    zundo_die();
    EXPECT_EQ(retraces - before, 25);
    EXPECT_EQ(std::memcmp(&rng, &expected, sizeof rng), 0);
    EXPECT_EQ(sounds_started.die, 1);
    EXPECT_EQ(zundo.lives, 7);
    EXPECT_EQ(zundo.x, 40);
    EXPECT_EQ(zundo.y, 64);
    EXPECT_EQ(zundo.airborne, 0);
    EXPECT_EQ(zundo.anim, 0);
    EXPECT_EQ(zundo.dying, 0);
    // Left as they were.
    EXPECT_EQ(zundo.dy, 2);
    EXPECT_EQ(zundo.jump_dx, 1);
    EXPECT_EQ(zundo.air_count, 9);
    EXPECT_EQ(zundo.items, 5);
    EXPECT_EQ(zundo.facing, facing_left);
    const RGB start_colours[3] = {{24, 24, 24, 0}, {63, 38, 32, 0}, {36, 16, 8, 0}};
    for (int i = 0; i < 3; ++i) {
        RGB c;
        get_color(49 + i, &c);
        EXPECT_EQ(c.r, start_colours[i].r);
        EXPECT_EQ(c.g, start_colours[i].g);
        EXPECT_EQ(c.b, start_colours[i].b);
    }
}

// The flash colours are the draws modulo 63, red, green, blue, for entries
// 49, 50, 51 in turn; the last retrace shows the 25th set.
TEST_F(contact, DeathFlashColours)
{
    qzd_srandom(11);
    random_state keep = rng;
    int last[9];
    for (int i = 0; i < 25; ++i)
        for (int k = 0; k < 9; ++k)
            last[k] = qzd_random() % 63;
    rng = keep;
    RGB seen[3];
    int calls = 0;
    auto* const previous = headless_tick;
    static RGB* out = nullptr;
    static int* count = nullptr;
    out = seen;
    count = &calls;
    headless_tick = [](bool retrace) {
        if (!retrace)
            return;
        if (++*count == 25)
            for (int i = 0; i < 3; ++i)
                get_color(49 + i, &out[i]);
    };
    zundo_die();
    headless_tick = previous;
    ASSERT_EQ(calls, 25);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].r, last[3 * i]);
        EXPECT_EQ(seen[i].g, last[3 * i + 1]);
        EXPECT_EQ(seen[i].b, last[3 * i + 2]);
    }
}
