// Keyboard clearing as the game expects it.
//
// The game clears the keyboard after a toggle key and in the message box, and
// relies on that clearing to mark every key as released until the keyboard
// reports it down again. Allegro's clear_keybuf only empties the key buffer
// here, so this also releases the key-state array.
#pragma once

void clear_keyboard();
