/*
 * Validates picture and sound objects byte by byte before Allegro's loaders see them.
 * read_object() pulls an object into memory, lbm_problem() and wav_problem() walk its chunks and
 * return a reason text or null, and object_is_lbm() and object_is_wav() combine the two for
 * start-up. For pictures, decode_body() also decodes the planes as the loader would, so run
 * lengths and padding bits are checked and, when asked, the pixels are returned.
 */
#include "shell/objcheck.h"

#include <allegro.h>

#include <cstdint>
#include <cstring>

namespace {

// IFF lengths are big-endian: the bytes 00 00 00 14 read as 20.
std::uint32_t be32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

unsigned be16(const unsigned char* p)
{
    return static_cast<unsigned>(p[0] << 8 | p[1]);
}

// RIFF fields are little-endian: the bytes 14 00 00 00 read as 20.
std::uint32_t le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

unsigned le16(const unsigned char* p)
{
    return static_cast<unsigned>(p[1] << 8 | p[0]);
}

bool is_id(const unsigned char* p, const char* id)
{
    return std::memcmp(p, id, 4) == 0;
}

// The largest picture side the game accepts; its sheets are a few hundred
// pixels.
constexpr unsigned max_side = 4096;

// Decodes one ILBM body. Rows are stored plane by plane, each plane row
// `row_bytes` long (a whole number of 16-bit words); a compressed plane row
// is ByteRun1 and its runs stay within the row.
const char* decode_body(const unsigned char* p, std::size_t n, int w, int h, int planes, bool compressed,
                        lbm_picture* out)
{
    // Each plane row is rounded up to whole 16-bit words: a width of 20 gives (35 / 16) * 2 = 4
    // bytes, 32 bits, of which the last 12 are padding.
    const std::size_t row_bytes = static_cast<std::size_t>((w + 15) / 16 * 2);
    std::vector<unsigned char> row(row_bytes);
    std::size_t pos = 0;
    if (out)
        out->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        for (int plane = 0; plane < planes; ++plane) {
            if (!compressed) {
                // pos never exceeds n, so this subtraction cannot wrap.
                if (n - pos < row_bytes)
                    return "its picture data ends early";
                std::memcpy(row.data(), p + pos, row_bytes);
                pos += row_bytes;
            } else {
                std::size_t filled = 0;
                while (filled < row_bytes) {
                    if (pos >= n)
                        return "its compressed picture data ends early";
                    // ByteRun1 codes: 0..127 copy the next code + 1 bytes, -1..-127 repeat the
                    // next byte 1 - code times (code -3 gives 4 copies), and -128 does nothing.
                    const int code = static_cast<signed char>(p[pos++]);
                    if (code == -128)
                        continue;
                    if (code >= 0) {
                        const std::size_t count = static_cast<std::size_t>(code) + 1;
                        if (count > row_bytes - filled)
                            return "a compressed run goes past the end of its row";
                        if (count > n - pos)
                            return "its compressed picture data ends early";
                        std::memcpy(row.data() + filled, p + pos, count);
                        pos += count;
                        filled += count;
                    } else {
                        const std::size_t count = static_cast<std::size_t>(1 - code);
                        if (count > row_bytes - filled)
                            return "a compressed run goes past the end of its row";
                        if (pos >= n)
                            return "its compressed picture data ends early";
                        std::memset(row.data() + filled, p[pos++], count);
                        filled += count;
                    }
                }
            }
            // The loader sets pixels for every bit of the row, also for the
            // padding bits past the picture's width: into the next row, and
            // past the bitmap's end in the last one.
            for (std::size_t x = static_cast<std::size_t>(w); x < row_bytes * 8; ++x)
                if (row[x / 8] & (0x80 >> (x % 8)))
                    return "has pixels set past its width";
            // Plane p sets bit p of each pixel, so with 3 planes a pixel whose bit is set in
            // planes 0 and 2 gets index 5.
            if (out) {
                unsigned char* line = out->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
                for (int x = 0; x < w; ++x)
                    if (row[static_cast<std::size_t>(x) / 8] & (0x80 >> (x % 8)))
                        line[x] = static_cast<unsigned char>(line[x] | (1 << plane));
            }
        }
    }
    // Bytes left in the body after the last row are not checked.
    return nullptr;
}

}  // namespace

bool read_object(const char* name, std::vector<unsigned char>& out)
{
    // A failed open leaves out empty; a too-large object leaves it holding the chunks read before
    // the limit was hit.
    out.clear();
    PACKFILE* f = pack_fopen(name, F_READ);
    if (!f)
        return false;
    unsigned char chunk[16384];
    long got = 0;
    bool fits = true;
    while ((got = pack_fread(chunk, sizeof chunk, f)) > 0) {
        // The limit is checked before each append, so out never grows past max_object_bytes.
        if (out.size() + static_cast<std::size_t>(got) > max_object_bytes) {
            fits = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + got);
    }
    pack_fclose(f);
    return fits;
}

const char* lbm_problem(const unsigned char* data, std::size_t size, lbm_picture* decoded)
{
    if (size < 12 || !is_id(data, "FORM") || !is_id(data + 8, "ILBM"))
        return "is not an IFF ILBM picture";
    // The loader reads chunks until the file ends, whatever the FORM says:
    // the FORM must hold exactly the rest of the file.
    const std::uint32_t form = be32(data + 4);
    // A 1000-byte file must have a FORM length of 992.
    if (form != size - 8)
        return "its FORM length is not the length of the file";
    bool have_header = false;
    bool have_palette = false;
    bool have_body = false;
    int w = 0;
    int h = 0;
    int planes = 0;
    bool compressed = false;
    // When a later check fails, decoded keeps whatever was filled in before the failure.
    if (decoded)
        *decoded = lbm_picture{};
    std::size_t pos = 12;
    while (pos < size) {
        if (size - pos < 8)
            return "ends inside a chunk header";
        const unsigned char* id = data + pos;
        const std::uint32_t length = be32(data + pos + 4);
        const unsigned char* body = data + pos + 8;
        const std::size_t left = size - pos - 8;
        // length is compared with the bytes left before it is used, so body + length always lies
        // inside the data.
        if (length > left)
            return "a chunk runs past the end of the file";
        // The loader takes chunks back to back: a pad byte after an odd
        // chunk would be read as the start of the next one.
        if (length % 2 != 0 && length != left)
            return "has a chunk of odd length before its end";
        if (pos == 12 && !is_id(id, "BMHD"))
            return "does not begin with its picture header";
        if (is_id(id, "BMHD")) {
            if (have_header)
                return "has two picture headers";
            if (length != 20)
                return "its picture header is not 20 bytes long";
            // BMHD holds width and height at offsets 0 and 2, the plane count at 8, masking at 9
            // and compression at 10.
            w = static_cast<int>(be16(body));
            h = static_cast<int>(be16(body + 2));
            planes = body[8];
            const int masking = body[9];
            const int compression = body[10];
            if (w < 1 || h < 1 || static_cast<unsigned>(w) > max_side || static_cast<unsigned>(h) > max_side)
                return "its size is not that of a picture the game can use";
            if (planes < 1 || planes > 8)
                return "is not a picture of 1 to 8 bit planes";
            // Only masking type 1 is rejected; other masking values pass.
            if (masking == 1)
                return "has a mask plane";
            if (compression > 1)
                return "uses a compression other than run-length";
            compressed = compression == 1;
            have_header = true;
        } else if (is_id(id, "CMAP")) {
            if (have_palette)
                return "has two palettes";
            // The palette may come before or after the body, but it must be present and at most
            // 768 bytes.
            if (length > 256 * 3 || length % 3 != 0)
                return "its palette is not at most 256 whole colours";
            have_palette = true;
            if (decoded) {
                decoded->colours = static_cast<int>(length / 3);
                std::memcpy(decoded->palette, body, length);
            }
        } else if (is_id(id, "BODY")) {
            if (!have_header)
                return "has its picture data before its header";
            if (have_body)
                return "has two picture bodies";
            if (decoded) {
                // The size is recorded before decoding, so a body that fails still leaves its size
                // in decoded.
                decoded->w = w;
                decoded->h = h;
            }
            if (const char* bad = decode_body(body, length, w, h, planes, compressed, decoded))
                return bad;
            have_body = true;
        }
        // Chunks of any other id are skipped by their length, and since length never exceeds left,
        // pos never passes size.
        pos += 8 + length;
    }
    if (!have_palette)
        return "has no palette";
    if (!have_body)
        return "has no picture data";
    return nullptr;
}

const char* wav_problem(const unsigned char* data, std::size_t size)
{
    if (size < 12 || !is_id(data, "RIFF") || !is_id(data + 8, "WAVE"))
        return "is not a RIFF WAVE sound";
    bool have_format = false;
    bool have_sound = false;
    std::uint32_t frame_bytes = 0;
    std::size_t pos = 12;
    while (pos < size) {
        if (size - pos < 8)
            return "ends inside a chunk header";
        const unsigned char* id = data + pos;
        const std::uint32_t length = le32(data + pos + 4);
        const unsigned char* body = data + pos + 8;
        const std::size_t left = size - pos - 8;
        if (length > left)
            return "a chunk runs past the end of the file";
        // The loader takes chunks back to back, without the pad byte.
        if (length % 2 != 0 && length != left)
            return "has a chunk of odd length before its end";
        if (is_id(id, "fmt ")) {
            if (have_format)
                return "has two format chunks";
            if (length < 16)
                return "its format chunk is short";
            // The format body gives the format tag at offset 0, the channel count at 2, the sample
            // rate at 4 and the bits per sample at 14; the bytes between are not read.
            const unsigned format = le16(body);
            const unsigned channels = le16(body + 2);
            const std::uint32_t rate = le32(body + 4);
            const unsigned bits = le16(body + 14);
            if (format != 1)
                return "is not plain PCM sound";
            if (channels != 1 && channels != 2)
                return "is neither mono nor stereo";
            if (bits != 8 && bits != 16)
                return "has neither 8 nor 16 bits per sample";
            if (rate < 1000 || rate > 96000)
                return "has a sample rate outside 1000..96000";
            // Bytes per sample frame: stereo 16-bit gives 2 * 16 / 8 = 4.
            frame_bytes = channels * bits / 8;
            have_format = true;
        } else if (is_id(id, "data")) {
            if (!have_format)
                return "has its sound before its format";
            // The loader reads on after the sound: a second one would be
            // loaded over the first.
            if (have_sound)
                return "holds two sounds";
            // This also rejects an empty data chunk; with 4-byte frames a length of 10 passes here
            // but fails the next test.
            if (length < frame_bytes)
                return "holds no whole sample";
            // Allegro's loader fails on a stereo 16-bit sound cut off in the
            // middle of a sample.
            if (length % frame_bytes != 0)
                return "ends in the middle of a sample";
            have_sound = true;
        }
        pos += 8 + length;
    }
    // A format chunk alone, without a data chunk, is rejected.
    return have_sound ? nullptr : "holds no sound";
}

bool object_is_lbm(const char* name)
{
    // The whole object is read here and checked; start-up's loader then reads it again by name.
    std::vector<unsigned char> bytes;
    return read_object(name, bytes) && lbm_problem(bytes.data(), bytes.size()) == nullptr;
}

bool object_is_wav(const char* name)
{
    std::vector<unsigned char> bytes;
    return read_object(name, bytes) && wav_problem(bytes.data(), bytes.size()) == nullptr;
}
