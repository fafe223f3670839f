"""Writes the UI kit's SVG sources, sprite sidecars, manifest and asset table.

Usage: build_ui.py REPO_ROOT
The PNGs themselves are rendered from the SVGs by scripts/render-ui.sh.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import widgets  # noqa: E402

MODULES = [widgets]
for extra in ("icons", "play", "story", "home", "gifts"):
    try:
        MODULES.append(__import__(extra))
    except ModuleNotFoundError:
        pass

TABLE_BEGIN = "<!-- asset-table:begin -->"
TABLE_END = "<!-- asset-table:end -->"


def collect():
    seen = set()
    out = []
    for m in MODULES:
        for a in m.assets():
            if a.path in seen:
                raise SystemExit(f"duplicate asset {a.path}")
            seen.add(a.path)
            out.append(a)
    return out


def svg_path(root, a):
    return os.path.join(root, "content", "ui", "svg", a.path[len("UI/"):] + ".svg")


def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            if fh.read() == data:
                return
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(data)


def table(assets):
    rows = ["| Path | Size | Nine-slice border [l, b, r, t] | Use |", "|---|---|---|---|"]
    for a in assets:
        border = "[" + ", ".join(str(b) for b in a.border) + "]" if a.border else "—"
        if a.pivot:
            border += f" (pivot [{a.pivot[0]}, {a.pivot[1]}])"
        rows.append(f"| `{a.path}` | {a.w} × {a.h} | {border} | {a.purpose} |")
    return "\n".join(rows)


def main():
    root = sys.argv[1]
    assets = collect()
    manifest = []
    for a in assets:
        sp = svg_path(root, a)
        write_if_changed(sp, a.svg())
        png = os.path.join(root, "assets", a.path + ".png")
        side = os.path.join(root, "assets", a.path + ".sprite.json")
        settings = {}
        if a.border:
            settings["border"] = a.border
        if a.pivot:
            settings["pivot"] = a.pivot
        if settings:
            write_if_changed(side, json.dumps(settings) + "\n")
        elif os.path.exists(side):
            os.remove(side)
        manifest.append(f"{os.path.relpath(sp, root)}\t{os.path.relpath(png, root)}\t{a.w}\t{a.h}")
    write_if_changed(os.path.join(root, "content", "ui", "manifest.tsv"), "\n".join(manifest) + "\n")

    doc = os.path.join(root, "docs", "ui-style.md")
    if os.path.exists(doc):
        with open(doc, encoding="utf-8") as fh:
            text = fh.read()
        if TABLE_BEGIN in text and TABLE_END in text:
            head, rest = text.split(TABLE_BEGIN, 1)
            _, tail = rest.split(TABLE_END, 1)
            write_if_changed(doc, head + TABLE_BEGIN + "\n" + table(assets) + "\n" + TABLE_END + tail)
    print(f"build_ui: {len(assets)} assets")


if __name__ == "__main__":
    main()
