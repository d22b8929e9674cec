// Bitmap text, the message box and the retrace wait: what every screen uses
// to write and to keep time.
#pragma once

struct BITMAP;

// Draws a zero-terminated text with the 4x8 font sheet `qzdfont`, first glyph
// at (x, y). Characters are signed bytes; anything outside 32..127 takes its
// column but draws nothing. A newline moves 10 pixels down without returning
// to the left. Returns the number of newlines.
int teksti(BITMAP* dest, const char* text, int x, int y);

// Shows `text` in the message box over the back buffer and waits: 10
// retraces, then (frames < 0) for a key pressed after those 10, then
// `frames` more retraces. The key that ends the wait stays in the buffer.
void window(const char* text, int frames);

// Waits for the next vertical retrace: the only pacing of the program.
void vvsync();
