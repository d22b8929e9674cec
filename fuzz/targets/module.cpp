// The music as the game takes it: start-up's load_mod of "qzd.dat#module"
// (through load_sounds), then what the music player does with an accepted
// module when a game starts: libxmp loads it from the object's bytes and
// renders it. Start-up either accepts the module or names it; an accepted
// module loads and never brings the player down.
#include <allegro.h>
#include <xmp.h>

#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "platform/music.h"
#include "shell/resources.h"
#include "shell/startup.h"

namespace {

// The player's side of play_mod and the stream feeder, without a sound
// device: load, start, render a few buffers. A module that start-up took
// must load.
void render(const std::uint8_t* data, std::size_t size)
{
    xmp_context ctx = xmp_create_context();
    if (!ctx)
        return;
    if (xmp_load_module_from_memory(ctx, const_cast<std::uint8_t*>(data), static_cast<long>(size)) != 0)
        fuzz::fail("module", "start-up took a module that the player cannot load");
    if (xmp_start_player(ctx, 44100, 0) == 0) {
        static std::int16_t buffer[1024 * 2];
        for (int i = 0; i < 8; ++i)
            if (xmp_play_buffer(ctx, buffer, sizeof buffer, 0) != 0)
                break;
        xmp_end_player(ctx);
    }
    xmp_release_module(ctx);
    xmp_free_context(ctx);
}

}  // namespace

QZD_FUZZ_TARGET(module)
{
    fuzz::ensure_library();
    fuzz::in_scratch here;
    static const fuzz::bytes wav = fuzz::small_wav();
    fuzz::write_datafile("qzd.dat", {{"die", wav}, {"collect", wav}, {"module", fuzz::bytes(data, data + size)}});

    const char* bad = load_sounds();
    if (bad && std::strcmp(bad, "module") != 0)
        fuzz::fail("module", "start-up blamed a valid sample");
    if (!bad) {
        if (!module)
            fuzz::fail("module", "start-up passed the module without loading it");
        play_mod(module, 1);
        stop_mod();
        render(data, size);
        destroy_mod(module);
        module = nullptr;
    }
    if (die)
        destroy_sample(die);
    if (collect)
        destroy_sample(collect);
    die = collect = nullptr;
}
