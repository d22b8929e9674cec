// Placeholder: the player's physics is being written.
#include "play/zundo.h"

zundo_record zundo;

void init_zundo()
{
    zundo = zundo_record{};
    zundo.x = 290;
    zundo.y = 120;
    zundo.lives = 8;
    zundo.facing = 1;
    zundo.start_x = 290;
    zundo.start_y = 120;
    zundo.room = 51;
}

void zundo_update_first() {}
void zundo_update_second() {}
int zundo_jump()
{
    return 1;
}
void zundo_muck() {}
