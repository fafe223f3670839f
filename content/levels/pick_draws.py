#!/usr/bin/env python3
"""Picks each composed level's draw so its measured score lands on its place in the difficulty curve.

A composed manifest's seed is its base seed plus 1000 times its draw. For every level named (default: every
level_NNN.json here) this builds draws 0..N-1 with levelgen into a scratch copy of assets/, skips the ones the
tool refuses (a gate) or that mix fewer than three kinds of change or more than two recolours, and keeps the draw whose score is nearest the manifest's "target" (make_manifests.py
writes it from curve.json), among those inside the chapter's range of curve.json if any are. The choices go to draws.json, which make_manifests.py reads; run build.sh after.

    content/levels/pick_draws.py [--draws 8] [--no-manifests] [ID...]

Runs over different levels may go in parallel with --no-manifests; run make_manifests.py once after them.
"""
import fcntl, glob, json, os, shutil, subprocess, sys, tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
tool = os.environ.get("LEVELGEN", os.path.join(root, "build", "levelgen", "tools", "levelgen", "levelgen"))


def band(id):
    curve = json.load(open(os.path.join(here, "curve.json")))
    for c in curve["chapters"] + curve["keyword_chapters"]:
        if c["levels"][0] <= id <= c["levels"][1]:
            return c["score"]
    return None


def miss(id, score, target):
    # A draw inside the chapter's range beats every draw outside it, then the nearer to the target the better:
    # the first and last levels of a chapter aim at its ends, where the nearest draw may fall just outside.
    lo, hi = band(id) or (score, score)
    return (not lo <= score <= hi, abs(score - target))


def save(path, chosen):
    # Several runs may pick different levels at once: each merges its choices into the file under a lock.
    with open(path + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        merged = {int(k): v for k, v in json.load(open(path)).items()} if os.path.exists(path) else {}
        merged.update(chosen)
        with open(path, "w") as f:
            json.dump({str(k): merged[k] for k in sorted(merged)}, f, indent=0)
            f.write("\n")


def main():
    args = sys.argv[1:]
    draws = 8
    if "--draws" in args:
        i = args.index("--draws")
        draws = int(args[i + 1])
        del args[i:i + 2]
    manifests_after = "--no-manifests" not in args
    args = [a for a in args if a != "--no-manifests"]
    ids = [int(a) for a in args]
    path = os.path.join(here, "draws.json")
    # Only this run's own choices: the file's other entries may be rewritten meanwhile by a parallel run.
    chosen = {}
    manifests = sorted(glob.glob(os.path.join(here, "level_*.json")))
    scratch = tempfile.mkdtemp(prefix="pick-draws-")
    try:
        shutil.copytree(os.path.join(root, "assets"), os.path.join(scratch, "assets"))
        for name in manifests:
            m = json.load(open(name))
            if ids and m["id"] not in ids:
                continue
            if "target" not in m:
                continue
            base = m["seed"] - 1000 * m.get("draw", 0)
            best = None
            tried = []
            for k in range(draws):
                trial = dict(m, seed=base + 1000 * k)
                # Relative paths in a manifest are relative to it: keep the trial beside the original.
                trial_path = os.path.join(here, ".trial_%03d.json" % m["id"])
                with open(trial_path, "w") as f:
                    json.dump(trial, f)
                measured = os.path.join(scratch, "measured.json")
                shutil.copy(os.path.join(here, "measured.json"), measured)
                run = subprocess.run([tool, "compose", trial_path, "--assets", os.path.join(scratch, "assets"),
                                      "--measured", measured], capture_output=True, text=True)
                os.remove(trial_path)
                if run.returncode != 0:
                    tried.append("%d: refused" % k)
                    continue
                level = next(l for l in json.load(open(measured))["levels"] if l["id"] == m["id"])
                score = level["difficulty"]
                # The mix of a fair level: at least three kinds of change and at most two recolours.
                kinds = [d["kind"] for d in level["differences"]]
                if len(set(kinds)) < 3 or kinds.count("recolour") > 2:
                    tried.append("%d: %s" % (k, "/".join(sorted(set(kinds)))))
                    continue
                tried.append("%d: %.1f" % (k, score))
                if best is None or miss(m["id"], score, m["target"]) < miss(m["id"], best[1], m["target"]):
                    best = (k, score)
            if best is None:
                print("level %d: every draw refused (%s)" % (m["id"], ", ".join(tried)), file=sys.stderr)
                continue
            chosen[m["id"]] = best[0]
            save(path, chosen)
            print("level %d: target %.1f, draw %d scores %.1f  [%s]" % (m["id"], m["target"], best[0], best[1], ", ".join(tried)))
    finally:
        shutil.rmtree(scratch)
    save(path, chosen)
    # The manifests follow the new draws at once, so a second run starts from what was chosen.
    if manifests_after:
        subprocess.run([sys.executable, os.path.join(here, "make_manifests.py")], check=True)


main()
