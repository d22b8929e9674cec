// One game, frame by frame.
//
// game() plays a whole game in the window: game_setup(), then for every
// frame game_frame(sample_input()) until an end, then the end's own screen.
// game_frame runs the twenty steps of one frame in the game's fixed order and
// reads nothing of the keyboard or the joystick but its input record, so
// tests, tools and the replay runner call game_setup and game_frame directly,
// headless, to step a game, feed it input and read its state (play/state.h).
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
    in_escape = 8,     // ESC (or the window's close button): abandon the game
    in_pause = 16,     // P
    in_music = 32,     // M: music off or on
    in_joystick = 64,  // J: joystick on or off
    in_snapshot = 128, // F12: write snapshot.bmp
};

enum class game_end { none, abandoned, completed, lost };

// The 16-step frame counter; the enemies animate and the items flash by it.
extern int cycle;

// skrollaa calls since the tile sheet was loaded, modulo 8: the phase of the
// eight animated tile images, which turn once every 8 frames and carry over
// from game to game. Only the frame calls skrollaa, and advances this with it.
extern int scroll_phase;

// Reads the keyboard (and the joystick while it is on) into one record. The
// window's close button counts as ESC.
frame_input sample_input();

// The set-up of a game: the world copied afresh from maptmp, tables, player,
// enemies of room 51, tile variations (which seed the shared generator), the
// frame counter, the music started and the clock read.
void game_setup();

// One frame. Returns how the game ended in this frame, or game_end::none.
// At an end, zundo.elapsed holds the game's length and the music is stopped;
// the ending's own screen (the message box or the completion sequence) is
// game()'s to show, after the frame.
game_end game_frame(frame_input input);

// Step 13 of the frame, the room change: the edge tests, the clamp, the
// visited count and the new room's enemies. The world checker (tools/
// worldcheck) steps the player with it without drawing frames.
void room_change();

// A whole game, from set-up to the end screen.
void game();

// The game's clock, in retraces since its set-up. Headless runs measure the
// length of a game with it (a retrace is 1 / 70.086 s), so that a replay
// always gives the same length; the live game measures wall-clock seconds.
// Restoring a saved game sets it back (play/state.h).
std::int64_t game_retraces();
void set_game_retraces(std::int64_t age);
