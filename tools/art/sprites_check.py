"""Checks the committed pictures against the rules the game relies on.

    python3 tools/art/sprites_check.py [bobs.png [title.png]]

Sprite sheet: its size and format, colours 0..31 only, the player's cells in
his three colours only, colour 3 (the item flash) nowhere else, nothing in the
empty rows, the gap columns or cells no type uses, every used cell drawn,
left-moving images the mirrors of the right-moving ones, animated types that
really change, and no two types sharing an image.

Title picture: size and format, colours 0..31, and dark enough under the
near-white text that the menu, the hall of fame and the information screen
write over it.

Each check returns a list of problems (empty when all is well), so the
drawing scripts can refuse to leave a broken file behind.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import sprites_layout as lay  # noqa: E402
import sprites_png  # noqa: E402
import studio_palette  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PLAYER_RGB = [tuple(studio_palette.to8(v) for v in rgb) for rgb in studio_palette.PLAYER]


def _cell(rows, x, y, w=16, h=16):
    return [tuple(rows[y + j][x:x + w]) for j in range(h)]


def _mirror(cell):
    return [tuple(reversed(r)) for r in cell]


def _blank(cell):
    return all(v == 0 for r in cell for v in r)


def _format_problems(pic, width, height):
    out = []
    if pic.colour_type != 3 or pic.bit_depth != 8:
        out.append("must be an 8-bit indexed PNG (colour type 3), is type %d at %d bits"
                   % (pic.colour_type, pic.bit_depth))
    if pic.interlace:
        out.append("must not be interlaced")
    if (pic.width, pic.height) != (width, height):
        out.append("must be %dx%d, is %dx%d" % (width, height, pic.width, pic.height))
    if len(pic.palette) < 32:
        out.append("palette has %d entries, 32 needed" % len(pic.palette))
    if pic.rows is None or pic.colour_type != 3:
        return out
    high = sorted({v for r in pic.rows for v in r if v > 31})
    if high:
        out.append("pixel values above 31: %s" % high[:8])
    for i, rgb in enumerate(pic.palette[32:], 32):
        if rgb != (0, 0, 0):
            out.append("palette entry %d beyond the 32 colours is not black padding" % i)
            break
    return out


def check_sheet(path):
    pic = sprites_png.read(path)
    problems = _format_problems(pic, lay.SHEET_W, lay.SHEET_H)
    if pic.rows is None or pic.colour_type != 3 or (pic.width, pic.height) != (lay.SHEET_W, lay.SHEET_H):
        return problems
    rows = pic.rows

    for i, want in enumerate(PLAYER_RGB, 1):
        if i < len(pic.palette) and pic.palette[i] != want:
            problems.append("palette entry %d is %s, the player colour is %s"
                            % (i, pic.palette[i], want))

    # Where anything may be drawn at all: used cells and the large block.
    allowed = [[False] * lay.SHEET_W for _ in range(lay.SHEET_H)]

    def allow(x0, y0, w, h):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                allowed[y][x] = True

    px0, py0, pw, ph = lay.PLAYER_REGION
    player_cells = []
    for n in range(8):
        allow(16 * n, lay.PLAYER_ROW_Y, 16, 16)
        player_cells.append(_cell(rows, 16 * n, lay.PLAYER_ROW_Y))
    for n, cell in enumerate(player_cells):
        colours = {v for r in cell for v in r} - {0}
        if not colours:
            problems.append("player cell %d is empty" % n)
        if colours - {1, 2, 3}:
            problems.append("player cell %d uses colours %s beyond 1..3"
                            % (n, sorted(colours - {1, 2, 3})))
        if not any(cell[15]):
            problems.append("player cell %d: feet do not reach the bottom row" % n)
    for n in range(4):
        if player_cells[n + 4] != _mirror(player_cells[n]):
            problems.append("player cell %d is not the mirror image of cell %d" % (n + 4, n))
    if not any(2 in r for r in player_cells[0][:8]):
        problems.append("player cell 0: no face in the top 8 rows (the lives icon)")

    seen = {}
    for t in lay.TYPES_WITH_ART:
        first, mode = lay.FRAME_TABLE[t]
        cells = lay.type_cells(t)
        images = []
        for n in cells:
            x, y = lay.cell_xy(n)
            allow(x, y, 16, 16)
            img = _cell(rows, x, y)
            images.append(img)
            if _blank(img):
                problems.append("type %d: cell %d at (%d, %d) is empty" % (t, n, x, y))
        if mode == lay.MODE_MIRROR:
            for k in range(4):
                if images[k + 4] != _mirror(images[k]):
                    problems.append("type %d: left image %d is not the mirror of right image %d"
                                    % (t, k, k))
        if mode != lay.MODE_STILL and len({tuple(i) for i in images[:4]}) < 2:
            problems.append("type %d: its four frames are all the same" % t)
        for img in images[:4]:
            key = tuple(img)
            if not _blank(img) and key in seen and seen[key] != t:
                problems.append("types %d and %d share an image" % (seen[key], t))
            seen.setdefault(key, t)

    gx, gy, gw, gh = lay.LARGE
    allow(gx, gy, gw, gh)
    if _blank(_cell(rows, gx, gy, gw, gh)):
        problems.append("the large enemy at (%d, %d) is empty" % (gx, gy))

    stray = {}
    for y in range(lay.SHEET_H):
        for x in range(lay.SHEET_W):
            v = rows[y][x]
            if v and not allowed[y][x]:
                stray.setdefault(_place(x, y), (x, y))
            inside_player = px0 <= x < px0 + pw and lay.PLAYER_ROW_Y <= y < py0 + ph
            if v == 3 and not inside_player:
                stray.setdefault("colour 3 (the item flash) outside the player cells", (x, y))
    for what, (x, y) in sorted(stray.items()):
        problems.append("%s, first at (%d, %d)" % (what, x, y))
    return problems


def _place(x, y):
    if y < lay.BAND_TOP:
        return "pixels in the empty rows 0..31"
    for a, b in lay.GAP_COLUMNS:
        if a <= x < b:
            return "pixels in the empty columns %d..%d" % (a, b - 1)
    return "pixels outside every used cell and the large block"


# Title: what the game shows and where its text goes.
TITLE_W, TITLE_H = 320, 256
SHOWN_FROM = 56
MENU_TOP = SHOWN_FROM + 118         # picture row of the menu area's top
TEXT_RGB = (255, 255, 255)


def luminance(rgb):
    def lin(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def check_title(path):
    pic = sprites_png.read(path)
    problems = _format_problems(pic, TITLE_W, TITLE_H)
    if pic.rows is None or pic.colour_type != 3 or (pic.width, pic.height) != (TITLE_W, TITLE_H):
        return problems
    pal = pic.palette
    # The menu's lines sit on the lower part: every pixel there must leave
    # near-white text well readable (contrast 7:1, the strict text level).
    worst = min((contrast(TEXT_RGB, pal[v]), v) for r in pic.rows[MENU_TOP:] for v in r)
    if worst[0] < 7.0:
        problems.append("menu area: colour %d %s gives white text a contrast of only %.1f"
                        % (worst[1], pal[worst[1]], worst[0]))
    # The hall of fame and the information text cover the whole screen: the
    # picture may have bright accents, but most of it must stay dark.
    shown = [v for r in pic.rows[SHOWN_FROM:] for v in r]
    poor = sum(1 for v in shown if contrast(TEXT_RGB, pal[v]) < 4.5)
    if poor > len(shown) * 0.15:
        problems.append("%.0f%% of the shown picture is too bright for white text (15%% allowed)"
                        % (100.0 * poor / len(shown)))
    hidden = [v for r in pic.rows[:SHOWN_FROM] for v in r]
    if len(set(shown)) < 8:
        problems.append("the shown picture uses only %d colours" % len(set(shown)))
    if not hidden:
        problems.append("rows 0..55 are missing")
    return problems


def main(argv):
    bobs = argv[1] if len(argv) > 1 else os.path.join(ROOT, "content", "bobs.png")
    title = argv[2] if len(argv) > 2 else os.path.join(ROOT, "content", "title.png")
    failed = 0
    for name, path, check in (("bobs.png", bobs, check_sheet), ("title.png", title, check_title)):
        problems = check(path)
        for p in problems:
            print("%s: %s" % (name, p))
        print("%s: %s" % (name, "FAILED" if problems else "ok"))
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
