// The datafile builder's reader of the room names. Names it reads are one
// for each of the 100 rooms, fit the 30 name bytes, hold only characters of
// the font and never the padding underscore, so the status line finds each
// name whole.
#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "tools/datbuild/content.h"

QZD_FUZZ_TARGET(datbuild_rooms)
{
    std::vector<std::string> names;
    if (datbuild::read_room_names(fuzz::bytes(data, data + size), names))
        return;
    if (names.size() != 100)
        fuzz::fail("datbuild_rooms", "not one name per room");
    const std::vector<unsigned char> codes(400u * 250u, 0);
    const datbuild::bytes world = datbuild::make_world(codes, names);
    for (int r = 0; r < 100; ++r) {
        const std::string& name = names[r];
        if (name.size() > 30)
            fuzz::fail("datbuild_rooms", "a name longer than 30 characters");
        for (char c : name)
            if (c < 32 || c > 126 || c == '_')
                fuzz::fail("datbuild_rooms", "a name with a character the name bytes cannot hold");
        // The name bytes: the name, then underscores to the end.
        for (int i = 0; i < 30; ++i) {
            const unsigned char want = i < static_cast<int>(name.size()) ? static_cast<unsigned char>(name[i]) : '_';
            if (world[1200 * r + 1000 + i] != want)
                fuzz::fail("datbuild_rooms", "the name bytes of a room are not its name and padding");
        }
    }
}
