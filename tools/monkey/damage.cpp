// monkey_damage: a copy of a datafile with one object damaged, for the
// start-up tests of bad datafiles (tests/e2e/test_badstart*.sh).
//
//   monkey_damage IN.DAT OUT.DAT OBJECT truncate|garble|empty|omit
//
// truncate keeps the object's first half; garble turns every 13th byte
// after the first 16 (so that the object still looks like its kind at a
// glance); empty leaves no byte; omit leaves the object out. Every other
// object is copied as it is.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qzd_config.h"
#include "tools/datbuild/content.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: monkey_damage IN.DAT OUT.DAT OBJECT truncate|garble|empty|omit\n");
        return 2;
    }
    const std::string in = argv[1];
    const std::string damaged = argv[3];
    const std::string how = argv[4];
    if (how != "truncate" && how != "garble" && how != "empty" && how != "omit") {
        std::fprintf(stderr, "monkey_damage: no damage called %s\n", how.c_str());
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    packfile_password(qzd_data_password);

    std::vector<datbuild::object> objects;
    bool found = false;
    for (const char* name : {"map", "bobs", "blocks", "font", "title", "module", "die", "collect", "readme"}) {
        PACKFILE* f = pack_fopen((in + "#" + name).c_str(), "rbp");
        if (!f)
            continue;
        datbuild::bytes data;
        unsigned char chunk[4096];
        long got = 0;
        while ((got = pack_fread(chunk, sizeof chunk, f)) > 0)
            data.insert(data.end(), chunk, chunk + got);
        pack_fclose(f);
        if (damaged == name) {
            found = true;
            if (how == "omit")
                continue;
            if (how == "truncate")
                data.resize(data.size() / 2);
            else if (how == "empty")
                data.clear();
            else
                for (std::size_t i = 16; i < data.size(); i += 13)
                    data[i] ^= 0xa5;
        }
        objects.push_back({name, data});
    }
    if (!found) {
        std::fprintf(stderr, "monkey_damage: %s has no object %s\n", in.c_str(), damaged.c_str());
        return 1;
    }
    if (datbuild::problem p = datbuild::write_datafile(argv[2], objects)) {
        std::fprintf(stderr, "monkey_damage: %s %s\n", argv[2], p->c_str());
        return 1;
    }
    return 0;
}
