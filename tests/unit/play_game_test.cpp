// The game loop: the set-up, the order of a frame's steps, room changes, the
// status line, the toggles, the pause, the snapshot and the three ends.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "play/state.h"
#include "qzd_config.h"
#include "play_fixture.h"
#include "world/random.h"

using namespace play_test;

namespace {

// A frame's picture is cleared and redrawn; the tile sheet's images at the
// tiles' variation positions too, so that the scan finds the same pixels
// whatever vari says.
void solid_tile(int code, int colour = 7)
{
    rectfill(blocks, tile_x(code), tile_y(code), tile_x(code) + 7, tile_y(code) + 7, colour);
    rectfill(blocks, tile_x(code), tile_y(code) - 32, tile_x(code) + 7, tile_y(code) - 32 + 7, colour);
}

// Hangs the player in mid-air where he is: the physics moves him nowhere.
void hover(int x, int y)
{
    zundo.x = x;
    zundo.y = y;
    zundo.airborne = 1;
    zundo.dy = 0;
    zundo.jump_dx = 0;
    zundo.air_count = 0;
}

// Ends every message box's wait for a key at once.
void press_key_when_waiting(bool retrace)
{
    if (!retrace && !keypressed())
        simulate_keypress((KEY_SPACE << 8) | ' ');
}

struct scoped_tick {
    explicit scoped_tick(void (*tick)(bool)) : previous(headless_tick) { headless_tick = tick; }
    ~scoped_tick()
    {
        headless_tick = previous;
        clear_keybuf();
    }
    void (*previous)(bool);
};

struct loop : world {
    void SetUp() override
    {
        world::SetUp();
        joystik = 0;
        quit_requested = false;
        clear_keyboard();
    }
    void TearDown() override
    {
        stop_mod();
        module = nullptr;
        joystik = 0;
        quit_requested = false;
        clear_keyboard();
    }
    static game_end frame(std::uint8_t bits = 0) { return game_frame(frame_input{bits}); }
};

RGB colour_of(int entry)
{
    RGB c;
    get_color(entry, &c);
    return c;
}

bool same(const RGB& a, const RGB& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

const RGB flash_table[7] = {{0, 0, 63, 0},  {63, 0, 0, 0},  {63, 0, 63, 0}, {0, 63, 0, 0},
                            {0, 63, 63, 0}, {63, 63, 0, 0}, {63, 63, 63, 0}};

// The music module of the built datafile; headless it plays silently but
// keeps its playing and paused state.
music_module* real_module()
{
    static music_module* m = load_mod((std::string(QZD_DATAFILE) + "#module").c_str());
    return m;
}

}  // namespace

TEST_F(loop, SetUpStartsFromTheStoredWorld)
{
    put(10, 10, item);
    map[room * room_bytes + 10 * room_cols + 10] = 0;  // collected in an earlier game
    zundo.items = 30;
    cycle = 9;
    game_setup();
    EXPECT_EQ(code_at(10, 10), item);
    EXPECT_EQ(zundo.items, 0);
    EXPECT_EQ(zundo.room, 51);
    EXPECT_EQ(cycle, 0);
    EXPECT_EQ(zundo.elapsed, 0);
    EXPECT_EQ(game_retraces(), 0);
    EXPECT_EQ(blokki, 160);
    // The variation pattern seeded the generator with 42.
    EXPECT_EQ(vari[0], 0);
    EXPECT_EQ(vari[1], 32);
}

// The first frame has cycle 1, counts the start room and flashes the items.
TEST_F(loop, FirstFrame)
{
    game_setup();
    const random_state start = rng;
    const int draw = qzd_random() % 7;
    rng = start;
    const std::int64_t before = retraces;
    EXPECT_EQ(frame(), game_end::none);
    EXPECT_EQ(cycle, 1);
    EXPECT_EQ(zundo.rooms, 1);
    EXPECT_EQ(zundo.visited[51], 1);
    EXPECT_EQ(retraces - before, 1);
    EXPECT_TRUE(same(colour_of(15), flash_table[draw]));
}

// A draw every frame; the colour changes only when cycle is 1, 5, 9 or 13.
TEST_F(loop, ItemColourFlash)
{
    game_setup();
    for (int f = 1; f <= 32; ++f) {
        const RGB sentinel = {1, 2, 3, 0};
        set_color(15, &sentinel);
        // Nothing else in this empty room draws: one value a frame.
        const random_state start = rng;
        const int draw = qzd_random() % 7;
        const random_state after = rng;
        rng = start;
        frame();
        const RGB now = colour_of(15);
        if (cycle % 4 == 1)
            EXPECT_TRUE(same(now, flash_table[draw])) << "frame " << f;
        else
            EXPECT_TRUE(same(now, sentinel)) << "frame " << f;
        EXPECT_EQ(std::memcmp(&after, &rng, sizeof rng), 0) << "frame " << f;
    }
    EXPECT_EQ(cycle, 0);
}

// ESC counts only at the start of a frame: nothing of that frame is drawn
// or moved.
TEST_F(loop, EscapeAbandons)
{
    row_of(15, 0, 39, wall);
    game_setup();
    frame(in_right);
    clear_to_color(bmp, 33);
    const zundo_record before = zundo;
    const int cycle_before = cycle;
    const std::int64_t retraces_before = retraces;
    EXPECT_EQ(frame(in_escape | in_right), game_end::abandoned);
    EXPECT_EQ(cycle, cycle_before);
    EXPECT_EQ(zundo.x, before.x);
    EXPECT_EQ(retraces, retraces_before);
    EXPECT_EQ(getpixel(bmp, 0, 0), 33);
    EXPECT_EQ(getpixel(bmp, 319, 199), 33);
}

// Headless, the length of a game comes from the retraces counted since the
// set-up: 70.086 a second.
TEST_F(loop, ElapsedSecondsFromRetraces)
{
    struct run {
        int frames;
        int seconds;
    };
    for (const run r : {run{0, 0}, run{70, 0}, run{71, 1}, run{140, 1}, run{141, 2}}) {
        game_setup();
        for (int f = 0; f < r.frames; ++f)
            frame();
        EXPECT_EQ(frame(in_escape), game_end::abandoned);
        EXPECT_EQ(zundo.elapsed, r.seconds) << r.frames << " frames";
    }
}

// Leaving through an edge: the four tests in order, so a corner moves two
// rooms; the room clamped to 0..99; the entry point becomes the respawn point.
TEST_F(loop, RoomChanges)
{
    struct crossing {
        int x, y, room;
        int new_x, new_y, new_room;
    };
    const crossing cases[] = {
        {316, 100, 51, 4, 100, 52},  {3, 100, 51, 315, 100, 50},  {100, 199, 51, 100, 17, 61},
        {100, 16, 51, 100, 198, 41}, {316, 199, 51, 4, 17, 62},   {3, 16, 51, 315, 198, 40},
        {316, 16, 51, 4, 198, 42},   {3, 100, 0, 315, 100, 0},    {100, 16, 5, 100, 198, 0},
        {316, 100, 99, 4, 100, 99},  {316, 100, 9, 4, 100, 10},   {3, 100, 10, 315, 100, 9},
        {100, 199, 95, 100, 17, 99}, {315, 17, 51, 315, 17, 51},  {4, 198, 51, 4, 198, 51},
    };
    for (const crossing& c : cases) {
        game_setup();
        zundo.room = c.room;
        frame();  // counts the room
        hover(c.x, c.y);
        const int rooms = zundo.rooms;
        frame();
        EXPECT_EQ(zundo.x, c.new_x) << c.x << ", " << c.y << " in room " << c.room;
        EXPECT_EQ(zundo.y, c.new_y) << c.x << ", " << c.y << " in room " << c.room;
        EXPECT_EQ(zundo.room, c.new_room) << c.x << ", " << c.y << " in room " << c.room;
        const bool moved = c.new_room != c.room;
        EXPECT_EQ(zundo.rooms, rooms + (moved ? 1 : 0));
        const bool crossed = c.new_x != c.x || c.new_y != c.y;
        EXPECT_EQ(zundo.start_x, crossed ? c.new_x : 290);
        EXPECT_EQ(zundo.start_y, crossed ? c.new_y : 120);
        // The motion state carries over.
        EXPECT_EQ(zundo.airborne, 1);
    }
}

// Entering a room spawns its enemies; a room already visited is not counted
// again.
TEST_F(loop, EnteringARoom)
{
    put(20, 10, 18, 52);  // an enemy of type 2 in room 52
    game_setup();
    frame();
    EXPECT_EQ(nasta[0].type, 0);
    hover(316, 100);
    frame();
    EXPECT_EQ(zundo.room, 52);
    EXPECT_EQ(nasta[0].type, 2);
    EXPECT_EQ(nasta[0].x, 160);
    EXPECT_EQ(zundo.rooms, 2);
    hover(3, 100);
    frame();
    EXPECT_EQ(zundo.room, 51);
    EXPECT_EQ(nasta[0].type, 0);
    EXPECT_EQ(zundo.rooms, 2);
}

// A death in the frame of a room change: the respawn point is the new
// room's entry point.
TEST_F(loop, DeathInTheFrameOfARoomChange)
{
    solid_player();
    solid_tile(deadly);
    put(38, 10, deadly);
    game_setup();
    frame();
    hover(316, 100);  // the image covers x 308..323: column 38 touches
    const std::int64_t before = retraces;
    EXPECT_EQ(frame(), game_end::none);
    EXPECT_EQ(retraces - before, 25 + 1);
    EXPECT_EQ(zundo.lives, 7);
    EXPECT_EQ(zundo.room, 52);
    EXPECT_EQ(zundo.x, 4);
    EXPECT_EQ(zundo.y, 100);
    EXPECT_EQ(zundo.airborne, 0);
    EXPECT_EQ(zundo.dying, 0);
}

// An enemy hit (the enemy step, before the player moves) and an item (the
// contact scan) in the same frame: both count, and the death comes at the
// end of the frame.
TEST_F(loop, EnemyHitAndItemInOneFrame)
{
    solid_player();
    solid_tile(item);
    put(12, 12, item);
    put(12, 11, 18);  // an enemy of type 2, standing still, over the player
    game_setup();
    ASSERT_EQ(nasta[0].type, 2);
    for (int phase = 0; phase < 4; ++phase) {
        const nasta_image im = nasta_look(nasta[0], phase, room);
        rectfill(sprites, im.sx, im.sy, im.sx + im.size - 1, im.sy + im.size - 1, 5);
    }
    hover(100, 100);
    EXPECT_EQ(frame(), game_end::none);
    EXPECT_EQ(zundo.items, 1);
    EXPECT_EQ(code_at(12, 12), 0);
    EXPECT_EQ(zundo.lives, 7);
    EXPECT_EQ(zundo.x, 290);
    EXPECT_EQ(zundo.y, 120);
    EXPECT_EQ(sounds_started.collect, 1);
    EXPECT_EQ(sounds_started.die, 1);
    EXPECT_EQ(nasta[0].type, 2) << "the room's enemies are spawned afresh";
}

// The 160th item ends the game as completed, even in a frame with a death
// that takes the last life: the death flash runs first.
TEST_F(loop, LastItemAndDeathInOneFrame)
{
    solid_player();
    solid_tile(item);
    solid_tile(deadly);
    put(12, 12, item);
    put(12, 11, deadly);
    for (int lives : {3, 0}) {
        game_setup();
        frame();
        hover(100, 100);
        zundo.items = 159;
        zundo.lives = lives;
        const std::int64_t before = retraces;
        EXPECT_EQ(frame(), game_end::completed);
        EXPECT_EQ(zundo.items, 160);
        EXPECT_EQ(zundo.lives, lives - 1);
        EXPECT_EQ(retraces - before, 25) << "the flash, but no retrace for the frame";
        EXPECT_EQ(zundo.elapsed, 0);
    }
}

TEST_F(loop, LastItemCompletes)
{
    solid_player();
    solid_tile(item);
    put(12, 12, item);
    game_setup();
    hover(100, 100);
    zundo.items = 158;
    EXPECT_EQ(frame(), game_end::none);  // 159
    put(13, 12, item);
    hover(104, 100);
    EXPECT_EQ(frame(), game_end::completed);
    EXPECT_EQ(zundo.items, 160);
}

// With no life left the player plays on; the next death ends the game.
TEST_F(loop, LastLife)
{
    game_setup();
    zundo.lives = 0;
    row_of(15, 0, 39, wall);
    stand(100, 15);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame(in_right), game_end::none);
    zundo.dying = 1;  // as an enemy would
    EXPECT_EQ(frame(), game_end::lost);
    EXPECT_EQ(zundo.lives, -1);
}

// The lives icons: the top half of player cell 0, 10 pixels apart, one per
// life left.
TEST_F(loop, LivesIcons)
{
    putpixel(sprites, 0, player_cells_y, 9);
    putpixel(sprites, 0, player_cells_y + 7, 9);
    for (int lives : {0, 1, 3, 8}) {
        game_setup();
        zundo.lives = lives;
        frame();
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(getpixel(bmp, 10 * i, 192), i < lives ? 9 : 0) << lives << " lives, icon " << i;
        EXPECT_EQ(getpixel(bmp, 0, 199), lives > 0 ? 9 : 0);
    }
}

// The room name: every byte from the first '_' on is a blank, and only the
// '_' are left out of the centring.
TEST_F(loop, RoomNameCentring)
{
    // One pixel in the glyphs of A, B, C and H.
    putpixel(qzdfont, 4 * ('A' - 32), 128, 21);
    putpixel(qzdfont, 4 * ('B' - 32), 128, 22);
    putpixel(qzdfont, 4 * ('C' - 32), 128, 23);
    putpixel(qzdfont, 4 * ('H' - 32), 128, 24);
    struct name {
        std::string field;  // the 30 bytes
        int x;              // where the first character lands
    };
    const name cases[] = {
        {"HALL" + std::string(26, '_'), 152},
        {std::string(30, 'H'), 100},
        {"AB_C" + std::string(26, '_'), 154},  // C shows as a blank but counts
    };
    for (const name& n : cases) {
        for (int i = 0; i < name_length; ++i)
            maptmp[room * room_bytes + name_offset + i] = static_cast<unsigned char>(n.field[i]);
        game_setup();
        frame();
        EXPECT_EQ(getpixel(bmp, n.x, 192), n.field[0] == 'H' ? 24 : 21) << n.field;
        EXPECT_EQ(getpixel(bmp, n.x - 4, 192), 0) << n.field;
        int c_pixels = 0;
        for (int x = 0; x < 320; ++x)
            c_pixels += getpixel(bmp, x, 192) == 23;
        EXPECT_EQ(c_pixels, 0) << n.field;
    }
}

// The rooms and items counts, in the font's glyphs for digits.
TEST_F(loop, StatusCounts)
{
    for (int d = 0; d <= 9; ++d)
        putpixel(qzdfont, 4 * ('0' + d - 32), 128, 100 + d);
    game_setup();
    zundo.items = 37;
    frame();
    // "Rooms:0%" at 280, the digit the seventh character: the status line
    // is drawn before the room change counts the start room.
    EXPECT_EQ(getpixel(bmp, 280 + 4 * 6, 192), 100);
    EXPECT_EQ(zundo.rooms, 1);
    frame();
    // "Rooms:1%" from the second frame on; "Items:37" at 240.
    EXPECT_EQ(getpixel(bmp, 280 + 4 * 6, 192), 101);
    EXPECT_EQ(getpixel(bmp, 240 + 4 * 6, 192), 103);
    EXPECT_EQ(getpixel(bmp, 240 + 4 * 7, 192), 107);
}

// The front layer covers the player, the back layer lies behind him.
TEST_F(loop, DrawingLayers)
{
    solid_player(50);
    solid_tile(4, 60);   // code 4: the back layer
    solid_tile(5, 61);   // code 5: the front layer
    put(12, 11, 4);
    put(13, 11, 5);
    row_of(15, 0, 39, wall);
    game_setup();
    hover(104, 100);  // the image covers x 96..111, y 80..95
    frame();
    EXPECT_EQ(getpixel(bmp, 100, 88), 50);  // cell (12, 11) drawn at (96, 84): behind
    EXPECT_EQ(getpixel(bmp, 106, 88), 61);  // cell (13, 11) at (104, 84): in front
}

// J toggles the joystick switch and clears the keyboard; the keys read later
// in the frame (M, P, F12) then count as released.
TEST_F(loop, JoystickKey)
{
    const std::string dir = test_support::make_temp_dir();
    test_support::scoped_cwd in(dir);
    module = real_module();
    ASSERT_NE(module, nullptr);
    game_setup();
    key[KEY_RIGHT] = 1;
    EXPECT_EQ(frame(in_joystick | in_music | in_pause | in_snapshot), game_end::none);
    EXPECT_EQ(joystik, 1);
    EXPECT_EQ(key[KEY_RIGHT], 0);
    EXPECT_EQ(is_mod_paused(), 0);
    EXPECT_FALSE(std::filesystem::exists("snapshot.bmp"));
    frame(in_joystick);
    EXPECT_EQ(joystik, 0);
}

// M pauses and resumes the music; the pause resumes only music it paused.
TEST_F(loop, MusicAndPause)
{
    module = real_module();
    ASSERT_NE(module, nullptr);
    scoped_tick tick(press_key_when_waiting);
    game_setup();
    EXPECT_EQ(is_mod_paused(), 0);
    key[KEY_LEFT] = 1;
    frame(in_music);
    EXPECT_EQ(is_mod_paused(), 1);
    EXPECT_EQ(key[KEY_LEFT], 0) << "the keyboard was cleared";
    frame(in_music | in_pause);  // the pause is not seen after the clearing
    EXPECT_EQ(is_mod_paused(), 0);

    static int paused_during = -1;
    headless_tick = [](bool retrace) {
        if (!retrace)
            paused_during = is_mod_paused();
        press_key_when_waiting(retrace);
    };
    const std::int64_t before = retraces;
    frame(in_pause);
    EXPECT_EQ(paused_during, 1);
    EXPECT_EQ(is_mod_paused(), 0);
    EXPECT_EQ(retraces - before, 10 + 1);
    // The box stays in the frame's picture.
    EXPECT_EQ(getpixel(bmp, 130, 90), 1);
    EXPECT_EQ(getpixel(bmp, 150, 100), 0);

    frame(in_music);
    paused_during = -1;
    frame(in_pause);
    EXPECT_EQ(paused_during, 1);
    EXPECT_EQ(is_mod_paused(), 1) << "music switched off with M stays off";
}

// F12 writes this frame's picture, before it is shown.
TEST_F(loop, Snapshot)
{
    const std::string dir = test_support::make_temp_dir();
    test_support::scoped_cwd in(dir);
    solid_player(50);
    pal[50] = RGB{10, 20, 30, 0};
    game_setup();
    hover(100, 100);
    frame(in_snapshot);
    // A plain BMP file that any program reads, not a scrambled packfile.
    std::ifstream file("snapshot.bmp", std::ios::binary);
    char magic[2] = {};
    file.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    EXPECT_EQ(std::filesystem::file_size("snapshot.bmp"), 14u + 40u + 4u * 256u + 320u * 200u);
    packfile_password(nullptr);
    PALETTE read_pal;
    BITMAP* shot = load_bmp("snapshot.bmp", read_pal);
    packfile_password(qzd_data_password);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 320);
    EXPECT_EQ(shot->h, 200);
    EXPECT_EQ(bitmap_color_depth(shot), 8);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(getpixel(shot, x, y), getpixel(bmp, x, y)) << x << ", " << y;
    EXPECT_EQ(getpixel(shot, 100, 90), 50);
    EXPECT_EQ(read_pal[50].r, 10);
    EXPECT_EQ(read_pal[50].b, 30);
    destroy_bitmap(shot);
    std::filesystem::remove("snapshot.bmp");
    frame();
    EXPECT_FALSE(std::filesystem::exists("snapshot.bmp"));
}

// What the keyboard and the joystick give, in one record.
TEST_F(loop, SampleInput)
{
    struct mapping {
        int k;
        std::uint8_t bits;
    };
    const mapping keys[] = {
        {KEY_RIGHT, in_right},    {KEY_LEFT, in_left},     {KEY_UP, in_jump},     {KEY_LCONTROL, in_jump},
        {KEY_RCONTROL, in_jump},  {KEY_LSHIFT, in_jump},   {KEY_RSHIFT, in_jump}, {KEY_ESC, in_escape},
        {KEY_P, in_pause},        {KEY_M, in_music},       {KEY_J, in_joystick},  {KEY_F12, in_snapshot},
        {KEY_DOWN, 0},            {KEY_SPACE, 0},
    };
    for (const mapping& m : keys) {
        clear_keyboard();
        key[m.k] = 1;
        EXPECT_EQ(sample_input().bits, m.bits) << "key " << m.k;
    }
    clear_keyboard();
    EXPECT_EQ(sample_input().bits, 0);
    quit_requested = true;
    EXPECT_EQ(sample_input().bits, in_escape) << "the window's close button is ESC";
    quit_requested = false;

    // The joystick adds to the keys, and only while it is switched on.
    joy[0].button[1].b = 1;
    joy[0].stick[0].axis[0].d1 = 1;
    EXPECT_EQ(sample_input().bits, 0);
    joystik = 1;
    EXPECT_EQ(sample_input().bits, in_jump | in_left);
    joy[0].button[1].b = 0;
    joy[0].stick[0].axis[0].d1 = 0;
    joy[0].stick[0].axis[0].d2 = 1;
    key[KEY_UP] = 1;
    EXPECT_EQ(sample_input().bits, in_jump | in_right);
    joy[0].stick[0].axis[0].d2 = 0;
}

// A whole game: ESC, or the window's close button, ends it with "Game Over"
// shown for 10 + 100 retraces.
TEST_F(loop, WholeGameAbandoned)
{
    for (bool close_button : {false, true}) {
        clear_keyboard();
        if (close_button)
            quit_requested = true;
        else
            key[KEY_ESC] = 1;
        const std::int64_t before = retraces;
        game();
        EXPECT_EQ(retraces - before, 110);
        EXPECT_EQ(zundo.elapsed, 0);
        EXPECT_EQ(getpixel(bmp, 130, 90), 1) << "the message box";
        quit_requested = false;
    }
}
