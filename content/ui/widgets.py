"""Panels, ribbons, buttons, counters, toast, spinner and the test-ad backdrop."""

import math

import kit as K

# Button colour sets: face light, face base, lip, outline.
BUTTON_COLOURS = {
    "green": ("#74CF7A", K.GREEN, K.GREEN_DARK, "#173F20"),
    "navy": ("#5B77A9", K.NAVY, K.NAVY_DEEP, "#0D1322"),
    "red": ("#EA5E49", K.RED, K.RED_DARK, "#560D07"),
    "gold": (K.GOLD_LIGHT, K.GOLD, K.GOLD_DARK, "#5E3F0A"),
    "grey": ("#CDD2DB", K.SLATE, K.SLATE_DARK, "#353A47"),
}


def raised(x, y, w, h, r, colours, idp, lip=K.LIP):
    """A raised rounded shape: outline, dark lip below, graded face and a top gloss."""
    light, base, dark, outline = colours
    defs = K.linear(f"{idp}face", [(0, light), (0.55, base), (1, base)])
    face_h = h - lip
    body = (
        K.rect(x - K.OUTLINE, y - K.OUTLINE, w + 2 * K.OUTLINE, h + 2 * K.OUTLINE, r + K.OUTLINE, fill=outline)
        + K.rect(x, y, w, h, r, fill=dark)
        + K.rect(x, y, w, face_h, r, fill=f"url(#{idp}face)")
        + K.rect(x + 10, y + 6, w - 20, min(38, face_h * 0.36), min(r - 6, 18), fill=K.WHITE, opacity=0.2)
    )
    return defs, body


def button(name, purpose):
    w, h = 240, 156
    defs, body = raised(12, 8, w - 24, 132, K.R_BUTTON, BUTTON_COLOURS[name], "b")
    return K.Asset(
        f"UI/button_{name}", w, h,
        K.group(body, filter="url(#sh)"), purpose,
        border=[56, 56, 56, 60], defs=defs + K.shadow_filter(),
    )


def round_button():
    w, h = 136, 148
    light, base, dark, outline = BUTTON_COLOURS["navy"]
    cx, cy, r = 68, 64, 56
    defs = K.linear("face", [(0, light), (0.6, base), (1, base)]) + K.shadow_filter()
    body = K.group(
        K.circle(cx, cy + K.LIP, r + K.OUTLINE, fill=outline)
        + K.circle(cx, cy, r + K.OUTLINE, fill=outline)
        + K.circle(cx, cy + K.LIP, r, fill=dark)
        + K.circle(cx, cy, r, fill="url(#face)")
        + K.circle(cx, cy, r - 7, fill="none", stroke=K.GOLD, stroke_width=4)
        + K.ellipse(cx, cy - 30, 30, 12, fill=K.WHITE, opacity=0.22),
        filter="url(#sh)",
    )
    return K.Asset("UI/button_round", w, h, body,
                   "round navy icon button (pause, settings, home, back); put a white glyph icon on its face, 10 px above the picture's centre",
                   defs=defs)


def close_button():
    w, h = 104, 112
    light, base, dark, outline = BUTTON_COLOURS["red"]
    cx, cy, r = 52, 48, 40
    defs = K.linear("face", [(0, light), (0.6, base), (1, base)]) + K.shadow_filter()
    k = 15
    glyph = (
        K.line(cx - k, cy - k, cx + k, cy + k, stroke=K.WHITE, stroke_width=10, stroke_linecap="round")
        + K.line(cx + k, cy - k, cx - k, cy + k, stroke=K.WHITE, stroke_width=10, stroke_linecap="round")
    )
    body = K.group(
        K.circle(cx, cy + 8, r + K.OUTLINE, fill=outline)
        + K.circle(cx, cy, r + K.OUTLINE, fill=outline)
        + K.circle(cx, cy + 8, r, fill=dark)
        + K.circle(cx, cy, r, fill="url(#face)")
        + K.ellipse(cx, cy - 22, 22, 8, fill=K.WHITE, opacity=0.25)
        + K.group(glyph, transform="translate(0,2)", opacity=0.3, stroke=K.SHADOW)
        + glyph,
        filter="url(#sh)",
    )
    return K.Asset("UI/button_close", w, h, body, "red round close button with a white cross (top-right corner of dialogs)", defs=defs)


def panel_frame():
    w = h = 200
    defs = K.shadow_filter(dy=8, blur=7, opacity=0.4)
    x, y, pw, ph = 16, 12, 168, 164
    body = K.group(
        K.rect(x - 4, y - 4, pw + 8, ph + 8, K.R_PANEL + 4, fill="#0D1322")
        + K.rect(x, y, pw, ph, K.R_PANEL, fill=K.NAVY)
        + K.rect(x + 4, y + 3, pw - 8, ph - 8, K.R_PANEL - 4, fill="none", stroke="#3E5684", stroke_width=3)
        + K.rect(x + 12, y + 12, pw - 24, ph - 24, K.R_PANEL - 12, fill="none", stroke=K.GOLD, stroke_width=3),
        filter="url(#sh)",
    )
    return K.Asset("UI/panel_frame", w, h, body,
                   "dialog body: navy card with a brass inner line; content area starts 40 px inside",
                   border=[64, 64, 64, 64], defs=defs)


def panel_paper():
    w = h = 120
    defs = K.linear("pp", [(0, K.PAPER_LIGHT), (1, K.PAPER)])
    body = (
        K.rect(2, 2, 116, 116, K.R_PAPER, fill=K.PAPER_EDGE)
        + K.rect(4, 4, 112, 112, K.R_PAPER - 2, fill=K.PAPER)
        + K.rect(4, 4, 112, 8, 0, fill="none")
        + K.rect(8, 8, 104, 104, K.R_PAPER - 6, fill="none", stroke=K.PAPER_SHADE, stroke_width=2)
    )
    return K.Asset("UI/panel_paper", w, h, body,
                   "paper sheet inside a dialog frame (texts, clue rows, offers)",
                   border=[36, 36, 36, 36], defs=defs)


def panel_inset():
    w = h = 96
    body = (
        K.rect(2, 2, 92, 92, K.R_SMALL, fill="#0D1322", opacity=0.55)
        + K.rect(2, 2, 92, 6, 3, fill="#000000", opacity=0.15)
        + K.rect(2, 2, 92, 92, K.R_SMALL, fill="none", stroke="#FFFFFF", stroke_opacity=0.12, stroke_width=2)
    )
    return K.Asset("UI/panel_inset", w, h, body,
                   "dark recessed well on the navy frame (counters, info rows, the level-screen bottom bar)",
                   border=[28, 28, 28, 28])


def ribbon():
    w, h = 360, 150
    defs = (
        K.linear("rb", [(0, "#E04A38"), (0.5, K.RED), (1, "#A81F14")])
        + K.shadow_filter(dy=5, blur=4, opacity=0.35)
    )
    top, bh = 18, 92
    tail_y = top + 30
    tails = (
        # left tail with notch, behind the band
        K.poly([(6, tail_y), (74, tail_y), (74, tail_y + bh), (6, tail_y + bh), (28, tail_y + bh / 2)],
               fill="#9E1C12", stroke="#560D07", stroke_width=4, stroke_linejoin="round")
        + K.poly([(w - 6, tail_y), (w - 74, tail_y), (w - 74, tail_y + bh), (w - 6, tail_y + bh),
                  (w - 28, tail_y + bh / 2)],
                 fill="#9E1C12", stroke="#560D07", stroke_width=4, stroke_linejoin="round")
        # folds
        + K.poly([(50, top + bh), (74, top + bh), (74, tail_y + bh)], fill="#5E0F08")
        + K.poly([(w - 50, top + bh), (w - 74, top + bh), (w - 74, tail_y + bh)], fill="#5E0F08")
    )
    band = (
        K.rect(48, top, w - 96, bh, 8, fill="url(#rb)", stroke="#560D07", stroke_width=4)
        + K.line(58, top + 10, w - 58, top + 10, stroke=K.GOLD_LIGHT, stroke_width=3, opacity=0.9)
        + K.line(58, top + bh - 10, w - 58, top + bh - 10, stroke=K.GOLD, stroke_width=3, opacity=0.9)
    )
    return K.Asset("UI/ribbon_title", w, h, K.group(tails + band, filter="url(#sh)"),
                   "red title ribbon with folded tails; stretch horizontally only (keep height 150); the band's centre is 11 px above the picture's centre",
                   border=[104, 74, 104, 74], defs=defs)


def counter_pill(name, fill_defs, fill, stroke, purpose):
    w, h = 200, 88
    body = (
        K.rect(4, 8, w - 8, 72, 36, fill="#000000", opacity=0.25)
        + K.rect(4, 4, w - 8, 72, 36, fill=fill, stroke=stroke, stroke_width=3)
        + K.rect(18, 10, w - 36, 14, 7, fill=K.WHITE, opacity=0.10)
    )
    return K.Asset(f"UI/{name}", w, h, body, purpose, border=[44, 44, 44, 42], defs=fill_defs)


def plus_badge():
    w = h = 64
    defs = K.linear("g", [(0, "#74CF7A"), (1, K.GREEN)])
    body = (
        K.circle(32, 33, 29, fill="#173F20")
        + K.circle(32, 31, 25, fill="url(#g)")
        + K.ellipse(32, 19, 14, 5, fill=K.WHITE, opacity=0.3)
        + K.line(32, 19, 32, 43, stroke=K.WHITE, stroke_width=8, stroke_linecap="round")
        + K.line(20, 31, 44, 31, stroke=K.WHITE, stroke_width=8, stroke_linecap="round")
    )
    return K.Asset("UI/badge_plus", w, h, body, "green \"+\" badge at the right end of a counter pill (opens the shop or lives dialog)", defs=defs)


def count_badge():
    w = h = 60
    defs = K.linear("cb", [(0, "#EA5E49"), (1, K.RED)])
    body = (
        K.circle(30, 31, 27, fill="#560D07")
        + K.circle(30, 30, 26, fill=K.WHITE)
        + K.circle(30, 30, 22, fill="url(#cb)")
        + K.ellipse(30, 20, 12, 5, fill=K.WHITE, opacity=0.3)
    )
    return K.Asset("UI/badge_count", w, h, body,
                   "red count badge on a button corner (free hints left); number white Open Sans Bold 32",
                   defs=defs)


def toast():
    w, h = 160, 104
    body = (
        K.rect(4, 10, w - 8, 88, 44, fill="#000000", opacity=0.25)
        + K.rect(4, 4, w - 8, 88, 44, fill=K.INK, opacity=0.94)
        + K.rect(4, 4, w - 8, 88, 44, fill="none", stroke=K.GOLD, stroke_width=3, opacity=0.8)
    )
    return K.Asset("UI/toast", w, h, body,
                   "toast banner behind a one-line message (white Open Sans Regular 36)",
                   border=[50, 52, 50, 50])


def spinner():
    w = h = 96
    dots = ""
    for i in range(10):
        a = math.radians(-90 + i * 36)
        dots += K.circle(48 + 34 * math.cos(a), 48 + 34 * math.sin(a), 4 + i * 0.55,
                         fill=K.WHITE, opacity=round(0.15 + 0.085 * i, 2))
    return K.Asset("UI/spinner", w, h, dots, "loading spinner: rotate it clockwise (white, tint as needed)")


def ad_backdrop():
    w = h = 240
    defs = K.linear("ad", [(0, "#1B2540"), (1, "#0C111E")])
    body = (
        K.rect(0, 0, w, h, 0, fill="url(#ad)")
        + K.rect(24, 24, w - 48, h - 48, 28, fill="none", stroke=K.GOLD, stroke_width=4, opacity=0.85)
        + K.rect(36, 36, w - 72, h - 72, 18, fill="none", stroke=K.GOLD, stroke_width=2, opacity=0.35)
    )
    return K.Asset("UI/ad_backdrop", w, h, body,
                   "full-screen backdrop of the test advertisement (stretch to the screen)",
                   border=[90, 90, 90, 90], defs=defs)


def ad_label():
    w, h = 280, 84
    defs = K.shadow_filter(dy=4, blur=3)
    body = K.group(
        K.rect(8, 6, w - 16, 68, 34, fill=K.GOLD, stroke="#5E3F0A", stroke_width=4)
        + K.rect(20, 12, w - 40, 16, 8, fill=K.WHITE, opacity=0.3)
        + K.text(w / 2, 55, "TEST AD", 38, K.INK, font=K.TITLE_FONT, letter_spacing=3),
        filter="url(#sh)",
    )
    return K.Asset("UI/ad_label", w, h, body, "\"TEST AD\" tag shown on the test advertisement", defs=defs)


def assets():
    pill_defs = K.linear("pf", [(0, "#24324F"), (1, K.NAVY_DEEP)])
    unl_defs = K.linear("pf", [(0, "#D6452F"), (1, K.RED_DARK)])
    return [
        panel_frame(), panel_paper(), panel_inset(), ribbon(),
        button("green", "primary \"go\" button (next, play, continue, claim); label white Open Sans Bold 48 with a 6 px outline in the button's outline colour (all button colours)"),
        button("navy", "secondary button (level list, cancel, no thanks)"),
        button("red", "danger button (quit, lose a life)"),
        button("gold", "coin-spend button (more time, refill)"),
        button("grey", "disabled or waiting button (video not ready)"),
        round_button(), close_button(),
        counter_pill("pill_counter", pill_defs, "url(#pf)", K.GOLD_DARK,
                     "coin and heart counter body; the 96 px icon overlaps its left end, a badge_plus its right end, the number (white Open Sans Bold 40) sits between; keep height 88"),
        counter_pill("pill_unlimited", unl_defs, "url(#pf)", K.GOLD,
                     "heart counter body while lives are unlimited"),
        plus_badge(), count_badge(), toast(), spinner(), ad_backdrop(), ad_label(),
    ]
