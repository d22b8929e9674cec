#include "play/game.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "enemies/nasta.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "play/contact.h"
#include "play/zundo.h"
#include "qzd_config.h"
#include "screens/hinner.h"
#include "shell/resources.h"
#include "shell/text.h"
#include "world/blockdat.h"
#include "world/draw.h"
#include "world/map.h"
#include "world/random.h"

int cycle = 0;
int scroll_phase = 0;

namespace {

// Retraces counted when the game was set up: the headless clock starts there.
std::int64_t setup_retraces = 0;
// The clock's reading at set-up, in seconds.
std::int64_t start_time = 0;

// The seven colours of the flashing item colour (palette entry 15).
const RGB flash_colours[7] = {
    {0, 0, 63, 0},  {63, 0, 0, 0},   {63, 0, 63, 0},  {0, 63, 0, 0},
    {0, 63, 63, 0}, {63, 63, 0, 0},  {63, 63, 63, 0},
};

// The length of a game is wall-clock time, pauses and death flashes included.
// Headless runs (tests, tools, replays) count the retraces since the set-up
// instead, so that the same input always gives the same length.
std::int64_t game_clock()
{
    if (headless)
        return game_retraces() * retrace_period_ns / 1'000'000'000;
    return static_cast<std::int64_t>(std::time(nullptr));
}

game_end end_game(game_end how)
{
    zundo.elapsed = static_cast<int>(game_clock() - start_time);
    stop_mod();
    return how;
}

// Step 2: the first frame of a game has cycle 1.
void advance_cycle()
{
    ++cycle;
    if (cycle > 15)
        cycle = 0;
}

// Step 4.
void scroll_tiles()
{
    skrollaa();
    scroll_phase = (scroll_phase + 1) % 8;
}

// Step 8: the player update reads its key flags, never the keyboard.
void take_input(frame_input input)
{
    zundo.key_right = (input.bits & in_right) ? 1 : 0;
    zundo.key_left = (input.bits & in_left) ? 1 : 0;
    zundo.key_jump = (input.bits & in_jump) ? 1 : 0;
}

// Step 9: J, then M. Each clears the keyboard, so one press toggles once.
// The clearing releases every key as far as the game can see: M after J, and
// the pause and snapshot keys later in this frame, count as released. The
// returned record is what the rest of the frame sees.
frame_input toggle_keys(frame_input input)
{
    if (input.bits & in_joystick) {
        // The driver is the platform's; the flag is the game's. Headless runs
        // keep the flag and leave the machine's joysticks alone.
        if (joystik == 0) {
            joystik = 1;
            if (!headless)
                install_joystick(JOY_TYPE_AUTODETECT);
        } else {
            joystik = 0;
            if (!headless)
                remove_joystick();
        }
        clear_keyboard();
        return frame_input{0};
    }
    if (input.bits & in_music) {
        toggle_pause_mode();
        clear_keyboard();
        return frame_input{0};
    }
    return input;
}

// Step 12, the bottom strip y 192..199: room name, rooms, items, lives.
void status_line()
{
    rectfill(bmp, 0, 192, 320, 200, 0);

    // The name field's '_' pad the name; every byte from the first '_' on
    // shows as a blank, but only the '_' themselves are left out of the
    // centring.
    const unsigned char* field = map + zundo.room * room_bytes + name_offset;
    char name[name_length + 1];
    int len = 0;
    bool padding = false;
    for (int i = 0; i < name_length; ++i) {
        if (field[i] == '_')
            padding = true;
        else
            ++len;
        name[i] = padding ? ' ' : static_cast<char>(field[i]);
    }
    name[name_length] = '\0';
    teksti(bmp, name, 160 - 2 * len, 192);

    char text[32];
    std::snprintf(text, sizeof text, "Rooms:%d%%", zundo.rooms);
    teksti(bmp, text, 280, 192);
    std::snprintf(text, sizeof text, "Items:%d", zundo.items);
    teksti(bmp, text, 240, 192);
    // The lives icon is the top half of the first player cell; 16 wide and
    // 10 apart, so the icons overlap.
    for (int i = 0; i < zundo.lives; ++i)
        masked_blit(sprites, bmp, 0, player_cells_y, 10 * i, 192, 16, 8);
}

}  // namespace

// Step 13. The four edge tests run in order on the changing values, so a
// corner exit moves two rooms at once; the respawn point is the final
// entry point. The motion state carries over into the new room.
void room_change()
{
    zundo_record& z = zundo;
    const int before = z.room;
    if (z.x > 315) {
        z.x = 4;
        z.start_x = z.x;
        z.start_y = z.y;
        z.room += 1;
    }
    if (z.x <= 3) {
        z.x = 315;
        z.start_x = z.x;
        z.start_y = z.y;
        z.room -= 1;
    }
    if (z.y > 198) {
        z.y = 17;
        z.start_x = z.x;
        z.start_y = z.y;
        z.room += 10;
    }
    if (z.y <= 16) {
        z.y = 198;
        z.start_x = z.x;
        z.start_y = z.y;
        z.room -= 10;
    }
    if (z.room < 0)
        z.room = 0;
    if (z.room > room_count - 1)
        z.room = room_count - 1;
    if (z.visited[z.room] == 0) {
        z.visited[z.room] = 1;
        ++z.rooms;
    }
    if (z.room != before)
        set_nastas();
}

namespace {

// Step 14: a draw in every frame, used every fourth.
void flash_items()
{
    const int d = qzd_random() % 7;
    if (cycle == 1 || cycle == 5 || cycle == 9 || cycle == 13)
        set_color(15, &flash_colours[d]);
}

// Step 19. The screenshot is for people to look at: it is written as a plain
// BMP file, not scrambled with the data-file password that every other
// packfile of the game is under (the library's BMP writer goes through
// packfiles). A failed write is ignored.
void snapshot()
{
    packfile_password(nullptr);
    save_bmp("snapshot.bmp", bmp, pal);
    packfile_password(qzd_data_password);
}

// Step 15. Music switched off with M stays off after the pause.
void pause_game()
{
    bool paused_here = false;
    if (is_mod_paused() == 0) {
        pause_mod();
        paused_here = true;
    }
    window("Pause Game", -1);
    if (paused_here)
        resume_mod();
}

}  // namespace

std::int64_t game_retraces()
{
    return retraces - setup_retraces;
}

void set_game_retraces(std::int64_t age)
{
    setup_retraces = retraces - age;
}

frame_input sample_input()
{
    std::uint8_t bits = 0;
    if (key[KEY_RIGHT])
        bits |= in_right;
    if (key[KEY_LEFT])
        bits |= in_left;
    if (key[KEY_UP] || key[KEY_LCONTROL] || key[KEY_RCONTROL] || key[KEY_LSHIFT] || key[KEY_RSHIFT])
        bits |= in_jump;
    // The joystick only adds to what the keyboard gave.
    if (joystik == 1) {
        poll_joystick();
        if (joy[0].button[0].b || joy[0].button[1].b)
            bits |= in_jump;
        if (joy[0].stick[0].axis[0].d1)
            bits |= in_left;
        if (joy[0].stick[0].axis[0].d2)
            bits |= in_right;
    }
    if (key[KEY_ESC] || quit_requested)
        bits |= in_escape;
    if (key[KEY_P])
        bits |= in_pause;
    if (key[KEY_M])
        bits |= in_music;
    if (key[KEY_J])
        bits |= in_joystick;
    if (key[KEY_F12])
        bits |= in_snapshot;
    return frame_input{bits};
}

void game_setup()
{
    std::memcpy(map, maptmp, world_bytes);
    init_frames();
    init_blockdat();
    init_zundo();
    set_nastas();
    re_vari();
    cycle = 0;
    play_mod(module, 1);
    zundo.elapsed = 0;
    setup_retraces = retraces;
    start_time = game_clock();
}

game_end game_frame(frame_input input)
{
    if (input.bits & in_escape)  // 1. nothing of this frame is drawn
        return end_game(game_end::abandoned);
    advance_cycle();              // 2
    clear_bitmap(bmp);            // 3
    scroll_tiles();               // 4
    draw_map(1);                  // 5. the back tile layer
    move_nastas();                // 6. the enemy step
    zundo_update_first();         // 7. cells, walk phase, contact, airborne, conveyor
    take_input(input);            // 8
    input = toggle_keys(input);   // 9. J and M
    zundo_update_second();        // 10. stairs, push-out, walk and jump, fall, drawing
    draw_map(0);                  // 11. the front tile layer
    status_line();                // 12
    room_change();                // 13
    flash_items();                // 14
    if (input.bits & in_pause)    // 15
        pause_game();
    if (zundo.dying)              // 16
        zundo_die();
    if (zundo.items > total_items - 1)  // 17
        return end_game(game_end::completed);
    if (zundo.lives < 0)          // 18
        return end_game(game_end::lost);
    if (input.bits & in_snapshot)  // 19
        snapshot();
    display_present(bmp);         // 20
    vvsync();
    return game_end::none;
}

void game()
{
    game_setup();
    game_end end = game_end::none;
    while (end == game_end::none)
        end = game_frame(sample_input());
    if (end == game_end::completed)
        hinner();
    else
        window("Game Over", 100);
}
