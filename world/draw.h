// Drawing a room into the back buffer in two layers, the tile variations and
// the animated tiles.
//
// The tile sheet `blocks` holds the image of code c at
// (8 * ((c-1) % 40), 200 + 8 * ((c-1) / 40)) and its variation image 32
// pixels higher. Cell (x, y) of a room is drawn at screen (8x, 8y - 4).
#pragma once

constexpr int vari_size = 1400;

// 0 or 32 per screen cell (40y + x): 32 shows the code's variation image.
// The same pattern serves every room; entries 1000..1399 are never read.
extern unsigned char vari[vari_size];

// Draws the current room (zundo.room) into bmp: filter 1 the back layer,
// 0 the front layer, -1 every cell including spawn and direction codes.
// No background is drawn; a room number outside 0..99 draws nothing.
// The flickering tile (code 33) draws eight values from the shared generator
// every time it is drawn: that is the game's rule, not a side effect to fix.
void draw_map(int filter);

// Seeds the shared generator with 42 and fills vari; once per game.
void re_vari();

// Turns the 8x8 sheet image at (x, y) by one pixel through the scratch cell
// at (8, 32): dx 1 right, dx -1 left, dy 1 down.
void scroll_block(int x, int y, int dx, int dy);

// Moves the eight animated images (conveyors, codes 82 and 88 and their
// variations) one step; once per frame.
void skrollaa();
