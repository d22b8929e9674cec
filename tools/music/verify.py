#!/usr/bin/env python3
"""Check the music module and sound effects the way the game will use them.

    python3 tools/music/verify.py               # checks content/
    python3 tools/music/verify.py --renders /tmp/qz   # also keep renders + spectrograms

The module is walked byte by byte against the XM layout, then played through
libxmp (the game's player) at 44100 Hz stereo with default settings: once
whole, and once per channel alone.  The effects are read back as the game's
WAV loader would see them.  Prints one line per check and a closing
'N passed, N failed'; exits non-zero when anything failed.
"""

import argparse
import ctypes
import filecmp
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, '..', '..', 'content'))
RATE = 44100
CHANNELS = 4
CHANNEL_NAMES = ['melody', 'harmony', 'bass', 'drums']

# What the game and the mix need.
MIN_LOOP_SECONDS = 60.0
PEAK_DBFS_RANGE = (-8.0, -4.5)       # about -6 dBFS: room for the effects on top
SILENCE_DBFS = -50.0
LONGEST_QUIET_SECONDS = 0.3          # nothing in the tune means to stop longer
COLLECT_SECONDS = (0.15, 0.35)
DIE_HEARD_SECONDS = (0.4, 1.0)       # as heard, at twice the recorded rate
SFX_PEAK_DBFS = (-3.0, -0.3)
EDGE_LIMIT = 0.01                    # first/last sample within 1 % of full scale


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what, detail=''):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        print('%s  %s%s' % ('ok  ' if ok else 'FAIL', what, (': ' + detail) if detail else ''))
        return ok


def dbfs(value, full=32768.0):
    return 20 * math.log10(value / full) if value > 0 else -999.0


# ------------------------------------------------------- XM layout walk --

class XmError(Exception):
    pass


def walk_xm(data):
    """Parse every structure of an XM file strictly; return a summary.

    Raises XmError on anything FastTracker 2 would not have written: wrong
    signature or version, sizes that disagree with the contents, pattern
    data that does not decode to exactly rows x channels cells, references
    to missing patterns, instruments or samples, and trailing bytes.
    """
    def need(cond, msg):
        if not cond:
            raise XmError(msg)

    need(data[:17] == b'Extended Module: ', 'bad signature')
    need(data[37] == 0x1A, 'missing 0x1A after the title')
    version, header_size = struct.unpack_from('<HI', data, 58)
    need(version == 0x0104, 'version %#x, not 0x0104' % version)
    need(header_size == 276, 'header size %d, not 276' % header_size)
    (length, restart, channels, n_patterns, n_instruments, flags, speed,
     bpm) = struct.unpack_from('<8H', data, 64)
    order = list(data[80:80 + length])
    need(1 <= length <= 256, 'song length %d' % length)
    need(restart < length, 'restart %d outside a song of %d' % (restart, length))
    need(channels % 2 == 0 and 2 <= channels <= 32, 'channel count %d' % channels)
    need(all(p < n_patterns for p in order), 'order list names a missing pattern')
    need(1 <= n_instruments <= 128, 'instrument count %d' % n_instruments)
    need(1 <= speed <= 31 and 32 <= bpm <= 255, 'speed %d bpm %d' % (speed, bpm))
    pos = 60 + header_size
    patterns = []
    for p in range(n_patterns):
        hlen, packing, rows, size = struct.unpack_from('<IBHH', data, pos)
        need(hlen == 9 and packing == 0, 'pattern %d header' % p)
        need(1 <= rows <= 256, 'pattern %d has %d rows' % (p, rows))
        body = data[pos + hlen:pos + hlen + size]
        need(len(body) == size, 'pattern %d runs past the end of the file' % p)
        cells = []
        i = 0
        while i < len(body):
            b = body[i]
            i += 1
            if b & 0x80:
                fields = []
                for bit in range(5):
                    fields.append(body[i] if b & (1 << bit) else 0)
                    i += 1 if b & (1 << bit) else 0
            else:
                fields = [b] + list(body[i:i + 4])
                i += 4
            cells.append(fields)
        need(i == len(body), 'pattern %d: last cell cut short' % p)
        need(len(cells) == rows * channels,
             'pattern %d decodes to %d cells, not %d' % (p, len(cells), rows * channels))
        for note, ins, vol, fx, param in cells:
            need(note <= 97, 'pattern %d: note byte %d' % (p, note))
            need(ins <= n_instruments, 'pattern %d: instrument %d' % (p, ins))
            need(vol == 0 or 0x10 <= vol <= 0x50 or vol >= 0x60,
                 'pattern %d: volume byte %#x' % (p, vol))
            need(fx <= 35, 'pattern %d: effect %d' % (p, fx))
        patterns.append(dict(rows=rows, cells=cells))
        pos += hlen + size
    instruments = []
    for n in range(n_instruments):
        size, = struct.unpack_from('<I', data, pos)
        n_samples, = struct.unpack_from('<H', data, pos + 27)
        name = data[pos + 4:pos + 26].rstrip(b'\0').decode('ascii', 'replace')
        need(n_samples <= 16, 'instrument %d: %d samples' % (n + 1, n_samples))
        samples = []
        if n_samples:
            need(size == 263, 'instrument %d header size %d' % (n + 1, size))
            sh_size, = struct.unpack_from('<I', data, pos + 29)
            need(sh_size == 40, 'instrument %d sample header size %d' % (n + 1, sh_size))
            keymap = data[pos + 33:pos + 129]
            need(all(k < n_samples for k in keymap), 'instrument %d keymap' % (n + 1))
            env = [struct.unpack_from('<HH', data, pos + 129 + 4 * k) for k in range(12)]
            vol_points, _pan_points, sustain = data[pos + 225], data[pos + 226], data[pos + 227]
            vol_type = data[pos + 233]
            if vol_type & 1:
                need(1 <= vol_points <= 12, 'instrument %d envelope points' % (n + 1))
                xs = [x for x, _ in env[:vol_points]]
                need(xs[0] == 0 and xs == sorted(set(xs)), 'instrument %d envelope ticks' % (n + 1))
                need(all(0 <= y <= 64 for _, y in env[:vol_points]),
                     'instrument %d envelope levels' % (n + 1))
                need(sustain < vol_points, 'instrument %d sustain point' % (n + 1))
            pos += size
            for s in range(n_samples):
                (smp_len, loop_start, loop_len, volume, _fine, kind, _pan, _rel,
                 _res) = struct.unpack_from('<IIIBbBBbB', data, pos)
                need(volume <= 64, 'instrument %d sample %d volume' % (n + 1, s))
                need(kind & 0x03 != 3, 'instrument %d sample %d loop type' % (n + 1, s))
                width = 2 if kind & 0x10 else 1
                need(smp_len % width == 0, 'instrument %d sample %d odd length' % (n + 1, s))
                if kind & 0x03:
                    need(loop_len > 0 and loop_start + loop_len <= smp_len,
                         'instrument %d sample %d loop outside the sample' % (n + 1, s))
                samples.append(dict(length=smp_len, width=width))
                pos += 40
            for s in samples:
                need(pos + s['length'] <= len(data), 'sample data runs past the end')
                pos += s['length']
        else:
            pos += size
        instruments.append(dict(name=name, samples=samples))
    need(pos == len(data), '%d stray bytes after the last sample' % (len(data) - pos))
    return dict(length=length, restart=restart, channels=channels, order=order,
                patterns=patterns, instruments=instruments, speed=speed, bpm=bpm,
                linear=bool(flags & 1))


# ---------------------------------------------------------------- libxmp --

class XmpEvent(ctypes.Structure):
    _fields_ = [(n, ctypes.c_ubyte) for n in ('note', 'ins', 'vol', 'fxt', 'fxp', 'f2t', 'f2p', 'flag')]


class XmpChannelInfo(ctypes.Structure):
    _fields_ = [('period', ctypes.c_uint), ('position', ctypes.c_uint),
                ('pitchbend', ctypes.c_short), ('note', ctypes.c_ubyte),
                ('instrument', ctypes.c_ubyte), ('sample', ctypes.c_ubyte),
                ('volume', ctypes.c_ubyte), ('pan', ctypes.c_ubyte),
                ('reserved', ctypes.c_ubyte), ('event', XmpEvent)]


class XmpFrameInfo(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int) for n in ('pos', 'pattern', 'row', 'num_rows', 'frame',
                                           'speed', 'bpm', 'time', 'total_time', 'frame_time')] + \
               [('buffer', ctypes.c_void_p)] + \
               [(n, ctypes.c_int) for n in ('buffer_size', 'total_size', 'volume', 'loop_count',
                                           'virt_channels', 'virt_used', 'sequence')] + \
               [('channel_info', XmpChannelInfo * 64)]


def load_libxmp():
    lib = ctypes.CDLL('libxmp.so.4')
    lib.xmp_create_context.restype = ctypes.c_void_p
    lib.xmp_load_module.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    for fn in ('xmp_start_player',):
        getattr(lib, fn).argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    lib.xmp_play_frame.argtypes = [ctypes.c_void_p]
    lib.xmp_get_frame_info.argtypes = [ctypes.c_void_p, ctypes.POINTER(XmpFrameInfo)]
    lib.xmp_channel_mute.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    for fn in ('xmp_end_player', 'xmp_release_module', 'xmp_free_context'):
        getattr(lib, fn).argtypes = [ctypes.c_void_p]
    return lib


class Render:
    """One pass through the song, plus `extra` seconds after the loop."""

    def __init__(self, lib, path, solo=None, extra=0.0):
        ctx = lib.xmp_create_context()
        if lib.xmp_load_module(ctx, path.encode()) != 0:
            lib.xmp_free_context(ctx)
            raise RuntimeError('libxmp cannot load ' + path)
        lib.xmp_start_player(ctx, RATE, 0)
        if solo is not None:
            for ch in range(CHANNELS):
                lib.xmp_channel_mute(ctx, ch, 0 if ch == solo else 1)
        info = XmpFrameInfo()
        self.pcm = []              # interleaved stereo int16
        self.frame_pos = []        # (first sample frame, order position)
        self.loop_frame = None
        self.total_time_ms = None
        self.restart_pos = None
        self.active = [0] * CHANNELS
        extra_frames = int(extra * RATE)
        while True:
            if lib.xmp_play_frame(ctx) != 0:
                break
            lib.xmp_get_frame_info(ctx, ctypes.byref(info))
            if self.total_time_ms is None:
                self.total_time_ms = info.total_time
            if info.loop_count > 0 and self.loop_frame is None:
                self.loop_frame = len(self.pcm) // 2
                self.restart_pos = info.pos
            if self.loop_frame is not None and len(self.pcm) // 2 - self.loop_frame >= extra_frames:
                break
            if self.loop_frame is None:
                for ch in range(CHANNELS):
                    if info.channel_info[ch].volume > 0:
                        self.active[ch] += 1
            raw = ctypes.string_at(info.buffer, info.buffer_size)
            self.frame_pos.append((len(self.pcm) // 2, info.pos))
            self.pcm.extend(struct.unpack('<%dh' % (len(raw) // 2), raw))
            if len(self.pcm) > RATE * 2 * 600:
                raise RuntimeError('the song never loops')
        lib.xmp_end_player(ctx)
        lib.xmp_release_module(ctx)
        lib.xmp_free_context(ctx)

    def song(self):
        end = self.loop_frame if self.loop_frame is not None else len(self.pcm) // 2
        return self.pcm[:2 * end]

    def position_spans(self):
        """{order position: (first frame, end frame)} within the first pass."""
        spans = {}
        end = self.loop_frame
        for i, (start, pos) in enumerate(self.frame_pos):
            if start >= end:
                break
            stop = self.frame_pos[i + 1][0] if i + 1 < len(self.frame_pos) else end
            first, _ = spans.get(pos, (start, stop))
            spans[pos] = (first, min(stop, end))
        return spans


def window_levels(pcm, seconds=0.05):
    """RMS in dBFS of consecutive windows of a stereo interleaved stream."""
    size = int(RATE * seconds) * 2
    out = []
    for i in range(0, len(pcm) - size + 1, size):
        chunk = pcm[i:i + size]
        out.append(dbfs(math.sqrt(sum(v * v for v in chunk) / len(chunk))))
    return out


def rms_dbfs(pcm):
    return dbfs(math.sqrt(sum(v * v for v in pcm) / len(pcm))) if pcm else -999.0


def longest_quiet(levels, seconds):
    run = best = 0
    for lv in levels:
        run = run + 1 if lv < SILENCE_DBFS else 0
        best = max(best, run)
    return best * seconds


def save_wav(path, pcm, channels, rate):
    with wave.open(path, 'wb') as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack('<%dh' % len(pcm), *pcm))


# -------------------------------------------------------- module checks --

def check_module(rep, path, renders_dir):
    with open(path, 'rb') as f:
        data = f.read()
    try:
        xm = walk_xm(data)
    except (XmError, struct.error, IndexError) as e:
        rep.check(False, 'XM layout', str(e))
        return None
    rep.check(True, 'XM layout', '%d orders, restart %d, %d patterns, %d instruments'
              % (xm['length'], xm['restart'], len(xm['patterns']), len(xm['instruments'])))
    rep.check(xm['channels'] == CHANNELS, 'four channels', str(xm['channels']))
    distinct = len(set(xm['order']))
    rep.check(distinct >= 6, 'song is more than a one-pattern loop', '%d distinct patterns' % distinct)

    lib = load_libxmp()
    try:
        full = Render(lib, path, extra=8.0)
    except RuntimeError as e:
        rep.check(False, 'libxmp plays the module', str(e))
        return None
    rep.check(True, 'libxmp plays the module')
    seconds = full.loop_frame / RATE
    rep.check(seconds >= MIN_LOOP_SECONDS, 'length before the loop', '%.1f s' % seconds)
    rep.check(full.total_time_ms / 1000.0 >= MIN_LOOP_SECONDS, "libxmp's estimated length",
              '%.1f s' % (full.total_time_ms / 1000.0))
    rep.check(full.restart_pos == xm['restart'], 'loop returns to the restart position',
              'position %s' % full.restart_pos)

    song = full.song()
    peak = max(abs(v) for v in full.pcm)
    clipped = sum(1 for v in full.pcm if v >= 32767 or v <= -32768)
    rep.check(clipped == 0, 'no clipped samples', '%d at full scale' % clipped)
    rep.check(PEAK_DBFS_RANGE[0] <= dbfs(peak) <= PEAK_DBFS_RANGE[1], 'peak level',
              '%.2f dBFS' % dbfs(peak))
    levels = window_levels(full.pcm)
    quiet = longest_quiet(levels, 0.05)
    rep.check(quiet <= LONGEST_QUIET_SECONDS, 'no silent gap, loop seam included',
              'longest %.2f s below %d dBFS' % (quiet, SILENCE_DBFS))
    seam = full.loop_frame * 2
    before = rms_dbfs(full.pcm[seam - RATE * 2:seam])
    after = rms_dbfs(full.pcm[seam:seam + RATE * 2])
    rep.check(abs(before - after) < 6.0, 'loop seam keeps its level',
              '%.1f dBFS before, %.1f after' % (before, after))

    spans = full.position_spans()
    for ch in range(CHANNELS):
        solo = Render(lib, path, solo=ch)
        quiet_positions = []
        for pos, (a, b) in sorted(spans.items()):
            if rms_dbfs(solo.pcm[2 * a:2 * b]) < SILENCE_DBFS:
                quiet_positions.append(pos)
        rep.check(not quiet_positions, '%s channel plays in every order position' % CHANNEL_NAMES[ch],
                  'silent in %s' % quiet_positions if quiet_positions else
                  'RMS %.1f dBFS' % rms_dbfs(solo.song()))
        if renders_dir:
            save_wav(os.path.join(renders_dir, 'solo_%s.wav' % CHANNEL_NAMES[ch]), solo.song(), 2, RATE)

    if renders_dir:
        save_wav(os.path.join(renders_dir, 'module.wav'), full.pcm, 2, RATE)
    return dict(seconds=seconds, peak_dbfs=dbfs(peak), rms_dbfs=rms_dbfs(song),
                speed=xm['speed'], bpm=xm['bpm'])


# -------------------------------------------------------- effect checks --

def read_wav(path):
    with wave.open(path, 'rb') as w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getcomptype())
        frames = w.readframes(w.getnframes())
    pcm = list(struct.unpack('<%dh' % (len(frames) // 2), frames)) if fmt[1] == 2 else []
    return fmt, pcm


def zero_crossing_hz(pcm, rate):
    crossings = sum(1 for a, b in zip(pcm, pcm[1:]) if (a < 0) != (b < 0))
    return crossings * rate / (2.0 * len(pcm))


def check_effect(rep, path, name, heard_range, speedup, music_rms):
    fmt, pcm = read_wav(path)
    rep.check(fmt[:2] == (1, 2) and fmt[3] == 'NONE', '%s is 16-bit mono PCM' % name, str(fmt))
    if not pcm:
        return None
    rate = fmt[2]
    rep.check(rate in (11025, 22050, 44100), '%s at a common rate' % name, '%d Hz' % rate)
    heard = len(pcm) / rate / speedup
    rep.check(heard_range[0] <= heard <= heard_range[1], '%s length as heard' % name,
              '%.3f s (%.3f s recorded)' % (heard, len(pcm) / rate))
    peak = max(abs(v) for v in pcm)
    rep.check(SFX_PEAK_DBFS[0] <= dbfs(peak) <= SFX_PEAK_DBFS[1], '%s normalised with headroom' % name,
              '%.2f dBFS' % dbfs(peak))
    # A click is a jump from silence: the sound must start from zero and
    # rise over a few milliseconds, and must have died away before its end.
    edge = EDGE_LIMIT * 32768
    head = max(abs(v) for v in pcm[:max(1, int(rate * 0.0005))])
    tail = max(abs(v) for v in pcm[-max(1, int(rate * 0.002)):])
    rep.check(abs(pcm[0]) <= edge and abs(pcm[-1]) <= edge and head < 0.2 * peak
              and tail < 0.05 * peak, '%s starts and ends without a click' % name,
              'first 0.5 ms up to %.0f%%, last 2 ms up to %.0f%% of peak'
              % (100.0 * head / peak, 100.0 * tail / peak))
    rms = rms_dbfs(pcm)
    rep.check(music_rms is None or rms > music_rms + 3.0, '%s stands out over the music' % name,
              'RMS %.1f dBFS vs music %.1f dBFS' % (rms, music_rms if music_rms is not None else 0))
    return dict(rate=rate, seconds=len(pcm) / rate, pcm=pcm)


def check_effects(rep, content, music_rms):
    collect = check_effect(rep, os.path.join(content, 'collect.wav'), 'collect.wav',
                           COLLECT_SECONDS, 1.0, music_rms)
    die = check_effect(rep, os.path.join(content, 'die.wav'), 'die.wav',
                       DIE_HEARD_SECONDS, 2.0, music_rms)
    if collect:
        pitch = zero_crossing_hz(collect['pcm'], collect['rate'])
        rep.check(pitch > 1000, 'collect.wav is bright', 'about %.0f Hz' % pitch)
    if die:
        pcm, third = die['pcm'], len(die['pcm']) // 3
        first = zero_crossing_hz(pcm[:third], die['rate']) * 2
        last = zero_crossing_hz(pcm[2 * third:], die['rate']) * 2
        rep.check(first > 2 * last, 'die.wav falls in pitch as heard',
                  'about %.0f Hz, then %.0f Hz' % (first, last))
    return collect, die


def check_up_to_date(rep, content):
    """The committed files must be exactly what the tool makes now."""
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        for d in (a, b):
            subprocess.run([sys.executable, os.path.join(HERE, 'compose.py'), '--out', d], check=True)
        for name in ('module.xm', 'collect.wav', 'die.wav'):
            same_twice = filecmp.cmp(os.path.join(a, name), os.path.join(b, name), shallow=False)
            rep.check(same_twice, '%s is built deterministically' % name)
            current = os.path.exists(os.path.join(content, name)) and filecmp.cmp(
                os.path.join(a, name), os.path.join(content, name), shallow=False)
            rep.check(current, '%s matches its source' % name)


def spectrograms(renders_dir):
    if not shutil.which('sox'):
        return
    for name in sorted(os.listdir(renders_dir)):
        if name.endswith('.wav'):
            src = os.path.join(renders_dir, name)
            subprocess.run(['sox', src, '-n', 'remix', '-', 'spectrogram', '-x', '1600', '-y', '400',
                            '-t', name, '-o', src[:-4] + '.png'], check=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--content', default=CONTENT, help='directory holding the three files')
    parser.add_argument('--renders', help='keep renders and spectrograms in this directory')
    parser.add_argument('--no-rebuild', action='store_true',
                        help='skip rebuilding from source to compare')
    args = parser.parse_args()
    if args.renders:
        os.makedirs(args.renders, exist_ok=True)
    rep = Report()
    summary = check_module(rep, os.path.join(args.content, 'module.xm'), args.renders)
    effects = check_effects(rep, args.content, summary['rms_dbfs'] if summary else None)
    if args.renders:
        for label, eff, speed in (('collect', effects[0], 1), ('die_as_heard', effects[1], 2)):
            if eff:
                save_wav(os.path.join(args.renders, label + '.wav'), eff['pcm'], 1, eff['rate'] * speed)
        spectrograms(args.renders)
    if not args.no_rebuild:
        check_up_to_date(rep, args.content)
    if summary:
        print('module: %.1f s before the loop, speed %d at %d BPM, peak %.2f dBFS, RMS %.1f dBFS'
              % (summary['seconds'], summary['speed'], summary['bpm'], summary['peak_dbfs'],
                 summary['rms_dbfs']))
    print('%d passed, %d failed' % (rep.passed, rep.failed))
    return 1 if rep.failed else 0


if __name__ == '__main__':
    sys.exit(main())
