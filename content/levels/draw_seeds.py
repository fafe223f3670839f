#!/usr/bin/env python3
"""Picks the draw of each level of a chapter module: builds every level with eight seeds into a
scratch folder (levelgen refuses the draws that break a level gate) and keeps, for each, the draw
whose measures are fair (at least three kinds of change, at most two recolours, every difference
changing over 0.13 % of the picture, clear contrast, away from the edges) and whose difficulty is
nearest the level's place on the chapter's curve. Prints the DRAW table to paste into the module;
build.sh then builds the chosen draws.

    python3 content/levels/draw_seeds.py chapter_theatre [LEVEL...]
"""
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "build", "levelgen", "tools", "levelgen", "levelgen")
DRAWS = 8


def unfair(level):
    """Why a built level is not fair, or None."""
    diffs = level["differences"]
    kinds = [d["kind"] for d in diffs]
    if len(set(kinds)) < 3 or kinds.count("recolour") > 2:
        return "kinds " + ",".join(kinds)
    for n, d in enumerate(diffs, 1):
        x, y = d["centre"]
        if d["pictureShare"] < 0.0013:
            return "#%d %s share %.4f" % (n, d["kind"], d["pictureShare"])
        if d["contrast"] < 16:
            return "#%d %s contrast %.1f" % (n, d["kind"], d["contrast"])
        if not (75 <= x <= 1005 and 75 <= y <= 645):
            return "#%d %s at the edge (%d, %d)" % (n, d["kind"], x, y)
    return None


def main():
    sys.path.insert(0, HERE)
    module = importlib.import_module(sys.argv[1])
    only = {int(a) for a in sys.argv[2:]}
    manifests = {int(n[6:9]): json.load(open(os.path.join(HERE, n))) for n in os.listdir(HERE)
                 if n.startswith("level_") and int(n[6:9]) in module.RANK and (not only or int(n[6:9]) in only)}
    lo, hi = module.TARGET
    target = {i: lo + (hi - lo) * (module.RANK[i] - 1) / 9.0 for i in manifests}
    base = {i: m["seed"] - 1000 * module.DRAW.get(i, 0) for i, m in manifests.items()}
    results = {i: [] for i in manifests}
    with tempfile.TemporaryDirectory(prefix="draw-") as work:
        for k in range(DRAWS):
            files = []
            for i, m in manifests.items():
                path = os.path.join(work, "level_%03d_%d.json" % (i, k))
                json.dump(dict(m, seed=base[i] + 1000 * k), open(path, "w"))
                files.append(path)
            assets = os.path.join(work, "assets%d" % k)
            os.makedirs(assets)
            measured = os.path.join(work, "measured%d.json" % k)
            subprocess.run([TOOL, "compose", *files, "--assets", assets, "--measured", measured],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=ROOT)
            if not os.path.exists(measured):
                continue
            for level in json.load(open(measured))["levels"]:
                if level["id"] in results:
                    results[level["id"]].append((k, level))
    draw = {}
    for i in sorted(manifests):
        good = [(abs(lv["difficulty"] - target[i]), k, lv["difficulty"]) for k, lv in results[i] if not unfair(lv)]
        if not good:
            why = "; ".join("%d: %s" % (k, unfair(lv)) for k, lv in results[i])
            print("level %d: no fair draw among %d built (%s)" % (i, len(results[i]), why), file=sys.stderr)
            continue
        _, k, score = min(good)
        draw[i] = k
        print("level %d: draw %d, difficulty %.1f (aim %.1f, %d fair draws)" % (i, k, score, target[i], len(good)), file=sys.stderr)
    print("DRAW = %s" % json.dumps(draw).replace('"', ""))


if __name__ == "__main__":
    main()
