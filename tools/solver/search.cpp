#include "tools/solver/search.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <queue>

#include "play/game.h"
#include "play/zundo.h"
#include "shell/resources.h"
#include "world/map.h"

namespace solver {

namespace {

// A facing that puts the player's image far outside the sprite sheet: the
// forecast's player has no solid pixel, so nothing touches him and he
// touches nothing, and the frames go on as if he were not there.
constexpr int untouchable_facing = 1000;
// Where the forecast keeps him: far from every edge, so that a conveyor or
// a wall's push-out cannot take him out of the room within a frame.
constexpr int parked_x = 160;
constexpr int parked_y = 100;
constexpr int forecast_batch = 256;

int sheet_pixel(const BITMAP* b, int x, int y)
{
    if (x < 0 || y < 0 || x >= b->w || y >= b->h)
        return -1;
    return b->line[y][x];
}

}  // namespace

forecast::forecast() : ghost_(std::make_unique<game_state>()) {}

void forecast::start(const game_state& from)
{
    *ghost_ = from;
    frames_.clear();
    frames_.push_back(enemy_frame{});  // frame 0 is the state itself: never asked for
}

void forecast::grow(int to)
{
    restore_state(*ghost_);
    zundo_record parked = zundo;
    parked.facing = untouchable_facing;
    parked.x = parked_x;
    parked.y = parked_y;
    parked.airborne = 0;
    parked.dying = 0;
    while (static_cast<int>(frames_.size()) <= to) {
        zundo = parked;
        game_frame(frame_input{0});
        enemy_frame f{};
        std::memcpy(f.slot, nasta, sizeof nasta);
        f.cycle = cycle;
        frames_.push_back(f);
    }
    save_state(*ghost_);
}

const enemy_frame& forecast::at(int t)
{
    if (t >= static_cast<int>(frames_.size()))
        grow(t + forecast_batch);
    return frames_[static_cast<std::size_t>(t)];
}

// The enemy step's test (an opaque enemy pixel on an opaque pixel of the
// player's inner 14x14), on the images as they lie in the sprite sheet.
bool forecast::kills(int t, int left, int top, int cell, int room)
{
    const enemy_frame& f = at(t);
    const int phase = f.cycle / 4;
    for (const nasta_slot& n : f.slot) {
        if (n.type <= 0)
            continue;
        const nasta_image im = nasta_look(n, phase, room);
        const int ox = im.x - left;
        const int oy = im.y - top;
        if (ox <= -im.size || ox > 15 || oy <= -im.size || oy > 15)
            continue;
        for (int i = 0; i < im.size; ++i) {
            const int a = ox + i;
            if (a < 1 || a > 14)
                continue;
            for (int j = 0; j < im.size; ++j) {
                const int b = oy + j;
                if (b < 1 || b > 14)
                    continue;
                if (sheet_pixel(sprites, im.sx + i, im.sy + j) > 0 &&
                    sheet_pixel(sprites, 16 * cell + a, player_cells_y + b) > 0)
                    return true;
            }
        }
    }
    return false;
}

namespace {

// What the search keeps of the player between frames: the fields a frame
// reads before deriving them afresh. The rest of the record stays as the
// segment's start state has it (the room does not change inside a segment).
struct body {
    int x, y, anim, airborne, air_count, facing, code_left, code_right, dy, jump_tick, jump_dx;
};

body body_of(const zundo_record& z)
{
    return body{z.x, z.y, z.anim, z.airborne, z.air_count, z.facing, z.code_left, z.code_right,
                z.dy, z.jump_tick, z.jump_dx};
}

void put_body(zundo_record& z, const body& b)
{
    z.x = b.x;
    z.y = b.y;
    z.anim = b.anim;
    z.airborne = b.airborne;
    z.air_count = b.air_count;
    z.facing = b.facing;
    z.code_left = b.code_left;
    z.code_right = b.code_right;
    z.dy = b.dy;
    z.jump_tick = b.jump_tick;
    z.jump_dx = b.jump_dx;
}

enum class node_kind : std::uint8_t { inside, exit, goal };

struct node {
    body b;
    int t;
    std::uint32_t parent;
    std::uint8_t input;
    node_kind kind;
    std::uint64_t key;  // canonical key of the player's state
    bool dies = false;  // the frame that led here kills the player
};

struct open_entry {
    int f;
    int t;
    std::uint32_t n;
    bool operator<(const open_entry& o) const
    {
        // The smallest f first; among equals the one furthest on.
        return f != o.f ? f > o.f : t < o.t;
    }
};

std::uint64_t mix(std::uint64_t k)
{
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ull;
    return k ^ (k >> 33);
}

// A set of 64-bit keys (never 0: the keys below always hold a facing bit or
// a position).
class key_set {
public:
    key_set() : slots_(1u << 16, 0) {}
    bool insert(std::uint64_t k)
    {
        if (2 * (count_ + 1) > slots_.size())
            grow();
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = mix(k) & mask;
        for (; slots_[i] != 0; i = (i + 1) & mask)
            if (slots_[i] == k)
                return false;
        slots_[i] = k;
        ++count_;
        return true;
    }

private:
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
    void grow()
    {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (std::uint64_t k : old) {
            if (k == 0)
                continue;
            std::size_t i = mix(k) & mask;
            while (slots_[i] != 0)
                i = (i + 1) & mask;
            slots_[i] = k;
        }
    }
};

// A search state: the canonical state, the two fields the enemies' test and
// the image bump read that it leaves out, and the frame number.
std::uint64_t search_key(std::uint64_t canonical_key, const body& b, int t)
{
    return canonical_key | (static_cast<std::uint64_t>(b.anim & 3) << 42) |
           (static_cast<std::uint64_t>(b.jump_tick & 3) << 44) | (static_cast<std::uint64_t>(t) << 46);
}

struct successor {
    body b;
    std::uint8_t input;
    int room;
    std::uint64_t key;
};

// One frame from a player state at frame t - 1 to frame t, with every input
// that can matter.
struct frame_outcome {
    bool dies = false;       // whatever the input (an enemy, a deadly tile, a fatal landing)
    bool forbidden = false;  // touches an item that must not be collected yet
    bool goal_hit = false;   // collects the goal item
    int count = 0;
    successor next[solver_input_count];
};

class segment_search {
public:
    segment_search(const game_state& from, const graph& g, const std::vector<std::int32_t>& h,
                   const segment_goal& goal, forecast& enemies)
        : from_(from), base_(from.zundo), room_(from.zundo.room), g_(g), h_(h), enemies_(enemies)
    {
        goal_pos_ = goal.item >= 0 ? g.item_positions()[static_cast<std::size_t>(goal.item)] : -1;
        at_any_cost_ = goal.at_any_cost;
        for (int item : goal.forbidden_items)
            forbidden_pos_.push_back(g.item_positions()[static_cast<std::size_t>(item)]);
    }

    int distance(std::uint64_t key) const
    {
        const std::uint32_t s = g_.find(key);
        return s == no_state ? unreachable : h_[s];
    }

    // Whether the player can go on from this state without dying; for a
    // goal at any cost, whether the state is known at all.
    bool safe(std::uint64_t key) const
    {
        const std::uint32_t s = g_.find(key);
        return s != no_state && (at_any_cost_ || g_.safe(s));
    }

    // Frame t, from the player as frame t - 1 left him: the enemy step, the
    // first half of his update (contact scan, air, conveyor), then the
    // second half and the room change for each input. Items the contact
    // scan takes are put back, so that every state sees the room as the
    // segment found it.
    void step(const body& b, int t, frame_outcome& out)
    {
        out = frame_outcome{};
        // The enemy step comes first in the frame and sees the player as
        // the last frame left him.
        // (An enemy's touch in this frame does not keep the contact scan
        // from collecting what the player touches: the death comes at the
        // frame's end.)
        const bool caught = enemies_.kills(t, b.x - 8, b.y - 20, b.facing + b.anim - 1, room_);
        if (caught && !at_any_cost_) {
            out.dies = true;
            return;
        }
        zundo = base_;
        put_body(zundo, b);
        zundo_update_first();
        if (zundo.items != base_.items)
            put_items_back(out);
        if (zundo.dying || caught) {
            out.dies = true;
            return;
        }
        if (out.forbidden)
            return;
        const zundo_record after_first = zundo;
        const int inputs = keys_matter(after_first) ? solver_input_count : 1;
        for (int k = 0; k < inputs; ++k) {
            zundo = after_first;
            const std::uint8_t in = solver_inputs[k];
            zundo.key_right = (in & in_right) ? 1 : 0;
            zundo.key_left = (in & in_left) ? 1 : 0;
            zundo.key_jump = (in & in_jump) ? 1 : 0;
            zundo_update_second();
            room_change();
            out.next[out.count++] = successor{body_of(zundo), in, zundo.room, key_of(zundo)};
        }
    }

    // Whether the player, left in state b at frame t, can still get out of
    // the room alive (into a state of the next room from which the game can
    // go on): a goal reached where an enemy or the room's shape then shuts
    // him in for good is no way on. A short search of its own, led by the
    // enemy-free distance out of the room `out_h`.
    bool escapes(const body& b, int t, std::uint64_t key, const std::vector<std::int32_t>& out_h, int weight,
                 long budget)
    {
        struct escape_node {
            body b;
            int t;
        };
        auto out_distance = [&](std::uint64_t k) {
            const std::uint32_t s = g_.find(k);
            return s == no_state ? unreachable : out_h[s];
        };
        const int d0 = out_distance(key);
        if (d0 >= unreachable)
            return false;
        std::vector<escape_node> nodes{escape_node{b, t}};
        std::priority_queue<open_entry> open;
        key_set seen;
        seen.insert(search_key(key, b, t));
        open.push(open_entry{t + weight * d0, t, 0});
        frame_outcome out;
        for (long expanded = 0; !open.empty() && expanded < budget; ++expanded) {
            const escape_node cur = nodes[open.top().n];
            open.pop();
            step(cur.b, cur.t + 1, out);
            if (out.dies || out.forbidden)
                continue;
            for (int k = 0; k < out.count; ++k) {
                const successor& n = out.next[k];
                if (n.room != room_) {
                    const std::uint32_t s = g_.find(n.key);
                    if (s != no_state && g_.safe(s))
                        return true;
                    continue;
                }
                const int d = out_distance(n.key);
                if (d >= unreachable || !seen.insert(search_key(n.key, n.b, cur.t + 1)))
                    continue;
                nodes.push_back(escape_node{n.b, cur.t + 1});
                open.push(open_entry{cur.t + 1 + weight * d, cur.t + 1, static_cast<std::uint32_t>(nodes.size() - 1)});
            }
        }
        return false;
    }

    int room() const { return room_; }

private:
    const game_state& from_;
    const zundo_record base_;
    const int room_;
    const graph& g_;
    const std::vector<std::int32_t>& h_;
    forecast& enemies_;
    int goal_pos_ = -1;
    bool at_any_cost_ = false;
    std::vector<int> forbidden_pos_;

    void put_items_back(frame_outcome& out)
    {
        const zundo_record& z = zundo;
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j) {
                const int c = z.col + i;
                const int r = z.row_body + j;
                if (c < 0 || c >= room_cols || r < 0 || r >= room_rows)
                    continue;
                const int pos = z.room_base + r * room_cols + c;
                if (map[pos] == from_.map[pos])
                    continue;
                map[pos] = from_.map[pos];
                if (pos == goal_pos_)
                    out.goal_hit = true;
                if (std::find(forbidden_pos_.begin(), forbidden_pos_.end(), pos) != forbidden_pos_.end())
                    out.forbidden = true;
            }
    }
};

bool banned(const std::vector<std::uint64_t>& list, std::uint64_t key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

segment_plan search_segment(const game_state& from, const graph& g, const std::vector<std::int32_t>& h,
                            const std::vector<std::int32_t>& out_h, const segment_goal& goal, forecast& enemies,
                            const search_limits& limits,
                            const std::vector<std::uint64_t>& banned_ends)
{
    segment_plan plan;
    enemies.start(from);
    segment_search search(from, g, h, goal, enemies);
    const zundo_record& base = from.zundo;

    std::vector<node> nodes;
    std::priority_queue<open_entry> open;
    key_set seen;
    const std::uint64_t start_key = key_of(base);
    const int h0 = search.distance(start_key);
    if (h0 >= unreachable)
        return plan;
    const int max_t = h0 + limits.max_extra_frames;
    nodes.push_back(node{body_of(base), 0, no_state, 0, node_kind::inside, start_key});
    seen.insert(search_key(start_key, nodes[0].b, 0));
    const int w = std::max(1, limits.weight);
    open.push(open_entry{w * h0, 0, 0});

    auto add = [&](const node& n, int f) {
        nodes.push_back(n);
        open.push(open_entry{f, n.t, static_cast<std::uint32_t>(nodes.size() - 1)});
    };

    std::uint32_t found = no_state;
    std::uint32_t nearest = 0;  // the node nearest the goal, for the report of a failure
    int nearest_d = h0;
    frame_outcome out;
    while (!open.empty() && plan.expansions < limits.max_expansions) {
        const open_entry top = open.top();
        open.pop();
        const node cur = nodes[top.n];
        if (cur.kind == node_kind::exit) {
            found = top.n;
            break;
        }
        if (cur.kind == node_kind::goal) {
            // Reaching the goal only to be caught at once is no way on.
            if (goal.at_any_cost || search.escapes(cur.b, cur.t, cur.key, out_h, w, limits.escape_expansions)) {
                found = top.n;
                break;
            }
            ++plan.doomed_goals;
            continue;
        }
        if (cur.t >= max_t)
            continue;
        ++plan.expansions;
        const int t = cur.t + 1;
        search.step(cur.b, t, out);
        if (out.forbidden)
            continue;
        if (out.dies) {
            // A goal at any cost may be reached in the very frame that kills.
            if (out.goal_hit && goal.at_any_cost) {
                nodes.push_back(node{cur.b, t, top.n, 0, node_kind::goal, cur.key});
                nodes.back().dies = true;
                open.push(open_entry{t, t, static_cast<std::uint32_t>(nodes.size() - 1)});
            }
            continue;
        }
        for (int k = 0; k < out.count; ++k) {
            const successor& s = out.next[k];
            if (out.goal_hit) {
                if (search.safe(s.key) && !banned(banned_ends, s.key))
                    add(node{s.b, t, top.n, s.input, node_kind::goal, s.key}, t);
                continue;
            }
            if (s.room != search.room()) {
                // Only an exit that brings the goal nearer than it was at the
                // start: stepping out and back would meet the room's enemies
                // afresh, and the search would go round in circles.
                if (!search.safe(s.key) || banned(banned_ends, s.key))
                    continue;
                const int d = s.room == goal.room ? 0 : search.distance(s.key);
                if (d < h0)
                    add(node{s.b, t, top.n, s.input, node_kind::exit, s.key}, t + w * d);
                continue;
            }
            const int d = search.distance(s.key);
            if (d >= unreachable || !seen.insert(search_key(s.key, s.b, t)))
                continue;
            if (d < nearest_d) {
                nearest_d = d;
                nearest = static_cast<std::uint32_t>(nodes.size());
            }
            add(node{s.b, t, top.n, s.input, node_kind::inside, s.key}, t + w * d);
        }
    }
    if (found == no_state) {
        plan.nearest_x = nodes[nearest].b.x;
        plan.nearest_y = nodes[nearest].b.y;
        plan.nearest_t = nodes[nearest].t;
        plan.nearest_d = nearest_d;
        for (const node& n : nodes)
            if (n.kind == node_kind::inside)
                if (const std::uint32_t st = g.find(n.key); st != no_state)
                    plan.region.push_back(st);
        std::sort(plan.region.begin(), plan.region.end());
        plan.region.erase(std::unique(plan.region.begin(), plan.region.end()), plan.region.end());
        return plan;
    }
    plan.found = true;
    plan.reaches_goal = nodes[found].kind == node_kind::goal;
    plan.end_key = nodes[found].key;
    plan.dies = nodes[found].dies;
    for (std::uint32_t n = found; nodes[n].parent != no_state; n = nodes[n].parent)
        plan.inputs.push_back(nodes[n].input);
    std::reverse(plan.inputs.begin(), plan.inputs.end());
    return plan;
}

std::vector<std::uint32_t> reachable_region(const game_state& from, const graph& g, const segment_goal& forbidden,
                                            forecast& enemies, long max_expansions, int revisit)
{
    enemies.start(from);
    const std::vector<std::int32_t> no_distances;
    segment_search search(from, g, no_distances, forbidden, enemies);
    std::vector<std::uint8_t> in(g.size(), 0);
    std::vector<std::uint32_t> region;
    auto mark = [&](std::uint64_t key) {
        const std::uint32_t s = g.find(key);
        if (s != no_state && !in[s]) {
            in[s] = 1;
            region.push_back(s);
        }
    };
    const std::uint64_t start_key = key_of(from.zundo);
    mark(start_key);
    std::vector<body> layer{body_of(from.zundo)};
    std::vector<std::uint64_t> layer_keys{start_key};
    std::vector<body> next;
    std::vector<std::uint64_t> next_keys;
    key_set seen;
    frame_outcome out;
    long expanded = 0;
    for (int t = 1; !layer.empty() && expanded < max_expansions; ++t) {
        next.clear();
        next_keys.clear();
        for (const body& b : layer) {
            ++expanded;
            search.step(b, t, out);
            if (out.dies || out.forbidden)
                continue;
            for (int k = 0; k < out.count; ++k) {
                const successor& n = out.next[k];
                if (n.room != search.room())
                    continue;
                if (!seen.insert(search_key(n.key, n.b, t / revisit)))
                    continue;
                mark(n.key);
                next.push_back(n.b);
                next_keys.push_back(n.key);
            }
        }
        layer.swap(next);
        layer_keys.swap(next_keys);
    }
    return region;
}

}  // namespace solver
