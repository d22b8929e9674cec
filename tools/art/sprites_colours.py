"""The sprite sheet's 32 colours, built from the studio hues.

Entries 1..3 are the player's fixed colours (the game paints the player cells
with them whatever this palette says).  Entry 3 must never be used outside the
player cells: the game turns it into the flashing item colour there.  Every
other entry is a studio hue, so the creatures share the tiles' world.
"""

import studio_palette as sp

_BASE = dict(sp.BASE)

# (name, rgb on the 0..63 scale), in palette order.
ENTRIES = [
    ("empty", (0, 0, 0)),
    ("p_dark", sp.PLAYER[0]),
    ("p_skin", sp.PLAYER[1]),
    ("p_brown", sp.PLAYER[2]),
] + [(name, _BASE[name]) for name in (
    "ink", "dark_red", "red", "orange", "amber", "yellow", "cream", "white",
    "dark_green", "green", "bright_green", "lime",
    "dark_teal", "teal", "cyan",
    "navy", "blue", "sky", "pale_blue",
    "deep_purple", "plum", "magenta", "pink",
    "dark_brown", "brown", "tan",
    "grey", "light_grey",
)]

assert len(ENTRIES) == 32

INDEX = {name: i for i, (name, _rgb) in enumerate(ENTRIES)}
PALETTE63 = [rgb for _name, rgb in ENTRIES]
PALETTE = [tuple(sp.to8(v) for v in rgb) for rgb in PALETTE63]

# Player colours 1..3 may appear only in the player's cells (3 not elsewhere).
PLAYER_COLOURS = (1, 2, 3)
ITEM_FLASH = 3
INK = INDEX["ink"]


def c(name):
    return INDEX[name]
