"""Shared palette, geometry rules and SVG helpers of the Casebook UI kit."""

import math

# Palette: warm paper and manila, navy ink, brass, stamp red, go green.
INK = "#1E2A44"
NAVY = "#2C3E63"
NAVY_LIGHT = "#46608F"
NAVY_DEEP = "#141C30"
PAPER = "#F5E9D0"
PAPER_LIGHT = "#FBF6EA"
PAPER_SHADE = "#E5D2AC"
PAPER_EDGE = "#C4A678"
MANILA = "#E8C687"
MANILA_DARK = "#C99B50"
KRAFT = "#A9794A"
KRAFT_DARK = "#7A5431"
GOLD = "#E0AE3C"
GOLD_LIGHT = "#F8DA7E"
GOLD_DARK = "#9C6E18"
RED = "#C1281B"
RED_LIGHT = "#E4523F"
RED_DARK = "#7E170F"
GREEN = "#3E9B4F"
GREEN_LIGHT = "#6CC873"
GREEN_DARK = "#21612F"
SLATE = "#8A93A6"
SLATE_LIGHT = "#B7BECC"
SLATE_DARK = "#4F5668"
WHITE = "#FFFFFF"
SHADOW = "#140E06"
FOUND = "#37D067"

# Geometry rules shared by every piece.
OUTLINE = 4          # outline of buttons, panels and colour icons
GLYPH = 10           # stroke of white glyph icons on the 96 px icon grid
R_BUTTON = 36        # corner radius of rectangular buttons
R_PANEL = 40         # outer corner radius of the dialog frame
R_PAPER = 24         # corner radius of paper sheets and cards
R_SMALL = 16         # corner radius of slots and small cards
R_DOC = 6            # corner radius of documents: photos, memos, the level-list sheet
TRIM = 3             # brass and paper trim lines inside a shape
LIP = 10             # depth of the darker base under raised buttons

TITLE_FONT = "Roboto Slab"
BODY_FONT = "Open Sans"


class Asset:
    """One picture of the kit: its resource path, size, SVG body and sprite settings."""

    def __init__(self, path, w, h, body, purpose, border=None, pivot=None, defs=""):
        self.path = path
        self.w = w
        self.h = h
        self.body = body
        self.defs = defs
        self.purpose = purpose
        self.border = border
        self.pivot = pivot

    def svg(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
            f'viewBox="0 0 {self.w} {self.h}">\n'
            f"<defs>{self.defs}</defs>\n{self.body}\n</svg>\n"
        )


def f(v):
    """A coordinate written without needless decimals."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s != "-0" else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{f(v)}"')
    return " ".join(out)


def rect(x, y, w, h, r=0, **kw):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" {attrs(**kw)}/>'


def poly(points, **kw):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(**kw)}/>'


def polyline(points, **kw):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polyline points="{pts}" {attrs(**kw)}/>'


def group(content, **kw):
    return f"<g {attrs(**kw)}>{content}</g>"


def text(x, y, s, size, fill, font=BODY_FONT, weight="bold", anchor="middle", **kw):
    return (
        f'<text x="{f(x)}" y="{f(y)}" font-family="{font}" font-weight="{weight}" '
        f'font-size="{f(size)}" text-anchor="{anchor}" fill="{fill}" {attrs(**kw)}>{s}</text>'
    )


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    u = f' gradientUnits="{units}"' if units else ""
    s = "".join(
        f'<stop offset="{f(st[0])}" stop-color="{st[1]}"'
        + (f' stop-opacity="{f(st[2])}"' if len(st) > 2 else "")
        + "/>"
        for st in stops
    )
    return f'<linearGradient id="{id_}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{u}>{s}</linearGradient>'


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
    u = f' gradientUnits="{units}"' if units else ""
    fxy = (f' fx="{f(fx)}"' if fx is not None else "") + (f' fy="{f(fy)}"' if fy is not None else "")
    s = "".join(
        f'<stop offset="{f(st[0])}" stop-color="{st[1]}"'
        + (f' stop-opacity="{f(st[2])}"' if len(st) > 2 else "")
        + "/>"
        for st in stops
    )
    return f'<radialGradient id="{id_}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}{u}>{s}</radialGradient>'


def shadow_filter(id_="sh", dy=5, blur=4, opacity=0.35, color=SHADOW):
    """The kit's soft drop shadow: straight down, warm black."""
    return (
        f'<filter id="{id_}" x="-30%" y="-30%" width="160%" height="170%" color-interpolation-filters="sRGB">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{f(blur)}"/>'
        f'<feOffset dy="{f(dy)}" result="b"/>'
        f'<feFlood flood-color="{color}" flood-opacity="{f(opacity)}"/>'
        f'<feComposite in2="b" operator="in" result="s"/>'
        f'<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )


def blur_filter(id_, sd):
    return (
        f'<filter id="{id_}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur stdDeviation="{f(sd)}"/></filter>'
    )


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_d(cx, cy, s):
    """A heart centred on (cx, cy), s = width / 80."""
    def p(x, y):
        return f"{f(cx + (x - 48) * s)},{f(cy + (y - 48) * s)}"
    return (
        f"M{p(48, 84)} C{p(22, 66)} {p(8, 52)} {p(8, 34)} C{p(8, 20)} {p(18, 11)} {p(30, 11)} "
        f"C{p(38, 11)} {p(44, 15)} {p(48, 22)} C{p(52, 15)} {p(58, 11)} {p(66, 11)} "
        f"C{p(78, 11)} {p(88, 20)} {p(88, 34)} C{p(88, 52)} {p(74, 66)} {p(48, 84)} Z"
    )


def arc_d(cx, cy, r, a0, a1):
    """An open arc from angle a0 to a1 (degrees, clockwise from 3 o'clock)."""
    x0 = cx + r * math.cos(math.radians(a0))
    y0 = cy + r * math.sin(math.radians(a0))
    x1 = cx + r * math.cos(math.radians(a1))
    y1 = cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} 1 {f(x1)},{f(y1)}"
