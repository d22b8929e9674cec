"""The symmetric nasties: four frames each, shown the same whichever way they go.

Most are built from geometry (discs, balls, waves) so the motion between
frames is exact: the saw turns by a quarter of a tooth per frame, the blob
squashes and stretches, the jelly's bell pulses while its tentacles wave.
"""

import math

from sprites_colours import c
from sprites_paint import (Canvas, Material, auto_shade, ellipse, line, outline,
                           parse, sphere_shade)

INK = c("ink")
STEEL = (c("p_dark"), c("grey"), c("light_grey"))


def _finish(cv):
    return outline(cv, INK)


def saw():
    """Type 1: a spinning buzz-saw blade with eight hooked teeth."""
    frames = []
    for f in range(4):
        cv = Canvas(16, 16)
        rot = f * (2 * math.pi / 8) / 4
        for y in range(16):
            for x in range(16):
                dx, dy = x + 0.5 - 8, y + 0.5 - 8
                r = math.hypot(dx, dy)
                a = math.atan2(dy, dx)
                t = ((a - rot) / (2 * math.pi / 8)) % 1.0
                edge = 4.9 + 2.3 * t
                if r > edge:
                    continue
                if r < 1.5:
                    col = INK
                elif r < 2.6:
                    col = c("light_grey") if dx + dy < 0 else c("grey")
                elif r > 4.9:
                    # Teeth: bright on the leading face, dark behind.
                    col = c("white") if t > 0.78 else (c("light_grey") if t > 0.3 else c("grey"))
                else:
                    # Brushed disc: streaks that turn with the blade.
                    s = math.cos(2 * (a - rot * 2)) + 0.8 * (-(dx + dy) / (r + 0.01))
                    col = c("light_grey") if s > 0.9 else (c("grey") if s > -0.6 else c("p_dark"))
                cv.set(x, y, col)
        # A groove ring between hub and rim.
        for y in range(16):
            for x in range(16):
                r = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
                if 3.4 < r < 4.1 and cv.get(x, y):
                    cv.set(x, y, c("p_dark"))
        frames.append(_finish(cv))
    return frames


def blob():
    """Type 2: a green slime that bounces in place, squashing as it lands."""
    shapes = [(5.6, 5.6), (7.0, 4.4), (5.6, 5.6), (4.6, 6.8)]
    frames = []
    green = (c("dark_green"), c("green"), c("bright_green"))
    for f, (rx, ry) in enumerate(shapes):
        cv = Canvas(16, 16)
        cy = 15 - ry
        ellipse(cv, 8, cy, rx, ry, sphere_shade(green, highlight=c("lime")))
        # A flat, wet underside.
        for x in range(16):
            if cv.get(x, 14):
                cv.set(x, 14, c("dark_green"))
        ey = int(cy - ry * 0.25)
        for ex in (6, 10):
            ox = int(round((ex - 8) * rx / 5.6)) + 8 - (1 if ex < 8 else 0)
            cv.set(ox, ey, c("white"))
            cv.set(ox, ey + 1, INK)
            cv.set(ox + (1 if ex < 8 else -1), ey + 1, c("white"))
            # Angry brows slanting to the middle.
            cv.set(ox + (-1 if ex < 8 else 1), ey - 1, INK)
            cv.set(ox, ey - 1, INK if f % 2 == 0 else cv.get(ox, ey - 1))
        my = ey + 3
        w = int(rx * 0.5)
        for x in range(8 - w, 8 + w):
            cv.set(x, my, INK)
        cv.set(8 - w + 1, my + 1, c("white"))
        cv.set(8 + w - 2, my + 1, c("white"))
        frames.append(_finish(cv))
    return frames


def eyeball():
    """Type 3: a floating bloodshot eye trailing its nerve, glancing about."""
    looks = [(1, 0), (0, 1), (-1, 0), (0, -1)]
    tails = [(0, 1), (1, 0), (0, -1), (-1, 0)]
    ball = (c("pink"), c("cream"), c("white"))
    frames = []
    for f in range(4):
        cv = Canvas(16, 16)
        # The nerve first, so the ball covers its root.
        sway = tails[f][0]
        pts = [(8, 11), (8 + sway, 12), (8 + sway, 13), (8, 14), (8 - sway, 15)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            line(cv, x0, y0, x1, y1, c("red"))
        cv.set(7, 12, c("dark_red"))
        ellipse(cv, 8, 6.5, 5.5, 5.5, sphere_shade(ball, light=(-0.5, -0.7, 0.6), cut=(0.2, 0.6, 0.98)))
        # Veins creeping in from the rim.
        for (x0, y0, x1, y1) in ((3, 5, 5, 6), (12, 9, 10, 8), (5, 11, 6, 9), (12, 3, 11, 4)):
            line(cv, x0, y0, x1, y1, c("red"))
        lx, ly = looks[f]
        ix, iy = 8 + lx, 6 + ly
        for y in range(iy - 2, iy + 3):
            for x in range(ix - 2, ix + 3):
                d = abs(x - ix + 0.5) + abs(y - iy + 0.5)
                if (x - ix + 0.5) ** 2 + (y - iy + 0.5) ** 2 <= 6.3:
                    cv.set(x, y, c("blue") if y > iy else c("sky"))
        cv.set(ix, iy, INK)
        cv.set(ix - 1, iy, INK)
        cv.set(ix, iy - 1, INK)
        cv.set(ix - 1, iy - 1, INK)
        cv.set(ix - 1, iy - 2, c("white"))
        frames.append(_finish(cv))
    return frames


def jelly():
    """Type 6: a glowing jellyfish; the bell pulses, the tentacles trail."""
    frames = []
    bell = (c("teal"), c("cyan"), c("pale_blue"))
    widths = [6.2, 6.8, 6.2, 5.6]
    heights = [5.0, 4.4, 5.0, 5.6]
    for f in range(4):
        cv = Canvas(16, 16)
        rx, ry = widths[f], heights[f]
        top = 1 if f != 1 else 2
        sh = sphere_shade(bell, highlight=c("white"), light=(-0.6, -0.6, 0.5))
        ellipse(cv, 8, top + ry, rx, ry, lambda nx, ny: sh(nx, ny) if ny <= 0.0 else 0)
        rim = top + int(ry)
        cv.set(7, rim - 2, c("pink"))
        cv.set(8, rim - 2, c("magenta"))
        cv.set(9, rim - 2, c("pink"))
        cv.set(8, rim - 3, c("pink"))
        cv = _finish(cv)
        # Tentacles are thin and glassy: no outline, so they stay apart.
        for k, x0 in enumerate((5, 8, 11)):
            for y in range(rim + 1, 16 - (k % 2)):
                t = y * 0.8 - f * math.pi / 2 + k * 2.1
                x = x0 + int(round(math.sin(t) * 0.9))
                cv.set(x, y, c("pink") if k == 1 else c("magenta"))
        # A frilly skirt of short arms right under the bell.
        for x in range(16):
            if cv.get(x, rim) == INK and cv.get(x, rim - 1) not in (0, INK) and (x + f) % 2 == 0:
                cv.set(x, rim + 1, c("cyan"))
        frames.append(cv)
    return frames


def fire():
    """Type 9: a hopping flame spirit with a scowl; its three tongues flicker."""
    frames = []
    tips = [((4, 3), (8, 0), (12, 4)), ((5, 2), (9, 1), (12, 2)),
            ((4, 4), (7, 1), (11, 3)), ((3, 2), (8, 2), (12, 3))]
    for f in range(4):
        cv = Canvas(16, 16)
        core = (8, 10.5)
        heat = {}
        for y in range(16):
            for x in range(16):
                px, py = x + 0.5, y + 0.5
                d = math.hypot(px - core[0], (py - core[1]) * 1.1)
                inside = d <= 5.3
                best = 1.0 - d / 5.3
                for (tx, ty) in tips[f]:
                    # A tongue: tapering from the body up to its tip.
                    bx, by = core[0] + (tx - 8) * 0.35, core[1] - 2
                    vx, vy = tx + 0.5 - bx, ty + 0.5 - by
                    ll = vx * vx + vy * vy
                    t = max(0.0, min(1.0, ((px - bx) * vx + (py - by) * vy) / ll))
                    qx, qy = bx + vx * t, by + vy * t
                    w = 3.2 * (1 - t) + 0.3
                    dd = math.hypot(px - qx, py - qy)
                    if dd <= w:
                        inside = True
                        best = max(best, (1 - dd / w) * (1 - t) * 0.8)
                if inside and y <= 14:
                    heat[(x, y)] = best
        for (x, y), h in heat.items():
            col = (c("yellow") if h > 0.62 else c("amber") if h > 0.38
                   else c("orange") if h > 0.16 else c("red"))
            cv.set(x, y, col)
        for (x, y) in ((6, 9), (10, 9), (6, 10), (10, 10), (5, 8), (11, 8)):
            cv.set(x, y, INK)
        cv.set(7, 9, c("amber") if f % 2 else c("yellow"))
        cv.set(9, 9, c("amber") if f % 2 else c("yellow"))
        for x in range(7, 10):
            cv.set(x, 12, INK)
        cv.set(6, 11, INK)
        cv.set(10, 11, INK)
        cv = _finish(cv)
        spark = [(2, 1), (13, 0), (1, 5), (14, 6)][f]
        cv.set(spark[0], spark[1], c("amber"))
        frames.append(cv)
    return frames


def mine():
    """Type 15: a spiked floating mine whose warning light blinks."""
    frames = []
    lights = [c("dark_red"), c("red"), c("yellow"), c("red")]
    hull = (c("navy"), c("blue"), c("sky"))
    for f in range(4):
        cv = Canvas(16, 16)
        reach = 7.2 if f in (1, 2) else 6.6
        for k in range(8):
            a = k * math.pi / 4
            ca, sa = math.cos(a), math.sin(a)
            for y in range(16):
                for x in range(16):
                    px, py = x + 0.5 - 8, y + 0.5 - 8
                    along = px * ca + py * sa
                    across = abs(-px * sa + py * ca)
                    if 3.5 < along < reach and across < 1.4 * (reach - along) / (reach - 3.5) + 0.2:
                        cv.set(x, y, c("light_grey") if (ca + sa) < 0.5 else c("grey"))
        ellipse(cv, 8, 8, 4.6, 4.6, sphere_shade(hull, highlight=c("white"), cut=(0.3, 0.75, 0.96)))
        # A hazard band round the middle.
        for x in range(16):
            if cv.get(x, 9) in hull or cv.get(x, 9) == c("white"):
                cv.set(x, 9, c("amber") if (x + f) % 3 else INK)
        cv.set(7, 4, lights[f])
        cv.set(8, 4, lights[f])
        cv.set(7, 5, c("dark_red") if f != 2 else c("red"))
        cv.set(8, 5, c("dark_red") if f != 2 else c("red"))
        frames.append(_finish(cv))
    return frames


GHOST_BODY = """
.....WWWWWW.....
...WWWWWWWWWW...
..WWWWWWWWWWWW..
..WWWWWWWWWWWW..
.WWWWWWWWWWWWWW.
.WWWWWWWWWWWWWW.
.WWWWWWWWWWWWWW.
.WWWWWWWWWWWWWW.
.WWWWWWWWWWWWWW.
.WWWWWWWWWWWWWW.
.WWWWWWWWWWWWWW.
"""


def ghost():
    """Type 16: a wailing ghost; its ragged tail ripples, it bobs as it drifts."""
    frames = []
    body_m = Material(c("sky"), c("pale_blue"), c("white"))
    for f in range(4):
        cv = parse(GHOST_BODY, {"W": body_m}, 16, 16)
        bob = [0, 1, 1, 0][f]
        # Three tatters whose points swing to and fro.
        for x in range(1, 15):
            phase = (x + [0, 1, 2, 1][f]) % 5
            depth = [3, 2, 1, 0, 1][phase]
            for y in range(11, 11 + depth + 1):
                cv.set(x, y, body_m)
        cv = auto_shade(cv, deep=True)
        for (x, y) in ((5, 4), (6, 5), (4, 5), (5, 5), (5, 6), (6, 6),
                       (10, 4), (9, 5), (11, 5), (10, 5), (10, 6), (9, 6)):
            cv.set(x, y, INK)
        cv.set(4, 4, INK)
        cv.set(11, 4, INK)
        cv.set(5, 6, c("red"))
        cv.set(10, 6, c("red"))
        mouth_h = 3 if f in (1, 2) else 2
        for y in range(8, 8 + mouth_h):
            for x in range(6, 10):
                cv.set(x, y, INK)
        cv.set(6, 8, c("white"))
        cv.set(9, 8, c("white"))
        arm = [(0, 6), (0, 7), (15, 6), (15, 7)] if f < 2 else [(0, 7), (0, 8), (15, 7), (15, 8)]
        for x, y in arm:
            cv.set(x, y, c("pale_blue"))
        cv = cv.shifted(0, bob)
        frames.append(_finish(cv))
    return frames


def teeth():
    """Type 17: wind-up chattering false teeth stomping on tiny feet."""
    legend = {"o": INK, "R": c("dark_red"), "r": c("red"), "p": c("pink"),
              "w": c("white"), "c": c("cream"), "k": c("grey"), "y": c("amber")}
    frames = []
    opens = [0, 2, 4, 2]
    for f in range(4):
        o = opens[f]
        cv = Canvas(16, 16)
        top_y = 3 - o // 2
        # Upper jaw: gum, then teeth pointing down.
        upper = parse("""
        ..oooooooooooo..
        .oprrrrrrrrrrRo.
        orrppppppppprrRo
        oRrwwwwwwwwwwRRo
        oRwcwwcwwcwwcwRo
        .oowowwowwowwoo.
        """, legend, 16, 6)
        lower = parse("""
        .oowowwowwowwoo.
        oRwcwwcwwcwwcwRo
        oRrwwwwwwwwwwRRo
        oRrrrrrrrrrrrRRo
        .oRRRRRRRRRRRRo.
        ..oooooooooooo..
        """, legend, 16, 6)
        if o:
            # The dark inside of the mouth with a wagging tongue.
            for y in range(top_y + 5, top_y + 6 + o):
                for x in range(2, 14):
                    cv.set(x, y, c("ink") if y < top_y + 5 + o else c("dark_red"))
            for x in range(6, 10):
                cv.set(x, top_y + 5 + o, c("pink"))
        cv.blit(lower, 0, top_y + 5 + o - 1 + (1 if o else 0) - (0 if o else 0))
        cv.blit(upper, 0, top_y)
        # Wind-up feet, stepping in turn.
        feet_y = 12
        lf, rf = ([0, 1, 0, 0][f], [0, 0, 0, 1][f])
        for (fx, lift) in ((4, lf), (9, rf)):
            y = feet_y - lift
            for dx in range(3):
                cv.set(fx + dx, y + 1, c("amber") if dx < 2 else c("orange"))
            cv.set(fx + 1, y, c("grey"))
            cv.set(fx + 1, y - 1, c("grey"))
        # The key on top turns.
        kx = [7, 8, 8, 7][f]
        cv.set(kx, max(0, top_y - 1), c("amber"))
        cv.set(7, max(0, top_y - 2), c("yellow") if f % 2 == 0 else c("amber"))
        cv.set(8, max(0, top_y - 2), c("amber") if f % 2 == 0 else c("yellow"))
        frames.append(_finish(cv))
    return frames


def spider():
    """Type 19: a venomous spider dangling on its thread, legs scrabbling."""
    frames = []
    body = (c("deep_purple"), c("plum"), c("magenta"))
    # (hip, knee, foot) of the four right legs; the left ones mirror them.
    legs = [((10, 8), (12, 5), (14, 7)), ((10, 9), (13, 7), (15, 10)),
            ((10, 11), (13, 10), (15, 13)), ((10, 12), (12, 12), (13, 15))]
    for f in range(4):
        bob = [0, 1, 1, 0][f]
        cv = Canvas(16, 16)
        ellipse(cv, 8, 11, 3.8, 3.6, sphere_shade(body, highlight=c("pink")))
        for x, y in ((7, 10), (8, 10), (7, 11), (8, 11), (7, 12), (8, 12)):
            cv.set(x, y, c("red") if y != 11 else c("orange"))
        ellipse(cv, 8, 6.8, 2.6, 2.1, sphere_shade(body, highlight=c("pink")))
        cv.set(7, 7, c("red"))
        cv.set(8, 7, c("red"))
        cv.set(6, 6, c("yellow") if f % 2 else c("red"))
        cv.set(9, 6, c("yellow") if f % 2 else c("red"))
        cv = _finish(cv.shifted(0, bob))
        # Legs are thin and drawn bare, so the eight of them stay apart.
        legs_cv = Canvas(16, 16)
        for side in (0, 1):
            for k, (a, kn, ft) in enumerate(legs):
                lift = 1 if (k + f + 2 * side) % 4 < 2 else 0
                pts = [(a[0], a[1] + bob), (kn[0], kn[1] - lift + bob), (ft[0], ft[1] - lift + bob)]
                if side:
                    pts = [(15 - x, y) for x, y in pts]
                line(legs_cv, pts[0][0], pts[0][1], pts[1][0], pts[1][1], c("magenta"))
                line(legs_cv, pts[1][0], pts[1][1], pts[2][0], pts[2][1], c("plum"))
                legs_cv.set(pts[1][0], pts[1][1], c("pink"))
        for y in range(16):
            for x in range(16):
                if not cv.get(x, y) and legs_cv.get(x, y):
                    cv.set(x, y, legs_cv.get(x, y))
        for y in range(0, 4 + bob):
            cv.set(8, y, c("light_grey"))
        frames.append(cv)
    return frames
