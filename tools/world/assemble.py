#!/usr/bin/env python3
"""Puts hand-drawn rooms into the world map.

The world's source is content/world.tmx (a Tiled map of all 100 rooms, one
CSV layer of 400 x 250 cells, a cell's number is its tile code) with the room
names in content/rooms.txt. Rooms can also be drawn as text, one file per
room, tools/world/rooms/NN.room; this script copies every such room into
world.tmx and its name into rooms.txt, and leaves the other rooms as they are.

A .room file:

    # comments start with '#'
    name: The Great Hall
    legend:
      # 1        castle brick (every character but '.' must be listed)
      / 11       stair rising to the right
      Z 20       zombie spawn (enemy type 4)
      > 29       direction mark: right, speed 1
    map:
    ........................................   25 lines of exactly 40
    ...                                        characters; '.' is empty

Usage:
    assemble.py                 copy every rooms/NN.room into the world
    assemble.py --export NN ... write rooms/NN.room from the current world
    assemble.py --check         fail if world.tmx or rooms.txt differ from
                                what the .room files say
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(ROOT, 'content')
ROOMS = os.path.join(HERE, 'rooms')
TMX = os.path.join(CONTENT, 'world.tmx')
NAMES = os.path.join(CONTENT, 'rooms.txt')
W, H = 40, 25


def read_world():
    text = open(TMX).read()
    m = re.search(r'(<data encoding="csv">)(.*?)(</data>)', text, re.S)
    codes = [int(v) for v in m.group(2).replace('\n', '').split(',') if v.strip()]
    assert len(codes) == 400 * 250, 'world.tmx must hold 400 x 250 cells'
    names = {}
    for line in open(NAMES):
        line = line.rstrip('\n')
        if line[:2].isdigit() and line[2:3] == ' ':
            names[int(line[:2])] = line[3:]
    return text, m, codes, names


def write_world(text, m, codes, names):
    rows = [','.join(str(c) for c in codes[y * 400:(y + 1) * 400]) for y in range(250)]
    csv = '\n' + ',\n'.join(rows) + '\n'
    out = text[:m.start(2)] + csv + text[m.end(2):]
    with open(TMX, 'w') as f:
        f.write(out)
    with open(NAMES, 'w') as f:
        f.write('# Room names: a two-digit room number, a space, the name (at most 30 characters).\n')
        for r in range(100):
            f.write('%02d %s\n' % (r, names[r]))


def cell(codes, room, x, y):
    return (room // 10 * 25 + y) * 400 + room % 10 * 40 + x


def parse_room(path):
    name, legend, rows, section = None, {'.': 0}, [], None
    for number, raw in enumerate(open(path), 1):
        line = raw.rstrip('\n')
        where = '%s:%d: ' % (path, number)
        if section != 'map' and (not line.strip() or line.lstrip().startswith('#') and section != 'legend'):
            continue
        if line.startswith('name:'):
            name = line[5:].strip()
            section = None
        elif line.strip() == 'legend:':
            section = 'legend'
        elif line.strip() == 'map:':
            section = 'map'
        elif section == 'legend':
            parts = line.split()
            if len(parts) < 2 or len(parts[0]) != 1 or not parts[1].isdigit():
                sys.exit(where + 'a legend line is a character, a tile code and an optional comment')
            if parts[0] == '.':
                sys.exit(where + "'.' is always the empty cell")
            code = int(parts[1])
            if code > 255:
                sys.exit(where + 'tile codes end at 255')
            legend[parts[0]] = code
        elif section == 'map':
            if len(line) != W:
                sys.exit(where + 'a map line must be exactly 40 characters (it is %d)' % len(line))
            for c in line:
                if c not in legend:
                    sys.exit(where + "character '%s' is not in the legend" % c)
            rows.append([legend[c] for c in line])
        else:
            sys.exit(where + 'expected "name:", "legend:" or "map:"')
    if name is None or not name or len(name) > 30:
        sys.exit(path + ': needs a name of 1 to 30 characters')
    bad = set(name) & set('_<=>?')
    if bad or any(ord(c) < 32 or ord(c) > 126 for c in name):
        sys.exit(path + ': the name may not hold %s' % ''.join(sorted(bad)) or 'control characters')
    if len(rows) != H:
        sys.exit(path + ': the map must have exactly 25 lines (it has %d)' % len(rows))
    return name, rows


def room_files():
    found = {}
    if os.path.isdir(ROOMS):
        for f in sorted(os.listdir(ROOMS)):
            m = re.fullmatch(r'(\d\d)\.room', f)
            if m:
                found[int(m.group(1))] = os.path.join(ROOMS, f)
    return found


def assemble(codes, names):
    for room, path in room_files().items():
        name, rows = parse_room(path)
        names[room] = name
        for y in range(H):
            for x in range(W):
                codes[cell(codes, room, x, y)] = rows[y][x]


POOL = ('#%@&$ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'
        '/\\|-+=!:;,\'"`~^*()[]{}<>?')


def export(room, codes, names):
    grid = [[codes[cell(codes, room, x, y)] for x in range(W)] for y in range(H)]
    used = sorted({c for row in grid for c in row if c})
    if len(used) > len(POOL):
        sys.exit('room %d uses too many different tiles to export' % room)
    chars = dict(zip(used, POOL))
    chars[0] = '.'
    lines = ['# Room %d, exported from content/world.tmx' % room, 'name: ' + names[room], 'legend:']
    lines += ['  %s %d' % (chars[c], c) for c in used]
    lines.append('map:')
    lines += [''.join(chars[c] for c in row) for row in grid]
    os.makedirs(ROOMS, exist_ok=True)
    path = os.path.join(ROOMS, '%02d.room' % room)
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    print('wrote', path)


def main(args):
    text, m, codes, names = read_world()
    if args[:1] == ['--export']:
        for r in args[1:]:
            export(int(r), codes, names)
        return
    before = (list(codes), dict(names))
    assemble(codes, names)
    if args[:1] == ['--check']:
        if (codes, names) != before:
            sys.exit('content/world.tmx or rooms.txt differ from tools/world/rooms: run tools/world/assemble.py')
        print('world matches its room files')
        return
    write_world(text, m, codes, names)
    print('assembled %d rooms into %s' % (len(room_files()), TMX))


if __name__ == '__main__':
    main(sys.argv[1:])
