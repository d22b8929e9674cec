"""The studio's 32 base colours, on the VGA 0..63 scale.

Every picture of the game (tiles, sprites, font, title) builds its own palette
from these hues, so that rooms, enemies and screens look like one world.
Ramps may add in-between shades, but keep to these hues.
"""

# (name, (r, g, b)) with components 0..63
BASE = [
    ("black",        (0, 0, 0)),
    ("ink",          (5, 5, 10)),
    ("deep_purple",  (14, 8, 18)),
    ("plum",         (24, 12, 22)),
    ("dark_red",     (34, 8, 10)),
    ("red",          (52, 14, 12)),
    ("orange",       (60, 32, 8)),
    ("amber",        (62, 46, 12)),
    ("yellow",       (63, 60, 24)),
    ("cream",        (63, 58, 44)),
    ("skin",         (60, 44, 32)),
    ("dark_brown",   (22, 13, 6)),
    ("brown",        (36, 22, 10)),
    ("tan",          (48, 34, 18)),
    ("dark_green",   (6, 20, 10)),
    ("green",        (12, 36, 12)),
    ("bright_green", (28, 52, 16)),
    ("lime",         (44, 60, 20)),
    ("dark_teal",    (4, 18, 22)),
    ("teal",         (8, 36, 38)),
    ("cyan",         (24, 54, 58)),
    ("navy",         (6, 10, 28)),
    ("blue",         (12, 24, 50)),
    ("sky",          (26, 42, 62)),
    ("pale_blue",    (44, 54, 63)),
    ("white",        (63, 63, 63)),
    ("light_grey",   (46, 46, 50)),
    ("grey",         (32, 32, 36)),
    ("dark_grey",    (20, 20, 24)),
    ("shadow",       (11, 11, 14)),
    ("pink",         (62, 30, 42)),
    ("magenta",      (46, 12, 42)),
]

# The player is always drawn in these three fixed colours (sprite colours 1..3).
PLAYER = [(24, 24, 24), (63, 38, 32), (36, 16, 8)]


def to8(c):
    """VGA 0..63 component to the 0..255 a PNG palette holds (as the game's display shows it)."""
    return (c * 255 + 31) // 63
