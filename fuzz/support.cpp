/*
 * Shared support for the fuzz targets. register_target fills a registry that registered_targets
 * hands out. The first in_scratch creates a per-process scratch folder, which remove_scratch
 * deletes at exit. The file helpers, write_datafile and the LBM and WAV builders make the inputs
 * that targets load by name from the working folder. fail prints and aborts, so any broken promise
 * ends the run as a crash.
 */
#include "fuzz/support.h"

#include <allegro.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz/fuzz_target.h"
#include "platform/pacing.h"
#include "qzd_config.h"
#include "shell/resources.h"

namespace fuzz {

namespace {

// A function-local static is built on first use, so register_target works even when it is called
// during another file's static initialisation.
std::vector<target_entry>& registry()
{
    static std::vector<target_entry> list;
    return list;
}

std::string scratch_dir;

void remove_scratch()
{
    std::error_code ignored;
    if (!scratch_dir.empty())
        std::filesystem::remove_all(scratch_dir, ignored);
}

// mkdtemp fills in the XXXXXX of its argument, which is why both templates are writable arrays.
// The folder is made once per process, and remove_scratch is registered only on that first call.
const std::string& scratch()
{
    if (scratch_dir.empty()) {
        // In memory where the machine has it: the hall of fame syncs every
        // file it writes, which a disk makes slow.
        char in_memory[] = "/dev/shm/qzd-fuzz-XXXXXX";
        char on_disk[] = "/tmp/qzd-fuzz-XXXXXX";
        const char* made = mkdtemp(in_memory);
        if (!made)
            made = mkdtemp(on_disk);
        if (!made)
            fail("support", "cannot make a scratch folder");
        scratch_dir = made;
        std::atexit(remove_scratch);
    }
    return scratch_dir;
}

// Big-endian: 0x1234 is written as 0x12, 0x34.
void put_u16(bytes& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void put_u32be(bytes& out, std::uint32_t v)
{
    put_u16(out, v >> 16);
    put_u16(out, v & 0xffff);
}

// Little-endian, as RIFF wants: 11025 (0x2B11) is written as 11 2B 00 00.
void put_u32le(bytes& out, std::uint32_t v)
{
    for (int s = 0; s < 32; s += 8)
        out.push_back(static_cast<unsigned char>(v >> s));
}

// An IFF chunk: the id, the big-endian size, then the body. An odd body gets a zero pad byte that
// the size leaves out, so a 3-byte body takes 12 bytes.
void put_chunk(bytes& out, const char* id, const bytes& body)
{
    out.insert(out.end(), id, id + 4);
    put_u32be(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2)
        out.push_back(0);
}

}  // namespace

// Returns the new count, which is 1 for the first target and never zero.
int register_target(const char* name, target_body body)
{
    registry().push_back(target_entry{name, body});
    return static_cast<int>(registry().size());
}

// The pointer stays valid only until the next register_target, because push_back may reallocate.
const target_entry* registered_targets(std::size_t& count)
{
    count = registry().size();
    return registry().data();
}

void fail(const char* target, const char* what)
{
    std::fprintf(stderr, "fuzz target %s: %s\n", target, what);
    std::fflush(stderr);
    std::abort();
}

// A non-null system_driver means the library is already installed, so a repeated call skips
// installing it. It still resets headless and the password on every call.
void ensure_library()
{
    if (!system_driver) {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
            fail("support", "cannot start the library");
    }
    headless = true;
    packfile_password(qzd_data_password);
}

// Opening "." before chdir keeps a handle on the old folder, so the destructor can return to it
// with fchdir.
in_scratch::in_scratch() : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (previous_ < 0 || chdir(scratch().c_str()) != 0)
        fail("support", "cannot enter the scratch folder");
}

in_scratch::~in_scratch()
{
    if (fchdir(previous_) != 0)
        fail("support", "cannot leave the scratch folder");
    close(previous_);
}

// A size of zero skips fwrite and leaves an empty file.
void write_file(const char* name, const void* data, std::size_t size)
{
    std::FILE* f = std::fopen(name, "wb");
    if (!f)
        fail("support", "cannot write a scratch file");
    if (size && std::fwrite(data, 1, size, f) != size)
        fail("support", "cannot write a scratch file");
    std::fclose(f);
}

// A missing file yields the same empty result as an empty file.
bytes read_file(const char* name)
{
    bytes out;
    std::FILE* f = std::fopen(name, "rb");
    if (!f)
        return out;
    unsigned char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        out.insert(out.end(), chunk, chunk + got);
    std::fclose(f);
    return out;
}

// Each object is a prop NAME property followed by an unpacked DATA chunk. pack_fclose_chunk hands
// back the parent file, and writing continues on it.
void write_datafile(const char* name, const std::vector<std::pair<std::string, bytes>>& objects)
{
    PACKFILE* f = pack_fopen(name, F_WRITE_NOPACK);
    if (!f)
        fail("support", "cannot write a scratch datafile");
    pack_mputl(DAT_MAGIC, f);
    pack_mputl(static_cast<long>(objects.size()), f);
    for (const auto& [object_name, data] : objects) {
        pack_mputl(DAT_ID('p', 'r', 'o', 'p'), f);
        pack_mputl(DAT_ID('N', 'A', 'M', 'E'), f);
        pack_mputl(static_cast<long>(object_name.size()), f);
        pack_fwrite(object_name.data(), static_cast<long>(object_name.size()), f);
        pack_mputl(DAT_ID('D', 'A', 'T', 'A'), f);
        PACKFILE* chunk = pack_fopen_chunk(f, FALSE);
        if (!chunk)
            fail("support", "cannot write a scratch datafile object");
        pack_fwrite(data.data(), static_cast<long>(data.size()), chunk);
        f = pack_fclose_chunk(chunk);
    }
    if (pack_fclose(f) != 0)
        fail("support", "cannot finish a scratch datafile");
}

bytes blank_lbm(int w, int h)
{
    bytes bmhd;
    put_u16(bmhd, static_cast<unsigned>(w));
    put_u16(bmhd, static_cast<unsigned>(h));
    put_u16(bmhd, 0);
    put_u16(bmhd, 0);
    // BMHD fields in order: width, height, zero x and y origin, then planes, mask, compression and
    // pad, then transparent colour 0, a 1:1 aspect, and page width and height.
    bmhd.insert(bmhd.end(), {8, 0, 1, 0});  // 8 planes, no mask, ByteRun1, pad
    put_u16(bmhd, 0);
    bmhd.insert(bmhd.end(), {1, 1});
    put_u16(bmhd, static_cast<unsigned>(w));
    put_u16(bmhd, static_cast<unsigned>(h));

    bytes cmap;
    for (int i = 0; i < 256; ++i)
        cmap.insert(cmap.end(), 3, static_cast<unsigned char>(i));

    // Every plane row is zeros: runs of at most 128 bytes, each a count byte
    // (1 - n, as a signed byte) and the repeated byte.
    const int row_bytes = (w + 15) / 16 * 2;
    bytes body;
    // Each of the 8 planes has its own row per picture line, hence h * 8 rows. For w=320,
    // row_bytes is 40, so each row packs to the two bytes 217, 0.
    for (int row = 0; row < h * 8; ++row) {
        for (int left = row_bytes; left > 0;) {
            const int n = left < 128 ? left : 128;
            body.push_back(static_cast<unsigned char>(257 - n));
            body.push_back(0);
            left -= n;
        }
    }

    bytes form = {'I', 'L', 'B', 'M'};
    put_chunk(form, "BMHD", bmhd);
    put_chunk(form, "CMAP", cmap);
    put_chunk(form, "BODY", body);
    bytes out;
    put_chunk(out, "FORM", form);
    return out;
}

namespace {

// Reuses the bitmap when it is already 8-bit and of the right size, and clears it to 0 in every
// case.
void fresh(BITMAP*& b, int w, int h)
{
    if (!b || b->w != w || b->h != h || bitmap_color_depth(b) != 8) {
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
    // Every tile image and every sprite cell gets a diagonal, so contact
    // and collision tests have pixels to meet.
    for (int y = 168; y < 232; ++y)
        for (int x = 0; x < 320; ++x)
            if ((x & 7) == (y & 7))
                putpixel(blocks, x, y, 60);
    // Draws the diagonal of each 16-pixel cell: at x=17, y=1 both masks give 1.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 416; ++x)
            if ((x & 15) == (y & 15))
                putpixel(sprites, x, y, 49);
}

bytes small_wav()
{
    bytes pcm(64);
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<unsigned char>(i % 2 ? 160 : 96);
    bytes out = {'R', 'I', 'F', 'F'};
    // The 36 covers "WAVE", the 24-byte fmt chunk and the 8-byte data header, so 64 PCM bytes give
    // 100 here and a 108-byte file.
    put_u32le(out, static_cast<std::uint32_t>(36 + pcm.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_u32le(out, 16);
    out.insert(out.end(), {1, 0, 1, 0});  // PCM, mono
    put_u32le(out, 11025);                // samples per second
    put_u32le(out, 11025);                // bytes per second
    out.insert(out.end(), {1, 0, 8, 0});  // block align 1, 8 bits
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put_u32le(out, static_cast<std::uint32_t>(pcm.size()));
    out.insert(out.end(), pcm.begin(), pcm.end());
    return out;
}

}  // namespace fuzz
