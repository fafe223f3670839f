"""Level screen pieces: countdown bar, found list, found and wrong marks, hint visuals, guide hand."""

import math

import kit as K

W = K.WHITE


def bar_bg():
    w, h = 120, 72
    body = (
        K.rect(2, 6, w - 4, 62, 31, fill="#000000", opacity=0.3)
        + K.rect(2, 2, w - 4, 62, 31, fill="#0D1322", stroke=K.GOLD_DARK, stroke_width=3)
        + K.rect(8, 8, w - 16, 10, 5, fill="#000000", opacity=0.35)
    )
    return K.Asset("UI/Timer/bar_bg", w, h, body,
                   "countdown bar trough (shown 780 × 72, clock over its left end, time_plate over its right end); the 760 × 44 fill sits centred in it",
                   border=[36, 38, 36, 34])


def time_plate():
    w, h = 200, 84
    defs = K.linear("tp", [(0, K.PAPER_LIGHT), (1, K.PAPER_SHADE)])
    body = (
        K.rect(4, 8, w - 8, 72, 20, fill="#000000", opacity=0.3)
        + K.rect(4, 4, w - 8, 72, 20, fill="#5E3F0A")
        + K.rect(8, 8, w - 16, 64, 16, fill="url(#tp)")
        + K.rect(10, 10, w - 20, 60, 14, fill="none", stroke=K.GOLD, stroke_width=K.TRIM)
    )
    return K.Asset("UI/Timer/time_plate", w, h, body,
                   "paper plate at the right end of the countdown bar for the minutes:seconds text (ink Open Sans Bold 44, warning colour #C1281B)",
                   defs=defs)


def fill(look, stops, edge, purpose):
    w, h = 760, 44
    defs = K.linear("ff", stops)
    body = (
        K.rect(0, 0, w, h, 22, fill=edge)
        + K.rect(2, 2, w - 4, h - 4, 20, fill="url(#ff)")
        + K.rect(14, 6, w - 28, 9, 4.5, fill=W, opacity=0.35)
    )
    return K.Asset(f"UI/Timer/fill_{look}", w, h, body, purpose, defs=defs)


def clock_face(look, rim, rim_dark, face_stops, tick):
    w = h = 144
    cx, cy = 72, 74
    defs = K.radial("cf", face_stops, cy=0.4) + K.shadow_filter(dy=4, blur=3)
    ticks = ""
    for i in range(12):
        a = math.radians(i * 30)
        major = i % 3 == 0
        r0 = 36 if major else 40
        ticks += K.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + 46 * math.cos(a), cy + 46 * math.sin(a),
                        stroke=tick, stroke_width=5 if major else 3, stroke_linecap="round")
    body = K.group(
        K.rect(cx - 12, 2, 24, 16, 4, fill=rim, stroke=rim_dark, stroke_width=4)
        + K.rect(cx - 6, 14, 12, 10, 0, fill=rim_dark)
        + K.circle(cx, cy, 64, fill=rim_dark)
        + K.circle(cx, cy, 60, fill=rim)
        + K.path(K.arc_d(cx, cy, 56, 190, 260), fill="none", stroke=W, stroke_width=4, stroke_linecap="round", opacity=0.5)
        + K.circle(cx, cy, 52, fill="url(#cf)", stroke=rim_dark, stroke_width=3)
        + ticks,
        filter="url(#sh)",
    )
    return K.Asset(f"UI/Timer/clock_{look}", w, h, body,
                   f"countdown clock face, {look} look; the pointer of the same look goes on top, same frame",
                   defs=defs)


def pointer(look, colour, hub):
    w = h = 144
    cx, cy = 72, 74
    body = (
        K.path(f"M{cx - 5},{cy + 6} L{cx - 3},{cy - 40} L{cx},{cy - 46} L{cx + 3},{cy - 40} L{cx + 5},{cy + 6} Z",
               fill=colour, stroke=colour, stroke_width=2, stroke_linejoin="round")
        + K.circle(cx, cy, 9, fill=hub)
        + K.circle(cx, cy, 3.5, fill=K.GOLD_LIGHT)
    )
    return K.Asset(f"UI/Timer/pointer_{look}", w, h, body,
                   f"clock pointer, {look} look: rotate about the image centre, which is the clock's centre (pivot set)",
                   pivot=[0.5, round(1 - cy / h, 4)])


def warning_glow():
    w, h = 160, 132
    defs = K.blur_filter("bl", 7)
    body = (
        K.rect(22, 22, w - 44, h - 44, 40, fill="none", stroke=K.RED_LIGHT, stroke_width=16, filter="url(#bl)")
        + K.rect(24, 24, w - 48, h - 48, 38, fill="none", stroke="#FF8A70", stroke_width=4, opacity=0.8, filter="url(#bl)")
    )
    return K.Asset("UI/Timer/warning_glow", w, h, body,
                   "red glow around the countdown bar in the last minute (pulsed in alpha); stretch over the bar plus 24 px each side",
                   border=[64, 60, 64, 60], defs=defs)


def bottom_panel():
    w, h = 200, 160
    defs = K.linear("bp", [(0, "#34497A"), (0.25, K.NAVY), (1, "#1D2A47")])
    body = (
        K.rect(0, 4, w, h, 0, fill="#000000", opacity=0.35)
        + K.rect(0, 8, w, h, 0, fill="url(#bp)")
        + K.rect(0, 8, w, 4, 0, fill=K.GOLD)
        + K.rect(0, 12, w, 3, 0, fill=K.GOLD_DARK)
    )
    return K.Asset("UI/Play/bottom_panel", w, h, body,
                   "navy strip behind the countdown bar and the found list at the bottom of the level screen; stretch to the screen width",
                   border=[8, 16, 8, 40], defs=defs)


def top_panel():
    w, h = 200, 120
    defs = K.linear("tp", [(0, "#1D2A47"), (1, K.NAVY)])
    body = (
        K.rect(0, 0, w, h - 12, 0, fill="url(#tp)")
        + K.rect(0, h - 16, w, 4, 0, fill=K.GOLD)
        + K.rect(0, h - 12, w, 12, 0, fill="#000000", opacity=0.25)
    )
    return K.Asset("UI/Play/top_panel", w, h, body,
                   "navy strip at the top of the level screen (pause, counters, hint buttons); stretch to the screen width",
                   border=[8, 40, 8, 16], defs=defs)


def slot(state):
    w = h = 100
    if state == "empty":
        body = (
            K.rect(4, 4, 92, 92, K.R_SMALL, fill="#0D1322", opacity=0.6)
            + K.rect(4, 4, 92, 8, 4, fill="#000000", opacity=0.25)
            + K.rect(5, 5, 90, 90, K.R_SMALL - 1, fill="none", stroke=K.GOLD_DARK, stroke_width=2, opacity=0.7)
            + K.circle(50, 50, 8, fill=K.SLATE, opacity=0.35)
        )
        purpose = "found-list slot, empty (one per difference)"
    else:
        defs = K.linear("sl", [(0, K.PAPER_LIGHT), (1, K.PAPER_SHADE)])
        body = (
            K.rect(4, 6, 92, 92, K.R_SMALL, fill="#000000", opacity=0.3)
            + K.rect(2, 2, 96, 94, K.R_SMALL + 2, fill=K.GOLD_DARK)
            + K.rect(5, 5, 90, 88, K.R_SMALL - 1, fill="url(#sl)", stroke=K.GOLD, stroke_width=3)
        )
        return K.Asset("UI/Play/slot_filled", w, h, body, "found-list slot, filled (the star or clue goes on it)", defs=defs)
    return K.Asset(f"UI/Play/slot_{state}", w, h, body, purpose)


def slot_star():
    w = h = 140
    defs = K.linear("sf", [(0, K.GOLD_LIGHT), (0.6, K.GOLD), (1, "#CF9526")])
    pts = K.star_points(70, 74, 62, 29)
    body = (
        K.poly(pts, fill="#7A520F", stroke="#7A520F", stroke_width=12, stroke_linejoin="round")
        + K.poly(pts, fill="url(#sf)", stroke="url(#sf)", stroke_width=2, stroke_linejoin="round")
        + K.poly([(70, 28), (81, 57), (70, 66), (59, 57)], fill=W, opacity=0.45, stroke=W, stroke_width=3, stroke_linejoin="round")
    )
    return K.Asset("UI/Play/slot_star", w, h, body, "star put into a filled slot (shown at scale 0.62, 87 px)", defs=defs)


def mark_found():
    w = h = 160
    c, r = 80, 64
    defs = K.blur_filter("bl", 3)
    body = (
        K.circle(c, c + 2, r, fill="none", stroke="#000000", stroke_width=20, opacity=0.35, filter="url(#bl)")
        + K.circle(c, c, r, fill="none", stroke=W, stroke_width=18)
        + K.circle(c, c, r, fill="none", stroke=K.FOUND, stroke_width=10)
    )
    return K.Asset("UI/Play/mark_found", w, h, body,
                   "found mark: a plain ring, so a radial fill draws it; scale it to the difference (ring is 80 % of the frame)",
                   defs=defs)


def mark_wrong():
    w = h = 120
    defs = K.blur_filter("bl", 3)
    k = 30
    cross = f"M{60 - k},{60 - k} L{60 + k},{60 + k} M{60 + k},{60 - k} L{60 - k},{60 + k}"
    body = (
        K.path(cross, fill="none", stroke="#000000", stroke_width=30, stroke_linecap="round", opacity=0.4, filter="url(#bl)", transform="translate(0,3)")
        + K.path(cross, fill="none", stroke=W, stroke_width=28, stroke_linecap="round")
        + K.path(cross, fill="none", stroke=K.RED, stroke_width=17, stroke_linecap="round")
    )
    return K.Asset("UI/Play/mark_wrong", w, h, body, "wrong-tap mark: red cross with a white edge, readable on any photo", defs=defs)


def magnifier():
    w = h = 260
    cx = cy = 104
    r = 80
    defs = (
        K.radial("gl", [(0, W, 0.0), (0.75, W, 0.06), (1, "#BFE3F2", 0.35)], cx=0.5, cy=0.5, r=0.5)
        + K.shadow_filter(dy=5, blur=4, opacity=0.45)
    )
    handle = K.group(
        K.rect(-17, 0, 34, 84, 14, fill="#3A2312", stroke="#3A2312", stroke_width=8)
        + K.rect(-17, 0, 34, 84, 14, fill=K.KRAFT)
        + K.rect(-9, 8, 8, 66, 4, fill=W, opacity=0.25)
        + K.rect(-20, -6, 40, 20, 5, fill=K.GOLD, stroke="#5E3F0A", stroke_width=4),
        transform=f"translate({cx + (r + 18) * 0.7071},{cy + (r + 18) * 0.7071}) rotate(-45)",
    )
    body = K.group(
        handle
        + K.circle(cx, cy, r, fill="url(#gl)")
        + K.circle(cx, cy, r + 6, fill="none", stroke="#5E3F0A", stroke_width=24)
        + K.circle(cx, cy, r + 6, fill="none", stroke=K.GOLD, stroke_width=15)
        + K.path(K.arc_d(cx, cy, r + 6, 195, 255), fill="none", stroke=K.GOLD_LIGHT, stroke_width=5, stroke_linecap="round")
        + K.path(K.arc_d(cx, cy, r - 14, 200, 240), fill="none", stroke=W, stroke_width=7, stroke_linecap="round", opacity=0.8),
        filter="url(#sh)",
    )
    return K.Asset("UI/Hint/magnifier", w, h, body,
                   "hint magnifier: clear lens (160 px across) over the difference; the pivot is the lens centre",
                   pivot=[round(cx / w, 4), round(1 - cy / h, 4)], defs=defs)


def token():
    w = h = 120
    defs = (
        K.radial("tg", [(0, K.GOLD_LIGHT, 0.95), (0.45, K.GOLD, 0.55), (1, K.GOLD, 0)])
        + K.radial("gl", [(0, "#E9F7FC"), (1, "#9ED0E6")], cx=0.4, cy=0.35, r=0.7)
    )
    body = (
        K.circle(60, 60, 58, fill="url(#tg)")
        + K.group(
            K.rect(-6, 0, 12, 28, 5, fill="#4A2E18", stroke="#4A2E18", stroke_width=6) + K.rect(-6, 0, 12, 28, 5, fill=K.KRAFT),
            transform="translate(70,70) rotate(-45)")
        + K.circle(55, 55, 19, fill="url(#gl)", stroke="#5E3F0A", stroke_width=14)
        + K.circle(55, 55, 19, fill="none", stroke=K.GOLD, stroke_width=8)
        + K.path(K.arc_d(55, 55, 11, 195, 255), fill="none", stroke=W, stroke_width=4, stroke_linecap="round")
    )
    return K.Asset("UI/Hint/token", w, h, body, "flying hint token: glowing magnifier that flies from the hint button to the difference", defs=defs)


def guide_ring():
    w = h = 200
    defs = K.blur_filter("bl", 6)
    body = (
        K.circle(100, 100, 78, fill="none", stroke=K.GOLD_LIGHT, stroke_width=18, opacity=0.8, filter="url(#bl)")
        + K.circle(100, 100, 78, fill="none", stroke=W, stroke_width=8)
        + K.circle(100, 100, 78, fill="none", stroke=K.GOLD, stroke_width=3, stroke_dasharray="10 12")
    )
    return K.Asset("UI/Hint/guide_ring", w, h, body, "first-level guide: pulsing ring around the difference to tap", defs=defs)


def hand(pressed):
    w, h = 150, 190
    tip_x, tip_y = 50, 30
    fy = tip_y + (8 if pressed else 0)
    out = K.INK
    glove = K.WHITE
    shapes = [
        ("rect", (tip_x - 13, fy, 26, 92 - (fy - tip_y), 13)),
        ("rect", (tip_x - 18, 84, 86, 72, 24)),
        ("circle", (tip_x + 24, 92, 13)),
        ("circle", (tip_x + 46, 96, 13)),
        ("circle", (tip_x + 64, 104, 12)),
    ]
    thumb = K.path(f"M{tip_x - 20},{118} C{tip_x - 30},{108} {tip_x - 26},{96} {tip_x - 14},{100} L{tip_x + 14},{120} "
                   f"C{tip_x + 22},{126} {tip_x + 16},{138} {tip_x + 6},{134} Z",
                   fill=glove, stroke=out, stroke_width=5, stroke_linejoin="round")

    def draw(fill, sw):
        s = ""
        for kind, a in shapes:
            if kind == "rect":
                s += K.rect(*a, fill=fill, stroke=fill if sw else None, stroke_width=sw if sw else None)
            else:
                s += K.circle(*a, fill=fill, stroke=fill if sw else None, stroke_width=sw if sw else None)
        return s

    cuff = (
        K.rect(tip_x - 10, 150, 82, 34, 6, fill=K.NAVY, stroke=out, stroke_width=5)
        + K.rect(tip_x - 6, 154, 74, 6, 3, fill=W, opacity=0.2)
        + K.circle(tip_x + 56, 168, 5, fill=K.GOLD, stroke=out, stroke_width=2)
    )
    details = (
        K.path(f"M{tip_x + 12},{96} V{110}", stroke=K.SLATE_LIGHT, stroke_width=4, stroke_linecap="round")
        + K.path(f"M{tip_x + 35},{100} V{114}", stroke=K.SLATE_LIGHT, stroke_width=4, stroke_linecap="round")
        + K.path(f"M{tip_x + 56},{106} V{118}", stroke=K.SLATE_LIGHT, stroke_width=4, stroke_linecap="round")
        + K.rect(tip_x - 6, fy + 8, 5, 26, 2.5, fill=K.PAPER_SHADE)
    )
    body = draw(out, 10) + draw(glove, 0) + details + thumb + cuff
    if pressed:
        for a in (-150, -110, -70, -30):
            t = math.radians(a)
            body += K.line(tip_x + 18 * math.cos(t), tip_y - 4 + 18 * math.sin(t), tip_x + 28 * math.cos(t), tip_y - 4 + 28 * math.sin(t),
                           stroke=W, stroke_width=5, stroke_linecap="round")
    name = "guide_hand_pressed" if pressed else "guide_hand"
    purpose = ("pointing hand, pressed frame (tap lines at the fingertip)" if pressed
               else "pointing hand of the first-level guide and the home play button; the pivot is the fingertip")
    return K.Asset(f"UI/Hint/{name}", w, h, K.group(body, transform="translate(0,2)"), purpose,
                   pivot=[round(tip_x / w, 4), round(1 - (tip_y + 2) / h, 4)])


def assets():
    return [
        bar_bg(), time_plate(),
        fill("normal", [(0, K.GOLD_LIGHT), (0.5, K.GOLD), (1, "#C48A1E")], "#6E4B0E", "countdown fill, normal look (horizontal filled image, 10 px inside the trough)"),
        fill("warning", [(0, "#F07A62"), (0.5, K.RED_LIGHT), (1, K.RED)], "#5C0F09", "countdown fill, warning look (last minute)"),
        clock_face("normal", K.GOLD, "#5E3F0A", [(0, K.PAPER_LIGHT), (1, K.PAPER_SHADE)], K.INK),
        clock_face("warning", K.RED_LIGHT, "#560D07", [(0, "#FFF1EC"), (1, "#F3C4B8")], K.RED_DARK),
        pointer("normal", K.INK, K.INK),
        pointer("warning", K.RED_DARK, K.RED_DARK),
        warning_glow(), bottom_panel(), top_panel(),
        slot("empty"), slot("filled"), slot_star(), mark_found(), mark_wrong(),
        magnifier(), token(), guide_ring(), hand(False), hand(True),
    ]
