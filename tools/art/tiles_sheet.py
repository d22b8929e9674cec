"""Lays the tile pictures out as the game reads them.

Code c (1..160) sits at x = 8 * ((c - 1) mod 40), y = 200 + 8 * ((c - 1) div 40);
its variation 32 rows higher.  Rows 0..167 stay index 0: the game uses part
of that area as scratch space for the scrolling pictures.
"""

WIDTH, HEIGHT = 320, 232
TILE_TOP, VAR_TOP = 200, 168


def cell(code, variation=False):
    n = code - 1
    return 8 * (n % 40), (VAR_TOP if variation else TILE_TOP) + 8 * (n // 40)


def build(art):
    sheet = [[0] * WIDTH for _ in range(HEIGHT)]
    for code in range(1, 161):
        for variation, key in ((False, "main"), (True, "var")):
            x0, y0 = cell(code, variation)
            pic = art[code][key]
            for y in range(8):
                sheet[y0 + y][x0:x0 + 8] = pic[y]
    return sheet


def picture(sheet, code, variation=False):
    x0, y0 = cell(code, variation)
    return [sheet[y0 + y][x0:x0 + 8] for y in range(8)]
