// hiscore.dat as the hall of fame reads it: whatever the file holds, loading
// it never breaks anything, the list draws from it (names without their
// terminator included), and the save after a game keeps every result the
// table held (but the one the new result pushes off the end): read back, the
// new file is exactly the table in memory. A file that cannot be read is
// kept aside byte for byte, never overwritten.
#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "qzd_config.h"
#include "screens/hiscore.h"

namespace {

void remove_files()
{
    std::remove(hiscore_file);
    std::remove(hiscore_new_file);
    char aside[64];
    for (int n = 1; n <= 3; ++n) {
        std::snprintf(aside, sizeof aside, "%s%d", hiscore_aside_prefix, n);
        std::remove(aside);
    }
}

bool same(const hiscore_entry& a, const hiscore_entry& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The hall-of-fame password for as long as this lives, as hiscore() has it.
struct hiscore_password {
    hiscore_password() { packfile_password(qzd_hiscore_password); }
    ~hiscore_password() { packfile_password(qzd_data_password); }
};

}  // namespace

QZD_FUZZ_TARGET(hiscore)
{
    fuzz::ensure_library();
    fuzz::blank_resources();
    fuzz::in_scratch here;
    remove_files();
    fuzz::write_file(hiscore_file, data, size);

    const hiscore_password password;
    static hiscore_entry table[hiscore_count];
    static hiscore_entry before[hiscore_count];
    static hiscore_entry again[hiscore_count];
    const hiscore_read got = hiscore_load(table);
    if (got == hiscore_read::missing)
        fuzz::fail("hiscore", "a file that is there was taken as missing");
    std::memcpy(before, table, sizeof table);

    // The list, at the top, the bottom and between rows.
    for (const hiscore_view& v : {hiscore_view{0, 0}, hiscore_view{45, 5}, hiscore_view{81, 0}})
        hiscore_draw_list(table, v);

    // A game's result, from the input's first bytes.
    hiscore_entry result = hiscore_default_entry();
    std::memset(result.name, 0, sizeof result.name);
    std::memcpy(result.name, "FUZZ", 4);
    result.items = size > 0 ? data[0] % 161 : 1;
    result.rooms = size > 1 ? data[1] % 101 : 1;
    result.elapsed = size > 2 ? data[2] * 37 : 60;
    const int position = hiscore_rank(table, result);
    for (int i = 0; i < position && i < hiscore_count; ++i)
        if (hiscore_beats(result, table[i]))
            fuzz::fail("hiscore", "the result ranks below a record it beats");
    hiscore_insert(table, position, result);

    if (got == hiscore_read::unreadable) {
        if (!hiscore_keep_aside())
            fuzz::fail("hiscore", "an unreadable file could not be kept aside");
        char aside[64];
        std::snprintf(aside, sizeof aside, "%s1", hiscore_aside_prefix);
        const fuzz::bytes kept = fuzz::read_file(aside);
        if (kept.size() != size || (size && std::memcmp(kept.data(), data, size) != 0))
            fuzz::fail("hiscore", "the unreadable file was not kept as it was");
    }
    if (!hiscore_save(table))
        fuzz::fail("hiscore", "the table could not be saved");
    if (hiscore_load(again) != hiscore_read::read)
        fuzz::fail("hiscore", "the saved file does not read");
    for (int i = 0; i < hiscore_count; ++i)
        if (!same(again[i], table[i]))
            fuzz::fail("hiscore", "the saved file reads back differently");
    // Every result held before is still there, in its order, but the one
    // pushed off the end.
    const int kept_before = position < hiscore_count ? hiscore_count - 1 : hiscore_count;
    for (int i = 0, j = 0; i < kept_before; ++i, ++j) {
        if (j == position)
            ++j;
        if (!same(before[i], again[j]))
            fuzz::fail("hiscore", "a result held before was lost by the save");
    }
    remove_files();
}
