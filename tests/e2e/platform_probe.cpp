// Drives the platform layer on its own for the end-to-end tests, where the
// whole game cannot (yet) reach a state, or cannot show it precisely enough:
//
//   platform_probe flash
//       Opens the game's window, shows a frame of two colours and waits for
//       the space bar; then changes one palette entry with nothing drawn
//       and keeps waiting through frame waits until the window is closed.
//       Prints "shown" and "flashed" when each picture should be visible.
//   platform_probe play <datafile> none|auto <step>...
//       Installs no sound driver or the default one, the music player and
//       the two effects, then runs the steps: play, stop, pause, resume,
//       toggle, collect, die (as the game plays them) and wait:<seconds>.
//       Prints the player's state after every step.
//   platform_probe render <datafile> <seconds> <out>
//       The module as libxmp renders it on its own: the reference.
//   platform_probe compare <reference> <capture>
//       Follows the captured output (unsigned 16-bit stereo, as Allegro's
//       ALSA driver writes it) along the reference and reports where it
//       matches, where it is silent and where it differs.
#include <allegro.h>
#include <xmp.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "qzd_config.h"

namespace {

constexpr int rate = 44100;

void wait_seconds(double seconds)
{
    const std::int64_t end = monotonic_ns() + static_cast<std::int64_t>(seconds * 1e9);
    while (monotonic_ns() < end && !quit_requested)
        retrace_wait();
}

int flash()
{
    if (display_open() != 0) {
        std::printf("no window: %s\n", allegro_error);
        return 1;
    }
    PALETTE p;
    for (int i = 0; i < PAL_SIZE; ++i)
        p[i] = RGB{0, 0, 0, 0};
    p[1] = RGB{63, 0, 0, 0};   // red, left half
    p[2] = RGB{0, 0, 63, 0};   // blue, right half
    set_palette(p);
    BITMAP* frame = create_bitmap_ex(8, screen_w, screen_h);
    rectfill(frame, 0, 0, screen_w / 2 - 1, screen_h - 1, 1);
    rectfill(frame, screen_w / 2, 0, screen_w - 1, screen_h - 1, 2);
    display_present(frame);
    std::printf("shown scale=%d\n", display_scale());
    std::fflush(stdout);
    while (!key[KEY_SPACE] && !quit_requested)
        idle_poll();
    // As the death flash does: palette writes and retrace waits, no drawing.
    for (int i = 0; i < 25 && !quit_requested; ++i) {
        set_color(1, &p[i % 2 ? 2 : 1]);
        retrace_wait();
    }
    const RGB green{0, 63, 0, 0};
    set_color(1, &green);
    retrace_wait();
    std::printf("flashed\n");
    std::fflush(stdout);
    while (!quit_requested)
        retrace_wait();
    std::printf("closed\n");
    destroy_bitmap(frame);
    return 0;
}

int play(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const std::string datafile = argv[2];
    const bool with_sound = std::strcmp(argv[3], "none") != 0;
    if (install_sound(with_sound ? DIGI_AUTODETECT : DIGI_NONE, MIDI_NONE, ".") != 0) {
        std::printf("no sound: %s\n", allegro_error);
        return 1;
    }
    reserve_voices(8, -1);
    std::printf("driver=%s rate=%d bits=%d channels=%d voices=%d\n", digi_driver ? digi_driver->name : "-",
                get_mixer_frequency(), get_mixer_bits(), get_mixer_channels(), get_mixer_voices());
    std::printf("install_mod=%d\n", install_mod(4));
    music_module* module = load_mod((datafile + "#module").c_str());
    SAMPLE* collect = load_wav((datafile + "#collect").c_str());
    SAMPLE* die = load_wav((datafile + "#die").c_str());
    if (!module || !collect || !die) {
        std::printf("cannot load the sound objects of %s\n", datafile.c_str());
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "play")
            play_mod(module, 1);
        else if (step == "stop")
            stop_mod();
        else if (step == "pause")
            pause_mod();
        else if (step == "resume")
            resume_mod();
        else if (step == "toggle")
            toggle_pause_mode();
        else if (step == "collect")
            play_sample(collect, 255, 128, 1000, 0);
        else if (step == "die")
            play_sample(die, 255, 128, 2000, 0);
        else if (step.rfind("wait:", 0) == 0)
            wait_seconds(std::atof(step.c_str() + 5));
        else {
            std::printf("unknown step %s\n", step.c_str());
            return 2;
        }
        std::printf("%s paused=%d\n", step.c_str(), is_mod_paused());
    }
    std::fflush(stdout);
    destroy_sample(die);
    destroy_sample(collect);
    destroy_mod(module);
    remove_mod();
    return 0;
}

std::vector<unsigned char> read_all(const char* name)
{
    std::vector<unsigned char> bytes;
    PACKFILE* f = pack_fopen(name, F_READ);
    if (!f)
        return bytes;
    unsigned char chunk[4096];
    long got = 0;
    while ((got = pack_fread(chunk, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    pack_fclose(f);
    return bytes;
}

// The module rendered as the player renders it: 44.1 kHz, signed 16-bit
// stereo, looping, the library's default mixing.
int render(const char* datafile, double seconds, const char* out)
{
    const std::vector<unsigned char> bytes = read_all((std::string(datafile) + "#module").c_str());
    xmp_context c = xmp_create_context();
    if (bytes.empty() || xmp_load_module_from_memory(c, bytes.data(), static_cast<long>(bytes.size())) != 0 ||
        xmp_start_player(c, rate, 0) != 0) {
        std::printf("cannot render the module of %s\n", datafile);
        return 1;
    }
    FILE* f = std::fopen(out, "wb");
    std::vector<std::int16_t> buffer(2048 * 2);
    for (long done = 0; done < static_cast<long>(seconds * rate); done += 2048) {
        xmp_play_buffer(c, buffer.data(), static_cast<int>(buffer.size() * 2), 0);
        std::fwrite(buffer.data(), 2, buffer.size(), f);
    }
    std::fclose(f);
    xmp_end_player(c);
    xmp_release_module(c);
    xmp_free_context(c);
    return 0;
}

std::vector<int> read_samples(const char* name, bool is_unsigned)
{
    std::vector<int> v;
    FILE* f = std::fopen(name, "rb");
    if (!f)
        return v;
    unsigned char b[2];
    while (std::fread(b, 1, 2, f) == 2) {
        const int u = b[0] | (b[1] << 8);
        v.push_back(is_unsigned ? u - 32768 : static_cast<std::int16_t>(u));
    }
    std::fclose(f);
    return v;
}

// A pause shows as at least this many frames of exact silence where the
// reference is sounding; shorter runs are the music's own.
constexpr std::size_t gap_frames = 512;
// An effect's waveform crosses the music's now and then: differing frames
// this close together belong to one sound.
constexpr std::size_t burst_gap = 2048;

int compare(const char* reference_name, const char* capture_name)
{
    const std::vector<int> ref = read_samples(reference_name, false);
    const std::vector<int> cap = read_samples(capture_name, true);
    const std::size_t ref_frames = ref.size() / 2;
    const std::size_t cap_frames = cap.size() / 2;
    std::printf("capture_frames=%zu\n", cap_frames);
    auto silent = [](const std::vector<int>& v, std::size_t frame) { return v[2 * frame] == 0 && v[2 * frame + 1] == 0; };
    std::size_t i = 0;
    while (i < cap_frames && silent(cap, i))
        ++i;
    std::size_t j = 0;
    while (j < ref_frames && silent(ref, j))
        ++j;
    if (i == cap_frames || j == ref_frames) {
        std::printf("onset=none\nmatched_frames=0\n");
        return 0;
    }
    std::printf("onset=%zu\n", i);
    // The mixer's gain, from the first second.
    double num = 0;
    double den = 0;
    for (std::size_t n = 0; n < static_cast<std::size_t>(rate) && i + n < cap_frames && j + n < ref_frames; ++n)
        for (int ch = 0; ch < 2; ++ch) {
            num += static_cast<double>(cap[2 * (i + n) + ch]) * ref[2 * (j + n) + ch];
            den += static_cast<double>(ref[2 * (j + n) + ch]) * ref[2 * (j + n) + ch];
        }
    const double gain = den > 0 ? num / den : 0;
    std::printf("gain=%.5f\n", gain);

    std::size_t matched = 0;
    std::size_t mismatched = 0;
    std::size_t first_mismatch = 0;
    // Stretches where the output differs from the music (an effect sounding
    // over it): from the first differing frame to the last one before the
    // music is matched again for `burst_gap` frames.
    struct burst {
        std::size_t start, length;
    };
    std::vector<burst> bursts;
    std::size_t matched_run = 0;
    std::vector<std::size_t> gaps;
    int peak = 0;
    std::size_t clipped = 0;
    for (std::size_t n = 0; n < cap_frames; ++n)
        for (int ch = 0; ch < 2; ++ch) {
            const int s = cap[2 * n + ch];
            peak = std::max(peak, std::abs(s));
            if (s >= 32767 || s <= -32768)
                ++clipped;
        }
    while (i < cap_frames && j < ref_frames) {
        bool close = true;
        for (int ch = 0; ch < 2; ++ch) {
            const double want = gain * ref[2 * j + ch];
            if (std::fabs(cap[2 * i + ch] - want) > 3 + 0.01 * std::fabs(want))
                close = false;
        }
        if (close) {
            ++matched;
            ++matched_run;
            ++i;
            ++j;
            continue;
        }
        if (silent(cap, i)) {
            std::size_t run = 0;
            while (i + run < cap_frames && silent(cap, i + run))
                ++run;
            if (run >= gap_frames) {
                if (i + run == cap_frames) {
                    std::printf("silent_tail=%zu\n", run);
                    i += run;
                    break;
                }
                gaps.push_back(run);
                i += run;
                continue;
            }
        }
        if (mismatched++ == 0)
            first_mismatch = i;
        if (bursts.empty() || matched_run >= burst_gap)
            bursts.push_back({i, 1});
        else
            bursts.back().length = i + 1 - bursts.back().start;
        matched_run = 0;
        ++i;
        ++j;
    }
    std::printf("matched_frames=%zu\n", matched);
    std::printf("mismatched_frames=%zu\n", mismatched);
    if (mismatched)
        std::printf("first_mismatch=%zu\n", first_mismatch);
    std::printf("bursts=%zu\n", bursts.size());
    for (const burst& b : bursts)
        std::printf("burst=%zu+%zu\n", b.start, b.length);
    std::printf("gaps=%zu\n", gaps.size());
    for (std::size_t g : gaps)
        std::printf("gap=%zu\n", g);
    std::printf("peak=%d\nclipped=%zu\n", peak, clipped);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // Line by line: the scripts read the output while the probe runs.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string command = argv[1];
    if (command == "compare")
        return argc == 4 ? compare(argv[2], argv[3]) : 2;
    if (command == "render") {
        if (argc != 5 || install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
            return 2;
        packfile_password(qzd_data_password);
        return render(argv[2], std::atof(argv[3]), argv[4]);
    }
    if (allegro_init() != 0) {
        std::printf("no display: %s\n", allegro_error);
        return 1;
    }
    packfile_password(qzd_data_password);
    install_keyboard();
    install_timer();
    if (command == "flash")
        return flash();
    if (command == "play")
        return play(argc, argv);
    return 2;
}
