#include "platform/music.h"

#include <allegro.h>
#include <xmp.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/pacing.h"

struct music_module {
    std::vector<unsigned char> bytes;
};

namespace {

constexpr int mix_rate = 44100;
// Frames per stream buffer: about 46 ms, so the music survives a frame that
// takes far longer than usual without a gap.
constexpr int stream_frames = 2048;
// How often the feeder looks for an empty buffer: several times per buffer.
constexpr int feed_rate_hz = 200;

// Everything below is shared between the game's thread and the library's
// timer thread, which feeds the stream; `lock` guards all of it.
std::mutex lock;
xmp_context player = nullptr;
AUDIOSTREAM* stream = nullptr;
const music_module* loaded = nullptr;
bool playing = false;
bool paused = false;
bool looping = true;

// Fills one stream buffer: the module when it plays, silence otherwise.
// Allegro streams take unsigned 16-bit samples; libxmp renders signed ones.
void fill(std::uint16_t* out)
{
    constexpr int values = stream_frames * 2;
    bool rendered = false;
    if (playing && !paused) {
        rendered = xmp_play_buffer(player, out, values * 2, looping ? 0 : 1) == 0;
        if (!rendered)
            playing = false;  // a module without looping has ended
    }
    if (!rendered) {
        std::memset(out, 0, values * 2);
    }
    for (int i = 0; i < values; ++i)
        out[i] ^= 0x8000;
}

void feed()
{
    std::lock_guard<std::mutex> guard(lock);
    if (!stream)
        return;
    if (void* buffer = get_audio_stream_buffer(stream)) {
        fill(static_cast<std::uint16_t*>(buffer));
        free_audio_stream_buffer(stream);
    }
}
END_OF_STATIC_FUNCTION(feed)

bool sound_output_present()
{
    return !headless && digi_driver && digi_driver->id != DIGI_NONE && digi_driver->voices > 0;
}

}  // namespace

int install_mod(int voices)
{
    if (voices < 1 || !sound_output_present())
        return -1;
    std::lock_guard<std::mutex> guard(lock);
    if (stream)
        return 0;
    player = xmp_create_context();
    if (!player)
        return -1;
    stream = play_audio_stream(stream_frames, 16, TRUE, mix_rate, 255, 128);
    if (!stream) {
        xmp_free_context(player);
        player = nullptr;
        return -1;
    }
    LOCK_FUNCTION(feed);
    install_int_ex(feed, BPS_TO_TIMER(feed_rate_hz));
    return 0;
}

music_module* load_mod(const char* filename)
{
    PACKFILE* f = pack_fopen(filename, F_READ);
    if (!f)
        return nullptr;
    auto* module = new music_module;
    unsigned char chunk[4096];
    long got = 0;
    while ((got = pack_fread(chunk, sizeof chunk, f)) > 0)
        module->bytes.insert(module->bytes.end(), chunk, chunk + got);
    pack_fclose(f);
    xmp_test_info info{};
    if (module->bytes.empty() ||
        xmp_test_module_from_memory(module->bytes.data(), static_cast<long>(module->bytes.size()), &info) != 0) {
        delete module;
        return nullptr;
    }
    return module;
}

void play_mod(music_module* module, int loop)
{
    std::lock_guard<std::mutex> guard(lock);
    looping = loop != 0;
    paused = false;
    playing = false;
    if (!module)
        return;
    if (!player) {
        // Silent: keep the player's state so that pause and resume behave alike.
        playing = true;
        return;
    }
    if (loaded != module) {
        if (loaded)
            xmp_release_module(player);
        loaded = nullptr;
        if (xmp_load_module_from_memory(player, module->bytes.data(), static_cast<long>(module->bytes.size())) != 0)
            return;
        loaded = module;
    } else {
        xmp_end_player(player);
    }
    if (xmp_start_player(player, mix_rate, 0) != 0)
        return;
    playing = true;
}

void stop_mod()
{
    std::lock_guard<std::mutex> guard(lock);
    if (playing && player && loaded)
        xmp_end_player(player);
    playing = false;
    paused = false;
}

void pause_mod()
{
    std::lock_guard<std::mutex> guard(lock);
    if (playing)
        paused = true;
}

void resume_mod()
{
    std::lock_guard<std::mutex> guard(lock);
    paused = false;
}

void toggle_pause_mode()
{
    std::lock_guard<std::mutex> guard(lock);
    if (playing)
        paused = !paused;
}

int is_mod_paused()
{
    std::lock_guard<std::mutex> guard(lock);
    return playing && paused ? 1 : 0;
}

void destroy_mod(music_module* module)
{
    if (!module)
        return;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (loaded == module) {
            if (playing)
                xmp_end_player(player);
            playing = false;
            xmp_release_module(player);
            loaded = nullptr;
        }
    }
    delete module;
}

void remove_mod()
{
    if (!stream)
        return;
    remove_int(feed);
    std::lock_guard<std::mutex> guard(lock);
    stop_audio_stream(stream);
    stream = nullptr;
    if (loaded) {
        if (playing)
            xmp_end_player(player);
        xmp_release_module(player);
        loaded = nullptr;
    }
    playing = false;
    paused = false;
    xmp_free_context(player);
    player = nullptr;
}
