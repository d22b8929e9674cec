// Placeholder: the enemies are being written.
#include "enemies/nasta.h"

nasta_slot nasta[nasta_count];
int frame[40];
int mir[40];

void init_frames() {}
void clear_nastas()
{
    for (auto& n : nasta)
        n.type = 0;
}
void set_nastas()
{
    clear_nastas();
}
int add_nasta(int, int, int)
{
    return 0;
}
void move_nastas() {}
