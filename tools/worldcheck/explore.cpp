#include "tools/worldcheck/explore.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "enemies/nasta.h"
#include "play/contact.h"
#include "play/game.h"
#include "play/zundo.h"
#include "world/blockdat.h"
#include "world/draw.h"
#include "world/map.h"

namespace worldcheck {

namespace {

// ---------------------------------------------------------------------------
// The state of the player between two frames, reduced to what the future
// depends on.
//
// Left out, because every frame derives them afresh before reading them: the
// cell fields, the walk phase (anim), sub_x, the key flags. Left out because
// nothing that moves the player reads them: jump_tick (it only bumps the
// image of one frame), items, rooms, visited, lives. The respawn point is
// not in it either: deaths are followed separately (see the seeds below).
//
// Reduced to the values that still make a difference:
// - on the ground, dy and jump_dx are set afresh by the next jump or fall,
//   and air_count only decides how long the slow start of the next fall is,
//   which is the same for every value of 4 and more;
// - falling straight down at full speed, air_count only matters for the
//   fatal landing above 40; it is kept up to a cap so that the depth of the
//   deepest survived fall can be reported;
// - code_left and code_right are read only for their ramp value, and only
//   when the player stands in the first or last column, where the game does
//   not derive them afresh.
// ---------------------------------------------------------------------------

constexpr int air_count_bias = 8;
constexpr int air_count_cap = 500;  // stored as 9 bits with the bias

bool is_ramp(int code)
{
    const int r = block[code & 0xff].ramp;
    return r == 1 || r == 2;
}

}  // namespace

pstate canonical(const zundo_record& z)
{
    pstate s{z.room, z.x, z.y, z.airborne, z.dy, z.jump_dx, z.air_count, z.facing, false, false};
    if (s.airborne == 0) {
        s.dy = 0;
        s.jump_dx = 0;
        s.air_count = std::min(s.air_count, 4);
    } else if (s.dy == 2 && s.jump_dx == 0) {
        s.air_count = std::min(s.air_count, air_count_cap);
    }
    if (s.x / 8 == 0)
        s.left_ramp = block[z.code_left & 0xff].ramp != 0;
    if (s.x / 8 >= 39)
        s.right_ramp = block[z.code_right & 0xff].ramp != 0;
    return s;
}

bool encodable(const pstate& s)
{
    return s.room >= 0 && s.room < 100 && s.x >= 0 && s.x < 512 && s.y >= 0 && s.y < 256 && s.dy >= -2 &&
           s.dy <= 2 && s.jump_dx >= -1 && s.jump_dx <= 1 && s.air_count >= -air_count_bias &&
           s.air_count + air_count_bias < 512 && (s.airborne == 0 || s.airborne == 1);
}

std::uint64_t encode(const pstate& s)
{
    std::uint64_t k = static_cast<std::uint64_t>(s.room);
    k |= static_cast<std::uint64_t>(s.x) << 7;
    k |= static_cast<std::uint64_t>(s.y) << 16;
    k |= static_cast<std::uint64_t>(s.airborne) << 24;
    k |= static_cast<std::uint64_t>(s.dy + 2) << 25;
    k |= static_cast<std::uint64_t>(s.jump_dx + 1) << 28;
    k |= static_cast<std::uint64_t>(s.air_count + air_count_bias) << 30;
    k |= static_cast<std::uint64_t>(s.facing == facing_left ? 1 : 0) << 39;
    k |= static_cast<std::uint64_t>(s.left_ramp ? 1 : 0) << 40;
    k |= static_cast<std::uint64_t>(s.right_ramp ? 1 : 0) << 41;
    return k;
}

pstate decode(std::uint64_t k)
{
    pstate s{};
    s.room = static_cast<int>(k & 0x7f);
    s.x = static_cast<int>((k >> 7) & 0x1ff);
    s.y = static_cast<int>((k >> 16) & 0xff);
    s.airborne = static_cast<int>((k >> 24) & 1);
    s.dy = static_cast<int>((k >> 25) & 7) - 2;
    s.jump_dx = static_cast<int>((k >> 28) & 3) - 1;
    s.air_count = static_cast<int>((k >> 30) & 0x1ff) - air_count_bias;
    s.facing = ((k >> 39) & 1) ? facing_left : facing_right;
    s.left_ramp = (k >> 40) & 1;
    s.right_ramp = (k >> 41) & 1;
    return s;
}

namespace {
// A code with ramp 1 stands for any remembered stair code beside the edge.
constexpr int remembered_ramp_code = 10;
}  // namespace

void load(const pstate& s)
{
    zundo_record& z = zundo;
    z.room = s.room;
    z.x = s.x;
    z.y = s.y;
    z.airborne = s.airborne;
    z.dy = s.dy;
    z.jump_dx = s.jump_dx;
    z.air_count = s.air_count;
    z.facing = s.facing;
    z.code_left = s.left_ramp ? remembered_ramp_code : 0;
    z.code_right = s.right_ramp ? remembered_ramp_code : 0;
    z.anim = 0;
    z.jump_tick = 0;
    z.dying = 0;
    z.items = 0;
    z.lives = 8;
}

namespace {

std::uint64_t mix(std::uint64_t k)
{
    k += 0x9e3779b97f4a7c15ull;
    k = (k ^ (k >> 30)) * 0xbf58476d1ce4e5b9ull;
    k = (k ^ (k >> 27)) * 0x94d049bb133111ebull;
    return k ^ (k >> 31);
}

// The explored states, numbered in the order they were found.
class state_set {
public:
    std::vector<std::uint64_t> keys;

    state_set() { slots_.assign(1u << 20, empty); }

    // The number of the state, and whether it is new.
    std::pair<std::uint32_t, bool> insert(std::uint64_t key)
    {
        if (2 * (keys.size() + 1) > slots_.size())
            grow();
        std::size_t mask = slots_.size() - 1;
        std::size_t i = mix(key) & mask;
        while (slots_[i] != empty) {
            if (keys[slots_[i]] == key)
                return {slots_[i], false};
            i = (i + 1) & mask;
        }
        const auto n = static_cast<std::uint32_t>(keys.size());
        slots_[i] = n;
        keys.push_back(key);
        return {n, true};
    }

private:
    static constexpr std::uint32_t empty = 0xffffffffu;
    std::vector<std::uint32_t> slots_;

    void grow()
    {
        std::vector<std::uint32_t> bigger(slots_.size() * 2, empty);
        const std::size_t mask = bigger.size() - 1;
        for (std::uint32_t n = 0; n < keys.size(); ++n) {
            std::size_t i = mix(keys[n]) & mask;
            while (bigger[i] != empty)
                i = (i + 1) & mask;
            bigger[i] = n;
        }
        slots_.swap(bigger);
    }
};

constexpr std::uint8_t flag_can_die = 1;   // some input of this state kills the player
constexpr std::uint8_t flag_respawn = 2;   // a state the player respawns in after a death
constexpr std::uint8_t flag_start = 4;     // the start position: standing at (290, 120) in room 51

bool is_start(const pstate& s)
{
    return s.room == start_room && s.x == 290 && s.y == 120 && s.airborne == 0;
}

// A death raised in a room: the player comes back at the room's entry point
// facing as he died and with his air_count as it was (the game keeps both).
struct death_class {
    int facing;
    int air_count;  // as the ground state keeps it: at most 4
    bool operator<(const death_class& o) const
    {
        return facing != o.facing ? facing < o.facing : air_count < o.air_count;
    }
};

struct point {
    int x, y;
    bool operator<(const point& o) const { return x != o.x ? x < o.x : y < o.y; }
};

struct explorer {
    const rules& r;
    summary& out;

    state_set states;
    std::vector<std::uint8_t> flags;
    std::vector<std::uint64_t> edge_begin;  // per state, into edges; one more at the end
    std::vector<std::uint32_t> edges;

    // Where the player entered each room (respawn points) and how he can die
    // there. Every pair gives a state to go on from after a death.
    std::array<std::set<point>, 100> entries;
    std::array<std::set<death_class>, 100> deaths;

    // Items: world position -> item number; which states touch which item.
    std::vector<int> item_at;
    std::vector<int> item_pos;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> touches;

    // Landings that were survived, by air_count: a few states each.
    std::map<int, std::vector<std::uint32_t>> landings;

    explorer(const rules& rr, summary& s) : r(rr), out(s) {}

    std::uint32_t add(const pstate& s, std::uint8_t extra)
    {
        const auto [n, added] = states.insert(encode(s));
        if (added) {
            flags.push_back(is_start(s) ? flag_start : 0);
        }
        flags[n] |= extra;
        return n;
    }

    // The state after a death with respawn point p in `room`, made by the
    // game's own zundo_die.
    void add_respawn(int room, point p, death_class d)
    {
        zundo.room = room;
        zundo.start_x = p.x;
        zundo.start_y = p.y;
        zundo.facing = d.facing;
        zundo.air_count = d.air_count;
        zundo.dying = 1;
        zundo.lives = 8;
        zundo_die();
        const pstate s = canonical(zundo);
        add(s, flag_respawn);
    }

    void note_entry(int room, point p)
    {
        if (!entries[room].insert(p).second)
            return;
        for (const death_class& d : deaths[room])
            add_respawn(room, p, d);
    }

    void note_death(int room, death_class d)
    {
        if (!deaths[room].insert(d).second)
            return;
        for (const point& p : entries[room])
            add_respawn(room, p, d);
    }

    void find_items()
    {
        item_at.assign(world_bytes, -1);
        for (int room = 0; room < room_count; ++room)
            for (int row = 0; row < room_rows; ++row)
                for (int col = 0; col < room_cols; ++col) {
                    const int pos = room * room_bytes + row * room_cols + col;
                    if (block[maptmp[pos]].kind == 1) {
                        item_at[pos] = static_cast<int>(item_pos.size());
                        item_pos.push_back(pos);
                    }
                }
    }

    // The contact scan empties the cells of the items it collects: note the
    // touch and put them back, so that every state sees the whole world.
    void restore_items(std::uint32_t from)
    {
        const zundo_record& z = zundo;
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j) {
                const int c = z.col + i;
                const int row = z.row_body + j;
                if (c < 0 || c >= room_cols || row < 0 || row >= room_rows)
                    continue;
                const int pos = z.room_base + row * room_cols + c;
                if (map[pos] != maptmp[pos]) {
                    if (item_at[pos] >= 0)
                        touches.emplace_back(from, static_cast<std::uint16_t>(item_at[pos]));
                    map[pos] = maptmp[pos];
                }
            }
        zundo.items = 0;
    }

    bool run()
    {
        std::memcpy(map, maptmp, world_bytes);
        init_frames();
        init_blockdat();
        re_vari();
        init_zundo();
        clear_nastas();
        find_items();

        const pstate start = canonical(zundo);
        add(start, 0);
        note_entry(start_room, point{zundo.start_x, zundo.start_y});

        zundo_record snap{};
        std::array<std::uint32_t, 8> next{};
        for (std::size_t i = 0; i < states.keys.size(); ++i) {
            const auto n = static_cast<std::uint32_t>(i);
            edge_begin.push_back(edges.size());
            const pstate s = decode(states.keys[i]);
            load(s);
            zundo_update_first();
            if (zundo.items > 0)
                restore_items(n);
            if (s.airborne == 1 && zundo.airborne == 0 && zundo.dying == 0) {
                auto& list = landings[zundo.air_count];
                if (list.size() < 8)
                    list.push_back(n);
            }
            snap = zundo;
            snap.start_x = -1;
            // In the air and off the stairs, nothing of the rest of the
            // frame reads the keys.
            const bool keys_matter = snap.airborne == 0 || is_ramp(snap.code_feet);
            const int inputs = keys_matter ? 8 : 1;
            int count = 0;
            for (int in = 0; in < inputs; ++in) {
                zundo = snap;
                zundo.key_right = (in & 1) ? 1 : 0;
                zundo.key_left = (in & 2) ? 1 : 0;
                zundo.key_jump = (in & 4) ? 1 : 0;
                zundo_update_second();
                room_change();
                ++out.transitions;
                if (zundo.start_x != -1)
                    note_entry(zundo.room, point{zundo.start_x, zundo.start_y});
                if (zundo.dying) {
                    flags[n] |= flag_can_die;
                    note_death(zundo.room, death_class{zundo.facing, std::min(zundo.air_count, 4)});
                    continue;
                }
                const pstate t = canonical(zundo);
                if (!encodable(t)) {
                    std::fprintf(stderr, "worldcheck: a state out of range in room %d at (%d, %d)\n", t.room,
                                 t.x, t.y);
                    return false;
                }
                const std::uint32_t m = add(t, 0);
                if (m != n && std::find(next.begin(), next.begin() + count, m) == next.begin() + count)
                    next[static_cast<std::size_t>(count++)] = m;
            }
            edges.insert(edges.end(), next.begin(), next.begin() + count);
        }
        edge_begin.push_back(edges.size());
        return true;
    }

    // Forward from `seeds` over the edges.
    std::vector<bool> forward(const std::vector<std::uint32_t>& seeds) const
    {
        std::vector<bool> seen(states.keys.size(), false);
        std::vector<std::uint32_t> queue(seeds);
        for (auto s : seeds)
            seen[s] = true;
        while (!queue.empty()) {
            const auto s = queue.back();
            queue.pop_back();
            for (auto e = edge_begin[s]; e < edge_begin[s + 1]; ++e)
                if (!seen[edges[e]]) {
                    seen[edges[e]] = true;
                    queue.push_back(edges[e]);
                }
        }
        return seen;
    }

    // The reversed edges, for the searches backwards from the start.
    void reverse(std::vector<std::uint64_t>& begin, std::vector<std::uint32_t>& from) const
    {
        const std::size_t n = states.keys.size();
        begin.assign(n + 1, 0);
        for (auto t : edges)
            ++begin[t + 1];
        for (std::size_t i = 0; i < n; ++i)
            begin[i + 1] += begin[i];
        from.assign(edges.size(), 0);
        std::vector<std::uint64_t> fill(begin.begin(), begin.end() - 1);
        for (std::uint32_t s = 0; s < n; ++s)
            for (auto e = edge_begin[s]; e < edge_begin[s + 1]; ++e)
                from[fill[edges[e]]++] = s;
    }

    static std::vector<bool> backward(const std::vector<std::uint64_t>& begin, const std::vector<std::uint32_t>& from,
                                      std::vector<bool> seen)
    {
        std::vector<std::uint32_t> queue;
        for (std::uint32_t s = 0; s < seen.size(); ++s)
            if (seen[s])
                queue.push_back(s);
        while (!queue.empty()) {
            const auto t = queue.back();
            queue.pop_back();
            for (auto e = begin[t]; e < begin[t + 1]; ++e)
                if (!seen[from[e]]) {
                    seen[from[e]] = true;
                    queue.push_back(from[e]);
                }
        }
        return seen;
    }

    void fail(failure_kind kind, int room, int x, int y, std::string why)
    {
        ++out.failures_total;
        if (static_cast<int>(out.failures.size()) < r.failures_listed)
            out.failures.push_back(failure{kind, room, x, y, std::move(why)});
    }

    void judge()
    {
        const std::size_t n = states.keys.size();
        out.states = static_cast<std::int64_t>(n);
        for (int room = 0; room < room_count; ++room)
            out.respawn_points += static_cast<std::int64_t>(entries[room].size());

        // What the player reaches without ever dying: rooms, items, falls.
        const std::vector<bool> alive = forward({0});
        std::bitset<100> rooms;
        for (std::size_t s = 0; s < n; ++s)
            if (alive[s])
                rooms.set(static_cast<std::size_t>(decode(states.keys[s]).room));
        out.rooms_reached = static_cast<int>(rooms.count());
        std::vector<bool> item_reached(item_pos.size(), false);
        for (const auto& [s, item] : touches)
            if (alive[s])
                item_reached[item] = true;
        out.items_total = static_cast<int>(item_pos.size());
        out.items_reached = static_cast<int>(std::count(item_reached.begin(), item_reached.end(), true));
        for (auto it = landings.rbegin(); it != landings.rend() && out.deepest_fall_room < 0; ++it)
            for (auto s : it->second)
                if (alive[s]) {
                    load(decode(states.keys[s]));
                    zundo_update_first();
                    out.deepest_fall = it->first;
                    out.deepest_fall_room = zundo.room;
                    out.deepest_fall_x = zundo.x;
                    out.deepest_fall_y = zundo.y;
                    out.deepest_fall_on_safe_floor = zundo.code_feet == safe_landing_code;
                    std::memcpy(map, maptmp, world_bytes);
                    break;
                }

        if (r.items_expected >= 0 && out.items_total != r.items_expected)
            fail(failure_kind::item_count, -1, 0, 0,
                 "the world holds " + std::to_string(out.items_total) + " items, not " +
                     std::to_string(r.items_expected));
        for (int room = 0; room < room_count; ++room)
            if (r.rooms_required.test(static_cast<std::size_t>(room)) && !rooms.test(static_cast<std::size_t>(room)))
                fail(failure_kind::room_unreached, room, 0, 0, "the player never enters this room");
        for (std::size_t i = 0; i < item_pos.size(); ++i)
            if (!item_reached[i]) {
                const int pos = item_pos[i];
                const int room = pos / room_bytes;
                const int cell = pos % room_bytes;
                fail(failure_kind::item_unreached, room, cell % room_cols, cell / room_cols,
                     "the item (code " + std::to_string(maptmp[pos]) + ") in cell (" +
                         std::to_string(cell % room_cols) + ", " + std::to_string(cell / room_cols) +
                         ") is never touched");
            }

        // From every state, the start must stay reachable, or a death must
        // be (and after every death, the start again).
        std::vector<std::uint64_t> rbegin;
        std::vector<std::uint32_t> rfrom;
        reverse(rbegin, rfrom);
        std::vector<bool> target(n, false);
        for (std::size_t s = 0; s < n; ++s)
            target[s] = (flags[s] & flag_start) != 0;
        const std::vector<bool> home = backward(rbegin, rfrom, target);
        for (std::size_t s = 0; s < n; ++s)
            target[s] = target[s] || (flags[s] & flag_can_die) != 0;
        const std::vector<bool> home_or_death = backward(rbegin, rfrom, target);

        // Trapped states, one failure per room: the player can neither get
        // back to the start nor die. Reported at a standing state if any.
        struct trap {
            std::int64_t count = 0;
            int x = -1, y = -1;
            int min_x = 999, max_x = -1, min_y = 999, max_y = -1;
        };
        std::map<int, trap> traps;
        for (std::size_t s = 0; s < n; ++s) {
            if (home_or_death[s])
                continue;
            const pstate p = decode(states.keys[s]);
            trap& t = traps[p.room];
            ++t.count;
            if (t.x < 0 || p.airborne == 0) {
                if (t.x < 0 || t.y < 0 || p.airborne == 0) {
                    t.x = p.x;
                    t.y = p.y;
                }
            }
            t.min_x = std::min(t.min_x, p.x);
            t.max_x = std::max(t.max_x, p.x);
            t.min_y = std::min(t.min_y, p.y);
            t.max_y = std::max(t.max_y, p.y);
        }
        for (const auto& [room, t] : traps)
            fail(failure_kind::trapped, room, t.x, t.y,
                 "the player is stuck: from " + std::to_string(t.count) +
                     " states here (x " + std::to_string(t.min_x) + ".." + std::to_string(t.max_x) + ", y " +
                     std::to_string(t.min_y) + ".." + std::to_string(t.max_y) +
                     ") he can neither get back to the start nor die");

        // Respawn points from which the start is lost for good.
        std::set<std::tuple<int, int, int>> reported;
        for (std::size_t s = 0; s < n; ++s) {
            if (!(flags[s] & flag_respawn) || home[s])
                continue;
            const pstate p = decode(states.keys[s]);
            if (!reported.insert({p.room, p.x, p.y}).second)
                continue;
            fail(failure_kind::respawn_trap, p.room, p.x, p.y,
                 home_or_death[s] ? "after a death the player respawns here, and every way on kills him again"
                                  : "after a death the player respawns here, and is stuck");
        }
    }
};

}  // namespace

const char* kind_name(failure_kind k)
{
    switch (k) {
    case failure_kind::item_count:
        return "item count";
    case failure_kind::room_unreached:
        return "room unreached";
    case failure_kind::item_unreached:
        return "item unreached";
    case failure_kind::trapped:
        return "trapped";
    case failure_kind::respawn_trap:
        return "respawn trap";
    }
    return "?";
}

summary check_world(const rules& r)
{
    const auto t0 = std::chrono::steady_clock::now();
    summary out;
    {
        explorer e(r, out);
        if (e.run()) {
            e.judge();
        } else {
            ++out.failures_total;
            out.failures.push_back(failure{failure_kind::trapped, zundo.room, zundo.x, zundo.y,
                                           "the player left the positions a frame can leave him in"});
        }
    }
    // A fresh game's state again: the map whole, the player at the start.
    std::memcpy(map, maptmp, world_bytes);
    init_zundo();
    set_nastas();
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return out;
}

std::string describe(const summary& s)
{
    char line[512];
    std::string text;
    std::snprintf(line, sizeof line, "rooms reached: %d of 100\nitems reached: %d of %d\n", s.rooms_reached,
                  s.items_reached, s.items_total);
    text += line;
    std::snprintf(line, sizeof line, "states explored: %lld (%lld frames simulated, %lld respawn points)\n",
                  static_cast<long long>(s.states), static_cast<long long>(s.transitions),
                  static_cast<long long>(s.respawn_points));
    text += line;
    if (s.deepest_fall_room >= 0) {
        std::snprintf(line, sizeof line,
                      "deepest fall survived: air_count %d at landing (about %d cell rows), room %d at (%d, %d)%s\n",
                      s.deepest_fall, s.deepest_fall / 4, s.deepest_fall_room, s.deepest_fall_x,
                      s.deepest_fall_y, s.deepest_fall_on_safe_floor ? ", onto the safe floor (code 80)" : "");
        text += line;
    }
    std::snprintf(line, sizeof line, "time: %.1f s\n", s.seconds);
    text += line;
    for (const failure& f : s.failures) {
        if (f.room >= 0)
            std::snprintf(line, sizeof line, "FAIL %s: room %02d at (%d, %d): %s\n", kind_name(f.kind), f.room, f.x,
                          f.y, f.why.c_str());
        else
            std::snprintf(line, sizeof line, "FAIL %s: %s\n", kind_name(f.kind), f.why.c_str());
        text += line;
    }
    if (s.failures_total > static_cast<std::int64_t>(s.failures.size())) {
        std::snprintf(line, sizeof line, "... and %lld more failures\n",
                      static_cast<long long>(s.failures_total - static_cast<std::int64_t>(s.failures.size())));
        text += line;
    }
    std::snprintf(line, sizeof line, "%s\n", s.failures_total == 0 ? "world OK" : "world BROKEN");
    text += line;
    return text;
}

}  // namespace worldcheck
