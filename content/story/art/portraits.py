"""Suspect portraits: flat head-and-shoulders drawings built from a few parts.

Every suspect of the four cases is a dictionary of parts (skin, hair, hat, clothes,
extras) drawn into a 400 x 440 frame. The same drawing serves the verdict line-up,
the synopsis cards and the ending scenes.
"""

import kit as K
import more_cases

W, H = 400, 440
LINE = "#2A2230"  # warm ink for outlines of faces and clothes

SKIN = {
    "fair": ("#F6D3B8", "#E3B394"),
    "rosy": ("#F4C7AA", "#DDA184"),
    "tan": ("#D9A27A", "#BE845D"),
    "brown": ("#A86F4C", "#8A5637"),
    "deep": ("#7A4E33", "#613C26"),
}


def shade(c, k):
    """Darkens (k < 1) or lightens (k > 1) a #RRGGBB colour."""
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    if k < 1:
        r, g, b = (int(v * k) for v in (r, g, b))
    else:
        r, g, b = (int(v + (255 - v) * (k - 1)) for v in (r, g, b))
    return f"#{r:02X}{g:02X}{b:02X}"


def ol(**kw):
    """Outline attributes shared by the drawn parts."""
    base = dict(stroke=LINE, stroke_width=5, stroke_linejoin="round", stroke_linecap="round")
    base.update(kw)
    return base


# Bodies and clothes ---------------------------------------------------------

def body(p):
    c = p["clothes"]
    out = K.path("M26,452 C30,372 96,336 200,330 C304,336 370,372 374,452 Z", fill=c, **ol())
    out += K.path("M60,452 C66,398 110,364 160,352 L150,452 Z", fill=shade(c, 1.12), opacity=0.5)
    kind = p.get("top", "shirt")
    if kind == "shirt":
        out += K.path("M160,334 L200,388 L240,334 L226,326 L200,352 L174,326 Z", fill="#FBF6EA", **ol(stroke_width=4))
    elif kind == "evening":
        out += K.path("M150,338 L200,452 L250,338 L232,330 L200,380 L168,330 Z", fill="#FBF6EA", **ol(stroke_width=4))
        out += K.path("M150,338 L200,452 L120,452 L118,360 Z", fill=shade(c, 0.8), **ol(stroke_width=4))
        out += K.path("M250,338 L200,452 L280,452 L282,360 Z", fill=shade(c, 0.8), **ol(stroke_width=4))
        out += bow_tie(200, 352, p.get("tie", "#1E1A24"))
        for y in (400, 428):
            out += K.circle(200, y, 5, fill="#E0AE3C", stroke=LINE, stroke_width=2)
    elif kind == "apron":
        out += K.path("M160,334 L200,376 L240,334", fill="none", **ol(stroke_width=4))
        out += K.path("M132,452 L140,384 C170,374 230,374 260,384 L268,452 Z", fill="#FBF6EA", **ol(stroke_width=4))
        out += K.path("M140,384 L112,348 M260,384 L288,348", fill="none", **ol(stroke="#FBF6EA", stroke_width=10))
    elif kind == "overalls":
        out += K.path("M168,332 L200,366 L232,332", fill="none", **ol(stroke_width=4))
        out += K.rect(138, 392, 124, 70, 10, fill="#4B6E9E", **ol(stroke_width=4))
        out += K.path("M150,396 L134,338 M250,396 L266,338", fill="none", **ol(stroke="#4B6E9E", stroke_width=14))
        out += K.circle(150, 398, 6, fill="#E0AE3C", stroke=LINE, stroke_width=2)
        out += K.circle(250, 398, 6, fill="#E0AE3C", stroke=LINE, stroke_width=2)
    elif kind == "uniform":
        out += K.path("M170,332 L200,362 L230,332 L228,348 L200,374 L172,348 Z", fill="#FBF6EA", **ol(stroke_width=4))
        out += K.path("M200,374 L200,452", stroke=LINE, stroke_width=4)
        for y in (392, 418, 444):
            out += K.circle(214, y, 6, fill="#E0AE3C", stroke=LINE, stroke_width=2)
        out += K.rect(84, 372, 50, 16, 4, fill="#E0AE3C", stroke=LINE, stroke_width=3, transform="rotate(-22 109 380)")
        out += K.rect(266, 372, 50, 16, 4, fill="#E0AE3C", stroke=LINE, stroke_width=3, transform="rotate(22 291 380)")
    elif kind == "waistcoat":
        out += K.path("M164,334 L200,372 L236,334", fill="#FBF6EA", **ol(stroke_width=4))
        out += K.path("M150,340 L200,452 L250,340 L238,334 L200,410 L162,334 Z", fill=p.get("vest", "#6D3B2E"), **ol(stroke_width=4))
        out += bow_tie(200, 354, p.get("tie", "#2C3E63"))
        for y in (416, 440):
            out += K.circle(200, y, 4, fill="#E0AE3C")
    elif kind == "shawl":
        sc = p.get("shawl", "#8C5A7A")
        out += K.path("M40,440 C50,380 110,346 170,338 L200,420 L230,338 C290,346 350,380 360,440 Z", fill=sc, **ol(stroke_width=4))
        out += K.path("M170,338 L200,420 L230,338", fill="none", **ol(stroke_width=4))
        for i in range(6):
            x = 96 + i * 44
            out += K.path(f"M{x},{386 + abs(x - 200) * -0.05} l10,16 l10,-16", fill="none", stroke=shade(sc, 0.7), stroke_width=3)
    elif kind == "turtleneck":
        out += K.rect(162, 318, 76, 34, 14, fill=shade(c, 1.15), **ol(stroke_width=4))
    elif kind == "patched":
        out += K.path("M168,332 L200,360 L232,332", fill="none", **ol(stroke_width=4))
        out += K.rect(250, 392, 40, 36, 4, fill="#C99B50", **ol(stroke_width=3), transform="rotate(8 270 410)")
        out += K.line(256, 400, 284, 402, stroke=LINE, stroke_width=2, stroke_dasharray="5 4")
        out += K.rect(110, 404, 34, 30, 4, fill="#6F8F4E", **ol(stroke_width=3), transform="rotate(-10 127 419)")
    extra = p.get("neck")
    if extra == "pearls":
        for i in range(9):
            x = 158 + i * 10.5
            y = 336 + 16 * (1 - ((i - 4) / 4) ** 2)
            out += K.circle(x, y, 5.5, fill="#FBF6EA", stroke="#B7BECC", stroke_width=1.5)
    elif extra == "scarf":
        out += K.path("M150,330 C180,350 220,350 250,330 L258,346 C222,372 178,372 142,346 Z", fill=p.get("scarf", "#C1281B"), **ol(stroke_width=4))
        out += K.path("M228,356 L244,420 L220,424 L212,360 Z", fill=p.get("scarf", "#C1281B"), **ol(stroke_width=4))
    elif extra == "key":
        out += K.path("M268,384 L268,430", stroke="#9C6E18", stroke_width=6)
        out += K.circle(268, 376, 10, fill="none", stroke="#E0AE3C", stroke_width=6)
        out += K.path("M268,418 L280,418 M268,428 L278,428", stroke="#E0AE3C", stroke_width=5)
    elif extra == "badge":
        out += K.path("M112,394 L124,388 L136,394 L134,410 L124,418 L114,410 Z", fill="#E0AE3C", stroke=LINE, stroke_width=3)
    elif extra == "fork":
        out += K.path("M112,452 L112,412 M100,370 L100,398 C100,414 124,414 124,398 L124,370", fill="none",
                      stroke="#B7BECC", stroke_width=7, stroke_linecap="round")
    return out


def bow_tie(cx, cy, colour):
    return K.path(f"M{cx},{cy} L{cx - 26},{cy - 14} L{cx - 26},{cy + 14} Z M{cx},{cy} L{cx + 26},{cy - 14} L{cx + 26},{cy + 14} Z",
                  fill=colour, **ol(stroke_width=3)) + K.circle(cx, cy, 6, fill=shade(colour, 1.3), stroke=LINE, stroke_width=2)


# Heads ----------------------------------------------------------------------

def head(p):
    skin, skin_dark = SKIN[p["skin"]]
    out = K.path("M170,262 L170,334 C186,344 214,344 230,334 L230,262 Z", fill=skin_dark, **ol())
    out += K.ellipse(118, 212, 16, 24, fill=skin, **ol())
    out += K.ellipse(282, 212, 16, 24, fill=skin, **ol())
    jaw = p.get("jaw", "round")
    if jaw == "square":
        face = "M122,190 C122,118 160,100 200,100 C240,100 278,118 278,190 C278,250 262,290 200,298 C138,290 122,250 122,190 Z"
    elif jaw == "long":
        face = "M128,186 C128,116 162,96 200,96 C238,96 272,116 272,186 C272,262 248,304 200,308 C152,304 128,262 128,186 Z"
    else:
        face = "M120,196 C120,122 158,102 200,102 C242,102 280,122 280,196 C280,256 250,294 200,296 C150,294 120,256 120,196 Z"
    out += K.path(face, fill=skin, **ol())
    out += K.ellipse(158, 246, 18, 11, fill="#E4523F", opacity=0.18)
    out += K.ellipse(242, 246, 18, 11, fill="#E4523F", opacity=0.18)
    return out


def hair_back(p):
    kind = p.get("hair", "short")
    c = p.get("hair_colour", "#5A3A22")
    if kind == "long":
        return K.path("M108,200 C100,110 150,84 200,84 C250,84 300,110 292,200 L300,330 C270,340 250,320 246,300 L154,300 C150,320 130,340 100,330 Z",
                      fill=shade(c, 0.85), **ol())
    if kind == "bun":
        return K.circle(200, 92, 34, fill=c, **ol())
    if kind == "curly_long":
        out = ""
        for x, y, r in ((120, 250, 34), (280, 250, 34), (112, 200, 32), (288, 200, 32), (130, 150, 34), (270, 150, 34), (124, 300, 28), (276, 300, 28)):
            out += K.circle(x, y, r, fill=shade(c, 0.9), **ol())
        return out
    return ""


def hair_front(p):
    kind = p.get("hair", "short")
    c = p.get("hair_colour", "#5A3A22")
    hl = shade(c, 1.25)
    if kind == "bald":
        return (K.path("M122,190 C118,168 120,150 128,140 C128,176 132,196 136,210 Z", fill=c, **ol(stroke_width=4))
                + K.path("M278,190 C282,168 280,150 272,140 C272,176 268,196 264,210 Z", fill=c, **ol(stroke_width=4))
                + K.path("M170,116 C186,108 214,108 230,116", fill="none", stroke="#FFFFFF", stroke_width=6, opacity=0.45))
    if kind in ("short", "side_part"):
        d = ("M118,196 C108,118 150,88 204,88 C256,88 294,118 282,196 C276,168 266,150 250,138 C220,150 170,150 146,138 "
             "C132,150 122,170 118,196 Z")
        if kind == "side_part":
            d = ("M118,200 C106,116 152,86 206,86 C258,86 296,120 282,200 C276,164 262,140 240,128 C200,150 150,140 150,128 "
                 "C132,146 122,170 118,200 Z")
        return K.path(d, fill=c, **ol()) + K.path("M168,108 C190,98 220,98 240,106", fill="none", stroke=hl, stroke_width=6, opacity=0.7)
    if kind == "spiky":
        d = "M118,196 L112,150 L136,140 L134,108 L166,112 L174,82 L200,102 L222,78 L236,108 L268,102 L266,136 L290,146 L282,196 C270,160 240,140 200,140 C160,140 130,160 118,196 Z"
        return K.path(d, fill=c, **ol())
    if kind == "curly":
        out = ""
        for x, y, r in ((136, 150, 28), (164, 122, 30), (200, 112, 32), (236, 122, 30), (264, 150, 28), (126, 184, 22), (274, 184, 22)):
            out += K.circle(x, y, r, fill=c, **ol(stroke_width=4))
        for x, y in ((164, 118), (200, 106), (236, 118)):
            out += K.path(f"M{x - 10},{y} C{x - 4},{y - 8} {x + 4},{y - 8} {x + 10},{y}", fill="none", stroke=hl, stroke_width=4)
        return out
    if kind == "curly_long":
        out = ""
        for x, y, r in ((140, 140, 30), (172, 116, 30), (208, 110, 32), (242, 122, 30), (266, 150, 28)):
            out += K.circle(x, y, r, fill=c, **ol(stroke_width=4))
        return out
    if kind in ("long", "bun"):
        d = "M118,200 C110,118 154,90 200,90 C246,90 290,118 282,200 C268,150 238,130 200,128 C162,130 132,150 118,200 Z"
        return K.path(d, fill=c, **ol()) + K.path("M200,92 C200,110 198,120 196,128", fill="none", stroke=shade(c, 0.7), stroke_width=4)
    if kind == "wavy":
        d = ("M116,206 C100,120 150,84 202,84 C256,84 302,120 284,206 C280,180 270,160 256,150 C244,162 226,150 214,140 "
             "C198,156 172,152 160,140 C144,156 128,170 116,206 Z")
        return K.path(d, fill=c, **ol()) + K.path("M150,112 C176,96 222,96 250,110", fill="none", stroke=hl, stroke_width=6, opacity=0.7)
    if kind == "straw":
        out = K.path("M118,196 C108,126 150,96 200,96 C250,96 292,126 282,196 C266,160 236,146 200,146 C164,146 134,160 118,196 Z", fill=c, **ol())
        for x in range(130, 280, 14):
            out += K.line(x, 150 + abs(x - 200) * 0.15, x - 6, 176 + abs(x - 200) * 0.12, stroke=shade(c, 0.75), stroke_width=3)
        return out
    return ""


def face(p):
    out = ""
    look = p.get("look", 0)  # pupils shift: negative left, positive right
    for ex in (164, 236):
        out += K.ellipse(ex, 206, 15, 11, fill="#FFFFFF", stroke=LINE, stroke_width=3)
        out += K.circle(ex + look, 207, 7, fill=p.get("eyes", "#3B2A1E"))
        out += K.circle(ex + look + 2.5, 204, 2.2, fill="#FFFFFF")
    brow = p.get("brow", "flat")
    bc = p.get("brow_colour", p.get("hair_colour", "#5A3A22"))
    if brow == "raised":
        out += K.path("M144,184 C154,172 172,172 182,180 M218,180 C228,172 246,172 256,184", fill="none", stroke=bc, stroke_width=7)
    elif brow == "stern":
        out += K.path("M144,182 L182,188 M218,188 L256,182", fill="none", stroke=bc, stroke_width=8)
    elif brow == "sly":
        out += K.path("M144,186 C156,180 172,180 182,186 M218,178 C230,172 246,174 256,180", fill="none", stroke=bc, stroke_width=7)
    else:
        out += K.path("M146,184 C158,178 172,178 182,182 M218,182 C228,178 242,178 254,184", fill="none", stroke=bc, stroke_width=7)
    skin_dark = SKIN[p["skin"]][1]
    out += K.path("M200,214 C194,236 190,246 198,250 C204,252 210,250 212,246", fill="none", stroke=skin_dark, stroke_width=5)
    mouth = p.get("mouth", "smile")
    if p.get("lips"):
        mouth = "lips"
    if mouth == "lips":
        pass
    elif mouth == "smile":
        out += K.path("M176,268 C190,280 210,280 224,268", fill="none", stroke=LINE, stroke_width=5)
    elif mouth == "grin":
        out += K.path("M172,264 C186,288 214,288 228,264 Z", fill="#FFFFFF", **ol(stroke_width=4))
    elif mouth == "smirk":
        out += K.path("M180,272 C196,276 212,272 226,262", fill="none", stroke=LINE, stroke_width=5)
    elif mouth == "frown":
        out += K.path("M178,276 C192,266 208,266 222,276", fill="none", stroke=LINE, stroke_width=5)
    elif mouth == "o":
        out += K.ellipse(200, 272, 10, 12, fill="#7E170F", stroke=LINE, stroke_width=4)
    else:
        out += K.path("M180,272 L220,272", stroke=LINE, stroke_width=5)
    if p.get("lips"):
        out += K.path("M182,268 C192,262 198,265 200,267 C202,265 208,262 218,268 C210,276 190,276 182,268 Z", fill=p["lips"],
                      stroke=shade(p["lips"], 0.7), stroke_width=2)
    if p.get("freckles"):
        for x, y in ((150, 232), (160, 238), (146, 242), (250, 232), (240, 238), (254, 242)):
            out += K.circle(x, y, 2.5, fill="#A9794A", opacity=0.7)
    if p.get("wrinkles"):
        out += K.path("M136,214 L128,210 M136,222 L128,224 M264,214 L272,210 M264,222 L272,224", stroke=skin_dark, stroke_width=3)
        out += K.path("M172,158 C186,154 214,154 228,158", fill="none", stroke=skin_dark, stroke_width=3)
    return out


def facial_hair(p):
    out = ""
    c = p.get("beard_colour", p.get("hair_colour", "#5A3A22"))
    beard = p.get("beard")
    if beard == "full":
        out += K.path("M122,212 C126,270 160,312 200,314 C240,312 274,270 278,212 C268,250 250,262 228,258 C214,256 186,256 172,258 "
                      "C150,262 132,250 122,212 Z", fill=c, **ol())
    elif beard == "chin":
        out += K.path("M176,286 C184,306 216,306 224,286 C214,292 186,292 176,286 Z", fill=c, **ol(stroke_width=4))
    elif beard == "stubble":
        for i in range(40):
            x = 150 + (i * 37) % 100
            y = 262 + (i * 23) % 30
            out += K.circle(x, y, 1.8, fill=shade(c, 0.9), opacity=0.55)
    must = p.get("moustache")
    if must == "thin":
        out += K.path("M172,258 C186,250 196,252 200,256 C204,252 214,250 228,258 C214,262 204,262 200,260 C196,262 186,262 172,258 Z", fill=c, **ol(stroke_width=3))
    elif must == "bushy":
        out += K.path("M164,262 C176,244 194,246 200,254 C206,246 224,244 236,262 C222,268 208,266 200,262 C192,266 178,268 164,262 Z", fill=c, **ol(stroke_width=4))
    elif must == "curled":
        out += K.path("M160,250 C164,262 178,264 200,256 C222,264 236,262 240,250 C236,268 214,272 200,264 C186,272 164,268 160,250 Z", fill=c, **ol(stroke_width=3))
    return out


def glasses(p):
    kind = p.get("glasses")
    if not kind:
        return ""
    frame = p.get("frame", "#5E3F0A")
    if kind == "round":
        return (K.circle(164, 206, 24, fill="#FFFFFF", fill_opacity=0.15, stroke=frame, stroke_width=5)
                + K.circle(236, 206, 24, fill="#FFFFFF", fill_opacity=0.15, stroke=frame, stroke_width=5)
                + K.path("M188,204 C194,198 206,198 212,204", fill="none", stroke=frame, stroke_width=5))
    if kind == "half":
        return (K.path("M142,208 L186,208 C186,222 176,228 164,228 C152,228 142,222 142,208 Z", fill="#FFFFFF", fill_opacity=0.15, stroke=frame, stroke_width=4)
                + K.path("M214,208 L258,208 C258,222 248,228 236,228 C224,228 214,222 214,208 Z", fill="#FFFFFF", fill_opacity=0.15, stroke=frame, stroke_width=4)
                + K.path("M186,210 L214,210", stroke=frame, stroke_width=4))
    if kind == "monocle":
        return (K.circle(236, 206, 24, fill="#FFFFFF", fill_opacity=0.15, stroke="#E0AE3C", stroke_width=5)
                + K.path("M258,216 C266,260 262,300 250,330", fill="none", stroke="#E0AE3C", stroke_width=2.5))
    return ""


def hat(p):
    kind = p.get("hat")
    c = p.get("hat_colour", "#1E1A24")
    if not kind:
        return ""
    if kind == "top_hat":
        return (K.path("M146,132 L152,28 C176,20 224,20 248,28 L254,132 Z", fill=c, **ol())
                + K.rect(150, 100, 100, 20, 0, fill=p.get("band", "#7E170F"))
                + K.path("M104,140 C130,122 270,122 296,140 C270,154 130,154 104,140 Z", fill=c, **ol())
                + K.path("M166,40 L164,96", stroke="#FFFFFF", stroke_width=6, opacity=0.18))
    if kind == "flat_cap":
        return (K.path("M116,168 C112,110 160,90 206,92 C256,94 290,118 290,160 C250,144 170,142 116,168 Z", fill=c, **ol())
                + K.path("M116,168 C150,150 250,148 300,164 C302,176 290,182 270,180 C220,168 160,170 118,178 Z", fill=shade(c, 0.8), **ol()))
    if kind == "cook_cap":
        return (K.path("M132,150 C110,130 116,92 150,92 C156,62 200,56 214,80 C240,60 282,80 270,114 C296,124 290,150 268,152 Z", fill="#FFFFFF", **ol())
                + K.rect(132, 136, 136, 34, 8, fill="#F5E9D0", **ol()))
    if kind == "straw_hat":
        out = (K.path("M84,156 C120,130 280,130 316,156 C290,176 110,176 84,156 Z", fill="#E8C687", **ol())
               + K.path("M140,148 C140,96 166,80 200,80 C234,80 260,96 260,148 Z", fill="#E8C687", **ol())
               + K.rect(140, 126, 120, 20, 0, fill=p.get("band", "#3E9B4F")))
        for x in range(150, 252, 16):
            out += K.line(x, 90, x + 4, 124, stroke="#C99B50", stroke_width=2.5)
        return out
    if kind in ("captain_cap", "customs_cap"):
        badge = "#E0AE3C"
        out = (K.path("M120,150 C116,104 160,84 200,84 C244,84 288,104 284,150 Z", fill=c, **ol())
               + K.rect(126, 132, 152, 28, 6, fill="#1E1A24" if kind == "customs_cap" else "#FBF6EA", **ol())
               + K.path("M124,160 C160,186 240,186 276,160 C280,172 260,184 200,190 C140,184 122,174 124,160 Z", fill="#141C30", **ol()))
        if kind == "captain_cap":
            out += K.path("M176,116 C186,100 214,100 224,116 C214,124 186,124 176,116 Z", fill=badge, stroke=LINE, stroke_width=3)
            out += K.path("M150,146 L250,146", stroke=badge, stroke_width=5)
        else:
            out += K.path("M190,100 L200,94 L210,100 L208,118 L200,124 L192,118 Z", fill=badge, stroke=LINE, stroke_width=3)
            out += K.path("M132,146 L268,146", stroke=badge, stroke_width=4)
        return out
    if kind == "fancy_hat":
        return (K.path("M96,150 C120,120 280,112 312,140 C290,160 120,168 96,150 Z", fill=c, **ol())
                + K.path("M146,140 C144,100 170,82 206,82 C242,82 262,100 258,136 Z", fill=c, **ol())
                + K.path("M240,96 C270,50 312,52 318,70 C296,70 268,86 252,112 Z", fill="#F8DA7E", **ol(stroke_width=3))
                + K.circle(242, 120, 12, fill="#E4523F", **ol(stroke_width=3)))
    if kind == "headscarf":
        return (K.path("M112,206 C100,112 150,84 200,84 C250,84 300,112 288,206 C276,160 244,134 200,134 C156,134 124,160 112,206 Z", fill=c, **ol())
                + K.path("M270,110 C300,104 318,118 314,136 C300,130 288,128 280,132 Z", fill=c, **ol(stroke_width=4))
                + "".join(K.circle(x, y, 6, fill="#FBF6EA", opacity=0.8) for x, y in ((150, 120), (200, 104), (250, 120), (176, 140), (226, 140))))
    if kind == "bowler":
        return (K.path("M138,136 C136,82 166,64 200,64 C234,64 264,82 262,136 Z", fill=c, **ol())
                + K.path("M108,142 C140,124 260,124 292,142 C262,154 138,154 108,142 Z", fill=c, **ol())
                + K.rect(140, 116, 120, 16, 0, fill=shade(c, 1.4)))
    if kind == "beanie":
        return (K.path("M118,170 C112,104 156,80 200,80 C244,80 288,104 282,170 Z", fill=c, **ol())
                + K.rect(114, 150, 172, 32, 12, fill=shade(c, 0.8), **ol())
                + K.circle(200, 76, 16, fill=shade(c, 1.3), **ol(stroke_width=4)))
    return ""


def portrait(p, with_backdrop=True):
    """The suspect's drawing as SVG elements in the 400 x 440 frame."""
    out = ""
    if with_backdrop:
        out += K.rect(0, 0, W, H, 0, fill=f"url(#bg_{p['id']})")
        out += K.circle(200, 200, 170, fill="#FFFFFF", opacity=0.10)
    out += hair_back(p)
    out += body(p)
    out += head(p)
    out += facial_hair(p) if p.get("beard") == "full" else ""
    out += face(p)
    out += facial_hair(p) if p.get("beard") != "full" else ""
    out += hair_front(p)
    out += glasses(p)
    out += hat(p)
    return out


def backdrop_defs(p):
    top, bottom = p.get("bg", ("#8FA6C8", "#4E6587"))
    return K.linear(f"bg_{p['id']}", [(0, top), (1, bottom)])


SUSPECTS = {
    # The Hartwell Key
    "pell": dict(id="pell", name="Mrs. Pell", role="the cook", skin="rosy", hair="bun", hair_colour="#B7BECC",
                 hat="cook_cap", clothes="#6E8FB8", top="apron", mouth="smile", wrinkles=True, jaw="round",
                 bg=("#E9D3A6", "#C99B50"), brow_colour="#8A93A6"),
    "briar": dict(id="briar", name="Tom Briar", role="the gardener", skin="tan", hair="short", hair_colour="#6B4A2B",
                  hat="flat_cap", hat_colour="#6F7F4E", clothes="#5D7A3E", top="shirt", beard="stubble", mouth="flat",
                  jaw="square", bg=("#C9DDB0", "#7E9B5E")),
    "oliver": dict(id="oliver", name="Oliver Hartwell", role="the nephew", skin="fair", hair="side_part", hair_colour="#C99B50",
                   hat="top_hat", clothes="#1E2A44", top="evening", moustache="thin", mouth="smirk", brow="sly", look=4,
                   jaw="long", bg=("#B9C6DE", "#5D6F96")),
    "ada": dict(id="ada", name="Miss Ada Quill", role="the companion", skin="fair", hair="wavy", hair_colour="#7A4E2B",
                clothes="#8C5A7A", top="turtleneck", glasses="half", neck="pearls", mouth="o", brow="raised",
                lips="#B8323A", bg=("#E7C6D4", "#A77790")),
    # The Harvest Fair
    "giles": dict(id="giles", name="Farmer Giles", role="the rival grower", skin="tan", hair="short", hair_colour="#8A5A2E",
                  hat="straw_hat", band="#3E9B4F", clothes="#B4553A", top="overalls", beard="full", beard_colour="#8A5A2E",
                  mouth="flat", brow="stern", look=-4, jaw="square", bg=("#F4D88E", "#C9913A")),
    "mabel": dict(id="mabel", name="Mabel Crumb", role="the baker", skin="rosy", hair="curly", hair_colour="#A84A2A",
                  hat="headscarf", hat_colour="#C1281B", clothes="#F0B8A0", top="apron", mouth="grin", freckles=True,
                  bg=("#FBE3C8", "#E0A77A")),
    "quill": dict(id="quill", name="Professor Quill", role="the botanist", skin="fair", hair="bald", hair_colour="#B7BECC",
                  clothes="#7A6A4E", top="waistcoat", vest="#4F6B3A", tie="#7E170F", glasses="round", moustache="bushy",
                  beard_colour="#B7BECC", wrinkles=True, mouth="smile", brow="raised", brow_colour="#B7BECC",
                  bg=("#CFE0C3", "#7F9E74")),
    "sam": dict(id="sam", name="Sam", role="the scarecrow boy", skin="brown", hair="straw", hair_colour="#E0AE3C",
                clothes="#A9794A", top="patched", freckles=True, mouth="grin", look=2, bg=("#F3E2B5", "#B89B5A")),
    # The Silent Violin
    "nico": dict(id="nico", name="Nico", role="the apprentice", skin="tan", hair="curly", hair_colour="#2E1E14",
                 clothes="#46608F", top="apron", mouth="smile", look=-2, bg=("#D7D0E8", "#8A7FB0")),
    "roux": dict(id="roux", name="Madame Roux", role="the rival dealer", skin="fair", hair="long", hair_colour="#B4432A",
                 hat="fancy_hat", hat_colour="#2C3E63", clothes="#2C3E63", top="turtleneck", neck="pearls", lips="#C1281B",
                 mouth="smirk", brow="raised", bg=("#F2CFC0", "#B86F5C")),
    "dorne": dict(id="dorne", name="Felix Dorne", role="the piano tuner", skin="fair", hair="side_part", hair_colour="#3A2A20",
                  clothes="#4F5668", top="waistcoat", vest="#2C2430", tie="#C1281B", glasses="round", frame="#1E1A24",
                  moustache="curled", neck="fork", mouth="flat", brow="sly", look=5, jaw="long",
                  bg=("#C7D3E0", "#66788F")),
    "bruno": dict(id="bruno", name="Bruno", role="the delivery man", skin="deep", hair="short", hair_colour="#1E1A14",
                  hat="beanie", hat_colour="#C1281B", clothes="#6B7B8F", top="shirt", beard="full", beard_colour="#2A1E14",
                  mouth="smile", jaw="square", bg=("#D9D9D2", "#8F8F84")),
    # The Harbor Lantern
    "rusk": dict(id="rusk", name="Captain Rusk", role="the boat owner", skin="tan", hair="short", hair_colour="#B7BECC",
                 hat="captain_cap", hat_colour="#1E2A44", clothes="#1E2A44", top="uniform", beard="full", beard_colour="#D5D9E0",
                 mouth="frown", brow="stern", brow_colour="#B7BECC", wrinkles=True, jaw="square", bg=("#B8D4E0", "#5E8AA0")),
    "nell": dict(id="nell", name="Old Nell", role="the net mender", skin="rosy", hair="bun", hair_colour="#D5D9E0",
                 clothes="#6F5A8A", top="shawl", shawl="#4E6E7A", neck="key", wrinkles=True, glasses="round", frame="#9C6E18",
                 mouth="smile", brow_colour="#B7BECC", bg=("#D6E3D9", "#7FA090")),
    "pip": dict(id="pip", name="Pip", role="the harbor boy", skin="fair", hair="short", hair_colour="#C4632E",
                hat="flat_cap", hat_colour="#46608F", clothes="#C99B50", top="patched", freckles=True, mouth="grin", look=-3,
                bg=("#F0DCC0", "#C49A6A")),
    "vane": dict(id="vane", name="Inspector Vane", role="the customs officer", skin="fair", hair="short", hair_colour="#2A2A2A",
                 hat="customs_cap", hat_colour="#2C3E63", clothes="#2C3E63", top="uniform", neck="badge", moustache="thin",
                 beard_colour="#2A2A2A", mouth="smirk", brow="stern", look=4, jaw="long", bg=("#C3CCDA", "#6A7892")),
}

# The suspects of the cases kept in modules of their own.
for _case in more_cases.MODULES:
    SUSPECTS.update(_case.SUSPECTS)


def svg(p, with_backdrop=True):
    defs = backdrop_defs(p) if with_backdrop else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f"<defs>{defs}</defs>{portrait(p, with_backdrop)}</svg>\n")
