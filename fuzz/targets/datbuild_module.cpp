// The datafile builder's check of the music. A module it accepts must load
// in the game's music player.
#include <allegro.h>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "platform/music.h"
#include "tools/datbuild/content.h"

QZD_FUZZ_TARGET(datbuild_module)
{
    fuzz::ensure_library();
    if (datbuild::check_module(fuzz::bytes(data, data + size)))
        return;
    fuzz::in_scratch here;
    fuzz::write_datafile("qzd.dat", {{"module", fuzz::bytes(data, data + size)}});
    music_module* m = load_mod("qzd.dat#module");
    if (!m)
        fuzz::fail("datbuild_module", "the builder accepted a module that the game refuses");
    destroy_mod(m);
}
