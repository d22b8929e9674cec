// Touching things: the pixel-exact contact of the player's image with item
// and deadly tiles, and death with its respawn.
#pragma once

// Tests the player's image against every item and deadly tile in the 5x5
// cells around him (step 3 of the player update, with the cells and the walk
// phase of this frame): collects items (the cell emptied, items + 1, the
// pickup sound; one pickup per cell however many pixels touch) and raises
// zundo.dying for a deadly tile. Only the image's inner 14x14 pixels count.
void contact_scan();

// Plays the death sound, flashes the player's colours for 25 retraces, takes
// a life and puts the player back where he entered the room, with the room's
// enemies spawned afresh. The game loop calls it at the end of a frame in
// which zundo.dying was raised.
void zundo_die();

// How many times each sound effect was started: what the player hears, for
// tests and tools. Not part of the game's state.
struct sound_counts {
    long collect;
    long die;
};
extern sound_counts sounds_started;
