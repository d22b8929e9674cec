/*
 * Empties Allegro's key buffer, then marks every key in its key array as released.
 */
#include "platform/keyboard.h"

#include <allegro.h>

void clear_keyboard()
{
    clear_keybuf();
    for (int k = 0; k < KEY_MAX; ++k)
        key[k] = 0;
}
