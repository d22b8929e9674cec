#!/usr/bin/env python3
"""Build the game's music module and sound effects from score.py.

    python3 tools/music/compose.py            # writes content/module.xm,
                                              # content/collect.wav, content/die.wav
    python3 tools/music/compose.py --out DIR  # same files, into DIR

The output depends only on these sources: running it twice gives the same
bytes, which verify.py checks.
"""

import argparse
import math
import os
import struct
import sys
import wave

sys.dont_write_bytecode = True   # keep the source folder free of build litter
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import score  # noqa: E402
import synth  # noqa: E402

ROWS_PER_BAR = 16
BARS_PER_PATTERN = 4
ROWS = ROWS_PER_BAR * BARS_PER_PATTERN
CHANNELS = 4                      # melody, harmony, bass, drums
KEY_OFF = 97
XM_BASE_RATE = 8363.0             # the rate at which C-4 plays a sample with no transpose
SFX_RATE = 22050
DRUM_RATE = 44100
BELL_RATE = 32000

NOTE_NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def note_n0(name):
    """'F#5' -> 0-based note index (C-0 = 0); the XM note byte is this + 1."""
    semitone = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        semitone += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    n0 = int(rest) * 12 + semitone
    if not 0 <= n0 < 96:
        raise ValueError('note out of the XM range: ' + name)
    return n0


# ------------------------------------------------------------ instruments --
# Envelopes are (tick, level) points; `sustain` is the index of the point
# held while the key is down.  Release runs the remaining points.

PLUCK = dict(points=[(0, 64), (8, 34), (40, 24), (48, 0)], sustain=2)

INSTRUMENTS = [
    dict(name='lead', kind='pwm', cycle=64, cycles=256, tops=['B5', 'F6', 'C7'],
         pan=0x68, env=dict(points=[(0, 0), (2, 64), (14, 46), (34, 0)], sustain=2),
         vibrato=(0, 48, 3, 14)),
    dict(name='square', kind='pulse25', cycle=128, tops=['B3', 'B4', 'B5', 'C7'],
         pan=0x98, env=PLUCK),
    dict(name='pulse12', kind='pulse12.5', cycle=128, tops=['B3', 'B4', 'B5', 'C7'],
         pan=0x94, env=PLUCK),
    dict(name='bass', kind='saw_bass', cycle=256, tops=['B2', 'B3', 'C5'],
         pan=0x80, env=dict(points=[(0, 64), (6, 50), (40, 40), (46, 0)], sustain=2)),
    dict(name='triangle', kind='triangle', cycle=128, tops=['B4', 'C7'],
         pan=0x90, env=dict(points=[(0, 0), (6, 64), (30, 52), (60, 0)], sustain=2)),
    dict(name='bell', kind='bell', pan=0x70,
         env=dict(points=[(0, 64), (2, 64), (20, 0)], sustain=1)),
    dict(name='kick', kind='kick', pan=0x80),
    dict(name='snare', kind='snare', pan=0x78),
    dict(name='hat', kind='hat', pan=0x9C),
    dict(name='openhat', kind='openhat', pan=0x9C),
    dict(name='crash', kind='crash', pan=0x68),
]
INSTRUMENT_INDEX = {ins['name']: i + 1 for i, ins in enumerate(INSTRUMENTS)}


def transpose_for(ratio_semitones):
    """Split a transpose in semitones into XM relative note and finetune."""
    rel = int(math.floor(ratio_semitones + 0.5))
    fine = int(round((ratio_semitones - rel) * 128))
    return rel, max(-128, min(127, fine))


def loop_transpose(cycle_length):
    # A cycle of this many samples must sound at concert pitch, so C-4 has to
    # play at 261.63 * cycle_length Hz.
    return transpose_for(12 * math.log2(440.0 * cycle_length / XM_BASE_RATE) - 9)


def oneshot_transpose(rate, base_n0):
    # Recorded at `rate` with its fundamental at base_n0: that note plays as recorded.
    return transpose_for(12 * math.log2(rate / XM_BASE_RATE) - (base_n0 - 48))


def build_samples(ins):
    """Return [(sample dict)], keymap for one instrument."""
    kind = ins['kind']
    samples = []
    if kind in ('pwm',) or kind.startswith('pulse') or kind in ('saw_bass', 'triangle'):
        rel, fine = loop_transpose(ins['cycle'])
        tops = [note_n0(t) for t in ins['tops']]
        for top in tops:
            top_hz = synth.concert_hz(top)
            if kind == 'pwm':
                data = synth.pwm_loop(ins['cycle'], ins['cycles'], top_hz)
            else:
                data = synth.wave_loop(kind, ins['cycle'], top_hz)
            samples.append(dict(data=data, loop=True, rel=rel, fine=fine,
                                name='%s to %s' % (ins['name'], ins['tops'][len(samples)])))
        keymap = []
        for n0 in range(96):
            idx = next((i for i, t in enumerate(tops) if n0 <= t), len(tops) - 1)
            keymap.append(idx)
        return samples, keymap, tops[-1]
    base = note_n0('C5')
    if kind == 'bell':
        data, rate = synth.fm_bell(BELL_RATE, synth.concert_hz(base), 1.2), BELL_RATE
    elif kind == 'kick':
        data, rate = synth.kick(DRUM_RATE), DRUM_RATE
    elif kind == 'snare':
        data, rate = synth.snare(DRUM_RATE), DRUM_RATE
    elif kind == 'hat':
        data, rate = synth.metal(DRUM_RATE, 0.09, 0.022, 0x4A7), DRUM_RATE
    elif kind == 'openhat':
        data, rate = synth.metal(DRUM_RATE, 0.40, 0.12, 0x0BE4), DRUM_RATE
    elif kind == 'crash':
        data, rate = synth.crash_with_kick(DRUM_RATE), DRUM_RATE
    else:
        raise ValueError(kind)
    rel, fine = oneshot_transpose(rate, base)
    samples.append(dict(data=data, loop=False, rel=rel, fine=fine, name=ins['name']))
    return samples, [0] * 96, 95


# ----------------------------------------------------------------- score --

def parse_chord(symbol):
    root = symbol[0]
    i = 1
    if i < len(symbol) and symbol[i] in '#b':
        i += 1
    root_pc = note_n0(symbol[:i] + '0')
    quality = symbol[i:]
    intervals = {'': (4, 7), 'm': (3, 7), '7': (4, 7, 10), 'm7': (3, 7, 10),
                 'sus4': (5, 7), 'sus2': (2, 7)}
    if quality not in intervals:
        raise ValueError('unknown chord ' + symbol)
    return root_pc, intervals[quality]


def chords_by_row(text):
    """'D | Bm | G A | D' -> a chord (root pitch class, intervals) per row."""
    rows = []
    bar_texts = [b.split() for b in text.split('|')]
    if len(bar_texts) != BARS_PER_PATTERN:
        raise ValueError('a section needs %d bars of chords: %r' % (BARS_PER_PATTERN, text))
    for symbols in bar_texts:
        if ROWS_PER_BAR % len(symbols):
            raise ValueError('chords must split a bar evenly: %r' % symbols)
        span = ROWS_PER_BAR // len(symbols)
        for s in symbols:
            rows.extend([parse_chord(s)] * span)
    return rows


def parse_tune(text, default_instrument):
    """Melody text -> [(row, n0 or None for a rest, rows, instrument)]."""
    events = []
    row = 0
    instrument = default_instrument
    for bar_number, bar in enumerate(text.split('|')):
        start = row
        for token in bar.split():
            if token.startswith('@'):
                instrument = token[1:]
                continue
            name, length = token.split(':')
            length = int(length)
            events.append((row, None if name == 'r' else note_n0(name), length, instrument))
            row += length
        if row - start != ROWS_PER_BAR:
            raise ValueError('bar %d of %r holds %d rows, not %d'
                             % (bar_number + 1, text, row - start, ROWS_PER_BAR))
    if row != ROWS:
        raise ValueError('tune %r is %d rows, not %d' % (text, row, ROWS))
    return events


def level(part):
    return max(0, min(64, int(round(score.LEVELS[part] * score.MASTER))))


def in_window(pc, low):
    """The pitch of pitch class pc at or above note `low`, within an octave."""
    return low + (pc - low) % 12


class Channel:
    def __init__(self):
        self.cells = [[0, 0, None, 0, 0] for _ in range(ROWS)]

    def note(self, row, n0, instrument, volume, fx=0, param=0):
        self.cells[row] = [n0 + 1, INSTRUMENT_INDEX[instrument], volume, fx, param]

    def off(self, row):
        self.cells[row] = [KEY_OFF, 0, None, 0, 0]

    def effect(self, row, fx, param):
        self.cells[row][3] = fx
        self.cells[row][4] = param


def render_melody(ch, events, delay=0, instrument=None, part=None):
    for row, n0, _length, ins in events:
        row += delay
        if row >= ROWS:
            break
        if n0 is None:
            ch.off(row)
        else:
            name = instrument or ins
            ch.note(row, n0, name, level(part or name))


def render_arp(ch, chords, instrument, rhythms):
    low = note_n0('A3')
    sounding = False
    for row in range(ROWS):
        mark = rhythms[row // ROWS_PER_BAR][row % ROWS_PER_BAR]
        root_pc, intervals = chords[row]
        param = (intervals[0] << 4) | (intervals[-1] if intervals[-1] < 16 else 0)
        changed = row == 0 or chords[row] != chords[row - 1]
        if mark == 'x' or (mark == '.' and changed):
            ch.note(row, in_window(root_pc, low), instrument, level('arp' if instrument != 'triangle' else 'pad'), 0, param)
            sounding = True
        elif mark == '.' and sounding:
            ch.effect(row, 0, param)
        elif mark == '-' and sounding:
            ch.off(row)
            sounding = False


def render_broken(ch, chords, instrument, patterns):
    low = note_n0('A3')
    for row in range(ROWS):
        mark = patterns[row // ROWS_PER_BAR][row % ROWS_PER_BAR]
        if mark == '-':
            ch.off(row)
        elif mark.isdigit():
            root_pc, intervals = chords[row]
            root = in_window(root_pc, low)
            tones = [root, root + intervals[0], root + intervals[1],
                     root + (intervals[2] if len(intervals) > 2 else 12)]
            ch.note(row, tones[int(mark)], instrument, level('broken'))


def render_bass(ch, chords, patterns, next_root_pc):
    low = note_n0('D2')
    for row in range(ROWS):
        mark = patterns[row // ROWS_PER_BAR][row % ROWS_PER_BAR]
        if mark == '.':
            continue
        if mark == '-':
            ch.off(row)
            continue
        root_pc, intervals = chords[row]
        root = in_window(root_pc, low)
        if mark == 'A':
            bar_end = (row // ROWS_PER_BAR + 1) * ROWS_PER_BAR
            target_pc = chords[bar_end][0] if bar_end < ROWS else next_root_pc
            n0 = in_window(target_pc, low) - 1
        else:
            n0 = root + {'R': 0, 'O': 12, 'F': 7, 'T': intervals[0], 'S': 10}[mark]
        ch.note(row, n0, 'bass', level('bass'))


def render_drums(ch, patterns):
    for row in range(ROWS):
        mark = patterns[row // ROWS_PER_BAR][row % ROWS_PER_BAR]
        if mark == '.':
            continue
        instrument, note, volume = score.DRUM_KIT[mark]
        ch.note(row, note_n0(note), instrument, int(round(volume * score.MASTER)))


def check_bars(name, part, patterns):
    if len(patterns) != BARS_PER_PATTERN or any(len(p) != ROWS_PER_BAR for p in patterns):
        raise ValueError('%s: %s needs %d bars of %d rows' % (name, part, BARS_PER_PATTERN, ROWS_PER_BAR))


def arrange(name, section, next_section):
    chords = chords_by_row(section['chords'])
    next_root_pc = chords_by_row(next_section['chords'])[0][0]
    melody, harmony, bass, drums = (Channel() for _ in range(CHANNELS))
    melody_instrument, tune = section['melody']
    events = parse_tune(tune, melody_instrument)
    render_melody(melody, events)

    style = section['harmony']
    if style[0] == 'arp':
        check_bars(name, 'harmony', style[2])
        render_arp(harmony, chords, style[1], style[2])
    elif style[0] == 'broken':
        check_bars(name, 'harmony', style[2])
        render_broken(harmony, chords, style[1], style[2])
    elif style[0] == 'echo':
        render_melody(harmony, events, delay=style[2], instrument=style[1], part='echo')
    else:
        raise ValueError('%s: unknown harmony style %r' % (name, style[0]))

    check_bars(name, 'bass', section['bass'])
    render_bass(bass, chords, section['bass'], next_root_pc)
    check_bars(name, 'drums', section['drums'])
    render_drums(drums, section['drums'])
    return [melody.cells, harmony.cells, bass.cells, drums.cells]


def used_notes(pattern_channels):
    """{instrument index: highest XM note} so each loop wave covers its range."""
    top = {}
    for cells in pattern_channels:
        for note, ins, _vol, _fx, _param in cells:
            if 0 < note < KEY_OFF and ins:
                top[ins] = max(top.get(ins, 0), note)
    return top


# ------------------------------------------------------------ XM writing --

def pack_pattern(channels):
    out = bytearray()
    for row in range(ROWS):
        for ch in range(CHANNELS):
            note, ins, vol, fx, param = channels[ch][row]
            flags = 0x80
            body = bytearray()
            if note:
                flags |= 1
                body.append(note)
            if ins:
                flags |= 2
                body.append(ins)
            if vol is not None:
                flags |= 4
                body.append(0x10 + vol)
            if fx:
                flags |= 8
                body.append(fx)
            if param:
                flags |= 16
                body.append(param)
            out.append(flags)
            out += body
    return struct.pack('<IBHH', 9, 0, ROWS, len(out)) + bytes(out)


def text_field(text, size):
    raw = text.encode('ascii')[:size]
    return raw + b'\0' * (size - len(raw))


def to_int16(data):
    return [max(-32768, min(32767, int(round(x * 32767)))) for x in data]


def delta16(values):
    out = bytearray()
    prev = 0
    for v in values:
        out += struct.pack('<h', ((v - prev + 32768) & 0xFFFF) - 32768)
        prev = v
    return bytes(out)


def envelope_bytes(env):
    points = env['points'] if env else []
    if len(points) > 12:
        raise ValueError('an XM envelope has at most 12 points')
    raw = b''.join(struct.pack('<HH', x, y) for x, y in points)
    return raw + b'\0' * (48 - len(raw)), len(points)


def pack_instrument(ins, samples, keymap):
    vol_env, vol_points = envelope_bytes(ins.get('env'))
    pan_env, pan_points = envelope_bytes(None)
    env = ins.get('env')
    vol_type = 0
    sustain = 0
    if env:
        vol_type = 1 | 2          # on, with a sustain point
        sustain = env['sustain']
    vib_type, vib_sweep, vib_depth, vib_rate = ins.get('vibrato', (0, 0, 0, 0))
    header = bytearray()
    header += text_field(ins['name'], 22)
    header += struct.pack('<BH', 0, len(samples))
    header += struct.pack('<I', 40)
    header += bytes(keymap)
    header += vol_env + pan_env
    header += struct.pack('<BBBBBBBBBB', vol_points, pan_points, sustain, 0, 0, 0, 0, 0,
                          vol_type, 0)
    header += struct.pack('<BBBB', vib_type, vib_sweep, vib_depth, vib_rate)
    header += struct.pack('<H', 0x400 if env else 0)
    header += b'\0' * 22          # reserved, as the original tracker wrote it
    out = struct.pack('<I', len(header) + 4) + bytes(header)
    bodies = []
    for s in samples:
        pcm = to_int16(s['data'])
        size = 2 * len(pcm)
        loop_type = 1 if s['loop'] else 0
        out += struct.pack('<IIIBbBBbB', size, 0, size if s['loop'] else 0, 64, s['fine'],
                           loop_type | 0x10, ins['pan'], s['rel'], 0)
        out += text_field(s['name'], 22)
        bodies.append(delta16(pcm))
    return out + b''.join(bodies)


def build_module():
    names = list(score.ORDER)
    patterns = []
    order = []
    seen = {}
    for pos, name in enumerate(names):
        following = names[pos + 1] if pos + 1 < len(names) else names[score.RESTART]
        channels = arrange(name, score.SECTIONS[name], score.SECTIONS[following])
        packed = pack_pattern(channels)
        if packed not in seen:
            seen[packed] = len(patterns)
            patterns.append((packed, channels))
        order.append(seen[packed])
    if not 0 <= score.RESTART < len(order):
        raise ValueError('restart position outside the order list')

    tops = {}
    for _packed, channels in patterns:
        for ins, note in used_notes(channels).items():
            tops[ins] = max(tops.get(ins, 0), note)

    instrument_blocks = []
    for i, ins in enumerate(INSTRUMENTS):
        samples, keymap, covered = build_samples(ins)
        highest = tops.get(i + 1)
        if highest is None:
            raise ValueError('instrument %s is never played' % ins['name'])
        if highest - 1 > covered:
            raise ValueError('instrument %s is played above the range it was built for'
                             % ins['name'])
        instrument_blocks.append(pack_instrument(ins, samples, keymap))

    head = bytearray()
    head += b'Extended Module: '
    head += text_field(score.TITLE, 20)
    head += b'\x1a'
    head += text_field('qz compose.py', 20)
    head += struct.pack('<H', 0x0104)
    head += struct.pack('<IHHHHHHHH', 276, len(order), score.RESTART, CHANNELS,
                        len(patterns), len(INSTRUMENTS), 1, score.SPEED, score.BPM)
    head += bytes(order) + b'\0' * (256 - len(order))
    return bytes(head) + b''.join(p for p, _c in patterns) + b''.join(instrument_blocks)


# ----------------------------------------------------------- the effects --

def write_wav(path, data, rate, peak=0.89):
    top = max(abs(x) for x in data) or 1.0
    pcm = [int(round(x * peak * 32767 / top)) for x in data]
    pcm[0] = pcm[-1] = 0
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b''.join(struct.pack('<h', v) for v in pcm))


def write_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    module = build_module()
    with open(os.path.join(out_dir, 'module.xm'), 'wb') as f:
        f.write(module)
    write_wav(os.path.join(out_dir, 'collect.wav'), synth.pickup_chime(SFX_RATE), SFX_RATE)
    write_wav(os.path.join(out_dir, 'die.wav'), synth.death_warble(SFX_RATE), SFX_RATE)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.join(here, '..', '..', 'content'),
                        help='directory for module.xm, collect.wav and die.wav')
    args = parser.parse_args()
    write_all(os.path.normpath(args.out))


if __name__ == '__main__':
    main()
