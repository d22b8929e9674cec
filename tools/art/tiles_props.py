"""The game's fixed tile-property table, as the tile art needs it.

The physics reads entry c for tile code c; the room drawing takes the layer of
code c from entry c - 1.  The art has to know both: the physics decides what a
tile must look like (wall, ledge, hazard, item, stair), the layer decides
whether the player is drawn in front of it or behind it.
"""

# (first entry, last entry, air, passable, kind, layer) in table order
_ROWS = [
    (0, 0, 1, 1, 0, 0), (1, 2, 0, 0, 0, 0), (3, 3, 0, 1, 0, 1), (4, 6, 0, 1, 0, 0),
    (7, 7, 0, 0, 0, 0), (8, 8, 0, 1, 0, 0), (9, 9, 0, 0, 0, 1), (10, 10, 0, 1, 0, 1),
    (11, 11, 0, 1, 0, 0), (12, 13, 0, 1, 0, 0), (14, 14, 1, 1, 2, 0), (15, 15, 0, 0, 0, 1),
    (16, 16, 1, 1, 0, 0), (17, 30, 1, 9, 0, 0), (31, 31, 0, 0, 0, 0), (32, 32, 10, 1, 0, 0),
    (33, 33, 1, 1, 2, 0), (34, 35, 0, 0, 0, 0), (36, 36, 0, 0, 0, 1), (37, 39, 0, 1, 0, 0),
    (40, 40, 1, 1, 0, 0), (41, 41, 0, 1, 0, 0), (42, 43, 0, 0, 0, 0), (44, 49, 1, 1, 1, 0),
    (50, 63, 1, 9, 0, 0), (64, 64, 1, 1, 2, 0), (65, 65, 0, 1, 0, 0), (66, 66, 0, 1, 4, 0),
    (67, 67, 0, 1, 3, 0), (68, 68, 1, 1, 0, 0), (69, 69, 1, 1, 5, 0), (70, 70, 0, 0, 0, 0),
    (71, 71, 1, 1, 2, 0), (72, 73, 0, 0, 0, 0), (74, 74, 1, 1, 0, 0), (75, 78, 1, 1, 1, 0),
    (79, 79, 0, 0, 0, 0), (80, 80, 0, 0, 0, 1), (81, 82, 1, 1, 0, 1), (83, 83, 0, 1, 0, 1),
    (84, 84, 1, 1, 0, 0), (85, 85, 0, 1, 0, 0), (86, 87, 0, 0, 0, 0), (88, 88, 1, 1, 0, 0),
    (89, 92, 1, 1, 1, 0), (93, 94, 0, 0, 0, 0), (95, 95, 1, 1, 0, 0), (96, 96, 0, 1, 0, 0),
    (97, 97, 0, 0, 0, 0), (98, 99, 1, 1, 2, 0), (100, 107, 1, 9, 0, 0), (108, 108, 0, 0, 0, 0),
    (109, 115, 0, 1, 0, 0), (116, 116, 1, 1, 1, 0), (117, 118, 0, 0, 0, 0), (119, 126, 0, 1, 0, 0),
    (127, 128, 0, 0, 0, 0), (129, 129, 0, 0, 0, 1), (130, 130, 0, 1, 0, 1), (131, 131, 0, 1, 0, 0),
    (132, 133, 1, 1, 0, 0), (134, 140, 1, 9, 0, 0), (141, 141, 1, 9, 0, 1), (142, 142, 0, 1, 0, 0),
    (143, 147, 0, 0, 0, 0), (148, 149, 1, 1, 0, 0), (150, 150, 0, 1, 0, 0), (151, 151, 1, 1, 0, 0),
    (152, 152, 0, 1, 0, 0), (153, 153, 1, 1, 0, 0), (154, 155, 0, 0, 0, 0), (156, 157, 1, 1, 0, 0),
    (158, 158, 0, 1, 0, 1), (159, 159, 0, 1, 0, 1),
]

RAMP_UP_LEFT = {10, 130, 158}    # ramp 1: surface of column s at row s
RAMP_UP_RIGHT = {11, 131, 159}   # ramp 2: surface of column s at row 7 - s


def table():
    """256 entries of (air, passable, kind, ramp, layer)."""
    t = [(0, 0, 0, 0, 0)] * 256
    for first, last, air, passable, kind, layer in _ROWS:
        for e in range(first, last + 1):
            ramp = 1 if e in RAMP_UP_LEFT else 2 if e in RAMP_UP_RIGHT else 0
            t[e] = (air, passable, kind, ramp, layer)
    return t


TABLE = table()

SPAWN_BANDS = [(17, 26, 16), (50, 59, 39), (100, 107, 79), (134, 141, 105)]  # (first, last, code - type)
DIRECTIONS = {27: ("up", 1), 28: ("down", 1), 29: ("right", 1), 30: ("left", 1),
              60: ("up", 2), 61: ("down", 2), 62: ("right", 2), 63: ("left", 2)}
SCROLLING = {82: "right", 66: "left", 67: "right", 88: "down"}
FLICKER = 33
SAFE_LANDING = 80
PHANTOM = 32


def enemy_type(code):
    for first, last, off in SPAWN_BANDS:
        if first <= code <= last:
            return code - off
    return None


def drawn_in_back(code):
    return TABLE[code - 1][4] == 1


def role(code):
    """The role the picture of a code has to convey."""
    air, passable, kind, ramp, _ = TABLE[code]
    if enemy_type(code) is not None:
        return "spawn"
    if code in DIRECTIONS:
        return "direction"
    if kind == 1:
        return "item"
    if kind == 2:
        return "hazard"
    if kind in (3, 4):
        return "conveyor"
    if ramp:
        return "stair"
    if code == PHANTOM:
        return "phantom"
    if air == 0 and passable == 0:
        return "wall"
    if air == 0:
        return "platform"
    return "decoration"
