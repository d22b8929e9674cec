// Placeholder: the tile property table is being written.
#include "world/blockdat.h"

block_entry block[block_table_size];
int blokki = 0;

void makeblock(int air, int passable, int kind, int layer)
{
    block[blokki] = block_entry{air, passable, kind, 0, layer};
    ++blokki;
}

void init_blockdat()
{
    blokki = 0;
}
