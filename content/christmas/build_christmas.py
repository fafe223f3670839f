"""Builds the Christmas event's content: winter scenes, their tappable objects with their
animation states, clue pictures, level templates, the two catalogues and a contact sheet per
level with the clue objects outlined.

Usage: build_christmas.py REPO_ROOT        (needs rsvg-convert and ImageMagick's convert)
Everything is drawn here as SVG in the game's illustrated style (ink outlines, flat
colours from the UI palette) and placed by a seeded layout, so runs are deterministic.
"""

import json
import math
import os
import random
import subprocess
import sys
import tempfile

INK = "#1E2A44"
NAVY = "#2C3E63"
PAPER = "#F5E9D0"
BRASS = "#E0AE3C"
BRASS_LIGHT = "#F8DA7E"
RED = "#C1281B"
RED_LIGHT = "#E4523F"
GREEN = "#3E9B4F"
GREEN_DARK = "#24693A"
SNOW = "#F4F8FC"
SNOW_SHADE = "#C9D8EA"
ICE = "#9CC7E6"
WOOD = "#A9794A"
WOOD_DARK = "#7A5431"
SKIN = "#F0C9A0"

PPU = 100          # pixels per world unit of the objects
BG_PPU = 75        # the backgrounds are drawn a little coarser (large, opaque, JPEG)
W_UNITS, H_UNITS = 21.6, 38.4   # twice the 9:16 screen in each direction
OUT = 3            # outline width in pixels


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>")


def shape(tag, stroke=INK, sw=OUT, **attrs):
    a = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    return f"<{tag} {a}/>"


def rect(x, y, w, h, r=0, fill="#fff", **k):
    return shape("rect", x=x, y=y, width=w, height=h, rx=r, fill=fill, **k)


def circle(cx, cy, r, fill="#fff", **k):
    return shape("circle", cx=cx, cy=cy, r=r, fill=fill, **k)


def ellipse(cx, cy, rx, ry, fill="#fff", **k):
    return shape("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **k)


def poly(points, fill="#fff", **k):
    return shape("polygon", points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points), fill=fill, **k)


def path(d, fill="none", **k):
    return shape("path", d=d, fill=fill, **k)


# ---- objects: each returns (width px, height px, [frame svg bodies]) -------------------

def bauble(colour):
    def draw(shine):
        return (rect(42, 6, 16, 14, 3, fill=BRASS) + circle(50, 58, 38, fill=colour)
                + path("M18 58 Q50 74 82 58", stroke=BRASS_LIGHT, sw=5)
                + ellipse(36, 44, 9, 6, fill="#fff", stroke=None, opacity=0.55 + shine))
    return 100, 100, [draw(0)]


def star():
    pts = []
    for i in range(10):
        r = 46 if i % 2 == 0 else 20
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((50 + r * math.cos(a), 52 + r * math.sin(a)))
    return 100, 100, [poly(pts, fill=BRASS) + circle(50, 52, 8, fill=BRASS_LIGHT, stroke=None)]


def candy_cane():
    body = (path("M40 110 L40 36 Q40 10 62 10 Q84 10 84 34", stroke=INK, sw=22)
            + path("M40 110 L40 36 Q40 10 62 10 Q84 10 84 34", stroke="#fff", sw=15))
    stripes = "".join(path(f"M33 {y} L47 {y - 10}", stroke=RED, sw=5) for y in range(104, 36, -16))
    stripes += path("M52 14 L58 24 M70 12 L70 24 M80 22 L72 30", stroke=RED, sw=5)
    return 100, 120, [body + stripes]


def mitten(colour):
    d = "M30 110 L30 52 Q30 20 56 20 Q82 20 82 52 L82 110 Z"
    body = (path(d, fill=colour) + path("M30 66 Q14 60 16 44 Q20 34 30 44", fill=colour)
            + rect(26, 98, 60, 20, 6, fill=SNOW) + path("M40 44 L72 44 M40 58 L72 58", stroke=SNOW, sw=5))
    return 100, 125, [body]


def stocking():
    d = "M34 20 L74 20 L74 78 Q74 108 44 108 L24 108 Q8 108 10 92 Q12 80 34 78 Z"
    body = (path(d, fill=RED) + rect(28, 12, 52, 22, 6, fill=SNOW)
            + path("M44 50 L64 50 M44 64 L64 64", stroke=BRASS_LIGHT, sw=5))
    return 90, 120, [body]


def bell():
    body = (path("M20 84 Q22 30 50 24 Q78 30 80 84 Z", fill=BRASS) + rect(14, 80, 72, 12, 5, fill=BRASS)
            + circle(50, 98, 9, fill=WOOD_DARK) + circle(50, 20, 6, fill=BRASS)
            + path("M30 52 Q34 36 46 32", stroke=BRASS_LIGHT, sw=5))
    bow = poly([(50, 16), (26, 4), (26, 28)], fill=RED) + poly([(50, 16), (74, 4), (74, 28)], fill=RED)
    return 100, 110, [body + bow]


def gift(colour, ribbon):
    def closed():
        return (rect(12, 46, 96, 70, 4, fill=colour) + rect(6, 32, 108, 22, 4, fill=colour)
                + rect(52, 32, 16, 84, 0, fill=ribbon) + ellipse(44, 26, 14, 9, fill=ribbon)
                + ellipse(76, 26, 14, 9, fill=ribbon))
    def opened():
        return (rect(12, 46, 96, 70, 4, fill=colour) + rect(52, 46, 16, 70, 0, fill=ribbon)
                + poly([(6, 40), (18, 6), (116, 0), (112, 30)], fill=colour)
                + circle(60, 40, 14, fill=BRASS_LIGHT) + circle(40, 36, 6, fill=BRASS_LIGHT, stroke=None)
                + circle(82, 34, 5, fill=BRASS_LIGHT, stroke=None))
    return 120, 120, [closed(), opened()]


def snowman():
    def draw(hat, scarf_up):
        b = (circle(70, 150, 50, fill=SNOW) + circle(70, 80, 36, fill=SNOW)
             + circle(58, 72, 4, fill=INK, stroke=None) + circle(82, 72, 4, fill=INK, stroke=None)
             + poly([(70, 82), (100, 88), (70, 92)], fill="#F08A24")
             + circle(70, 132, 5, fill=INK, stroke=None) + circle(70, 152, 5, fill=INK, stroke=None)
             + rect(40, 106, 60, 12, 6, fill=RED)
             + path("M40 136 L8 116 M100 136 L132 114", stroke=WOOD_DARK, sw=6))
        if hat:
            b += rect(46, 50, 48, 10, 3, fill=INK) + rect(54, 14, 32, 40, 3, fill=INK) + rect(54, 40, 32, 8, 0, fill=RED, stroke=None)
        else:
            b += (rect(96, 4, 32, 30, 3, fill=INK, transform="rotate(28 112 18)")
                  + path("M52 46 Q60 40 70 44", stroke=SNOW_SHADE, sw=4))
        return b
    return 140, 205, [draw(True, False), draw(False, True)]


def door():
    def draw(open_):
        b = rect(10, 10, 120, 190, 8, fill=WOOD_DARK)
        if open_:
            b += rect(18, 18, 104, 182, 4, fill="#2A1C12") + rect(30, 120, 50, 44, 3, fill=RED)
            b += rect(50, 120, 10, 44, 0, fill=BRASS, stroke=None)
            b += poly([(18, 18), (40, 30), (40, 190), (18, 200)], fill=RED)
        else:
            b += rect(18, 18, 104, 182, 4, fill=RED) + rect(32, 34, 76, 60, 4, fill=RED_LIGHT)
            b += rect(32, 110, 76, 70, 4, fill=RED_LIGHT) + circle(104, 112, 7, fill=BRASS)
            b += circle(70, 60, 20, fill=GREEN) + circle(70, 60, 10, fill=RED, stroke=None)
        return b
    return 140, 210, [draw(False), draw(True)]


def lamp():
    def draw(level):
        glow = ["none", "#FCE9A8", "#FFF3C4"][level]
        b = ""
        if level:
            b += circle(50, 48, 34 + 8 * level, fill=glow, stroke=None, opacity=0.55)
        b += rect(44, 76, 12, 110, 3, fill=INK) + rect(26, 180, 48, 12, 4, fill=INK)
        b += poly([(28, 70), (72, 70), (64, 26), (36, 26)], fill=["#5C6B85", "#F8DA7E", "#FFF8DC"][level])
        b += rect(30, 16, 40, 12, 4, fill=INK) + rect(26, 66, 48, 10, 3, fill=INK)
        return b
    return 100, 200, [draw(0), draw(1), draw(2)]


def pine(snowy):
    def draw(shake):
        dx = 6 if shake else 0
        b = rect(66, 196, 28, 40, 3, fill=WOOD)
        for i, (w, y) in enumerate([(150, 200), (122, 150), (92, 100), (60, 54)]):
            off = dx * (1 if i % 2 else -1)
            b += poly([(80 - w / 2 + off, y), (80 + w / 2 + off, y), (80 + off, y - 70)], fill=GREEN)
            if snowy:
                b += path(f"M{80 - w / 3 + off} {y - 8} Q{80 + off} {y - 22} {80 + w / 3 + off} {y - 8}", stroke=SNOW, sw=7)
        if shake:
            b += "".join(circle(20 + 30 * i, 30 + 20 * (i % 2), 5, fill=SNOW, stroke=None) for i in range(5))
        return b
    return 160, 240, [draw(False), draw(True)]


def pond():
    def draw(ripple):
        b = ellipse(110, 50, 104, 40, fill=ICE) + ellipse(110, 46, 92, 30, fill="#BFE0F4", stroke=None)
        r = [0, 18, 34][ripple]
        if ripple:
            b += ellipse(110, 48, 20 + r, 6 + r / 3, fill="none", stroke="#fff", sw=3)
        return b
    return 220, 100, [draw(0), draw(1), draw(2)]


def sled():
    def draw(pulled):
        dy = -8 if pulled else 0
        b = (path(f"M10 {80 + dy} Q10 {96 + dy} 30 {96 + dy} L150 {96 + dy} Q168 {96 + dy} 168 {78 + dy}", stroke=WOOD_DARK, sw=8)
             + rect(20, 44 + dy, 130, 30, 6, fill=RED) + rect(30, 50 + dy, 110, 8, 3, fill=BRASS_LIGHT, stroke=None))
        if pulled:
            b += path("M168 60 L176 40 M160 50 L168 30", stroke=SNOW_SHADE, sw=4)
        return b
    return 180, 110, [draw(False), draw(True)]


def gate():
    def draw(open_):
        b = rect(6, 20, 18, 150, 3, fill=WOOD_DARK) + rect(196, 20, 18, 150, 3, fill=WOOD_DARK)
        if open_:
            b += "".join(rect(28 + 10 * i, 40, 8, 120, 2, fill=WOOD, transform=f"skewY(-8)") for i in range(3))
            b += "".join(rect(160 + 10 * i, 40, 8, 120, 2, fill=WOOD) for i in range(3))
        else:
            b += "".join(rect(28 + 24 * i, 40, 18, 124, 3, fill=WOOD) for i in range(7))
            b += rect(24, 70, 172, 14, 3, fill=WOOD_DARK) + rect(24, 126, 172, 14, 3, fill=WOOD_DARK)
        return b
    return 220, 180, [draw(False), draw(True)]


def bird():
    def draw(up):
        wing = "M40 50 Q20 20 8 34" if up else "M40 54 Q22 70 10 64"
        return (ellipse(50, 56, 30, 22, fill=RED) + circle(72, 42, 14, fill=RED)
                + poly([(84, 42), (98, 46), (84, 50)], fill=BRASS) + circle(74, 40, 3, fill=INK, stroke=None)
                + path(wing, fill=RED_LIGHT) + path("M40 78 L40 90 M56 78 L56 90", stroke=INK, sw=3))
    return 100, 100, [draw(False), draw(True)]


OBJECTS = {
    "bauble_red": lambda: bauble(RED), "bauble_gold": lambda: bauble(BRASS), "bauble_blue": lambda: bauble("#3F74C2"),
    "bauble_green": lambda: bauble(GREEN),
    "star": star, "candy_cane": candy_cane, "mitten_red": lambda: mitten(RED), "mitten_blue": lambda: mitten("#3F74C2"),
    "stocking": stocking, "bell": bell, "gift_red": lambda: gift(RED, BRASS), "gift_green": lambda: gift(GREEN, RED),
    "gift_blue": lambda: gift("#3F74C2", SNOW),
    "snowman": snowman, "door": door, "lamp": lamp, "pine": lambda: pine(True), "pond": pond, "sled": sled,
    "gate": gate, "bird": bird,
}

# What each clue key is drawn from, how it plays and what its hint says.
# kind, object, endStatus, loop, tag, frame used for the clue picture
CLUE_KINDS = {
    "bauble": ("DecorationClue", "bauble_red", 0, False, "", 0, "Red baubles hang where you would not expect them."),
    "star": ("DecorationClue", "star", 0, False, "", 0, "A golden star has fallen off a tree."),
    "candy": ("DecorationClue", "candy_cane", 0, False, "", 0, "Striped candy canes, sweet and hidden."),
    "mitten": ("DecorationClue", "mitten_red", 0, False, "", 0, "Someone dropped their red mittens in the snow."),
    "stocking": ("DecorationClue", "stocking", 0, False, "", 0, "A stocking waiting for presents."),
    "bell": ("DecorationClue", "bell", 0, False, "", 0, "Sleigh bells ring somewhere."),
    "gift": ("BaseClue", "gift_red", 1, False, "", 1, "Open the red presents to see what is inside."),
    "hat": ("FreakClue", "snowman", 1, False, "ClickPerson", 1, "A snowman is about to lose his hat."),
    "door": ("FencesClue", "door", 1, False, "", 1, "Knock on the red door with the wreath."),
    "lamp": ("BaseClue", "lamp", 2, True, "", 2, "Turn a street lamp all the way up."),
    "bird": ("FreakClue", "bird", 1, False, "", 1, "A robin sits still until you startle it."),
}

# Decoys: objects that step through their states but never count.
DECOYS = [("TreeTargetClue", "pine", 1, True, "ClickTree"), ("BaseClue", "pond", 2, True, "ClickWater"),
          ("DecorationClue", "bauble_blue", 0, False, ""), ("DecorationClue", "bauble_green", 0, False, ""),
          ("BaseClue", "gift_blue", 1, False, ""), ("BaseClue", "lamp", 2, True, ""),
          ("FreakClue", "snowman", 1, False, "ClickPerson")]

CHAPTERS = [
    {"title": "Snow over Marlow Lane", "description": "The village's presents went missing the night before Christmas. Search every garden.",
     "story": 1, "levels": [
         {"id": 1, "clues": [("bauble", 3), ("gift", 2), ("star", 1), ("hat", 1), ("lamp", 1)]},
         {"id": 2, "clues": [("candy", 3), ("door", 1), ("mitten", 2), ("bell", 1), ("gift", 1), ("lamp", 1)]},
         {"id": 3, "clues": [("stocking", 2), ("bauble", 4), ("hat", 1), ("bird", 2), ("star", 1), ("door", 1), ("lamp", 1)]},
     ]},
    {"title": "Lights on the Frozen Pond", "description": "Someone is sneaking around the skating pond. Follow the lights.",
     "story": 2, "levels": [
         {"id": 4, "clues": [("bell", 3), ("gift", 2), ("lamp", 1), ("mitten", 1), ("bird", 1)]},
         {"id": 5, "clues": [("star", 2), ("candy", 2), ("door", 1), ("hat", 1), ("stocking", 1), ("lamp", 1)]},
         {"id": 6, "clues": [("bauble", 3), ("bell", 2), ("gift", 2), ("mitten", 2), ("bird", 1), ("hat", 1), ("lamp", 1), ("door", 1)]},
     ]},
]


def render(svg_text, png, w, h):
    os.makedirs(os.path.dirname(png), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
        name = f.name
    try:
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png, name], check=True)
    finally:
        os.unlink(name)


def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    if os.path.exists(path_):
        with open(path_, encoding="utf-8") as fh:
            if fh.read() == text:
                return
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write(text)


# ---- backgrounds ---------------------------------------------------------------------

def house(x, y, w, h, wall, roof, rng):
    b = rect(x, y - h, w, h, 4, fill=wall)
    b += poly([(x - 24, y - h + 4), (x + w / 2, y - h - h * 0.55), (x + w + 24, y - h + 4)], fill=roof)
    b += path(f"M{x - 20} {y - h + 2} Q{x + w / 2} {y - h - h * 0.5} {x + w + 20} {y - h + 2}", stroke=SNOW, sw=14)
    for i in range(2):
        wx = x + w * (0.18 + 0.46 * i)
        b += rect(wx, y - h * 0.72, w * 0.2, h * 0.26, 4, fill="#FCE9A8") + path(f"M{wx + w * 0.1} {y - h * 0.72} L{wx + w * 0.1} {y - h * 0.46}", stroke=INK, sw=3)
    b += rect(x + w * 0.4, y - h * 0.38, w * 0.2, h * 0.38, 4, fill=WOOD_DARK)
    b += rect(x + w * 0.72, y - h - h * 0.5, w * 0.1, h * 0.3, 2, fill="#8C5A3C")
    return b


def background(seed, W, H):
    rng = random.Random(seed)
    sky_top, sky_bottom = rng.choice([("#1B2A4A", "#46608F"), ("#22305A", "#6C7FB0"), ("#17223D", "#3D5586")])
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{sky_top}"/>'
            f'<stop offset="1" stop-color="{sky_bottom}"/></linearGradient>'
            f'<linearGradient id="snow" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SNOW}"/>'
            f'<stop offset="1" stop-color="{SNOW_SHADE}"/></linearGradient>')
    b = rect(0, 0, W, H, 0, fill="url(#sky)", stroke=None)
    b += "".join(circle(rng.uniform(0, W), rng.uniform(0, H * 0.2), rng.uniform(1.5, 3.5), fill="#fff", stroke=None, opacity=0.8) for _ in range(120))
    b += circle(W * 0.78, H * 0.07, 70, fill="#FBF6EA", stroke=None, opacity=0.95)
    # Bands of snowy hills from the back to the front, with houses and trees on them.
    bands = 6
    pond_band = rng.choice([2, 3, 4])
    for i in range(bands):
        top = H * (0.16 + 0.14 * i)
        amp = rng.uniform(30, 70)
        pts = [(0, H)]
        for k in range(9):
            pts.append((W * k / 8, top + amp * math.sin(k * 1.3 + i + rng.uniform(0, 1))))
        pts.append((W, H))
        shade = ["#DCE6F2", "#E6EEF7", "#EEF3F9", "#F2F6FB", "#F5F8FC", SNOW][i]
        b += poly(pts, fill=shade, stroke=SNOW_SHADE, sw=4)
        if i == pond_band:
            # The frozen pond lies on this band's snow, behind what stands on the band.
            b += ellipse(W * rng.uniform(0.3, 0.7), top + H * 0.06, W * 0.2, H * 0.028, fill=ICE, stroke=SNOW_SHADE, sw=6)
        row = top - 10
        x = rng.uniform(-60, 40)
        while x < W - 80:
            pick = rng.random()
            if pick < 0.45:
                w = rng.uniform(220, 320)
                b += house(x, row + 60, w, w * 0.7, rng.choice(["#E8C687", "#C9D8EA", "#E5D2AC", "#D99A7A"]),
                           rng.choice([RED, NAVY, "#7E170F", GREEN_DARK]), rng)
                x += w + rng.uniform(60, 160)
            elif pick < 0.8:
                s = rng.uniform(0.8, 1.4)
                tw = 150 * s
                b += rect(x + tw / 2 - 12 * s, row + 40 - 40 * s, 24 * s, 40 * s, 3, fill=WOOD)
                for lvl, (fw, fy) in enumerate([(150, 40), (115, 0), (80, -40)]):
                    y0 = row + fy * s
                    b += poly([(x + tw / 2 - fw * s / 2, y0), (x + tw / 2 + fw * s / 2, y0), (x + tw / 2, y0 - 80 * s)], fill=GREEN_DARK if lvl % 2 else GREEN)
                    b += path(f"M{x + tw / 2 - fw * s / 3} {y0 - 8} Q{x + tw / 2} {y0 - 24 * s} {x + tw / 2 + fw * s / 3} {y0 - 8}", stroke=SNOW, sw=6)
                x += tw + rng.uniform(30, 120)
            else:
                n = rng.randint(4, 8)
                for f in range(n):
                    b += rect(x + f * 34, row + 4, 12, 60, 2, fill=WOOD)
                b += rect(x - 6, row + 22, n * 34, 10, 2, fill=WOOD_DARK)
                x += n * 34 + rng.uniform(40, 140)
    # Falling snow on top.
    b += "".join(circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2, 6), fill="#fff", stroke=None, opacity=0.7) for _ in range(400))
    return svg(W, H, b, defs)


# ---- levels ------------------------------------------------------------------------

def frames_of(name):
    w, h, frames = OBJECTS[name]()
    return w, h, frames


def place(rng, taken, w, h, margin=0.6):
    # World units: objects stand on the snow, below the sky (the top fifth of the scene),
    # and above the bottom 3.2 units, which the clue list covers at the scene's lower edge.
    for _ in range(400):
        x = rng.uniform(-W_UNITS / 2 + w / 2 + margin, W_UNITS / 2 - w / 2 - margin)
        y = rng.uniform(-H_UNITS / 2 + h / 2 + 3.2, H_UNITS / 2 - H_UNITS * 0.2 - h / 2)
        if all(abs(x - tx) > (w + tw) / 2 + 0.25 or abs(y - ty) > (h + th) / 2 + 0.25 for tx, ty, tw, th in taken):
            taken.append((x, y, w, h))
            return x, y
    raise SystemExit("no room left in the scene")


def animator(name, states, end, loop, event_state=None):
    params = [{"name": "ClueStatus", "type": "int", "default": 0}, {"name": "isEnd", "type": "trigger"}]
    st, tr = [], []
    for i in range(states):
        s = {"name": f"s{i}", "frames": [f"Christmas/Objects/{name}_{i}"], "frameRate": 12, "loop": True}
        if event_state == i:
            s["events"] = [{"frame": 0, "method": "RequestOtherClueAnim"}]
        st.append(s)
        tr.append({"from": "any", "to": f"s{i}", "conditions": [{"parameter": "ClueStatus", "mode": "equals", "value": i}]})
    if not loop:
        tr.append({"from": "any", "to": f"s{end}", "conditions": [{"parameter": "isEnd", "mode": "if"}]})
    return {"type": "Animator", "parameters": params, "states": st, "transitions": tr, "defaultState": "s0"}


def node(name, kind, obj, x, y, clue_id, target, end, loop, tag, order, linked=None, event_state=None):
    w, h, frames = frames_of(obj)
    comps = [{"type": "SpriteRenderer", "sprite": f"Christmas/Objects/{obj}_0", "sortingOrder": order},
             {"type": "BoxCollider2D"}]
    if len(frames) > 1:
        comps.append(animator(obj, len(frames), end, loop, event_state))
    clue = {"type": kind, "clueId": clue_id, "isTarget": target, "endStatus": end, "isStatusLoop": loop,
            "correctPrefab": "Christmas/Prefabs/CorrectCard", "gameContainer": ""}
    if tag:
        clue["tag"] = tag
    if linked:
        clue["otherClue"] = f"Objects/{linked}"
    comps.append(clue)
    return {"name": name, "rect": {"pos": [round(x, 3), round(y, 3)]}, "components": comps}


def build_level(root, level, chapter_index):
    rng = random.Random(1000 + level["id"])
    lid = level["id"]
    taken = []
    children = []
    outlines = []
    order = 10
    # Every level: one linked pair (a sled whose pull opens a gate) and decoys.
    gx, gy = place(rng, taken, 2.2, 1.8)
    sx, sy = place(rng, taken, 1.8, 1.1)
    children.append(node("Gate", "FencesClue", "gate", gx, gy, 0, False, 1, False, "", order))
    children.append(node("Sled", "BaseClue", "sled", sx, sy, 0, False, 1, True, "", order + 1, linked="Gate", event_state=1))
    outlines += [("decoy", gx, gy, 2.2, 1.8), ("decoy", sx, sy, 1.8, 1.1)]
    for clue_id, (key, count) in enumerate(level["clues"], start=1):
        kind, obj, end, loop, tag, _, _ = CLUE_KINDS[key]
        w, h, _ = frames_of(obj)
        for k in range(count):
            x, y = place(rng, taken, w / PPU, h / PPU)
            order += 1
            children.append(node(f"{key.capitalize()}{k + 1}", kind, obj, x, y, clue_id, True, end, loop, tag, order))
            outlines.append(("target", x, y, w / PPU, h / PPU))
    for i in range(8 + chapter_index * 2):
        kind, obj, end, loop, tag = DECOYS[(i + lid) % len(DECOYS)]
        w, h, _ = frames_of(obj)
        x, y = place(rng, taken, w / PPU, h / PPU)
        order += 1
        children.append(node(f"Decoy{i + 1}", kind, obj, x, y, 0, False, end, loop, tag, order))
        outlines.append(("decoy", x, y, w / PPU, h / PPU))
    prefab = {
        "format": 1, "name": f"Level_{lid:03}",
        "components": [{"type": "ChristmasGameArea", "clickedPrefab": "Christmas/Prefabs/Clicked",
                        "clickedTreePrefab": "Christmas/Prefabs/ClickedTree", "clickedPersonPrefab": "Christmas/Prefabs/ClickedPerson",
                        "clickedWaterPrefab": "Christmas/Prefabs/ClickedWater", "boxSize": [W_UNITS, H_UNITS]}],
        "children": [
            {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": f"Christmas/Backgrounds/level_{lid:03}", "sortingOrder": 0}]},
            {"name": "Objects", "children": children},
        ],
    }
    write(os.path.join(root, f"assets/Christmas/Levels/Level_{lid:03}.json"), json.dumps(prefab, indent=1) + "\n")
    return outlines


def build(root):
    assets = os.path.join(root, "assets/Christmas")
    tmp = tempfile.mkdtemp()
    # Objects: one picture per state.
    for name in OBJECTS:
        w, h, frames = frames_of(name)
        for i, body in enumerate(frames):
            render(svg(w, h, body), os.path.join(assets, f"Objects/{name}_{i}.png"), w, h)
    # Card, feedback dot.
    card = svg(180, 200, rect(6, 6, 168, 188, 18, fill=PAPER, sw=5) + rect(16, 16, 148, 168, 12, fill="none", stroke=BRASS, sw=4))
    render(card, os.path.join(assets, "Prefabs/card.png"), 180, 200)
    render(svg(32, 32, circle(16, 16, 13, fill="#fff", stroke=None)), os.path.join(assets, "Prefabs/dot.png"), 32, 32)
    # The Christmas home's backdrop: a scene of its own, without objects.
    png = os.path.join(tmp, "home.png")
    render(background(77, 1080, 2340), png, 1080, 2340)
    os.makedirs(os.path.join(assets, "Home"), exist_ok=True)
    subprocess.run(["convert", png, "-strip", "-quality", "82", os.path.join(assets, "Home/backdrop.jpg")], check=True)
    levels_json, chapters_json = [], []
    sheets = []
    for ci, chapter in enumerate(CHAPTERS):
        chapters_json.append({"title": chapter["title"], "description": chapter["description"], "story": chapter["story"],
                              "levels": [l["id"] for l in chapter["levels"]]})
        for level in chapter["levels"]:
            lid = level["id"]
            clues = []
            for clue_id, (key, count) in enumerate(level["clues"], start=1):
                kind, obj, end, loop, tag, frame, text = CLUE_KINDS[key]
                clues.append({"id": clue_id, "key": key, "text": text, "count": count})
                w, h, frames = frames_of(obj)
                side = max(w, h) + 20
                pic = svg(side, side, f'<g transform="translate({(side - w) / 2},{(side - h) / 2})">{frames[frame]}</g>')
                render(pic, os.path.join(assets, f"Clues/level_{lid:03}_clue_{clue_id:03}.png"), 140, 140)
            levels_json.append({"id": lid, "clues": clues})
            # The background, drawn at 75 pixels per unit and stored as JPEG.
            W, H = int(W_UNITS * BG_PPU), int(H_UNITS * BG_PPU)
            png = os.path.join(tmp, f"bg_{lid}.png")
            render(background(lid * 7 + 3, W, H), png, W, H)
            jpg = os.path.join(assets, f"Backgrounds/level_{lid:03}.jpg")
            os.makedirs(os.path.dirname(jpg), exist_ok=True)
            subprocess.run(["convert", png, "-strip", "-quality", "82", "-sampling-factor", "4:2:0", jpg], check=True)
            write(os.path.join(assets, f"Backgrounds/level_{lid:03}.sprite.json"), json.dumps({"pixelsPerUnit": BG_PPU}) + "\n")
            outlines = build_level(root, level, ci)
            sheets.append((lid, png, outlines))
    write(os.path.join(assets, "levels_christmas.json"), json.dumps({"levels": levels_json}, indent=1) + "\n")
    write(os.path.join(assets, "chapters_christmas.json"), json.dumps({"chapters": chapters_json}, indent=1) + "\n")
    # Contact sheets: the scene with every object, targets outlined in green, decoys in red.
    for lid, png, outlines in sheets:
        with open(os.path.join(root, f"assets/Christmas/Levels/Level_{lid:03}.json")) as fh:
            prefab = json.load(fh)
        W, H = int(W_UNITS * BG_PPU), int(H_UNITS * BG_PPU)
        k = BG_PPU
        args = ["convert", png]
        for n in prefab["children"][1]["children"]:
            sprite = n["components"][0]["sprite"]
            x, y = n["rect"]["pos"]
            ow, oh = [int(int(v) * BG_PPU / PPU) for v in subprocess.run(
                ["identify", "-format", "%w %h", os.path.join(root, "assets", sprite + ".png")], capture_output=True, text=True, check=True).stdout.split()]
            px, py = W / 2 + x * k - ow / 2, H / 2 - y * k - oh / 2
            args += ["(", os.path.join(root, "assets", sprite + ".png"), "-resize", f"{ow}x{oh}!", ")",
                     "-geometry", f"+{int(px)}+{int(py)}", "-composite"]
        for what, x, y, w, h in outlines:
            x0, y0 = W / 2 + (x - w / 2) * k, H / 2 - (y + h / 2) * k
            colour = "#22C55E" if what == "target" else "#EF4444"
            args += ["-fill", "none", "-stroke", colour, "-strokewidth", "6",
                     "-draw", f"rectangle {int(x0)},{int(y0)} {int(x0 + w * k)},{int(y0 + h * k)}"]
        args += ["-resize", "50%", "-quality", "80", os.path.join(root, f"docs/levels/christmas_{lid:03}.jpg")]
        subprocess.run(args, check=True)


if __name__ == "__main__":
    build(sys.argv[1])
