// The hall of fame: the 100 best results, kept in hiscore.dat.
//
// hiscore() is the whole screen: the title menu calls it with mode 1 after
// every game (rank the result just played, take a name if it qualifies, save
// the table) and with mode 0 for H (the list only). The pieces below are what
// it is made of, separate so that tests and tools can drive each one.
//
// The file holds the 100 records of 44 bytes one after another, rank 1 first,
// integers little-endian: 4400 bytes with no header, inside a packed packfile
// written and read under the hall-of-fame password. The table never lives in
// memory between calls; the file is the only lasting state.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int hiscore_count = 100;
constexpr int hiscore_name_bytes = 32;   // 31 characters and a terminator
constexpr int hiscore_name_chars = 31;
constexpr int hiscore_record_bytes = 44;
constexpr int hiscore_file_bytes = hiscore_count * hiscore_record_bytes;  // 4400
constexpr int hiscore_list_last_first_row = 81;  // ranks 82..100 fill the last page

constexpr char hiscore_file[] = "hiscore.dat";
// Where a finished table is written before it replaces hiscore.dat.
constexpr char hiscore_new_file[] = "hiscore.dat.new";
// A hiscore.dat that cannot be read is kept aside as hiscore.dat.unreadable-<n>.
constexpr char hiscore_aside_prefix[] = "hiscore.dat.unreadable-";

struct hiscore_entry {
    char name[hiscore_name_bytes];  // zero-terminated; a damaged file may lack the terminator
    std::int32_t items;
    std::int32_t rooms;
    std::int32_t elapsed;  // seconds
};

// mode 1: rank the game just played (zundo.items, rooms, elapsed), take a name
// if it is among the best 100, save the table; then, in both modes, show the
// list until ESC. The data password is the packfile password again on return.
void hiscore(int mode);

// --- the table -------------------------------------------------------------

// 30 spaces as the name, all numbers 0.
hiscore_entry hiscore_default_entry();
void hiscore_defaults(hiscore_entry table[hiscore_count]);

// The file's byte image of a table, and back.
void hiscore_encode(const hiscore_entry table[hiscore_count], unsigned char out[hiscore_file_bytes]);
void hiscore_decode(const unsigned char in[hiscore_file_bytes], hiscore_entry table[hiscore_count]);

// True when `result` ranks above `entry`: more items, or as many items and
// more rooms, or both equal and less time. An equal result does not.
bool hiscore_beats(const hiscore_entry& result, const hiscore_entry& entry);

// The index the result takes: the lowest whose record it beats, found by the
// scan from index 99 down; 100 when it beats none.
int hiscore_rank(const hiscore_entry table[hiscore_count], const hiscore_entry& result);

// Moves records position..98 one place down (record 99 falls off) and stores
// the result at `position`. Does nothing for a position outside 0..99.
void hiscore_insert(hiscore_entry table[hiscore_count], int position, const hiscore_entry& result);

// "h:mm:ss" of a number of seconds: 0 -> 0:00:00, 3725 -> 1:02:05.
void hiscore_time_text(std::int32_t elapsed, char* out, std::size_t size);

// --- the file (the hall-of-fame password must be in force) -----------------

enum class hiscore_read {
    missing,     // no hiscore.dat: the default table
    read,        // read; a short file filled only the leading records
    unreadable,  // there, but not a packfile under this password: the default table
};

// Fills the table from the defaults and hiscore.dat.
hiscore_read hiscore_load(hiscore_entry table[hiscore_count]);

// Renames an unreadable hiscore.dat to the first free hiscore.dat.unreadable-<n>,
// so that writing a new table never destroys it. Returns false when it could
// not, and then nothing may be written.
bool hiscore_keep_aside();

// Writes the table to hiscore.dat.new, reads it back to make sure every byte
// reached the disk, and renames it over hiscore.dat. On any failure the old
// hiscore.dat stays as it was and false is returned.
bool hiscore_save(const hiscore_entry table[hiscore_count]);

// --- name entry ------------------------------------------------------------

// 30 spaces, the terminator and one more zero byte.
void hiscore_name_reset(char name[hiscore_name_bytes]);

// One key of the name entry (a readkey value: scan code in the high byte,
// character in the low byte). BACKSPACE turns the place before the cursor
// back into a space; printable characters (32..126) are written at the
// cursor while it is 30 or less; everything else is ignored. Returns true
// for ENTER, which ends the entry.
bool hiscore_name_key(char name[hiscore_name_bytes], int& cursor, int key_value);

// Draws the entry's texts and the name so far into bmp, over the background
// already there; only the name's line gets its background back.
void hiscore_draw_entry(const char name[hiscore_name_bytes], int position);

// The name entry screen for the result at `position` (0-based), over the
// background already in bmp. Ends with ENTER, or when the window is closed
// (the name so far is kept).
void hiscore_name_entry(char name[hiscore_name_bytes], int position);

// --- the list --------------------------------------------------------------

struct hiscore_view {
    int first_row;     // table index shown in the top row
    int pixel_offset;  // pixels the rows are moved up, 0..9 once settled
};

// The list's first row: the new entry in the tenth row after a qualifying
// game (mode 1, position 0..99), rank 1 otherwise. Not yet clamped.
int hiscore_first_row(int mode, int position);

// Brings the scroll state into range: whole rows carried over, first_row 0..81.
void hiscore_settle(hiscore_view& view);

// Draws the list for a settled view into bmp: background, 19 rows (20 while
// scrolling between rows), the header band.
void hiscore_draw_list(const hiscore_entry table[hiscore_count], const hiscore_view& view);

// The scroll keys of one frame: UP, DOWN, or the joystick's vertical axis
// while the joystick is on and neither key acted. Two pixels a frame.
void hiscore_scroll_input(hiscore_view& view);

// The list until ESC (or the window is closed), starting at `first_row`.
void hiscore_list(const hiscore_entry table[hiscore_count], int first_row);
