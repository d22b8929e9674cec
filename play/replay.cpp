/*
 * Checks, stores and plays back a game's input. current_header fingerprints the loaded world and
 * pictures; write_replay and read_replay store that header and one byte per frame in a
 * little-endian file; parse_script and script_of turn frame records into text and back.
 * play_replay compares the header, turns the animated tiles and sets the joystick switch to the
 * recorded start, then runs game_setup and game_frame per record. While it runs, the shared
 * headless_tick is swapped for press_a_key, with the previous tick kept in outer_tick, and both
 * are put back afterwards.
 */
#include "play/replay.h"

#include <allegro.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/pacing.h"
#include "play/state.h"
#include "play/zundo.h"
#include "shell/resources.h"
#include "world/draw.h"
#include "world/map.h"

namespace {

// Magic 8, version 4, three hashes 24, two start bytes and the u16 zero 4, frame count 4: 44
// bytes, so the frame records start at offset 44.
constexpr std::size_t header_bytes = 8 + 4 + 3 * 8 + 4 + 4;

struct input_name {
    const char* name;
    std::uint8_t bit;
};
// script_of writes the keys of a frame in this order, and parse_script accepts exactly these names
// besides "none".
constexpr input_name input_names[] = {
    {"right", in_right},   {"left", in_left},   {"jump", in_jump},         {"escape", in_escape},
    {"pause", in_pause},   {"music", in_music}, {"joystick", in_joystick}, {"snapshot", in_snapshot},
};

// The scrolling's scratch pixels of the tile sheet: the cell at (8, 32),
// the columns beside it and the row below it. They hold nothing.
bool scratch_pixel(int x, int y)
{
    return (y >= 32 && y <= 39 && x >= 7 && x <= 16) || (y == 40 && x >= 8 && x <= 15);
}

// Counting each turn keeps scroll_phase naming where the images stand; phase 7 wraps to 0.
void advance_scroll()
{
    skrollaa();
    scroll_phase = (scroll_phase + 1) % 8;
}

// The scratch pixels count as 0 when they are to be left out.
std::uint64_t bitmap_hash(const BITMAP* b, bool skip_scratch)
{
    // Width and height go in first, so sheets of different shapes never hash alike by their pixels
    // alone.
    std::uint64_t h = hash64(&b->w, sizeof b->w);
    h = hash64(&b->h, sizeof b->h, h);
    // Each row is copied into this buffer so scratch pixels can be hashed as 0 without changing
    // the sheet itself.
    std::vector<unsigned char> row(static_cast<std::size_t>(b->w));
    for (int y = 0; y < b->h; ++y) {
        for (int x = 0; x < b->w; ++x)
            row[static_cast<std::size_t>(x)] = skip_scratch && scratch_pixel(x, y) ? 0 : b->line[y][x];
        h = hash64(row.data(), row.size(), h);
    }
    return h;
}

// The tile sheet as it was loaded: the animated images are turned on to
// phase 0 for the hash and then on again to where they were (eight turns
// make a whole round).
std::uint64_t tiles_hash()
{
    // From phase 5, three turns (6, 7, 0) reach phase 0 for the hash, then five more bring the
    // images back to 5.
    const int phase = scroll_phase;
    while (scroll_phase != 0)
        advance_scroll();
    const std::uint64_t h = bitmap_hash(blocks, true);
    while (scroll_phase != phase)
        advance_scroll();
    return h;
}

void put_u16(std::string& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put_u32(std::string& out, std::uint32_t v)
{
    put_u16(out, v & 0xffff);
    put_u16(out, v >> 16);
}
void put_u64(std::string& out, std::uint64_t v)
{
    put_u32(out, static_cast<std::uint32_t>(v));
    put_u32(out, static_cast<std::uint32_t>(v >> 32));
}
// Reads `bytes` bytes from `at`, highest first, so 01 00 00 00 gives 1; the caller must keep at +
// bytes within the string.
std::uint64_t get_le(const std::string& in, std::size_t at, int bytes)
{
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return v;
}

std::string hex(std::uint64_t v)
{
    char text[24];
    // Always sixteen zero-padded hex digits.
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

// Ends a pause at once: the message box waits for a key, and a replay has
// no one to press it. The pause's own ten retraces still pass.
void (*outer_tick)(bool) = nullptr;
void press_a_key(bool retrace)
{
    // The replaced tick still runs first, so the pause's pacing is unchanged and only the waiting
    // for a key is cut short.
    if (outer_tick)
        outer_tick(retrace);
    if (!retrace && !keypressed())
        simulate_keypress((KEY_SPACE << 8) | ' ');
}

const char* end_name(game_end end)
{
    switch (end) {
    case game_end::none: return "none";
    case game_end::abandoned: return "abandoned";
    case game_end::completed: return "completed";
    case game_end::lost: return "lost";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

}  // namespace

replay_header current_header()
{
    replay_header h;
    h.world_hash = hash64(maptmp, world_bytes);
    h.tiles_hash = tiles_hash();
    h.sprites_hash = bitmap_hash(sprites, false);
    h.scroll_phase = scroll_phase;
    h.joystik = joystik;
    return h;
}

// Only the three hashes are compared; the scroll phase and the joystick switch are start
// conditions that play_replay sets up instead.
std::string header_mismatch(const replay_header& header)
{
    const replay_header now = current_header();
    std::string why;
    if (header.world_hash != now.world_hash)
        why += "the world map differs (replay " + hex(header.world_hash) + ", loaded " + hex(now.world_hash) + ")\n";
    if (header.tiles_hash != now.tiles_hash)
        why += "the tile sheet differs (replay " + hex(header.tiles_hash) + ", loaded " + hex(now.tiles_hash) + ")\n";
    if (header.sprites_hash != now.sprites_hash)
        why += "the sprite sheet differs (replay " + hex(header.sprites_hash) + ", loaded " +
               hex(now.sprites_hash) + ")\n";
    return why;
}

bool write_replay(const std::string& path, const replay& r, std::string& error)
{
    std::string out(replay_magic, sizeof replay_magic);
    put_u32(out, r.header.version);
    put_u64(out, r.header.world_hash);
    put_u64(out, r.header.tiles_hash);
    put_u64(out, r.header.sprites_hash);
    out.push_back(static_cast<char>(r.header.scroll_phase));
    out.push_back(static_cast<char>(r.header.joystik));
    // Two zero bytes after the two one-byte start fields fill the header out to 44 bytes.
    put_u16(out, 0);
    put_u32(out, static_cast<std::uint32_t>(r.frames.size()));
    for (frame_input in : r.frames)
        out.push_back(static_cast<char>(in.bits));
    // On a failure to open, write or flush, the file may be left empty or partly written.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f || !f.write(out.data(), static_cast<std::streamsize>(out.size())) || !f.flush()) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

bool read_replay(const std::string& path, replay& out, std::string& error)
{
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": cannot be read";
        return false;
    }
    const std::string in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Checking the size first keeps every header read below within the string.
    if (in.size() < header_bytes || std::memcmp(in.data(), replay_magic, sizeof replay_magic) != 0) {
        error = path + ": not a replay of this game";
        return false;
    }
    out = replay{};
    out.header.version = static_cast<std::uint32_t>(get_le(in, 8, 4));
    if (out.header.version != replay_version) {
        error = path + ": replay format version " + std::to_string(out.header.version) + ", this game reads version " +
                std::to_string(replay_version);
        return false;
    }
    out.header.world_hash = get_le(in, 12, 8);
    out.header.tiles_hash = get_le(in, 20, 8);
    out.header.sprites_hash = get_le(in, 28, 8);
    out.header.scroll_phase = static_cast<unsigned char>(in[36]);
    out.header.joystik = static_cast<unsigned char>(in[37]);
    // The count sits at offset 40, after the two start bytes (36, 37) and the u16 at 38.
    const std::uint64_t count = get_le(in, 40, 4);
    if (out.header.scroll_phase > 7 || out.header.joystik > 1) {
        error = path + ": the header's start conditions are out of range";
        return false;
    }
    // The size must be exactly 44 plus the count: a 50-byte file passes only with a count of 6,
    // and a file with trailing or missing bytes is refused.
    if (in.size() != header_bytes + count) {
        error = path + ": holds " + std::to_string(in.size() - header_bytes) + " frame records, its header says " +
                std::to_string(count);
        return false;
    }
    out.frames.reserve(count);
    for (std::size_t i = header_bytes; i < in.size(); ++i)
        out.frames.push_back(frame_input{static_cast<std::uint8_t>(in[i])});
    return true;
}

// A "#" cuts off the rest of the line, and lines left without words are skipped. "right+jump 3"
// gives three records with bits 5; a name given twice is simply ORed in again.
bool parse_script(const std::string& text, std::vector<frame_input>& out, std::string& error)
{
    out.clear();
    std::istringstream lines(text);
    std::string line;
    int line_no = 0;
    while (std::getline(lines, line)) {
        ++line_no;
        const std::string at = "line " + std::to_string(line_no) + ": ";
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string keys;
        if (!(words >> keys))
            continue;
        long count = 1;
        std::string count_word;
        if (words >> count_word) {
            char* end = nullptr;
            count = std::strtol(count_word.c_str(), &end, 10);
            // strtol must use the whole word, so "12x", "1e3", "0" and "-1" are all refused.
            if (*end != '\0' || count < 1 || count > 10'000'000) {
                error = at + "\"" + count_word + "\" is not a number of frames (1 or more)";
                return false;
            }
        }
        std::string extra;
        if (words >> extra) {
            error = at + "unexpected \"" + extra + "\"; a line is <keys> [frames]";
            return false;
        }
        std::uint8_t bits = 0;
        // Using <= lets the last name after the final '+' be read; a trailing '+' or "++" yields
        // an empty name, which is reported as an unknown key.
        for (std::size_t from = 0; from <= keys.size();) {
            std::size_t to = keys.find('+', from);
            if (to == std::string::npos)
                to = keys.size();
            const std::string name = keys.substr(from, to - from);
            from = to + 1;
            if (name == "none")
                continue;
            bool known = false;
            for (const input_name& n : input_names) {
                if (name == n.name) {
                    bits |= n.bit;
                    known = true;
                }
            }
            if (!known) {
                error = at + "unknown key \"" + name +
                        "\" (none, right, left, jump, escape, pause, music, joystick, snapshot)";
                return false;
            }
        }
        out.insert(out.end(), static_cast<std::size_t>(count), frame_input{bits});
    }
    return true;
}

// Bits 5, 5, 5, 0 become "right+jump 3" and "none 1". The count is written even when it is 1, and
// parse_script reads the text back to the same records.
std::string script_of(const std::vector<frame_input>& frames)
{
    std::string out;
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t j = i;
        while (j < frames.size() && frames[j].bits == frames[i].bits)
            ++j;
        std::string keys;
        for (const input_name& n : input_names) {
            if (frames[i].bits & n.bit)
                keys += (keys.empty() ? "" : "+") + std::string(n.name);
        }
        out += (keys.empty() ? "none" : keys) + " " + std::to_string(j - i) + "\n";
        i = j;
    }
    return out;
}

bool play_replay(const replay& r, replay_run& out, std::string& error,
                 const std::function<void(long frame)>& after_frame)
{
    // The header is checked before any global is touched, so a refused replay leaves the game's
    // state as it was.
    error = header_mismatch(r.header);
    if (!error.empty())
        return false;
    // Only forward turns are possible, at most seven, and the images come to the recorded phase.
    while (scroll_phase != r.header.scroll_phase)
        advance_scroll();
    joystik = static_cast<unsigned char>(r.header.joystik);
    // The flashing colour as start-up sets it, not as an earlier game left it.
    set_color(15, &pal[15]);

    // Chaining the tick means nesting or later headless runs get their own tick back afterwards.
    outer_tick = headless_tick;
    headless_tick = press_a_key;
    out = replay_run{};
    game_setup();
    for (frame_input in : r.frames) {
        out.end = game_frame(in);
        ++out.frames;
        if (after_frame)
            after_frame(out.frames);
        // The ending frame is counted before the loop stops. A replay whose records run out first
        // returns true with end still none.
        if (out.end != game_end::none)
            break;
    }
    headless_tick = outer_tick;
    outer_tick = nullptr;
    // Drops a simulated space that was never read, so it cannot reach whatever reads the keyboard
    // next.
    clear_keybuf();
    return true;
}

// Reads the live player record and state hash, so it describes the run only if called before
// anything else changes the game's state.
std::string describe_end(const replay_run& run)
{
    std::ostringstream out;
    out << "end: " << end_name(run.end) << "\n"
        << "frames: " << run.frames << "\n"
        << "items: " << zundo.items << "\n"
        << "rooms: " << zundo.rooms << "\n"
        << "lives: " << zundo.lives << "\n"
        << "room: " << zundo.room << "\n"
        << "x: " << zundo.x << "\n"
        << "y: " << zundo.y << "\n"
        << "elapsed: " << zundo.elapsed << "\n"
        << "hash: " << hex(state_hash()) << "\n";
    return out.str();
}
