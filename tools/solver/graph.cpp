/*
 * Builds the solver's graph of player states and measures distances on it. grow inserts a start
 * key into an open-addressing table over keys_, then expands states in number order, each expand
 * playing one frame per input and appending that state's edges, touched items and deadliness to
 * flat arrays indexed by state number. reverse builds the reversed edges on demand for
 * distances_to, a backward breadth-first search that find_safe and distances_out_of both use.
 * distances_out_of reads safe_, so find_safe must have run since the last grow.
 */
#include "tools/solver/graph.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "play/game.h"
#include "play/zundo.h"
#include "world/blockdat.h"
#include "world/map.h"

namespace solver {

namespace {

// Marks a free slot in slots_.
constexpr std::uint32_t empty_slot = 0xffffffffu;

// Scrambles every bit of the key into the low bits, which are all the slot index keeps after
// masking, so that keys differing in only a few bits still land apart.
std::uint64_t mix(std::uint64_t k)
{
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ull;
    return k ^ (k >> 33);
}

// Reads the ramp field of the tile in the low byte of the code; values 1 and 2 count.
bool is_ramp(int code)
{
    const int r = block[code & 0xff].ramp;
    return r == 1 || r == 2;
}

}  // namespace

worldcheck::pstate canonical(const zundo_record& z)
{
    // Example: airborne, dy 0 and air_count 7 becomes air_count 4, so it shares a key with the
    // state whose air_count is 4.
    worldcheck::pstate s = worldcheck::canonical(z);
    if (s.airborne == 1 && s.dy <= 1 && s.air_count > 4)
        s.air_count = 4;
    return s;
}

std::uint64_t key_of(const zundo_record& z)
{
    return worldcheck::encode(canonical(z));
}

bool keys_matter(const zundo_record& z)
{
    return z.airborne == 0 || is_ramp(z.code_feet);
}

graph::graph()
{
    // The slot count must stay a power of two, as every index is masked with slots - 1. The
    // leading zeros let state s's edges and touches run from x[s] to x[s + 1].
    rehash(1u << 20);
    begin_.push_back(0);
    touch_begin_.push_back(0);
}

// The items of the world as a game starts, numbered in the map's order.
void graph::find_items()
{
    // Positions that are not items stay -1. Cells of a room past room_rows rows are skipped, and a
    // tile of kind 1 is numbered as an item.
    item_at_.assign(world_bytes, -1);
    for (int pos = 0; pos < world_bytes; ++pos) {
        const int cell = pos % room_bytes;
        if (cell / room_cols < room_rows && block[maptmp[pos]].kind == 1) {
            item_at_[static_cast<std::size_t>(pos)] = static_cast<int>(item_pos_.size());
            item_pos_.push_back(pos);
        }
    }
}

void graph::rehash(std::size_t slots)
{
    // Reinserts every key with linear probing; no duplicate check is needed, as keys_ holds each
    // key once.
    slots_.assign(slots, empty_slot);
    const std::size_t mask = slots - 1;
    for (std::uint32_t n = 0; n < keys_.size(); ++n) {
        std::size_t i = mix(keys_[n]) & mask;
        while (slots_[i] != empty_slot)
            i = (i + 1) & mask;
        slots_[i] = n;
    }
}

std::uint32_t graph::find(std::uint64_t key) const
{
    const std::size_t mask = slots_.size() - 1;
    // The loop ends because insert keeps at least half of the slots empty.
    for (std::size_t i = mix(key) & mask;; i = (i + 1) & mask) {
        const std::uint32_t n = slots_[i];
        if (n == empty_slot)
            return no_state;
        if (keys_[n] == key)
            return n;
    }
}

std::uint32_t graph::insert(std::uint64_t key)
{
    // Keeps the table at most half full: with 2^20 slots, the insert that would make it 524289
    // keys first doubles to 2^21.
    if (2 * (keys_.size() + 1) > slots_.size())
        rehash(2 * slots_.size());
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = mix(key) & mask;
    for (; slots_[i] != empty_slot; i = (i + 1) & mask)
        if (keys_[slots_[i]] == key)
            return slots_[i];
    // A key not found gets the next number, which grow's loop will expand later.
    const auto n = static_cast<std::uint32_t>(keys_.size());
    slots_[i] = n;
    keys_.push_back(key);
    return n;
}

// One frame from state s with every input: its touches, whether it kills,
// and its successors.
void graph::expand(std::uint32_t s)
{
    worldcheck::load(worldcheck::decode(keys_[s]));
    // The first half of a frame, whose contact scan may take items out of map.
    zundo_update_first();
    if (zundo.items > 0) {
        // Note the items the contact scan took and put them back, so that
        // every state sees the whole world.
        const zundo_record& z = zundo;
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j) {
                const int c = z.col + i;
                const int r = z.row_body + j;
                // Keeps the window inside the current room.
                if (c < 0 || c >= room_cols || r < 0 || r >= room_rows)
                    continue;
                const int pos = z.room_base + r * room_cols + c;
                if (map[pos] != maptmp[pos]) {
                    if (item_at_[static_cast<std::size_t>(pos)] >= 0)
                        touch_item_.push_back(static_cast<std::uint16_t>(item_at_[static_cast<std::size_t>(pos)]));
                    map[pos] = maptmp[pos];
                }
            }
    }
    // These arrays are indexed by state number, so expand must be called for 0, 1, 2 and so on in
    // turn, as grow does.
    touch_begin_.push_back(static_cast<std::uint32_t>(touch_item_.size()));
    deadly_.push_back(zundo.dying ? 1 : 0);
    if (!zundo.dying) {
        const zundo_record after_first = zundo;
        // When the keys cannot matter, only the first input (nothing pressed) is played, as every
        // input would lead to the same state.
        const int inputs = keys_matter(after_first) ? solver_input_count : 1;
        std::uint32_t seen[solver_input_count];
        int count = 0;
        for (int k = 0; k < inputs; ++k) {
            zundo = after_first;
            const std::uint8_t in = solver_inputs[k];
            zundo.key_right = (in & in_right) ? 1 : 0;
            zundo.key_left = (in & in_left) ? 1 : 0;
            zundo.key_jump = (in & in_jump) ? 1 : 0;
            zundo_update_second();
            room_change();
            const worldcheck::pstate t = canonical(zundo);
            if (!worldcheck::encodable(t)) {
                std::fprintf(stderr, "solver: a player state out of range in room %d at (%d, %d)\n", t.room, t.x,
                             t.y);
                std::exit(1);
            }
            const std::uint32_t m = insert(worldcheck::encode(t));
            // Drops self-loops and repeated successors: if inputs 1 and 5 both lead to m, the edge
            // keeps label 1.
            if (m == s || std::find(seen, seen + count, m) != seen + count)
                continue;
            seen[count++] = m;
            to_.push_back(m);
            input_.push_back(in);
        }
    }
    // Also closes an empty edge range for a dying state.
    begin_.push_back(static_cast<std::uint32_t>(to_.size()));
}

void graph::grow(const worldcheck::pstate& from)
{
    if (item_at_.empty())
        find_items();
    // Every expansion starts from the whole world, with no item taken.
    std::memcpy(map, maptmp, world_bytes);
    insert(worldcheck::encode(from));
    // expanded_ carries over between calls, so a later grow expands only the states that are new.
    while (expanded_ < keys_.size())
        expand(static_cast<std::uint32_t>(expanded_++));
}

void graph::reverse()
{
    const std::size_t n = keys_.size();
    // Counts each state's incoming edges one place up, so that the prefix sums below give each
    // state's start in rfrom_.
    rbegin_.assign(n + 1, 0);
    for (std::uint32_t t : to_)
        ++rbegin_[t + 1];
    for (std::size_t i = 0; i < n; ++i)
        rbegin_[i + 1] += rbegin_[i];
    rfrom_.assign(to_.size(), 0);
    // A write cursor per target, starting at its range's start.
    std::vector<std::uint32_t> fill(rbegin_.begin(), rbegin_.end() - 1);
    for (std::uint32_t s = 0; s < n; ++s)
        for (std::uint32_t e = begin_[s]; e < begin_[s + 1]; ++e)
            rfrom_[fill[to_[e]]++] = s;
    reversed_for_ = n;
}

void graph::distances_to(const std::vector<std::uint32_t>& goal, const std::vector<bool>& blocked,
                         std::vector<std::int32_t>& out)
{
    if (reversed_for_ != keys_.size())
        reverse();
    const std::size_t n = keys_.size();
    out.assign(n, unreachable);
    std::vector<std::uint32_t> queue;
    queue.reserve(1u << 16);
    for (std::uint32_t g : goal)
        if (!blocked[g] && out[g] != 0) {
            // The 0 check skips a goal listed twice.
            out[g] = 0;
            queue.push_back(g);
        }
    // Edges all cost one frame, so the first distance set for a state is its shortest.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t t = queue[head];
        const std::int32_t d = out[t] + 1;
        for (std::uint32_t e = rbegin_[t]; e < rbegin_[t + 1]; ++e) {
            const std::uint32_t s = rfrom_[e];
            if (out[s] == unreachable && !blocked[s]) {
                out[s] = d;
                queue.push_back(s);
            }
        }
    }
}

void graph::distances_out_of(int r, std::vector<std::int32_t>& out)
{
    const std::size_t n = keys_.size();
    // Only states of room r and their safe successors outside it are open.
    std::vector<bool> blocked(n, true);
    std::vector<std::uint32_t> goal;
    for (std::uint32_t s = 0; s < n; ++s) {
        if (room(s) != r)
            continue;
        blocked[s] = false;
        for (std::uint32_t e = begin_[s]; e < begin_[s + 1]; ++e) {
            const std::uint32_t m = to_[e];
            // The blocked check also keeps a successor from being added twice as a goal.
            if (room(m) != r && safe_[m] && blocked[m]) {
                blocked[m] = false;
                goal.push_back(m);
            }
        }
    }
    // The states just outside are unblocked only as goals: the walk back
    // from them never goes beyond them, as their predecessors out of the
    // room are blocked.
    distances_to(goal, blocked, out);
}

void graph::find_safe()
{
    // Home is where the game starts, standing in the start room at the
    // start position with whatever air_count the last landing left.
    std::vector<std::uint32_t> start;
    // State 0 is the first key ever inserted, the first grow's start.
    const worldcheck::pstate first = worldcheck::decode(keys_[0]);
    for (std::uint32_t s = 0; s < keys_.size(); ++s) {
        const worldcheck::pstate p = worldcheck::decode(keys_[s]);
        if (p.room == first.room && p.x == first.x && p.y == first.y && p.airborne == 0)
            start.push_back(s);
    }
    std::vector<std::int32_t> home;
    // Nothing is blocked; a state is safe exactly when some start state is reachable from it.
    distances_to(start, std::vector<bool>(keys_.size(), false), home);
    safe_.assign(keys_.size(), 0);
    for (std::size_t s = 0; s < keys_.size(); ++s)
        safe_[s] = home[s] < unreachable ? 1 : 0;
}

}  // namespace solver
