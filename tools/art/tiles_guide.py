"""The level designer's guide (content/tiles.md) and the editor tileset (tiles.tsx),
both written from the same tables as the sheet, so they cannot drift apart."""

from tiles_props import TABLE, role, drawn_in_back, enemy_type, DIRECTIONS, SCROLLING

ZONES = [
    ("castle", "Castle",
     "Blue-grey stone halls. Build walls from 1 (brick) with 15 as the walking surface of a "
     "stone floor, 7 for dark filled masses, 2 for single dressed blocks, 9 for columns "
     "(stack them), 31 for mossy patches. Stairs 10/11 are cut from the brick of code 1: "
     "fill the cells under a staircase with 1. Ledges 3, 5, 6, 8, 12, 13 and the background "
     "beam 4; hang 40 (chain) and 68 (torch) in open space by a wall, 69 (iron bars) fills "
     "a dungeon opening, 16 is a window for open wall areas behind the actors. Hazards: 14 (floor spikes), 64 (flames)."),
    ("caves", "Caves",
     "Brown rock. 35 is the rock surface (walkable top), 34 the rock under it, 36 deep rock "
     "for large masses, 72 rubble, 43 layered sandstone, 70 soil, 42 rock with a crystal vein "
     "(sprinkle among 34). Ledges 38, 39 (mossy), 41 (mine rails), 65 (fungus) and the "
     "background scaffold 37. Hang 74 (stalactites) and 95 (roots) under ceilings; 84 is a "
     "crystal cluster for the back. Hazards: 71 (lava, place it in a pit with rock around), "
     "98 (spikes hanging from a ceiling)."),
    ("factory", "Factory",
     "Steel. 73 riveted plate for walls and floors, 97 rusty plate to break it up, 79 warning "
     "stripes for edges, 86 vents, 87 machine casing, 93 control panels, 94 crates. Walkways "
     "85 (girder), 96 (grating), 109 (truss), 110 (pipe), 111 (striped ledge), 112 (shelf), "
     "83 (background catwalk). Conveyors 66 (carries left) and 67 (carries right) are used "
     "in horizontal runs. Stairs 130/131 in steel: fill under them with 73. Decoration: 81 "
     "vertical pipe behind the actors (stack it), 132 cables, 133 crane hook (put 40 chain "
     "above it), 82 water channel behind the actors (runs right), 88 waterfall (runs down, "
     "stack it; end it in 82 or 71). Hazard: 33 (electric field; flickers)."),
    ("garden", "Garden",
     "Outdoors. 108 is grass on earth (the walking surface), 117 the soil under it; 118 hedge "
     "(also tree crowns), 127 tree trunk (stack it), 128 red garden brick, 129 cobbles, 143 "
     "log wall, 80 hay bale (the only floor that survives any fall: put it at the foot of a "
     "long drop). Ledges 113 (branch), 114 (turf), 115 (fence rail), 119 (rope bridge), 120 "
     "(flower box), 121 (log), 122 (tree-top canopy). Slopes 158/159 are cut from soil 117: "
     "fill under them with 117. Scenery in front of the player: 148 grass, 149 flowers, 151 "
     "ivy, 153 picket fence. Hazard: 99 (thorn bramble)."),
    ("ice", "Ice",
     "Frozen caverns and sky. 145 is snow on rock (walking surface), 144 ice block, 146 packed "
     "snow, 147 deep ice for large masses, 154 frozen brick, 155 crystal ice, 160 glacier wall "
     "(drawn behind the actors but still solid). Ledges 123 (ice shelf), 124 (snowy plank), "
     "125 (ledge with icicles), 126 (snowy pine branch), 150 (cloud), 152 (frosted slab), 142 "
     "(background ice bridge). Hang 156 icicles under ceilings; 157 snowflakes in the air. Use "
     "the stone stairs 10/11 or steel 130/131 here."),
    ("any", "Any zone", "32 looks like a ghostly dotted ledge: walking onto it from the side, the "
     "player stands on it; falling onto it, he drops straight through. Use it for trick floors "
     "and one-way drops."),
    ("item", "Items",
     "The 160 collectables. They are drawn in the flashing colour, so every item flashes "
     "through seven colours in play; place exactly 160 item cells in the world. 44-49 also "
     "fall like snow in the closing sequence."),
    ("editor", "Editor marks (never drawn in play)",
     "Spawn marks show the enemy type as two digits on a dark box with a bright bar on top. "
     "Direction marks are magenta arrows: a single arrow moves an enemy at speed 1, a double "
     "arrow at speed 2. Spawn scanning ignores the bottom row (row 24) of a room."),
]

ROLE_TEXT = {
    "wall": "wall", "platform": "platform", "decoration": "decoration", "item": "item",
    "hazard": "hazard (deadly)", "conveyor": "conveyor", "stair": "stair",
    "spawn": "spawn", "direction": "direction mark", "phantom": "trick ledge",
}


def describe_role(code):
    r = role(code)
    air, passable, kind, ramp, _ = TABLE[code]
    text = ROLE_TEXT[r]
    if r == "stair":
        text += " rising " + ("left" if ramp == 1 else "right")
    elif r == "conveyor":
        text += " carrying " + ("left" if kind == 4 else "right")
    elif r == "spawn":
        text += " of enemy type %d" % enemy_type(code)
    elif r == "direction":
        d, s = DIRECTIONS[code]
        text += ": %s, speed %d" % (d, s)
    elif r == "wall" and code == 80:
        text += ", soft landing"
    if r not in ("spawn", "direction"):
        text += ", " + ("back" if drawn_in_back(code) else "front")
    if code in SCROLLING:
        text += ", scrolls " + SCROLLING[code]
    return text


def guide(art):
    out = ["# Tile guide", "",
           "Tile codes of the world map, one per 8x8 cell; in the editor, tile id = code - 1 "
           "and gid = code (firstgid 1). About half of all cells show a worn variation of "
           "their tile automatically; the variation never changes a tile's shape.", "",
           "Roles: **wall** blocks the player from every side; **platform** carries him but "
           "is walked through sideways (its walking surface is the cell's top row); "
           "**decoration** is scenery with no effect; **hazard** kills on pixel contact; "
           "**item** is collected on contact; **stair** is a 45-degree slope the player walks "
           "up and down (chain stair cells diagonally, one cell across and one up, and fill "
           "the cells under them with the wall named for the zone); **conveyor** carries a "
           "player standing on it.", "",
           "Layer: **front** tiles are drawn over the player and enemies, **back** tiles "
           "behind them. Front decorations are kept see-through for that reason.", "",
           "A long fall kills (about 10 cells); landing on code 80 never does.", "",
           "Danger is always drawn the same way: every deadly spike is steel grey with light "
           "tips (14 on floors, 98 under ceilings), fire and lava glow orange (64, 71), thorns "
           "are dark green with red (99), the electric field is blue static (33). Brown "
           "stalactites (74), icicles (156) and torches (68) are harmless scenery.", "",
           "Screen edges: only the lower half of room row 0 is visible, and the status line "
           "covers the lower half of row 24, so keep items and hazards out of those two rows.", ""]
    for key, title, note in ZONES:
        codes = [c for c in range(1, 161) if art[c]["zone"] == key]
        out += ["## " + title, "", note, "", "| code | role | shows |", "|---|---|---|"]
        for c in codes:
            out.append("| %d | %s | %s |" % (c, describe_role(c), art[c]["name"]))
        out.append("")
    return "\n".join(out)


def tsx(art):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<tileset version="1.10" tiledversion="1.10.2" name="tiles" tilewidth="8" '
             'tileheight="8" tilecount="160" columns="40">',
             ' <image source="tileset.png" width="320" height="32"/>']
    for c in range(1, 161):
        name = art[c]["name"].replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")
        lines += [' <tile id="%d">' % (c - 1), "  <properties>",
                  '   <property name="code" type="int" value="%d"/>' % c,
                  '   <property name="role" value="%s"/>' % describe_role(c),
                  '   <property name="shows" value="%s"/>' % name,
                  "  </properties>", " </tile>"]
    lines.append("</tileset>")
    return "\n".join(lines) + "\n"
