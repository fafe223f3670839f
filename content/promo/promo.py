"""Key art of the sample cross-promotion offers, frame by frame, in the Casebook kit style.

Each offer is one of the publisher's (made-up) sister games. For every offer this writes
the frames of its looping promotional clip (square), its app icon and its list picture
as SVG files into the folder given on the command line, with a table of what to render.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "ui"))
from kit import (INK, NAVY, NAVY_LIGHT, NAVY_DEEP, PAPER, PAPER_LIGHT, PAPER_SHADE, PAPER_EDGE,  # noqa: E402
                 MANILA, KRAFT, KRAFT_DARK, GOLD, GOLD_LIGHT, GOLD_DARK, RED, RED_LIGHT, GREEN,
                 GREEN_DARK, SLATE_LIGHT, WHITE, TITLE_FONT)

FPS = 25
SECONDS = 4
FRAMES = FPS * SECONDS
SIZE = 1080


def svg(w, h, body, view=None):
    view = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{view}">'
            f"{body}</svg>")


def title_band(text, y=930):
    return (f'<rect x="60" y="{y - 80}" width="960" height="120" rx="36" fill="{NAVY_DEEP}" opacity="0.82"/>'
            f'<text x="540" y="{y}" font-family="{TITLE_FONT}" font-weight="bold" font-size="72" '
            f'fill="{GOLD_LIGHT}" text-anchor="middle">{text}</text>')


def paper_trail(t, titled=True):
    """A case map on paper; a red route draws itself between pins, a magnifier follows it."""
    pins = [(200, 260), (430, 420), (330, 650), (640, 560), (860, 320), (800, 760)]
    body = [f'<rect width="{SIZE}" height="{SIZE}" fill="{MANILA}"/>',
            f'<rect x="60" y="60" width="960" height="960" rx="6" fill="{PAPER}" stroke="{PAPER_EDGE}" stroke-width="6"/>']
    for i in range(1, 9):
        body.append(f'<line x1="{60 + i * 107}" y1="60" x2="{60 + i * 107}" y2="1020" stroke="{PAPER_SHADE}" stroke-width="3"/>')
        body.append(f'<line x1="60" y1="{60 + i * 107}" x2="1020" y2="{60 + i * 107}" stroke="{PAPER_SHADE}" stroke-width="3"/>')
    body.append(f'<path d="M120 820 C300 700 420 900 620 820 S900 700 980 880" fill="none" stroke="{SLATE_LIGHT}" stroke-width="34" opacity="0.7"/>')
    # The route grows along the pins over the loop, then starts again.
    progress = t * (len(pins) - 1)
    done = int(progress)
    points = pins[:done + 1]
    if done < len(pins) - 1:
        (x0, y0), (x1, y1) = pins[done], pins[done + 1]
        f = progress - done
        points = points + [(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f)]
    path = " ".join(f"{'M' if i == 0 else 'L'}{x:.1f} {y:.1f}" for i, (x, y) in enumerate(points))
    body.append(f'<path d="{path}" fill="none" stroke="{RED}" stroke-width="10" stroke-dasharray="26 16" stroke-linecap="round"/>')
    for i, (x, y) in enumerate(pins):
        colour = RED if i <= done else KRAFT
        body.append(f'<circle cx="{x}" cy="{y + 6}" r="26" fill="#140E06" opacity="0.35"/>'
                    f'<circle cx="{x}" cy="{y}" r="26" fill="{colour}" stroke="{RED_LIGHT if i <= done else KRAFT_DARK}" stroke-width="6"/>')
    mx, my = points[-1]
    body.append(f'<g transform="translate({mx:.1f} {my:.1f})">'
                f'<line x1="70" y1="70" x2="190" y2="190" stroke="{KRAFT_DARK}" stroke-width="44" stroke-linecap="round"/>'
                f'<circle r="110" fill="{PAPER_LIGHT}" fill-opacity="0.35" stroke="{GOLD}" stroke-width="26"/>'
                f'<circle r="110" fill="none" stroke="{GOLD_DARK}" stroke-width="6"/></g>')
    if titled:
        body.append(title_band("PAPER TRAIL"))
    return "".join(body)


def night_train(t, titled=True):
    """A night train crosses the skyline under the moon; the windows flicker past."""
    body = [f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{NAVY_DEEP}"/>'
            f'<stop offset="1" stop-color="{NAVY_LIGHT}"/></linearGradient></defs>',
            f'<rect width="{SIZE}" height="{SIZE}" fill="url(#sky)"/>',
            f'<circle cx="800" cy="230" r="110" fill="{PAPER_LIGHT}"/><circle cx="850" cy="200" r="100" fill="{NAVY_DEEP}" opacity="0.9"/>']
    for i, (x, y) in enumerate([(120, 140), (300, 90), (480, 200), (640, 120), (980, 420), (200, 380)]):
        twinkle = 0.5 + 0.5 * math.sin(2 * math.pi * (t * 2 + i / 6))
        body.append(f'<circle cx="{x}" cy="{y}" r="6" fill="{GOLD_LIGHT}" opacity="{0.3 + 0.7 * twinkle:.2f}"/>')
    for i, (x, w, h) in enumerate([(0, 160, 360), (150, 120, 460), (260, 180, 300), (430, 140, 520),
                                   (560, 200, 380), (750, 150, 470), (890, 190, 330)]):
        body.append(f'<rect x="{x}" y="{760 - h}" width="{w}" height="{h}" fill="{INK}"/>')
        for wy in range(760 - h + 40, 740, 70):
            body.append(f'<rect x="{x + 30}" y="{wy}" width="24" height="30" fill="{GOLD}" opacity="0.55"/>')
    body.append(f'<rect x="0" y="760" width="{SIZE}" height="320" fill="{NAVY_DEEP}"/>'
                f'<rect x="0" y="800" width="{SIZE}" height="14" fill="{SLATE_LIGHT}"/>')
    # Two full crossings per loop so it wraps without a jump.
    x = -900 + (t * 2 % 1) * 2000
    cars = []
    for c in range(4):
        cx = x + c * 230
        cars.append(f'<rect x="{cx:.1f}" y="690" width="210" height="110" rx="18" fill="{RED if c == 0 else NAVY}" stroke="{INK}" stroke-width="6"/>')
        for wx in range(3):
            cars.append(f'<rect x="{cx + 24 + wx * 62:.1f}" y="712" width="40" height="36" rx="6" fill="{GOLD_LIGHT}"/>')
        cars.append(f'<circle cx="{cx + 50:.1f}" cy="806" r="20" fill="{INK}"/><circle cx="{cx + 160:.1f}" cy="806" r="20" fill="{INK}"/>')
    lamp = x + 920
    cars.append(f'<path d="M{lamp:.1f} 730 L{lamp + 360:.1f} 680 L{lamp + 360:.1f} 800 Z" fill="{GOLD_LIGHT}" opacity="0.35"/>')
    body.append("".join(cars))
    if titled:
        body.append(title_band("NIGHT TRAIN"))
    return "".join(body)


def lighthouse(t, titled=True):
    """A lighthouse sweeps its beam over a rolling sea."""
    body = [f'<defs><linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{NAVY}"/>'
            f'<stop offset="1" stop-color="{RED_LIGHT}"/></linearGradient></defs>',
            f'<rect width="{SIZE}" height="{SIZE}" fill="url(#dusk)"/>']
    angle = math.sin(2 * math.pi * t) * 55
    body.append(f'<g transform="rotate({angle:.2f} 540 330)"><path d="M540 330 L1400 200 L1400 460 Z" fill="{GOLD_LIGHT}" opacity="0.45"/>'
                f'<path d="M540 330 L-320 200 L-320 460 Z" fill="{GOLD_LIGHT}" opacity="0.25"/></g>')
    body.append(f'<path d="M380 820 L700 820 L640 560 L440 560 Z" fill="{KRAFT_DARK}"/>'
                f'<path d="M450 560 L630 560 L600 380 L480 380 Z" fill="{PAPER_LIGHT}" stroke="{INK}" stroke-width="6"/>'
                f'<rect x="470" y="450" width="140" height="40" fill="{RED}"/>'
                f'<rect x="490" y="290" width="100" height="90" fill="{GOLD_LIGHT}" stroke="{INK}" stroke-width="6"/>'
                f'<path d="M470 290 L540 230 L610 290 Z" fill="{RED}" stroke="{INK}" stroke-width="6"/>')
    for row in range(4):
        phase = 2 * math.pi * (t + row * 0.2)
        y = 800 + row * 70
        pts = " ".join(f"L{x} {y + 18 * math.sin(x / 90 + phase):.1f}" for x in range(0, SIZE + 40, 40))
        colour = [NAVY_LIGHT, NAVY, INK, NAVY_DEEP][row]
        body.append(f'<path d="M0 {SIZE} L0 {y} {pts} L{SIZE} {SIZE} Z" fill="{colour}"/>')
    if titled:
        body.append(title_band("LIGHTHOUSE", 240))
    return "".join(body)


OFFERS = [("paper_trail", paper_trail, GREEN), ("night_train", night_train, NAVY), ("lighthouse", lighthouse, RED)]


def icon(name, draw, rim):
    """The app icon: a rounded square cut from the key art at rest."""
    art = draw(0.35, titled=False)
    return svg(192, 192, f'<defs><clipPath id="c"><rect x="4" y="4" width="1072" height="1072" rx="200"/></clipPath></defs>'
                         f'<g clip-path="url(#c)">{art}</g><rect x="4" y="4" width="1072" height="1072" rx="200" '
                         f'fill="none" stroke="{rim}" stroke-width="28"/>', view="0 0 1080 1080")


def main(out):
    os.makedirs(out, exist_ok=True)
    rows = []
    for name, draw, rim in OFFERS:
        frames = os.path.join(out, name)
        os.makedirs(frames, exist_ok=True)
        for f in range(FRAMES):
            path = os.path.join(frames, f"{f:03d}.svg")
            with open(path, "w") as fh:
                fh.write(svg(SIZE, SIZE, draw(f / FRAMES)))
            rows.append(f"{path}\t{frames}/{f:03d}.png\t360\t360")
        with open(os.path.join(out, f"{name}_icon.svg"), "w") as fh:
            fh.write(icon(name, draw, rim))
        rows.append(f"{out}/{name}_icon.svg\t{out}/{name}_icon.png\t192\t192")
        with open(os.path.join(out, f"{name}_card.svg"), "w") as fh:
            fh.write(svg(800, 450, draw(0.6, titled=False), view="0 180 1080 608"))
        rows.append(f"{out}/{name}_card.svg\t{out}/{name}_card.png\t800\t450")
    with open(os.path.join(out, "render.tsv"), "w") as fh:
        fh.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
