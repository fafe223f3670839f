"""Pictures of the verdict board, its marks, the synopsis cards and the ending scenes."""

import math
import random

import kit as K
import more_cases
import portraits as P


class Pic:
    """One picture: its file name, size and SVG content."""

    def __init__(self, name, w, h, body, defs="", border=None, pivot=None):
        self.name, self.w, self.h, self.body, self.defs = name, w, h, body, defs
        self.border, self.pivot = border, pivot

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"><defs>{self.defs}</defs>{self.body}</svg>\n')


# The verdict board --------------------------------------------------------------

def cork_board(w=960, h=1290):
    rnd = random.Random(7)
    defs = (K.linear("cork", [(0, "#C89664"), (1, "#A9794A")])
            + K.radial("vig", [(0.6, "#000000", 0), (1, "#2A1A0C", 0.45)])
            + K.linear("wood", [(0, "#8A5A34"), (0.5, "#A9794A"), (1, "#6B4428")]))
    body = K.rect(0, 0, w, h, 28, fill="url(#wood)")
    body += K.rect(22, 22, w - 44, h - 44, 14, fill="url(#cork)")
    dots = []
    for _ in range(2600):
        x, y = rnd.uniform(26, w - 26), rnd.uniform(26, h - 26)
        c = rnd.choice(["#8F6236", "#D9AD7C", "#7A5431", "#E2BC8C"])
        dots.append(K.circle(x, y, rnd.uniform(1.2, 3.2), fill=c, opacity=round(rnd.uniform(0.25, 0.6), 2)))
    body += "".join(dots)
    body += K.rect(22, 22, w - 44, h - 44, 14, fill="url(#vig)")
    body += K.rect(22, 22, w - 44, h - 44, 14, fill="none", stroke="#5A3A22", stroke_width=4, opacity=0.6)
    body += K.rect(8, 8, w - 16, h - 16, 24, fill="none", stroke="#F8DA7E", stroke_width=3, opacity=0.35)
    return Pic("board_cork", w, h, body, defs)


def pushpin():
    defs = K.radial("pin", [(0, "#F07A66"), (0.6, "#C1281B"), (1, "#7E170F")], cx=0.38, cy=0.35, r=0.7)
    body = (K.ellipse(40, 60, 12, 4, fill="#140E06", opacity=0.25)
            + K.path("M36,40 L36,62", stroke="#8A93A6", stroke_width=4, stroke_linecap="round")
            + K.circle(36, 30, 22, fill="url(#pin)", stroke="#560D07", stroke_width=3)
            + K.ellipse(29, 22, 7, 5, fill="#FFFFFF", opacity=0.55))
    return Pic("pushpin", 72, 80, body, defs, pivot=[0.5, 0.125])


def stamp(name, word, w=520, h=240, colour=K.RED, angle=-8):
    """A rubber stamp with a word, inked like the kit's CASE CLOSED stamp."""
    defs = (
        '<filter id="ink" x="-5%" y="-5%" width="110%" height="110%">'
        '<feTurbulence type="fractalNoise" baseFrequency="0.09" numOctaves="3" seed="11" result="n"/>'
        '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -9 6.1" result="m"/>'
        '<feComposite in="SourceGraphic" in2="m" operator="in" result="c"/>'
        '<feTurbulence type="fractalNoise" baseFrequency="0.04" numOctaves="2" seed="5" result="d"/>'
        '<feDisplacementMap in="c" in2="d" scale="3" xChannelSelector="R" yChannelSelector="G"/>'
        "</filter>"
    )
    cx, cy = w / 2, h / 2
    inner = (K.rect(30, 40, w - 60, h - 80, 22, fill="none", stroke=colour, stroke_width=12)
             + K.rect(48, 58, w - 96, h - 116, 12, fill="none", stroke=colour, stroke_width=4)
             + K.text(cx, cy + 30, word, 88, colour, font=K.TITLE_FONT, letter_spacing=4))
    body = K.group(K.group(inner, transform=f"rotate({angle} {cx} {cy})"), filter="url(#ink)", opacity=0.92)
    return Pic(name, w, h, body, defs)


def ring():
    """The ring drawn round the culprit's photo."""
    body = (K.ellipse(230, 250, 204, 226, fill="none", stroke="#C1281B", stroke_width=14, opacity=0.9,
                      stroke_dasharray="1180 60", transform="rotate(-12 230 250)")
            + K.ellipse(230, 250, 196, 220, fill="none", stroke="#E4523F", stroke_width=5, opacity=0.6,
                        transform="rotate(-9 230 250)"))
    return Pic("culprit_ring", 460, 500, body)


def string_knot():
    body = K.circle(14, 14, 10, fill="#C1281B", stroke="#560D07", stroke_width=3)
    return Pic("string_knot", 28, 28, body)


# Ending scenes ----------------------------------------------------------------------

SCENE_W, SCENE_H = 900, 640


def photo_border():
    """The white print border that frames an ending scene. It is drawn sliced to the scene's size plus its margin
    (build.py), so only its 48 px edges carry anything and its middle is one colour: drawn at the scene's full
    size it held 2.7 MB of pixels where 100 kB draw the same."""
    w, h = 160, 160
    defs = K.shadow_filter(dy=10, blur=9, opacity=0.45)
    body = K.group(K.rect(12, 8, w - 24, h - 24, 8, fill="#FBF6EA", stroke="#C4A678", stroke_width=3), filter="url(#sh)")
    body += K.rect(28, 24, w - 56, h - 56, 2, fill="#1E1A24")
    return Pic("photo_border", w, h, body, defs, border=[48, 48, 48, 48])


def study():
    W, H = SCENE_W, SCENE_H
    defs = (K.linear("wall", [(0, "#6B4430"), (1, "#4A2C20")])
            + K.linear("dawn", [(0, "#F6B26B"), (0.55, "#F8DA7E"), (1, "#FBE9C8")])
            + K.linear("floor", [(0, "#5A3A22"), (1, "#3A2414")])
            + K.radial("sunglow", [(0, "#FFF3C4", 0.9), (1, "#FFF3C4", 0)]))
    b = K.rect(0, 0, W, H, 0, fill="url(#wall)")
    for x in range(0, W, 150):
        b += K.rect(x + 10, 40, 130, 380, 6, fill="none", stroke="#7A5431", stroke_width=4, opacity=0.6)
    # window at dawn
    b += K.rect(300, 70, 300, 300, 6, fill="url(#dawn)", stroke="#2A1A10", stroke_width=10)
    b += K.circle(450, 300, 90, fill="url(#sunglow)")
    b += K.circle(450, 318, 44, fill="#FFF3C4")
    b += K.path("M300,330 C360,300 420,318 450,306 C500,290 560,312 600,296 L600,370 L300,370 Z", fill="#7A6A8A", opacity=0.8)
    b += K.line(450, 70, 450, 370, stroke="#2A1A10", stroke_width=8) + K.line(300, 220, 600, 220, stroke="#2A1A10", stroke_width=8)
    b += K.rect(280, 366, 340, 22, 4, fill="#3A2414")
    # grandfather clock at five to seven
    b += K.rect(70, 90, 130, 470, 10, fill="#5A3A22", stroke="#2A1A10", stroke_width=6)
    b += K.circle(135, 170, 50, fill="#FBF6EA", stroke="#E0AE3C", stroke_width=8)
    for i in range(12):
        a = math.radians(i * 30)
        b += K.line(135 + 38 * math.sin(a), 170 - 38 * math.cos(a), 135 + 44 * math.sin(a), 170 - 44 * math.cos(a), stroke="#1E2A44", stroke_width=3)
    b += K.line(135, 170, 135 + 24 * math.sin(math.radians(207)), 170 - 24 * math.cos(math.radians(207)), stroke="#1E2A44", stroke_width=6, stroke_linecap="round")
    b += K.line(135, 170, 135 + 36 * math.sin(math.radians(330)), 170 - 36 * math.cos(math.radians(330)), stroke="#1E2A44", stroke_width=4, stroke_linecap="round")
    b += K.rect(100, 260, 70, 220, 30, fill="#2A1A10") + K.circle(135, 440, 24, fill="#E0AE3C")
    # the open safe
    b += K.rect(660, 170, 180, 180, 10, fill="#2C3E63", stroke="#141C30", stroke_width=8)
    b += K.rect(680, 190, 140, 140, 6, fill="#141C30")
    b += K.path("M840,176 L900,150 L900,370 L840,344 Z", fill="#46608F", stroke="#141C30", stroke_width=6)
    b += K.circle(872, 260, 14, fill="#E0AE3C", stroke="#5E3F0A", stroke_width=3)
    # floor and rug
    b += K.rect(0, 520, W, H - 520, 0, fill="url(#floor)")
    b += K.ellipse(450, 600, 360, 50, fill="#7E170F", opacity=0.7)
    return Pic("scene_study", W, H, b, defs)


def fair():
    W, H = SCENE_W, SCENE_H
    defs = K.linear("sky", [(0, "#9CC8E8"), (1, "#E5F1F8")]) + K.linear("grass", [(0, "#7FA84E"), (1, "#4E7A2E")])
    b = K.rect(0, 0, W, H, 0, fill="url(#sky)")
    # tent stripes and scalloped edge
    for i, x in enumerate(range(0, W, 90)):
        b += K.rect(x, 0, 90, 200, 0, fill="#C1281B" if i % 2 == 0 else "#FBF6EA")
    for x in range(0, W, 90):
        b += K.path(f"M{x},200 Q{x + 45},250 {x + 90},200 Z", fill="#C1281B" if (x // 90) % 2 == 0 else "#FBF6EA", stroke="#7E170F", stroke_width=2)
    # bunting
    b += K.path("M0,280 Q450,330 900,280", fill="none", stroke="#5E3F0A", stroke_width=3)
    for i in range(12):
        t = (i + 0.5) / 12
        x = t * W
        y = 280 + 50 * 4 * t * (1 - t) * 0.5
        c = ["#E0AE3C", "#3E9B4F", "#2C3E63", "#C1281B"][i % 4]
        b += K.poly([(x - 24, y), (x + 24, y), (x, y + 44)], fill=c, stroke="#2A1A10", stroke_width=2)
    b += K.rect(0, 420, W, H - 420, 0, fill="url(#grass)")
    # judging table
    b += K.rect(120, 450, 660, 40, 6, fill="#FBF6EA", stroke="#C4A678", stroke_width=4)
    b += K.path("M130,490 L770,490 L740,600 L160,600 Z", fill="#F5E9D0", stroke="#C4A678", stroke_width=4)
    for x in range(180, 740, 80):
        b += K.line(x, 492, x - 8, 598, stroke="#E5D2AC", stroke_width=6)
    # jam jars on the side
    for x, c in ((640, "#7E170F"), (700, "#9C2A5A")):
        b += K.rect(x, 380, 46, 70, 8, fill=c, stroke="#2A1A10", stroke_width=3) + K.rect(x - 2, 370, 50, 16, 4, fill="#F5E9D0", stroke="#2A1A10", stroke_width=3)
    return Pic("scene_fair", W, H, b, defs)


def shop():
    W, H = SCENE_W, SCENE_H
    defs = K.linear("wall2", [(0, "#3E5A4A"), (1, "#24382C")]) + K.radial("lamp", [(0, "#FFE9A8", 0.75), (1, "#FFE9A8", 0)])
    b = K.rect(0, 0, W, H, 0, fill="url(#wall2)")
    b += K.circle(450, 90, 260, fill="url(#lamp)")
    for y in (150, 330):
        b += K.rect(40, y + 120, 820, 18, 4, fill="#7A5431", stroke="#3A2414", stroke_width=3)
    # instruments on the shelves: violins and a guitar in silhouette
    def violin_shape(cx, cy, s, c):
        return K.path(f"M{cx},{cy - 70 * s} C{cx + 22 * s},{cy - 70 * s} {cx + 26 * s},{cy - 40 * s} {cx + 18 * s},{cy - 24 * s} "
                      f"C{cx + 30 * s},{cy - 10 * s} {cx + 34 * s},{cy + 30 * s} {cx},{cy + 44 * s} "
                      f"C{cx - 34 * s},{cy + 30 * s} {cx - 30 * s},{cy - 10 * s} {cx - 18 * s},{cy - 24 * s} "
                      f"C{cx - 26 * s},{cy - 40 * s} {cx - 22 * s},{cy - 70 * s} {cx},{cy - 70 * s} Z", fill=c, stroke="#1E1208", stroke_width=3)
    for cx in (110, 230, 660, 780):
        b += violin_shape(cx, 210, 1.0, "#8A4A22") + K.line(cx, 140, cx, 90, stroke="#1E1208", stroke_width=6)
    for cx in (120, 250, 380, 520, 650, 780):
        b += violin_shape(cx, 390, 0.9, "#6B3A1A" if cx % 3 else "#9C5A2A") + K.line(cx, 326, cx, 282, stroke="#1E1208", stroke_width=5)
    # counter with the open case
    b += K.rect(0, 500, W, H - 500, 0, fill="#5A3A22")
    b += K.rect(0, 490, W, 22, 0, fill="#7A5431")
    b += K.path("M250,520 C250,500 650,500 650,520 L640,600 C640,612 260,612 260,600 Z", fill="#2A1A10", stroke="#E0AE3C", stroke_width=4)
    b += K.path("M272,528 C272,514 628,514 628,528 L620,590 L280,590 Z", fill="#7E170F")
    # the street window with the tuner's flat opposite
    b += K.rect(380, 20, 140, 100, 4, fill="#1E2A44", stroke="#1E1208", stroke_width=6)
    b += K.rect(420, 50, 30, 40, 2, fill="#F8DA7E", opacity=0.8)
    return Pic("scene_shop", W, H, b, defs)


def harbor():
    W, H = SCENE_W, SCENE_H
    defs = K.linear("night", [(0, "#0E1426"), (1, "#2C3E63")]) + K.linear("sea", [(0, "#1E2A44"), (1, "#0E1426")])
    rnd = random.Random(3)
    b = K.rect(0, 0, W, H, 0, fill="url(#night)")
    for _ in range(60):
        b += K.circle(rnd.uniform(0, W), rnd.uniform(0, 360), rnd.uniform(1, 2.6), fill="#FBF6EA", opacity=round(rnd.uniform(0.4, 0.9), 2))
    b += K.rect(0, 400, W, H - 400, 0, fill="url(#sea)")
    for y in range(420, H, 28):
        b += K.path(f"M0,{y} Q{W / 4},{y - 8} {W / 2},{y} T{W},{y}", fill="none", stroke="#46608F", stroke_width=2, opacity=0.5)
    # the lighthouse on its rock
    b += K.path("M60,470 C90,420 250,420 280,470 L300,520 L40,520 Z", fill="#24221E")
    b += K.path("M130,440 L150,170 L190,170 L210,440 Z", fill="#FBF6EA", stroke="#141C30", stroke_width=4)
    for y in (230, 310, 390):
        b += K.path(f"M{136 + (440 - y) * 0.05},{y} L{204 - (440 - y) * 0.05},{y} L{206 - (440 - y) * 0.05},{y + 30} L{134 + (440 - y) * 0.05},{y + 30} Z", fill="#C1281B")
    b += K.rect(138, 130, 64, 44, 6, fill="#141C30", stroke="#E0AE3C", stroke_width=3)
    b += K.path("M130,130 L170,98 L210,130 Z", fill="#C1281B", stroke="#141C30", stroke_width=3)
    # the quay with crates
    b += K.rect(520, 460, 380, 40, 0, fill="#5A3A22", stroke="#2A1A10", stroke_width=3)
    for x in range(530, 900, 60):
        b += K.line(x, 500, x, 600, stroke="#3A2414", stroke_width=12)
    for x, y, s in ((560, 390, 70), (640, 400, 60), (600, 340, 56)):
        b += K.rect(x, y, s, s, 4, fill="#A9794A", stroke="#5A3A22", stroke_width=4) + K.path(f"M{x},{y} L{x + s},{y + s} M{x + s},{y} L{x},{y + s}", stroke="#7A5431", stroke_width=4)
    b += K.text(596, 440, "CHECKED", 16, "#C1281B", font=K.BODY_FONT, transform="rotate(-8 596 440)")
    return Pic("scene_harbor", W, H, b, defs)


def locket():
    defs = K.linear("gold", [(0, "#F8DA7E"), (0.5, "#E0AE3C"), (1, "#9C6E18")])
    body = K.path("M80,10 C60,10 50,26 50,40 C50,56 62,64 80,64 C98,64 110,56 110,40 C110,26 100,10 80,10 Z",
                  fill="none", stroke="#E0AE3C", stroke_width=6)
    body += K.path(K.heart_d(80, 130, 1.55), fill="url(#gold)", stroke="#5E3F0A", stroke_width=5)
    body += K.circle(80, 70, 10, fill="none", stroke="#9C6E18", stroke_width=5)
    body += K.path(K.heart_d(80, 128, 0.9), fill="none", stroke="#FBF6EA", stroke_width=3, opacity=0.5)
    body += K.circle(70, 116, 5, fill="#FFFFFF", opacity=0.8)
    return Pic("prop_locket", 160, 200, body, defs, pivot=[0.5, 0.95])


def pumpkin():
    defs = K.radial("pk", [(0, "#F7A24A"), (0.7, "#E07A1F"), (1, "#A8520F")], cx=0.4, cy=0.35, r=0.7)
    body = ""
    for dx, rx in ((-78, 70), (78, 70), (-38, 72), (38, 72), (0, 70)):
        body += K.ellipse(170 + dx, 150, rx, 100, fill="url(#pk)", stroke="#7A3A0A", stroke_width=5)
    body += K.path("M162,56 C160,30 170,14 186,8 L194,20 C182,26 178,40 180,58 Z", fill="#4E7A2E", stroke="#21612F", stroke_width=4)
    body += K.path("M186,40 C214,26 240,34 244,54", fill="none", stroke="#3E9B4F", stroke_width=5)
    return Pic("prop_pumpkin", 340, 260, body, defs, pivot=[0.5, 0.05])


def rosette():
    body = (K.path("M70,120 L40,220 L70,196 L92,226 L100,124 Z", fill="#2C3E63", stroke="#141C30", stroke_width=4)
            + K.path("M110,120 L140,220 L110,196 L88,226 L80,124 Z", fill="#46608F", stroke="#141C30", stroke_width=4))
    pts = []
    for i in range(24):
        r = 78 if i % 2 == 0 else 64
        a = math.radians(i * 15)
        pts.append((90 + r * math.cos(a), 86 + r * math.sin(a)))
    body += K.poly(pts, fill="#2C3E63", stroke="#141C30", stroke_width=4)
    body += K.circle(90, 86, 50, fill="#FBF6EA", stroke="#E0AE3C", stroke_width=6)
    body += K.text(90, 104, "1st", 46, "#1E2A44", font=K.TITLE_FONT)
    return Pic("prop_rosette", 180, 232, body)


def violin():
    defs = K.linear("vw", [(0, "#C8702E"), (0.5, "#9C4A1A"), (1, "#6B2A0E")], x2=1, y2=0)
    s = 1.6
    cx, cy = 100, 250
    d = (f"M{cx},{cy - 70 * s} C{cx + 22 * s},{cy - 70 * s} {cx + 26 * s},{cy - 40 * s} {cx + 18 * s},{cy - 24 * s} "
         f"C{cx + 30 * s},{cy - 10 * s} {cx + 34 * s},{cy + 30 * s} {cx},{cy + 44 * s} "
         f"C{cx - 34 * s},{cy + 30 * s} {cx - 30 * s},{cy - 10 * s} {cx - 18 * s},{cy - 24 * s} "
         f"C{cx - 26 * s},{cy - 40 * s} {cx - 22 * s},{cy - 70 * s} {cx},{cy - 70 * s} Z")
    body = K.rect(92, 20, 16, 140, 4, fill="#1E1208") + K.path("M86,18 C86,4 114,4 114,18 L110,40 L90,40 Z", fill="#3A2414", stroke="#1E1208", stroke_width=3)
    body += K.path(d, fill="url(#vw)", stroke="#3A1A08", stroke_width=5)
    body += K.path(f"M{cx - 14},{cy - 10} C{cx - 24},{cy + 4} {cx - 8},{cy + 14} {cx - 16},{cy + 28} M{cx + 14},{cy - 10} C{cx + 24},{cy + 4} {cx + 8},{cy + 14} {cx + 16},{cy + 28}",
                   fill="none", stroke="#1E1208", stroke_width=4)
    body += K.rect(94, 150, 12, 180, 3, fill="#1E1208")
    body += K.rect(78, 306, 44, 10, 3, fill="#E5D2AC", stroke="#1E1208", stroke_width=2)
    for x in (96, 99, 102, 105):
        body += K.line(x, 40, x, 356, stroke="#F5E9D0", stroke_width=1.2, opacity=0.8)
    body += K.path(f"M{cx - 30},{cy - 60} C{cx - 20},{cy - 90} {cx + 6},{cy - 98} {cx + 10},{cy - 96}", fill="none", stroke="#FFFFFF", stroke_width=4, opacity=0.35)
    return Pic("prop_violin", 200, 380, body, defs)


def beam():
    defs = K.linear("bm", [(0, "#FFF3C4", 0.95), (1, "#FFF3C4", 0)], x2=1, y2=0)
    body = K.path("M0,150 L760,20 L760,280 Z", fill="url(#bm)")
    return Pic("prop_beam", 760, 300, body, defs, pivot=[0.0, 0.5])


def lamp_glow():
    defs = K.radial("lg", [(0, "#FFF8D8", 1), (0.35, "#F8DA7E", 0.8), (1, "#F8DA7E", 0)])
    return Pic("prop_glow", 220, 220, K.circle(110, 110, 110, fill="url(#lg)"), defs)


SCENES = {"study": study, "fair": fair, "shop": shop, "harbor": harbor}


def all_pictures():
    """Every picture that is not a portrait, by name."""
    pics = [cork_board(), pushpin(), stamp("stamp_guilty", "GUILTY"), ring(), string_knot(), photo_border(),
            locket(), pumpkin(), rosette(), violin(), beam(), lamp_glow()]
    pics += [make() for make in SCENES.values()]
    pics += [pic for case in more_cases.MODULES for pic in case.pictures()]
    return {p.name: p for p in pics}
