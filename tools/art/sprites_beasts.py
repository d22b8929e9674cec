"""The directional creatures: four frames facing right; the game shows their
mirror images while they move left.

Each creature is drawn as ASCII: lower-case letters and digits are fixed
colours (BASE below), upper-case letters are the creature's own materials,
lit from the top left by auto_shade().  Frames share the body and change the
moving parts (legs, wings, tails), each cycle reading as motion at 57 ms a
frame.
"""

from sprites_colours import c
from sprites_paint import Material, auto_shade, outline, parse

INK = c("ink")

BASE = {
    "o": INK, "w": c("white"), "c": c("cream"), "k": c("p_dark"), "g": c("grey"),
    "l": c("light_grey"), "r": c("red"), "q": c("dark_red"), "n": c("orange"),
    "a": c("amber"), "y": c("yellow"), "p": c("pink"), "m": c("magenta"),
    "u": c("plum"), "v": c("deep_purple"), "t": c("tan"), "b": c("brown"),
    "d": c("dark_brown"), "e": c("green"), "z": c("dark_green"), "f": c("bright_green"),
    "i": c("lime"), "s": c("sky"), "j": c("blue"), "x": c("navy"), "h": c("pale_blue"),
    "7": c("dark_teal"), "8": c("teal"), "9": c("cyan"), "2": c("p_skin"),
}


def mat(*names):
    return Material(*(c(n) for n in names))


def build(rows, materials, deep=False, ring=True):
    legend = dict(BASE)
    legend.update(materials)
    cv = auto_shade(parse("\n".join(rows), legend, 16, 16), deep=deep)
    return outline(cv, INK) if ring else cv


def frames_of(top, variants, materials, deep=False):
    """top: shared rows; variants: per-frame lists of the remaining rows."""
    return [build(top + v, materials, deep) for v in variants]


def zombie():
    """Type 4: a shambling zombie, arms reaching ahead, one eye glowing."""
    m = {"G": mat("dark_green", "green", "bright_green"),
         "U": mat("deep_purple", "plum", "magenta"),
         "J": mat("navy", "blue", "sky")}
    heads = [
        "................",
        ".....oooo.......",
        "....oGGGGo......",
        "...oGGGGGGo.....",
        "...oGGGGrGo.....",
        "...oGGGGGGGo....",
        "....oGGoqqo.....",
        "....oUUUUoooooo.",
        "...oUUUUUGGGGGGo",
        "...oUUUoooooGoGo",
        "...oUUUUo.......",
        "...oUoUUUo......",
    ]
    legs = [
        ["....oJJJo.......", "....oJJJo.......", "....oJJoJo......", "...ooooooo......"],
        ["...oJJoJJo......", "..oJJo.oJJo.....", "..oJo...oJo.....", ".ooo....oooo...."],
        ["....oJJJo.......", "....oJJJo.......", "....oJoJJo......", "....oooooo......"],
        ["...oJJoJJo......", "...oJo.oJJo.....", "..oJJo..oJo.....", "..ooo...oooo...."],
    ]
    frames = []
    for f in range(4):
        rows = list(heads)
        if f in (1, 3):
            # The body sags on the long stride.
            rows = ["................"] + rows[:-1]
            rows = rows[:12]
        frames.append(build(rows + legs[f], m))
    return frames


def bat():
    """Type 5: a vampire bat, fangs bared, beating its leathery wings."""
    m = {"V": mat("deep_purple", "plum", "magenta"), "W": mat("deep_purple", "plum", "pink")}
    up = [
        "o..............o",
        "oo............oo",
        "oWo...o..o...oWo",
        "oWWo.oVooVo.oWWo",
        "oWWWooVrVVroWWWo",
        ".oWWWVVwVwVWWWo.",
        ".oWWWVVVVVVWWWo.",
        "..oWWoVVVVoWWo..",
        "..oWo.oVVo.oWo..",
        "...o...oo...o...",
    ]
    mid = [
        "................",
        "................",
        "......o..o......",
        ".....oVooVo.....",
        ".oo..oVrVVro.oo.",
        "oWWooVVwVwVooWWo",
        "oWWWWVVVVVVWWWWo",
        ".oWWWWVVVVWWWWo.",
        "..oWoWoVVoWoWo..",
        "...o.o.oo.o.o...",
    ]
    down = [
        "................",
        "................",
        "......o..o......",
        ".....oVooVo.....",
        ".....oVrVVro....",
        "....oVVwVwVo....",
        "...oWVVVVVVWo...",
        "..oWWWVVVVWWWo..",
        ".oWWWWoVVoWWWWo.",
        ".oWWWo.oo.oWWWo.",
        ".oWWo......oWWo.",
        ".oWo........oWo.",
        "..o..........o..",
    ]
    out = []
    for f, rows in enumerate((up, mid, down, mid)):
        rows = (["." * 16] * 2 + rows + ["." * 16] * 16)[:16]
        if f == 3:
            rows = rows[1:] + ["." * 16]
        out.append(build(rows, m))
    return out


def piranha():
    """Type 7: a piranha with a jutting jaw full of teeth, tail thrashing."""
    m = {"F": mat("navy", "blue", "sky"), "Q": mat("dark_red", "red", "orange"),
         "Y": mat("orange", "amber", "yellow")}
    body = [
        "................",
        "................",
        ".......ooo......",
        "......oFFFo.....",
        "....ooFFFFFoo...",
        "...oFFFFFFFFFo..",
        "...oFFFFFFFFFFo.",
        "...oFFFFFFFFFFFo",
        "...oFFFFFFFFFooo",
        "...oQQQQQQQQowow",
        "...oQQQQQQQQQQQo",
        "....oQQQQQQQQQo.",
        ".....oQQoooooo..",
        "......oo........",
        "................",
        "................",
    ]
    tails = [
        ["oo.", "oYo", "oYY", "oYY", "oYo", "oo."],
        [".oo", "oYY", "oYY", "oYo", "oo.", "..."],
        ["oo.", "oYo", "oYY", "oYY", "oYo", "oo."],
        ["...", "oo.", "oYo", "oYY", "oYY", ".oo"],
    ]
    fins = [("....oo..", "...oYYo."), ("...oo...", "..oYYo.."),
            ("....oo..", "...oYYo."), (".....oo.", "....oYYo")]
    frames = []
    for f in range(4):
        rows = list(body)
        for i, seg in enumerate(tails[f]):
            y = 5 + i
            rows[y] = seg + rows[y][3:]
        # Belly fin paddles under the body.
        a, b = fins[f]
        rows[12] = rows[12][:5] + "".join(x if x != "." else y for x, y in zip(a, rows[12][5:13])) + rows[12][13:]
        rows[13] = rows[13][:5] + "".join(x if x != "." else y for x, y in zip(b, rows[13][5:13])) + rows[13][13:]
        cv = build(rows, m)
        # A mean eye under a heavy brow.
        cv.set(11, 5, INK)
        cv.set(12, 5, INK)
        cv.set(12, 6, c("yellow"))
        cv.set(11, 6, INK)
        # Teeth meshing along the mouth.
        for x, y in ((12, 9), (14, 9), (13, 8), (15, 8)):
            cv.set(x, y, c("white"))
        frames.append(cv)
    return frames


def vulture():
    """Type 8: a bald-headed vulture with a hooked beak, flapping hard."""
    m = {"K": mat("p_dark", "grey", "light_grey"), "H": mat("dark_red", "red", "pink"),
         "W": mat("p_dark", "grey", "light_grey")}
    frames = [
        [
            "...o............",
            "..oWo...........",
            "..oWWo..........",
            "..oWWWo.........",
            "...oWWWo....oo..",
            "...oWWWWo..oHHo.",
            "....oWKKKoooHrHoo",
            "...oKKKKKKKKHHaao",
            "..oKKKKKKKKKoooao",
            ".ooKKKKKKKKKo...",
            "oKKoKKKKKKKo....",
            ".oo.oooaooao....",
            ".......ao.ao....",
            "......oaaoaao...",
            "................",
            "................",
        ],
        [
            "................",
            "................",
            "................",
            "............oo..",
            "...........oHHo.",
            "...........oHrHo",
            "..oooooooooHHaao",
            ".oWWWWWKKKKKoaao",
            "oWWWWWKKKKKKKoo.",
            ".ooKKKKKKKKKo...",
            "oKKoKKKKKKKo....",
            ".oo.oooaooao....",
            ".......ao.ao....",
            "......oaaoaao...",
            "................",
            "................",
        ],
        [
            "................",
            "................",
            "................",
            "............oo..",
            "...........oHHo.",
            "...........oHrHo",
            "....oooooooHHaao",
            "...oKKKKKKKKoaao",
            "..oKKKKKKKKKKoo.",
            ".ooKKWWWWWKKo...",
            "oKKoWWWWWWKo....",
            ".ooWWWWWaoao....",
            ".oWWWoo.ao.ao...",
            ".ooo...oaaoaao..",
            "................",
            "................",
        ],
        [
            "................",
            "................",
            "................",
            "............oo..",
            "...........oHHo.",
            "...........oHrHo",
            "..oooooooooHHaao",
            ".oWWWWWKKKKKoaao",
            "oWWWWWKKKKKKKoo.",
            ".ooKKKKKKKKKo...",
            "oKKoKKKKKKKo....",
            ".oo.oooaooao....",
            ".......ao.ao....",
            "......oaaoaao...",
            "................",
            "................",
        ],
    ]
    out = []
    for rows in frames:
        rows = [r[:16] for r in rows]
        out.append(build(rows, m))
    return out


def robot():
    """Type 10: a tracked security robot with a scanning red visor."""
    m = {"T": mat("dark_teal", "teal", "cyan"), "K": mat("p_dark", "grey", "light_grey")}
    body = [
        "........o.......",
        ".......oao......",
        "........o.......",
        "........o.......",
        ".....oooooooo...",
        "....oTTTTTTTTo..",
        "....oTTTooooooo.",
        "....oTTTorrrrro.",
        "....oTTTooooooo.",
        "...ooTTTTTTTTo..",
        "..oKKoTTTTTToKo.",
        "..oKKoooooooooo.",
    ]
    treads = [
        ["..oooooooooooo..", ".oklkklkklkklko.", ".oklkklkklkklko.", "..oooooooooooo.."],
        ["..oooooooooooo..", ".okklkklkklkkko.", ".okklkklkklkkko.", "..oooooooooooo.."],
        ["..oooooooooooo..", ".olkklkklkklkko.", ".olkklkklkklkko.", "..oooooooooooo.."],
        ["..oooooooooooo..", ".oklkklkklkklko.", ".oklkklkklkklko.", "..oooooooooooo.."],
    ]
    scan = [(9, 13), (10, 13), (11, 13), (12, 13)]
    frames = []
    for f in range(4):
        rows = list(body)
        cv = build(rows + treads[(f) % 3 if f < 3 else 0], m)
        # The visor's bright spot sweeps along it.
        x = [9, 10, 11, 12][f]
        cv.set(x, 7, c("yellow"))
        cv.set(x - 1, 7, c("orange"))
        cv.set(8, 1, [c("amber"), c("yellow"), c("red"), c("yellow")][f])
        frames.append(cv)
    return frames


def snail():
    """Type 12: an acid snail with a spiked shell, eye-stalks waving."""
    m = {"S": mat("dark_brown", "orange", "amber"), "B": mat("green", "bright_green", "lime")}
    shell = [
        "................",
        "................",
        "................",
        "....oooo........",
        "...oSSSSoo......",
        "..oSSddSSSo.....",
        ".oSSdSSdSSSo....",
        ".oSdSSddSdSo....",
        ".oSdSdSSdSSo....",
        ".oSSdddSSSo.....",
        "..oSSSSSSo......",
        "..ooooooo.......",
    ]
    frames = []
    for f in range(4):
        stretch = [0, 1, 2, 1][f]
        rows = list(shell)
        # Eye-stalks: they lean as the foot stretches.
        tip = 11 + stretch
        stalk_rows = {
            3: "." * tip + "oo" + "." * (14 - tip),
            4: "." * tip + "ow" + "o" + "." * (13 - tip),
            5: "." * (tip - 1) + "o" + "B" + "o" + "." * (13 - tip),
            6: "." * (tip - 1) + "oB" + "o" + "." * (13 - tip),
        }
        for y, s in stalk_rows.items():
            s = s[:16].ljust(16, ".")
            rows[y] = "".join(a if a != "." else b for a, b in zip(rows[y], s))
        foot = [
            "..." + "o" * (9 + stretch) + "o" + "." * (4 - stretch),
            ".oBBBBBBBBBB" + "B" * stretch + "o" + "." * (3 - stretch),
            "oBBBBBBBBBBB" + "B" * stretch + "Bo" + "." * (2 - stretch),
            ".ooooooooooo" + "o" * stretch + "o" + "." * (3 - stretch),
        ]
        body_rows = {7: 10, 8: 10, 9: 10, 10: 10, 11: 10}
        for y in (7, 8, 9, 10):
            r = list(rows[y])
            for x in range(11, 13 + stretch):
                if r[x] == ".":
                    r[x] = "B"
            rows[y] = "".join(r)
        cv = build(rows + [fr[:16].ljust(16, ".") for fr in foot], m)
        # Acid drips behind it.
        cv.set(1, 15 if f % 2 else 14, c("lime"))
        frames.append(cv)
    return frames


def rat():
    """Type 13: a mangy sewer rat scurrying, tail whipping behind."""
    m = {"R": mat("p_dark", "grey", "light_grey"), "P": mat("magenta", "pink", "pink")}
    base = [
        "................",
        "................",
        "................",
        "................",
        "................",
        "..........oo....",
        ".........oPPo...",
        "......oooRRPoo..",
        "....ooRRRRRRRoo.",
        "...oRRRRRRRRrRRo",
        "..oRRRRRRRRRRRRwo",
        "..oRRRRRRRRRRRoo.",
        "...oRRRRRRRRRo..",
    ]
    legs = [
        [".....oRo..oRo...", "....oRo...oRo...", "....ooo...ooo..."],
        ["....oRo....oRo..", "...oRo.....oRo..", "...ooo......ooo."],
        [".....oRooRo.....", ".....oRoRo......", ".....oooooo....."],
        ["......oRoRo.....", ".....oRo.oRo....", ".....ooo.ooo...."],
    ]
    tails = [
        [(2, 10), (1, 10), (0, 9)],
        [(2, 11), (1, 11), (0, 11)],
        [(2, 10), (1, 11), (0, 12)],
        [(2, 10), (1, 9), (0, 8)],
    ]
    frames = []
    for f in range(4):
        cv = build(base + legs[f], m)
        for x, y in tails[f]:
            cv.set(x, y, c("pink"))
        cv.set(13, 9, c("red"))
        frames.append(cv)
    return frames


def toad():
    """Type 14: a warty mutant toad that hops: crouch, leap, fly, land."""
    m = {"G": mat("dark_green", "green", "bright_green"), "Y": mat("orange", "amber", "yellow")}
    sit = [
        "................",
        "................",
        "................",
        "................",
        "................",
        "........oo.oo...",
        ".......oGGoGGo..",
        ".....ooGrGGGrGo.",
        "....oGGGGGGGGGGo",
        "...oGGGfGGGGGGGo",
        "..oGGGGGGGoooooo",
        "..oGGfGGGGYYYYo.",
        "..oGGGGGGYYYYo..",
        "..ooGGGooYYYo...",
        ".oGGGGGooGGoo...",
        ".ooooooooooooo..",
    ]
    crouch = [
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "........oo.oo...",
        ".......oGGoGGo..",
        ".....ooGrGGGrGo.",
        "...ooGGGGGGGGGGo",
        "..oGGGfGGGGGGGGo",
        ".oGGGGGGGGoooooo",
        ".oGGfGGGGYYYYYo.",
        ".oGGGGGGYYYYYo..",
        "oGGGGGGooGGGoo..",
        "oooooooooooooo..",
    ]
    leap = [
        "........oo.oo...",
        ".......oGGoGGo..",
        ".....ooGrGGGrGo.",
        "....oGGGGGGGGGGo",
        "...oGGGfGGGGGGGo",
        "..oGGGGGGGoooooo",
        "..oGGfGGGGYYYYo.",
        "..oGGGGGGYYYYo..",
        ".oGGGGGoooooo...",
        "oGGooGGGo.......",
        "oGo..oGGGo......",
        "oo....oGGGo.....",
        ".......oGGGo....",
        "........oooo....",
        "................",
        "................",
    ]
    fly = [
        "................",
        "................",
        "........oo.oo...",
        ".......oGGoGGo..",
        ".....ooGrGGGrGo.",
        "....oGGGGGGGGGGo",
        "...oGGGfGGGGGGGo",
        "..oGGGGGGGoooooo",
        "..oGGfGGGGYYYYo.",
        "..oGGGGGGYYYYo..",
        ".ooGGGGGoooGGo..",
        "oGGGGGGooGGGGo..",
        "oGooGGGo.oooo...",
        "oo..ooo.........",
        "................",
        "................",
    ]
    frames = []
    for rows in (sit, crouch, leap, fly):
        cv = build(rows, m)
        frames.append(cv)
    # The eyes' pupils: red on yellow.
    return frames


def wasp():
    """Type 18: a giant hornet, black and yellow, its sting hanging low."""
    m = {"Y": mat("orange", "amber", "yellow"), "W": mat("sky", "pale_blue", "white"),
         "T": mat("dark_brown", "brown", "tan")}
    body = [
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        ".......oooo.ooo.",
        "..ooooTTTToYYYo.",
        ".oYoYoTTTToYrro.",
        "oYYoYoTTTToYYYYo",
        "oYYoYoTTTooYYoo.",
        ".oYoYoooooooaao.",
        "..ooooo.o.o.oo..",
        "oo....o.o.o.....",
        "................",
    ]
    wings_up = [
        "......oo.oo.....",
        ".....oWWoWWo....",
        "....oWWWoWWo....",
        "....oWWWoWWo....",
        ".....oWWoWo.....",
        "......oooo......",
    ]
    wings_back = [
        "................",
        "................",
        "................",
        ".ooooo..........",
        "oWWWWWooo.......",
        ".oWWWWWWWoo.....",
    ]
    frames = []
    for f in range(4):
        rows = list(body)
        wing = wings_up if f % 2 == 0 else wings_back
        for i, s in enumerate(wing):
            y = 2 + i
            rows[y] = "".join(a if a != "." else b for a, b in zip(s, rows[y]))
        cv = build(rows, m)
        cv.set(0, 14, c("light_grey"))
        frames.append(cv.shifted(0, [0, -1, 0, 1][f]))
    return frames


def skeleton():
    """Type 20: a skeleton warrior marching with a rusty cleaver."""
    m = {"C": mat("tan", "cream", "white"), "I": mat("dark_brown", "brown", "tan")}
    top = [
        "......oooo......",
        ".....oCCCCo.....",
        "....oCCCCCCo....",
        "....oCCoCCoCo...",
        "....oCCoCCoCo...",
        ".....oCCCCCo....",
        "......oCoCo.....",
        ".....ooCCCoo....",
        "....oCoCCCoCo...",
        "....oCoCoCoCo...",
        "....oCooCCooCo..",
        ".....ooCCCo.oCo.",
    ]
    legs = [
        [".....oCooCo.....", ".....oCo.oCo....", ".....oCo.oCo....", "....ooCo.oCCo..."],
        ["....oCo..oCo....", "...oCo....oCo...", "..oCo......oCo..", ".ooCo......oCCo."],
        [".....oCooCo.....", ".....oCooCo.....", "......oCoCo.....", ".....ooCooCCo..."],
        ["....oCo..oCo....", "....oCo...oCo...", "...oCo.....oCo..", "..ooCo.....oCCo."],
    ]
    frames = []
    for f in range(4):
        rows = list(top)
        if f in (1, 3):
            rows = ["................"] + rows[:-1]
        cv = build(rows + legs[f], m)
        # Glowing eye sockets.
        dy = 1 if f in (1, 3) else 0
        cv.set(7, 3 + dy, c("red"))
        cv.set(10, 3 + dy, c("red"))
        # The cleaver, raised and falling with the march.
        blade_y = 6 + dy + (0 if f < 2 else 1)
        for yy in range(blade_y, blade_y + 4):
            cv.set(14, yy, c("light_grey"))
            cv.set(15, yy, c("grey"))
        cv.set(13, blade_y + 4, c("brown"))
        cv.set(13, blade_y + 5, c("brown"))
        frames.append(cv)
    return frames


def caterpillar():
    """Type 29: a poisonous caterpillar inching along, spines on its back."""
    body_m = mat("dark_green", "bright_green", "lime")
    head_m = mat("dark_red", "red", "orange")
    frames = []
    for f in range(4):
        from sprites_paint import Canvas, ellipse, sphere_shade
        cv = Canvas(16, 16)
        # Five segments riding a travelling wave.
        for k in range(5):
            x = 2 + k * 2.4
            lift = [0, 1, 2, 1][(f - k) % 4] if k < 4 else 0
            y = 11.5 - lift
            ellipse(cv, x + 0.5, y, 2.2, 2.4, sphere_shade(body_m.ramp))
            cv.set(int(x), int(y) - 2, c("yellow"))
        ellipse(cv, 13.2, 9.5, 2.6, 2.8, sphere_shade(head_m.ramp, highlight=c("amber")))
        cv = outline(cv, INK)
        cv.set(14, 8, c("white"))
        cv.set(15, 8, INK)
        cv.set(14, 11, INK)
        cv.set(15, 11, c("cream"))
        for k in range(4):
            x = int(2 + k * 2.4)
            lift = [0, 1, 2, 1][(f - k) % 4]
            cv.set(x, int(11.5 - lift) - 4, c("amber"))
            cv.set(x + 1, 14 if lift == 0 else 13, INK)
        frames.append(cv)
    return frames


def scorpion():
    """Type 30: a desert scorpion, pincers snapping, its sting poised overhead."""
    m = {"Q": mat("dark_red", "red", "orange")}
    tail_low = [
        "................",
        "...oooo.........",
        "..oQQQQo........",
        ".oQQooQQo.......",
        ".oQo..oQyo......",
        ".oQo...oyo......",
        ".oQo....o.......",
        ".oQQo...........",
    ]
    tail_high = [
        "...oooo.........",
        "..oQQQQo........",
        ".oQQooQQo.......",
        ".oQo..oQQo......",
        ".oQo...oyo......",
        ".oQo....o.......",
        ".oQo............",
        ".oQQo...........",
    ]
    open_claw = [
        "..oQQo.....oooo.",
        "...oQQo...oQQQQo",
        "...oQQQoooQQoooo",
        "..oQQQQQQQQQQQo.",
    ]
    shut_claw = [
        "..oQQo..........",
        "...oQQo....oooo.",
        "...oQQQoooQQQQQo",
        "..oQQQQQQQQQQQo.",
    ]
    hull = [
        "..oQQQQQQQQQQo..",
        "...oooooooooo...",
    ]
    legs = [
        ["...r.r.r.r.r....", "..q.q.q.q.q....."],
        ["...r.r.r.r.r....", "...q.q.q.q.q...."],
        ["....r.r.r.r.r...", "...q.q.q.q.q...."],
        ["...r.r.r.r.r....", "...q.q.q.q.q...."],
    ]
    frames = []
    for f in range(4):
        rows = (tail_low if f in (0, 1) else tail_high) + \
            (open_claw if f in (0, 3) else shut_claw) + hull + legs[f]
        cv = build(rows, m)
        cv.set(12, 11, c("yellow"))
        frames.append(cv)
    return frames


def cobra():
    """Type 31: a reared cobra, hood spread, swaying and flicking its tongue."""
    m = {"S": mat("dark_teal", "teal", "cyan"), "Y": mat("orange", "amber", "yellow")}
    frames = []
    sways = [0, 1, 0, -1]
    for f in range(4):
        s = sways[f]
        head = [
            ".....oooo.......",
            "....oSSSSoo.....",
            "...oSSSSSSSo....",
            "..oSSSYSSrSSo...",
            "..oSSYYYSSSSSo..",
            "..oSSYYYSSSSSSo.",
            "..oSSYYYSSSoooo.",
            "...oSYYYSSo.....",
            "....oYYYSo......",
        ]
        coil = [
            "....oYYSSo......",
            "...oYYSSSo......",
            "..oYSSSSo.......",
            "..oSSSSSSoooo...",
            ".oSSSSSSSSSSSoo.",
            ".oSSSSSSSSSSSSSo",
            "..ooooooooooooo.",
        ]
        rows = [("." * (1 + s) + r)[:16] if s >= 0 else (r[1:] + ".") for r in head]
        rows = [r.ljust(16, ".") for r in rows]
        cv = build(rows + coil, m)
        if f % 2 == 0:
            y = 6
            x = 15 if s >= 0 else 14
            cv.set(x - 1 + s, y, c("red"))
            cv.set(x + s, y, c("red"))
        frames.append(cv)
    return frames
