"""The game palette that the tile sheet carries.

The game builds its one palette from several pictures: the tile sheet supplies
entries 0-15, 48, 52-127 and 160-255, the sprite sheet 16-47, the title picture
128-159, and 49-51 are the player's fixed colours.  The completion sequence
later turns 192-255 into a grey ramp, so no tile may rely on those.  Entry 15
is overwritten every few frames by the item flash; entry 1 is the colour of
message-box outlines and of the underscore line, so it must be near white.

Every ramp below is anchored on the studio hues (tools/art/studio_palette.py),
with in-between shades mixed from neighbouring studio colours.  Shades are
numbered 1 (darkest) .. n (lightest); tile art names a ramp and a shade.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from studio_palette import BASE, to8  # noqa: E402

HUE = dict(BASE)


def mix(a, b, t):
    """Blend two studio colours (names or triples) on the 0..63 scale."""
    ca = HUE[a] if isinstance(a, str) else a
    cb = HUE[b] if isinstance(b, str) else b
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


# Fixed single entries.
BLACK = 0
WHITE = 1        # message-box outline, underscore line and the font colour
FLASH = 15       # the item colour, cycled by the game
EDITOR = 9       # editor-only marks (spawn points, direction marks): bright
EDITOR_DARK = 10  # editor-only: the dark ground of spawn markers
FONT_COLOUR = WHITE

# name -> (first index, [shade 1 .. shade n]) ; every index is in a range that
# the game keeps from the tile sheet.
RAMPS = {
    # neutral steel / ink: outlines, factory metal
    "grey": (2, [HUE["ink"], HUE["shadow"], mix("shadow", "dark_grey", 0.5), HUE["dark_grey"],
                 HUE["grey"], HUE["light_grey"], mix("light_grey", "white", 0.5)]),
    # cool blue-grey stone of the castle
    "slate": (52, [mix("ink", "navy", 0.3), mix("shadow", "navy", 0.35), mix("dark_grey", "navy", 0.3),
                   mix("grey", "navy", 0.3), mix("grey", "sky", 0.25), mix("light_grey", "sky", 0.2),
                   mix("light_grey", "pale_blue", 0.5)]),
    # earth, rock and wood
    "earth": (59, [mix("dark_brown", "black", 0.45), HUE["dark_brown"], mix("dark_brown", "brown", 0.5),
                   HUE["brown"], mix("brown", "tan", 0.55), HUE["tan"], mix("tan", "cream", 0.5)]),
    # leaves and grass
    "leaf": (66, [mix("dark_green", "black", 0.45), HUE["dark_green"], mix("dark_green", "green", 0.5),
                  HUE["green"], mix("green", "bright_green", 0.5), HUE["bright_green"], HUE["lime"]]),
    # machinery, deep water
    "teal": (73, [mix("dark_teal", "black", 0.45), HUE["dark_teal"], mix("dark_teal", "teal", 0.5),
                  HUE["teal"], mix("teal", "cyan", 0.5), HUE["cyan"], mix("cyan", "white", 0.5)]),
    # water, night sky
    "blue": (80, [mix("navy", "black", 0.45), HUE["navy"], mix("navy", "blue", 0.5), HUE["blue"],
                  mix("blue", "sky", 0.5), HUE["sky"], HUE["pale_blue"]]),
    # fire, lava, banners
    "fire": (87, [mix("dark_red", "black", 0.4), HUE["dark_red"], HUE["red"], HUE["orange"],
                  HUE["amber"], HUE["yellow"], mix("yellow", "white", 0.55)]),
    # magic, crystals, flowers
    "plum": (94, [mix("deep_purple", "black", 0.4), HUE["deep_purple"], HUE["plum"],
                  mix("plum", "magenta", 0.5), HUE["magenta"], HUE["pink"], mix("pink", "white", 0.55)]),
    # ice and snow
    "ice": (101, [mix("navy", "sky", 0.45), mix("blue", "pale_blue", 0.45), HUE["sky"],
                  HUE["pale_blue"], mix("pale_blue", "white", 0.6)]),
    # straw, hay, gold trim
    "straw": (106, [mix("brown", "amber", 0.35), mix("tan", "amber", 0.5), HUE["amber"],
                    mix("amber", "yellow", 0.5), mix("yellow", "cream", 0.6)]),
    # rust on old metal
    "rust": (111, [mix("dark_red", "dark_brown", 0.5), mix("dark_red", "brown", 0.6),
                   mix("red", "brown", 0.5), mix("orange", "brown", 0.4), HUE["orange"]]),
    # moss and lichen on stone
    "moss": (116, [mix("dark_green", "dark_brown", 0.5), mix("green", "brown", 0.5),
                   mix("bright_green", "tan", 0.4), mix("lime", "tan", 0.35)]),
    # skin and cream details (faces of signs, paper, bone)
    "bone": (120, [mix("tan", "brown", 0.3), HUE["skin"], HUE["cream"]]),
}

SINGLES = {
    BLACK: HUE["black"],
    WHITE: mix("white", "light_grey", 0.15),
    EDITOR: (63, 0, 63),
    EDITOR_DARK: (22, 0, 26),
    FLASH: (63, 63, 0),  # one of the flash colours, so previews show items lit
}


def shade(ramp, n):
    """Palette index of shade n (1-based) of a ramp."""
    first, cols = RAMPS[ramp]
    if not 1 <= n <= len(cols):
        raise ValueError("ramp %s has no shade %d" % (ramp, n))
    return first + n - 1


def vga_palette():
    """256 (r, g, b) entries on the 0..63 scale; unused entries are black."""
    pal = [(0, 0, 0)] * 256
    for idx, rgb in SINGLES.items():
        pal[idx] = rgb
    for name, (first, cols) in RAMPS.items():
        for i, rgb in enumerate(cols):
            if pal[first + i] != (0, 0, 0):
                raise ValueError("palette entry %d used twice (%s)" % (first + i, name))
            pal[first + i] = rgb
    return pal


def png_palette():
    return [tuple(to8(c) for c in rgb) for rgb in vga_palette()]


def tile_indices():
    """Indices that tile pixels may use: the tile sheet's own entries below 192."""
    ok = set(range(1, 15)) | {48} | set(range(52, 128)) | set(range(160, 192))
    return ok
