// Replays: a game's start conditions and its input, one record per frame,
// played back headless through the real frame code.
//
// File format (all integers little-endian):
//   8 bytes   magic "QZDRPLAY"
//   u32       format version (replay_version)
//   u64       hash of the world map it was made with (maptmp, 120000 bytes)
//   u64       hash of the tile sheet as loaded (animated images at phase 0,
//             the scrolling's scratch pixels left out)
//   u64       hash of the sprite sheet (after its colour remap)
//   u8        scroll phase of the animated tiles at the start (0..7)
//   u8        joystik at the start (0 or 1)
//   u16       0
//   u32       number of frames n
//   n bytes   one frame_input per frame (play/game.h)
// A replay is refused when its world or pictures differ from those loaded;
// the scroll phase and the joystick switch are start conditions that the
// runner sets up.
//
// An input script is the human-readable form: one line per run of equal
// frames, "<keys> [count]", keys joined by '+' from none, right, left, jump,
// escape, pause, music, joystick, snapshot; count 1 when left out; '#'
// starts a comment. For example "right 120", "right+jump", "none 40".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "play/game.h"

constexpr char replay_magic[8] = {'Q', 'Z', 'D', 'R', 'P', 'L', 'A', 'Y'};
constexpr std::uint32_t replay_version = 1;

struct replay_header {
    std::uint32_t version = replay_version;
    std::uint64_t world_hash = 0;
    std::uint64_t tiles_hash = 0;
    std::uint64_t sprites_hash = 0;
    int scroll_phase = 0;
    int joystik = 0;
};

struct replay {
    replay_header header;
    std::vector<frame_input> frames;
};

// The header of a game started now: the loaded world and pictures, the
// animated tiles' phase and the joystick switch.
replay_header current_header();

// Empty when the replay's world and pictures are those loaded; otherwise
// one line per difference, saying what differs.
std::string header_mismatch(const replay_header& header);

// Reads and writes replay files. On failure they return false with the
// reason in `error`.
bool read_replay(const std::string& path, replay& out, std::string& error);
bool write_replay(const std::string& path, const replay& r, std::string& error);

// Turns an input script into frame records, or says which line is wrong.
bool parse_script(const std::string& text, std::vector<frame_input>& out, std::string& error);

// The records as a script, runs of equal frames joined into one line.
std::string script_of(const std::vector<frame_input>& frames);

struct replay_run {
    game_end end = game_end::none;
    long frames = 0;  // frames played, the ending frame included
};

// Plays a replay headless from a fresh game: checks the header, sets up its
// start conditions (and the flashing colour as start-up sets it), game_setup(), then game_frame() per record until the
// records run out or the game ends. `after_frame` (optional) is called with
// the frame's number (1 for the first) after each frame. While it runs, a
// pause is ended at once by a simulated key press. Returns false with the
// reason in `error` when the header does not match.
bool play_replay(const replay& r, replay_run& out, std::string& error,
                 const std::function<void(long frame)>& after_frame = {});

// The end state in the form the replay tool prints and the replay tests
// keep: end, frames, items, rooms, lives, room, position, elapsed seconds
// and the state hash, one "name: value" line each.
std::string describe_end(const replay_run& run);
