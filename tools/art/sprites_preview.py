"""Enlarged previews of the sprite sheet for judging the art (not game data).

    python3 sprites_preview.py OUTDIR

writes, from content/bobs.png: the whole sheet at 4x, every type's animation
as a strip (frames as the game cycles them, right-moving then left-moving),
the player walking across a floor, and the creatures in front of a stone wall
at 1x and 2x as the game would show them.
"""

import os
import sys

import sprites_png
import sprites_layout as lay

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def to_rgb(pic, palette, region, scale, bg=(0, 0, 0)):
    x0, y0, w, h = region
    rows = []
    for y in range(y0, y0 + h):
        row = []
        for x in range(x0, x0 + w):
            v = pic.rows[y][x] if 0 <= y < pic.height and 0 <= x < pic.width else 0
            row.extend([palette[v] if v else bg] * scale)
        for _ in range(scale):
            rows.append(list(row))
    return rows


def hcat(blocks, gap=4, bg=(40, 40, 48)):
    h = max(len(b) for b in blocks)
    out = []
    for y in range(h):
        row = []
        for i, b in enumerate(blocks):
            if i:
                row.extend([bg] * gap)
            w = len(b[0])
            row.extend(b[y] if y < len(b) else [bg] * w)
        out.append(row)
    return out


def vcat(blocks, gap=4, bg=(40, 40, 48)):
    w = max(len(b[0]) for b in blocks)
    out = []
    for i, b in enumerate(blocks):
        if i:
            out.extend([[bg] * w for _ in range(gap)])
        for row in b:
            out.append(row + [bg] * (w - len(row)))
    return out


def cell_rgb(pic, pal, n, scale, bg=(0, 0, 0)):
    x, y = lay.cell_xy(n)
    return to_rgb(pic, pal, (x, y, 16, 16), scale, bg)


def wall(w, h):
    """A dim brick wall like the rooms' back layer, to judge contrast."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            off = 4 if (y // 8) % 2 else 0
            mortar = y % 8 == 7 or (x + off) % 16 == 15
            row.append((26, 22, 30) if mortar else (44, 38, 52) if (x * 7 + y * 3) % 11 else (52, 46, 60))
        rows.append(row)
    return rows


def main(outdir):
    os.makedirs(outdir, exist_ok=True)
    pic = sprites_png.read(os.path.join(ROOT, "content", "bobs.png"))
    pal = pic.palette
    sprites_png.write_rgb(os.path.join(outdir, "sheet4x.png"),
                          to_rgb(pic, pal, (0, 0, pic.width, pic.height), 4, (24, 24, 32)))
    strips = []
    for t in lay.TYPES_WITH_ART:
        cells = lay.type_cells(t)
        strips.append(hcat([cell_rgb(pic, pal, n, 4) for n in cells], gap=4))
    sprites_png.write_rgb(os.path.join(outdir, "types_a.png"), vcat(strips[:15], gap=8))
    sprites_png.write_rgb(os.path.join(outdir, "types_b.png"), vcat(strips[15:], gap=8))
    big = to_rgb(pic, pal, (288, 208, 32, 32), 6)
    sprites_png.write_rgb(os.path.join(outdir, "large.png"), big)
    # The player walking right then left: the cell follows x, two pixels a cell.
    frames = []
    for n in [1, 2, 3, 0, 1, 2, 3, 0] + [7, 6, 5, 4, 7, 6, 5, 4]:
        frames.append(cell_rgb(pic, pal, n, 6))
    sprites_png.write_rgb(os.path.join(outdir, "player.png"), hcat(frames, gap=2))
    # Every creature on a wall at 1x and 2x, as in a room.
    w, h = 16 * 20 + 8, 16 * 4 + 8
    for scale in (1, 2):
        scene = wall(w * scale, h * scale)
        order = [0] + [lay.type_cells(t)[0] for t in lay.TYPES_WITH_ART]
        for i, n in enumerate(order):
            cx, cy = lay.cell_xy(n)
            ox = 4 + (i % 20) * 16
            oy = 4 + (i // 20) * 24
            for y in range(16):
                for x in range(16):
                    v = pic.rows[cy + y][cx + x]
                    if v:
                        for sy in range(scale):
                            for sx in range(scale):
                                scene[(oy + y) * scale + sy][(ox + x) * scale + sx] = pal[v]
        sprites_png.write_rgb(os.path.join(outdir, "onwall%dx.png" % scale), scene)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/art")
