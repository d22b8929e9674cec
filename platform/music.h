// The music player: tracker modules from the datafile, played in the
// background on a share of the library's digital voices.
//
// The game's calls are those of a classic DOS module player (install, load,
// play with looping, stop, pause, resume, toggle, destroy, remove). Here
// libxmp decodes the module and renders it into one Allegro audio stream;
// the rest of the voices stay free for the sound effects. Without a sound
// driver (or headless) every call still keeps its state but nothing is heard.
#pragma once

// A loaded module: the bytes of the datafile object, checked by libxmp.
struct music_module;

// Takes `voices` of the library's digital voices for the music. Returns 0,
// or -1 when there is no sound output; the music is then silent.
int install_mod(int voices);

// Reads a module from a file or datafile object ("qzd.dat#module") through
// the packfile layer. Returns null when it cannot be read, is not a module
// that the player recognises by its content, or does not load whole.
music_module* load_mod(const char* filename);

// Starts the module from its beginning; `loop` nonzero repeats it forever.
void play_mod(music_module* module, int loop);
void stop_mod();

// Pausing keeps the position; resuming continues from it.
void pause_mod();
void resume_mod();
void toggle_pause_mode();

// Nonzero while a playing module is paused; 0 also when nothing plays.
int is_mod_paused();

void destroy_mod(music_module* module);
void remove_mod();
