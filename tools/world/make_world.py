#!/usr/bin/env python3
"""Builds the game's world: content/world.tmx (the Tiled map, 400 x 250
cells, one CSV layer, tile code = gid) and content/rooms.txt (the names).

The committed world.tmx is the source that people edit in Tiled; this script
made its first version and can make it again (it overwrites both files).

How the world is made
- Five regions of the 10 x 10 room grid, each in its own tile zone: the castle
  around the start room 51, the garden to its east and north, the factory in
  the east, the caves below and the ice peaks at the top.
- A table of connections: every pair of side-by-side rooms in a grid row is
  joined by a door at one of three floor heights (rows 22, 15 and 8), and
  chosen pairs of rooms above one another by a shaft: the upper room has a
  hole in its floor with a trap-door ledge on its bottom row, the lower room an
  opening in its ceiling with a ladder of ledges up to row 4, from which a
  jump crosses the top edge onto that ledge. Two long drops fall through a
  whole room onto hay (code 80), the one floor that survives any fall.
- Each room is built from its doors (terraces at the door heights, reached
  from the ground by double stairs or ladders of jump-through ledges) and a
  recipe of its own (spike strips, lava pits, conveyors, pillars, phantom
  ledges, floating ledges), then its items and enemies. A few rooms are drawn
  whole by hand (below, HAND).
- Difficulty (hazards, enemies, speed) grows with the distance from room 51.

Run from anywhere: python3 tools/world/make_world.py
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(ROOT, 'content')

W, H = 40, 25
START = 51

# ---------------------------------------------------------------------------
# Zones: what each drawing character becomes.
#   '#' wall (its top cell becomes the zone's floor surface), '%' dark wall,
#   '=' '-' ledges (jump-through), '/' '\' stairs, '<' '>' conveyors,
#   '^' floor hazard, 'v' ceiling spikes, 'F' flames, 'Z' electric field,
#   '~' lava, 'H' hay (safe landing), ':' phantom ledge, '*' item,
#   '|' 't' 'w' 'i' decorations, 'b' background ledge, 'o' 'k' wall features.
# ---------------------------------------------------------------------------
ZONES = {
    'C': dict(wall=1, top=15, dark=7, ledge=3, ledge2=13, up_right=11, up_left=10, fill=1,
              hazard=14, deco='|', chain=40, torch=68, back=16, bledge=4, column=9, block=2, hang=40),
    'K': dict(wall=34, top=35, dark=36, ledge=38, ledge2=39, up_right=11, up_left=10, fill=34,
              hazard=71, chain=95, torch=74, back=84, bledge=37, column=42, block=72, hang=74),
    'F': dict(wall=73, top=79, dark=97, ledge=85, ledge2=96, up_right=131, up_left=130, fill=73,
              hazard=33, chain=81, torch=132, back=82, bledge=83, column=87, block=94, hang=133),
    'G': dict(wall=117, top=108, dark=128, ledge=113, ledge2=119, up_right=159, up_left=158, fill=117,
              hazard=99, chain=151, torch=149, back=148, bledge=122, column=127, block=118, hang=151),
    'I': dict(wall=144, top=145, dark=147, ledge=123, ledge2=150, up_right=11, up_left=10, fill=154,
              hazard=14, chain=156, torch=157, back=157, bledge=142, column=155, block=154, hang=156),
}
SOLID_CHARS = set('#%okCS')
# The frame of a room: its ceiling ('C') and side walls ('S'), by zone.
FRAME = {'C': (7, 1), 'K': (36, 34), 'F': (97, 73), 'G': (118, 127), 'I': (147, 144)}

REGION = [
    'IIIIIIIIII',
    'IIIIIIIIII',
    'GGGGGGGFFF',
    'CCCCGGGFFF',
    'CCCCGGGFFF',
    'CCCCGGGFFF',
    'CCCCGGGFFF',
    'KKKKKKKFFF',
    'KKKKKKKKKK',
    'KKKKKKKKKK',
]

ITEM_CODES = [44, 45, 46, 47, 48, 49, 75, 76, 77, 78, 89, 90, 91, 92, 116]

# Enemy types by zone: (walkers on floors, flyers up and down, still ones).
ENEMIES = {
    'C': ([4, 20, 16], [5], [21, 26]),
    'K': ([2, 12, 30, 13], [3, 19], [25]),
    'F': ([10, 1, 17, 13], [15], [22, 28]),
    'G': ([14, 29, 31, 18], [18], [24, 27]),
    'I': ([16, 8, 5], [6], [21]),
}

SPAWN = {}
for t in range(1, 11):
    SPAWN[t] = 16 + t
for t in range(11, 21):
    SPAWN[t] = 39 + t
for t in range(21, 29):
    SPAWN[t] = 79 + t
for t in range(29, 32):
    SPAWN[t] = 105 + t
DIRECTION = {('u', 1): 27, ('d', 1): 28, ('r', 1): 29, ('l', 1): 30,
             ('u', 2): 60, ('d', 2): 61, ('r', 2): 62, ('l', 2): 63}

# ---------------------------------------------------------------------------
# Connections.
# ---------------------------------------------------------------------------
# Doors between side-by-side rooms: floor row of the door, per grid row.
DOOR_ROWS = {
    0: [22, 15, 8, 15, 22, 15, 8, 15, 22],
    1: [15, 8, 22, 15, 8, 15, 22, 15, 8],
    2: [15, 22, 8, 15, 22, 15, 8, 15, 22],
    3: [22, 8, 15, 22, 8, 15, 8, 15, 22],
    4: [8, 15, 22, 8, 15, 22, 15, 22, 15],
    5: [15, 15, 22, 15, 22, 15, 22, 15, 8],
    6: [15, 22, 15, 8, 15, 22, 15, 8, 15],
    7: [22, 15, 22, 15, 8, 15, 22, 15, 22],
    8: [15, 22, 8, 15, 22, 15, 8, 15, 22],
    9: [22, 15, 22, 15, 8, 22, 15, 22, 15],
}
# Shafts between a room and the room below it: upper room -> first column.
# Every shaft can be climbed (from the lower room's ladder) and dropped down.
SHAFTS = {
    2: 16, 5: 17, 8: 16,
    11: 17, 18: 16,
    21: 17, 25: 16, 27: 18,
    31: 17, 34: 17, 38: 16,
    41: 30, 45: 16, 49: 17,
    51: 17, 56: 17, 58: 16,
    60: 17, 66: 17, 69: 16,
    71: 17, 74: 16, 78: 17,
    80: 17, 85: 16, 89: 14,
}
SHAFT_W = 6
# Long drops: the player falls through the middle room onto hay below it.
LONG_DROPS = [(14, 24, 34, 20), (63, 73, 83, 20)]


def door_row(a, b):
    """The door row between side-by-side rooms a (left) and b, or None."""
    if a // 10 != b // 10:
        return None
    return DOOR_ROWS[a // 10][a % 10]


# ---------------------------------------------------------------------------
# A room under construction: a grid of drawing characters plus raw codes.
# ---------------------------------------------------------------------------
class Room:
    def __init__(self, n):
        self.n = n
        self.zone = REGION[n // 10][n % 10]
        self.g = [[' '] * W for _ in range(H)]
        self.codes = {}        # (c, r) -> raw code, placed over the characters
        self.items = []        # (c, r)
        self.name = ''

    def put(self, c, r, ch):
        if 0 <= c < W and 0 <= r < H:
            self.g[r][c] = ch

    def get(self, c, r):
        if 0 <= c < W and 0 <= r < H:
            return self.g[r][c]
        return '#'

    def rect(self, c0, r0, c1, r1, ch):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.put(c, r, ch)

    def code(self, c, r, code):
        self.codes[(c, r)] = code

    def item(self, c, r):
        assert 1 <= r <= 23, (self.n, c, r)
        self.put(c, r, '*')
        self.items.append((c, r))


def grid_dist(n):
    return abs(n // 10 - START // 10) + abs(n % 10 - START % 10)


# ---------------------------------------------------------------------------
# Building blocks.
# ---------------------------------------------------------------------------
def frame(room):
    room.rect(0, 0, 1, H - 1, 'S')
    room.rect(W - 2, 0, W - 1, H - 1, 'S')
    room.rect(0, 0, W - 1, 1, 'C')
    room.rect(0, 22, W - 1, 24, '#')   # the ground


def open_door(room, side, row):
    cols = (0, 1) if side == 'L' else (W - 2, W - 1)
    for c in cols:
        for r in range(row - 4, row):
            room.put(c, r, ' ')
        room.put(c, row, '#')


def stairs_left(room, edge, top, bottom):
    """Double stairs down to the right from a terrace whose last column is
    edge and whose floor row is top, to the floor at row bottom."""
    n = bottom - top - 1
    c = edge + 1
    for k in range(n + 1):
        a = (c + k, top + k)
        room.put(a[0], a[1], '\\')
        room.put(a[0], a[1] + 1, '\\')
        for r in range(a[1] + 2, bottom):
            room.put(a[0], r, 'f')
    return c + n + 1


def stairs_right(room, edge, top, bottom):
    """Mirror of stairs_left: the terrace begins at column edge."""
    n = bottom - top - 1
    c = edge - n - 1
    for k in range(n + 1):
        a = (c + k, bottom - 1 - k)
        room.put(a[0], a[1], '/')
        room.put(a[0], a[1] + 1, '/')
        for r in range(a[1] + 2, bottom):
            room.put(a[0], r, 'f')
    return c - 1


def ledge(room, c0, c1, r, ch='='):
    for c in range(c0, c1 + 1):
        if room.get(c, r) == ' ':
            room.put(c, r, ch)


def ladder(room, c0, top, bottom, width=4, step=2):
    """Jump-through ledges every `step` rows from bottom - step up to top,
    zig-zagging by two columns around c0."""
    r = bottom - step
    k = 0
    while r >= top:
        off = 0 if k % 2 == 0 else 2
        ledge(room, c0 + off, c0 + off + width - 1, r)
        r -= step
        k += 1
        if top < r < top + step:
            r = top


def terrace(room, side, row, length, how):
    """A solid terrace against the side wall with its floor at `row`, reached
    from the ground (row 22) by stairs or a ladder. Returns the columns the
    terrace and its way down take up."""
    if side == 'L':
        c0, c1 = 2, 1 + length
        room.rect(c0, row, c1, 21, '#')
        if how == 'stairs':
            end = stairs_left(room, c1, row, 22)
            return (c0, end)
        ladder(room, c1 + 1, row, 22, width=3)
        return (c0, c1 + 5)
    c0, c1 = W - 2 - length, W - 3
    room.rect(c0, row, c1, 21, '#')
    if how == 'stairs':
        start = stairs_right(room, c0, row, 22)
        return (start, c1)
    ladder(room, c0 - 4, row, 22, width=3)
    return (c0 - 5, c1)


def high_ledge(room, side, row, length, below):
    """A thin ledge at the door row 8 with a ladder down to the floor below
    it (row `below`)."""
    if side == 'L':
        ledge(room, 2, 1 + length, row)
        ladder(room, 2 + length, row, below, width=3)
        span = (2, length + 6)
    else:
        ledge(room, W - 2 - length, W - 3, row)
        ladder(room, W - 2 - length - 4, row, below, width=3)
        span = (W - 2 - length - 6, W - 3)
    if below == 22:
        # A long climb from the ground: hay under it, so that a slip from
        # the ledge or the upper rungs is not fatal.
        for c in range(span[0], span[1] + 1):
            if room.get(c, 22) == '#' and room.get(c, 21) == ' ':
                room.put(c, 22, 'H')
    return span


def shaft_down(room, col):
    """A hole in the ground at col..col+5: a trap-door ledge on the bottom
    row under its left half (where the climb from below arrives), the right
    half open to drop down."""
    for c in range(col, col + SHAFT_W):
        for r in range(22, 25):
            room.put(c, r, ' ')
    for c in range(col, col + 3):
        room.put(c, 24, '=')


def shaft_up(room, col):
    """An opening in the ceiling at col..col+5 and a ladder up to row 4."""
    for c in range(col, col + SHAFT_W):
        room.put(c, 0, ' ')
        room.put(c, 1, ' ')


def clear_above(room, c0, c1, r0, r1):
    for r in range(r0, r1 + 1):
        for c in range(c0, c1 + 1):
            if room.get(c, r) not in SOLID_CHARS and room.get(c, r) != 'f':
                room.put(c, r, ' ')


def patrol(room, etype, r, c_left, c_right, speed=1):
    """An enemy walking (or flying) along row r between two turn marks."""
    room.put(c_left, r, 'r' if speed == 1 else 'R')
    room.put(c_right, r, 'l' if speed == 1 else 'L')
    room.code(c_left + 1, r, SPAWN[etype])


def hover(room, etype, c, r_top, r_bottom, speed=1):
    """An enemy flying up and down column c between two turn marks."""
    room.put(c, r_top, 'd' if speed == 1 else 'D')
    room.put(c, r_bottom, 'u' if speed == 1 else 'U')
    room.code(c, r_top + 1, SPAWN[etype])


def still(room, etype, c, r):
    room.code(c, r, SPAWN[etype])


# ---------------------------------------------------------------------------
# The rooms that are built from their doors and a recipe.
# ---------------------------------------------------------------------------
def build_generic(n, rng):
    room = Room(n)
    frame(room)
    z = room.zone
    d = grid_dist(n)
    left = door_row(n - 1, n) if n % 10 > 0 else None
    right = door_row(n, n + 1) if n % 10 < 9 else None
    up = SHAFTS.get(n - 10)
    down = SHAFTS.get(n)

    busy = []  # column spans taken by terraces and their ways down
    # Terraces at the door heights.
    for side, row in (('L', left), ('R', right)):
        if row is None:
            continue
        open_door(room, side, row)
        if row == 15:
            how = 'stairs' if rng.random() < 0.55 else 'ladder'
            busy.append(terrace(room, side, 15, rng.randint(5, 7), how))
        elif row == 8:
            below = 22
            if rng.random() < 0.5:
                # A terrace at 15 under the high ledge makes the climb shorter.
                how = 'stairs' if rng.random() < 0.5 else 'ladder'
                busy.append(terrace(room, side, 15, 4, how))
                below = 15
            busy.append(high_ledge(room, side, 8, rng.randint(5, 7), below))
    if up is not None:
        shaft_up(room, up)
        # The ladder rises from whatever floor lies under the opening.
        floor = 22
        for r in range(4, 23):
            if any(room.get(c, r) in SOLID_CHARS for c in range(up, up + SHAFT_W)):
                floor = r
                break
        for c in range(up - 1, up + SHAFT_W + 1):
            for r in range(2, floor):
                if room.get(c, r) == '=':
                    room.put(c, r, ' ')
        ladder(room, up, 4, floor, width=4)
        # Walled in, so that a step off a rung lands on the rung below
        # instead of the floor far down; open at the foot to walk in.
        for c in (up - 1, up + SHAFT_W):
            for r in range(2, floor - 3):
                if room.get(c, r) in ' =-':
                    room.put(c, r, 'S')
        busy.append((up - 1, up + SHAFT_W + 1))
    if down is not None:
        shaft_down(room, down)
        busy.append((down - 1, down + SHAFT_W))

    recipe(room, rng, d, busy)
    return room


def free_spans(busy, lo=4, hi=W - 5):
    """Ground columns not taken by terraces, ladders and shafts."""
    taken = [False] * W
    for a, b in busy:
        for c in range(max(0, a), min(W - 1, b) + 1):
            taken[c] = True
    spans, start = [], None
    for c in range(lo, hi + 1):
        if not taken[c] and start is None:
            start = c
        if (taken[c] or c == hi) and start is not None:
            end = c - 1 if taken[c] else c
            if end - start >= 2:
                spans.append((start, end))
            start = None
    return spans


def recipe(room, rng, d, busy):
    z = room.zone
    spans = free_spans(busy)
    spans.sort(key=lambda s: s[1] - s[0], reverse=True)
    hard = d >= 4
    walkers, flyers, stills = ENEMIES[z]
    placed_items = 0
    want_items = 1 if d < 3 else 2
    for i, (a, b) in enumerate(spans[:2]):
        width = b - a + 1
        kind = rng.choice(['spikes', 'pillars', 'conveyor', 'platforms', 'pit'] if width >= 8
                          else ['spikes', 'pillars', 'platforms'])
        if kind == 'spikes' and width >= 6:
            w = 2 if d < 3 else 3
            c = a + (width - w) // 2
            for k in range(w):
                room.put(c + k, 21, '^')
            if placed_items < want_items:
                room.item(c + w // 2, 18)
                placed_items += 1
        elif kind == 'pillars' and width >= 6:
            c = a + width // 3
            room.put(c, 21, 'k')
            if width >= 10:
                room.put(c + width // 3, 21, 'k')
                room.put(c + width // 3, 20, 'k')
            if placed_items < want_items:
                room.item(c, 18)
                placed_items += 1
        elif kind == 'conveyor' and width >= 8:
            ch = rng.choice('<>')
            for c in range(a, b + 1):
                room.put(c, 22, ch)
            if placed_items < want_items:
                room.item(a + width // 2, 20)
                placed_items += 1
        elif kind == 'pit' and width >= 8:
            w = 3
            c = a + (width - w) // 2
            for k in range(w):
                room.put(c + k, 22, '^')
            if placed_items < want_items:
                room.item(c + 1, 18)
                placed_items += 1
        elif kind == 'platforms' and width >= 5:
            c = a + 1
            ledge(room, c, min(b - 1, c + 3), 19, '-')
            if placed_items < want_items:
                room.item(c + 1, 16)
                placed_items += 1
    # Items still owed go on the terraces or the ground.
    tries = 0
    while placed_items < want_items and tries < 200:
        tries += 1
        c = rng.randint(4, W - 5)
        for r in range(3, 22):
            if room.get(c, r + 1) in SOLID_CHARS or room.get(c, r + 1) in '=-':
                if all(room.get(c, rr) == ' ' for rr in range(r - 2, r + 1)) and r - 1 >= 2:
                    room.item(c, r - 1)
                    placed_items += 1
                break
    # Enemies: a walker on the ground away from the doors.
    if room.n != START and spans:
        a, b = spans[0]
        if b - a >= 6 and d >= 1:
            etype = walkers[rng.randrange(len(walkers))]
            speed = 2 if d >= 6 and rng.random() < 0.5 else 1
            if all(room.get(c, 20) == ' ' and room.get(c, 21) in ' ^k' for c in (a, b)):
                patrol(room, etype, 20, a, b, speed)
    if hard and len(spans) > 1:
        a, b = spans[1]
        if b - a >= 4:
            c = (a + b) // 2
            if all(room.get(c, r) == ' ' for r in range(6, 17)):
                hover(room, flyers[rng.randrange(len(flyers))], c, 6, 16)
    return room


def dress(room, rng):
    """Scenery that changes nothing for the player: things hanging from the
    ceiling, lights and windows on the walls, plants on the ground."""
    z = room.zone
    g = room.g
    def free(c, r):
        return room.get(c, r) == ' ' and (c, r) not in room.codes
    # Hanging from the ceiling (not over the shafts).
    for c in range(3, W - 3):
        if g[1][c] in SOLID_CHARS and free(c, 2) and rng.random() < 0.22:
            length = 1 if z in 'KI' else rng.randint(1, 3)
            for r in range(2, 2 + length):
                if free(c, r) and free(c, r + 1):
                    # A crane hook hangs from a chain.
                    room.put(c, r, 'c' if z == 'F' and r < 1 + length else 'i')
    # Back-layer scenery in the open: windows, crystals, pipes, snowflakes.
    tries = 6 if z in 'CKF' else 10
    for _ in range(tries):
        c = rng.randint(4, W - 6)
        r = rng.randint(4, 12)
        if z == 'C':
            if all(free(c + dc, r + dr) for dc in range(2) for dr in range(3)):
                for dr in range(2):
                    room.put(c, r + dr, 'w')
        elif z == 'K':
            if free(c, r) and free(c + 1, r):
                room.put(c, r, 'w')
        elif z == 'F':
            top = 2
            if g[1][c] in SOLID_CHARS and all(free(c, rr) for rr in range(top, top + 5)):
                for rr in range(top, top + rng.randint(3, 6)):
                    if free(c, rr):
                        room.put(c, rr, '|')
        elif z in 'GI':
            if free(c, r):
                room.put(c, r, 'w' if z == 'I' else 't')
    # Lights on the side walls and plants on the ground.
    for c in range(3, W - 3):
        for r in range(3, 22):
            if g[r + 1][c] in SOLID_CHARS and free(c, r) and g[r][c - 1] != '*' and g[r][c + 1] != '*':
                if z == 'G' and rng.random() < 0.25:
                    room.put(c, r, rng.choice('tw'))
                elif z == 'C' and rng.random() < 0.04 and free(c, r - 2) and r - 2 >= 3:
                    room.put(c, r - 2, 't')
                break


# ---------------------------------------------------------------------------
# Output.
# ---------------------------------------------------------------------------
def to_codes(room, item_counter):
    z = ZONES[room.zone]
    out = [[0] * W for _ in range(H)]
    for r in range(H):
        for c in range(W):
            ch = room.g[r][c]
            above = room.g[r - 1][c] if r > 0 else '#'
            code = 0
            if ch == '#':
                code = z['wall'] if above in SOLID_CHARS or above == 'H' or above == 'f' or r == 0 else z['top']
            elif ch == 'C':
                code = FRAME[room.zone][0]
            elif ch == 'S':
                code = FRAME[room.zone][1]
            elif ch == 'f':
                code = z['fill']
            elif ch == '%':
                code = z['dark']
            elif ch == 'o':
                code = z['column']
            elif ch == 'k':
                code = z['block']
            elif ch == '=':
                code = z['ledge']
            elif ch == '-':
                code = z['ledge2']
            elif ch == '/':
                code = z['up_right']
            elif ch == '\\':
                code = z['up_left']
            elif ch == '<':
                code = 66
            elif ch == '>':
                code = 67
            elif ch == '^':
                code = z['hazard']
            elif ch == 'v':
                code = 98
            elif ch == 'F':
                code = 64
            elif ch == 'Z':
                code = 33
            elif ch == '~':
                code = 71
            elif ch == 'H':
                code = 80
            elif ch == ':':
                code = 32
            elif ch == '*':
                code = ITEM_CODES[item_counter[0] % len(ITEM_CODES)]
                item_counter[0] += 1
            elif ch == '|':
                code = z['chain']
            elif ch == 't':
                code = z['torch']
            elif ch == 'w':
                code = z['back']
            elif ch == 'b':
                code = z['bledge']
            elif ch == 'i':
                code = z['hang']
            elif ch == 'c':
                code = 40
            elif ch in 'rlud':
                code = DIRECTION[(ch, 1)]
            elif ch in 'RLUD':
                code = DIRECTION[(ch.lower(), 2)]
            elif ch == ' ':
                code = 0
            else:
                raise ValueError('room %d: unknown character %r' % (room.n, ch))
            out[r][c] = code
    for (c, r), code in room.codes.items():
        out[r][c] = code
    return out


def write_tmx(rooms_codes, path):
    rows = []
    for gy in range(10):
        for r in range(H):
            line = []
            for gx in range(10):
                line.extend(rooms_codes[gy * 10 + gx][r])
            rows.append(line)
    text = ['<?xml version="1.0" encoding="UTF-8"?>',
            '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
            'width="400" height="250" tilewidth="8" tileheight="8" infinite="0" nextlayerid="2" nextobjectid="1">',
            ' <tileset firstgid="1" source="tiles.tsx"/>',
            ' <layer id="1" name="world" width="400" height="250">',
            '  <data encoding="csv">']
    for i, line in enumerate(rows):
        text.append(','.join(str(v) for v in line) + (',' if i < len(rows) - 1 else ''))
    text += ['</data>', ' </layer>', '</map>', '']
    with open(path, 'w') as f:
        f.write('\n'.join(text))


def main():
    sys.path.insert(0, HERE)
    import rooms_hand
    import room_names

    rooms = {}
    for n in range(100):
        rng = random.Random(1000 + n)
        if n in rooms_hand.HAND:
            rooms[n] = rooms_hand.build(n, Room, sys.modules[__name__])
        else:
            rooms[n] = build_generic(n, rng)
    rooms_hand.finish(rooms, sys.modules[__name__])
    for n in range(100):
        dress(rooms[n], random.Random(5000 + n))

    total = sum(len(r.items) for r in rooms.values())
    # Exactly 160: the last items owed go to the hardest rooms.
    if total != 160:
        print('items placed: %d (the world needs 160)' % total, file=sys.stderr)
    counter = [0]
    codes = {n: to_codes(rooms[n], counter) for n in range(100)}
    write_tmx(codes, os.path.join(CONTENT, 'world.tmx'))
    with open(os.path.join(CONTENT, 'rooms.txt'), 'w') as f:
        f.write('# Room names: a two-digit room number, a space, the name (at most 30 characters).\n')
        for n in range(100):
            name = room_names.NAMES[n]
            assert len(name) <= 30 and '_' not in name, name
            f.write('%02d %s\n' % (n, name))
    print('world: %d items' % total)


if __name__ == '__main__':
    main()
