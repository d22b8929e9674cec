"""The score of the game's music: tempo, parts, sections and the order list.

Notation (see README.md for the full key):
  * A pattern is one section of 4 bars; a bar is 16 rows (sixteenth notes).
    Bars are separated by '|' and every bar must add up to 16 rows.
  * Melody:  NOTE:ROWS, e.g. 'F#5:6'.  'r:ROWS' is a rest (the note is
    released).  '@name' switches the instrument for the notes after it.
  * Chords:  one per bar, or two per bar separated by a space (half a bar
    each).  'D', 'Bm', 'A7', 'Esus4'.
  * Rhythm strings have one character per row.
      harmony arp:    x = strike the chord, . = keep arpeggiating, - = release
      harmony broken: 0-3 = chord tone (root, third, fifth, octave), . = hold
      bass:           R root, O octave up, F fifth, T third, S flat seventh,
                      A chromatic approach to the next bar's root,
                      . = hold, - = release
      drums:          k kick, c crash+kick, s snare, S loud snare,
                      g ghost snare, h hat, H loud hat, o open hat,
                      1 2 3 high/mid/low tom, . = nothing
"""

TITLE = 'Quaxel Zundo'
SPEED = 6          # ticks per row
BPM = 150          # 6 ticks at 150 BPM: a row is 0.1 s, a beat 0.4 s

# Overall level of every note volume: sets the headroom left for the game's
# sound effects.  Tuned by ear and by verify.py to peak near -6 dBFS.
MASTER = 0.75

# Part volumes (0-64) before MASTER.
LEVELS = {
    'lead': 52, 'bell': 58, 'arp': 26, 'broken': 28, 'echo': 20, 'pad': 30,
    'bass': 44,
}

DRUM_KIT = {
    # char: (instrument, note, volume)
    'k': ('kick', 'C5', 60),
    'c': ('crash', 'C5', 56),
    's': ('snare', 'C5', 46),
    'S': ('snare', 'C5', 58),
    'g': ('snare', 'C5', 18),
    'h': ('hat', 'C5', 26),
    'H': ('hat', 'C5', 38),
    'o': ('openhat', 'C5', 28),
    '1': ('kick', 'C6', 50),
    '2': ('kick', 'G5', 52),
    '3': ('kick', 'D5', 54),
}

# ------------------------------------------------------------- melodies --

HOOK = 'D5:3 A4:3 D5:2 F#5:2 E5:2 D5:2 E5:2'

A1_TUNE = (HOOK + ' | F#5:6 E5:2 D5:4 A4:4'
           ' | G5:3 E5:3 C5:2 E5:2 G5:2 A5:2 G5:2'
           ' | G5:6 F#5:2 E5:4 D5:2 E5:2')

A2_BODY = (HOOK + ' | F#5:6 A5:2 B5:4 A5:2 F#5:2'
           ' | G5:4 F#5:2 G5:2 A5:4 B5:2 C#6:2')
A2_TO_B = A2_BODY + ' | D6:10 r:2 G5:2 A5:2'
A2_TO_BRIDGE = A2_BODY + ' | D6:12 r:4'

# The third time round the A tune gets ornamented.
A1_ORNATE = (HOOK + ' | F#5:2 G5:2 F#5:2 E5:2 D5:4 A4:2 B4:2'
             ' | C5:2 G5:3 E5:3 G5:2 A5:2 B5:2 C6:2'
             ' | B5:4 G5:2 A5:2 B5:2 A5:2 G5:2 E5:2')
A2_ORNATE = (HOOK + ' | F#5:4 A5:2 D6:2 B5:4 A5:2 F#5:2'
             ' | G5:4 F#5:2 G5:2 A5:4 B5:2 C#6:2'
             ' | D6:4 A5:2 F#5:2 D6:4 G5:2 A5:2')

B1_TUNE = ('B5:4 A5:2 G5:2 E5:6 G5:2 | A5:4 G5:2 F#5:2 E5:4 C#5:4'
           ' | D5:4 F#5:2 A5:2 D6:6 C#6:2 | B5:8 F#5:4 B5:2 C#6:2')
B2_TUNE = ('D6:4 B5:2 G5:2 D6:4 E6:4 | C#6:4 A5:2 F#5:2 C#6:4 D6:2 C#6:2'
           ' | B5:4 G5:2 E5:2 B5:4 C#6:2 B5:2 | A5:6 G5:2 F#5:2 E5:2 C#5:2 A4:2')

RUN_TO_A = 'A4:2 C#5:2 E5:2 G5:2 A5:4 G5:2 E5:2'

BRIDGE1_TUNE = ('@bell F#5:4 B5:4 D6:4 C#6:2 B5:2 | D6:6 B5:2 G5:8'
                ' | E5:4 G5:4 B5:4 A5:2 G5:2 | F#5:8 A#5:4 C#6:4')
BRIDGE2_TUNE = ('@bell D6:4 C#6:2 B5:2 F#6:4 E6:2 D6:2 | D6:4 B5:4 G5:4 B5:4'
                ' | C6:4 G5:2 E5:2 C6:4 E6:4 | @lead ' + RUN_TO_A)

# The bell rings out the chords before the lead's run into the tune.
INTRO_TUNE = ('@bell D6:4 A5:4 F#5:4 A5:4 | E6:4 C6:4 G5:4 C6:4'
              ' | D6:4 B5:4 G5:4 B5:4 | @lead ' + RUN_TO_A)

TURN_TUNE = ('A5:3 F#5:3 D5:2 F#5:2 A5:2 D6:4 | E6:3 D6:3 C6:2 G5:2 E5:2 G5:4'
             ' | D6:3 B5:3 G5:2 B5:2 D6:2 G6:4'
             ' | E6:2 C#6:2 A5:2 G5:2 E5:2 C#5:2 A4:2 C#5:2')

# --------------------------------------------------------------- rhythms --

ARP = 'x..x..x.x..x..x.'
ARP_PUSH = 'x..x..x.x.x.x.x.'
ARP_STAB = 'x.x.x.x.x.x.x.x.'
ARP_SLOW = 'x.......x.......'
ARP_QUARTER = 'x...x...x...x...'
BROKEN = '0.1.2.3.2.1.2.1.'
BROKEN_UP = '0.1.2.3.0.1.2.3.'

DRIVE = 'R.O.R.O.R.O.R.O.'
DRIVE_END = 'R.O.R.O.R.O.F.A.'
WALK = 'R..R..F.O..O..F.'
WALK_END = 'R..R..F.O.F.S.A.'
SYNC = 'R..R..O.R..R..O.'
HALF = 'R.......F.......'
WHOLE = 'R.......R.......'
EIGHTHS = 'R.R.R.R.R.R.R.R.'

# A crash is left to ring until the next snare: one drum channel means any
# hit cuts the one before it.
BEAT = 'k.h.s.h.k.khs.h.'
BEAT_C = 'c...s.h.k.khs.h.'
BEAT_OPEN = 'k.h.s.h.k.khs.ho'
BUSY = 'k.hhs.hkk.hhs.hh'
BUSY_C = 'c...s.hkk.hhs.hh'
BGROOVE = 'k.hHs.hHk.hHs.ho'
BGROOVE_C = 'c...s.hHk.hHs.ho'
HALFTIME = 'k.h.h.h.s.h.h.h.'
HALFTIME_C = 'c.......s.h.h.h.'
HALFTIME_KICK = 'k.h.h.hks.h.h.hh'
FILL_SNARE = 'k.h.s.h.s.s.ssss'
FILL_TOMS = 'k.h.s.h1.1.2.3..'
ROLL = 'g.g.s.s.gsgssSSS'

# -------------------------------------------------------------- sections --
# Each section is one pattern.  Parts:
#   melody: (instrument, tune)
#   harmony: ('arp', instrument, [rhythm per bar]) | ('broken', instrument,
#            [pattern per bar]) | ('echo', instrument, delay_rows)
#   bass:   [pattern per bar]
#   drums:  [pattern per bar]


def bars(*items):
    return list(items)


SECTIONS = {
    'intro': dict(
        chords='D | C | G | A',
        melody=('lead', INTRO_TUNE),
        harmony=('arp', 'square', bars(ARP, ARP, ARP, ARP_PUSH)),
        bass=bars(WHOLE, WHOLE, DRIVE, DRIVE_END),
        drums=bars('h.h.h.h.h.h.h.hh', 'k.h.h.h.k.h.h.hh', BEAT, FILL_SNARE)),
    'A1': dict(
        chords='D | D | C | G',
        melody=('lead', A1_TUNE),
        harmony=('arp', 'square', bars(ARP, ARP, ARP, ARP_PUSH)),
        bass=bars(DRIVE, DRIVE, DRIVE, DRIVE_END),
        drums=bars(BEAT_C, BEAT, BEAT, BEAT_OPEN)),
    'A2': dict(
        chords='D | Bm | G A | D',
        melody=('lead', A2_TO_B),
        harmony=('arp', 'square', bars(ARP, ARP, ARP_PUSH, ARP)),
        bass=bars(DRIVE, DRIVE, DRIVE, DRIVE_END),
        drums=bars(BEAT, BEAT, BEAT, FILL_SNARE)),
    'B1': dict(
        chords='Em | A | D | Bm',
        melody=('lead', B1_TUNE),
        harmony=('broken', 'pulse12', bars(BROKEN, BROKEN, BROKEN, BROKEN_UP)),
        bass=bars(SYNC, SYNC, SYNC, SYNC),
        drums=bars(BGROOVE_C, BGROOVE, BGROOVE, BGROOVE)),
    'B2': dict(
        chords='G | F#m | Em | A7',
        melody=('lead', B2_TUNE),
        harmony=('broken', 'pulse12', bars(BROKEN, BROKEN, BROKEN, BROKEN_UP)),
        bass=bars(SYNC, SYNC, SYNC, DRIVE),
        drums=bars(BGROOVE, BGROOVE, BGROOVE, FILL_SNARE)),
    'A1echo': dict(
        chords='D | D | C | G',
        melody=('lead', A1_TUNE),
        harmony=('echo', 'square', 3),
        bass=bars(WALK, WALK, WALK, WALK_END),
        drums=bars(BUSY_C, BUSY, BUSY, BUSY)),
    'A2echo': dict(
        chords='D | Bm | G A | D',
        melody=('lead', A2_TO_BRIDGE),
        harmony=('echo', 'square', 3),
        bass=bars(WALK, WALK, WALK, DRIVE),
        drums=bars(BUSY, BUSY, BUSY, FILL_TOMS)),
    'bridge1': dict(
        chords='Bm | G | Em | F#',
        melody=('bell', BRIDGE1_TUNE),
        harmony=('arp', 'triangle', bars(ARP_SLOW, ARP_SLOW, ARP_SLOW, ARP_SLOW)),
        bass=bars(HALF, HALF, HALF, HALF),
        drums=bars(HALFTIME_C, HALFTIME, HALFTIME, HALFTIME_KICK)),
    'bridge2': dict(
        chords='Bm | G | C | A',
        melody=('bell', BRIDGE2_TUNE),
        harmony=('arp', 'triangle', bars(ARP_SLOW, ARP_SLOW, ARP_QUARTER, ARP_STAB)),
        bass=bars(HALF, HALF, EIGHTHS, DRIVE),
        drums=bars(HALFTIME, HALFTIME_KICK, BEAT, ROLL)),
    'A1ornate': dict(
        chords='D | D | C | G',
        melody=('lead', A1_ORNATE),
        harmony=('arp', 'pulse12', bars(ARP_STAB, ARP_STAB, ARP_STAB, ARP_PUSH)),
        bass=bars(DRIVE, DRIVE, DRIVE, DRIVE_END),
        drums=bars(BUSY_C, BUSY, BUSY, BEAT_OPEN)),
    'A2ornate': dict(
        chords='D | Bm | G A | D',
        melody=('lead', A2_ORNATE),
        harmony=('arp', 'pulse12', bars(ARP_STAB, ARP_STAB, ARP_PUSH, ARP_STAB)),
        bass=bars(DRIVE, DRIVE, DRIVE, DRIVE_END),
        drums=bars(BUSY, BUSY, BUSY, FILL_SNARE)),
    'B1echo': dict(
        chords='Em | A | D | Bm',
        melody=('lead', B1_TUNE),
        harmony=('echo', 'square', 3),
        bass=bars(SYNC, SYNC, SYNC, SYNC),
        drums=bars(BGROOVE_C, BGROOVE, BGROOVE, BGROOVE)),
    'B2echo': dict(
        chords='G | F#m | Em | A7',
        melody=('lead', B2_TUNE),
        harmony=('echo', 'square', 3),
        bass=bars(SYNC, SYNC, SYNC, DRIVE),
        drums=bars(BGROOVE, BGROOVE, BGROOVE, FILL_TOMS)),
    'turnaround': dict(
        chords='D | C | G | A',
        melody=('lead', TURN_TUNE),
        harmony=('arp', 'square', bars(ARP, ARP, ARP, ARP_STAB)),
        bass=bars(DRIVE, DRIVE, DRIVE, DRIVE_END),
        drums=bars(BEAT_C, BEAT, BEAT, FILL_SNARE)),
}

# The song.  Playback loops back to RESTART (the first A), so the intro is
# heard once and the turnaround leads straight back into the tune.
ORDER = ['intro',
         'A1', 'A2', 'B1', 'B2',
         'A1echo', 'A2echo', 'bridge1', 'bridge2',
         'A1ornate', 'A2ornate', 'B1echo', 'B2echo',
         'turnaround']
RESTART = 1
