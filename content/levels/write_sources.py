#!/usr/bin/env python3
"""Writes sources.md and the level-pictures table of assets/CREDITS.md from the level manifests.

Licences come from each package's /usr/share/doc/PACKAGE/copyright (recorded in make_manifests.py)."""
import glob, json, os, re, sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
sys.path.insert(0, here)
# Debian's /usr/share/doc/plasma-workspace-wallpapers/copyright: "Files: * / Copyright: 2014 KDE Visual Design
# Group / License: GPL-2+". The copyright file is what the package is distributed under; each wallpaper's
# metadata.json names its photographer (and says LGPL-3, which the packaged copy does not carry).
PLASMA = "GPL-2+"
PLASMA_AUTHOR = "%s, copyright 2014 KDE Visual Design Group"
LOMIRI = "lomiri-wallpapers-16.04"
KNOWN = {
    "/usr/share/wallpapers/EveningGlow/contents/images/2560x1600.jpg": ("plasma-workspace-wallpapers", PLASMA_AUTHOR % "Ian Hex", PLASMA),
    "/usr/share/backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg": (LOMIRI, "Aitzol Berasategi", "CC-BY-4.0"),
    "/usr/share/backgrounds/life_by_Aitzol_Berasategi.jpg": (LOMIRI, "Aitzol Berasategi", "CC-BY-4.0"),
    "/usr/share/backgrounds/friends_by_Aitzol_Berasategi.jpg": (LOMIRI, "Aitzol Berasategi", "CC-BY-4.0"),
    "/usr/share/backgrounds/Wine_by_Jakkub_Mede.jpg": (LOMIRI, "Jakub Mede", "CC-BY-4.0"),
}


def credits():
    # make_manifests.py knows every stamp and background it uses; import its table without rewriting manifests.
    import importlib.util
    spec = importlib.util.spec_from_file_location("mm", os.path.join(here, "make_manifests.py"))
    text = open(os.path.join(here, "make_manifests.py")).read()
    text = text[:text.index("here = os.path.dirname")]
    namespace = {"__file__": os.path.join(here, "make_manifests.py")}
    exec(compile(text, "make_manifests.py", "exec"), namespace)
    table = dict(namespace["SOURCES"])
    table.update(KNOWN)
    for path, (package, author, licence) in list(table.items()):
        if package == "plasma-workspace-wallpapers":
            table[path] = (package, author, PLASMA)
    return table


def files_of(manifest):
    out = []
    def walk(v):
        if isinstance(v, dict):
            for k, x in v.items():
                if k in ("image", "plankImage", "photo", "object") and isinstance(x, str):
                    # Surfaces levelgen draws itself are our own work, not a source file.
                    if not x.startswith("procedural:"):
                        out.append(x)
                else:
                    walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
    walk(manifest)
    return out


table = credits()
used = {}
for f in sorted(glob.glob(os.path.join(here, "level_*.json")) + glob.glob(os.path.join(here, "photo_*.json"))):
    m = json.load(open(f))
    for path in files_of(m):
        if path not in table:
            raise SystemExit("no licence recorded for " + path)
        used.setdefault(path, set()).add(m["id"])

lines = ["# Level sources", "",
         "Every picture the levels are made from, with its Debian package, author and licence",
         "(from the package's /usr/share/doc/PACKAGE/copyright). Install the packages with",
         "`scripts/install-deps.sh --levelgen` (tuxpaint-stamps-default, tuxpaint-data, plasma-workspace-wallpapers,",
         "lomiri-wallpapers-16.04 and OpenCV),",
         "build the `levelgen` preset and run `content/levels/build.sh` to rebuild every level. The originals are not kept here.",
         "Walls, table tops, planks, floors, awnings and sand marked `procedural:` in the manifests are drawn by levelgen",
         "itself (our own work, no source file).", "",
         "| File | Package | Author | Licence | Levels |", "|---|---|---|---|---|"]
for path in sorted(used, key=lambda p: (min(used[p]), p)):
    package, author, licence = table[path]
    lines.append("| `%s` | %s | %s | %s | %s |" % (path, package, author, licence, ", ".join(str(i) for i in sorted(used[path]))))
open(os.path.join(here, "sources.md"), "w").write("\n".join(lines) + "\n")

groups = {}
for path in used:
    groups.setdefault(table[path], 0)
    groups[table[path]] += 1
rows = ["| Package | Author | Licence | Files used |", "|---|---|---|---|"]
for (package, author, licence), n in sorted(groups.items()):
    rows.append("| %s | %s | %s | %d |" % (package, author, licence, n))
credits_path = os.path.join(root, "assets", "CREDITS.md")
text = open(credits_path).read()
start = text.index("| Package | Author | Licence | Files used |")
end = start
for line in text[start:].split("\n"):
    if not line.startswith("|"):
        break
    end += len(line) + 1
open(credits_path, "w").write(text[:start] + "\n".join(rows) + "\n" + text[end:])
print(len(used), "source files")
