/*
 * Holds the world as read in maptmp and the working copy in map, which both readers consult with
 * bounds checks.
 */
#include "world/map.h"

#include <allegro.h>

unsigned char maptmp[world_bytes];
unsigned char map[world_bytes];

void read_world()
{
    if (PACKFILE* f = pack_fopen("qzd.dat#map", "rbp")) {
        pack_fread(maptmp, world_bytes, f);
        pack_fclose(f);
    }
}

int get_map(int pos)
{
    if (pos < 0 || pos >= world_bytes)
        return 0;
    return map[pos];
}

int get_block(int x, int y, int room)
{
    // Room 2, row 3, column 5 gives 2400 + 120 + 5 = 2525.
    const long pos = 1200L * room + 40L * y + x;
    if (pos < 0 || pos >= world_bytes)
        return -1;
    // Tile code 0 thus gives -1, the same as out of range.
    return map[pos] - 1;
}
