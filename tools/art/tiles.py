#!/usr/bin/env python3
"""Draws the game's tile sheet and font and writes everything built from them.

    python3 tools/art/tiles.py          # writes content/ and then checks it

Outputs (all deterministic):
    content/blocks.png   tile sheet, 320x232, 8-bit indexed, the game palette
    content/tileset.png  rows 200..231 of the sheet, for the world editor
    content/tiles.tsx    the editor tileset (gid = tile code with firstgid 1)
    content/font.png     4x8 glyphs of codes 32..127, same palette
    content/tiles.md     the level designer's guide to the codes
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import font_glyphs  # noqa: E402
import tiles_guide  # noqa: E402
import tiles_palette  # noqa: E402
import tiles_png  # noqa: E402
import tiles_sheet  # noqa: E402
from tiles_art import ART  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(REPO, "content")


def build_sheet():
    return tiles_sheet.build(ART)


def preview_palette():
    return tiles_palette.png_palette()


def write_all(content=CONTENT):
    os.makedirs(content, exist_ok=True)
    pal = tiles_palette.png_palette()
    sheet = build_sheet()
    tiles_png.write_indexed(os.path.join(content, "blocks.png"), 320, 232, sheet, pal)
    tiles_png.write_indexed(os.path.join(content, "tileset.png"), 320, 32, sheet[200:232], pal)
    font = font_glyphs.build(tiles_palette.FONT_COLOUR)
    tiles_png.write_indexed(os.path.join(content, "font.png"), 260, 144, font, pal)
    with open(os.path.join(content, "tiles.tsx"), "w", newline="\n") as f:
        f.write(tiles_guide.tsx(ART))
    with open(os.path.join(content, "tiles.md"), "w", newline="\n") as f:
        f.write(tiles_guide.guide(ART))


def main():
    write_all()
    import tiles_check
    problems = tiles_check.check(CONTENT)
    for p in problems:
        print("FAIL:", p)
    print("tiles: %d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
