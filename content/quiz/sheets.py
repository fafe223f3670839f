"""Contact sheets of the shipped quiz levels in docs/levels/Quiz_NNN.jpg: each level
played through the automation driver (casebook --headless --drive): its story or
introduction, the question with its answer regions outlined (the right one green), and
its two explanation pages. Needs a built casebook program and ImageMagick.

    python3 content/quiz/sheets.py [build-dir]      (default: build/release)
"""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
W, H = 540, 960


def drive(program, data, scene, commands):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([program, "--headless", "--drive", "--host", "dev", "--scene", scene, "--size", f"{W}x{H}",
                          "--seed", "1", "--assets", os.path.join(ROOT, "assets"), "--data-dir", data],
                         input="\n".join(commands + ["quit"]) + "\n", capture_output=True, text=True, env=env, check=True)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
    bad = [a for a in answers if not a.get("ok")]
    if bad:
        raise SystemExit(f"sheets: a step failed: {bad[0]}")
    return answers


def centre(r):
    return r["x"] + r["width"] / 2, r["y"] + r["height"] / 2


def sheet(program, order, info, work):
    data = os.path.join(work, f"data{order}")
    drive(program, data, "Home", [f"prefs-set new_mode_current_lvl int {order}"])
    kind = {1: "memory", 2: "selection", 3: "find"}[info["type"]]
    first = {"memory": 4.5, "selection": 3.6, "find": 1.0}[kind]
    ready = {"memory": 12, "selection": 16.5, "find": 1.0}[kind]
    a, b, c, d = (os.path.join(work, f"{order}_{n}.png") for n in "abcd")
    steps = [f"advance {first}", f"screenshot {a}", f"advance {ready - first}" if ready > first else "frames 1",
             "quiz", f"screenshot {b}"]
    answers = drive(program, data, "NewModeGame", steps)
    quiz = next(x for x in answers if "phase" in x)
    taps = []
    if kind == "selection":
        taps = [o for o in quiz["options"] if o["answer"]]
        taps = [(o["x"], o["y"]) for o in taps]
    else:
        taps = [centre(r) for r in quiz["regions"] if r["answer"]]
    play = [f"advance {ready}"] + [f"tap-at {x:.0f} {y:.0f}\nadvance 0.4" for x, y in taps]
    play += ["advance 5", "tap NewModeResultDialog/panel/Answer", "advance 1", f"screenshot {c}",
             "tap NewModeAnswerDialog/panel/Next", "advance 0.3", f"screenshot {d}"]
    drive(program, os.path.join(work, f"play{order}"), "Home", [f"prefs-set new_mode_current_lvl int {order}"])
    drive(program, os.path.join(work, f"play{order}"), "NewModeGame", "\n".join(play).split("\n"))
    # The question with its regions: the right one green, the others brass.
    draw = []
    for i, r in enumerate(quiz["regions"]):
        colour = "#37D067" if r["answer"] else "#E0AE3C"
        draw += ["-stroke", colour, "-strokewidth", "4", "-fill", "none", "-draw",
                 f"rectangle {r['x']:.0f},{r['y']:.0f} {r['x'] + r['width']:.0f},{r['y'] + r['height']:.0f}"]
    for o in quiz["options"]:
        colour = "#37D067" if o["answer"] else "#E0AE3C"
        draw += ["-stroke", colour, "-strokewidth", "5", "-fill", "none", "-draw",
                 f"circle {o['x']:.0f},{o['y']:.0f} {o['x'] + 40:.0f},{o['y']:.0f}"]
    subprocess.run(["convert", b] + draw + [b], check=True)
    first_label = {"memory": "the story", "selection": "the introduction", "find": "the picture"}[kind]
    out = os.path.join(ROOT, "docs", "levels", f"Quiz_{info['id']:03d}.jpg")
    title = f"Quiz {order:03d}  ·  {kind}  ·  {info.get('tip', '')}"
    subprocess.run(["montage", "-label", first_label, a, "-label", "the question (right answer green)", b,
                    "-label", "explanation 1", c, "-label", "explanation 2", d,
                    "-tile", "4x1", "-geometry", "290x515+5+5", "-background", "#1E2A44", "-fill", "#FBF6EA",
                    "-font", os.path.join(ROOT, "assets", "Fonts", "OpenSans-Regular.ttf"), "-pointsize", "15", "-title", title, "-quality", "85", "-strip", out], check=True)
    print(f"sheets: {out}")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release")
    program = os.path.join(build, "app", "casebook")
    if not os.access(program, os.X_OK):
        raise SystemExit(f"sheets: no casebook program in {build}; build it first")
    with open(os.path.join(ROOT, "assets", "newmode_levels.json")) as f:
        levels = json.load(f)["levels"]
    with tempfile.TemporaryDirectory() as work:
        for i, info in enumerate(levels):
            sheet(program, i + 1, info, work)


if __name__ == "__main__":
    main()
