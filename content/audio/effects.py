"""The sound effects: short, soft-edged and tuned to the music's keys."""

import math

import synth as S

SR = S.SR
TAU = S.TAU


def hz(name):
    import music
    return S.midi_hz(music.m(name))


def silence(seconds):
    return [0.0] * int(seconds * SR)


def mix(length, *parts):
    """Sums (samples, start seconds, gain) into one mono buffer of `length` seconds."""
    out = [0.0] * int(length * SR)
    for samples, start, gain in parts:
        s = int(start * SR)
        for i, v in enumerate(samples):
            if s + i >= len(out):
                break
            out[s + i] += v * gain
    return out


def fade_out(xs, seconds=0.02):
    n = len(xs)
    r = max(1, int(seconds * SR))
    for i in range(max(0, n - r), n):
        xs[i] *= (n - i) / r
    return xs


def tone(freq, length, tau, attack=0.003, harmonics=((1, 1.0),)):
    n = int(length * SR)
    a = max(1, int(attack * SR))
    out = [0.0] * n
    for h, amp in harmonics:
        w = TAU * freq * h / SR
        for i in range(n):
            out[i] += amp * math.sin(w * i)
    return [v * min(1.0, i / a) * math.exp(-i / (tau * SR)) for i, v in enumerate(out)]


def sweep(f0, f1, length, tau, curve=1.0):
    n = int(length * SR)
    out = [0.0] * n
    ph = 0.0
    a = int(0.002 * SR)
    for i in range(n):
        t = i / n
        f = f0 + (f1 - f0) * t ** curve
        ph += TAU * f / SR
        out[i] = math.sin(ph) * min(1.0, i / a) * math.exp(-i / (tau * SR))
    return out


def click():
    # a soft wooden tap: a short pitched knock plus a breath of noise
    body = tone(1180, 0.06, 0.012, attack=0.0008, harmonics=((1, 1.0), (2.3, 0.3)))
    n = S.lowpass(S.highpass(S.noise(int(0.02 * SR), 101), 1500), 5000)
    n = [v * math.exp(-i / (0.003 * SR)) for i, v in enumerate(n)]
    return fade_out(mix(0.07, (body, 0, 0.9), (n, 0, 0.25)), 0.01)


def hint():
    # a rising sparkle: four quick bell notes up a major arpeggio, then a shimmer
    notes = ["A5", "C#6", "E6", "A6"]
    parts = [(S.bell(hz(x), 0.4, 0.8, ratio=2.0, index=0.8, tau=0.5), 0.07 * i, 0.55) for i, x in enumerate(notes)]
    parts.append((S.glock(hz("E7"), 0.3, 0.6), 0.3, 0.25))
    return fade_out(mix(1.2, *parts), 0.15)


def key():
    # a small bunch of keys: two metallic clinks and a short rattle
    def clink(f, seed):
        parts = []
        for ratio, amp, tau in ((1.0, 1.0, 0.12), (2.41, 0.6, 0.07), (3.93, 0.4, 0.05), (5.8, 0.25, 0.03)):
            parts.append((tone(f * ratio, 0.3, tau, attack=0.0005), 0, amp))
        return mix(0.3, *parts)
    return fade_out(mix(0.55, (clink(2300, 1), 0, 0.5), (clink(2750, 2), 0.09, 0.4), (clink(2500, 3), 0.2, 0.25)), 0.05)


def right():
    # found: a bright two-note chime, up a fourth
    a = S.bell(hz("E6"), 0.3, 0.9, ratio=2.0, index=1.0, tau=0.45)
    b = S.bell(hz("A6"), 0.5, 0.9, ratio=2.0, index=1.0, tau=0.6)
    g = S.glock(hz("A6"), 0.3, 0.4)
    return fade_out(mix(0.7, (a, 0, 0.6), (b, 0.08, 0.7), (g, 0.08, 0.2)), 0.12)


def wrong():
    # miss: a low, muffled double bonk going down, soft rather than harsh
    def bonk(f):
        n = int(0.2 * SR)
        out = []
        ph = 0.0
        for i in range(n):
            fr = f * (1 + 0.25 * math.exp(-i / (0.01 * SR)))
            ph += TAU * fr / SR
            v = math.sin(ph) + 0.4 * math.sin(2 * ph) + 0.2 * math.sin(3 * ph)
            out.append(v * min(1.0, i / (0.002 * SR)) * math.exp(-i / (0.06 * SR)))
        return S.lowpass(out, 1400)
    return fade_out(mix(0.4, (bonk(220), 0, 0.8), (bonk(165), 0.12, 0.9)), 0.05)


def fail():
    # time out: a slow descending minor phrase on vibes ending low
    notes = [("A4", 0.0), ("F4", 0.28), ("D4", 0.56), ("C#4", 0.84)]
    parts = [(S.vibes(hz(x), 0.5 if i < 3 else 1.0, 0.8, tremolo=4.0), t, 0.5) for i, (x, t) in enumerate(notes)]
    parts.append((S.upright(hz("D2"), 1.0), 0.84, 0.6))
    parts.append((S.pad([hz("A3"), hz("E4"), hz("G4")], 0.9, vel=1.0, attack=0.15, release=0.5, cutoff=1200), 0.84, 0.5))
    return fade_out(mix(1.6, *parts), 0.3)


def win():
    # a short, warm fanfare: rising arpeggio to a held major chord with sparkles
    seq = [("C5", 0.0), ("E5", 0.09), ("G5", 0.18), ("C6", 0.27)]
    parts = [(S.epiano(hz(x), 0.4, 0.9), t, 0.45) for x, t in seq]
    parts += [(S.glock(hz(x), 0.3, 0.8), t, 0.25) for x, t in seq]
    chord = [hz(x) for x in ("C4", "E4", "G4", "C5")]
    parts.append((S.pad(chord, 1.0, vel=1.0, attack=0.05, release=0.7, cutoff=2600), 0.36, 0.8))
    for x in ("E5", "G5", "C6"):
        parts.append((S.epiano(hz(x), 1.0, 0.8), 0.36, 0.3))
    parts.append((S.upright(hz("C3"), 1.0), 0.36, 0.6))
    for i, x in enumerate(("G6", "C7", "E7")):
        parts.append((S.glock(hz(x), 0.2, 0.5), 0.5 + 0.12 * i, 0.18))
    return fade_out(mix(1.6, *parts), 0.3)


def countdown():
    # a clock tick: a dry wood-block knock, clear but not shrill
    body = tone(1650, 0.08, 0.018, attack=0.0005, harmonics=((1, 1.0), (1.58, 0.5), (2.7, 0.2)))
    n = S.highpass(S.noise(int(0.01 * SR), 202), 3000)
    n = [v * math.exp(-i / (0.0015 * SR)) for i, v in enumerate(n)]
    return fade_out(mix(0.09, (body, 0, 0.8), (n, 0, 0.3)), 0.01)


def spin():
    # a wheel peg passing the pointer: a tiny plastic tick
    body = tone(2600, 0.04, 0.006, attack=0.0003, harmonics=((1, 1.0), (1.7, 0.4)))
    return fade_out(mix(0.05, (body, 0, 0.8)), 0.008)


def spin_finish():
    # the wheel stops on a prize: a bright major chime with a shimmer
    parts = [(S.bell(hz(x), 0.8, 0.8, ratio=2.0, index=0.9, tau=0.7), 0.03 * i, 0.4) for i, x in enumerate(("G5", "B5", "D6", "G6"))]
    parts.append((S.glock(hz("D7"), 0.4, 0.6), 0.15, 0.2))
    parts.append((S.jingle(0.8, seed=77, length=0.35), 0.0, 0.6))
    return fade_out(mix(1.3, *parts), 0.2)


def click_normal():
    # a soft, round "boop" for an ordinary object in the Christmas scene
    return fade_out(mix(0.2, (sweep(520, 780, 0.18, 0.05), 0, 0.8)), 0.03)


def click_tree():
    # the tree: a shake of sleigh bells and a bauble chime
    parts = [(S.jingle(0.9, seed=300 + i, length=0.25), 0.06 * i, 0.9 - 0.15 * i) for i in range(4)]
    parts.append((S.glock(hz("G6"), 0.3, 0.7), 0.05, 0.25))
    return fade_out(mix(0.7, *parts), 0.08)


def click_person():
    # a person: a short cheerful "oh?" made from a formant vowel gliding up
    n = int(0.28 * SR)
    out = [0.0] * n
    formants = [(570, 80, 1.0), (840, 90, 0.5), (2410, 120, 0.15)]  # an "o" vowel
    ph = 0.0
    for i in range(n):
        t = i / SR
        f0 = 220 * (1 + 0.35 * (t / 0.28) ** 1.5)
        ph += TAU * f0 / SR
        # additive voice: harmonics weighted by the vowel's resonances
        v = 0.0
        for h in range(1, 14):
            fh = f0 * h
            g = sum(a / (1 + ((fh - fc) / bw) ** 2) for fc, bw, a in formants)
            v += g * math.sin(h * ph)
        env = min(1.0, t / 0.02) * (1 if t < 0.18 else max(0.0, 1 - (t - 0.18) / 0.1))
        out[i] = v * env
    return fade_out(out, 0.02)


def click_water():
    # water: two drops, each a quick rising blip
    a = sweep(600, 1500, 0.09, 0.03, curve=0.6)
    b = sweep(800, 2000, 0.07, 0.025, curve=0.6)
    return fade_out(mix(0.3, (a, 0, 0.8), (b, 0.12, 0.5)), 0.03)


# Peak level of each effect (dBFS): frequent small sounds sit lower than rewards.
LEVELS = {
    "click": -7, "countdown": -5, "spin": -8, "wrong": -4, "right": -3, "win": -2, "fail": -3, "hint": -4,
    "key": -5, "spin_finish": -3, "click_normal": -5, "click_tree": -5, "click_person": -5, "click_water": -5,
}

EFFECTS = {
    "click": click, "hint": hint, "key": key, "right": right, "wrong": wrong, "fail": fail, "win": win,
    "countdown": countdown, "spin": spin, "spin_finish": spin_finish,
    "click_normal": click_normal, "click_tree": click_tree, "click_person": click_person, "click_water": click_water,
}
