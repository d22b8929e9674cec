"""Sound synthesis for the game's instruments and sound effects.

Everything here is computed from first principles with the standard library,
so the same source always yields the same bytes: no random module, no
floating-point order that depends on dict iteration, no external samples.

Waveforms meant to be looped by the tracker are built one cycle at a time by
additive synthesis, so each copy can carry only the harmonics that stay below
the output Nyquist frequency at the highest note it will be played at.  That
keeps the high lead notes free of the aliasing whine a naive square gets when
the mixer resamples it upwards.
"""

import math

TWO_PI = 2.0 * math.pi

# Loop waveforms stop adding harmonics below this frequency at their highest
# note; 44.1 kHz output leaves the top few kHz for interpolation images.
HARMONIC_CEILING_HZ = 17000.0


def concert_hz(n0):
    """Frequency of note index n0 (0 = C-0, 57 = A-4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((n0 - 57) / 12.0)


class Noise:
    """xorshift32: a small, fully specified noise source, seeded per sound."""

    def __init__(self, seed):
        self.state = (seed & 0xFFFFFFFF) or 0x9E3779B9

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


# ---------------------------------------------------------------- spectra --
# Each spectrum function returns (sin_amp, cos_amp) of harmonic k for one
# cycle of the named shape with peak amplitude about 1.

def saw_harmonic(k, _param=None):
    return ((2.0 / (math.pi * k)) * (1 if k % 2 else -1), 0.0)


def pulse_harmonic(k, duty):
    # A pulse of the given duty, DC removed, written as sin/cos terms.
    s = math.sin(math.pi * k * duty)
    c = math.cos(math.pi * k * duty)
    return (4.0 * s * s / (math.pi * k), 4.0 * s * c / (math.pi * k))


def triangle_harmonic(k, _param=None):
    if k % 2 == 0:
        return (0.0, 0.0)
    sign = 1 if (k // 2) % 2 == 0 else -1
    return (sign * 8.0 / (math.pi * math.pi * k * k), 0.0)


def sine_harmonic(k, _param=None):
    return (1.0, 0.0) if k == 1 else (0.0, 0.0)


def cycle(length, harmonics, spectrum, param=None, extra=None):
    """One cycle of `length` samples holding harmonics 1..harmonics.

    The Lanczos sigma factor softens the Gibbs overshoot of a truncated
    series, which would otherwise ring audibly on every pulse edge.
    `extra` is an optional list of (k, sin_amp) added on top, for blends
    such as a saw with a reinforcing fundamental.
    """
    sin_table = [math.sin(TWO_PI * i / length) for i in range(length)]
    cos_table = [math.cos(TWO_PI * i / length) for i in range(length)]
    terms = []
    for k in range(1, harmonics + 1):
        a_sin, a_cos = spectrum(k, param)
        sigma = 1.0
        if harmonics > 1:
            x = math.pi * k / (harmonics + 1)
            sigma = math.sin(x) / x
        if a_sin or a_cos:
            terms.append((k, a_sin * sigma, a_cos * sigma))
    for k, a_sin in (extra or []):
        if k <= harmonics:
            terms.append((k, a_sin, 0.0))
    out = []
    for i in range(length):
        acc = 0.0
        for k, a_sin, a_cos in terms:
            j = (k * i) % length
            acc += a_sin * sin_table[j] + a_cos * cos_table[j]
        out.append(acc)
    return out


def harmonics_for(top_hz, cycle_length):
    return max(1, min(cycle_length // 2 - 1, int(HARMONIC_CEILING_HZ / top_hz)))


def normalise(samples, peak=1.0):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


# ------------------------------------------------------- looped waveforms --

def wave_loop(kind, cycle_length, top_hz):
    """A single-cycle loop of a static shape, band-limited for top_hz."""
    h = harmonics_for(top_hz, cycle_length)
    if kind == 'saw_bass':
        # A saw with its fundamental reinforced, so the bass keeps its body
        # on small speakers while the upper harmonics give it bite.
        return normalise(cycle(cycle_length, h, saw_harmonic, extra=[(1, 0.45)]))
    if kind == 'triangle':
        return normalise(cycle(cycle_length, h, triangle_harmonic))
    if kind.startswith('pulse'):
        duty = float(kind[len('pulse'):]) / 100.0
        return normalise(cycle(cycle_length, h, pulse_harmonic, duty))
    raise ValueError('unknown wave kind ' + kind)


def pwm_loop(cycle_length, cycles, top_hz, duty_wide=0.5, duty_narrow=0.12):
    """Many cycles whose duty sweeps narrow and back: a looped pulse-width
    modulation, the moving, chorus-like lead sound of the era's chips."""
    h = harmonics_for(top_hz, cycle_length)
    out = []
    for c in range(cycles):
        # Triangle sweep, so the loop point joins two equal duties.
        phase = c / cycles
        tri = 1.0 - abs(2.0 * phase - 1.0)
        duty = duty_wide + (duty_narrow - duty_wide) * tri
        out.extend(cycle(cycle_length, h, pulse_harmonic, duty))
    return normalise(out)


# ------------------------------------------------------------ one-shots --

def fm_bell(rate, f0, seconds):
    """Two-operator FM bell: a harmonic 1:2 body for a clear pitch and an
    inharmonic 1:3.5 strike that dies away fast, like a struck bar."""
    n = int(rate * seconds)
    out = []
    for i in range(n):
        t = i / rate
        body_index = 2.2 * math.exp(-t / 0.35)
        strike_index = 1.6 * math.exp(-t / 0.06)
        body = math.sin(TWO_PI * f0 * t + body_index * math.sin(TWO_PI * 2.0 * f0 * t))
        strike = math.sin(TWO_PI * 2.0 * f0 * t
                          + strike_index * math.sin(TWO_PI * 3.5 * f0 * t))
        env = math.exp(-t / 0.55) * min(1.0, t / 0.002)
        out.append(env * (0.75 * body + 0.25 * strike * math.exp(-t / 0.15)))
    return normalise(fade_tail(out, int(rate * 0.05)))


def fade_tail(samples, n):
    """Raised-cosine fade over the last n samples so one-shots end at zero."""
    out = list(samples)
    n = min(n, len(out))
    for i in range(n):
        j = len(out) - n + i
        out[j] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
    return out


def fade_head(samples, n):
    out = list(samples)
    n = min(n, len(out))
    for i in range(n):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n)
    return out


class Biquad:
    """RBJ-cookbook biquad, direct form I."""

    def __init__(self, kind, rate, freq, q=0.707):
        w = TWO_PI * freq / rate
        alpha = math.sin(w) / (2.0 * q)
        cw = math.cos(w)
        if kind == 'lowpass':
            b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        elif kind == 'highpass':
            b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        elif kind == 'bandpass':
            b = (alpha, 0.0, -alpha)
        else:
            raise ValueError(kind)
        a0 = 1 + alpha
        self.b = [x / a0 for x in b]
        self.a = [-2 * cw / a0, (1 - alpha) / a0]
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = (self.b[0] * x + self.b[1] * self.x1 + self.b[2] * self.x2
             - self.a[0] * self.y1 - self.a[1] * self.y2)
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def kick(rate, seconds=0.32):
    """Sine drum with a fast downward pitch sweep and a short click."""
    noise = Noise(0x4B1C)
    lp = Biquad('lowpass', rate, 3000.0)
    out = []
    phase = 0.0
    for i in range(int(rate * seconds)):
        t = i / rate
        f = 48.0 + 120.0 * math.exp(-t / 0.028)
        phase += TWO_PI * f / rate
        body = math.sin(phase) * math.exp(-t / 0.13)
        click = lp(noise.next()) * math.exp(-t / 0.003) * 0.8
        out.append(math.tanh(1.6 * (body + click)))
    return normalise(fade_tail(out, int(rate * 0.03)))


def snare(rate, seconds=0.24):
    """Band-passed noise for the wires over a short, pitch-dropping shell."""
    noise = Noise(0x5A4E)
    bp = Biquad('bandpass', rate, 4200.0, 0.7)
    hp = Biquad('highpass', rate, 1500.0)
    out = []
    phase = 0.0
    for i in range(int(rate * seconds)):
        t = i / rate
        f = 185.0 + 60.0 * math.exp(-t / 0.01)
        phase += TWO_PI * f / rate
        shell = math.sin(phase) * math.exp(-t / 0.045)
        n = noise.next()
        wires = (1.6 * bp(n) + 0.2 * hp(n)) * math.exp(-t / 0.06)
        out.append(0.7 * shell + wires)
    return normalise(fade_head(fade_tail(out, int(rate * 0.03)), 8))


def metal(rate, seconds, decay, seed, cutoff=6500.0, tone_mix=0.35):
    """Cymbal family: high-passed noise blended with six detuned square
    partials at inharmonic ratios, the classic analogue-drum metal."""
    noise = Noise(seed)
    hp1 = Biquad('highpass', rate, cutoff)
    hp2 = Biquad('highpass', rate, cutoff)
    partials = [205.3, 304.4, 369.6, 522.7, 540.0, 800.0]
    phases = [0.0] * len(partials)
    out = []
    for i in range(int(rate * seconds)):
        t = i / rate
        tone = 0.0
        for p, f in enumerate(partials):
            phases[p] = (phases[p] + 1.7 * f / rate) % 1.0
            tone += 1.0 if phases[p] < 0.5 else -1.0
        x = (1.0 - tone_mix) * noise.next() + tone_mix * tone / len(partials)
        env = math.exp(-t / decay)
        out.append(hp2(hp1(x)) * env)
    return normalise(fade_head(fade_tail(out, int(rate * min(0.02, seconds / 4))), 4))


def crash_with_kick(rate, seconds=1.1):
    """A cymbal that also carries a kick, so one drum channel can mark the
    first beat of a section with both."""
    cym = metal(rate, seconds, 0.42, 0xC0A5, cutoff=4500.0, tone_mix=0.3)
    k = kick(rate)
    out = []
    for i in range(len(cym)):
        out.append(0.55 * cym[i] + (0.75 * k[i] if i < len(k) else 0.0))
    return normalise(out)


# ------------------------------------------------------------ the effects --

def band_limited_osc(rate, freqs, shape, duties=None):
    """Additive oscillator following a per-sample frequency curve, adding
    only the harmonics under Nyquist at each moment, so glides stay clean."""
    nyq = rate * 0.45
    out = []
    phase = 0.0
    for i, f in enumerate(freqs):
        phase = (phase + f / rate) % 1.0
        kmax = max(1, int(nyq / f))
        duty = duties[i] if duties else 0.5
        acc = 0.0
        for k in range(1, min(kmax, 24) + 1):
            if shape == 'pulse':
                a_sin, a_cos = pulse_harmonic(k, duty)
            elif shape == 'triangle':
                a_sin, a_cos = triangle_harmonic(k)
            else:
                a_sin, a_cos = saw_harmonic(k)
            if a_sin or a_cos:
                x = TWO_PI * k * phase
                acc += a_sin * math.sin(x) + a_cos * math.cos(x)
        out.append(acc)
    return out


def pickup_chime(rate):
    """Two quick rising bell notes, the second left ringing: reads as
    'got it' even over the full band, as it sits above the melody.  The
    first note rings on under the second, each fading to nothing by itself,
    so no note is ever cut off mid-swing (which would click)."""
    notes = [(0.0, 1318.5, 0.12, 0.03), (0.055, 1975.5, 0.215, 0.09)]   # E6, then B6
    total = 0.27
    n = int(rate * total)
    out = [0.0] * n
    for start, f, ring, decay in notes:
        s0 = int(start * rate)
        voice = []
        for i in range(min(int(ring * rate), n - s0)):
            t = i / rate
            mod = 1.2 * math.exp(-t / 0.05) * math.sin(TWO_PI * 2.0 * f * t)
            bell = math.sin(TWO_PI * f * t + mod)
            sparkle = math.sin(TWO_PI * 3.0 * f * t) * 0.18 * math.exp(-t / 0.03)
            voice.append(math.exp(-t / decay) * (bell + sparkle))
        voice = fade_tail(fade_head(voice, int(rate * 0.003)), int(rate * 0.02))
        for i, v in enumerate(voice):
            out[s0 + i] += v
    return out


def death_warble(rate, played_speedup=2.0):
    """A falling, warbling zap.  Designed as heard (about 0.8 s, from 1 kHz
    down to 110 Hz) and then written at 1/speedup of that pitch and speedup
    times that length, because the game plays it back faster."""
    heard = 0.82
    n = int(rate * heard * played_speedup)
    freqs, duties, amps = [], [], []
    for i in range(n):
        t = i / rate / played_speedup          # time as heard
        fall = 1000.0 * (110.0 / 1000.0) ** (t / heard)
        warble = 1.0 + 0.09 * math.sin(TWO_PI * 13.0 * t)
        zap = 1.0 + 1.8 * math.exp(-t / 0.025)
        freqs.append(fall * warble * zap / played_speedup)
        duties.append(0.5 - 0.38 * (t / heard))
        amps.append(min(1.0, t / 0.004) * (1.0 - t / heard) ** 0.6)
    lead = band_limited_osc(rate, freqs, 'pulse', duties)
    # A second voice a tritone below makes the fall sound ominous.
    under = band_limited_osc(rate, [f * 0.7071 for f in freqs], 'triangle')
    out = [a * (0.7 * x + 0.45 * y) for a, x, y in zip(amps, lead, under)]
    out = fade_head(out, int(rate * 0.004))
    return fade_tail(out, int(rate * 0.02))
