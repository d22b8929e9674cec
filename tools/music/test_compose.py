"""Unit tests of the music tool: notation, tuning, pattern packing, synthesis.

    python3 -m unittest discover -s tools/music
"""

import math
import os
import struct
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import compose  # noqa: E402
import synth  # noqa: E402
import verify  # noqa: E402


def xm_hz(n0, rel, fine, cycle_length=1):
    """Pitch the tracker plays note n0 at, with the linear frequency table."""
    rate = compose.XM_BASE_RATE * 2 ** ((n0 - 48 + rel + fine / 128.0) / 12.0)
    return rate / cycle_length


def cents(a, b):
    return 1200 * math.log2(a / b)


class NotationTest(unittest.TestCase):
    def test_note_names(self):
        cases = [('C0', 0), ('A4', 57), ('F#5', 66), ('Bb3', 46), ('C#2', 25), ('B7', 95)]
        for name, n0 in cases:
            with self.subTest(name=name):
                self.assertEqual(compose.note_n0(name), n0)

    def test_notes_outside_the_tracker_range_are_refused(self):
        for name in ('C8', 'Cb0'):
            with self.subTest(name=name):
                with self.assertRaises(ValueError):
                    compose.note_n0(name)

    def test_tune_events_and_instrument_switch(self):
        tune = 'D5:8 r:8 | r:16 | r:16 | @bell A4:4 B4:12'
        events = compose.parse_tune(tune, 'lead')
        self.assertEqual(events, [(0, 62, 8, 'lead'), (8, None, 8, 'lead'),
                                  (16, None, 16, 'lead'), (32, None, 16, 'lead'),
                                  (48, 57, 4, 'bell'), (52, 59, 12, 'bell')])

    def test_badly_measured_tunes_are_refused(self):
        cases = ['D5:15 | r:16 | r:16 | r:16',        # a bar one row short
                 'D5:17 | r:15 | r:16 | r:16',        # rows spill into the next bar
                 'r:16 | r:16 | r:16']                # a bar missing
        for tune in cases:
            with self.subTest(tune=tune):
                with self.assertRaises(ValueError):
                    compose.parse_tune(tune, 'lead')

    def test_chords_split_bars(self):
        rows = compose.chords_by_row('D | Bm | G A7 | Esus4')
        self.assertEqual(len(rows), compose.ROWS)
        self.assertEqual(rows[0], (2, (4, 7)))
        self.assertEqual(rows[16], (11, (3, 7)))
        self.assertEqual(rows[32], (7, (4, 7)))
        self.assertEqual(rows[40], (9, (4, 7, 10)))
        self.assertEqual(rows[63], (4, (5, 7)))
        with self.assertRaises(ValueError):
            compose.chords_by_row('D | D | D')
        with self.assertRaises(ValueError):
            compose.chords_by_row('D | D | D | Dmaj9')


class ArrangementTest(unittest.TestCase):
    def test_bass_approach_note_leads_into_next_root(self):
        chords = compose.chords_by_row('D | G | D | A')
        ch = compose.Channel()
        bars = ['R..............A'] * 4
        compose.render_bass(ch, chords, bars, next_root_pc=2)    # next section on D
        notes = [(row, cell[0] - 1) for row, cell in enumerate(ch.cells) if cell[0]]
        # Each 'A' is the semitone under the root of the bar that follows.
        self.assertEqual([n for r, n in notes if r % 16 == 15],
                         [compose.note_n0('F#2'), compose.note_n0('C#2'),
                          compose.note_n0('G#2'), compose.note_n0('C#2')])

    def test_arp_keeps_the_effect_on_every_sounding_row(self):
        chords = compose.chords_by_row('D | Bm | D | D')
        ch = compose.Channel()
        compose.render_arp(ch, chords, 'square', ['x...............', '.......-........',
                                                  'x...............', 'x...............'])
        # Row 16 strikes Bm even without an 'x', because the chord changed.
        self.assertEqual(ch.cells[16][0] - 1, compose.note_n0('B3'))
        self.assertEqual(ch.cells[16][4], 0x37)
        self.assertEqual(ch.cells[5][4], 0x47)
        self.assertEqual(ch.cells[23][0], compose.KEY_OFF)
        self.assertEqual(ch.cells[24][4], 0)     # released: no arpeggio until the next strike


class TuningTest(unittest.TestCase):
    def test_looped_cycles_play_at_concert_pitch(self):
        for length in (32, 64, 128, 256):
            rel, fine = compose.loop_transpose(length)
            for n0 in (compose.note_n0('A4'), compose.note_n0('D2'), compose.note_n0('G6')):
                with self.subTest(length=length, note=n0):
                    self.assertLess(abs(cents(xm_hz(n0, rel, fine, length), synth.concert_hz(n0))), 1.0)

    def test_one_shots_play_as_recorded_at_their_base_note(self):
        for rate, base in ((44100, 'C5'), (32000, 'C5'), (22050, 'A4')):
            rel, fine = compose.oneshot_transpose(rate, compose.note_n0(base))
            with self.subTest(rate=rate):
                self.assertLess(abs(cents(xm_hz(compose.note_n0(base), rel, fine), rate)), 1.0)


class PackingTest(unittest.TestCase):
    def test_cells_survive_packing(self):
        cases = [
            [0, 0, None, 0, 0],                # empty
            [50, 0, None, 0, 0],               # note only
            [compose.KEY_OFF, 0, None, 0, 0],  # key off
            [0, 0, None, 0, 0x47],             # arpeggio continuing (effect 0 has no type byte)
            [62, 2, 40, 0, 0x37],
            [96, 11, 64, 0x0F, 0x96],
        ]
        channels = [[[0, 0, None, 0, 0] for _ in range(compose.ROWS)] for _ in range(compose.CHANNELS)]
        for i, cell in enumerate(cases):
            channels[i % compose.CHANNELS][i] = list(cell)
        packed = compose.pack_pattern(channels)
        hlen, packing, rows, size = struct.unpack_from('<IBHH', packed)
        self.assertEqual((hlen, packing, rows, size), (9, 0, compose.ROWS, len(packed) - 9))
        module = self.wrap(packed)
        cells = verify.walk_xm(module)['patterns'][0]['cells']
        for i, (note, ins, vol, fx, param) in enumerate(cases):
            with self.subTest(cell=i):
                got = cells[i * compose.CHANNELS + i % compose.CHANNELS]
                self.assertEqual(got, [note, ins, 0 if vol is None else 0x10 + vol, fx, param])

    @staticmethod
    def wrap(packed_pattern):
        """A minimal module around one pattern, with one empty instrument."""
        head = (b'Extended Module: ' + compose.text_field('t', 20) + b'\x1a'
                + compose.text_field('t', 20) + struct.pack('<H', 0x0104)
                + struct.pack('<IHHHHHHHH', 276, 1, 0, compose.CHANNELS, 1, 11, 1, 6, 125)
                + b'\0' * 256)
        empty = struct.pack('<I', 29) + compose.text_field('', 22) + struct.pack('<BH', 0, 0)
        return head + packed_pattern + empty * 11

    def test_walker_rejects_broken_files(self):
        ok = self.wrap(compose.pack_pattern(
            [[[0, 0, None, 0, 0] for _ in range(compose.ROWS)] for _ in range(compose.CHANNELS)]))
        verify.walk_xm(ok)
        broken = {
            'wrong version': ok[:58] + struct.pack('<H', 0x0103) + ok[60:],
            'trailing byte': ok + b'\0',
            'order names a missing pattern': ok[:80] + b'\x05' + ok[81:],
            'pattern one row short': ok[:336 + 5] + struct.pack('<H', compose.ROWS - 1) + ok[336 + 7:],
        }
        for what, data in broken.items():
            with self.subTest(what=what):
                with self.assertRaises(verify.XmError):
                    verify.walk_xm(data)


class SynthesisTest(unittest.TestCase):
    def harmonic_level(self, wave, k):
        n = len(wave)
        re = sum(v * math.cos(2 * math.pi * k * i / n) for i, v in enumerate(wave))
        im = sum(v * math.sin(2 * math.pi * k * i / n) for i, v in enumerate(wave))
        return math.hypot(re, im) * 2 / n

    def test_loops_hold_no_harmonic_above_their_ceiling(self):
        for kind in ('pulse25', 'saw_bass', 'triangle'):
            top_hz = synth.concert_hz(compose.note_n0('B5'))
            limit = synth.harmonics_for(top_hz, 128)
            wave = synth.wave_loop(kind, 128, top_hz)
            with self.subTest(kind=kind):
                self.assertGreater(self.harmonic_level(wave, 1), 0.2)
                for k in range(limit + 1, 40):
                    self.assertLess(self.harmonic_level(wave, k), 1e-9)

    def test_pulse_duty_sets_the_missing_harmonics(self):
        # A 25 % pulse has no 4th, 8th... harmonic; a 50 % one no even harmonic.
        for duty, silent in ((25, (4, 8)), (50, (2, 4, 6))):
            wave = synth.wave_loop('pulse%d' % duty, 128, 200.0)
            for k in silent:
                with self.subTest(duty=duty, k=k):
                    self.assertLess(self.harmonic_level(wave, k), 1e-9)
            self.assertGreater(self.harmonic_level(wave, 3), 0.05)

    def test_pwm_sweeps_narrow_and_back_to_join_its_loop(self):
        cycles, length = 16, 64
        wave = synth.pwm_loop(length, cycles, 500.0, duty_wide=0.5, duty_narrow=0.12)
        self.assertEqual(len(wave), cycles * length)

        def duty(c):
            part = wave[c * length:(c + 1) * length]
            return sum(1 for v in part if v > 0) / length

        # Wide at both ends of the loop, so the loop point joins like duties;
        # narrowest half way.
        self.assertAlmostEqual(duty(0), 0.5, delta=0.06)
        self.assertAlmostEqual(duty(cycles - 1), 0.5, delta=0.1)
        self.assertAlmostEqual(duty(cycles // 2), 0.12, delta=0.06)

    def test_noise_is_repeatable_and_zero_mean(self):
        a, b = synth.Noise(7), synth.Noise(7)
        xs = [a.next() for _ in range(20000)]
        self.assertEqual(xs, [b.next() for _ in range(20000)])
        self.assertLess(abs(sum(xs) / len(xs)), 0.02)
        self.assertTrue(all(-1.0 <= x < 1.0 for x in xs))


if __name__ == '__main__':
    unittest.main()
