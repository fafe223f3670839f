"""A small synthesiser with the standard library: instruments, filters, a looping mixer, WAV output.

Every instrument returns a list of float samples (mono, about -1..1) for one note.
Randomness comes from seeded generators, so every run writes the same files.
"""

import array
import math
import random
import sys
import wave

SR = 44100
TAU = 2 * math.pi


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def env_adsr(n, attack, decay_tau, release, hold=None):
    """Attack, then exponential decay; a release ramp over the last `release` seconds."""
    a = max(1, int(attack * SR))
    r = max(1, int(release * SR))
    out = [0.0] * n
    k = -1.0 / (decay_tau * SR) if decay_tau else 0.0
    for i in range(n):
        v = i / a if i < a else math.exp(k * (i - a))
        if i > n - r:
            v *= (n - i) / r
        out[i] = v
    return out


def lowpass(xs, cutoff):
    a = 1 - math.exp(-TAU * cutoff / SR)
    y = 0.0
    out = [0.0] * len(xs)
    for i, x in enumerate(xs):
        y += a * (x - y)
        out[i] = y
    return out


def highpass(xs, cutoff):
    lo = lowpass(xs, cutoff)
    return [x - l for x, l in zip(xs, lo)]


def noise(n, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(n)]


def table(harmonics, size=2048):
    """One band-limited cycle from (harmonic, amplitude) pairs."""
    t = [0.0] * size
    for h, amp in harmonics:
        w = TAU * h / size
        for i in range(size):
            t[i] += amp * math.sin(w * i)
    peak = max(abs(v) for v in t) or 1
    return [v / peak for v in t]


SOFT_SAW = table([(h, 1 / h ** 1.4) for h in range(1, 14)])
WARM = table([(1, 1), (2, 0.35), (3, 0.18), (4, 0.08), (5, 0.05)])


def osc_table(tab, freq, n, phase=0.0):
    size = len(tab)
    inc = freq * size / SR
    p = phase * size
    out = [0.0] * n
    for i in range(n):
        out[i] = tab[int(p) % size]
        p += inc
    return out


# Instruments -----------------------------------------------------------------

def epiano(freq, dur, vel=0.8):
    """Electric piano: 1:1 FM with a decaying index, plus a faint tine."""
    n = int((dur + 0.6) * SR)
    env = env_adsr(n, 0.004, 1.1, 0.5)
    out = [0.0] * n
    w = TAU * freq / SR
    tine = TAU * freq * 7 / SR if freq * 7 < 9000 else 0
    idx_tau = -1.0 / (0.25 * SR)
    tine_tau = -1.0 / (0.05 * SR)
    for i in range(n):
        idx = 1.4 * math.exp(idx_tau * i) + 0.25
        v = math.sin(w * i + idx * math.sin(w * i))
        if tine:
            v += 0.18 * math.exp(tine_tau * i) * math.sin(tine * i)
        out[i] = v * env[i] * vel
    return out


def vibes(freq, dur, vel=0.8, tremolo=5.2):
    """Vibraphone: pure tone with decaying 4th and 10th partials and a motor tremolo."""
    n = int((dur + 1.4) * SR)
    env = env_adsr(n, 0.002, 1.5, 0.6)
    w = TAU * freq / SR
    tw = TAU * tremolo / SR
    k4 = -1.0 / (0.35 * SR)
    k10 = -1.0 / (0.08 * SR)
    out = [0.0] * n
    for i in range(n):
        v = math.sin(w * i) + 0.22 * math.exp(k4 * i) * math.sin(4 * w * i)
        if freq * 10 < 16000:
            v += 0.06 * math.exp(k10 * i) * math.sin(10 * w * i)
        out[i] = v * env[i] * vel * (1 - 0.22 * (0.5 + 0.5 * math.sin(tw * i)))
    return out


def glock(freq, dur, vel=0.8):
    """Glockenspiel: bright inharmonic bar partials, short ring."""
    n = int((dur + 1.0) * SR)
    env = env_adsr(n, 0.001, 0.7, 0.4)
    parts = [(1.0, 1.0, 0.9), (2.76, 0.35, 0.25), (5.40, 0.15, 0.08), (8.93, 0.06, 0.04)]
    out = [0.0] * n
    for ratio, amp, tau in parts:
        f = freq * ratio
        if f > 17000:
            continue
        w = TAU * f / SR
        k = -1.0 / (tau * SR)
        for i in range(n):
            out[i] += amp * math.exp(k * i) * math.sin(w * i)
    return [v * e * vel for v, e in zip(out, env)]


def bell(freq, dur, vel=0.8, ratio=3.5, index=2.0, tau=1.2):
    """FM bell with an inharmonic modulator."""
    n = int((dur + tau * 2) * SR)
    env = env_adsr(n, 0.001, tau, 0.3)
    w = TAU * freq / SR
    wm = w * ratio
    ki = -1.0 / (tau * 0.4 * SR)
    return [vel * env[i] * math.sin(w * i + index * math.exp(ki * i) * math.sin(wm * i)) for i in range(n)]


def pad(freqs, dur, vel=0.5, attack=0.8, release=1.2, cutoff=1800):
    """Soft string pad: detuned band-limited saws, slow attack, gently low-passed."""
    n = int((dur + release) * SR)
    out = [0.0] * n
    for j, f in enumerate(freqs):
        for cents, ph in ((-7, 0.0), (0, 0.33), (6, 0.71)):
            o = osc_table(SOFT_SAW, f * 2 ** (cents / 1200), n, ph + j * 0.17)
            for i in range(n):
                out[i] += o[i]
    out = lowpass(lowpass(out, cutoff), cutoff * 1.5)
    a = int(attack * SR)
    r = int(release * SR)
    scale = vel / (3 * max(1, len(freqs)))
    for i in range(n):
        e = min(1.0, i / a) if a else 1.0
        if i > n - r:
            e *= (n - i) / r
        out[i] *= e * scale
    return out


def pluck(freq, dur, vel=0.8, seed=1, bright=0.5, decay=0.996):
    """Plucked string (Karplus-Strong) with a softened excitation."""
    n = int((dur + 0.8) * SR)
    period = SR / freq
    p = max(2, int(round(period)))
    rnd = random.Random(seed)
    buf = lowpass([rnd.uniform(-1, 1) for _ in range(p)], 1500 + 6000 * bright)
    out = [0.0] * n
    mix = 0.5
    for i in range(n):
        j = i % p
        cur = buf[j]
        nxt = buf[(j + 1) % p]
        v = decay * (mix * cur + (1 - mix) * nxt)
        buf[j] = v
        out[i] = cur
    env = env_adsr(n, 0.002, 0, 0.25)
    return [v * e * vel * 1.6 for v, e in zip(out, env)]


def upright(freq, dur, vel=0.8):
    """Pizzicato upright bass: warm partials, a thumpy start, quick decay."""
    n = int((dur + 0.3) * SR)
    env = env_adsr(n, 0.004, 0.55, 0.12)
    w = TAU * freq / SR
    k2 = -1.0 / (0.12 * SR)
    out = [0.0] * n
    for i in range(n):
        bend = 1 + 0.02 * math.exp(-i / (0.02 * SR))
        x = w * i * bend
        v = math.sin(x) + 0.45 * math.exp(k2 * i) * math.sin(2 * x) + 0.15 * math.exp(k2 * i) * math.sin(3 * x)
        out[i] = v * env[i] * vel
    return out


def soft_lead(freq, dur, vel=0.7, seed=3):
    """Ocarina-like lead: warm tone, breath, delayed vibrato."""
    n = int((dur + 0.25) * SR)
    a = int(0.05 * SR)
    r = int(0.18 * SR)
    w = TAU * freq / SR
    vw = TAU * 5.0 / SR
    br = lowpass(noise(n, seed), 3000)
    out = [0.0] * n
    ph = 0.0
    size = len(WARM)
    for i in range(n):
        depth = 0.006 * min(1.0, max(0.0, (i - 0.25 * SR) / (0.3 * SR)))
        ph += freq * (1 + depth * math.sin(vw * i)) * size / SR
        e = min(1.0, i / a)
        if i > n - r:
            e *= (n - i) / r
        out[i] = (WARM[int(ph) % size] + 0.05 * br[i]) * e * vel
    return out


def kick(vel=0.8):
    n = int(0.35 * SR)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = 48 + 70 * math.exp(-t / 0.04)
        ph += TAU * f / SR
        out[i] = math.sin(ph) * math.exp(-t / 0.16) * vel
    return out


def brush(vel=0.5, length=0.22, seed=11):
    """Brush swish: band-limited noise with a soft attack."""
    n = int(length * SR)
    x = lowpass(highpass(noise(n, seed), 1200), 6000)
    a = int(0.02 * SR)
    return [v * vel * min(1.0, i / a) * math.exp(-i / (0.09 * SR)) for i, v in enumerate(x)]


def shaker(vel=0.4, seed=21):
    n = int(0.07 * SR)
    x = highpass(noise(n, seed), 5000)
    a = int(0.008 * SR)
    return [v * vel * min(1.0, i / a) * math.exp(-i / (0.018 * SR)) for i, v in enumerate(x)]


def ride(vel=0.3, seed=31):
    """A soft, dark cymbal tap: metallic partials over filtered noise."""
    n = int(0.9 * SR)
    x = highpass(noise(n, seed), 6000)
    ratios = [1.0, 1.48, 1.97, 2.63, 3.2]
    out = [0.0] * n
    for r in ratios:
        w = TAU * 3100 * r / SR
        for i in range(n):
            out[i] += 0.04 * math.sin(w * i)
    return [(o + 0.5 * v) * vel * math.exp(-i / (0.25 * SR)) for i, (o, v) in enumerate(zip(out, x))]


def jingle(vel=0.5, seed=41, length=0.18):
    """Sleigh bells: a cluster of tiny high bells with a shaken envelope."""
    rnd = random.Random(seed)
    n = int(length * SR)
    out = [0.0] * n
    for b in range(7):
        f = rnd.uniform(4200, 8800)
        w = TAU * f / SR
        start = int(rnd.uniform(0, 0.03) * SR)
        tau = rnd.uniform(0.03, 0.07) * SR
        amp = rnd.uniform(0.4, 1.0)
        for i in range(start, n):
            out[i] += amp * math.exp(-(i - start) / tau) * math.sin(w * (i - start))
    x = highpass(noise(n, seed + 1), 7000)
    for i in range(n):
        out[i] = (0.14 * out[i] + 0.25 * x[i] * math.exp(-i / (0.03 * SR))) * vel
    return out


# Mixing ------------------------------------------------------------------------

class Mix:
    """A stereo buffer of fixed length; notes that run past the end wrap to the start."""

    def __init__(self, seconds, wrap=True):
        self.n = int(round(seconds * SR))
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n
        self.wrap = wrap

    def add(self, samples, at, gain=1.0, pan=0.0):
        start = int(round(at * SR))
        gl = gain * math.cos((pan + 1) * math.pi / 4) * math.sqrt(2)
        gr = gain * math.sin((pan + 1) * math.pi / 4) * math.sqrt(2)
        n = self.n
        L, R = self.left, self.right
        for i, v in enumerate(samples):
            j = start + i
            if j >= n:
                if not self.wrap:
                    break
                j %= n
            L[j] += v * gl
            R[j] += v * gr

    def peak(self):
        return max(max(abs(v) for v in self.left), max(abs(v) for v in self.right))


def write_wav(path, left, right=None, peak_db=-1.0):
    """16-bit WAV, normalised to `peak_db`; mono when `right` is None."""
    chans = [left] if right is None else [left, right]
    peak = max(max(abs(v) for v in c) for c in chans) or 1.0
    g = 10 ** (peak_db / 20) / peak
    data = array.array("h")
    if right is None:
        data.extend(int(max(-32767, min(32767, v * g * 32767))) for v in left)
    else:
        for l, r in zip(left, right):
            data.append(int(max(-32767, min(32767, l * g * 32767))))
            data.append(int(max(-32767, min(32767, r * g * 32767))))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(len(chans))
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def soft_clip(xs, drive=1.0):
    return [math.tanh(v * drive) / drive for v in xs]
