// The world map: 100 rooms of 1200 bytes in one array, and its two readers.
//
// Room r occupies bytes 1200r .. 1200r+1199 as 30 rows of 40 columns; rows
// 0..24 are the tile codes of the screen, row 25 columns 0..29 the room's
// name padded with '_'. The rooms form a 10x10 grid, room 0 at the top left.
#pragma once

constexpr int world_bytes = 120000;
constexpr int room_bytes = 1200;
constexpr int room_cols = 40;
constexpr int room_rows = 25;  // visible rows; rows 25..29 hold the name and nothing else
constexpr int name_offset = 1000;
constexpr int name_length = 30;
constexpr int room_count = 100;
constexpr int start_room = 51;

extern unsigned char maptmp[world_bytes];  // the world as read from "qzd.dat#map"
extern unsigned char map[world_bytes];     // the game's working copy

// Reads "qzd.dat#map" into maptmp (120000 bytes, packfile mode "rbp"). A
// shorter object leaves the rest of maptmp as it was.
void read_world();

// The byte of `map` at linear position pos; 0 (an empty cell) outside the world.
int get_map(int pos);

// The sheet index (tile code - 1) of cell (x, y) of `room`: -1 for an empty
// cell. The position is not limited to the room: a column or row beyond its
// edge reads the neighbouring bytes of the array. Outside the whole array it
// answers -1, an empty cell.
int get_block(int x, int y, int room);
