/*
 * Draws text from the font sheet into a bitmap, shows a framed message box over the back buffer,
 * and paces every wait on the display's retrace.
 */
#include "shell/text.h"

#include <allegro.h>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "shell/resources.h"

int teksti(BITMAP* dest, const char* text, int x, int y)
{
    int column = 0;
    int line = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const int c = static_cast<signed char>(*p);
        if (c == '\n')
            ++line;
        // Characters 32..96 come from glyph row 128 at x = 4 * (c - 32), and those above 96 from
        // row 136 at x = 4 * (c - 97): 'A' (65) is x 132 on row 128, and 'a' (97) is x 0 on row
        // 136.
        int g = c - 32;
        int glyph_row = 128;
        if (g > 64) {
            g -= 65;
            glyph_row = 136;
        }
        const int dx = x + 4 * column;
        const int dy = y + 10 * line;
        // A negative g addresses left of the sheet; the clipped copy draws nothing.
        masked_blit(qzdfont, dest, 4 * g, glyph_row, dx, dy, 4, 8);
        if (c == '_')
            hline(dest, dx - 1, dy + 8, dx + 2, 1);
        ++column;
    }
    return line;
}

void window(const char* text, int frames)
{
    rectfill(bmp, 130, 90, 190, 110, 0);
    rect(bmp, 130, 90, 190, 110, 1);
    teksti(bmp, text, 140, 96);
    display_present(bmp);
    for (int i = 0; i < 10; ++i)
        vvsync();
    clear_keyboard();
    if (frames < 0) {
        while (!keypressed() && !quit_requested)
            idle_poll();
    }
    for (int i = 0; i < frames; ++i)
        vvsync();
}

void vvsync()
{
    retrace_wait();
}
