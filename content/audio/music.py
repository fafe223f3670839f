"""The three looping music tracks: home (warm), story level (calm, mysterious), Christmas (jingly).

Each track is a list of timed notes rendered into a wrapping buffer, so what rings past
the end of the loop sounds at its start, as it will when the player loops it.
"""

import random

import synth as S


class Song:
    """Notes placed by bar and beat (both counted from 1) at a tempo, with light humanising."""

    def __init__(self, bpm, bars, beats_per_bar=4, seed=5, swing=0.0):
        self.bpm = bpm
        self.bars = bars
        self.bpb = beats_per_bar
        self.beat = 60.0 / bpm
        self.length = bars * beats_per_bar * self.beat
        self.mix = S.Mix(self.length)
        self.rnd = random.Random(seed)
        self.swing = swing

    def at(self, bar, beat):
        b = beat - 1
        frac = b - int(b)
        if self.swing and abs(frac - 0.5) < 1e-6:
            b = int(b) + 0.5 + self.swing
        return ((bar - 1) * self.bpb + b) * self.beat

    def place(self, samples, bar, beat, gain, pan=0.0, jitter=0.006):
        t = self.at(bar, beat) + self.rnd.uniform(-jitter, jitter)
        self.mix.add(samples, max(0.0, t) if t >= 0 else t % self.length, gain * self.rnd.uniform(0.9, 1.05), pan)

    def dur(self, beats):
        return beats * self.beat


def hz(m):
    return S.midi_hz(m)


# Note names to MIDI numbers for readable chord tables.
NAMES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
         "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def m(name):
    """'A4' -> 69."""
    note, octave = name[:-1], int(name[-1])
    return 12 * (octave + 1) + NAMES[note]


def ms(names):
    return [m(x) for x in names.split()]


# Story level: D minor, 80 BPM, 16 bars (48 s) -------------------------------------

LEVEL_CHORDS = [
    # (bar, bass, pad voicing)
    (1, "D2", "F3 A3 C4 E4"), (2, "D2", "F3 A3 C4 E4"),
    (3, "Bb1", "F3 A3 D4"), (4, "Bb1", "F3 A3 D4"),
    (5, "G1", "F3 A3 Bb3 D4"), (6, "G1", "F3 A3 Bb3 D4"),
    (7, "A1", "G3 D4 E4"), (8, "A1", "G3 Bb3 C#4 E4"),
    (9, "D2", "F3 A3 C4 E4"), (10, "D2", "F3 A3 C4 E4"),
    (11, "Eb2", "G3 Bb3 D4"), (12, "Eb2", "G3 Bb3 D4"),
    (13, "Bb1", "F3 A3 D4"), (14, "G1", "Bb3 D4 E4"),
    (15, "A1", "G3 D4 E4"), (16, "A1", "G3 Bb3 C#4 E4"),
]

LEVEL_MELODY = [
    (1, 2.5, "A4", .5), (1, 3, "D5", 1), (1, 4, "E5", 1),
    (2, 1, "F5", 1.5), (2, 2.5, "E5", .5), (2, 3, "D5", 2),
    (3, 1.5, "D5", .5), (3, 2, "F5", 1), (3, 3, "A5", 2),
    (4, 1, "G5", 1), (4, 2, "F5", 1), (4, 3, "E5", 1.5),
    (5, 1, "D5", 1), (5, 2, "Bb5", 2), (5, 4, "A5", .5), (5, 4.5, "G5", .5),
    (6, 1, "F5", 2), (6, 3, "G5", .5), (6, 3.5, "F5", .5), (6, 4, "D5", 1),
    (7, 1, "E5", 3), (7, 4, "D5", .5), (7, 4.5, "E5", .5),
    (8, 1, "C#5", 2), (8, 3, "Bb4", 1), (8, 4, "A4", 1),
    (9, 1, "A5", 1.5), (9, 2.5, "F5", .5), (9, 3, "D5", 2),
    (10, 1.5, "C5", .5), (10, 2, "D5", .5), (10, 2.5, "F5", .5), (10, 3, "E5", 2),
    (11, 1, "G5", 1), (11, 2, "Bb5", 1), (11, 3, "D6", 2),
    (12, 1, "Bb5", 1.5), (12, 2.5, "G5", .5), (12, 3, "D5", 2),
    (13, 1, "F5", 1), (13, 2, "A5", 1), (13, 3, "G5", 1), (13, 4, "F5", 1),
    (14, 1, "E5", 2), (14, 3, "D5", 1), (14, 4, "Bb4", 1),
    (15, 1, "A4", 1.5), (15, 2.5, "D5", .5), (15, 3, "E5", 2),
    (16, 1, "C#5", 2), (16, 3, "E5", 1), (16, 4, "A4", 1),
]


def level():
    s = Song(80, 16, seed=7, swing=0.08)
    pads = {}
    for bar, bass, voicing in LEVEL_CHORDS:
        notes = ms(voicing)
        key = (bar - 1) // 2
        if bar % 2 == 1 and bar + 1 <= 16 and LEVEL_CHORDS[bar][2] == voicing:
            s.place(S.pad([hz(x) for x in notes], s.dur(8), vel=1.0, attack=1.2, release=1.6, cutoff=1300), bar, 1, 0.30, 0.0, 0)
            pads[key] = True
        elif key not in pads:
            s.place(S.pad([hz(x) for x in notes], s.dur(4), vel=1.0, attack=0.8, release=1.2, cutoff=1300), bar, 1, 0.30, 0.0, 0)
        # electric piano comping: beat 1 and the "and" of 2, an octave up, soft
        for beat, g in ((1, 0.16), (2.5, 0.11)):
            for k, x in enumerate(notes):
                s.place(S.epiano(hz(x + 12), s.dur(1.2), 0.8), bar, beat + k * 0.01, g, -0.35 + 0.2 * k)
        # pizzicato bass: root, fifth, approach
        root = m(bass)
        s.place(S.upright(hz(root), s.dur(1.8)), bar, 1, 0.55, 0.05)
        s.place(S.upright(hz(root + 7), s.dur(0.9)), bar, 3, 0.42, 0.05)
        s.place(S.upright(hz(root + (5 if bar % 2 else 10)), s.dur(0.6)), bar, 4, 0.36, 0.05)
        # brushes on 2 and 4, a soft ride on every beat
        for beat in (2, 4):
            s.place(S.brush(0.5, seed=bar * 10 + beat), bar, beat, 0.16, 0.3)
        for beat in (1, 2, 3, 4):
            s.place(S.ride(0.25, seed=bar), bar, beat, 0.05 if beat in (1, 3) else 0.035, -0.4)
        s.place(S.ride(0.2, seed=bar + 50), bar, 2.5, 0.03, -0.4)
        s.place(S.ride(0.2, seed=bar + 70), bar, 4.5, 0.03, -0.4)
    for bar, beat, name, d in LEVEL_MELODY:
        s.place(S.vibes(S.midi_hz(m(name)), s.dur(d), 0.9), bar, beat, 0.36, 0.2)
        # a quiet echo a dotted eighth later keeps the space feeling wide
        s.place(S.vibes(S.midi_hz(m(name)), s.dur(d), 0.9), bar, beat + 0.75, 0.08, -0.5)
    return s


# Home: F major, 92 BPM, 16 bars (41.7 s) --------------------------------------------

HOME_CHORDS = [
    (1, "F2", "A3 C4 E4", "F3 C4 E4 A4"), (2, "A2", "G3 C4 E4", "A3 E4 G4 C5"),
    (3, "Bb1", "A3 D4 F4", "Bb3 F4 A4 D5"), (4, "C2", "Bb3 C4 F4", "C4 G4 Bb4 F5"),
    (5, "F2", "A3 C4 E4", "F3 C4 E4 A4"), (6, "D2", "A3 C4 F4", "D4 A4 C5 F5"),
    (7, "G1", "Bb3 D4 F4", "G3 D4 F4 Bb4"), (8, "C2", "Bb3 E4 G4", "C4 G4 Bb4 E5"),
    (9, "F2", "A3 C4 E4", "F3 C4 E4 A4"), (10, "A2", "G3 C4 E4", "A3 E4 G4 C5"),
    (11, "Bb1", "A3 D4 F4", "Bb3 F4 A4 D5"), (12, "Bb1", "G3 Db4 F4", "Bb3 F4 G4 Db5"),
    (13, "A2", "G3 C4 E4", "A3 E4 G4 C5"), (14, "D2", "A3 C4 F4", "D4 A4 C5 F5"),
    (15, "G1", "Bb3 D4 F4", "G3 D4 F4 Bb4"), (16, "C2", "Bb3 E4 G4", "C4 G4 Bb4 E5"),
]

HOME_MELODY = [
    (1, 1, "C5", 1.5), (1, 2.5, "A4", .5), (1, 3, "C5", 1), (1, 4, "E5", 1),
    (2, 1, "E5", 1.5), (2, 2.5, "D5", .5), (2, 3, "C5", 2),
    (3, 1, "D5", 1), (3, 2, "F5", 1), (3, 3, "E5", 1), (3, 4, "D5", 1),
    (4, 1, "C5", 3), (4, 4, "Bb4", 1),
    (5, 1, "A4", 1.5), (5, 2.5, "C5", .5), (5, 3, "F5", 2),
    (6, 1, "E5", 1), (6, 2, "D5", 1), (6, 3, "C5", 1), (6, 4, "A4", 1),
    (7, 1, "Bb4", 1.5), (7, 2.5, "D5", .5), (7, 3, "C5", 1.5), (7, 4.5, "Bb4", .5),
    (8, 1, "A4", 2), (8, 3, "G4", 2),
    (9, 1, "F5", 1.5), (9, 2.5, "E5", .5), (9, 3, "C5", 1), (9, 4, "A4", 1),
    (10, 1, "C5", 1.5), (10, 2.5, "E5", .5), (10, 3, "G5", 2),
    (11, 1, "F5", 1), (11, 2, "E5", 1), (11, 3, "D5", 1), (11, 4, "F5", 1),
    (12, 1, "Db5", 2), (12, 3, "Bb4", 1), (12, 4, "G4", 1),
    (13, 1, "C5", 2), (13, 3, "E5", 1), (13, 4, "D5", 1),
    (14, 1, "D5", 1.5), (14, 2.5, "C5", .5), (14, 3, "A4", 2),
    (15, 1, "Bb4", 1), (15, 2, "D5", 1), (15, 3, "C5", 1), (15, 4, "Bb4", 1),
    (16, 1, "G4", 2), (16, 3, "E4", 1), (16, 4, "G4", 1),
]


def home():
    s = Song(92, 16, seed=9)
    for bar, bass, comp, arp in HOME_CHORDS:
        comp_notes = ms(comp)
        # electric piano: a soft chord on 1, pushed chords on the "and" of 2 and 4
        for beat, g in ((1, 0.15), (2.5, 0.11), (4.5, 0.09)):
            for k, x in enumerate(comp_notes):
                s.place(S.epiano(hz(x), s.dur(1.0 if beat > 1 else 1.4), 0.8), bar, beat + 0.008 * k, g, -0.25)
        # plucked guitar arpeggio in eighths
        a = ms(arp)
        pattern = [0, 1, 2, 3, 2, 1, 2, 3]
        for i, idx in enumerate(pattern):
            s.place(S.pluck(hz(a[idx]), s.dur(1.2), 0.8, seed=bar * 8 + i, bright=0.35), bar, 1 + i * 0.5, 0.17, 0.45)
        root = m(bass)
        s.place(S.upright(hz(root), s.dur(1.5)), bar, 1, 0.55)
        s.place(S.upright(hz(root + 7), s.dur(0.9)), bar, 3, 0.42)
        s.place(S.upright(hz(root + 12), s.dur(0.4)), bar, 4.5, 0.3)
        s.place(S.kick(0.7), bar, 1, 0.32)
        s.place(S.kick(0.5), bar, 3, 0.22)
        for beat in (2, 4):
            s.place(S.brush(0.5, length=0.16, seed=bar * 7 + beat), bar, beat, 0.14, -0.2)
        for i in range(8):
            s.place(S.shaker(0.4, seed=bar * 8 + i), bar, 1 + i * 0.5, 0.05 if i % 2 else 0.035, 0.35)
    for bar, beat, name, d in HOME_MELODY:
        s.place(S.soft_lead(hz(m(name)), s.dur(d) * 0.95, 0.8, seed=bar), bar, beat, 0.2, -0.05)
    return s


# Christmas: G major, 120 BPM, 16 bars (32 s) ------------------------------------------

XMAS_CHORDS = [
    (1, "G2", "B3 D4 G4"), (2, "E2", "B3 E4 G4"), (3, "C2", "C4 E4 G4"), (4, "D2", "C4 F#4 A4"),
    (5, "G2", "B3 D4 G4"), (6, "E2", "B3 E4 G4"), (7, "A2", "C4 E4 G4"), (8, "G2", "B3 D4 G4"),
    (9, "C2", "C4 E4 G4"), (10, "B1", "B3 D4 G4"), (11, "A2", "C4 E4 A4"), (12, "D2", "C4 F#4 A4"),
    (13, "G2", "B3 D4 G4"), (14, "E2", "B3 D4 G#4"), (15, "A2", "C4 E4 G4"), (16, "G2", "B3 D4 G4"),
]
XMAS_SECOND = {7: ("D2", "C4 F#4 A4"), 15: ("D2", "C4 F#4 A4")}

XMAS_MELODY = [
    (1, 1, "B4", 1), (1, 2, "D5", 1), (1, 3, "G5", 1.5), (1, 4.5, "F#5", .5),
    (2, 1, "E5", 1), (2, 2, "D5", 1), (2, 3, "B4", 2),
    (3, 1, "C5", 1), (3, 2, "E5", 1), (3, 3, "G5", 1), (3, 4, "E5", 1),
    (4, 1, "D5", 3), (4, 4, "C5", 1),
    (5, 1, "B4", 1), (5, 2, "D5", 1), (5, 3, "G5", 1), (5, 4, "A5", 1),
    (6, 1, "B5", 1.5), (6, 2.5, "A5", .5), (6, 3, "G5", 2),
    (7, 1, "E5", 1), (7, 2, "C5", 1), (7, 3, "F#5", 1), (7, 4, "D5", 1),
    (8, 1, "G5", 3),
    (9, 1, "E5", 1), (9, 2, "G5", .5), (9, 2.5, "E5", .5), (9, 3, "C5", 2),
    (10, 1, "D5", 1), (10, 2, "B4", .5), (10, 2.5, "D5", .5), (10, 3, "G5", 2),
    (11, 1, "C5", 1), (11, 2, "E5", 1), (11, 3, "D5", 1), (11, 4, "C5", 1),
    (12, 1, "A4", 2), (12, 3, "F#5", 1), (12, 4, "A5", 1),
    (13, 1, "G5", 1.5), (13, 2.5, "F#5", .5), (13, 3, "E5", 1), (13, 4, "D5", 1),
    (14, 1, "G#5", 2), (14, 3, "E5", 1), (14, 4, "B4", 1),
    (15, 1, "C5", 1), (15, 2, "E5", 1), (15, 3, "D5", 1), (15, 4, "F#5", 1),
    (16, 1, "G5", 2), (16, 3, "D5", 1), (16, 4, "B4", .5), (16, 4.5, "D5", .5),
]


def christmas():
    s = Song(120, 16, seed=13)
    for bar, bass, chord in XMAS_CHORDS:
        halves = [(1, bass, chord)]
        if bar in XMAS_SECOND:
            halves = [(1, bass, chord), (3,) + XMAS_SECOND[bar]]
        for start, b, c in halves:
            notes = ms(c)
            span = 4 if len(halves) == 1 else 2
            s.place(S.pad([hz(x) for x in notes], s.dur(span), vel=1.0, attack=0.3, release=0.6, cutoff=2200), bar, start, 0.18, 0, 0)
            root = m(b)
            # oom-pah: bass on the strong beats, bright chords between
            # the second bass note is the chord's fifth (the D above a B bass under G)
            second = root + (3 if b == "B1" else 7)
            for k in range(span // 2):
                s.place(S.upright(hz(root if k == 0 else second), s.dur(0.9)), bar, start + 2 * k, 0.5)
                for j, x in enumerate(notes):
                    s.place(S.epiano(hz(x + 12), s.dur(0.5), 0.8), bar, start + 2 * k + 1, 0.09, 0.3 - 0.2 * j)
                    s.place(S.glock(hz(x + 12), s.dur(0.3), 0.5), bar, start + 2 * k + 1.5, 0.035, 0.4)
        for i in range(8):
            s.place(S.jingle(0.9 if i % 2 == 0 else 0.5, seed=bar * 8 + i), bar, 1 + i * 0.5, 0.28 if i % 2 == 0 else 0.16, -0.45)
        s.place(S.kick(0.6), bar, 1, 0.25)
        s.place(S.kick(0.4), bar, 3, 0.16)
        if bar in (1, 9):
            s.place(S.bell(hz(m("G5")), 1.5, 0.8, ratio=2.0, index=1.2, tau=1.6), bar, 1, 0.12, 0.5)
    for bar, beat, name, d in XMAS_MELODY:
        s.place(S.glock(hz(m(name)), s.dur(d), 0.9), bar, beat, 0.34, 0.1)
        s.place(S.vibes(hz(m(name) - 12), s.dur(d), 0.8, tremolo=0.0001), bar, beat, 0.12, -0.1)
    return s


TRACKS = {"home": home, "level": level, "christmas": christmas}
