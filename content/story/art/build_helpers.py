"""Small builders of template JSON shared by the story's layout scripts."""

TITLE_FONT = "Fonts/RobotoSlab-Bold"
BOLD_FONT = "Fonts/OpenSans-Bold"
BODY_FONT = "Fonts/OpenSans-Regular"
INK = "#1E2A44"


def node(name, pos=(0, 0), size=(0, 0), components=(), children=(), anchor=None, active=True, **rect):
    r = {"pos": list(pos), "size": list(size)}
    if anchor:
        r["anchor"] = anchor
    r.update(rect)
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, colour=None, raycast=False, **kw):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if colour:
        c["color"] = colour
    c["raycastTarget"] = raycast
    c.update(kw)
    return c


def text(s, size, colour=INK, font=BODY_FONT, align="center", **kw):
    c = {"type": "Text", "font": font, "text": s, "fontSize": size, "color": colour, "alignment": align,
         "raycastTarget": False}
    c.update(kw)
    return c


def step(node_path, action, at, duration=0, to=None, frm=None, ease=None, text_=None):
    s = {"node": node_path, "action": action, "at": round(at, 3)}
    if duration:
        s["duration"] = round(duration, 3)
    if to is not None:
        s["to"] = to
    if frm is not None:
        s["from"] = frm
    if ease:
        s["ease"] = ease
    if text_ is not None:
        s["text"] = text_
    return s


