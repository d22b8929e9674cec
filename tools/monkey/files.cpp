// monkey_files: the hall of fame's save after a game, over and over, with
// the game's own hiscore(1), headless, for tests that kill it, fill its disk
// or take its folder away while it writes.
//
//   monkey_files save DIR [--once]
//
// In DIR, plays "games" whose results beat every earlier one (game n has n
// items, where n follows the best result already in DIR/hiscore.dat) and
// after each calls hiscore(1) as the title menu does: the file is read, the
// result ranked and named (ENTER at once), the table saved, the list left
// with ESC. After each call it prints "saved N" when hiscore.dat then reads
// back with game N at rank 1, or "not saved N" when it does not (a full
// disk, a folder that cannot be written). With --once it stops after one
// game, with status 0 when it was saved and 3 when not; otherwise it runs
// until it is killed.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/pacing.h"
#include "play/zundo.h"
#include "qzd_config.h"
#include "screens/hiscore.h"
#include "shell/resources.h"

namespace {

// The name entry waits for a key: ENTER at once, and ESC held for the list
// that follows.
void answer_when_waiting(bool retrace)
{
    if (!retrace && !keypressed()) {
        simulate_keypress((KEY_ENTER << 8) | 13);
        key[KEY_ESC] = 1;
    }
}

// No keyboard driver headless: these hooks let readkey take the keys that
// simulate_keypress puts into the buffer.
int nothing_waiting()
{
    return 0;
}
int nothing_read()
{
    return 0;
}

// The best result in hiscore.dat: the items at rank 1, or 0.
int best_items()
{
    packfile_password(qzd_hiscore_password);
    hiscore_entry table[hiscore_count];
    const hiscore_read got = hiscore_load(table);
    packfile_password(qzd_data_password);
    return got == hiscore_read::read ? table[0].items : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || std::strcmp(argv[1], "save") != 0 || (argc == 4 && std::strcmp(argv[3], "--once") != 0) ||
        argc > 4) {
        std::fprintf(stderr, "usage: monkey_files save DIR [--once]\n");
        return 2;
    }
    const bool once = argc == 4;
    std::error_code failed;
    std::filesystem::current_path(argv[2], failed);
    if (failed) {
        std::fprintf(stderr, "monkey_files: %s: %s\n", argv[2], failed.message().c_str());
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "monkey_files: cannot start the library\n");
        return 2;
    }
    headless = true;
    headless_tick = answer_when_waiting;
    install_keyboard_hooks(nothing_waiting, nothing_read);
    packfile_password(qzd_data_password);
    bmp = create_bitmap_ex(8, 320, 200);
    title = create_bitmap_ex(8, 320, 256);
    qzdfont = create_bitmap_ex(8, 260, 144);
    clear_bitmap(title);
    clear_bitmap(qzdfont);

    for (int n = best_items() + 1;; ++n) {
        zundo.items = n;
        zundo.rooms = n % 101;
        zundo.elapsed = n;
        key[KEY_ESC] = 1;  // leaves the list at once if no name is asked for
        hiscore(1);
        const bool saved = best_items() == n;
        std::printf("%s %d\n", saved ? "saved" : "not saved", n);
        std::fflush(stdout);
        if (once)
            return saved ? 0 : 3;
    }
}
