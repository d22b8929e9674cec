// One game, frame by frame.
//
// game() plays a whole game in the window. Its frame body, game_frame, takes
// one input record and runs one frame in the game's fixed order; tests and
// tools call game_setup and game_frame directly, headless, to step a game,
// feed it input and read its state.
#pragma once

#include <cstdint>

// One frame's input: everything the simulation reads from the keyboard and
// joystick. The live game samples it once per frame and runs on it, so a
// recording of these records replays a game exactly.
struct frame_input {
    std::uint8_t bits;
};

enum input_bit : std::uint8_t {
    in_right = 1,      // right arrow, or the stick pushed right
    in_left = 2,       // left arrow, or the stick pushed left
    in_jump = 4,       // up, Ctrl, Shift, or a joystick button
    in_escape = 8,     // abandon the game
    in_pause = 16,     // P
    in_music = 32,     // M
    in_joystick = 64,  // J
    in_snapshot = 128, // F12
};

enum class game_end { none, abandoned, completed, lost };

// The 16-step frame counter; the enemies animate and the items flash by it.
extern int cycle;

// Reads the keyboard (and the joystick while it is on) into one record.
frame_input sample_input();

// The set-up of a game: the world copied afresh, tables, player, enemies,
// tile variations, the music started and the clock read.
void game_setup();

// One frame. Returns how the game ended in this frame, or game_end::none.
// The ending's own screen (the message box or the completion sequence) is
// game()'s to show, after the frame.
game_end game_frame(frame_input input);

// A whole game, from set-up to the end screen.
void game();
