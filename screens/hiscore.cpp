#include "screens/hiscore.h"

#include <allegro.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "play/zundo.h"
#include "qzd_config.h"
#include "shell/resources.h"
#include "shell/text.h"

namespace {

constexpr int name_field_spaces = 30;

// The hall-of-fame password is the packfile password for exactly as long as
// this lives; every way out of hiscore() puts the data password back.
struct hiscore_password {
    hiscore_password() { packfile_password(qzd_hiscore_password); }
    ~hiscore_password() { packfile_password(qzd_data_password); }
    hiscore_password(const hiscore_password&) = delete;
    hiscore_password& operator=(const hiscore_password&) = delete;
};

void put_le32(unsigned char* p, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

std::int32_t get_le32(const unsigned char* p)
{
    const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

// A name as text: up to its terminator, and never more than its 32 bytes,
// whatever a damaged file put there.
void name_text(const hiscore_entry& entry, char out[hiscore_name_bytes + 1])
{
    std::size_t n = 0;
    while (n < hiscore_name_bytes && entry.name[n] != '\0') {
        out[n] = entry.name[n];
        ++n;
    }
    out[n] = '\0';
}

bool path_taken(const char* path)
{
    struct stat st {};
    return lstat(path, &st) == 0;
}

// Flushes a file (or folder) to the disk, so that a rename after it cannot
// leave a name pointing at data that never arrived.
void sync_path(const char* path, int flags)
{
    const int fd = open(path, flags);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// Allegro scrambles a packfile's 4-byte header with a mask made from the
// password, and still reads files scrambled the old way (without the final
// 42). Its reader of those leaks its copy of the password on every file it
// opens. The game only ever writes the current way, so a hall of fame with an
// old-style header is not one of ours: it is refused before Allegro opens it
// (and so kept aside like any other unreadable file).
bool has_old_style_header(const char* path)
{
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    unsigned char b[4];
    const bool whole = std::fread(b, 1, sizeof b, f) == sizeof b;
    std::fclose(f);
    if (!whole)
        return false;
    const std::uint32_t header = std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
    std::uint32_t mask = 0;
    for (int i = 0; qzd_hiscore_password[i] != '\0'; ++i)
        mask ^= std::uint32_t{static_cast<unsigned char>(qzd_hiscore_password[i])} << ((i & 3) * 8);
    constexpr std::uint32_t packed_magic = 0x736C6821;    // "slh!"
    constexpr std::uint32_t unpacked_magic = 0x736C682E;  // "slh."
    return header == (packed_magic ^ mask) || header == (unpacked_magic ^ mask);
}

// True when `path` reads back, under the current password, as exactly `image`.
bool reads_back_as(const char* path, const unsigned char image[hiscore_file_bytes])
{
    PACKFILE* f = pack_fopen(path, "rp");
    if (!f)
        return false;
    static unsigned char back[hiscore_file_bytes + 1];
    const long got = pack_fread(back, sizeof back, f);
    const bool failed = pack_ferror(f) != 0;
    pack_fclose(f);
    return !failed && got == hiscore_file_bytes && std::memcmp(back, image, hiscore_file_bytes) == 0;
}

// Waits for a key while keeping the window alive. Closing the window ends the
// name entry as ENTER would.
int next_key()
{
    while (!keypressed()) {
        if (quit_requested)
            return KEY_ENTER << 8;
        idle_poll();
    }
    return readkey();
}

}  // namespace

hiscore_entry hiscore_default_entry()
{
    hiscore_entry e{};
    std::memset(e.name, ' ', name_field_spaces);
    return e;
}

void hiscore_defaults(hiscore_entry table[hiscore_count])
{
    for (int i = 0; i < hiscore_count; ++i)
        table[i] = hiscore_default_entry();
}

void hiscore_encode(const hiscore_entry table[hiscore_count], unsigned char out[hiscore_file_bytes])
{
    for (int i = 0; i < hiscore_count; ++i) {
        unsigned char* p = out + i * hiscore_record_bytes;
        std::memcpy(p, table[i].name, hiscore_name_bytes);
        put_le32(p + 32, table[i].items);
        put_le32(p + 36, table[i].rooms);
        put_le32(p + 40, table[i].elapsed);
    }
}

void hiscore_decode(const unsigned char in[hiscore_file_bytes], hiscore_entry table[hiscore_count])
{
    for (int i = 0; i < hiscore_count; ++i) {
        const unsigned char* p = in + i * hiscore_record_bytes;
        std::memcpy(table[i].name, p, hiscore_name_bytes);
        table[i].items = get_le32(p + 32);
        table[i].rooms = get_le32(p + 36);
        table[i].elapsed = get_le32(p + 40);
    }
}

bool hiscore_beats(const hiscore_entry& result, const hiscore_entry& entry)
{
    if (result.items != entry.items)
        return result.items > entry.items;
    if (result.rooms != entry.rooms)
        return result.rooms > entry.rooms;
    return result.elapsed < entry.elapsed;
}

int hiscore_rank(const hiscore_entry table[hiscore_count], const hiscore_entry& result)
{
    // The table read from a file is not checked to be in order, so the scan
    // runs over every record and the highest place beaten wins.
    int position = hiscore_count;
    for (int i = hiscore_count - 1; i >= 0; --i)
        if (hiscore_beats(result, table[i]))
            position = i;
    return position;
}

void hiscore_insert(hiscore_entry table[hiscore_count], int position, const hiscore_entry& result)
{
    if (position < 0 || position >= hiscore_count)
        return;
    for (int j = hiscore_count - 1; j > position; --j)
        table[j] = table[j - 1];
    table[position] = result;
}

void hiscore_time_text(std::int32_t elapsed, char* out, std::size_t size)
{
    const std::int32_t minutes_total = elapsed / 60;
    const std::int32_t hours = minutes_total / 60;
    const std::int32_t minutes = minutes_total - 60 * hours;
    const std::int32_t seconds = elapsed - 60 * minutes_total;
    std::snprintf(out, size, "%d:%s%d:%s%d", hours, minutes <= 9 ? "0" : "", minutes, seconds <= 9 ? "0" : "",
                  seconds);
}

hiscore_read hiscore_load(hiscore_entry table[hiscore_count])
{
    hiscore_defaults(table);
    if (!exists(hiscore_file))
        return hiscore_read::missing;
    if (has_old_style_header(hiscore_file))
        return hiscore_read::unreadable;
    PACKFILE* f = pack_fopen(hiscore_file, "rp");
    if (!f)
        return hiscore_read::unreadable;
    // A short file fills only the leading bytes; the rest keep the defaults.
    unsigned char image[hiscore_file_bytes];
    hiscore_encode(table, image);
    const long got = pack_fread(image, hiscore_file_bytes, f);
    const bool failed = got < 0 || pack_ferror(f) != 0;
    pack_fclose(f);
    if (failed)
        return hiscore_read::unreadable;
    hiscore_decode(image, table);
    return hiscore_read::read;
}

bool hiscore_keep_aside()
{
    char aside[64];
    for (int n = 1; n < 10000; ++n) {
        std::snprintf(aside, sizeof aside, "%s%d", hiscore_aside_prefix, n);
        if (path_taken(aside))
            continue;
        return std::rename(hiscore_file, aside) == 0;
    }
    return false;
}

bool hiscore_save(const hiscore_entry table[hiscore_count])
{
    unsigned char image[hiscore_file_bytes];
    hiscore_encode(table, image);

    PACKFILE* f = pack_fopen(hiscore_new_file, "wp");
    if (!f)
        return false;
    const long wrote = pack_fwrite(image, hiscore_file_bytes, f);
    const bool failed = pack_ferror(f) != 0;
    const int closed = pack_fclose(f);
    // The packfile layer does not report every failed write (a full disk can
    // show up only as a short file), so the new file must read back whole
    // before it may replace the old one.
    if (wrote != hiscore_file_bytes || failed || closed != 0 || !reads_back_as(hiscore_new_file, image)) {
        std::remove(hiscore_new_file);
        return false;
    }
    sync_path(hiscore_new_file, O_RDONLY);
    if (std::rename(hiscore_new_file, hiscore_file) != 0) {
        std::remove(hiscore_new_file);
        return false;
    }
    sync_path(".", O_RDONLY | O_DIRECTORY);
    return true;
}

void hiscore_name_reset(char name[hiscore_name_bytes])
{
    std::memset(name, ' ', name_field_spaces);
    name[30] = '\0';
    name[31] = '\0';
}

bool hiscore_name_key(char name[hiscore_name_bytes], int& cursor, int key_value)
{
    const int scancode = (key_value >> 8) & 0xff;
    const int character = key_value & 0xff;
    if (scancode == KEY_ENTER || scancode == KEY_ENTER_PAD)
        return true;
    if (scancode == KEY_BACKSPACE) {
        if (cursor > 0) {
            --cursor;
            name[cursor] = ' ';
        }
        return false;
    }
    // Only what the font can show is taken; a key without a character (an
    // arrow, a function key) would otherwise end the name with a zero byte.
    if (character >= 32 && character <= 126 && cursor <= 30) {
        name[cursor] = static_cast<char>(character);
        ++cursor;
    }
    return false;
}

void hiscore_draw_entry(const char name[hiscore_name_bytes], int position)
{
    char line[64];
    std::snprintf(line, sizeof line, "Position %d In The Hall Of Fame", position + 1);
    blit(title, bmp, 0, 86, 0, 30, 320, 10);
    teksti(bmp, "A NEW HIGH SCORE ENTRY!", 0, 0);
    teksti(bmp, line, 0, 10);
    teksti(bmp, "Enter Your Name>", 0, 30);
    teksti(bmp, name, 64, 30);
}

void hiscore_name_entry(char name[hiscore_name_bytes], int position)
{
    int cursor = 0;
    clear_keyboard();
    for (;;) {
        hiscore_draw_entry(name, position);
        // The picture changes only after a key: no retrace wait here.
        display_present(bmp);
        if (hiscore_name_key(name, cursor, next_key()))
            return;
    }
}

int hiscore_first_row(int mode, int position)
{
    if (mode == 1 && position >= 0 && position < hiscore_count)
        return position - 9;
    return 0;
}

void hiscore_settle(hiscore_view& view)
{
    if (view.pixel_offset < 0 && view.first_row > 0) {
        view.pixel_offset += 10;
        view.first_row -= 1;
    }
    if (view.pixel_offset < 0)
        view.pixel_offset = 0;
    if (view.pixel_offset > 9) {
        view.pixel_offset -= 10;
        view.first_row += 1;
    }
    if (view.first_row < 0)
        view.first_row = 0;
    if (view.first_row > hiscore_list_last_first_row)
        view.first_row = hiscore_list_last_first_row;
}

void hiscore_draw_list(const hiscore_entry table[hiscore_count], const hiscore_view& view)
{
    blit(title, bmp, 0, 56, 0, 0, 320, 200);
    const int rows = view.pixel_offset == 0 ? 19 : 20;
    char text[hiscore_name_bytes + 1];
    for (int r = 0; r < rows; ++r) {
        const int index = view.first_row + r;
        if (index < 0 || index >= hiscore_count)
            continue;
        const hiscore_entry& e = table[index];
        const int y = 10 + 10 * r - view.pixel_offset;
        std::snprintf(text, sizeof text, "%d.", index + 1);
        teksti(bmp, text, 0, y);
        name_text(e, text);
        teksti(bmp, text, 20, y);
        std::snprintf(text, sizeof text, "%d", e.items);
        teksti(bmp, text, 160, y);
        std::snprintf(text, sizeof text, "%d%%", e.rooms);
        teksti(bmp, text, 200, y);
        hiscore_time_text(e.elapsed, text, sizeof text);
        teksti(bmp, text, 280, y);
    }
    rectfill(bmp, 0, 0, 320, 7, 0);
    teksti(bmp, "Name", 20, 0);
    teksti(bmp, "Items", 160, 0);
    teksti(bmp, "Rooms", 200, 0);
    teksti(bmp, "Time", 280, 0);
}

void hiscore_scroll_input(hiscore_view& view)
{
    bool acted = false;
    if (key[KEY_UP]) {
        view.pixel_offset -= 2;
        acted = true;
    }
    if (key[KEY_DOWN] && view.first_row <= 80) {
        view.pixel_offset += 2;
        acted = true;
    }
    if (!acted && joystik == 1) {
        poll_joystick();
        if (joy[0].stick[0].axis[1].d1)
            view.pixel_offset -= 2;
        if (joy[0].stick[0].axis[1].d2 && view.first_row <= 80)
            view.pixel_offset += 2;
    }
}

void hiscore_list(const hiscore_entry table[hiscore_count], int first_row)
{
    hiscore_view view{first_row, 0};
    for (;;) {
        if (key[KEY_ESC] || quit_requested)
            return;
        hiscore_settle(view);
        hiscore_draw_list(table, view);
        display_present(bmp);
        vvsync();
        hiscore_scroll_input(view);
    }
}

void hiscore(int mode)
{
    hiscore_entry result = hiscore_default_entry();
    result.items = zundo.items;
    result.rooms = zundo.rooms;
    result.elapsed = zundo.elapsed;

    const hiscore_password password;
    hiscore_entry table[hiscore_count];
    const hiscore_read got = hiscore_load(table);

    int position = hiscore_count;
    if (mode == 1) {
        position = hiscore_rank(table, result);
        blit(title, bmp, 0, 56, 0, 0, 320, 200);
        char name[hiscore_name_bytes];
        hiscore_name_reset(name);
        if (position < hiscore_count)
            hiscore_name_entry(name, position);
        // The name up to its terminator; the bytes after it are kept zero so
        // that the same table always makes the same file.
        std::memset(result.name, 0, sizeof result.name);
        for (int i = 0; i < hiscore_name_bytes && name[i] != '\0'; ++i)
            result.name[i] = name[i];
        hiscore_insert(table, position, result);
        // An unreadable file may still hold someone's table (a damaged copy,
        // another build's password): it is kept under a new name, never
        // overwritten. If it cannot be moved, nothing is written.
        if (got != hiscore_read::unreadable || hiscore_keep_aside())
            hiscore_save(table);
    }
    hiscore_list(table, hiscore_first_row(mode, position));
}
