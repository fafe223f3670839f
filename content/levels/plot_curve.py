#!/usr/bin/env python3
"""Plots the difficulty curve over the whole story: docs/levels/difficulty.png.

Each level's measured score (content/levels/measured.json) at its place in play order (assets/chapters.json:
the story's chapters one after another, each easy to hard), over the target band of its chapter
(content/levels/curve.json). The keyword chapter is drawn at the start, where a player who arrives with its
keyword meets it. Writes an SVG and renders it with rsvg-convert (librsvg2-bin, scripts/install-deps.sh --art).

    content/levels/plot_curve.py [--out docs/levels/difficulty.png]
"""
import json, os, subprocess, sys, tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))

W, H = 1200, 520
LEFT, RIGHT, TOP, BOTTOM = 70, 30, 60, 80
COLOURS = ["#B5523B", "#C98A2B", "#6E8B3D", "#3F7F8C", "#4E5DA8", "#7A4EA8", "#A8487A", "#5C6B73", "#2F4858"]
KEYWORD = "#1F77B4"


def load(path):
    with open(os.path.join(root, path)) as f:
        return json.load(f)


def main():
    out = os.path.join(root, "docs", "levels", "difficulty.png")
    if "--out" in sys.argv:
        out = sys.argv[sys.argv.index("--out") + 1]
    measured = {m["id"]: m["difficulty"] for m in load("content/levels/measured.json")["levels"]}
    chapters = load("assets/chapters.json")
    curve = load("content/levels/curve.json")
    bands = {tuple(c["levels"]): c["score"] for c in curve["chapters"] + curve["keyword_chapters"]}

    def band_of(levels):
        for (lo, hi), score in bands.items():
            if all(lo <= i <= hi for i in levels):
                return score
        return None

    story = [c for c in chapters["chapters"]]
    count = sum(len(c["levels"]) for c in story)
    x_span = max(count, 10)

    def x(position):  # position 1..count
        return LEFT + (W - LEFT - RIGHT) * (position - 0.5) / x_span

    def y(score):
        return TOP + (H - TOP - BOTTOM) * (1 - score / 100.0)

    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="DejaVu Sans">' % (W, H),
           '<rect width="100%" height="100%" fill="#FBF7EF"/>',
           '<text x="%d" y="32" font-size="20" font-weight="bold" fill="#33291F">Difficulty over the story'
           ' (levelgen score, levels in play order)</text>' % LEFT]
    for s in range(0, 101, 10):
        svg.append('<line x1="%d" x2="%d" y1="%.1f" y2="%.1f" stroke="#E2D9C8" stroke-width="1"/>' % (LEFT, W - RIGHT, y(s), y(s)))
        svg.append('<text x="%d" y="%.1f" font-size="13" text-anchor="end" fill="#6B5E4E">%d</text>' % (LEFT - 8, y(s) + 4, s))
    behind = len(svg)
    position = 0
    line = []
    missing = []
    for n, chapter in enumerate(story):
        colour = COLOURS[n % len(COLOURS)]
        levels = chapter["levels"]
        first = position + 1
        last = position + len(levels)
        band = band_of(levels)
        x0, x1 = x(first) - 0.5 * (x(2) - x(1)), x(last) + 0.5 * (x(2) - x(1))
        if band:
            svg.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" fill-opacity="0.16"/>' %
                       (x0, y(band[1]), x1 - x0, y(band[0]) - y(band[1]), colour))
        # Nine chapters leave no room for their titles: "chapter N" under the band, the title on hover.
        svg.append('<text x="%.1f" y="%d" font-size="12" text-anchor="middle" fill="%s">chapter %d<title>%s</title></text>' %
                   ((x0 + x1) / 2, H - BOTTOM + 22, colour, n + 1, chapter["title"]))
        svg.append('<text x="%.1f" y="%d" font-size="11" text-anchor="middle" fill="#6B5E4E">levels %d-%d</text>' %
                   ((x0 + x1) / 2, H - BOTTOM + 38, min(levels), max(levels)))
        for level in levels:
            position += 1
            if level not in measured:
                missing.append(level)
                continue
            px, py = x(position), y(measured[level])
            line.append("%.1f,%.1f" % (px, py))
            svg.append('<circle cx="%.1f" cy="%.1f" r="5" fill="%s"><title>level %d: %.1f</title></circle>' %
                       (px, py, colour, level, measured[level]))
    # The line joining the story's levels goes under their dots: just after the grid and the bands.
    svg.insert(behind, '<polyline points="%s" fill="none" stroke="#8A7B66" stroke-width="1.5"/>' % " ".join(line))
    # The keyword chapter: played first by a player who arrives with its keyword, so drawn over the first places.
    for chapter in chapters.get("keyword_chapters", []):
        levels = chapter["levels"]
        band = band_of(levels)
        if band:
            svg.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" stroke="%s" stroke-dasharray="5,4"/>' %
                       (x(1) - 0.5 * (x(2) - x(1)), y(band[1]), x(len(levels)) - x(1) + (x(2) - x(1)),
                        y(band[0]) - y(band[1]), KEYWORD))
        points = []
        for k, level in enumerate(levels, start=1):
            if level not in measured:
                missing.append(level)
                continue
            px, py = x(k), y(measured[level])
            points.append("%.1f,%.1f" % (px, py))
            svg.append('<path d="M%.1f %.1f l5 5 l-5 5 l-5 -5 z" transform="translate(0,-5)" fill="none" stroke="%s" stroke-width="2">'
                       '<title>level %d: %.1f</title></path>' % (px, py, KEYWORD, level, measured[level]))
        svg.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="1" stroke-dasharray="3,3"/>' % (" ".join(points), KEYWORD))
        svg.append('<text x="%d" y="%d" font-size="13" fill="%s">&#9671; %s (keyword chapter, levels %d-%d): played first by'
                   ' players who arrive with its keyword; dashed box its target band</text>' %
                   (LEFT, H - 14, KEYWORD, chapter["title"], min(levels), max(levels)))
    svg.append('<text x="%d" y="50" font-size="12" fill="#6B5E4E">shaded: each chapter&#8217;s target band'
               ' (content/levels/curve.json); dots: measured scores (content/levels/measured.json)</text>' % LEFT)
    svg.append("</svg>")
    if missing:
        print("plot_curve: no measures for levels", ", ".join(str(i) for i in missing), file=sys.stderr)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write("\n".join(svg))
        name = f.name
    try:
        subprocess.run(["rsvg-convert", "-o", out, name], check=True)
    finally:
        os.remove(name)
    print("wrote", os.path.relpath(out, root))


main()
