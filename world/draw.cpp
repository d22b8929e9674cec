// Placeholder: room drawing is being written.
#include "world/draw.h"

#include "world/random.h"

unsigned char vari[vari_size];

void draw_map(int) {}

void re_vari()
{
    qzd_srandom(42);
}

void scroll_block(int, int, int, int) {}

void skrollaa() {}
