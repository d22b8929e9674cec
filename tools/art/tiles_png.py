"""Indexed (colour type 3, 8-bit) PNG writing and reading, standard library only.

The tile sheet, tileset and font are all 8-bit paletted pictures; the data-file
builder converts them further, so these files must stay plain and deterministic
(no time stamps, fixed compression level).
"""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_indexed(path, width, height, pixels, palette):
    """pixels: list of rows (each a sequence of ints 0..255); palette: 256 (r, g, b) in 0..255."""
    if len(pixels) != height or any(len(row) != width for row in pixels):
        raise ValueError("%s: pixel rows do not match %dx%d" % (path, width, height))
    if len(palette) != 256:
        raise ValueError("%s: palette needs 256 entries, has %d" % (path, len(palette)))
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type None: keeps the output identical run to run
        raw.extend(row)
    plte = bytes(c for rgb in palette for c in rgb)
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    png += _chunk(b"PLTE", plte)
    png += _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def read_indexed(path):
    """Returns (width, height, rows, palette, colour_type, bit_depth) of an indexed PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG" % path)
    pos = 8
    idat = b""
    palette = []
    width = height = depth = ctype = None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if interlace:
                raise ValueError("%s: interlaced PNG not supported" % path)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if ctype != 3 or depth != 8:
        return width, height, None, palette, ctype, depth
    raw = zlib.decompress(idat)
    rows = []
    prev = bytearray(width)
    stride = width + 1
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        ftype, cur = line[0], bytearray(line[1:])
        for x in range(width):
            left = cur[x - 1] if x else 0
            up = prev[x]
            ul = prev[x - 1] if x else 0
            if ftype == 1:
                cur[x] = (cur[x] + left) & 255
            elif ftype == 2:
                cur[x] = (cur[x] + up) & 255
            elif ftype == 3:
                cur[x] = (cur[x] + (left + up) // 2) & 255
            elif ftype == 4:
                p = left + up - ul
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - ul)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else ul)
                cur[x] = (cur[x] + pred) & 255
        rows.append(list(cur))
        prev = cur
    return width, height, rows, palette, ctype, depth


def write_rgb(path, width, height, pixels):
    """Truecolour PNG for previews: pixels are rows of (r, g, b)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b in row:
            raw.extend((r, g, b))
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += _chunk(b"IDAT", zlib.compress(bytes(raw), 6))
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
