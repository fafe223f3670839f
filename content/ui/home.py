"""Home screen (office at dusk, play button, logo), level list pieces and particle effects."""

import math

import kit as K

W = K.WHITE
BG_W, BG_H = 1080, 2340


def skyline(y0):
    """City silhouettes seen through the window, with a few lit windows."""
    far = [(0, 150), (60, 110), (130, 170), (190, 90), (250, 140), (320, 60), (360, 120), (430, 40),
           (470, 130), (540, 100), (600, 150), (660, 70), (720, 120)]
    near = [(0, 80), (90, 40), (170, 110), (240, 20), (330, 90), (400, 60), (470, 130), (560, 30), (640, 100), (720, 70)]
    s = ""
    for i, (x, top) in enumerate(far):
        nx = far[i + 1][0] if i + 1 < len(far) else 740
        s += K.rect(x, y0 - 260 + top, nx - x + 2, 400, 0, fill="#3A3560")
    for i, (x, top) in enumerate(near):
        nx = near[i + 1][0] if i + 1 < len(near) else 740
        s += K.rect(x, y0 - 170 + top, nx - x + 2, 400, 0, fill="#1F1F3C")
        # lit windows on the near towers, in a fixed pattern
        for r in range(3):
            for c in range(max(1, (nx - x) // 28)):
                if (i * 7 + r * 3 + c * 5) % 4 == 0:
                    s += K.rect(x + 10 + c * 26, y0 - 150 + top + r * 34, 10, 14, 1, fill="#F6C76A", opacity=0.85)
    # the spire that makes the skyline read as a city
    s += K.poly([(420, y0 - 220), (432, y0 - 330), (444, y0 - 220)], fill="#3A3560")
    return s


def background():
    defs = (
        K.linear("wall", [(0, "#1A2340"), (0.55, "#24304F"), (1, "#1A2038")], units="objectBoundingBox")
        + K.linear("sky", [(0, "#232755"), (0.35, "#4E3F78"), (0.62, "#B2607A"), (0.82, "#EE9A58"), (1, "#F7C872")])
        + K.radial("sun", [(0, "#FFE8A8", 0.95), (0.4, "#FBC86E", 0.5), (1, "#F59B55", 0)])
        + K.radial("spill", [(0, "#6E7FB0", 0.22), (1, "#6E7FB0", 0)])
        + K.radial("lamp", [(0, "#FFD98A", 0.55), (0.5, "#F2B15A", 0.18), (1, "#F2B15A", 0)])
        + K.radial("vig", [(0.55, "#000000", 0), (1, "#000000", 0.55)], r=0.75)
        + K.linear("desk", [(0, "#7A4A2A"), (1, "#4E2D18")])
        + K.linear("deskfront", [(0, "#45261A"), (1, "#26140C")])
        + K.linear("shade", [(0, "#2F7A4F"), (1, "#1C5234")])
        + K.linear("cork", [(0, "#B98552"), (1, "#9C6C3E")])
        + '<clipPath id="win"><rect x="180" y="840" width="720" height="630"/></clipPath>'
        + K.blur_filter("soft", 18)
        + K.blur_filter("soft2", 6)
    )
    s = K.rect(0, 0, BG_W, BG_H, 0, fill="url(#wall)")
    # wallpaper stripes, picture rail
    for x in range(0, BG_W, 90):
        s += K.rect(x, 0, 44, 1760, 0, fill="#FFFFFF", opacity=0.025)
    s += K.rect(0, 300, BG_W, 14, 0, fill="#2E3C60") + K.rect(0, 314, BG_W, 6, 0, fill="#11182A")
    s += K.ellipse(540, 640, 520, 300, fill="url(#spill)")
    # wainscot below the window line
    s += K.rect(0, 1540, BG_W, 220, 0, fill="#162036")
    s += K.rect(0, 1540, BG_W, 10, 0, fill="#2B3A5E")
    for x in range(30, BG_W, 210):
        s += K.rect(x, 1575, 160, 150, 10, fill="none", stroke="#2A3858", stroke_width=6)
    # window light on the wall
    s += K.poly([(180, 1470), (900, 1470), (1040, 1760), (40, 1760)], fill="#F7C872", opacity=0.05)

    # window: sky, sun, moon, stars, city, blinds, frame (x 180..900, y 840..1470)
    top, bottom = 840, 1470
    win = (
        K.rect(180, top, 720, bottom - top, 0, fill="url(#sky)")
        + K.circle(560, 1380, 230, fill="url(#sun)")
        + "".join(K.circle(x, y, r, fill=W, opacity=o) for x, y, r, o in
                  ((250, 1110, 2.5, 0.8), (330, 1150, 1.8, 0.6), (450, 1100, 2, 0.7), (620, 1130, 2.6, 0.8),
                   (700, 1180, 1.8, 0.6), (860, 1120, 2.2, 0.7), (300, 1200, 1.6, 0.5), (850, 1200, 1.6, 0.5)))
        + K.path("M770,1110 A40,40 0 1 0 808,1168 A31,31 0 1 1 770,1110 Z", fill="#FCEFC8", opacity=0.9)
        + K.group(skyline(bottom), transform="translate(180,0)")
    )
    s += K.group(win, clip_path="url(#win)")
    # blinds pulled a third of the way down
    for i in range(7):
        y = top + 8 + i * 30
        s += K.rect(184, y, 712, 22, 3, fill="#D9C8A4")
        s += K.rect(184, y + 16, 712, 6, 3, fill="#A8926A")
    s += K.rect(184, top + 218, 712, 14, 4, fill="#8C7552")
    s += K.line(300, top, 300, top + 220, stroke="#6E5A3C", stroke_width=3)
    s += K.line(780, top, 780, top + 220, stroke="#6E5A3C", stroke_width=3)
    s += K.line(860, top + 230, 860, top + 380, stroke="#6E5A3C", stroke_width=3) + K.circle(860, top + 386, 7, fill="#8C7552")
    # frame and mullions
    frame = "#3B2416"
    s += K.rect(160, top - 20, 760, bottom - top + 40, 8, fill="none", stroke=frame, stroke_width=40)
    s += K.rect(160, top - 20, 760, bottom - top + 40, 8, fill="none", stroke="#5A3A24", stroke_width=8)
    s += K.rect(530, top, 20, bottom - top, 0, fill=frame) + K.rect(180, 1150, 720, 20, 0, fill=frame)
    s += K.rect(130, bottom + 10, 820, 40, 6, fill="#5A3A24") + K.rect(130, bottom + 42, 820, 10, 0, fill="#2E1B10")

    # cork board, left wall
    board = (
        K.rect(-40, 820, 150, 460, 10, fill="url(#cork)", stroke="#4A2E18", stroke_width=14)
        + K.rect(10, 880, 70, 86, 2, fill=K.PAPER_LIGHT, transform="rotate(-6 45 923)")
        + K.rect(18, 888, 54, 54, 0, fill="#51607E", transform="rotate(-6 45 923)")
        + K.rect(-10, 1020, 76, 60, 2, fill=K.PAPER, transform="rotate(5 28 1050)")
        + K.rect(14, 1140, 70, 90, 2, fill=K.PAPER_LIGHT, transform="rotate(-3 49 1185)")
        + K.rect(22, 1148, 54, 58, 0, fill="#7D5A4E", transform="rotate(-3 49 1185)")
        + K.polyline([(46, 884), (24, 1026), (52, 1146)], fill="none", stroke=K.RED, stroke_width=4)
        + K.circle(46, 884, 8, fill=K.RED) + K.circle(24, 1026, 8, fill=K.RED) + K.circle(52, 1146, 8, fill=K.RED)
    )
    s += board
    # wall clock, right wall
    s += (K.circle(1010, 900, 62, fill="#3B2416") + K.circle(1010, 900, 50, fill=K.PAPER)
          + K.line(1010, 900, 1010, 862, stroke=K.INK, stroke_width=6, stroke_linecap="round")
          + K.line(1010, 900, 1036, 910, stroke=K.INK, stroke_width=5, stroke_linecap="round")
          + K.circle(1010, 900, 6, fill=K.INK))
    # coat rack with hat and trench coat, right
    s += (K.rect(1000, 1060, 14, 700, 6, fill="#3B2416")
          + K.path("M960,1150 C990,1130 1030,1130 1060,1150 L1090,1560 C1060,1600 960,1600 930,1560 Z", fill="#8B6A45")
          + K.path("M1010,1150 L990,1330 L1010,1560", fill="none", stroke="#6D5134", stroke_width=6)
          + K.rect(975, 1330, 70, 16, 6, fill="#6D5134")
          + K.ellipse(1008, 1100, 80, 16, fill="#2A2A38") + K.path("M958,1100 C960,1040 1056,1040 1058,1100 Z", fill="#2A2A38")
          + K.rect(958, 1084, 100, 12, 0, fill="#6B1E18"))

    # desk lamp glow, then the desk
    s += K.ellipse(250, 1760, 420, 300, fill="url(#lamp)")
    s += K.rect(-20, 1760, 1120, 70, 8, fill="url(#desk)")
    s += K.rect(-20, 1760, 1120, 6, 0, fill="#A06A3E")
    s += K.rect(0, 1826, BG_W, BG_H - 1826, 0, fill="url(#deskfront)")
    for x in (60, 560):
        s += K.rect(x, 1880, 460, 200, 10, fill="none", stroke="#1A0D07", stroke_width=6)
        s += K.rect(x + 200, 1970, 60, 14, 7, fill=K.GOLD_DARK)
    s += K.rect(0, 2220, BG_W, 120, 0, fill="#1A0D07")

    # banker's lamp on the left of the desk
    s += (K.ellipse(250, 1760, 90, 14, fill="#000000", opacity=0.35)
          + K.rect(190, 1728, 120, 32, 10, fill=K.GOLD_DARK) + K.rect(240, 1560, 16, 170, 6, fill=K.GOLD)
          + K.path("M120,1580 C130,1500 370,1500 380,1580 Z", fill="url(#shade)")
          + K.rect(116, 1574, 268, 14, 7, fill=K.GOLD)
          + K.ellipse(250, 1596, 110, 14, fill="#FFE7A6", opacity=0.9))
    # case files, hat and magnifier on the right of the desk
    s += (K.rect(640, 1716, 300, 46, 6, fill=K.MANILA_DARK) + K.rect(650, 1690, 290, 30, 6, fill=K.MANILA)
          + K.rect(632, 1666, 300, 30, 6, fill="#E0B872") + K.rect(660, 1672, 80, 10, 2, fill=K.RED, opacity=0.8)
          + K.ellipse(790, 1660, 150, 22, fill="#2A2A38") + K.path("M700,1660 C700,1560 880,1560 880,1660 Z", fill="#33333F")
          + K.rect(700, 1630, 180, 18, 0, fill="#6B1E18")
          + K.group(K.rect(-10, 0, 20, 80, 8, fill=K.KRAFT) + K.circle(0, -44, 40, fill="#A9D9EC", fill_opacity=0.35, stroke=K.GOLD, stroke_width=12),
                    transform="translate(520,1736) rotate(-70)"))
    s += K.group(K.rect(420, 1700, 56, 62, 8, fill=K.PAPER_LIGHT) + K.path("M476,1714 C500,1714 500,1746 476,1746", fill="none", stroke=K.PAPER_LIGHT, stroke_width=8)
                 + K.path("M436,1690 C430,1676 446,1670 440,1656 M456,1690 C450,1676 466,1670 460,1656", fill="none", stroke=W, stroke_width=4, opacity=0.4, stroke_linecap="round"))

    s += K.rect(0, 0, BG_W, BG_H, 0, fill="url(#vig)")
    return K.Asset("UI/Home/background", BG_W, BG_H, s,
                   "home screen illustration: detective office at dusk; 1080 × 2340 centred, so a 1080 × 1920 screen crops 210 top and bottom (keep logo at y 300–700 and the play button at y 1300–1560 of the 1920 canvas)",
                   defs=defs)


def play_button():
    w, h = 620, 236
    defs = (
        K.linear("pf", [(0, "#7ED884"), (0.5, K.GREEN), (1, "#2F8140")])
        + K.linear("rim", [(0, K.GOLD_LIGHT), (1, K.GOLD_DARK)])
        + K.shadow_filter(dy=8, blur=7, opacity=0.45)
    )
    body = K.group(
        K.rect(10, 8, 600, 206, 103, fill="#5E3F0A")
        + K.rect(14, 12, 592, 198, 99, fill="url(#rim)")
        + K.rect(28, 26, 564, 170, 85, fill="#173F20")
        + K.rect(32, 30, 556, 162, 81, fill=K.GREEN_DARK)
        + K.rect(32, 30, 556, 150, 75, fill="url(#pf)")
        + K.rect(70, 40, 480, 46, 23, fill=W, opacity=0.22),
        filter="url(#sh)",
    )
    return K.Asset("UI/Home/play_button", w, h, body,
                   "big home play button (green face in a brass rim); label \"PLAY\" white Roboto Slab Bold 84, level line below in Open Sans Bold 36",
                   defs=defs)


def play_glow():
    w, h = 820, 420
    defs = K.radial("gg", [(0, K.GOLD_LIGHT, 0.85), (0.45, K.GOLD, 0.35), (1, K.GOLD, 0)])
    return K.Asset("UI/Home/play_glow", w, h, K.ellipse(w / 2, h / 2, w / 2, h / 2, fill="url(#gg)"),
                   "warm glow behind the play button (fades and scales with its animation)", defs=defs)


def play_shine():
    w, h = 120, 240
    defs = K.linear("sh", [(0, W, 0), (0.5, W, 0.75), (1, W, 0)], x2=1, y2=0)
    body = K.poly([(50, 0), (120, 0), (70, 240), (0, 240)], fill="url(#sh)")
    return K.Asset("UI/Home/play_shine", w, h, body,
                   "shine bar that sweeps across the play button; mask it with the button face (556 × 162)", defs=defs)


def logo():
    w, h = 960, 380
    defs = (
        K.linear("lg", [(0, "#FFF0B8"), (0.45, K.GOLD_LIGHT), (0.55, K.GOLD), (1, "#C4891E")])
        + K.shadow_filter(dy=10, blur=8, opacity=0.5)
        + K.linear("rb", [(0, "#E04A38"), (1, "#A81F14")])
    )
    word = "Casebook"
    size = 176
    x, y = 440, 226
    mag = K.group(
        K.rect(-14, 0, 28, 84, 12, fill=K.KRAFT, stroke=K.INK, stroke_width=8)
        + K.rect(-18, -4, 36, 20, 6, fill=K.GOLD, stroke=K.INK, stroke_width=6)
        + K.circle(0, -66, 58, fill="#A9D9EC", fill_opacity=0.3, stroke=K.INK, stroke_width=30)
        + K.circle(0, -66, 58, fill="none", stroke=K.GOLD, stroke_width=16)
        + K.path(K.arc_d(0, -66, 40, 200, 250), fill="none", stroke=W, stroke_width=8, stroke_linecap="round", opacity=0.85),
        transform="translate(890,150) rotate(-35) scale(0.82)",
    )
    band = (
        K.poly([(90, 266), (790, 266), (764, 300), (790, 334), (90, 334), (116, 300)], fill="url(#rb)", stroke="#560D07", stroke_width=5, stroke_linejoin="round")
        + K.text(440, 310, "SPOT THE DIFFERENCE · SOLVE THE CASE", 27, K.PAPER_LIGHT, font=K.BODY_FONT, letter_spacing=1.5)
    )
    title = (
        K.text(x, y, word, size, K.INK, font=K.TITLE_FONT, stroke=K.INK, stroke_width=30, stroke_linejoin="round")
        + K.text(x, y - 6, word, size, "#5E3F0A", font=K.TITLE_FONT, stroke="#5E3F0A", stroke_width=10, stroke_linejoin="round")
        + K.text(x, y - 6, word, size, "url(#lg)", font=K.TITLE_FONT)
    )
    body = K.group(mag + band + title, filter="url(#sh)")
    return K.Asset("UI/Home/logo", w, h, body, "game logo \"Casebook\" with its tagline ribbon (home screen, top)", defs=defs)


def page_frame():
    w = h = 240
    defs = K.shadow_filter(dy=6, blur=6, opacity=0.4)
    tape = lambda x, y, r: K.rect(x - 34, y - 13, 68, 26, 2, fill="#F3E6B8", opacity=0.8, transform=f"rotate({r} {x} {y})")
    body = K.group(
        K.rect(16, 16, w - 32, h - 40, K.R_DOC, fill=K.PAPER, stroke=K.PAPER_EDGE, stroke_width=3)
        + K.rect(28, 28, w - 56, h - 64, 4, fill="none", stroke=K.PAPER_SHADE, stroke_width=2),
        filter="url(#sh)",
    ) + tape(34, 30, -35) + tape(w - 34, 30, 35)
    return K.Asset("UI/LevelList/page_frame", w, h, body,
                   "chapter page of the level list: paper sheet taped to the wall (shown about 960 × 1180, buttons 40 px inside)",
                   border=[72, 72, 72, 72], defs=defs)


def title_plate():
    w, h = 240, 120
    defs = K.linear("tp", [(0, K.GOLD_LIGHT), (0.5, K.GOLD), (1, K.GOLD_DARK)]) + K.shadow_filter(dy=5, blur=4)
    body = K.group(
        K.rect(8, 8, w - 16, 98, 18, fill="#5E3F0A")
        + K.rect(12, 12, w - 24, 90, 15, fill="url(#tp)")
        + K.rect(22, 22, w - 44, 70, 9, fill=K.NAVY, stroke="#5E3F0A", stroke_width=3)
        + K.circle(17, 57, 4, fill="#5E3F0A") + K.circle(w - 17, 57, 4, fill="#5E3F0A"),
        filter="url(#sh)",
    )
    return K.Asset("UI/LevelList/title_plate", w, h, body,
                   "brass name plate for the chapter title (white Roboto Slab Bold 48); stretch horizontally",
                   border=[48, 48, 48, 48], defs=defs)


def level_button(state):
    w, h = 200, 212
    defs = K.shadow_filter(dy=6, blur=5, opacity=0.35)
    if state == "passed":
        defs += K.linear("lf", [(0, K.PAPER_LIGHT), (1, K.PAPER_SHADE)])
        face = (K.rect(14, 12, 172, 172, K.R_PAPER, fill=K.PAPER_EDGE)
                + K.rect(14, 10, 172, 164, K.R_PAPER, fill="url(#lf)")
                + K.rect(14, 10, 172, 172, K.R_PAPER, fill="none", stroke=K.MANILA_DARK, stroke_width=4))
        badge = (K.circle(166, 30, 24, fill="#173F20") + K.circle(166, 28, 21, fill=K.GREEN)
                 + K.polyline([(155, 28), (163, 36), (178, 20)], fill="none", stroke=W, stroke_width=6, stroke_linecap="round", stroke_linejoin="round"))
        body = K.group(face, filter="url(#sh)") + badge
        purpose = "level button, passed (replayable): number in ink Roboto Slab Bold 72, centre +8 above the middle"
    elif state == "current":
        defs += (K.linear("lf", [(0, "#FFE9A0"), (0.6, K.GOLD), (1, "#CC9226")])
                 + K.radial("lg", [(0.6, K.GOLD_LIGHT, 0.7), (1, K.GOLD_LIGHT, 0)]))
        face = (K.rect(14, 12, 172, 172, K.R_PAPER, fill="#5E3F0A")
                + K.rect(18, 14, 164, 164, K.R_PAPER - 3, fill=K.GOLD_DARK)
                + K.rect(18, 14, 164, 154, K.R_PAPER - 3, fill="url(#lf)")
                + K.rect(34, 22, 132, 30, 15, fill=W, opacity=0.3))
        body = K.circle(100, 98, 100, fill="url(#lg)") + K.group(face, filter="url(#sh)")
        purpose = "level button, the next level to play (glowing brass): number in white Roboto Slab Bold 72 with an ink outline"
    else:
        defs += K.linear("lf", [(0, "#5A6784"), (1, "#3A4560")])
        face = (K.rect(14, 12, 172, 172, K.R_PAPER, fill="#1E2536")
                + K.rect(18, 14, 164, 164, K.R_PAPER - 3, fill="url(#lf)")
                + K.rect(18, 14, 164, 164, K.R_PAPER - 3, fill="none", stroke="#6E7C9C", stroke_width=2))
        lock = (K.path("M80,92 V78 A20,20 0 0 1 120,78 V92", fill="none", stroke="#1E2536", stroke_width=14, stroke_linecap="round")
                + K.path("M80,92 V78 A20,20 0 0 1 120,78 V92", fill="none", stroke=K.SLATE_LIGHT, stroke_width=8, stroke_linecap="round")
                + K.rect(66, 88, 68, 54, 12, fill=K.SLATE_LIGHT, stroke="#1E2536", stroke_width=4)
                + K.circle(100, 110, 7, fill="#1E2536") + K.rect(97, 110, 6, 18, 3, fill="#1E2536"))
        body = K.group(face + lock, filter="url(#sh)")
        purpose = "level button, locked (no number)"
    return K.Asset(f"UI/LevelList/level_{state}", w, h, body, purpose, defs=defs)


def dot(state):
    w = h = 32
    if state == "on":
        body = K.circle(16, 16, 12, fill="#5E3F0A") + K.circle(16, 16, 10, fill=K.GOLD) + K.circle(13, 12, 3.5, fill=W, opacity=0.6)
        purpose = "page dot of the shown chapter"
    else:
        body = K.circle(16, 16, 8, fill=K.SLATE_DARK, opacity=0.85) + K.circle(16, 16, 8, fill="none", stroke=K.SLATE_LIGHT, stroke_width=2, opacity=0.6)
        purpose = "page dot of another chapter"
    return K.Asset(f"UI/LevelList/dot_{state}", w, h, body, purpose)


def sparkle():
    w = h = 64
    defs = K.radial("sg", [(0, W, 1), (0.3, K.GOLD_LIGHT, 0.6), (1, K.GOLD_LIGHT, 0)])
    pts = []
    for i in range(8):
        r = 31 if i % 2 == 0 else 6
        a = math.radians(-90 + i * 45)
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    body = K.circle(32, 32, 20, fill="url(#sg)") + K.poly(pts, fill=W) + K.circle(32, 32, 5, fill=W)
    return K.Asset("UI/Effects/sparkle", w, h, body, "sparkle particle (found slot, rewards)", defs=defs)


def soft_dot():
    w = h = 32
    defs = K.radial("dg", [(0, W, 1), (0.45, W, 0.85), (1, W, 0)])
    return K.Asset("UI/Effects/dot", w, h, K.circle(16, 16, 16, fill="url(#dg)"),
                   "soft round particle for fireworks and trails (white: tint it)", defs=defs)


def rays():
    w = h = 640
    defs = K.radial("rg", [(0, W, 0.55), (0.6, W, 0.18), (1, W, 0)])
    defs += f'<mask id="rm" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">{K.circle(320, 320, 320, fill="url(#rg)")}</mask>'
    beams = ""
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        beams += K.poly([(320, 320), (320 + 460 * math.cos(a0), 320 + 460 * math.sin(a0)),
                         (320 + 460 * math.cos(a1), 320 + 460 * math.sin(a1))], fill=K.GOLD_LIGHT)
    return K.Asset("UI/Effects/rays", w, h, K.group(beams, mask="url(#rm)"),
                   "light rays behind a reward or a clue (rotate slowly)", defs=defs)


def glow():
    w = h = 256
    defs = K.radial("gw", [(0, W, 0.9), (0.35, W, 0.45), (1, W, 0)])
    return K.Asset("UI/Effects/glow", w, h, K.circle(128, 128, 128, fill="url(#gw)"),
                   "soft round glow (white: tint it gold behind the hint button, red behind a lost heart)", defs=defs)


def assets():
    return [
        glow(),
        background(), play_button(), play_glow(), play_shine(), logo(),
        page_frame(), title_plate(), level_button("passed"), level_button("current"), level_button("locked"),
        dot("on"), dot("off"), sparkle(), soft_dot(), rays(),
    ]
