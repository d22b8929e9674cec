// The hall of fame: the 100 best results, kept in hiscore.dat.
#pragma once

// mode 1: rank the game just played, take a name if it qualifies, save the
// table; then (both modes) show the list until ESC.
void hiscore(int mode);
