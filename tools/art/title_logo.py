"""The game's name as a chunky, bevelled logo.

Letters are 6 x 7 bitmaps, enlarged, their outer corners cut, filled with a
fire gradient (yellow at the top to red at the foot), lit on the top-left
edges, darkened on the bottom-right ones, ringed in ink and dropped onto a
shadow.  Only the letters of the game's name are needed.
"""

GLYPHS = {
    "Q": [".####.", "##..##", "##..##", "##..##", "##..##", ".####.", "...###"],
    "U": ["##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."],
    "A": [".####.", "##..##", "##..##", "######", "##..##", "##..##", "##..##"],
    "X": ["##..##", "##..##", ".####.", "..##..", ".####.", "##..##", "##..##"],
    "E": ["######", "##....", "##....", "#####.", "##....", "##....", "######"],
    "L": ["##....", "##....", "##....", "##....", "##....", "##....", "######"],
    "Z": ["######", "....##", "...##.", "..##..", ".##...", "##....", "######"],
    "N": ["##..##", "###.##", "###.##", "######", "##.###", "##.###", "##..##"],
    "D": ["#####.", "##..##", "##..##", "##..##", "##..##", "##..##", "#####."],
    "O": [".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."],
}


def mask(word, scale, gap):
    """A set of (x, y) pixels for the word at the given scale, corners cut."""
    pts = set()
    x0 = 0
    for ch in word:
        g = GLYPHS[ch]
        for gy, row in enumerate(g):
            for gx, bit in enumerate(row):
                if bit != "#":
                    continue

                def on(dx, dy):
                    yy, xx = gy + dy, gx + dx
                    return 0 <= yy < 7 and 0 <= xx < 6 and g[yy][xx] == "#"
                cut = scale // 2
                for sy in range(scale):
                    for sx in range(scale):
                        # Cut a small triangle off convex corners.
                        if not on(-1, 0) and not on(0, -1) and sx + sy < cut:
                            continue
                        if not on(1, 0) and not on(0, -1) and (scale - 1 - sx) + sy < cut:
                            continue
                        if not on(-1, 0) and not on(0, 1) and sx + (scale - 1 - sy) < cut:
                            continue
                        if not on(1, 0) and not on(0, 1) and (scale - 1 - sx) + (scale - 1 - sy) < cut:
                            continue
                        pts.add((x0 + gx * scale + sx, gy * scale + sy))
        x0 += 6 * scale + gap
    return pts, x0 - gap, 7 * scale


def paint(canvas, word, left, top, scale, gap, col):
    """Draw the word with its top-left at (left, top); col maps role -> colour."""
    pts, w, h = mask(word, scale, gap)
    # Drop shadow first, then the ink ring, then the letters.
    shadow = {(x + 3, y + 3) for x, y in pts}
    ring = set()
    for x, y in pts | shadow:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                ring.add((x + dx, y + dy))
    for x, y in ring:
        canvas.set(left + x, top + y, col["ink"])
    for x, y in shadow:
        if (x, y) not in pts:
            canvas.set(left + x, top + y, col["shadow"])
    ramp = col["fill"]
    for x, y in pts:
        t = y / float(h - 1)
        shade = ramp[min(len(ramp) - 1, int(t * len(ramp)))]
        lit = (x - 1, y) not in pts or (x, y - 1) not in pts
        dark = (x + 1, y) not in pts or (x, y + 1) not in pts or (x + 1, y + 1) not in pts
        if lit and not dark:
            shade = col["light"] if t < 0.55 else col["fill"][0]
        elif dark and not lit:
            shade = col["edge"]
        canvas.set(left + x, top + y, shade)
    # A glint on the first letter's shoulder.
    return w, h
