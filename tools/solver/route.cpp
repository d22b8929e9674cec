#include "tools/solver/route.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "play/game.h"
#include "play/state.h"
#include "play/zundo.h"
#include "shell/resources.h"
#include "world/map.h"

namespace solver {

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point t0)
{
    return std::chrono::duration<double>(clock_type::now() - t0).count();
}

// One stretch of the game that was played: where it started, what it aimed
// at, its input and the state it left the player in.
struct segment {
    std::unique_ptr<game_state> start;
    segment_goal goal;
    std::vector<std::uint8_t> inputs;
    std::uint64_t end_key = 0;
    std::vector<std::uint64_t> banned;  // exits refused from this start
};

bool same_goal(const segment_goal& a, const segment_goal& b)
{
    return a.item == b.item && a.room == b.room && a.forbidden_items == b.forbidden_items;
}

class router {
public:
    explicit router(const route_options& o) : options_(o), current_(std::make_unique<game_state>()) {}

    route_result run();

private:
    const route_options& options_;
    route_result result_;
    graph graph_;
    forecast enemies_;
    std::vector<segment> played_;
    std::unique_ptr<game_state> current_;
    std::vector<std::uint64_t> banned_;  // exits refused from the current start
    // Goals given up since the last one reached (goal_id), skipped by
    // choose_goal.
    std::vector<int> postponed_;
    static constexpr std::size_t max_postponed = 3;
    // Searches failed for each goal (goal_id); a goal that fails this often
    // is given up: an item for good (it is reported), a room until the
    // next item is collected.
    std::map<int, int> failures_;
    std::vector<int> given_up_;
    static constexpr int max_failures = 3;
    bool skipped(int id) const
    {
        return std::find(postponed_.begin(), postponed_.end(), id) != postponed_.end() ||
               std::find(given_up_.begin(), given_up_.end(), id) != given_up_.end();
    }
    std::string where_item(int item) const;
    // After a failed search: the states of the current room that can be
    // reached alive from the current start (empty: no such knowledge). The
    // rest of the room is out of bounds for the choice of the next goal and
    // its distances, until the player moves on.
    std::vector<std::uint8_t> region_;
    int region_version_ = 0;
    int distances_region_ = -1;
    bool out_of_region(std::uint32_t s) const
    {
        return !region_.empty() && graph_.room(s) == current_->zundo.room && !region_[s];
    }
    bool widen_region(const std::vector<std::uint32_t>& states);
    void forget_region()
    {
        if (!region_.empty()) {
            region_.clear();
            ++region_version_;
        }
    }
    static int goal_id(const segment_goal& g) { return g.item >= 0 ? g.item : -1 - g.room; }

    segment_goal goal_;
    bool have_goal_ = false;
    segment_goal distances_goal_;
    std::size_t distances_size_ = 0;
    std::vector<std::int32_t> distances_;
    int out_room_ = -1;
    std::size_t out_size_ = 0;
    std::vector<std::int32_t> out_distances_;  // out of the current room

    void say(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::vector<int> forbidden_items() const;
    bool goal_done(const segment_goal& g) const;
    bool choose_goal(bool at_any_cost);
    bool die();
    void find_costly_items();
    void ensure_in_graph();
    void ensure_distances();
    bool play(const segment_plan& plan, game_end& end);
    bool back_up();
};

void router::say(const char* format, ...)
{
    if (!options_.verbose)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);
}

// Collecting the 160th item ends the game, so while rooms are left to
// visit the last items must not be touched.
std::vector<int> router::forbidden_items() const
{
    std::vector<int> out;
    const zundo_record& z = current_->zundo;
    if (z.items < total_items - 1 || z.rooms >= room_count)
        return out;
    const std::vector<int>& items = graph_.item_positions();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (current_->map[items[i]] != 0)
            out.push_back(static_cast<int>(i));
    return out;
}

std::string router::where_item(int item) const
{
    const int pos = graph_.item_positions()[static_cast<std::size_t>(item)];
    const int cell = pos % room_bytes;
    char where[64];
    std::snprintf(where, sizeof where, "room %d cell (%d, %d)", pos / room_bytes, cell % room_cols, cell / room_cols);
    return where;
}

// Items that no way of touching lets the player live on from: each costs a
// life (the solver takes them last, so that the very last item, which ends
// the game, costs none).
void router::find_costly_items()
{
    const std::vector<int>& items = graph_.item_positions();
    std::vector<std::uint8_t> lives_on(items.size(), 0);
    for (std::uint32_t s = 0; s < graph_.size(); ++s)
        for (const std::uint16_t* it = graph_.touches_begin(s); it != graph_.touches_end(s); ++it)
            if (!graph_.deadly(s) && graph_.safe(s))
                lives_on[*it] = 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (lives_on[i])
            continue;
        result_.costly_items.push_back(where_item(static_cast<int>(i)));
        say("an item that costs a life: %s\n", result_.costly_items.back().c_str());
    }
}

bool router::goal_done(const segment_goal& g) const
{
    if (g.item >= 0)
        return current_->map[graph_.item_positions()[static_cast<std::size_t>(g.item)]] == 0;
    return current_->zundo.visited[g.room] != 0;
}

// The nearest thing left to do, by the enemy-free distance: the first state
// of a breadth-first walk over the graph that collects an item still in
// place or enters a room not yet visited, and from which the player can go
// on without dying. With `at_any_cost`, also the items that cannot be had
// without a death. The last item always counts so: the game ends with it.
bool router::choose_goal(bool at_any_cost)
{
    const std::vector<int> forbidden = forbidden_items();
    const bool last = current_->zundo.items == total_items - 1;
    at_any_cost = at_any_cost || last;
    const std::vector<int>& items = graph_.item_positions();
    const std::size_t n = graph_.size();
    std::vector<std::uint8_t> seen(n, 0);
    std::vector<std::uint32_t> queue;
    const std::uint32_t s0 = graph_.find(key_of(current_->zundo));
    queue.push_back(s0);
    seen[s0] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t s = queue[head];
        bool blocked = false;
        int item_here = -1;
        for (const std::uint16_t* it = graph_.touches_begin(s); it != graph_.touches_end(s); ++it) {
            if (std::find(forbidden.begin(), forbidden.end(), *it) != forbidden.end())
                blocked = true;
            else if (current_->map[items[*it]] != 0)
                item_here = *it;
        }
        if (blocked)
            continue;
        const bool lives_on = !graph_.deadly(s) && graph_.safe(s);
        if (item_here >= 0 && skipped(item_here))
            item_here = -1;
        if (item_here >= 0 && (lives_on || at_any_cost)) {
            goal_ = segment_goal{item_here, -1, forbidden, at_any_cost && (last || !lives_on)};
            have_goal_ = true;
            return true;
        }
        // The room the player stands in counts as visited from the end of
        // the frame on, the first frame of the game too.
        if (current_->zundo.visited[graph_.room(s)] == 0 && graph_.room(s) != current_->zundo.room && lives_on &&
            !skipped(-1 - graph_.room(s))) {
            goal_ = segment_goal{-1, graph_.room(s), forbidden, false};
            have_goal_ = true;
            return true;
        }
        if (graph_.deadly(s))
            continue;
        for (std::uint32_t e = graph_.edges_begin(s); e < graph_.edges_end(s); ++e) {
            const std::uint32_t m = graph_.edge_to(e);
            if (!seen[m] && !out_of_region(m)) {
                seen[m] = 1;
                queue.push_back(m);
            }
        }
    }
    return false;
}

bool router::widen_region(const std::vector<std::uint32_t>& states)
{
    if (region_.empty())
        region_.assign(graph_.size(), 0);
    bool grown = false;
    for (std::uint32_t st : states)
        if (st < region_.size() && !region_[st]) {
            region_[st] = 1;
            grown = true;
        }
    // The start itself always belongs to it.
    const std::uint32_t s0 = graph_.find(key_of(current_->zundo));
    if (s0 != no_state)
        region_[s0] = 1;
    ++region_version_;
    return grown;
}

// The shortest way to a death, by the enemy-free graph: for a player who
// can no longer live on (after an item that costs a life), a quick death
// brings him back to where he entered the room. Played frame by frame
// until the death comes (an enemy may bring it sooner).
bool router::die()
{
    const std::size_t n = graph_.size();
    std::vector<std::uint32_t> parent(n, no_state);
    std::vector<std::uint8_t> input(n, 0);
    std::vector<std::uint32_t> queue;
    const std::uint32_t s0 = graph_.find(key_of(current_->zundo));
    parent[s0] = s0;
    queue.push_back(s0);
    std::uint32_t end = no_state;
    for (std::size_t head = 0; head < queue.size() && end == no_state; ++head) {
        const std::uint32_t s = queue[head];
        if (graph_.deadly(s)) {
            end = s;
            break;
        }
        for (std::uint32_t e = graph_.edges_begin(s); e < graph_.edges_end(s); ++e) {
            const std::uint32_t m = graph_.edge_to(e);
            if (parent[m] == no_state) {
                parent[m] = s;
                input[m] = graph_.edge_input(e);
                queue.push_back(m);
            }
        }
    }
    if (end == no_state)
        return false;
    segment_plan plan;
    plan.found = true;
    plan.dies = true;
    plan.inputs.push_back(0);  // the frame that kills
    for (std::uint32_t s = end; s != s0; s = parent[s])
        plan.inputs.push_back(input[s]);
    std::reverse(plan.inputs.begin(), plan.inputs.end());
    // The death may come sooner than the graph's (an enemy, a fatal
    // landing): the plan ends where it comes.
    restore_state(*current_);
    const int lives = zundo.lives;
    for (std::size_t i = 0; i < plan.inputs.size(); ++i) {
        game_frame(frame_input{plan.inputs[i]});
        if (zundo.lives != lives) {
            plan.inputs.resize(i + 1);
            break;
        }
    }
    game_end end_of_game = game_end::none;
    return play(plan, end_of_game);
}

void router::ensure_in_graph()
{
    const worldcheck::pstate s = canonical(current_->zundo);
    if (graph_.find(s) != no_state)
        return;
    const std::size_t before = graph_.size();
    graph_.grow(s);
    graph_.find_safe();
    restore_state(*current_);
    say("  graph grown by %zu states from room %d (%d, %d)\n", graph_.size() - before, s.room, s.x, s.y);
}

void router::ensure_distances()
{
    if (distances_size_ == graph_.size() && same_goal(distances_goal_, goal_) &&
        distances_region_ == region_version_)
        return;
    const std::vector<int>& items = graph_.item_positions();
    std::vector<bool> blocked(graph_.size(), false);
    std::vector<std::uint32_t> goal_states;
    for (std::uint32_t s = 0; s < graph_.size(); ++s) {
        for (const std::uint16_t* it = graph_.touches_begin(s); it != graph_.touches_end(s); ++it) {
            if (std::find(goal_.forbidden_items.begin(), goal_.forbidden_items.end(), *it) !=
                goal_.forbidden_items.end())
                blocked[s] = true;
            else if (*it == goal_.item && !out_of_region(s) && (goal_.at_any_cost || (!graph_.deadly(s) && graph_.safe(s))))
                goal_states.push_back(s);
        }
        if (goal_.room >= 0 && graph_.room(s) == goal_.room && graph_.safe(s))
            goal_states.push_back(s);
        if (out_of_region(s))
            blocked[s] = true;
    }
    (void)items;
    graph_.distances_to(goal_states, blocked, distances_);
    distances_goal_ = goal_;
    distances_size_ = graph_.size();
    distances_region_ = region_version_;
}

// Plays the plan through the game's own frames from the current state and
// checks that it went as the search foresaw.
bool router::play(const segment_plan& plan, game_end& end)
{
    restore_state(*current_);
    const int lives = zundo.lives;
    end = game_end::none;
    std::size_t played = 0;
    for (std::uint8_t in : plan.inputs) {
        end = game_frame(frame_input{in});
        ++played;
        if (end != game_end::none || zundo.lives != lives)
            break;
    }
    const bool as_foreseen =
        played == plan.inputs.size() &&
        (end == game_end::completed ||
         (end == game_end::none && (plan.dies ? zundo.lives == lives - 1
                                              : zundo.lives == lives && key_of(zundo) == plan.end_key)));
    if (!as_foreseen) {
        say("  the frames went otherwise than foreseen after %zu of %zu frames: room %d (%d, %d), lives %d\n",
            played, plan.inputs.size(), zundo.room, zundo.x, zundo.y, zundo.lives);
        restore_state(*current_);
        return false;
    }
    segment s;
    s.start = std::make_unique<game_state>(*current_);
    s.goal = goal_;
    s.inputs = plan.inputs;
    s.end_key = plan.end_key;
    s.banned = banned_;
    played_.push_back(std::move(s));
    banned_.clear();
    forget_region();
    if (end == game_end::none)
        save_state(*current_);
    return true;
}

// Goes back to the start of the last segment played and refuses the exit
// it took, so that the player enters the next room another way.
bool router::back_up()
{
    if (played_.empty() || result_.backtracks >= options_.max_backtracks)
        return false;
    ++result_.backtracks;
    segment s = std::move(played_.back());
    played_.pop_back();
    result_.frames -= static_cast<long>(s.inputs.size());
    *current_ = *s.start;
    restore_state(*current_);
    banned_ = std::move(s.banned);
    banned_.push_back(s.end_key);
    forget_region();
    goal_ = s.goal;
    have_goal_ = true;
    say("  back to room %d (%d, %d), exit %zu refused\n", current_->zundo.room, current_->zundo.x,
        current_->zundo.y, banned_.size());
    return true;
}

route_result router::run()
{
    // The game as a fresh start sets it up: the flashing colour as start-up
    // left it, the header read before the set-up.
    set_color(15, &pal[15]);
    result_.game.header = current_header();
    game_setup();
    save_state(*current_);

    const auto t0 = clock_type::now();
    graph_.grow(canonical(zundo));
    graph_.find_safe();
    restore_state(*current_);
    result_.graph_seconds = seconds_since(t0);
    say("graph: %zu states, %zu edges, %zu items, %.1f s\n", graph_.size(), graph_.edge_count(),
        graph_.item_positions().size(), result_.graph_seconds);
    find_costly_items();

    game_end end = game_end::none;
    if (!options_.prefix.empty()) {
        segment_plan given;
        given.found = true;
        for (frame_input in : options_.prefix)
            given.inputs.push_back(in.bits);
        // Whatever it ends in is what the solver goes on from.
        restore_state(*current_);
        for (frame_input in : options_.prefix)
            if ((end = game_frame(in)) != game_end::none)
                break;
        given.end_key = key_of(zundo);
        if (!play(given, end)) {
            result_.why = "the given input could not be played";
            end = game_end::lost;
        }
        result_.frames = static_cast<long>(given.inputs.size());
        say("given input: %zu frames, room %d (%d, %d), items %d, rooms %d\n", given.inputs.size(), zundo.room,
            zundo.x, zundo.y, zundo.items, zundo.rooms);
    }
    while (end == game_end::none) {
        ensure_in_graph();
        if (have_goal_ && goal_done(goal_))
            have_goal_ = false;
        if (have_goal_ && goal_.forbidden_items != forbidden_items())
            have_goal_ = false;
        // After an item that costs a life the player cannot live on: die
        // at once, unless another such item is still within reach.
        if (!graph_.safe(graph_.find(key_of(current_->zundo))) && !have_goal_ && !choose_goal(true)) {
            if (current_->zundo.lives <= options_.min_lives || !die()) {
                result_.why = "the player cannot live on, and cannot die either";
                break;
            }
            say("%4zu  room %2d (%3d,%3d)  items %3d  rooms %3d  frames %6ld  died as he had to\n", played_.size(),
                zundo.room, zundo.x, zundo.y, zundo.items, zundo.rooms,
                result_.frames += static_cast<long>(played_.back().inputs.size()));
            continue;
        }
        if (!have_goal_ && !choose_goal(false) && !(current_->zundo.lives > options_.min_lives && choose_goal(true))) {
            if (!postponed_.empty()) {
                // Every goal left was given up from here: go back instead.
                postponed_.clear();
                if (back_up())
                    continue;
            }
            result_.why = "nothing left to do is reachable";
            break;
        }
        ensure_distances();
        if (out_room_ != current_->zundo.room || out_size_ != graph_.size()) {
            graph_.distances_out_of(current_->zundo.room, out_distances_);
            out_room_ = current_->zundo.room;
            out_size_ = graph_.size();
        }
        segment_plan plan = search_segment(*current_, graph_, distances_, out_distances_, goal_, enemies_,
                                           options_.limits, banned_);
        result_.expansions += plan.expansions;
        restore_state(*current_);
        if (!plan.found && plan.expansions >= options_.limits.max_expansions) {
            // Out of breath rather than out of ways (a long wait for a slow
            // enemy in a wide room): once more, with a larger budget.
            search_limits more = options_.limits;
            more.max_expansions *= options_.budget_factor;
            plan = search_segment(*current_, graph_, distances_, out_distances_, goal_, enemies_, more, banned_);
            result_.expansions += plan.expansions;
            restore_state(*current_);
        }
        if (plan.found && play(plan, end)) {
            const zundo_record& z = zundo;
            say("%4zu  room %2d (%3d,%3d)  items %3d  rooms %3d  frames %6ld  %s %d%s  (%ld searched)\n",
                played_.size(), z.room, z.x, z.y, z.items, z.rooms, result_.frames + static_cast<long>(plan.inputs.size()),
                goal_.item >= 0 ? "item" : "room", goal_.item >= 0 ? goal_.item : goal_.room,
                plan.reaches_goal ? " reached" : "", plan.expansions);
            result_.frames += static_cast<long>(plan.inputs.size());
            if (plan.reaches_goal)
                postponed_.clear();
            if (plan.reaches_goal && goal_.item >= 0)
                std::erase_if(given_up_, [](int id) { return id < 0; });
            continue;
        }
        say("  no way on from room %d (%d, %d) towards %s %d (%ld searched, %ld goals doomed; nearest (%d, %d) at "
            "frame %d, %d frames short)\n",
            current_->zundo.room, current_->zundo.x, current_->zundo.y, goal_.item >= 0 ? "item" : "room",
            goal_.item >= 0 ? goal_.item : goal_.room, plan.expansions, plan.doomed_goals, plan.nearest_x,
            plan.nearest_y, plan.nearest_t, plan.nearest_d);
        // What the search reached alive bounds the next choice: a goal
        // beyond an enemy that cannot be passed from here is left for
        // another start.
        const bool first = region_.empty();
        bool narrowed = widen_region(plan.region);
        if (first) {
            segment_goal avoid;
            avoid.forbidden_items = goal_.forbidden_items;
            narrowed = widen_region(reachable_region(*current_, graph_, avoid, enemies_, 1'000'000, 32)) || narrowed;
            restore_state(*current_);
            say("  %zu places of the room within reach from here\n",
                static_cast<std::size_t>(std::count(region_.begin(), region_.end(), 1)));
        }
        if (++failures_[goal_id(goal_)] >= max_failures) {
            given_up_.push_back(goal_id(goal_));
            if (goal_.item >= 0) {
                result_.given_up.push_back(where_item(goal_.item));
                say("  item %d (%s) given up\n", goal_.item, result_.given_up.back().c_str());
            }
            have_goal_ = false;
            continue;
        }
        if (narrowed) {
            have_goal_ = false;
            continue;
        }
        // Another goal first (this one may be easier from elsewhere or
        // later), then back a segment.
        if (postponed_.size() < max_postponed) {
            postponed_.push_back(goal_id(goal_));
            have_goal_ = false;
            continue;
        }
        postponed_.clear();
        if (!back_up()) {
            result_.why = "no way on, and no segment left to go back over";
            break;
        }
    }

    result_.frames = 0;
    for (const segment& s : played_) {
        for (std::uint8_t in : s.inputs)
            result_.game.frames.push_back(frame_input{in});
    }
    result_.frames = static_cast<long>(result_.game.frames.size());
    result_.completed = end == game_end::completed;
    result_.segments = static_cast<int>(played_.size());
    result_.lives = zundo.lives;
    result_.deaths = 8 - zundo.lives;
    result_.items = zundo.items;
    result_.rooms = zundo.rooms;
    result_.retraces = game_retraces();
    result_.graph_states = graph_.size();
    result_.graph_edges = graph_.edge_count();
    replay_run run;
    run.end = end;
    run.frames = result_.frames;
    result_.end_state = describe_end(run);
    return result_;
}

}  // namespace

route_result solve_game(const route_options& options)
{
    router r(options);
    return r.run();
}

}  // namespace solver
