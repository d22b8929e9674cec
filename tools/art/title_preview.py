"""Enlarged previews of the title screen with text over it (not game data).

    python3 title_preview.py OUTDIR

Shows content/title.png as the game does (rows 56..255) with the menu lines,
and again with a screenful of hall-of-fame rows, in a rough 3 x 5 stand-in for
the game's 4 x 8 font, to judge whether near-white text reads everywhere.
"""

import os
import sys

import sprites_png

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# 3 x 5 glyphs, rows top to bottom, '#' lit.
FONT = {
    "A": "###|#.#|###|#.#|#.#", "B": "##.|#.#|##.|#.#|##.", "C": "###|#..|#..|#..|###",
    "D": "##.|#.#|#.#|#.#|##.", "E": "###|#..|##.|#..|###", "F": "###|#..|##.|#..|#..",
    "G": "###|#..|#.#|#.#|###", "H": "#.#|#.#|###|#.#|#.#", "I": "###|.#.|.#.|.#.|###",
    "J": "..#|..#|..#|#.#|###", "K": "#.#|#.#|##.|#.#|#.#", "L": "#..|#..|#..|#..|###",
    "M": "#.#|###|###|#.#|#.#", "N": "##.|#.#|#.#|#.#|#.#", "O": "###|#.#|#.#|#.#|###",
    "P": "###|#.#|###|#..|#..", "Q": "###|#.#|#.#|###|..#", "R": "##.|#.#|##.|#.#|#.#",
    "S": "###|#..|###|..#|###", "T": "###|.#.|.#.|.#.|.#.", "U": "#.#|#.#|#.#|#.#|###",
    "V": "#.#|#.#|#.#|#.#|.#.", "W": "#.#|#.#|###|###|#.#", "X": "#.#|#.#|.#.|#.#|#.#",
    "Y": "#.#|#.#|.#.|.#.|.#.", "Z": "###|..#|.#.|#..|###", "0": "###|#.#|#.#|#.#|###",
    "1": ".#.|##.|.#.|.#.|###", "2": "##.|..#|.#.|#..|###", "3": "##.|..#|.#.|..#|##.",
    "4": "#.#|#.#|###|..#|..#", "5": "###|#..|##.|..#|##.", "6": ".##|#..|###|#.#|###",
    "7": "###|..#|.#.|.#.|.#.", "8": "###|#.#|###|#.#|###", "9": "###|#.#|###|..#|##.",
    "(": ".#.|#..|#..|#..|.#.", ")": ".#.|..#|..#|..#|.#.", "-": "...|...|###|...|...",
    ":": "...|.#.|...|.#.|...", "%": "#.#|..#|.#.|#..|#.#", ".": "...|...|...|...|.#.",
    "'": ".#.|.#.|...|...|...", "!": ".#.|.#.|.#.|...|.#.", ",": "...|...|...|.#.|#..",
}
TEXT = (236, 236, 236)


def text(rows, s, x, y):
    for i, ch in enumerate(s):
        g = FONT.get(ch.upper())
        if not g:
            continue
        for gy, line in enumerate(g.split("|")):
            for gx, bit in enumerate(line):
                if bit == "#":
                    px, py = x + 4 * i + gx, y + 1 + gy + (1 if ch.islower() else 0)
                    if 0 <= px < 320 and 0 <= py < 200:
                        rows[py][px] = TEXT


def screen(pic):
    return [[pic.palette[v] for v in pic.rows[56 + y]] for y in range(200)]


def enlarge(rows, s):
    out = []
    for r in rows:
        line = [p for p in r for _ in range(s)]
        out.extend([line] * s)
    return out


def main(outdir):
    os.makedirs(outdir, exist_ok=True)
    pic = sprites_png.read(os.path.join(ROOT, "content", "title.png"))
    menu = screen(pic)
    for s, x, y in (("QUAXEL ZUNDO", 80, 120), ("Press SPACE To Start", 80, 130),
                    ("H - Top Hundred Highest Scores", 80, 150), ("I - Game Information", 80, 160),
                    ("X - Exit To System", 80, 170), ("(J)oystick Off", 80, 190)):
        text(menu, s, x, y)
    sprites_png.write_rgb(os.path.join(outdir, "title_menu.png"), enlarge(menu, 4))
    sprites_png.write_rgb(os.path.join(outdir, "title_plain.png"), enlarge(screen(pic), 4))
    fame = screen(pic)
    for y in range(8):
        fame[y] = [(0, 0, 0)] * 320
    for s, x in (("Name", 20), ("Items", 160), ("Rooms", 200), ("Time", 280)):
        text(fame, s, x, 0)
    for r in range(19):
        y = 10 + 10 * r
        text(fame, "%d." % (r + 1), 0, y)
        text(fame, ["Zundo Fan", "Quaxel Master", "Cave Dweller", "Player"][r % 4], 20, y)
        text(fame, str(160 - 7 * r), 160, y)
        text(fame, "%d%%" % (100 - 3 * r), 200, y)
        text(fame, "1:%02d:%02d" % (r * 3 % 60, r * 7 % 60), 280, y)
    sprites_png.write_rgb(os.path.join(outdir, "title_fame.png"), enlarge(fame, 4))
    info = screen(pic)
    line = "The quick mutant brown fox jumps over the lazy dog: 0123456789 - Items, Rooms, Time"
    for r in range(20):
        text(info, line[r % 7:][:80], 0, 10 * r)
    sprites_png.write_rgb(os.path.join(outdir, "title_info.png"), enlarge(info, 4))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/art")
