"""The rooms drawn by hand, and the touches made after all rooms are built:
the long drops onto hay, the large enemy of room 89, the mirror clone, and
the count of exactly 160 items."""

HAND = {51}


def build(n, Room, m):
    return BUILDERS[n](Room, m)


def build_51(Room, m):
    """Castle Gatehouse, the start: two terraces with stairs down into a pit
    whose trap door leads to the dungeon below, a ladder up to the tower
    above. The player starts on the right terrace at column 36, row 15."""
    room = Room(51)
    m.frame(room)
    m.open_door(room, 'L', 15)
    m.open_door(room, 'R', 15)
    m.terrace(room, 'L', 15, 8, 'stairs')
    m.terrace(room, 'R', 15, 8, 'stairs')
    m.shaft_down(room, m.SHAFTS[51])
    up = m.SHAFTS[41]
    m.shaft_up(room, up)
    m.ladder(room, up, 4, 15, width=4)
    for c in (up - 1, up + m.SHAFT_W):
        for r in range(2, 12):
            room.put(c, r, 'S')
    for c, r in ((4, 12), (14, 9), (34, 11), (24, 3)):
        room.put(c, r, 't')
    for c in (6, 33):
        room.put(c, 6, 'w')
        room.put(c, 7, 'w')
    room.item(up + 3, 8)
    # The first thing a new player does is walk: the first item is on the way.
    room.item(33, 14)
    room.item(m.SHAFTS[51] + 1, 22)
    return room


BUILDERS = {51: build_51}


def long_drop(rooms, m, top, middle, bottom, col):
    a, b, c = rooms[top], rooms[middle], rooms[bottom]
    for x in range(col, col + 3):
        for r in range(22, 25):
            a.put(x, r, ' ')
        for r in range(0, 25):
            if b.get(x, r) != ' ':
                b.put(x, r, ' ')
        c.put(x, 0, ' ')
        c.put(x, 1, ' ')
        for r in range(2, 22):
            if c.get(x, r) in '=-':
                c.put(x, r, ' ')
    for x in range(col - 2, col + 5):
        c.put(x, 22, 'H')
    for x in range(col, col + 3):
        for r in range(2, 22):
            c.put(x, r, ' ')
    # Items lost to the shafts are given back below.
    for room in (a, b, c):
        room.items = [(x, r) for (x, r) in room.items if room.get(x, r) == '*']


def finish(rooms, m):
    for top, middle, bottom, col in m.LONG_DROPS:
        long_drop(rooms, m, top, middle, bottom, col)
    # The large demon skull of room 89 floats up and down over its hoard.
    r89 = rooms[89]
    for c in range(26, 34):
        for r in range(3, 21):
            if r89.get(c, r) not in m.SOLID_CHARS:
                r89.put(c, r, ' ')
    m.hover(r89, 23, 30, 5, 17)
    # The mirror clone haunts the castle's west hall.
    r50 = rooms[50]
    for c in range(m.W):
        if r50.get(c, 20) in 'rlRL':
            r50.put(c, 20, ' ')
        r50.codes.pop((c, 20), None)
    m.patrol(r50, 11, 20, 12, 24)
    balance(rooms, m)


def balance(rooms, m):
    for room in rooms.values():
        room.items = [(c, r) for r in range(m.H) for c in range(m.W)
                      if room.g[r][c] == '*' and (c, r) not in room.codes]
    total = sum(len(r.items) for r in rooms.values())
    order = sorted(rooms, key=lambda n: (m.grid_dist(n), n))
    # Too many: take the second item of the rooms nearest the start.
    for n in order:
        if total <= 160:
            break
        room = rooms[n]
        if len(room.items) >= 2 and n != 51:
            c, r = room.items.pop()
            room.put(c, r, ' ')
            total -= 1
    # Too few: a bonus beside an item of the farthest rooms.
    for n in reversed(order):
        if total >= 160:
            break
        room = rooms[n]
        for (c, r) in list(room.items):
            for dc in (2, -2, 3, -3):
                if room.get(c + dc, r) == ' ' and 3 <= c + dc <= 36:
                    room.item(c + dc, r)
                    total += 1
                    break
            break
