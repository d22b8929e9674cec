/*
 * Puts the game's global pictures into a known state for tests. blank_resources reuses or remakes
 * each 8-bit bitmap at a fixed size and clears it. real_resources loads the built datafile from a
 * temporary folder, after release_loaded has freed what an earlier load left. scoped_cwd switches
 * the working folder for its lifetime.
 */
#include "support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/music.h"
#include "shell/resources.h"
#include "shell/startup.h"

namespace test_support {

namespace {

void fresh(BITMAP*& b, int w, int h)
{
    // A bitmap already at the right size is only cleared; otherwise it is freed and remade at 8
    // bits, so repeated calls do not leak.
    if (!b || b->w != w || b->h != h) {
        if (b)
            destroy_bitmap(b);
        b = create_bitmap_ex(8, w, h);
    }
    clear_to_color(b, 0);
}

}  // namespace

void blank_resources()
{
    fresh(bmp, 320, 200);
    fresh(sprites, 416, 240);
    fresh(blocks, 320, 232);
    fresh(qzdfont, 260, 144);
    fresh(title, 320, 256);
    for (int i = 0; i < PAL_SIZE; ++i)
        pal[i] = RGB{0, 0, 0, 0};
}

bool real_resources()
{
    const std::string dir = make_temp_dir();
    scoped_cwd in(dir);
    std::filesystem::copy_file(QZD_DATAFILE, dir + "/qzd.dat");
    release_loaded();
    return load_pictures() == nullptr;
}

void release_loaded()
{
    // Every pointer is set to null after it is freed, so calling this again frees nothing twice.
    for (SAMPLE** s : {&die, &collect}) {
        if (*s)
            destroy_sample(*s);
        *s = nullptr;
    }
    destroy_mod(module);
    module = nullptr;
    for (BITMAP** b : {&sprites, &blocks, &qzdfont, &title}) {
        if (*b)
            destroy_bitmap(*b);
        *b = nullptr;
    }
}

std::string make_temp_dir()
{
    char pattern[] = "/tmp/qzd-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    // mkdtemp fills in the X's of the pattern in place; if it fails, /tmp itself is returned.
    return dir ? dir : "/tmp";
}

scoped_cwd::scoped_cwd(const std::string& dir)
{
    previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

scoped_cwd::~scoped_cwd()
{
    std::filesystem::current_path(previous);
}

}  // namespace test_support
