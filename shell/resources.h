// Everything start-up loads once and the whole program shares: the back
// buffer, the four pictures, the game palette, the music and the two sound
// effects, and the joystick switch. Filled by start-up (shell/startup.cpp);
// nothing here is freed between games.
#pragma once

#include <allegro.h>

struct music_module;

extern BITMAP* bmp;      // back buffer, 320x200: every screen is drawn here first
extern BITMAP* sprites;  // sprite sheet ("bobs"), colours remapped at load
extern BITMAP* blocks;   // tile sheet ("blocks"); its palette is the game's base palette
extern BITMAP* qzdfont;  // font sheet ("font"): 4x8 glyphs in game colours
extern BITMAP* title;    // title picture ("title"), colours moved to 128..159

extern PALETTE pal;   // the game palette, assembled once at start-up
extern PALETTE pal2;  // scratch: receives the other pictures' palettes

extern music_module* module;  // the music ("module")
extern SAMPLE* die;           // death sound ("die")
extern SAMPLE* collect;       // item pickup sound ("collect")

// Joystick in use (1) or not (0); toggled with J at the title and in a game.
extern unsigned char joystik;
