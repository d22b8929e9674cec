"""How tile pictures are written down, and the procedural parts of the sheet.

A picture is eight text rows of eight characters.  Characters name palette
shades relative to the ramps a tile declares, so one drawing can be read
without looking up palette numbers:

    .        transparent (index 0)
    1 .. 7   shade 1 (darkest) .. 7 of the first ramp
    a .. g   shade 1 .. 7 of the second ramp
    A .. G   shade 1 .. 7 of the third ramp
    p .. v   shade 1 .. 7 of the fourth ramp
    K        ink (the darkest neutral), for outlines and item detail
    W        the near-white of entry 1
    X        the flashing item colour (entry 15): items only
    M, N     editor-only marks (bright, dark): spawn and direction codes only
"""

from tiles_palette import shade, WHITE, FLASH, EDITOR, EDITOR_DARK

FIXED = {".": 0, "W": WHITE, "X": FLASH, "M": EDITOR, "N": EDITOR_DARK, "K": shade("grey", 1)}
GROUPS = ["1234567", "abcdefg", "ABCDEFG", "pqrstuv"]


def parse(rows, ramps, where):
    """Turn eight text rows into 8x8 palette indices."""
    if len(rows) != 8 or any(len(r) != 8 for r in rows):
        raise ValueError("%s: picture must be 8 rows of 8 characters: %r" % (where, rows))
    out = []
    for r in rows:
        line = []
        for ch in r:
            if ch in FIXED:
                line.append(FIXED[ch])
                continue
            for g, letters in enumerate(GROUPS):
                if ch in letters:
                    if g >= len(ramps):
                        raise ValueError("%s: %r needs ramp %d, tile has %s" % (where, ch, g + 1, ramps))
                    line.append(shade(ramps[g], letters.index(ch) + 1))
                    break
            else:
                raise ValueError("%s: unknown character %r" % (where, ch))
        out.append(line)
    return out


def split_art(text, where):
    """A drawing is eight lines 'MAIN' or 'MAIN VARIATION'; returns (main rows, variation rows)."""
    lines = [ln.strip() for ln in text.strip("\n").split("\n")]
    lines = [ln for ln in lines if ln]
    if len(lines) != 8:
        raise ValueError("%s: %d lines, want 8" % (where, len(lines)))
    main, var = [], []
    for ln in lines:
        parts = ln.split()
        if len(parts) == 1:
            parts = parts * 2
        if len(parts) != 2:
            raise ValueError("%s: bad line %r" % (where, ln))
        main.append(parts[0])
        var.append(parts[1])
    return main, var


# 3x5 digits for the editor marks of spawn points.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "011", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
}


def spawn_marker(enemy_type):
    """Editor mark of a spawn point: a dark box with a bright flag bar and the
    enemy type as two white digits, so a designer reads the type directly."""
    rows = [["N"] * 8 for _ in range(8)]
    rows[0] = ["M"] * 8
    text = "%02d" % enemy_type
    for i, ch in enumerate(text):
        glyph = DIGITS[ch]
        for y in range(5):
            for x in range(3):
                if glyph[y][x] == "1":
                    rows[2 + y][i * 4 + x] = "W"
    rows[7][7] = "M"
    return ["".join(r) for r in rows]


_ARROW1 = [
    "...MM...",
    "..MMMM..",
    ".MMMMMM.",
    "MMMMMMMM",
    "...MM...",
    "...MM...",
    "...MM...",
    "...MM...",
]
_ARROW2 = [
    "...MM...",
    "..MMMM..",
    ".MM..MM.",
    "MM.MM.MM",
    "..MMMM..",
    ".MM..MM.",
    "MM....MM",
    "........",
]


def _outlined(rows):
    """Give an arrow a dark rim so it reads on light tiles in the editor too."""
    out = [list(r) for r in rows]
    for y in range(8):
        for x in range(8):
            if rows[y][x] == ".":
                near = any(0 <= y + dy < 8 and 0 <= x + dx < 8 and rows[y + dy][x + dx] == "M"
                           for dy in (-1, 0, 1) for dx in (-1, 0, 1))
                if near:
                    out[y][x] = "N"
    return ["".join(r) for r in out]


def _rotate(rows, turns):
    """Rotate a picture clockwise by quarter turns."""
    for _ in range(turns % 4):
        rows = ["".join(rows[7 - y][x] for y in range(8)) for x in range(8)]
    return rows


def direction_marker(direction, speed):
    base = _ARROW1 if speed == 1 else _ARROW2
    turns = {"up": 0, "right": 1, "down": 2, "left": 3}[direction]
    return _outlined(_rotate(base, turns))


def stair(texture_rows, rises_right, edge="7", under="6"):
    """Cut a 45-degree stair out of a wall texture: solid on and below the
    surface, empty above it, with a lit edge along the slope."""
    out = []
    for y in range(8):
        line = []
        for x in range(8):
            surface = 7 - x if rises_right else x
            if y < surface:
                line.append(".")
            elif y == surface:
                line.append(edge)
            elif y == surface + 1 and under:
                line.append(under)
            else:
                line.append(texture_rows[y][x])
        out.append("".join(line))
    return out


def pebbles(seeds, shades="1234455"):
    """Rough stone: the cell is split into stones around the given centres
    (distances wrap round the cell, so the texture tiles with itself), with dark
    gaps, a lit rim on the top and left of each stone and a shadow rim on the
    bottom and right.  shades: gap, -, shadow rim, body, body light, -, lit rim."""
    import math
    lab = [[0] * 8 for _ in range(8)]
    for y in range(8):
        for x in range(8):
            px, py = x + 0.5, y + 0.5
            ds = sorted((math.hypot((px - sx + 4) % 8 - 4, (py - sy + 4) % 8 - 4), i)
                        for i, (sx, sy) in enumerate(seeds))
            lab[y][x] = -1 if ds[1][0] - ds[0][0] < 0.55 else ds[0][1]
    gap, shadow, mid, light, hi = shades[0], shades[2], shades[3], shades[4], shades[6]
    out = []
    for y in range(8):
        line = ""
        for x in range(8):
            here = lab[y][x]
            if here < 0:
                line += gap
                continue
            up, left = lab[(y - 1) % 8][x], lab[y][(x - 1) % 8]
            down, right = lab[(y + 1) % 8][x], lab[y][(x + 1) % 8]
            if up != here or left != here:
                line += hi
            elif down != here or right != here:
                line += shadow
            elif lab[(y + 1) % 8][(x + 1) % 8] != here:
                line += mid
            elif lab[(y - 1) % 8][(x - 1) % 8] != here:
                line += light
            else:
                line += mid if (x + y) % 3 else light
        out.append(line)
    return out
