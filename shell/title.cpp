#include "shell/title.h"

#include <allegro.h>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "play/game.h"
#include "screens/hiscore.h"
#include "screens/information.h"
#include "shell/resources.h"
#include "shell/text.h"
#include "world/map.h"

void title_menu()
{
    // "SPACE" dips three pixels for three passes every 64, after a quiet
    // time of 560 passes that every return from another screen restarts.
    int bounce_count = -500;
    int bounce_offset = 0;
    for (;;) {
        if (key[KEY_X] || quit_requested)
            return;
        ++bounce_count;
        // From 61 the offset rises by one each pass, to 1, 2 and 3 at counts 61..63; at 64 it
        // would reach 4, but both are reset to 0 in that same pass.
        if (bounce_count > 60)
            ++bounce_offset;
        if (bounce_count == 64) {
            bounce_count = 0;
            bounce_offset = 0;
        }

        blit(title, bmp, 0, 56, 0, 0, 320, 200);
        teksti(bmp, "QUAXEL ZUNDO", 80, 120);
        teksti(bmp, "Press       To Start", 80, 130);
        teksti(bmp, "SPACE", 104, 130 + bounce_offset);
        teksti(bmp, "H - Top Hundred Highest Scores", 80, 150);
        teksti(bmp, "I - Game Information", 80, 160);
        teksti(bmp, "X - Exit To System", 80, 170);
        teksti(bmp, joystik ? "(J)oystick On" : "(J)oystick Off", 80, 190);
        display_present(bmp);
        vvsync();

        bool fire = false;
        if (joystik) {
            poll_joystick();
            fire = joy[0].button[0].b || joy[0].button[1].b;
        }
        if (key[KEY_SPACE] || fire) {
            // Every game starts from the stored world.
            read_world();
            game();
            hiscore(1);
            bounce_count = -500;
        }
        if (key[KEY_H]) {
            hiscore(0);
            bounce_count = -500;
        }
        if (key[KEY_I]) {
            information();
            bounce_count = -500;
        }
        if (key[KEY_J]) {
            if (joystik) {
                joystik = 0;
                remove_joystick();
            } else {
                joystik = 1;
                install_joystick(JOY_TYPE_AUTODETECT);
            }
            clear_keyboard();
        }
    }
}
