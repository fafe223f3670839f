"""The gift box of the gift-code dialog: closed while the code is checked, open on the reward."""

import kit as K

W, H = 360, 360
RIBBON = K.GOLD
RIBBON_LIGHT = K.GOLD_LIGHT
RIBBON_DARK = K.GOLD_DARK
RIBBON_EDGE = "#5E3F0A"


def defs():
    return (
        K.linear("gbox", [(0, K.RED_LIGHT), (1, K.RED_DARK)])
        + K.linear("glid", [(0, "#EC6A55"), (1, K.RED)])
        + K.linear("gband", [(0, RIBBON_LIGHT), (1, RIBBON_DARK)], x2=1, y2=0)
        + K.radial("gglow", [(0, K.GOLD_LIGHT, 0.95), (0.45, K.GOLD, 0.45), (1, K.GOLD, 0)])
        + K.shadow_filter("sh", dy=7, blur=6, opacity=0.4)
    )


def bow(cx, cy):
    """Two brass loops and a knot on top of the lid."""
    loop = (
        f"M{cx},{cy} C{cx - 20},{cy - 58} {cx - 92},{cy - 62} {cx - 86},{cy - 20} "
        f"C{cx - 82},{cy + 4} {cx - 36},{cy + 6} {cx},{cy} Z"
    )
    right = (
        f"M{cx},{cy} C{cx + 20},{cy - 58} {cx + 92},{cy - 62} {cx + 86},{cy - 20} "
        f"C{cx + 82},{cy + 4} {cx + 36},{cy + 6} {cx},{cy} Z"
    )
    s = K.path(loop, fill="url(#gband)", stroke=RIBBON_EDGE, stroke_width=K.OUTLINE)
    s += K.path(right, fill="url(#gband)", stroke=RIBBON_EDGE, stroke_width=K.OUTLINE)
    s += K.path(f"M{cx - 60},{cy - 22} C{cx - 50},{cy - 38} {cx - 30},{cy - 34} {cx - 14},{cy - 8}",
                fill="none", stroke=K.WHITE, stroke_width=5, opacity=0.45, stroke_linecap="round")
    s += K.rect(cx - 20, cy - 16, 40, 32, 10, fill=RIBBON, stroke=RIBBON_EDGE, stroke_width=K.OUTLINE)
    return s


def box_body(y):
    """The box below the lid: red card with a vertical brass band."""
    s = K.rect(64, y, 232, 168, 14, fill="url(#gbox)", stroke=K.RED_DARK, stroke_width=K.OUTLINE)
    s += K.rect(76, y + 8, 208, 18, 8, fill=K.WHITE, opacity=0.14)
    s += K.rect(156, y, 48, 168, 0, fill="url(#gband)", stroke=RIBBON_EDGE, stroke_width=K.OUTLINE)
    s += K.rect(164, y + 4, 8, 160, 4, fill=K.WHITE, opacity=0.35)
    return s


def lid(x, y, rot=0, cx=180, cy=0):
    """The lid, 264 wide, with its band; rotated about (cx, cy) when opened."""
    s = K.rect(x, y, 264, 62, 16, fill="url(#glid)", stroke=K.RED_DARK, stroke_width=K.OUTLINE)
    s += K.rect(x + 12, y + 8, 240, 14, 7, fill=K.WHITE, opacity=0.2)
    s += K.rect(x + 108, y, 48, 62, 0, fill="url(#gband)", stroke=RIBBON_EDGE, stroke_width=K.OUTLINE)
    s += bow(x + 132, y)
    return K.group(s, transform=f"rotate({rot} {cx} {cy})") if rot else s


def coin(cx, cy, r):
    s = K.circle(cx, cy, r, fill=K.GOLD, stroke=RIBBON_EDGE, stroke_width=K.OUTLINE)
    s += K.circle(cx, cy, r * 0.68, fill="none", stroke=RIBBON_LIGHT, stroke_width=K.TRIM)
    s += K.circle(cx - r * 0.3, cy - r * 0.35, r * 0.2, fill=K.WHITE, opacity=0.5)
    return s


def closed():
    body = K.group(box_body(168) + lid(48, 122), filter="url(#sh)")
    return K.Asset("UI/gift_box_closed", W, H, body,
                   "gift box of the gift-code dialog while the code is checked (the box animation's closed state)",
                   defs=defs())


def opened():
    s = K.circle(180, 176, 172, fill="url(#gglow)")
    # a fan of light rising from the open box
    for dx in (-150, -80, 0, 80, 150):
        s += K.poly([(172, 176), (180 + dx - 16, 8 + abs(dx) // 2), (180 + dx + 16, 8 + abs(dx) // 2), (188, 176)],
                    fill=K.GOLD_LIGHT, opacity=0.4)
    inner = K.rect(68, 164, 224, 26, 10, fill="#4A0D07")
    coins = coin(130, 162, 28) + coin(230, 160, 26) + coin(180, 146, 32)
    body = K.group(inner + coins + box_body(168), filter="url(#sh)")
    lid_open = K.group(lid(48, 36, rot=-10, cx=180, cy=67), filter="url(#sh)")
    # drawn a little smaller than the closed box so the raised lid stays inside the frame
    scene = K.group(body + lid_open, transform="translate(21.6 40.8) scale(0.88)")
    return K.Asset("UI/gift_box_open", W, H, s + scene,
                   "gift box of the gift-code dialog once the code is accepted: lid up, coins and light",
                   defs=defs())


def assets():
    return [closed(), opened()]
