"""Where things live on the sprite sheet, as the game reads it.

The game addresses enemy images by cell number: three bands of 8 x 10 cells
of 16 x 16 pixels, starting at y 32, at x 0, 144 and 288.  Each type's first
cell and animation mode are fixed by the game's type table, reproduced here
so the art lands exactly where the code looks.
"""

SHEET_W = 416
SHEET_H = 240
CELL = 16
BAND_X = (0, 144, 288)
BAND_TOP = 32
BAND_ROWS = 10
GAP_COLUMNS = ((128, 144), (272, 288))   # x ranges that hold no cell
PLAYER_REGION = (0, 0, 128, 48)          # x, y, w, h: remapped onto the player colours
PLAYER_ROW_Y = 32
LARGE = (288, 208, 32, 32)               # the big room-89 guardian

MODE_CYCLE, MODE_MIRROR, MODE_STILL = 0, 1, 2

# type: (first cell number counted from 1, mode)
FRAME_TABLE = {
    1: (13, 0), 2: (9, 0), 3: (17, 0), 4: (25, 1), 5: (33, 1), 6: (41, 0),
    7: (49, 1), 8: (57, 1), 9: (65, 0), 10: (73, 1), 11: (1, 1), 12: (81, 1),
    13: (89, 1), 14: (97, 1), 15: (105, 0), 16: (113, 0), 17: (121, 0),
    18: (129, 1), 19: (137, 0), 20: (145, 1),
    21: (153, 2), 22: (154, 2), 23: (155, 2), 24: (156, 2), 25: (157, 2),
    26: (158, 2), 27: (159, 2), 28: (160, 2),
    29: (161, 1), 30: (169, 1), 31: (177, 1),
}

PLAYER_TYPE = 11
TYPES_WITH_ART = [t for t in sorted(FRAME_TABLE) if t != PLAYER_TYPE]


def cell_xy(n):
    """Top-left corner of cell n (0..239) on the sheet."""
    band = n // 80
    col = n % 8 + 9 * band
    row = 2 + n // 8 - 10 * band
    return col * CELL, row * CELL


def type_cells(t):
    """Cell numbers a type shows: 4 cycled (+4 mirrored while moving left) or 1."""
    first, mode = FRAME_TABLE[t]
    first -= 1
    if mode == MODE_STILL:
        return [first]
    if mode == MODE_MIRROR:
        return list(range(first, first + 8))
    return list(range(first, first + 4))
