/*
 * Defines the shared resources and runs start-up in a fixed order: library, datafile and password,
 * sound choice, sounds, display, pictures and palette, map check, then the title menu and
 * teardown. The sound device comes from the first byte of sound.cfg, or from a digit menu on the
 * first run whose answer is then saved. Every failure prints a message, shuts the library down and
 * still returns 0. Pictures and sounds pass the objcheck tests before their loaders run.
 */
#include "shell/startup.h"

#include <allegro.h>

#include <cstdio>

#include "platform/display.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "qzd_config.h"
#include "shell/objcheck.h"
#include "shell/resources.h"
#include "shell/title.h"
#include "world/map.h"

BITMAP* bmp = nullptr;
BITMAP* sprites = nullptr;
BITMAP* blocks = nullptr;
BITMAP* qzdfont = nullptr;
BITMAP* title = nullptr;
PALETTE pal;
PALETTE pal2;
music_module* module = nullptr;
SAMPLE* die = nullptr;
SAMPLE* collect = nullptr;
unsigned char joystik = 0;

namespace {

constexpr const char* menu_lines[12] = {
    "Select Digital Sound Device:\n",
    "\n",
    "1. None\n",
    "2. Autodetect\n",
    "3. Sound Blaster (Autodetect Type)\n",
    "4. Sound Blaster 1.0\n",
    "5. Sound Blaster 1.5\n",
    "6. Sound Blaster 2.0\n",
    "7. Sound Blaster Pro\n",
    "8. Sound Blaster 16\n",
    "9. ESS AudioDrive\n",
    "0. Ensoniq Soundscape\n",
};

// The digit keys of the main keyboard in the order the menu looks at them.
constexpr int menu_keys[10] = {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9, KEY_0};
// KEY_0 comes last and gives 0, matching the menu's last entry.
constexpr int menu_values[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

// The menu's text screen: the twelve lines in the library's own 8x8 font,
// light grey on black, as a text mode would show them.
void show_menu_screen()
{
    // Without a display the menu appears only on standard output.
    if (headless)
        return;
    BITMAP* page = create_bitmap_ex(8, screen_w, screen_h);
    if (!page)
        return;
    set_palette(default_palette);
    clear_to_color(page, 0);
    for (int i = 0; i < 12; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%s", menu_lines[i]);
        // The strings carry newlines for stdout; they are cut off here so the font does not draw
        // them.
        for (char* p = line; *p; ++p)
            if (*p == '\n')
                *p = '\0';
        textout_ex(page, font, line, 8, 8 + 12 * i, 7, -1);
    }
    display_present(page);
    destroy_bitmap(page);
}

// Reads one object into a sample, or reports it by name. The library's
// loaders trust the lengths in a file, so they only see checked objects.
const char* load_sample_object(SAMPLE** into, const char* object, const char* name)
{
    *into = object_is_wav(object) ? load_wav(object) : nullptr;
    // Null on success, else the object's name for the failure message.
    return *into ? nullptr : name;
}

const char* load_picture(BITMAP** into, const char* object, const char* name, RGB* palette)
{
    *into = object_is_lbm(object) ? load_lbm(object, palette) : nullptr;
    // Only 8-bit pictures fit the palette remapping, so any other depth is freed and counted as a
    // failure.
    if (*into && bitmap_color_depth(*into) != 8) {
        destroy_bitmap(*into);
        *into = nullptr;
    }
    return *into ? nullptr : name;
}

}  // namespace

int device_menu()
{
    for (const char* line : menu_lines)
        std::fputs(line, stdout);
    std::fflush(stdout);
    show_menu_screen();
    int choice = no_sound_choice;
    while (choice == no_sound_choice) {
        // When several digits are held, the last in menu_keys order wins, so 0 beats 9.
        for (int i = 0; i < 10; ++i)
            if (key[menu_keys[i]])
                choice = menu_values[i];
        if (choice != no_sound_choice)
            break;
        if (quit_requested)
            return -1;
        idle_poll();
    }
    return choice;
}

int digi_driver_for(int choice)
{
    // Only entry 1 means no sound; 0 and 2..9, the named cards included, all autodetect.
    return choice == 1 ? DIGI_NONE : DIGI_AUTODETECT;
}

int install_digi(int driver)
{
    // The path argument is ignored by the library; the original passed one character.
    return install_sound(driver, MIDI_NONE, ".");
}

int sound_setup(sound_installer install)
{
    int choice = no_sound_choice;
    const bool stored = exists("sound.cfg") != 0;
    if (stored) {
        if (PACKFILE* f = pack_fopen("sound.cfg", "rb")) {
            unsigned char byte = 0;
            // An empty file leaves the choice at no_sound_choice.
            if (pack_fread(&byte, 1, f) == 1)
                choice = byte;
            pack_fclose(f);
        }
    } else {
        // Only the first run opens the window here, for the menu screen.
        if (display_open() != 0)
            return -1;
        choice = device_menu();
        if (choice < 0)
            return -1;
    }
    // A stored byte above 9 installs no sound driver and is not an error.
    if (choice >= 0 && choice <= 9) {
        if (install(digi_driver_for(choice)) == -1)
            return -1;
    }
    // The choice is written only when no file existed, so it is asked once and kept; a failed
    // write is ignored.
    if (!stored) {
        if (PACKFILE* f = pack_fopen("sound.cfg", "wb")) {
            const unsigned char byte = static_cast<unsigned char>(choice);
            pack_fwrite(&byte, 1, f);
            pack_fclose(f);
        }
    }
    return 0;
}

void remap_sprites(BITMAP* sheet)
{
    for (int x = 0; x < sheet->w; ++x) {
        for (int y = 0; y < sheet->h; ++y) {
            const int v = getpixel(sheet, x, y);
            // Zero stays as it is, so those pixels are not moved.
            if (v <= 0)
                continue;
            int to = 0;
            // Pixels in the top-left 128x48 area move up by 48, the rest by 16, except value 3,
            // whose 19 becomes 15.
            if (x <= 127 && y <= 47)
                to = v + 48;
            else
                to = v + 16 == 19 ? 15 : v + 16;
            putpixel(sheet, x, y, to & 0xff);
        }
    }
}

void remap_title(BITMAP* picture)
{
    // Every pixel moves up by 128, so the title's colours 0..31 land on 128..159, where
    // assemble_palette puts the title palette; values of 128 and above wrap.
    for (int x = 0; x < picture->w; ++x)
        for (int y = 0; y < picture->h; ++y)
            putpixel(picture, x, y, (getpixel(picture, x, y) + 128) & 0xff);
}

void assemble_palette(const PALETTE sprite_pal, const PALETTE title_pal)
{
    // pal already holds the blocks palette; sprite entries 0..31 go to 16..47 and title entries
    // 0..31 to 128..159, and entries 49..51 are then set directly.
    for (int i = 0; i < 32; ++i) {
        pal[16 + i] = sprite_pal[i];
        pal[128 + i] = title_pal[i];
    }
    pal[49] = RGB{24, 24, 24, 0};
    pal[50] = RGB{63, 38, 32, 0};
    pal[51] = RGB{36, 16, 8, 0};
}

const char* load_sounds()
{
    if (const char* bad = load_sample_object(&die, "qzd.dat#die", "die"))
        return bad;
    if (const char* bad = load_sample_object(&collect, "qzd.dat#collect", "collect"))
        return bad;
    module = load_mod("qzd.dat#module");
    return module ? nullptr : "module";
}

const char* load_pictures()
{
    // The back buffer is created once and reused if this runs again.
    if (!bmp)
        bmp = create_bitmap_ex(8, 320, 200);
    PALETTE sprite_pal;
    if (const char* bad = load_picture(&sprites, "qzd.dat#bobs", "bobs", pal2))
        return bad;
    // pal2 is loaded again by the font and the title, so the sprite palette is copied out first.
    for (int i = 0; i < PAL_SIZE; ++i)
        sprite_pal[i] = pal2[i];
    if (const char* bad = load_picture(&blocks, "qzd.dat#blocks", "blocks", pal))
        return bad;
    // Minimum sizes are checked before remapping; a picture that is too small is reported by its
    // object name.
    if (blocks->w < 320 || blocks->h < 232)
        return "blocks";
    if (sprites->w < 320 || sprites->h < 240)
        return "bobs";
    remap_sprites(sprites);
    if (const char* bad = load_picture(&qzdfont, "qzd.dat#font", "font", pal2))
        return bad;
    if (qzdfont->w < 260 || qzdfont->h < 144)
        return "font";
    if (const char* bad = load_picture(&title, "qzd.dat#title", "title", pal2))
        return bad;
    if (title->w < 320 || title->h < 256)
        return "title";
    remap_title(title);
    // pal2 holds the title's palette here, since the title was loaded last.
    assemble_palette(sprite_pal, pal2);
    return nullptr;
}

const char* check_map()
{
    PACKFILE* f = pack_fopen("qzd.dat#map", "rbp");
    if (!f)
        return "map";
    // One byte more than world_bytes is asked for, so a count of exactly world_bytes shows the
    // object is neither short nor long.
    static unsigned char probe[world_bytes + 1];
    const long got = pack_fread(probe, sizeof probe, f);
    pack_fclose(f);
    return got == world_bytes ? nullptr : "map";
}

namespace {

// A start-up failure: the message, then the library down. Status stays 0.
int fail(const char* message)
{
    std::fputs(message, stdout);
    std::fflush(stdout);
    allegro_exit();
    return 0;
}

int fail_object(const char* name)
{
    std::printf("qzd.dat: the object \"%s\" is missing or cannot be loaded\n", name);
    std::fflush(stdout);
    allegro_exit();
    return 0;
}

}  // namespace

int run_program()
{
    if (allegro_init() != 0) {
        // No display (or no system driver): the library cannot be used at all,
        // not even to shut it down.
        if (allegro_error[0] != '\0')
            std::fputs(allegro_error, stdout);
        else
            std::fputs("cannot open the game's window: no X display (is DISPLAY set?)\n", stdout);
        std::fflush(stdout);
        return 0;
    }
    // Checked before the password is set and before any object is opened.
    if (!exists("qzd.dat"))
        return fail("datafile not found");
    packfile_password(qzd_data_password);
    // The game draws all its text with its own bitmap font; the library's text
    // background only matters to the sound menu, which passes its own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    text_mode(-1);
#pragma GCC diagnostic pop
    install_keyboard();
    install_timer();

    // Sound comes before run_program opens the display; on the first run sound_setup opens it
    // itself for the menu.
    if (sound_setup(install_digi) != 0)
        return fail(allegro_error);
    reserve_voices(8, -1);
    install_mod(4);
    if (const char* bad = load_sounds())
        return fail_object(bad);

    if (display_open() != 0)
        return fail(allegro_error);
    if (const char* bad = load_pictures())
        return fail_object(bad);
    if (const char* bad = check_map())
        return fail_object(bad);
    set_pallete(pal);

    title_menu();

    // Only the sounds and the module are destroyed here; the bitmaps are left as they are when
    // allegro_exit runs.
    destroy_sample(die);
    destroy_sample(collect);
    destroy_mod(module);
    remove_mod();
    allegro_exit();
    return 0;
}
