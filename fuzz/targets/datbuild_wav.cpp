// The datafile builder's check of the sound effects. A WAV it accepts must
// pass start-up's own check and load in the game as a sample, through the
// path start-up takes.
#include <allegro.h>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "shell/objcheck.h"
#include "tools/datbuild/content.h"

QZD_FUZZ_TARGET(datbuild_wav)
{
    fuzz::ensure_library();
    if (datbuild::check_wav(fuzz::bytes(data, data + size)))
        return;
    if (wav_problem(data, size))
        fuzz::fail("datbuild_wav", "the builder accepted a sound that start-up's check refuses");
    fuzz::in_scratch here;
    fuzz::write_datafile("qzd.dat", {{"die", fuzz::bytes(data, data + size)}});
    SAMPLE* s = load_wav("qzd.dat#die");
    if (!s)
        fuzz::fail("datbuild_wav", "the builder accepted a sound that the game cannot load");
    destroy_sample(s);
}
