"""Renders the game's music and sound effects into assets/Sounds/.

Usage: make_sounds.py REPO_ROOT [name ...]   (names: home, level, christmas, effects)
Needs sox and oggenc (scripts/install-deps.sh --art). Music: the loop is synthesised
twice in a row, sox adds the room reverb, and the second pass is kept, so the reverb
tail of the loop's end is already in its start and the file loops without a seam.
Effects are 16-bit mono WAV, the music Ogg Vorbis.
"""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import music  # noqa: E402
import synth as S  # noqa: E402

# Room per track: reverberance %, HF damping %, room scale %, pre-delay ms, wet gain dB.
ROOMS = {
    "level": (50, 55, 90, 15, -1),
    "home": (35, 50, 70, 8, -3),
    "christmas": (40, 40, 80, 10, -3),
}
# Quiet tails on the effects that want some space.
EFFECT_ROOMS = {"hint": 30, "right": 20, "win": 35, "fail": 35, "spin_finish": 30, "click_tree": 15}
OGG_QUALITY = "3"


def run(*args):
    subprocess.run(args, check=True)


def render_track(name, out_dir, tmp):
    song = music.TRACKS[name]()
    dry = os.path.join(tmp, f"{name}_dry.wav")
    wet = os.path.join(tmp, f"{name}_wet.wav")
    loop = os.path.join(tmp, f"{name}_loop.wav")
    L, R = song.mix.left, song.mix.right
    S.write_wav(dry, L + L, R + R, peak_db=-4.0)
    rev, damp, room, pre, wet_db = ROOMS[name]
    n = len(L)
    run("sox", "-R", dry, wet, "reverb", str(rev), str(damp), str(room), "100", str(pre), str(wet_db))
    run("sox", "-R", wet, loop, "trim", f"{n}s", f"{n}s", "gain", "-n", "-1.5")
    os.makedirs(os.path.join(out_dir, "Music"), exist_ok=True)
    out = os.path.join(out_dir, "Music", f"{name}.ogg")
    # a fixed stream serial keeps the files identical from run to run
    serial = str(1000 + sorted(music.TRACKS).index(name))
    run("oggenc", "-Q", "-q", OGG_QUALITY, "-s", serial, "-o", out, loop)
    print(f"make_sounds: Music/{name}.ogg {song.length:.1f} s")


def render_effects(out_dir, tmp):
    os.makedirs(os.path.join(out_dir, "Effects"), exist_ok=True)
    for name, make in effects.EFFECTS.items():
        samples = make()
        out = os.path.join(out_dir, "Effects", f"{name}.wav")
        room = EFFECT_ROOMS.get(name)
        if room:
            dry = os.path.join(tmp, f"fx_{name}.wav")
            samples = samples + [0.0] * int(0.35 * S.SR)
            S.write_wav(dry, samples, peak_db=-3.0)
            total = f"{len(samples)}s"
            run("sox", "-R", dry, out, "reverb", str(room), "50", "50", "100", "0", "-6",
                "fade", "q", "0", total, "0.2", "gain", "-n", str(effects.LEVELS[name]))
        else:
            S.write_wav(out, samples, peak_db=effects.LEVELS[name])
        print(f"make_sounds: Effects/{name}.wav {len(samples) / S.SR:.2f} s")


def main():
    root = sys.argv[1]
    wanted = sys.argv[2:] or list(music.TRACKS) + ["effects"]
    out_dir = os.path.join(root, "assets", "Sounds")
    with tempfile.TemporaryDirectory() as tmp:
        for name in wanted:
            if name == "effects":
                render_effects(out_dir, tmp)
            else:
                render_track(name, out_dir, tmp)


if __name__ == "__main__":
    main()
