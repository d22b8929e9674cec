// The two sound effects as start-up loads them: "die" and "collect" through
// load_sounds (load_wav on the datafile object, after start-up's check of
// its bytes). The input is the "die" object; "collect" is valid. Start-up
// either loads both samples or names "die"; a sample that loads can be
// played. Every object that the check lets through must load in the
// library's loader with exactly the sound the file holds.
#include <allegro.h>

#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "platform/music.h"
#include "shell/objcheck.h"
#include "shell/resources.h"
#include "shell/startup.h"

namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<std::uint32_t>(p[3]) << 24;
}

// The library's loader against the file: format, length and every sample
// value (16-bit samples are kept unsigned, the sign bit flipped).
void same_as_file(const std::uint8_t* data, std::size_t size)
{
    SAMPLE* s = load_wav("qzd.dat#die");
    if (!s)
        fuzz::fail("sample", "the loader refused a sound that the check passed");
    std::size_t pos = 12;
    int channels = 0, bits = 0, rate = 0;
    while (pos + 8 <= size) {
        const std::uint32_t length = le32(data + pos + 4);
        const std::uint8_t* body = data + pos + 8;
        if (std::memcmp(data + pos, "fmt ", 4) == 0) {
            channels = body[2];
            rate = static_cast<int>(le32(body + 4));
            bits = body[14];
        } else if (std::memcmp(data + pos, "data", 4) == 0) {
            const std::size_t frames = length / static_cast<std::size_t>(channels * bits / 8);
            if (s->bits != bits || (s->stereo != 0) != (channels == 2) || s->freq != rate || s->len != frames)
                fuzz::fail("sample", "the loader read another format or length than the file gives");
            const std::size_t values = frames * static_cast<std::size_t>(channels);
            for (std::size_t i = 0; i < values; ++i) {
                const unsigned want = bits == 8 ? body[i] : (body[2 * i] | body[2 * i + 1] << 8) ^ 0x8000u;
                const unsigned got = bits == 8 ? static_cast<const unsigned char*>(s->data)[i]
                                               : static_cast<const unsigned short*>(s->data)[i];
                if (want != got)
                    fuzz::fail("sample", "the loader read other sound than the file holds");
            }
            break;
        }
        pos += 8 + length;
    }
    destroy_sample(s);
}

}  // namespace

QZD_FUZZ_TARGET(sample)
{
    fuzz::ensure_library();
    fuzz::in_scratch here;
    // The module object is left out: its absence is the expected last word.
    static const fuzz::bytes collect_wav = fuzz::small_wav();
    fuzz::write_datafile("qzd.dat", {{"die", fuzz::bytes(data, data + size)}, {"collect", collect_wav}});

    const bool passes = wav_problem(data, size) == nullptr;
    if (passes)
        same_as_file(data, size);

    const char* bad = load_sounds();
    if (!bad)
        fuzz::fail("sample", "start-up loaded a module from a datafile without one");
    if (std::strcmp(bad, "die") == 0) {
        if (die)
            fuzz::fail("sample", "start-up rejected \"die\" but kept a sample");
        if (passes)
            fuzz::fail("sample", "start-up rejected a sound that its check passes");
    } else {
        if (std::strcmp(bad, "module") != 0)
            fuzz::fail("sample", "start-up blamed the valid \"collect\"");
        if (!die || !collect)
            fuzz::fail("sample", "start-up passed the samples without loading them");
        if (!passes)
            fuzz::fail("sample", "start-up loaded a sound that its check refuses");
        if (die->bits != 8 && die->bits != 16)
            fuzz::fail("sample", "a sample of neither 8 nor 16 bits");
        play_sample(die, 255, 128, 2000, 0);
        play_sample(collect, 255, 128, 1000, 0);
    }
    if (die)
        destroy_sample(die);
    if (collect)
        destroy_sample(collect);
    die = collect = nullptr;
}
