"""The still nasties (one image each) and the large guardian of room 89.

Still images never animate, so they carry their menace in the pose: spikes,
teeth, glowing eyes.  The guardian is drawn as its left half and mirrored,
then lit, so the light still falls from the top left.
"""

from sprites_beasts import build, mat
from sprites_colours import c
from sprites_paint import Canvas, auto_shade, outline, parse
import sprites_beasts

INK = c("ink")


def totem():
    """Type 21: a carved spiked totem with two glaring faces."""
    m = {"W": mat("dark_brown", "brown", "tan"), "S": mat("grey", "light_grey", "white")}
    return build([
        "......oooo......",
        ".....oWWWWo.....",
        "....oWWWWWWo....",
        "..oooWoWWoWooo..",
        ".oSSoWWWWWWoSSo.",
        "..oooWooooWooo..",
        "....oWwowoWo....",
        "....oWWWWWWo....",
        "....oooooooo....",
        "....oWWWWWWo....",
        "..oooWoWWoWooo..",
        ".oSSoWWWWWWoSSo.",
        "..oooWoWWoWooo..",
        "....oWWooWWo....",
        "...oddddddddo...",
        "...oooooooooo...",
    ], m, deep=True)


def _totem_eyes(cv):
    for x, y in ((7, 3), (10, 3)):
        cv.set(x, y, c("red"))
    for x, y in ((7, 10), (10, 10)):
        cv.set(x, y, c("amber"))
    return cv


def turret():
    """Type 22: an armoured cannon turret aimed up the room."""
    m = {"G": mat("p_dark", "grey", "light_grey"), "K": mat("navy", "blue", "sky")}
    cv = build([
        "............oo..",
        "...........oKKo.",
        "..........oKKKo.",
        ".........oKKKo..",
        "........oKKKo...",
        ".....ooooKKo....",
        "....oGGGGoo.....",
        "...oGGGGGGGo....",
        "..oGGGGGGGGGo...",
        "..oGGGGGGGGGo...",
        ".oooooooooooooo.",
        ".oayoayoayoayoo.",
        ".oGGGGGGGGGGGGo.",
        ".oGkGGGGGGGGkGo.",
        "oGGGGGGGGGGGGGGo",
        "oooooooooooooooo",
    ], m, deep=True)
    cv.set(6, 8, c("red"))
    cv.set(7, 8, c("orange"))
    cv.set(14, 1, INK)
    return cv


def skull():
    """Type 23: a grinning skull on crossed bones, its sockets lit red."""
    m = {"C": mat("tan", "cream", "white")}
    cv = build([
        "................",
        ".....oooooo.....",
        "....oCCCCCCo....",
        "...oCCCCCCCCo...",
        "...oCCCCCCCCo...",
        "...oCooCCooCo...",
        "...oCooCCooCo...",
        "...oCCCooCCCo...",
        "....oCCooCCo....",
        "....owowowwo....",
        "..oo.oCCCCo.oo..",
        ".oCCo.oooo.oCCo.",
        "..oCCCo..oCCCo..",
        "....oCCCCCCo....",
        "..oCCCo..oCCCo..",
        ".oCCo......oCCo.",
    ], m, deep=True)
    cv.set(6, 6, c("red"))
    cv.set(10, 6, c("red"))
    cv.set(5, 5, c("dark_red"))
    cv.set(9, 5, c("dark_red"))
    return cv


def plant():
    """Type 24: a snapping flytrap, jaws gaping, rooted to the spot."""
    m = {"G": mat("dark_green", "green", "bright_green"), "R": mat("dark_red", "red", "pink"),
         "L": mat("dark_green", "green", "lime")}
    return build([
        "o.............o.",
        "oo...........oo.",
        "oGo.........oGo.",
        "oGwo.......owGo.",
        "oGGwo.....owGGo.",
        ".oGRwo...owRGo..",
        ".oGRRwo.owRRGo..",
        "..oGRRRoRRRGo...",
        "...oGRRRRRGo....",
        "....ooGGGoo.....",
        "......oGo.......",
        "..ooo.oGo.ooo...",
        ".oLLLooGooLLLo..",
        "oLLLLLoGoLLLLLo.",
        ".oooooooooooooo.",
        "................",
    ], m)


def tentacle():
    """Type 25: a purple tentacle writhing up out of a pit."""
    m = {"P": mat("plum", "magenta", "pink")}
    return build([
        "................",
        "......ooo.......",
        ".....oPPPo......",
        "....oPPooPo.....",
        "....oPo..oo.....",
        "....oPPo........",
        ".....oPPo.......",
        "......oPPo......",
        "......oPPpo.....",
        ".....oPPPpo.....",
        "....oPPPro......",
        "....oPPPpo......",
        "...oPPPPPro.....",
        ".oooooooooooooo.",
        "oxxxvvvvvvvxxxxo",
        ".oooooooooooooo.",
    ], m, deep=True)


def brazier():
    """Type 26: an iron fire basket roaring with flames."""
    m = {"G": mat("p_dark", "grey", "light_grey")}
    return build([
        "......o.........",
        ".....oro....o...",
        "....onron..oro..",
        "...onanron.onro.",
        "..ornayanroanro.",
        "..onaywyanaynao.",
        "..oonayyyyyaroo.",
        ".oGGGGGGGGGGGGGo",
        ".oGGkGGkGGkGGkGo",
        "..oGGGGGGGGGGo..",
        "...ooGGGGGGoo...",
        ".....ooGGoo.....",
        "......oGGo......",
        ".....oGGGGo.....",
        "....oGGGGGGo....",
        "....oooooooo....",
    ], m)


def mushroom():
    """Type 27: a poisonous toadstool with a wicked grin."""
    m = {"M": mat("plum", "magenta", "pink"), "C": mat("tan", "cream", "white")}
    cv = build([
        ".....oooooo.....",
        "...ooMMMMMMoo...",
        "..oMMwwMMMMMMo..",
        ".oMMwwwMMMwwMMo.",
        ".oMMMwMMMMwwMMo.",
        "oMMMMMMMwMMMMMMo",
        "oMwwMMMMMMMMwwMo",
        "oMwwMMMMMMMMwMMo",
        ".oooooooooooooo.",
        "...oCCCCCCCCo...",
        "...oCooCCooCo...",
        "...oCCCCCCCCo...",
        "...oCoooooooo...",
        "...oCCowowoCo...",
        "..oCCCCCCCCCCo..",
        "..oooooooooooo..",
    ], m, deep=True)
    cv.set(5, 10, c("lime"))
    cv.set(9, 10, c("lime"))
    return cv


def tesla():
    """Type 28: a crackling tesla coil, its globe spitting sparks."""
    m = {"C": mat("teal", "cyan", "pale_blue"), "G": mat("p_dark", "grey", "light_grey")}
    cv = build([
        "................",
        "......oooo......",
        ".....oCCCCo.....",
        "....oCCwCCCo....",
        "....oCCCCCCo....",
        ".....oCCCCo.....",
        "......o88o......",
        ".....onnnno.....",
        ".....obbbbo.....",
        ".....onnnno.....",
        ".....obbbbo.....",
        ".....onnnno.....",
        "....oGGGGGGo....",
        "...oGGGGGGGGo...",
        "..oGGGGGGGGGGo..",
        "..oooooooooooo..",
    ], m, deep=True)
    for x, y in ((3, 2), (2, 1), (2, 3), (1, 4), (12, 2), (13, 1), (13, 3), (14, 4), (8, 0), (7, 0)):
        cv.set(x, y, c("cyan"))
    for x, y in ((1, 0), (14, 0), (0, 5), (15, 5)):
        cv.set(x, y, c("white"))
    return cv


STILLS = [totem, turret, skull, plant, tentacle, brazier, mushroom, tesla]


def stills():
    out = [f() for f in STILLS]
    out[0] = _totem_eyes(out[0])
    return out


# The guardian of room 89: a great horned demon skull.  Left half only; the
# right half is its mirror image.  H horn, B bone, q gum, w fang.
GUARDIAN_HALF = """
................
.o..............
.oo.............
.oHo............
.oHHo...........
.oHHo...........
.oHHHo..........
..oHHHo....ooooo
..oHHHHo.ooBBBBB
...oHHHHoBBBBBBB
....oHHHBBBBBBBB
.....ooBBBBBBBBB
.....oBBBBBBBBBB
....oBBBBBBBBBBB
....oBBBBBoooooB
...oBBBBBooooooo
...oBBBBoooooooo
...oBBBBoooooooo
...oBBBBBooooooB
...oBBBBBBooooBB
....oBBBBBBBBBBo
....oBBBBBBBBBoo
.....oBBBBBBBBoo
.....oBBBBBBBBBB
......oBBBBBBBBB
......oqqqqqqqqq
......owwqwwqwwq
......oowooowooo
.......oBBBBBBBB
........ooBBBBBB
..........oooooo
................
"""


def guardian():
    legend = {"o": INK, "H": mat("dark_red", "red", "orange"),
              "B": mat("tan", "cream", "white"), "q": c("dark_red"), "w": c("white")}
    half = parse(GUARDIAN_HALF, legend, 16, 32)
    cv = Canvas(32, 32)
    for y in range(32):
        for x in range(16):
            v = half.px[y][x]
            cv.px[y][x] = v
            cv.px[y][31 - x] = v
    cv = auto_shade(cv, deep=True)
    cv = outline(cv, INK)
    # Burning eyes deep in the sockets, a crack, a jewel on the brow.
    for (x, y, col) in ((11, 16, "yellow"), (12, 16, "amber"), (11, 17, "orange"),
                        (12, 17, "red"), (10, 16, "red"), (13, 16, "red")):
        cv.set(x, y, c(col))
        cv.set(31 - x, y, c(col))
    cv.set(19, 16, c("yellow"))
    cv.set(12, 16, c("yellow"))
    for x, y in ((15, 10), (16, 10), (15, 11), (16, 11)):
        cv.set(x, y, c("magenta") if y == 11 else c("pink"))
    for x, y in ((9, 9), (10, 10), (10, 11), (11, 12)):
        cv.set(x, y, c("tan"))
    # Nose cavity.
    for x, y in ((15, 19), (16, 19), (15, 20), (16, 20)):
        cv.set(x, y, INK)
    return cv
