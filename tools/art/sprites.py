"""Draws the sprite sheet, content/bobs.png: Zundo and every enemy type.

    python3 tools/art/sprites.py

The output is the same on every run (no randomness, no clock).  After writing
it, the sheet is read back and checked against the game's rules
(sprites_check.py); a broken rule stops with a message and a non-zero exit.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import sprites_beasts as beasts  # noqa: E402
import sprites_check  # noqa: E402
import sprites_colours as colours  # noqa: E402
import sprites_layout as lay  # noqa: E402
import sprites_player  # noqa: E402
import sprites_png  # noqa: E402
import sprites_round as roundish  # noqa: E402
import sprites_still as still  # noqa: E402
from sprites_paint import Canvas  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content", "bobs.png")

# Which drawing makes each type's frames (facing right for the mirrored ones).
ART = {
    1: roundish.saw, 2: roundish.blob, 3: roundish.eyeball, 6: roundish.jelly,
    9: roundish.fire, 15: roundish.mine, 16: roundish.ghost, 17: roundish.teeth,
    19: roundish.spider,
    4: beasts.zombie, 5: beasts.bat, 7: beasts.piranha, 8: beasts.vulture,
    10: beasts.robot, 12: beasts.snail, 13: beasts.rat, 14: beasts.toad,
    18: beasts.wasp, 20: beasts.skeleton, 29: beasts.caterpillar,
    30: beasts.scorpion, 31: beasts.cobra,
}


def compose():
    sheet = Canvas(lay.SHEET_W, lay.SHEET_H)
    for n, cell in enumerate(sprites_player.cells()):
        sheet.blit(cell, n * lay.CELL, lay.PLAYER_ROW_Y)
    for t, draw in ART.items():
        frames = draw()
        first, mode = lay.FRAME_TABLE[t]
        if len(frames) != 4:
            raise ValueError("type %d: %d frames drawn, 4 needed" % (t, len(frames)))
        if mode == lay.MODE_MIRROR:
            frames = frames + [f.mirrored() for f in frames]
        for n, frame in zip(lay.type_cells(t), frames):
            x, y = lay.cell_xy(n)
            sheet.blit(frame, x, y)
    for i, image in enumerate(still.stills()):
        (n,) = lay.type_cells(21 + i)
        x, y = lay.cell_xy(n)
        sheet.blit(image, x, y)
    gx, gy, _w, _h = lay.LARGE
    sheet.blit(still.guardian(), gx, gy)
    return sheet


def main():
    sheet = compose()
    sprites_png.write_indexed(OUT, sheet.px, colours.PALETTE)
    problems = sprites_check.check_sheet(OUT)
    for p in problems:
        print("bobs.png:", p)
    if problems:
        sys.exit(1)
    print("wrote %s (%dx%d), all sheet rules hold" % (os.path.relpath(OUT, ROOT), sheet.w, sheet.h))


if __name__ == "__main__":
    main()
