// Start-up and shutdown: the sound device choice kept in sound.cfg, loading
// every resource from qzd.dat, the colour remaps and the game palette.
// main() runs run_program(); the pieces are separate so tests can drive them.
#pragma once

#include <allegro.h>

// The choice before anything was read or chosen; a made choice is 0..9.
constexpr int no_sound_choice = 100;

// The sound device menu: prints its twelve lines to standard output, shows
// them in the window as a text screen and waits for a digit key (1..9, 0).
// Of several digits held at once, the last in the order 1..9, 0 wins.
// Returns the digit, or -1 when the window was closed.
int device_menu();

// The driver that a stored choice installs on this platform: 1 is no sound,
// every other value 0..9 the platform's default device.
int digi_driver_for(int choice);

// Installs a digital driver; returns 0 or -1 (message in allegro_error).
using sound_installer = int (*)(int driver);
int install_digi(int driver);

// Start-up steps 6 to 9: take the choice from sound.cfg or from the menu,
// install its driver and, only after a successful installation of a choice
// made in the menu, write sound.cfg. A stored value outside 0..9 (or an empty
// file) installs nothing and leaves the file alone. Returns 0, or -1 when the
// driver failed (message in allegro_error) or the menu was closed.
int sound_setup(sound_installer install);

// Colour remaps of the sprite sheet and the title picture, so that their
// colours land on their own ranges of the game palette.
void remap_sprites(BITMAP* sheet);
void remap_title(BITMAP* picture);

// Builds `pal` from the tile sheet's palette (already in pal), the sprite
// palette and the title palette, plus the player's three fixed colours.
void assemble_palette(const PALETTE sprite_pal, const PALETTE title_pal);

// Loading from qzd.dat, in start-up's order: the samples and the module
// (before the graphics mode), then the back buffer and the four pictures with
// their remaps and the palette (after it). The world map is read at every
// game start; check_map makes sure now that it is there and whole. Each
// returns null, or the name of the first object that is missing or cannot
// be loaded.
const char* load_sounds();
const char* load_pictures();
const char* check_map();

// The whole program: start-up, title menu, shutdown. Always returns 0.
int run_program();
