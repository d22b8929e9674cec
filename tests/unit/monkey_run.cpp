#include "monkey_run.h"

#include <allegro.h>

#include <cstring>
#include <sstream>

#include "enemies/nasta.h"
#include "platform/pacing.h"
#include "play/game.h"
#include "play/zundo.h"
#include "world/blockdat.h"
#include "world/map.h"

namespace monkey {

namespace {

// The monkey's own generator (splitmix64): the game's generator belongs to
// the game, and drawing from it would change what the game does.
struct generator {
    std::uint64_t s;
    std::uint64_t next()
    {
        std::uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

// Input as a player gives it: a direction (or none) held for a while, with
// or without the jump, the jump tapped now and then, and rarely one of the
// other keys for a frame: pause, music, joystick, snapshot. Never ESC: the
// game goes on until it is lost or won.
class player_hands {
public:
    explicit player_hands(std::uint64_t seed) : g_{seed} {}
    frame_input next()
    {
        if (left_ == 0) {
            const int r = g_.below(100);
            held_ = r < 30   ? in_right
                    : r < 60 ? in_left
                    : r < 70 ? 0
                    : r < 80 ? in_right | in_jump
                    : r < 90 ? in_left | in_jump
                             : in_jump;
            left_ = 1 + g_.below(60);
        }
        --left_;
        auto bits = static_cast<std::uint8_t>(held_);
        if (g_.below(20) == 0)
            bits ^= in_jump;
        const int t = g_.below(1000);
        if (t < 3)
            bits |= in_pause;
        else if (t < 6)
            bits |= in_music;
        else if (t < 8)
            bits |= in_joystick;
        else if (t < 9)
            bits |= in_snapshot;
        return frame_input{bits};
    }
    generator& dice() { return g_; }

private:
    generator g_;
    int left_ = 0;
    int held_ = 0;
};

// The pause waits for a key: the monkey presses one as soon as it waits.
std::uint64_t keys_pressed_for_pause = 0;
void press_when_waiting(bool retrace)
{
    if (!retrace && !keypressed()) {
        simulate_keypress((KEY_SPACE << 8) | ' ');
        ++keys_pressed_for_pause;
    }
}

const block_entry& props(int code)
{
    return block[code];
}

// A cell the player's body may stand in: no footing, passable, harmless.
bool body_fits(int room, int col, int row)
{
    const block_entry& b = props(map[room * room_bytes + row * room_cols + col]);
    return b.air != 0 && b.passable != 0 && b.kind != 2;
}

// Puts the player into `room`: on a floor there when the dice say so and
// the room has one, else anywhere on the screen in mid-air (he falls).
// The respawn point becomes this place and the room's enemies are spawned,
// as entering the room does.
void place(int room, generator& g)
{
    static int candidates[room_cols * room_rows];
    int n = 0;
    for (int row = 3; row < room_rows; ++row)
        for (int col = 1; col < room_cols - 1; ++col)
            if (props(map[room * room_bytes + row * room_cols + col]).air == 0 && body_fits(room, col, row - 1) &&
                body_fits(room, col, row - 2))
                candidates[n++] = row * room_cols + col;
    zundo.room = room;
    zundo.dy = 0;
    zundo.jump_dx = 0;
    zundo.air_count = 0;
    zundo.dying = 0;
    if (n > 0 && g.below(2) == 0) {
        const int cell = candidates[g.below(n)];
        zundo.x = 8 * (cell % room_cols) + 4;
        zundo.y = 8 * (cell / room_cols);
        zundo.airborne = 0;
    } else {
        zundo.x = 4 + g.below(312);
        zundo.y = 17 + g.below(182);
        zundo.airborne = 1;
        zundo.dy = 1;
    }
    zundo.start_x = zundo.x;
    zundo.start_y = zundo.y;
    set_nastas();
}

// Brings the game near its end: items elsewhere are taken (as if collected:
// their cells emptied and counted) until only the last 1..3 items that this
// room holds are missing. So the monkey also finishes games, and the game's
// completed end and the start of the next game run often.
void nearly_done(int room, generator& g)
{
    int here = 0;
    for (int cell = 0; cell < room_cols * room_rows; ++cell)
        here += props(map[room * room_bytes + cell]).kind == 1;
    if (here == 0)
        return;
    const int missing = 1 + g.below(here < 3 ? here : 3);
    for (int r = 0; r < room_count && zundo.items < total_items - missing; ++r) {
        if (r == room)
            continue;
        for (int cell = 0; cell < room_cols * room_rows && zundo.items < total_items - missing; ++cell) {
            unsigned char& code = map[r * room_bytes + cell];
            if (props(code).kind == 1) {
                code = 0;
                ++zundo.items;
            }
        }
    }
}

// Item cells collected so far: cells that held an item in the stored world
// and are empty now. Any other difference between the two worlds is wrong;
// its position goes to `odd` (-1 when there is none).
int items_gone(int& odd)
{
    odd = -1;
    int gone = 0;
    for (int i = 0; i < world_bytes; i += 8) {
        std::uint64_t now = 0;
        std::uint64_t stored = 0;
        std::memcpy(&now, map + i, 8);
        std::memcpy(&stored, maptmp + i, 8);
        if (now == stored)
            continue;
        for (int j = i; j < i + 8; ++j) {
            if (map[j] == maptmp[j])
                continue;
            if (map[j] == 0 && props(maptmp[j]).kind == 1)
                ++gone;
            else if (odd < 0)
                odd = j;
        }
    }
    return gone;
}

struct baseline {
    int lives;
    int rooms;
    int items;
};

// What must hold between frames; null when it all does.
const char* broken(const baseline& before, game_end end)
{
    const zundo_record& z = zundo;
    if (z.room < 0 || z.room > 99)
        return "the room is outside 0..99";
    if (end == game_end::none) {
        if (z.x < 4 || z.x > 315)
            return "x is outside 4..315 between frames";
        if (z.y < 17 || z.y > 198)
            return "y is outside 17..198 between frames";
        if (z.lives < 0)
            return "the game goes on with no life left";
        if (z.dying != 0)
            return "the player is still dying between frames";
    }
    if (z.lives > before.lives)
        return "a life came back";
    if (z.rooms < before.rooms)
        return "the count of rooms fell";
    if (z.items < before.items)
        return "the count of items fell";
    int visited = 0;
    for (int v : z.visited)
        visited += v != 0;
    if (visited != z.rooms)
        return "the count of rooms is not the number of rooms visited";
    if (z.facing != facing_right && z.facing != facing_left)
        return "the player faces neither left nor right";
    if (z.anim < 0 || z.anim > 3 || z.dy < -2 || z.dy > 2 || z.jump_dx < -1 || z.jump_dx > 1)
        return "the player's motion state is out of its range";
    int enemies = 0;
    for (const nasta_slot& n : nasta) {
        if (n.type == 0)
            continue;
        ++enemies;
        if (n.type < 1 || n.type > 36)
            return "an enemy of no known type";
        if (n.dx < -2 || n.dx > 2 || n.dy < -2 || n.dy > 2)
            return "an enemy moves faster than two pixels a frame";
    }
    if (enemies > nasta_count)
        return "more than eight enemies";
    int odd = -1;
    if (items_gone(odd) != z.items)
        return "the count of items is not the number of items gone from the map";
    if (odd >= 0)
        return "the map changed where no item was";
    return nullptr;
}

std::string describe(const char* what, const config& c, std::uint64_t frame, std::uint64_t game,
                     std::uint64_t frame_in_game, frame_input input)
{
    const zundo_record& z = zundo;
    std::ostringstream out;
    out << "monkey: " << what << "\n  at frame " << frame << " (frame " << frame_in_game << " of game " << game
        << "), seed " << c.seed << ", " << c.frames_per_room << " frames per room\n"
        << "  input of the frame: " << static_cast<int>(input.bits) << "\n"
        << "  player: room " << z.room << " x " << z.x << " y " << z.y << " airborne " << z.airborne << " dy " << z.dy
        << " jump_dx " << z.jump_dx << " air_count " << z.air_count << " anim " << z.anim << " facing " << z.facing
        << " dying " << z.dying << " start " << z.start_x << "," << z.start_y << "\n"
        << "  lives " << z.lives << " items " << z.items << " rooms " << z.rooms << "\n  enemies:";
    for (const nasta_slot& n : nasta)
        if (n.type)
            out << " [type " << n.type << " at " << n.x << "," << n.y << " step " << n.dx << "," << n.dy << "]";
    int odd = -1;
    out << "\n  items gone from the map: " << items_gone(odd);
    if (odd >= 0)
        out << "; map byte " << odd << " is " << static_cast<int>(map[odd]) << ", stored "
            << static_cast<int>(maptmp[odd]);
    return out.str();
}

}  // namespace

report run(const config& c)
{
    report r;
    player_hands hands(c.seed);
    generator& dice = hands.dice();
    void (*previous_tick)(bool) = headless_tick;
    headless_tick = press_when_waiting;
    keys_pressed_for_pause = 0;
    bool reached[room_count] = {};

    game_setup();
    r.games = 1;
    std::uint64_t frame_in_game = 0;
    int next_room = 0;
    baseline before{zundo.lives, zundo.rooms, zundo.items};
    for (std::uint64_t f = 0; f < c.frames; ++f) {
        if (c.frames_per_room > 0 && f % static_cast<std::uint64_t>(c.frames_per_room) == 0) {
            place(next_room, dice);
            // Counted here too: a placement in mid-air at an edge can leave
            // the room in its first frame, before any frame ends in it.
            reached[next_room] = true;
            if (dice.below(3) == 0)
                nearly_done(next_room, dice);
            before.items = zundo.items;
            next_room = (next_room + 1) % room_count;
            ++r.placements;
        }
        const frame_input input = hands.next();
        const game_end end = game_frame(input);
        ++frame_in_game;
        r.frames = f + 1;
        if (c.meddle)
            c.meddle(f);
        reached[zundo.room >= 0 && zundo.room < room_count ? zundo.room : 0] = true;
        if (const char* what = broken(before, end)) {
            r.ok = false;
            r.failure = describe(what, c, f, r.games, frame_in_game, input);
            break;
        }
        r.deaths += static_cast<std::uint64_t>(before.lives - zundo.lives);
        before = baseline{zundo.lives, zundo.rooms, zundo.items};
        if (end != game_end::none) {
            ++r.ends[static_cast<int>(end)];
            r.items += static_cast<std::uint64_t>(zundo.items);
            game_setup();
            ++r.games;
            frame_in_game = 0;
            before = baseline{zundo.lives, zundo.rooms, zundo.items};
        }
    }
    if (r.ok)
        r.items += static_cast<std::uint64_t>(zundo.items);
    for (bool b : reached)
        r.rooms_reached += b;
    r.pauses = keys_pressed_for_pause;
    headless_tick = previous_tick;
    clear_keybuf();
    return r;
}

}  // namespace monkey
