// sound.cfg as start-up reads it: whatever the file holds, start-up shows no
// menu, installs at most one driver (the platform's "none" or default),
// never rewrites the file, and goes on (or stops with the driver's failure).
#include <allegro.h>

#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "shell/startup.h"

namespace {

int calls = 0;
int last_driver = 0;
int answer = 0;

int recording_installer(int driver)
{
    ++calls;
    last_driver = driver;
    return answer;
}

}  // namespace

QZD_FUZZ_TARGET(sound_cfg)
{
    fuzz::ensure_library();
    fuzz::in_scratch here;
    fuzz::write_file("sound.cfg", data, size);

    int calls_seen[2] = {0, 0};
    for (int failing = 0; failing < 2; ++failing) {
        calls = 0;
        answer = failing ? -1 : 0;
        const int result = sound_setup(recording_installer);
        if (calls > 1)
            fuzz::fail("sound_cfg", "more than one driver installation");
        if (calls == 1 && last_driver != DIGI_NONE && last_driver != DIGI_AUTODETECT)
            fuzz::fail("sound_cfg", "a driver other than none or the default device");
        if (result != (calls == 1 ? answer : 0))
            fuzz::fail("sound_cfg", "the result does not follow the driver's installation");
        calls_seen[failing] = calls;
    }
    if (calls_seen[0] != calls_seen[1])
        fuzz::fail("sound_cfg", "the same file gave different decisions");
    const fuzz::bytes after = fuzz::read_file("sound.cfg");
    if (after.size() != size || (size && std::memcmp(after.data(), data, size) != 0))
        fuzz::fail("sound_cfg", "an existing sound.cfg was changed");
}
