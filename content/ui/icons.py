"""Icons on a 96 px grid: white glyphs (tinted by the layout) and colour icons."""

import math

import kit as K

W = K.WHITE
S = K.GLYPH


def glyph(name, body, purpose, defs=""):
    return K.Asset(f"UI/Icons/{name}", 96, 96, body, "white glyph: " + purpose, defs=defs)


def colour(name, body, purpose, defs="", w=96, h=96):
    return K.Asset(f"UI/Icons/{name}", w, h, body, purpose, defs=defs)


def stroke(**kw):
    base = dict(fill="none", stroke=W, stroke_width=S, stroke_linecap="round", stroke_linejoin="round")
    base.update(kw)
    return base


def gear_d(cx, cy, r_out, r_in, teeth=8):
    pts = []
    step = 360 / teeth
    for i in range(teeth):
        a = -90 + i * step
        for da, r in ((-step * 0.30, r_in), (-step * 0.17, r_out), (step * 0.17, r_out), (step * 0.30, r_in)):
            t = math.radians(a + da)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return "M" + " L".join(f"{K.f(x)},{K.f(y)}" for x, y in pts) + " Z"


def speaker():
    return K.path("M14,38 H30 L50,20 V76 L30,58 H14 Z", fill=W, stroke=W, stroke_width=4, stroke_linejoin="round")


def notes():
    return (
        K.ellipse(30, 70, 13, 10, fill=W, transform="rotate(-20 30 70)")
        + K.ellipse(70, 62, 13, 10, fill=W, transform="rotate(-20 70 62)")
        + K.line(41, 68, 41, 22, stroke=W, stroke_width=8, stroke_linecap="round")
        + K.line(81, 60, 81, 14, stroke=W, stroke_width=8, stroke_linecap="round")
        + K.poly([(37, 18), (85, 8), (85, 24), (37, 34)], fill=W, stroke=W, stroke_width=4, stroke_linejoin="round")
    )


def slash_masked(content, mid):
    """A glyph crossed out by a slash with a cut-out gap around it."""
    defs = (
        f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="96" height="96">'
        + K.rect(0, 0, 96, 96, 0, fill=W)
        + K.line(12, 12, 84, 84, stroke="#000", stroke_width=S + 12, stroke_linecap="round")
        + "</mask>"
    )
    body = K.group(content, mask=f"url(#{mid})") + K.line(14, 14, 82, 82, **stroke())
    return defs, body


def glyphs():
    out = []
    out.append(glyph("pause", K.rect(22, 18, 18, 60, 6, fill=W) + K.rect(56, 18, 18, 60, 6, fill=W), "pause (level screen)"))
    out.append(glyph("play", K.poly([(34, 20), (78, 48), (34, 76)], fill=W, stroke=W, stroke_width=8, stroke_linejoin="round"),
                     "play triangle (continue, play button)"))
    gear_mask = (
        '<mask id="gm" maskUnits="userSpaceOnUse" x="0" y="0" width="96" height="96">'
        + K.rect(0, 0, 96, 96, 0, fill=W) + K.circle(48, 48, 13, fill="#000") + "</mask>"
    )
    out.append(glyph("settings", K.path(gear_d(48, 48, 42, 32, 8), fill=W, stroke=W, stroke_width=3, stroke_linejoin="round", mask="url(#gm)"),
                     "settings gear", defs=gear_mask))
    waves = K.path(K.arc_d(50, 48, 16, -50, 50), **stroke(stroke_width=8)) + K.path(K.arc_d(50, 48, 32, -50, 50), **stroke(stroke_width=8))
    out.append(glyph("sound_on", speaker() + waves, "sound effects on"))
    cross = K.line(62, 36, 84, 60, **stroke(stroke_width=8)) + K.line(84, 36, 62, 60, **stroke(stroke_width=8))
    out.append(glyph("sound_off", speaker() + cross, "sound effects off"))
    out.append(glyph("music_on", notes(), "music on"))
    d, b = slash_masked(notes(), "mm")
    out.append(glyph("music_off", b, "music off", defs=d))
    out.append(glyph("home", K.path("M48,14 L86,46 H76 V82 H58 V60 H38 V82 H20 V46 H10 Z", fill=W, stroke=W, stroke_width=6, stroke_linejoin="round"),
                     "home screen"))
    grid = "".join(K.rect(10 + c * 28, 10 + r * 28, 20, 20, 5, fill=W) for r in range(3) for c in range(3))
    out.append(glyph("levels", grid, "level list"))
    lock_mask = (
        '<mask id="lm" maskUnits="userSpaceOnUse" x="0" y="0" width="96" height="96">'
        + K.rect(0, 0, 96, 96, 0, fill=W) + K.circle(48, 58, 7, fill="#000")
        + K.rect(45, 58, 6, 14, 3, fill="#000") + "</mask>"
    )
    lock = K.path("M32,44 V34 A16,16 0 0 1 64,34 V44", **stroke()) + K.rect(20, 42, 56, 42, 10, fill=W, mask="url(#lm)")
    out.append(glyph("lock", lock, "lock (locked level)", defs=lock_mask))
    out.append(glyph("check", K.polyline([(20, 50), (40, 70), (78, 28)], **stroke(stroke_width=14)), "check mark (passed level, done)"))
    out.append(glyph("close", K.line(26, 26, 70, 70, **stroke(stroke_width=12)) + K.line(70, 26, 26, 70, **stroke(stroke_width=12)),
                     "cross (close, wrong)"))
    out.append(glyph("back", K.line(78, 48, 24, 48, **stroke(stroke_width=12)) + K.polyline([(44, 26), (22, 48), (44, 70)], **stroke(stroke_width=12)),
                     "back arrow (top-left of the level list and win dialog)"))
    out.append(glyph("arrow_left", K.polyline([(60, 16), (30, 48), (60, 80)], **stroke(stroke_width=14)), "page arrow to the previous chapter"))
    out.append(glyph("arrow_right", K.polyline([(36, 16), (66, 48), (36, 80)], **stroke(stroke_width=14)), "page arrow to the next chapter"))
    share = (
        K.line(70, 22, 26, 48, stroke=W, stroke_width=7) + K.line(26, 48, 70, 74, stroke=W, stroke_width=7)
        + K.circle(70, 22, 13, fill=W) + K.circle(26, 48, 13, fill=W) + K.circle(70, 74, 13, fill=W)
    )
    out.append(glyph("share", share, "share the app"))
    fb_mask = (
        '<mask id="fm" maskUnits="userSpaceOnUse" x="0" y="0" width="96" height="96">'
        + K.rect(0, 0, 96, 96, 0, fill=W)
        + "".join(K.circle(30 + i * 18, 41, 5.5, fill="#000") for i in range(3)) + "</mask>"
    )
    bubble = K.group(K.rect(10, 14, 76, 54, 18, fill=W) + K.poly([(26, 62), (22, 84), (48, 64)], fill=W, stroke=W, stroke_width=4, stroke_linejoin="round"),
                     mask="url(#fm)")
    out.append(glyph("feedback", bubble, "feedback / contact us", defs=fb_mask))
    thumb = (K.rect(10, 44, 18, 40, 5, fill=W)
             + K.path("M34,44 L49,16 C53,9 65,11 63,22 L59,40 H78 C87,40 91,48 87,55 L79,78 C77,82 73,84 68,84 H34 Z",
                      fill=W, stroke=W, stroke_width=3, stroke_linejoin="round"))
    out.append(glyph("thumb_up", thumb, "like the level"))
    out.append(glyph("thumb_down", K.group(thumb, transform="translate(0,96) scale(1,-1)"), "dislike the level"))
    return out


def coin():
    defs = (
        K.linear("cf", [(0, K.GOLD_LIGHT), (0.5, K.GOLD), (1, "#C98E22")])
        + K.linear("ci", [(0, "#D9A032"), (1, K.GOLD_LIGHT)])
    )
    star = K.poly(K.star_points(48, 49, 17, 7.5), fill="#B07E1E", stroke="#B07E1E", stroke_width=3, stroke_linejoin="round")
    star_hi = K.poly(K.star_points(48, 48, 17, 7.5), fill="#FBE6A2", stroke="#FBE6A2", stroke_width=3, stroke_linejoin="round")
    body = (
        K.circle(48, 50, 42, fill="#7A520F")
        + K.circle(48, 48, 42, fill="#7A520F")
        + K.circle(48, 48, 38, fill="url(#cf)")
        + K.circle(48, 48, 28, fill="url(#ci)", stroke="#B07E1E", stroke_width=3)
        + star + star_hi
        + K.path(K.arc_d(48, 48, 33, 200, 265), fill="none", stroke=W, stroke_width=5, stroke_linecap="round", opacity=0.7)
    )
    return colour("coin", body, "coin (counters, prices, rewards, fly-in)", defs)


HEART_OUT = "#6E130C"


def heart_parts(idp):
    defs = K.linear(f"{idp}hf", [(0, "#F0705C"), (0.55, K.RED_LIGHT), (1, K.RED)])
    d = K.heart_d(48, 50, 0.88)
    outline = K.path(d, fill=HEART_OUT, stroke=HEART_OUT, stroke_width=9, stroke_linejoin="round")
    fill = K.path(d, fill=f"url(#{idp}hf)")
    shine = K.ellipse(32, 33, 9, 5.5, fill=W, opacity=0.55, transform="rotate(-35 32 33)")
    return defs, d, outline + fill + shine


def heart():
    defs, _, body = heart_parts("h")
    return colour("heart", body, "heart (lives counter: the count is written on it in white Open Sans Bold 40)", defs)


ZIG = [(48, 20), (43, 34), (52, 45), (44, 56), (50, 67), (48, 86)]


def heart_half(side):
    defs, d, body = heart_parts("h")
    if side == "left":
        region = [(0, 0), (48, 0)] + ZIG + [(48, 96), (0, 96)]
        dx, rot = -3, -6
    else:
        region = [(48, 0), (96, 0), (96, 96), (48, 96)] + ZIG[::-1]
        dx, rot = 3, 6
    defs += f'<clipPath id="cp">{K.poly(region)}</clipPath>'
    defs += f'<clipPath id="hc">{K.path(d, stroke="#000", stroke_width=9)}</clipPath>'
    crack = K.polyline(ZIG, fill="none", stroke=HEART_OUT, stroke_width=5, stroke_linejoin="round", clip_path="url(#hc)")
    content = K.group(K.group(body + crack, clip_path="url(#cp)"), transform=f"translate({dx},0) rotate({rot} 48 82)")
    return colour(f"heart_half_{side}", content,
                  f"{side} half of the broken heart: same 96 × 96 frame as the heart, so it replaces it in place", defs)


def hint():
    defs = K.radial("gl", [(0, "#E9F7FC"), (0.7, "#A9D9EC"), (1, "#7FBFD9")], cx=0.4, cy=0.35, r=0.7)
    handle = K.group(
        K.rect(-8, 0, 16, 40, 7, fill="#4A2E18", stroke="#4A2E18", stroke_width=8)
        + K.rect(-8, 0, 16, 40, 7, fill=K.KRAFT)
        + K.rect(-4, 4, 5, 30, 2, fill=W, opacity=0.3),
        transform="translate(58,58) rotate(-45)",
    )
    body = (
        handle
        + K.circle(40, 40, 28, fill="url(#gl)", stroke="#5E3F0A", stroke_width=19)
        + K.circle(40, 40, 28, fill="none", stroke=K.GOLD, stroke_width=11)
        + K.path(K.arc_d(40, 40, 28, 200, 250), fill="none", stroke=K.GOLD_LIGHT, stroke_width=4, stroke_linecap="round")
        + K.path(K.arc_d(40, 40, 16, 195, 255), fill="none", stroke=W, stroke_width=5, stroke_linecap="round", opacity=0.9)
    )
    return colour("hint", body, "hint magnifier (hint button, hint counters)", defs)


def clock():
    defs = K.radial("cf", [(0, K.PAPER_LIGHT), (1, K.PAPER_SHADE)], cy=0.4)
    ticks = ""
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (22, 29) if i % 3 == 0 else (25, 29)
        ticks += K.line(48 + r0 * math.cos(a), 52 + r0 * math.sin(a), 48 + r1 * math.cos(a), 52 + r1 * math.sin(a),
                        stroke=K.INK, stroke_width=3 if i % 3 == 0 else 2, stroke_linecap="round")
    body = (
        K.rect(40, 6, 16, 10, 3, fill=K.GOLD, stroke="#5E3F0A", stroke_width=3)
        + K.circle(48, 52, 38, fill="#0D1322")
        + K.circle(48, 52, 34, fill=K.NAVY)
        + K.circle(48, 52, 30, fill="url(#cf)")
        + ticks
        + K.line(48, 52, 48, 32, stroke=K.INK, stroke_width=5, stroke_linecap="round")
        + K.line(48, 52, 62, 58, stroke=K.RED, stroke_width=4, stroke_linecap="round")
        + K.circle(48, 52, 4.5, fill=K.INK)
    )
    return colour("clock", body, "stopwatch (time offers, the wrong-tap penalty flight)", defs)


def star(name, fill_defs, fill, outline, shine, purpose):
    pts = K.star_points(48, 51, 43, 20)
    body = (
        K.poly(pts, fill=outline, stroke=outline, stroke_width=10, stroke_linejoin="round")
        + K.poly(pts, fill=fill, stroke=fill, stroke_width=2, stroke_linejoin="round")
    )
    if shine:
        body += K.poly([(48, 20), (56, 40), (48, 46), (40, 40)], fill=W, opacity=0.45, stroke=W, stroke_width=2, stroke_linejoin="round")
    return colour(name, body, purpose, fill_defs)


def infinity():
    d = "M48,48 C40,36 30,30 22,30 C12,30 6,39 6,48 C6,57 12,66 22,66 C30,66 40,60 48,48 C56,36 66,30 74,30 C84,30 90,39 90,48 C90,57 84,66 74,66 C66,66 56,60 48,48 Z"
    body = (
        K.path(d, fill="none", stroke="#5E3F0A", stroke_width=18, stroke_linejoin="round")
        + K.path(d, fill="none", stroke=K.GOLD, stroke_width=10, stroke_linejoin="round")
        + K.path("M14,44 C16,38 20,36 24,36", fill="none", stroke=K.GOLD_LIGHT, stroke_width=3, stroke_linecap="round")
    )
    return colour("infinity", body, "unlimited lives mark (on the heart counter and lives dialog)")


def video():
    defs = K.linear("vf", [(0, "#EA5E49"), (1, K.RED)])
    body = (
        K.rect(6, 20, 84, 60, 16, fill="#560D07")
        + K.rect(6, 16, 84, 60, 16, fill="#560D07")
        + K.rect(10, 20, 76, 52, 12, fill="url(#vf)")
        + K.rect(18, 24, 60, 10, 5, fill=W, opacity=0.22)
        + K.poly([(40, 32), (62, 46), (40, 60)], fill=W, stroke=W, stroke_width=6, stroke_linejoin="round")
    )
    return colour("video", body, "video advertisement badge (buttons that play a rewarded video)", defs)


def key():
    body = K.group(
        K.group(
            K.circle(30, 48, 20, fill="none", stroke="#5E3F0A", stroke_width=16)
            + K.path("M48,48 H86 M72,48 V62 M82,48 V58", fill="none", stroke="#5E3F0A", stroke_width=16, stroke_linecap="round", stroke_linejoin="round")
            + K.circle(30, 48, 20, fill="none", stroke=K.GOLD, stroke_width=9)
            + K.path("M48,48 H86 M72,48 V62 M82,48 V58", fill="none", stroke=K.GOLD, stroke_width=9, stroke_linecap="round", stroke_linejoin="round")
            + K.path(K.arc_d(30, 48, 20, 190, 250), fill="none", stroke=K.GOLD_LIGHT, stroke_width=3, stroke_linecap="round"),
            transform="rotate(-30 48 48)",
        )
    )
    return colour("key", body, "brass key (clue found, case file)")


def assets():
    gold = K.linear("sf", [(0, K.GOLD_LIGHT), (0.6, K.GOLD), (1, "#CF9526")])
    grey = K.linear("sf", [(0, "#D5DAE3"), (1, K.SLATE_LIGHT)])
    return glyphs() + [
        coin(), heart(), heart_half("left"), heart_half("right"), hint(), clock(),
        star("star", gold, "url(#sf)", "#7A520F", True, "gold star (rating, passed levels, rewards)"),
        star("star_empty", grey, "url(#sf)", K.SLATE_DARK, False, "empty star (rating dialog before a choice)"),
        infinity(), video(), key(),
    ]
