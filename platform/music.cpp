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

// The rate of the library's mixer on every driver it has here, so that the
// stream is mixed without resampling.
constexpr int mix_rate = 44100;
// Frames per half of the stream's double buffer: 372 ms. The feeder runs on
// the library's timer thread, which a busy machine may hold up for a good
// part of that; it must never be lapped by the mixer. A long buffer costs
// no latency here: the first half is written at once, and pausing and
// stopping act on the stream's voice, not on its data.
constexpr int stream_frames = 16384;
// How often the feeder looks for an empty half: many times per half.
constexpr int feed_rate_hz = 100;

// Everything below is shared between the game's thread and the library's
// timer thread, which feeds the stream; `lock` guards all of it.
std::mutex lock;
xmp_context player = nullptr;
AUDIOSTREAM* stream = nullptr;
const music_module* loaded = nullptr;
bool started = false;  // libxmp's player runs (until xmp_end_player)
bool playing = false;  // a module was started and has neither ended nor been stopped
bool paused = false;
bool looping = true;
bool installed = false;

// Fills one half of the stream: the module while it plays, silence after it
// ended. Allegro streams take unsigned 16-bit samples; libxmp renders signed.
void fill(std::uint16_t* out)
{
    constexpr int values = stream_frames * 2;
    bool rendered = false;
    if (playing) {
        rendered = xmp_play_buffer(player, out, values * 2, looping ? 0 : 1) == 0;
        if (!rendered)
            playing = false;  // a module played without looping has ended
    }
    if (!rendered)
        std::memset(out, 0, values * 2);
    for (int i = 0; i < values; ++i)
        out[i] ^= 0x8000;
}

void feed()
{
    std::lock_guard<std::mutex> guard(lock);
    // A paused stream's voice stands still and wants nothing.
    if (!stream || paused)
        return;
    while (void* buffer = get_audio_stream_buffer(stream)) {
        fill(static_cast<std::uint16_t*>(buffer));
        free_audio_stream_buffer(stream);
    }
}
END_OF_STATIC_FUNCTION(feed)

bool sound_output_present()
{
    return !headless && digi_driver && digi_driver->id != DIGI_NONE && digi_driver->voices > 0;
}

// The stream lives from the start of a module to its stop, so that a new
// start never plays what was left in the buffer.
void close_stream()
{
    if (stream)
        stop_audio_stream(stream);
    stream = nullptr;
}

void open_stream()
{
    close_stream();
    stream = play_audio_stream(stream_frames, 16, TRUE, mix_rate, 255, 128);
    if (stream)
        voice_set_priority(stream->voice, 255);  // never given up to an effect
}

void end_module()
{
    close_stream();
    if (started)
        xmp_end_player(player);
    started = false;
    playing = false;
    paused = false;
}

}  // namespace

int install_mod(int voices)
{
    if (voices < 1 || !sound_output_present())
        return -1;
    std::lock_guard<std::mutex> guard(lock);
    if (installed)
        return 0;
    player = xmp_create_context();
    if (!player)
        return -1;
    LOCK_FUNCTION(feed);
    if (install_int_ex(feed, BPS_TO_TIMER(feed_rate_hz)) != 0) {
        xmp_free_context(player);
        player = nullptr;
        return -1;
    }
    installed = true;
    return 0;
}

namespace {

// The player recognises a module by its header; a module cut short or
// damaged further in passes that test and then fails to load when a game
// starts, silently. Loading it whole once tells now.
bool loads_whole(const std::vector<unsigned char>& bytes)
{
    xmp_context ctx = xmp_create_context();
    if (!ctx)
        return false;
    const bool whole = xmp_load_module_from_memory(ctx, bytes.data(), static_cast<long>(bytes.size())) == 0;
    if (whole)
        xmp_release_module(ctx);
    xmp_free_context(ctx);
    return whole;
}

}  // namespace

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
        xmp_test_module_from_memory(module->bytes.data(), static_cast<long>(module->bytes.size()), &info) != 0 ||
        !loads_whole(module->bytes)) {
        delete module;
        return nullptr;
    }
    return module;
}

void play_mod(music_module* module, int loop)
{
    std::lock_guard<std::mutex> guard(lock);
    if (player)
        end_module();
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
    }
    if (xmp_start_player(player, mix_rate, 0) != 0)
        return;
    started = true;
    playing = true;
    open_stream();
}

void stop_mod()
{
    std::lock_guard<std::mutex> guard(lock);
    if (player)
        end_module();
    playing = false;
    paused = false;
}

namespace {

// Pausing stops the stream's voice where it is, so the music falls silent
// at once and goes on from the same sample when the voice starts again.
void set_paused(bool pause)
{
    if (!playing || pause == paused)
        return;
    paused = pause;
    if (stream) {
        if (pause)
            voice_stop(stream->voice);
        else
            voice_start(stream->voice);
    }
}

}  // namespace

void pause_mod()
{
    std::lock_guard<std::mutex> guard(lock);
    set_paused(true);
}

void resume_mod()
{
    std::lock_guard<std::mutex> guard(lock);
    set_paused(false);
}

void toggle_pause_mode()
{
    std::lock_guard<std::mutex> guard(lock);
    set_paused(!paused);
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
            end_module();
            xmp_release_module(player);
            loaded = nullptr;
        }
    }
    delete module;
}

void remove_mod()
{
    if (!installed)
        return;
    remove_int(feed);
    std::lock_guard<std::mutex> guard(lock);
    end_module();
    if (loaded) {
        xmp_release_module(player);
        loaded = nullptr;
    }
    xmp_free_context(player);
    player = nullptr;
    installed = false;
}
