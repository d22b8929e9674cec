"""Enlarged previews of the tile sheet and of mock rooms, for judging the art.

    python3 tools/art/tiles_preview.py OUTDIR

Rooms are drawn as the game draws them: cell (x, y) at screen (8x, 8y - 4) on
black, back-layer tiles before the player, front-layer tiles after him, and
each cell showing its variation where the game's fixed pattern says so.
Nothing written here is part of the game's data.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from studio_palette import to8, PLAYER  # noqa: E402
import tiles_png  # noqa: E402
from tiles_props import TABLE, role  # noqa: E402


class BsdRandom:
    """The game's generator (4.3BSD random, 31 words), for the variation pattern."""

    def __init__(self, seed):
        s = [seed & 0xFFFFFFFF]
        for i in range(1, 31):
            s.append((1103515245 * s[i - 1] + 12345) & 0xFFFFFFFF)
        self.s, self.f, self.r = s, 3, 0
        for _ in range(310):
            self.next()

    def next(self):
        s = self.s
        s[self.f] = (s[self.f] + s[self.r]) & 0xFFFFFFFF
        out = s[self.f] >> 1
        self.f = (self.f + 1) % 31
        self.r = (self.r + 1) % 31
        return out


def vari_table():
    rnd = BsdRandom(42)
    return [32 if rnd.next() % 100 <= 50 else 0 for _ in range(1400)]


def scale_rgb(pixels, pal, k):
    out = []
    for row in pixels:
        line = []
        for v in row:
            rgb = pal[v] if isinstance(v, int) else v
            line.extend([rgb] * k)
        for _ in range(k):
            out.append(line)
    return out


def sheet_preview(sheet, pal, path, k=4):
    """Rows 168..231 with a faint grid, enlarged."""
    rows = []
    for y in range(168, 232):
        rows.append([pal[v] if v else ((18, 18, 24) if ((x // 8 + y // 8) % 2) else (10, 10, 14))
                     for x, v in enumerate(sheet[y])])
    big = scale_rgb(rows, pal, k)
    tiles_png.write_rgb(path, len(big[0]), len(big), big)


# A stand-in player figure (16x16) so rooms can be judged with an actor in them.
_DUDE = [
    "................",
    "......1111......",
    ".....111111.....",
    ".....222222.....",
    ".....2.22.2.....",
    "......2222......",
    ".......22.......",
    ".....333333.....",
    "....33333333....",
    "....2.3333.2....",
    "......3333......",
    "......1111......",
    ".....11..11.....",
    ".....11..11.....",
    "....333..333....",
    "................",
]


def render_room(sheet, pal, room, vari, player=None, k=4):
    """room: 25 rows of 40 codes.  Returns enlarged RGB rows of a 320x200 screen."""
    scr = [[(0, 0, 0)] * 320 for _ in range(200)]

    def blit(code, cx, cy):
        n = code - 1
        sx, sy = 8 * (n % 40), 200 + 8 * (n // 40) - vari[40 * cy + cx]
        for y in range(8):
            py = 8 * cy - 4 + y
            if 0 <= py < 200:
                for x in range(8):
                    v = sheet[sy + y][sx + x]
                    if v:
                        scr[py][8 * cx + x] = pal[v]

    def layer(back):
        for cx in range(40):
            for cy in range(25):
                c = room[cy][cx]
                if c == 0 or (TABLE[c - 1][4] == 1) != back:
                    continue
                if role(c) in ("spawn", "direction"):
                    continue
                blit(c, cx, cy)

    layer(True)
    if player:
        px, py = player
        cols = {"1": PLAYER[0], "2": PLAYER[1], "3": PLAYER[2]}
        for y, line in enumerate(_DUDE):
            for x, ch in enumerate(line):
                if ch in cols and 0 <= py - 20 + y < 200:
                    scr[py - 20 + y][px - 8 + x] = tuple(to8(c) for c in cols[ch])
    layer(False)
    return scale_rgb(scr, pal, k)


def parse_room(text, legend):
    """A room as 25 lines of 40 characters, each mapped to a code by legend."""
    lines = [ln for ln in text.strip("\n").split("\n")]
    if len(lines) != 25:
        raise ValueError("room has %d lines" % len(lines))
    room = []
    for ln in lines:
        ln = ln.ljust(40)[:40]
        room.append([legend.get(ch, 0) for ch in ln])
    return room


def gallery(sheet, pal, codes, path, k=6, per_row=8):
    """Each code's image and variation side by side, enlarged, with its number."""
    import font_glyphs
    from tiles_palette import FONT_COLOUR
    font = font_glyphs.build(FONT_COLOUR)
    cw, ch = 2 * 8 * k + 3 * k, 8 * k + 14
    rows_n = (len(codes) + per_row - 1) // per_row
    img = [[(40, 40, 48)] * (per_row * cw) for _ in range(rows_n * ch)]
    for i, code in enumerate(codes):
        ox, oy = (i % per_row) * cw + k, (i // per_row) * ch
        for v, dx in ((False, 0), (True, 8 * k + k)):
            n = code - 1
            sx, sy = 8 * (n % 40), (168 if v else 200) + 8 * (n // 40)
            for y in range(8):
                for x in range(8):
                    val = sheet[sy + y][sx + x]
                    rgb = pal[val] if val else (0, 0, 0)
                    for yy in range(k):
                        for xx in range(k):
                            img[oy + y * k + yy][ox + dx + x * k + xx] = rgb
        label = font_glyphs.render_text(font, str(code), (255, 255, 255), 1)
        for y, line in enumerate(label):
            for x, rgb in enumerate(line):
                if rgb != (0, 0, 0):
                    img[oy + 8 * k + 2 + y][ox + x] = rgb
    tiles_png.write_rgb(path, len(img[0]), len(img), img)


def main(outdir):
    import tiles
    os.makedirs(outdir, exist_ok=True)
    sheet = tiles.build_sheet()
    pal = tiles.preview_palette()
    sheet_preview(sheet, pal, os.path.join(outdir, "sheet.png"))
    import tiles_art
    zones = {}
    for code in range(1, 161):
        zones.setdefault(tiles_art.ART[code]["zone"], []).append(code)
    for zone, codes in zones.items():
        gallery(sheet, pal, codes, os.path.join(outdir, "gallery_%s.png" % zone))
    import tiles_rooms
    vari = vari_table()
    for name, (text, legend, player) in tiles_rooms.ROOMS.items():
        room = parse_room(text, legend)
        big = render_room(sheet, pal, room, vari, player)
        tiles_png.write_rgb(os.path.join(outdir, "room_%s.png" % name), len(big[0]), len(big), big)
    print("previews written to", outdir)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/tiles_preview")
