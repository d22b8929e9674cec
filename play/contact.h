// Touching things: the pixel-exact contact of the player's image with item
// and deadly tiles, and death with its respawn.
#pragma once

// Tests the player's image against every item and deadly tile in the 5x5
// cells around him: collects items (with the pickup sound) and raises
// zundo.dying for a deadly tile. Only the image's inner 14x14 pixels count.
void contact_scan();

// Plays the death sound, flashes the player's colours for 25 retraces, takes
// a life and puts the player back where he entered the room, with the room's
// enemies spawned afresh.
void zundo_die();
