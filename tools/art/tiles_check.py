#!/usr/bin/env python3
"""Checks the written tile sheet, tileset and font against the game's rules.

    python3 tools/art/tiles_check.py [CONTENT_DIR]

It reads the files back from disk (not the drawing tables), so it catches
what the game would actually load.  Prints one line per problem and exits
non-zero when there is any.
"""

import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import tiles_png  # noqa: E402
from tiles_palette import tile_indices, FLASH, WHITE, EDITOR, EDITOR_DARK  # noqa: E402
from tiles_props import TABLE, role, drawn_in_back, SCROLLING, FLICKER  # noqa: E402

# Entries the game replaces with other pictures' colours, and the range the
# completion sequence greys out: tiles may not depend on any of them.
FOREIGN = set(range(16, 48)) | {49, 50, 51} | set(range(128, 160))
GREYED = set(range(192, 256))
EDITOR_ONLY = {EDITOR, EDITOR_DARK}
SHAPE_KEPT = {"item", "hazard", "stair", "conveyor", "spawn", "direction"}


def pic(rows, code, variation):
    n = code - 1
    x0, y0 = 8 * (n % 40), (168 if variation else 200) + 8 * (n // 40)
    return [rows[y0 + y][x0:x0 + 8] for y in range(8)]


def mask(p):
    return [[1 if v else 0 for v in row] for row in p]


def luma(pal, v):
    r, g, b = pal[v]
    return 0.299 * r + 0.587 * g + 0.114 * b


def check_palette(pal, problems):
    if len(pal) != 256:
        problems.append("blocks palette has %d entries, want 256" % len(pal))
        return
    if pal[0] != (0, 0, 0):
        problems.append("palette entry 0 is %r, want black" % (pal[0],))
    r, g, b = pal[WHITE]
    if min(r, g, b) < 220 or max(r, g, b) - min(r, g, b) > 24:
        problems.append("palette entry 1 is %r, want a bright neutral" % (pal[WHITE],))
    for i in sorted(FOREIGN | GREYED):
        if pal[i] != (0, 0, 0):
            problems.append("palette entry %d is not black but the game replaces it" % i)
            break


def check_pictures(rows, pal, problems):
    allowed = tile_indices() | {0, FLASH}
    for y in range(168):
        if any(rows[y]):
            problems.append("sheet row %d is not empty (rows 0..167 must be index 0)" % y)
            break
    for y in range(168, 232):
        bad = sorted(set(rows[y]) - allowed)
        if bad:
            problems.append("sheet row %d uses palette entries %s outside the tile ranges" % (y, bad))
    seen = {}
    for code in range(1, 161):
        r = role(code)
        main, var = pic(rows, code, False), pic(rows, code, True)
        for label, p in (("image", main), ("variation", var)):
            where = "code %d %s" % (code, label)
            flat = [v for row in p for v in row]
            solid = [v for v in flat if v]
            if not solid:
                problems.append(where + " is empty")
                continue
            flash = sum(1 for v in solid if v == FLASH)
            if r == "item":
                if flash * 10 < len(solid) * 6:
                    problems.append(where + ": an item must be drawn mostly in the flashing colour")
            elif flash:
                problems.append(where + ": only items may use the flashing colour 15")
            editor = sum(1 for v in solid if v in EDITOR_ONLY)
            if r in ("spawn", "direction"):
                if not editor:
                    problems.append(where + ": editor marks must use the editor colours")
                if r == "direction" and editor != len(solid):
                    problems.append(where + ": direction marks use the editor colours only")
            elif editor:
                problems.append(where + ": editor colours are reserved for editor marks")
            if r == "wall" and len(solid) != 64:
                problems.append(where + ": walls are solid, %d of 64 pixels drawn" % len(solid))
            if r == "platform" and sum(1 for v in p[0] if v) < 6:
                problems.append(where + ": a platform needs its walking surface on the top row")
            if r == "decoration" and not drawn_in_back(code) and len(solid) > 32:
                problems.append(where + ": front-layer scenery must stay see-through (%d/64)" % len(solid))
            if r == "stair":
                rises_right = TABLE[code][3] == 2
                for yy in range(8):
                    for xx in range(8):
                        surface = 7 - xx if rises_right else xx
                        if bool(p[yy][xx]) != (yy >= surface):
                            problems.append("%s: pixel (%d,%d) does not follow the slope" % (where, xx, yy))
                            break
        if (r in SHAPE_KEPT or code in SCROLLING or code == FLICKER) and mask(main) != mask(var):
            problems.append("code %d: the variation must keep the shape of the image" % code)
        key = tuple(map(tuple, main))
        if key in seen:
            problems.append("codes %d and %d have the same picture" % (seen[key], code))
        seen[key] = code
    check_scrolling(rows, pal, problems)


def check_scrolling(rows, pal, problems):
    """A scrolling picture must keep its outline at every step, and its wrap-around
    edge (and the edge it shares with its variation) must be no harsher than the
    steps inside it, or a seam would crawl along the belt or stream."""
    for code, direction in sorted(SCROLLING.items()):
        pics = [pic(rows, code, False), pic(rows, code, True)]
        if direction == "down":
            pics = [[list(col) for col in zip(*p)] for p in pics]  # scroll axis along rows
        for p in pics:
            for y, line in enumerate(p):
                if len(set(bool(v) for v in line)) > 1:
                    problems.append("code %d: line %d changes outline while it scrolls" % (code, y))
        for y in range(8):
            for a, b in ((pics[0], pics[0]), (pics[1], pics[1]), (pics[0], pics[1]), (pics[1], pics[0])):
                la, lb = a[y], b[y]
                if not la[7] and not lb[0]:
                    continue
                # steps well inside the picture, not touching the columns that meet at the seam
                inner = max(abs(luma(pal, line[x + 1]) - luma(pal, line[x]))
                            for line in (la, lb) for x in range(1, 6))
                seam = abs(luma(pal, lb[0]) - luma(pal, la[7]))
                if seam > inner + 0.5:
                    problems.append("code %d: seam in line %d (%.0f) is harsher than inside (%.0f)"
                                    % (code, y, seam, inner))
                    break


def check_tileset(content, rows, pal, problems):
    w, h, trows, tpal, ctype, depth = tiles_png.read_indexed(os.path.join(content, "tileset.png"))
    if (w, h, ctype, depth) != (320, 32, 3, 8):
        problems.append("tileset.png is %sx%s type %s depth %s, want 320x32 indexed 8-bit" % (w, h, ctype, depth))
        return
    if trows != rows[200:232]:
        problems.append("tileset.png differs from rows 200..231 of blocks.png")
    if tpal != pal:
        problems.append("tileset.png palette differs from blocks.png")
    root = ET.parse(os.path.join(content, "tiles.tsx")).getroot()
    want = {"name": "tiles", "tilewidth": "8", "tileheight": "8", "tilecount": "160", "columns": "40"}
    for k, v in want.items():
        if root.get(k) != v:
            problems.append("tiles.tsx: %s is %r, want %r" % (k, root.get(k), v))
    if not (root.get("version") or "").startswith("1."):
        problems.append("tiles.tsx: no Tiled version")
    img = root.find("image")
    if img is None or (img.get("source"), img.get("width"), img.get("height")) != ("tileset.png", "320", "32"):
        problems.append("tiles.tsx: image must be tileset.png 320x32")


def check_font(content, pal, problems):
    w, h, rows, fpal, ctype, depth = tiles_png.read_indexed(os.path.join(content, "font.png"))
    if ctype != 3 or depth != 8 or w < 260 or h < 144:
        problems.append("font.png is %sx%s type %s depth %s, want indexed 8-bit at least 260x144" % (w, h, ctype, depth))
        return
    if fpal != pal:
        problems.append("font.png should carry the game palette")
    cells = {}
    for code in range(32, 128):
        x0, y0 = (4 * (code - 32), 128) if code <= 96 else (4 * (code - 97), 136)
        cells[code] = (x0, y0)
    inside = set()
    for x0, y0 in cells.values():
        inside.update((x0 + x, y0 + y) for x in range(4) for y in range(8))
    colours = set()
    for y in range(h):
        for x in range(w):
            v = rows[y][x]
            if v and (x, y) not in inside:
                problems.append("font.png: pixel (%d,%d) outside the glyph cells" % (x, y))
                return
            if v:
                colours.add(v)
    if len(colours) != 1:
        problems.append("font.png: glyphs use %d colours, want one" % len(colours))
    for c in colours:
        if c == FLASH or c in FOREIGN or c in GREYED:
            problems.append("font.png: glyph colour %d is not kept by the game palette" % c)
        elif luma(pal, c) < 200:
            problems.append("font.png: glyph colour %d is not bright" % c)
    glyphs = {}
    for code, (x0, y0) in cells.items():
        g = tuple(tuple(rows[y0 + y][x0:x0 + 4]) for y in range(8))
        if any(row[3] for row in g):
            problems.append("font.png: glyph %r touches the gap column" % chr(code))
        if code != 32 and not any(any(row) for row in g):
            problems.append("font.png: glyph %r is empty" % chr(code))
        if code > 32 and g in glyphs:
            problems.append("font.png: glyphs %r and %r are identical" % (glyphs[g], chr(code)))
        glyphs[g] = chr(code)


def check_guide(content, problems):
    with open(os.path.join(content, "tiles.md")) as f:
        text = f.read()
    for code in range(1, 161):
        if "| %d |" % code not in text:
            problems.append("tiles.md has no row for code %d" % code)


def check(content):
    problems = []
    w, h, rows, pal, ctype, depth = tiles_png.read_indexed(os.path.join(content, "blocks.png"))
    if (w, h, ctype, depth) != (320, 232, 3, 8):
        return ["blocks.png is %sx%s type %s depth %s, want 320x232 indexed 8-bit" % (w, h, ctype, depth)]
    check_palette(pal, problems)
    check_pictures(rows, pal, problems)
    check_tileset(content, rows, pal, problems)
    check_font(content, pal, problems)
    check_guide(content, problems)
    return problems


if __name__ == "__main__":
    where = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.dirname(HERE)), "content")
    found = check(where)
    for p in found:
        print("FAIL:", p)
    print("tiles check: %d problems" % len(found))
    sys.exit(1 if found else 0)
