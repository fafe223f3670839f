"""Case file, clue frames, the CASE CLOSED stamp, mission paper and the level card."""

import math

import kit as K

W = K.WHITE


def folder(name, face_stops, edge, crease, extra, purpose):
    w, h = 480, 420
    defs = K.linear("ff", face_stops, y1=12, y2=h - 20, units="userSpaceOnUse") + K.shadow_filter(dy=8, blur=7, opacity=0.4)
    tab = f"M24,56 V30 Q24,12 42,12 H186 Q200,12 206,24 L220,52 Z"
    body = K.group(
        K.path(tab, fill=edge, stroke=edge, stroke_width=8, stroke_linejoin="round")
        + K.rect(12, 44, w - 24, h - 64, K.R_PAPER, fill=edge)
        + K.path(tab, fill="url(#ff)")
        + K.rect(16, 48, w - 32, h - 72, K.R_PAPER - 4, fill="url(#ff)")
        + K.rect(16, 80, w - 32, 3, 0, fill=crease, opacity=0.55)
        + K.rect(16, 83, w - 32, 2, 0, fill=W, opacity=0.35)
        + extra,
        filter="url(#sh)",
    )
    return K.Asset(f"UI/Case/{name}", w, h, body, purpose, border=[228, 48, 40, 96], defs=defs)


def clue_frame():
    w = h = 120
    defs = K.shadow_filter(dy=4, blur=3, opacity=0.35)
    corner = "#5A3A22"
    corners = (
        K.poly([(6, 6), (30, 6), (6, 30)], fill=corner)
        + K.poly([(w - 6, 6), (w - 30, 6), (w - 6, 30)], fill=corner)
        + K.poly([(6, h - 10), (30, h - 10), (6, h - 34)], fill=corner)
        + K.poly([(w - 6, h - 10), (w - 30, h - 10), (w - 6, h - 34)], fill=corner)
    )
    body = K.group(
        K.rect(8, 8, w - 16, h - 20, K.R_DOC, fill=K.PAPER_LIGHT, stroke=K.PAPER_EDGE, stroke_width=2)
        + K.rect(16, 16, w - 32, h - 36, 3, fill="none", stroke=K.PAPER_SHADE, stroke_width=2)
        + corners
        + K.line(9, 26, 26, 9, stroke=W, stroke_width=2, opacity=0.3),
        filter="url(#sh)",
    )
    return K.Asset("UI/Case/clue_frame", w, h, body,
                   "frame behind a collected clue (photo card with mounting corners): 300 × 320 in the case file, 96 × 96 in the win dialog",
                   border=[34, 38, 34, 34], defs=defs)


def clue_slot():
    w = h = 120
    body = (
        K.rect(6, 6, w - 12, h - 12, K.R_SMALL, fill=K.KRAFT_DARK, opacity=0.28)
        + K.rect(6, 6, w - 12, 10, 5, fill="#000000", opacity=0.12)
        + K.rect(7, 7, w - 14, h - 14, K.R_SMALL - 1, fill="none", stroke=K.KRAFT_DARK, stroke_width=2, opacity=0.5)
    )
    return K.Asset("UI/Case/clue_slot", w, h, body,
                   "recessed backdrop of a clue slot; an uncollected clue shows on it as a dark silhouette",
                   border=[32, 32, 32, 32])


def stamp():
    w, h = 600, 280
    ink = K.RED
    defs = (
        '<filter id="ink" x="-5%" y="-5%" width="110%" height="110%">'
        '<feTurbulence type="fractalNoise" baseFrequency="0.09" numOctaves="3" seed="7" result="n"/>'
        '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -9 6.1" result="m"/>'
        '<feComposite in="SourceGraphic" in2="m" operator="in" result="c"/>'
        '<feTurbulence type="fractalNoise" baseFrequency="0.04" numOctaves="2" seed="3" result="d"/>'
        '<feDisplacementMap in="c" in2="d" scale="3" xChannelSelector="R" yChannelSelector="G"/>'
        "</filter>"
    )
    inner = (
        K.rect(36, 50, 528, 180, 24, fill="none", stroke=ink, stroke_width=12)
        + K.rect(54, 68, 492, 144, 12, fill="none", stroke=ink, stroke_width=4)
        + K.text(300, 170, "CASE CLOSED", 68, ink, font=K.TITLE_FONT, letter_spacing=1)
        + "".join(K.poly(K.star_points(x, 98, 9, 4), fill=ink) for x in (270, 300, 330))
        + K.line(120, 190, 480, 190, stroke=ink, stroke_width=3)
    )
    body = K.group(K.group(inner, transform="rotate(-8 300 140)"), filter="url(#ink)", opacity=0.92)
    return K.Asset("UI/Case/stamp_closed", w, h, body,
                   "red rubber stamp \"CASE CLOSED\" (closing view; slams from scale 3 to 1)", defs=defs)


def mission_paper():
    w, h = 240, 200
    defs = K.shadow_filter(dy=4, blur=3, opacity=0.3)
    clip = K.group(
        K.path("M46,66 V18 A11,11 0 0 1 68,18 V58 A6,6 0 0 1 56,58 V26", fill="none", stroke="#5F6B80", stroke_width=5, stroke_linecap="round")
        + K.path("M46,66 V18 A11,11 0 0 1 68,18 V58 A6,6 0 0 1 56,58 V26", fill="none", stroke="#C9D0DC", stroke_width=2, stroke_linecap="round"),
        transform="rotate(-8 56 40)",
    )
    body = K.group(
        K.rect(12, 24, w - 24, h - 40, K.R_DOC, fill=K.PAPER_LIGHT, stroke=K.PAPER_EDGE, stroke_width=2)
        + K.rect(12, 24, w - 24, 6, 3, fill=K.RED, opacity=0.85),
        filter="url(#sh)",
    ) + clip
    return K.Asset("UI/Case/mission_paper", w, h, body,
                   "typed memo sheet with a paper clip behind the opening view's mission text (ink Open Sans Regular 38)",
                   border=[84, 40, 40, 76], defs=defs)


def card_bar_frame():
    w, h = 120, 52
    body = (
        K.rect(2, 2, w - 4, h - 4, 24, fill="#0D1322", stroke=K.GOLD_DARK, stroke_width=3)
        + K.rect(8, 7, w - 16, 8, 4, fill="#000000", opacity=0.4)
    )
    return K.Asset("UI/LevelCard/bar_frame", w, h, body,
                   "level card loading bar frame (shown about 700 × 52); mask its content to it",
                   border=[28, 26, 28, 26])


def card_bar_segment():
    w, h = 240, 32
    defs = K.linear("sg", [(0, K.GOLD, 0), (0.3, K.GOLD, 0.9), (0.5, K.GOLD_LIGHT, 1), (0.7, K.GOLD, 0.9), (1, K.GOLD, 0)], x2=1, y2=0)
    body = (
        K.rect(0, 4, w, h - 8, 12, fill="url(#sg)")
        + K.rect(40, 8, w - 80, 6, 3, fill=W, opacity=0.5)
    )
    return K.Asset("UI/LevelCard/bar_segment", w, h, body, "bright moving segment of the level card's bar (sweeps left to right)", defs=defs)


def card_emblem():
    w = h = 320
    c = 160
    defs = (
        K.radial("em", [(0, "#3B5183"), (1, K.NAVY_DEEP)])
        + K.linear("br", [(0, K.GOLD_LIGHT), (0.5, K.GOLD), (1, K.GOLD_DARK)])
        + K.shadow_filter(dy=6, blur=6, opacity=0.45)
    )
    ticks = ""
    for i in range(24):
        a = math.radians(i * 15)
        ticks += K.line(c + 118 * math.cos(a), c + 118 * math.sin(a), c + 128 * math.cos(a), c + 128 * math.sin(a),
                        stroke=K.GOLD_DARK, stroke_width=4, stroke_linecap="round")
    lens = K.group(
        K.rect(-12, 0, 24, 64, 10, fill=K.KRAFT, stroke="#3A2312", stroke_width=5)
        + K.rect(-14, -4, 28, 14, 4, fill=K.GOLD, stroke="#5E3F0A", stroke_width=3),
        transform=f"translate({c + 40},{c + 40}) rotate(-45)",
    ) + K.circle(c - 10, c - 10, 46, fill="#A9D9EC", fill_opacity=0.25, stroke="#5E3F0A", stroke_width=20) \
      + K.circle(c - 10, c - 10, 46, fill="none", stroke=K.GOLD, stroke_width=12) \
      + K.path(K.arc_d(c - 10, c - 10, 30, 200, 250), fill="none", stroke=W, stroke_width=6, stroke_linecap="round", opacity=0.8)
    body = K.group(
        K.circle(c, c, 146, fill="#5E3F0A")
        + K.circle(c, c, 141, fill="url(#br)")
        + K.circle(c, c, 130, fill="url(#em)", stroke="#5E3F0A", stroke_width=4)
        + ticks + lens,
        filter="url(#sh)",
    )
    return K.Asset("UI/LevelCard/emblem", w, h, body, "brass badge with a magnifier above the level card's chapter title", defs=defs)


def assets():
    manila = [(0, "#F1D59E"), (1, K.MANILA)]
    kraft = [(0, "#C79A63"), (1, K.KRAFT)]
    closed_extra = (
        K.rect(16, 360, 448, 12, 0, fill=K.RED, opacity=0.9)
        + K.rect(16, 372, 448, 3, 0, fill=K.RED_DARK, opacity=0.6)
    )
    return [
        folder("folder_cover", manila, K.MANILA_DARK, K.MANILA_DARK, "",
               "case file cover (opening view): manila folder with its tab top-left; content 40 px inside, below the crease at 96"),
        folder("folder_closed", kraft, K.KRAFT_DARK, K.KRAFT_DARK, closed_extra,
               "case file cover of the closing view: kraft folder with a red band near the bottom edge, same borders as folder_cover"),
        clue_frame(), clue_slot(), stamp(), mission_paper(),
        card_bar_frame(), card_bar_segment(), card_emblem(),
    ]
