"""Draws the title picture, content/title.png (320 x 256, 32 colours).

    python3 tools/art/title.py

The game shows rows 56..255 as a 320 x 200 screen.  Its upper part (screen
rows 0..115) is the night scene: the logo, a moon over a ruined castle, and
Zundo on a grassy ledge facing a zombie and a bat, drawn from the sprite
sheet's own art at double size.  Below the ledge is a calm, dark cave wall for
the menu text; the hall of fame and the information screen write small white
text over the whole picture, so everything stays dark but the logo and moon.
Rows 0..55 are never shown and just continue the sky.

Deterministic: a fixed-seed generator places the stars and stones.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import sprites_beasts  # noqa: E402
import sprites_check  # noqa: E402
import sprites_colours  # noqa: E402
import sprites_player  # noqa: E402
import sprites_png  # noqa: E402
import sprites_round  # noqa: E402
import studio_palette as sp  # noqa: E402
import title_logo  # noqa: E402
from sprites_paint import Canvas, scale2x  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content", "title.png")

W, H = 320, 256
TOP = 56                 # first picture row the game shows
LEDGE = TOP + 102        # picture row of the ledge's grassy top
WALL = TOP + 118         # where the calm cave wall (menu area) begins

_B = dict(sp.BASE)
ENTRIES = [
    ("black", (0, 0, 0)), ("ink", _B["ink"]), ("sky0", (3, 4, 14)), ("navy", _B["navy"]),
    ("sky1", (10, 9, 24)), ("deep_purple", _B["deep_purple"]), ("plum", _B["plum"]),
    ("shadow", _B["shadow"]), ("dark_grey", _B["dark_grey"]), ("grey", _B["grey"]),
    ("light_grey", _B["light_grey"]), ("white", _B["white"]), ("pale_blue", _B["pale_blue"]),
    ("sky", _B["sky"]), ("blue", _B["blue"]), ("dark_red", _B["dark_red"]), ("red", _B["red"]),
    ("orange", _B["orange"]), ("amber", _B["amber"]), ("yellow", _B["yellow"]),
    ("cream", _B["cream"]), ("p_dark", sp.PLAYER[0]), ("p_skin", sp.PLAYER[1]),
    ("p_brown", sp.PLAYER[2]), ("dark_green", _B["dark_green"]), ("green", _B["green"]),
    ("bright_green", _B["bright_green"]), ("magenta", _B["magenta"]), ("pink", _B["pink"]),
    ("dark_brown", _B["dark_brown"]), ("brown", _B["brown"]), ("tan", _B["tan"]),
]
assert len(ENTRIES) == 32
IDX = {n: i for i, (n, _rgb) in enumerate(ENTRIES)}
PALETTE = [tuple(sp.to8(v) for v in rgb) for _n, rgb in ENTRIES]


def k(name):
    return IDX[name]


class Rng:
    """A small fixed LCG so the picture is the same on every run."""

    def __init__(self, seed):
        self.s = seed

    def next(self, n):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return (self.s >> 8) % n


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither(x, y, a, b, t):
    """Colour a or b for a blend t (0 = all a, 1 = all b), ordered dither."""
    return b if t * 16 > BAYER[y % 4][x % 4] + 0.5 else a


def sky(cv):
    # Picture row -> (colour, next colour, blend): night at the top to a
    # purple glow low over the hills.
    stops = [(0, "sky0"), (TOP + 10, "sky0"), (TOP + 40, "navy"), (TOP + 70, "sky1"),
             (TOP + 88, "deep_purple"), (TOP + 100, "plum")]
    for y in range(H):
        for i in range(len(stops) - 1):
            if stops[i][0] <= y < stops[i + 1][0]:
                y0, a = stops[i]
                y1, b = stops[i + 1]
                t = (y - y0) / float(y1 - y0)
                break
        else:
            a = b = stops[-1][1]
            t = 0
        for x in range(W):
            cv.set(x, y, k(dither(x, y, a, b, t)))
    rng = Rng(1994)
    for _ in range(170):
        x, y = rng.next(W), rng.next(TOP + 92)
        if rng.next(9) == 0 and y > 4:
            for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                cv.set(x + dx, y + dy, k("light_grey") if (dx or dy) else k("white"))
        else:
            cv.set(x, y, k(["grey", "dark_grey", "light_grey", "grey", "sky"][rng.next(5)]))


def moon(cv, cx, cy, r):
    for y in range(int(cy - r - 6), int(cy + r + 7)):
        for x in range(int(cx - r - 6), int(cx + r + 7)):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= r:
                nx, ny = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
                lit = -0.55 * nx - 0.5 * ny + 0.65 * math.sqrt(max(0, 1 - nx * nx - ny * ny))
                col = "pale_blue" if lit > 0.72 else "sky" if lit > 0.3 else "blue"
                cv.set(x, y, k(col))
            elif d <= r + 5:
                # A faint halo, dithered into the sky.
                if (x + y) % 2 == 0 and d <= r + 2:
                    cv.set(x, y, k("blue"))
                elif (x % 2 == 0 and y % 2 == 0):
                    cv.set(x, y, k("navy"))
    for (ox, oy, rr) in ((-6, -3, 3.2), (5, 6, 4.0), (7, -8, 2.2), (-3, 9, 2.0)):
        for y in range(int(cy + oy - rr - 1), int(cy + oy + rr + 2)):
            for x in range(int(cx + ox - rr - 1), int(cx + ox + rr + 2)):
                d = math.hypot(x + 0.5 - cx - ox, y + 0.5 - cy - oy)
                if d <= rr and math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r - 1:
                    cv.set(x, y, k("blue") if d > rr - 1.2 and (x - cx - ox) < 0 else k("sky")
                           if cv.get(x, y) == k("pale_blue") else k("blue"))


def hills(cv):
    for x in range(W):
        far = TOP + 86 - 9 * math.sin(x * 0.021 + 1.3) - 5 * math.sin(x * 0.067 + 0.4) \
            - 3 * math.sin(x * 0.16)
        near = TOP + 96 - 6 * math.sin(x * 0.032 + 2.6) - 2.5 * math.sin(x * 0.11 + 1.0)
        for y in range(int(far), LEDGE):
            cv.set(x, y, k("sky1") if y > far + 1 else k("deep_purple"))
        for y in range(int(near), LEDGE):
            cv.set(x, y, k("shadow") if y > near + 1 else k("dark_grey") if x % 3 else k("shadow"))


def castle(cv, rng):
    """A ruined castle in silhouette, with a few lit windows."""
    base = LEDGE - 2
    body = "ink"
    parts = [  # (x, width, top)
        (188, 16, TOP + 44), (204, 34, TOP + 66), (238, 12, TOP + 30), (250, 36, TOP + 62),
        (286, 18, TOP + 48), (304, 16, TOP + 70),
    ]
    for x0, w, top in parts:
        for y in range(top, base):
            for x in range(x0, x0 + w):
                # Worn masonry, barely lit: dark joints between ink stones.
                joint = (y - TOP) % 5 == 4 or (x + (4 if ((y - TOP) // 5) % 2 else 0)) % 9 == 0
                worn = (x * 3 + y * 7) % 23 == 0
                cv.set(x, y, k("black") if joint else k("shadow") if worn else k(body))
        # Battlements.
        for x in range(x0, x0 + w, 4):
            for y in range(top - 3, top):
                cv.set(x, y, k(body))
                cv.set(x + 1, y, k(body))
        # Moonlit left rim, top rim.
        for y in range(top, base):
            cv.set(x0, y, k("shadow"))
        for x in range(x0, x0 + w):
            cv.set(x, top, k("shadow"))
    # Pointed roofs on the tall towers.
    for x0, w, top in ((238, 12, TOP + 30), (188, 16, TOP + 44)):
        for i in range(w // 2 + 2):
            y = top - 3 - i * 2
            for x in range(x0 - 1 + i, x0 + w + 1 - i):
                cv.set(x, y, k("shadow") if x < x0 + w // 2 else k("ink"))
                cv.set(x, y + 1, k("shadow") if x < x0 + w // 2 else k("ink"))
    # The gate: a black arch with a lowered portcullis.
    gx, gw, gtop = 256, 14, TOP + 78
    for y in range(gtop, base):
        for x in range(gx, gx + gw):
            r = (x + 0.5 - gx - gw / 2.0)
            if y - gtop >= gw / 2.0 or r * r + (y - gtop - gw / 2.0) ** 2 <= (gw / 2.0) ** 2:
                bar = (x - gx) % 3 == 1 or (y - gtop) % 4 == 3
                cv.set(x, y, k("dark_grey") if bar and y < base - 6 else k("black"))
    for x, y in ((243, TOP + 40), (243, TOP + 52), (194, TOP + 56), (215, TOP + 76),
                 (294, TOP + 60), (228, TOP + 80), (282, TOP + 72)):
        cv.set(x, y, k("amber"))
        cv.set(x, y + 1, k("orange"))
        cv.set(x + 1, y, k("yellow") if (x + y) % 3 else k("amber"))
        cv.set(x + 1, y + 1, k("orange"))
    # A pennant on the tallest tower.
    px, py = 243, TOP + 30 - 3 - 2 * 8 - 6
    for y in range(py, py + 7):
        cv.set(px, y, k("dark_grey"))
    for i, row in enumerate(("rr", "rrr", "rr")):
        for j, ch in enumerate(row):
            cv.set(px + 1 + j, py + i, k("red") if i != 2 else k("dark_red"))


def ledge(cv, rng):
    """The grassy rock shelf the figures stand on, its face falling into the wall."""
    for x in range(W):
        top = LEDGE + (1 if (x // 7) % 3 == 0 else 0)
        for y in range(top, WALL):
            depth = y - top
            if depth == 0:
                col = "bright_green" if (x * 5 + y) % 7 else "green"
            elif depth == 1:
                col = "green"
            elif depth == 2:
                col = "dark_green" if x % 3 else "green"
            else:
                # Rock face: brown stones with dark seams, darker lower down.
                sx = (x + (depth // 5) * 7) % 13
                seam = depth % 5 == 2 or sx == 0
                if seam:
                    col = "ink"
                elif sx == 1 or depth % 5 == 3:
                    col = "brown" if depth < 9 else "dark_brown"
                else:
                    col = "dark_brown" if depth < 11 else ("shadow" if (x + y) % 2 else "dark_brown")
            cv.set(x, y, k(col))
        # Grass blades poking up.
        if (x * 7) % 11 == 0:
            cv.set(x, top - 1, k("green"))
        if (x * 13) % 17 == 0:
            cv.set(x, top - 1, k("bright_green"))
            cv.set(x, top - 2, k("green"))
    # Roots and moss hanging over the lip into the wall below.
    for x0, length in ((22, 9), (47, 5), (95, 12), (131, 6), (208, 10), (246, 4), (281, 8), (303, 6)):
        for i in range(length):
            x = x0 + (1 if (i // 3) % 2 else 0)
            cv.set(x, WALL + i - 2, k("dark_brown") if i < length - 2 else k("deep_purple"))


def wall(cv, rng):
    """The cave wall behind the menu: big dark stones, barely lit."""
    y = WALL
    row = 0
    while y < H:
        h = 12 + rng.next(5)
        x = -rng.next(20)
        while x < W:
            w = 18 + rng.next(22)
            for yy in range(y, min(H, y + h)):
                for xx in range(max(0, x), min(W, x + w)):
                    if yy == y + h - 1 or xx == x + w - 1:
                        col = "black"
                    elif yy == y or xx == x:
                        col = "dark_grey" if (xx + yy) % 2 == 0 else "shadow"
                    else:
                        # Faint dithered shading, darker toward the bottom right.
                        t = ((xx - x) / float(w) + (yy - y) / float(h)) / 2
                        col = dither(xx, yy, "shadow", "ink", min(1.0, t * 1.3))
                    cv.set(xx, yy, k(col))
            x += w
        y += h
        row += 1
    # Darken toward the foot of the screen, where the last menu line sits.
    for yy in range(H - 40, H):
        t = (yy - (H - 40)) / 40.0
        for xx in range(W):
            if cv.get(xx, yy) in (k("shadow"), k("dark_grey")) and BAYER[yy % 4][xx % 4] < t * 12:
                cv.set(xx, yy, k("ink"))


def _remap(cell):
    """Sprite colours -> the title's palette entries by name or nearest hue."""
    out = Canvas(cell.w, cell.h)
    names = [n for n, _rgb in sprites_colours.ENTRIES]
    for y in range(cell.h):
        for x in range(cell.w):
            v = cell.px[y][x]
            if not v:
                continue
            name = names[v]
            if name in IDX:
                out.px[y][x] = IDX[name]
            else:
                rgb = sprites_colours.PALETTE63[v]
                best = min(range(1, 32), key=lambda i: sum(
                    (a - b) ** 2 for a, b in zip(ENTRIES[i][1], rgb)))
                out.px[y][x] = best
    return out


def figures(cv):
    zundo = scale2x(_remap(sprites_player.cells()[0]))
    cv.blit(zundo, 58, LEDGE - 32)
    zombie = scale2x(_remap(sprites_beasts.zombie()[1].mirrored()))
    cv.blit(zombie, 222, LEDGE - 32)
    bat = scale2x(_remap(sprites_beasts.bat()[0].mirrored()))
    cv.blit(bat, 150, TOP + 64)
    # A spider lowering itself from the dark over the castle gate.
    spider = scale2x(_remap(sprites_round.spider()[1]))
    for y in range(TOP - 4, TOP + 40):
        cv.set(292, y, k("grey") if y % 3 else k("dark_grey"))
    cv.blit(spider, 276, TOP + 40)


def logo(cv):
    # Fire colours kept mostly in the red half, so small white text written
    # over the logo by the hall of fame still reads.
    col = {"ink": k("ink"), "shadow": k("deep_purple"), "light": k("amber"),
           "edge": k("dark_red"), "fill": [k("orange"), k("red"), k("red"), k("dark_red")]}
    w1, _h = title_logo.mask("QUAXEL", 3, 3)[1:]
    title_logo.paint(cv, "QUAXEL", (W - w1) // 2, TOP + 5, 3, 3, col)
    w2, _h = title_logo.mask("ZUNDO", 5, 4)[1:]
    title_logo.paint(cv, "ZUNDO", (W - w2) // 2, TOP + 30, 5, 4, col)


def compose():
    cv = Canvas(W, H)
    rng = Rng(42)
    sky(cv)
    moon(cv, 268, TOP + 30, 17)
    hills(cv)
    castle(cv, rng)
    logo(cv)
    ledge(cv, rng)
    wall(cv, rng)
    figures(cv)
    return cv


def main():
    cv = compose()
    sprites_png.write_indexed(OUT, cv.px, PALETTE)
    problems = sprites_check.check_title(OUT)
    for p in problems:
        print("title.png:", p)
    if problems:
        sys.exit(1)
    print("wrote %s (%dx%d), all title rules hold" % (os.path.relpath(OUT, ROOT), W, H))


if __name__ == "__main__":
    main()
