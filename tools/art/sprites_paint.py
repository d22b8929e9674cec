"""Small pixel-painting toolkit shared by the sprite and title scripts.

A Canvas is a grid of palette indices, 0 meaning empty.  Art is written as
ASCII grids: each character maps through a legend either to a fixed colour or
to a material, a (dark, mid, light) ramp that auto_shade() lights from the top
left, so every creature gets the same lighting without shading each pixel by
hand.  outline() then rings the figure in the ink colour.
"""

import math


class Canvas:
    def __init__(self, width, height, fill=0):
        self.w = width
        self.h = height
        self.px = [[fill] * width for _ in range(height)]

    def get(self, x, y, default=0):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return default

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = [row[:] for row in self.px]
        return c

    def blit(self, src, dx, dy, transparent=0):
        for y in range(src.h):
            for x in range(src.w):
                v = src.px[y][x]
                if v != transparent:
                    self.set(dx + x, dy + y, v)

    def mirrored(self):
        c = Canvas(self.w, self.h)
        c.px = [row[::-1] for row in self.px]
        return c

    def flipped(self):
        c = Canvas(self.w, self.h)
        c.px = [row[:] for row in self.px[::-1]]
        return c

    def shifted(self, dx, dy):
        c = Canvas(self.w, self.h)
        c.blit(self, dx, dy)
        return c

    def replace(self, old, new):
        for row in self.px:
            for i, v in enumerate(row):
                if v == old:
                    row[i] = new
        return self

    def empty(self):
        return all(v == 0 for row in self.px for v in row)

    def bbox(self):
        xs = [x for y in range(self.h) for x in range(self.w) if self.px[y][x]]
        ys = [y for y in range(self.h) for x in range(self.w) if self.px[y][x]]
        if not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)


class Material:
    """A lit surface: its three shades from dark to light."""

    def __init__(self, dark, mid, light):
        self.ramp = (dark, mid, light)


def parse(text, legend, width=None, height=None):
    """Turn an ASCII grid into a canvas of colours and Materials.

    '.' and ' ' are empty.  Lines are stripped of surrounding blank lines only,
    so leading dots keep their meaning.
    """
    lines = [ln.strip() for ln in text.strip("\n").split("\n")]
    lines = [ln for ln in lines if ln]
    h = height or len(lines)
    w = width or max(len(ln) for ln in lines)
    c = Canvas(w, h)
    for y, ln in enumerate(lines):
        for x, ch in enumerate(ln):
            if ch in ". ":
                continue
            if ch not in legend:
                raise KeyError("no colour for %r in row %d: %s" % (ch, y, ln))
            c.set(x, y, legend[ch])
    return c


def auto_shade(c, deep=False):
    """Replace every Material pixel by one of its shades.

    A pixel whose top or left neighbour is not the same material catches the
    light; one whose bottom or right neighbour is not, lies in shadow.  With
    deep, the second pixel from the bottom-right edge is shaded too, which
    rounds off larger bodies.
    """
    out = c.copy()
    for y in range(c.h):
        for x in range(c.w):
            m = c.px[y][x]
            if not isinstance(m, Material):
                continue

            def other(dx, dy):
                return c.get(x + dx, y + dy) is not m

            score = other(0, -1) + other(-1, 0) - other(0, 1) - other(1, 0)
            if deep and score == 0 and (other(1, 1) or other(0, 2) or other(2, 0)):
                if not (other(-1, -1)):
                    score = -1
            shade = 1 if score == 0 else (2 if score > 0 else 0)
            out.px[y][x] = m.ramp[shade]
    return out


def outline(c, ink, diagonal=False, only_where=None):
    """Ring every non-empty pixel with ink on the empty pixels next to it."""
    out = c.copy()
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    for y in range(c.h):
        for x in range(c.w):
            if c.px[y][x] != 0:
                continue
            if only_where is not None and not only_where(x, y):
                continue
            for dx, dy in steps:
                v = c.get(x + dx, y + dy)
                if v != 0 and v != ink:
                    out.px[y][x] = ink
                    break
    return out


def layer(base, top, ink=None):
    """Stamp top over base; with ink, top's outline is drawn over base as well,
    separating the part (an arm, a wing) from the body behind it."""
    if ink is not None:
        ring = outline(top, ink)
        for y in range(top.h):
            for x in range(top.w):
                if ring.px[y][x] == ink and top.px[y][x] == 0 and base.get(x, y):
                    base.set(x, y, ink)
    base.blit(top, 0, 0)
    return base


def line(c, x0, y0, x1, y1, colour):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        c.set(x0, y0, colour)
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def ellipse(c, cx, cy, rx, ry, colour_at):
    """Fill an ellipse; colour_at(nx, ny) gets the normalised offset (-1..1)."""
    for y in range(c.h):
        for x in range(c.w):
            nx = (x + 0.5 - cx) / rx
            ny = (y + 0.5 - cy) / ry
            if nx * nx + ny * ny <= 1.0:
                v = colour_at(nx, ny)
                if v:
                    c.set(x, y, v)


LIGHT = (-0.55, -0.65, 0.52)


def sphere_shade(ramp, highlight=None, cut=(0.35, 0.72, 0.93), light=LIGHT):
    """Colour function for ellipse(): a ball lit from the top left."""
    ln = math.sqrt(sum(v * v for v in light))
    lx, ly, lz = (v / ln for v in light)

    def at(nx, ny):
        nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
        d = nx * lx + ny * ly + nz * lz
        if highlight is not None and d > cut[2]:
            return highlight
        if d > cut[1]:
            return ramp[2]
        if d > cut[0]:
            return ramp[1]
        return ramp[0]
    return at


def scale2x(c):
    """EPX/Scale2x: doubles the size, keeping diagonals smooth."""
    out = Canvas(c.w * 2, c.h * 2)
    for y in range(c.h):
        for x in range(c.w):
            p = c.px[y][x]
            a = c.get(x, y - 1, p)
            b = c.get(x + 1, y, p)
            cc = c.get(x - 1, y, p)
            d = c.get(x, y + 1, p)
            e0 = e1 = e2 = e3 = p
            if cc == a and cc != d and a != b:
                e0 = a
            if a == b and a != cc and b != d:
                e1 = b
            if d == cc and d != b and cc != a:
                e2 = cc
            if b == d and b != a and d != cc:
                e3 = d
            out.px[2 * y][2 * x] = e0
            out.px[2 * y][2 * x + 1] = e1
            out.px[2 * y + 1][2 * x] = e2
            out.px[2 * y + 1][2 * x + 1] = e3
    return out
