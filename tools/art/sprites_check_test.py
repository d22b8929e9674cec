"""The picture checks must catch each kind of fault they claim to.

    python3 tools/art/sprites_check_test.py

Starts from the real drawings, breaks one rule at a time and expects the
check to name it; the unbroken pictures must pass.
"""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import sprites  # noqa: E402
import sprites_check  # noqa: E402
import sprites_colours  # noqa: E402
import sprites_layout as lay  # noqa: E402
import sprites_png  # noqa: E402
import title  # noqa: E402


def _cell_of(t, k=0):
    return lay.cell_xy(lay.type_cells(t)[k])


def _put(x, y, v):
    def f(px, pal):
        px[y][x] = v
    return f


def _copy_cell(src, dst):
    def f(px, pal):
        (sx, sy), (dx, dy) = src, dst
        for j in range(16):
            px[dy + j][dx:dx + 16] = px[sy + j][sx:sx + 16]
    return f


def _clear(x0, y0, w, h):
    def f(px, pal):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                px[y][x] = 0
    return f


def _recolour_first(x0, y0, v):
    def f(px, pal):
        for j in range(16):
            for i in range(16):
                if px[y0 + j][x0 + i] and px[y0 + j][x0 + i] != v:
                    px[y0 + j][x0 + i] = v
                    return
    return f


def _same_frames(t):
    def f(px, pal):
        x0, y0 = _cell_of(t, 0)
        for k in range(1, 4):
            xk, yk = _cell_of(t, k)
            for j in range(16):
                px[yk + j][xk:xk + 16] = px[y0 + j][x0:x0 + 16]
    return f


def _set_palette(i, rgb):
    def f(px, pal):
        pal[i] = rgb
    return f


SHEET_FAULTS = [
    # (what is broken, mutation, words the report must contain)
    ("a pixel above 31", _put(300, 100, 40), "above 31"),
    ("colour 3 on an enemy", _recolour_first(*_cell_of(2), v=3), "colour 3"),
    ("an enemy colour on the player", _recolour_first(0, 32, v=9), "beyond 1..3"),
    ("a pixel in the top rows", _put(50, 10, 5), "empty rows"),
    ("a pixel in a gap column", _put(130, 60, 5), "empty columns 128..143"),
    ("a pixel in the second gap", _put(280, 150, 5), "empty columns 272..287"),
    ("a pixel under the bands", _put(40, 200, 5), "outside every used cell"),
    ("a pixel in an unused band-2 cell", _put(300, 120, 5), "outside every used cell"),
    ("a left image not mirrored", _recolour_first(*_cell_of(4, 5), v=6), "not the mirror"),
    ("a player left cell not mirrored", _recolour_first(80, 32, v=2), "player cell 5 is not the mirror"),
    ("a used cell left blank", _clear(*_cell_of(23), 16, 16), "type 23: cell 154"),
    ("an animated type that stands still", _same_frames(6), "type 6: its four frames"),
    ("two types with one image", _copy_cell(_cell_of(1), _cell_of(2)), "share an image"),
    ("a wrong player colour", _set_palette(2, (255, 0, 0)), "palette entry 2"),
    ("colour padding that is not black", _set_palette(40, (9, 9, 9)), "not black padding"),
    ("the large enemy missing", _clear(288, 208, 32, 32), "large enemy"),
    ("player feet off the floor", _clear(16, 47, 16, 1), "player cell 1: feet"),
]


class SheetChecks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.px = sprites.compose().px
        cls.pal = list(sprites_colours.PALETTE) + [(0, 0, 0)] * 224

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def _write(self, px, pal, name="bobs.png"):
        path = os.path.join(self.tmp.name, name)
        sprites_png.write_indexed(path, px, pal)
        return path

    def test_the_drawn_sheet_passes(self):
        self.assertEqual(sprites_check.check_sheet(self._write(self.px, self.pal)), [])

    def test_each_fault_is_reported(self):
        for what, mutate, words in SHEET_FAULTS:
            with self.subTest(what):
                px = [row[:] for row in self.px]
                pal = list(self.pal)
                mutate(px, pal)
                report = "\n".join(sprites_check.check_sheet(self._write(px, pal)))
                self.assertIn(words, report)

    def test_wrong_size_is_reported(self):
        px = [row[:400] for row in self.px]
        report = sprites_check.check_sheet(self._write(px, self.pal))
        self.assertTrue(any("must be 416x240" in p for p in report), report)

    def test_rgb_file_is_reported(self):
        path = os.path.join(self.tmp.name, "rgb.png")
        sprites_png.write_rgb(path, [[self.pal[v] for v in row] for row in self.px])
        report = sprites_check.check_sheet(path)
        self.assertTrue(any("indexed" in p for p in report), report)


class TitleChecks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.px = title.compose().px

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def _check(self, px, pal=None):
        path = os.path.join(self.tmp.name, "title.png")
        sprites_png.write_indexed(path, px, pal or title.PALETTE)
        return "\n".join(sprites_check.check_title(path))

    def test_the_drawn_title_passes(self):
        self.assertEqual(self._check(self.px), "")

    def test_faults_are_reported(self):
        white = title.IDX["white"]
        yellow = title.IDX["yellow"]

        def bright_menu(px):
            px[200][100] = white

        def bright_everywhere(px):
            for y in range(56, 256, 2):
                for x in range(0, 320):
                    px[y][x] = yellow

        def high_value(px):
            px[10][10] = 99

        cases = [
            ("a bright pixel behind the menu", bright_menu, "menu area"),
            ("a bright picture", bright_everywhere, "too bright"),
            ("a pixel above 31", high_value, "above 31"),
        ]
        for what, mutate, words in cases:
            with self.subTest(what):
                px = [row[:] for row in self.px]
                mutate(px)
                self.assertIn(words, self._check(px))

    def test_short_picture_is_reported(self):
        self.assertIn("must be 320x256", self._check(self.px[:200]))


if __name__ == "__main__":
    unittest.main()
