"""The Vanishing Tiara: the Gaiety Theatre on the opening night of Marvello's Marvels.

Suspects, the case entry, the ending scene (the stage under a spotlight, the curtain half open)
and its props: the magician's top hat on the boards, out of which the tiara rises and shines.
Texts come from content/story/theatre_tiara.md."""

import kit as K
from build_helpers import image, node, step
from points import CHEST, FACE, HAT, LEFT, RIGHT

SUSPECTS = {
    "dora": dict(id="dora", name="Dora Fane", role="the leading lady", skin="fair", hair="wavy", hair_colour="#E0B060",
                 clothes="#9C2A5A", top="turtleneck", neck="pearls", lips="#C1281B", mouth="smirk", brow="raised", look=-3,
                 bg=("#F6D6E2", "#B9708E")),
    "marvello": dict(id="marvello", name="The Great Marvello", role="the magician", skin="tan", hair="side_part",
                     hair_colour="#1E1A14", hat="top_hat", hat_colour="#1E1A24", band="#9C2A5A", clothes="#1E1A24",
                     top="evening", tie="#9C2A5A", moustache="curled", beard="chin", beard_colour="#1E1A14", mouth="smirk",
                     brow="sly", look=4, jaw="long", bg=("#CDB8E0", "#5E4680")),
    "sid": dict(id="sid", name="Sid Rigger", role="the stagehand", skin="rosy", hair="short", hair_colour="#B4552A",
                hat="flat_cap", hat_colour="#4F5668", clothes="#5E6E7A", top="overalls", beard="stubble", beard_colour="#B4552A",
                freckles=True, mouth="flat", look=-2, jaw="square", bg=("#D6DCE0", "#7F8E9A")),
    "keys": dict(id="keys", name="Albert Keys", role="the conductor", skin="fair", hair="bald", hair_colour="#D5D9E0",
                 clothes="#1E2A44", top="waistcoat", vest="#FBF6EA", tie="#FBF6EA", glasses="half", frame="#9C6E18",
                 moustache="bushy", beard_colour="#D5D9E0", wrinkles=True, mouth="o", brow="raised", brow_colour="#D5D9E0",
                 bg=("#E9DDBE", "#A89060")),
}

CASE = {
    "endChoice": "theatre_tiara",
    "suspects": ["dora", "marvello", "sid", "keys"],
    "culprit": "marvello",
    "question": "Who made the tiara vanish for real?",
    "targets": {"drum_roll": LEFT, "travel_hat": HAT, "trick_helmet": CHEST, "white_rabbit": RIGHT, "white_peahen": FACE},
    "setup": "The Gaiety Theatre, opening night of Marvello's Marvels. The Duchess of Wren lent her diamond tiara "
             "for the vanishing trick; when the lights came back on, it had vanished for real.",
    "ending": "The tiara went home in the Duchess's hatbox. Marvello's last vanishing act was into a cell.",
    "scene": "theatre",
}

END_PICTURES = ["scene_theatre", "prop_tophat", "prop_tiara", "prop_spotlight"]


def stage():
    """The stage of the Gaiety: red curtains drawn half open, the proscenium's gilt arch, the boards and footlights."""
    from scenes import Pic, SCENE_W as W, SCENE_H as H
    defs = (K.linear("tback", [(0, "#1E1A24"), (1, "#3A2A3E")])
            + K.linear("tcurtain", [(0, "#9C1A24"), (0.5, "#C1281B"), (1, "#6E1018")], x2=1, y2=0)
            + K.linear("tboards", [(0, "#7A5431"), (1, "#4A3020")])
            + K.linear("tgilt", [(0, "#F8DA7E"), (0.5, "#E0AE3C"), (1, "#9C6E18")]))
    b = K.rect(0, 0, W, H, 0, fill="url(#tback)")
    # the backcloth: a painted night sky with a moon
    b += K.rect(150, 70, 600, 380, 0, fill="#24304E")
    b += K.circle(600, 170, 46, fill="#F5E9D0", opacity=0.9)
    for x, y in ((230, 120), (300, 200), (420, 110), (500, 240), (690, 280), (260, 300)):
        b += K.circle(x, y, 3, fill="#FBF6EA", opacity=0.8)
    # the curtains, folded, drawn to each side
    for side in (0, 1):
        x0 = 0 if side == 0 else W - 210
        b += K.rect(x0, 40, 210, 470, 0, fill="url(#tcurtain)")
        for i in range(6):
            x = x0 + 18 + i * 34
            b += K.line(x, 40, x + (8 if side == 0 else -8), 510, stroke="#6E1018", stroke_width=6, opacity=0.55)
        tie_x = x0 + (170 if side == 0 else 40)
        b += K.rect(tie_x - 14, 300, 28, 16, 6, fill="url(#tgilt)", stroke="#5E3F0A", stroke_width=2)
    # the valance and the gilt arch
    b += K.path("M0,0 L900,0 L900,60 " + " ".join(f"Q{x + 45},{96} {x},{60}" for x in range(810, -90, -90)) + " Z",
                fill="url(#tcurtain)", stroke="#6E1018", stroke_width=3)
    b += K.rect(0, 0, W, 18, 0, fill="url(#tgilt)")
    # the boards and the footlights along their edge
    b += K.rect(0, 500, W, H - 500, 0, fill="url(#tboards)")
    for x in range(-30, W + 60, 60):
        b += K.line(x, H, 450 + (x - 450) * 0.6, 500, stroke="#3A2414", stroke_width=3, opacity=0.6)
    b += K.rect(0, 596, W, 44, 0, fill="#2A1A10")
    for x in range(40, W, 80):
        b += K.ellipse(x, 600, 22, 10, fill="#FFF3C4", opacity=0.9)
    return Pic("scene_theatre", W, H, b, defs)


def tophat():
    from scenes import Pic
    defs = K.linear("hat", [(0, "#3A3440"), (0.4, "#1E1A24"), (1, "#0E0A12")], x2=1, y2=0)
    body = (K.ellipse(110, 176, 104, 22, fill="#0E0A12", stroke="#2A2230", stroke_width=4)
            + K.path("M40,60 L50,172 C80,184 140,184 170,172 L180,60 Z", fill="url(#hat)", stroke="#2A2230", stroke_width=5)
            + K.rect(48, 140, 124, 22, 0, fill="#9C2A5A")
            + K.ellipse(110, 60, 70, 18, fill="#0E0A12", stroke="#4F4658", stroke_width=4)
            + K.path("M64,80 L70,150", stroke="#FFFFFF", stroke_width=6, opacity=0.15))
    return Pic("prop_tophat", 220, 200, body, defs, pivot=[0.5, 0.1])


def tiara():
    from scenes import Pic
    defs = K.linear("tsilver", [(0, "#FFFFFF"), (0.5, "#D5D9E0"), (1, "#8A93A6")]) + \
        K.radial("tgem", [(0, "#FFFFFF"), (0.6, "#BFE3FF"), (1, "#5A86A8")], cx=0.4, cy=0.35, r=0.7)
    body = K.path("M20,120 C60,96 180,96 220,120 L214,134 C176,112 64,112 26,134 Z", fill="url(#tsilver)", stroke="#4F5668", stroke_width=4)
    for x, h in ((48, 40), (84, 62), (120, 86), (156, 62), (192, 40)):
        body += K.path(f"M{x - 16},{112 - (h > 60) * 4} L{x},{112 - h} L{x + 16},{112 - (h > 60) * 4} Z", fill="url(#tsilver)",
                       stroke="#4F5668", stroke_width=3)
        body += K.circle(x, 112 - h + 14, 9 if h > 60 else 7, fill="url(#tgem)", stroke="#46608F", stroke_width=2)
    body += K.circle(120, 104, 12, fill="#C1281B", stroke="#7E170F", stroke_width=3)
    body += K.path("M96,40 L104,30", stroke="#FFFFFF", stroke_width=4, opacity=0.8, stroke_linecap="round")
    return Pic("prop_tiara", 240, 150, body, defs, pivot=[0.5, 0.5])


def spotlight():
    from scenes import Pic
    defs = K.linear("spot", [(0, "#FFF3C4", 0), (1, "#FFF3C4", 0.55)])
    body = K.path("M170,0 L230,0 L400,520 L0,520 Z", fill="url(#spot)")
    body += K.ellipse(200, 520, 200, 34, fill="#FFF3C4", opacity=0.45)
    return Pic("prop_spotlight", 400, 560, body, defs, pivot=[0.5, 0.0])


def pictures():
    return [stage(), tophat(), tiara(), spotlight()]


def ending(fig, sparks):
    """The spotlight swings onto the top hat on the boards; the tiara rises out of it, turning and shining."""
    hat = (-170, -200)
    layers = [
        node("spotlight", (hat[0], 320), (400, 560), [image("End/prop_spotlight", colour="#FFFFFF00")], pivot=[0.5, 1.0]),
        node("glow", (hat[0], 60), (260, 260), [image("End/prop_glow")], scale=0),
        node("tiara", (hat[0], -170), (240, 150), [image("End/prop_tiara")], pivot=[0.5, 0.5], scale=0.3),
        node("hat", hat, (220, 200), [image("End/prop_tophat")], pivot=[0.5, 0.1]),
    ]
    sparks["rect"]["pos"] = [hat[0], 60]
    steps = [
        step("photo/scene/spotlight", "fade", 1.5, 0.4, to=1, frm=0, ease="Linear"),
        step("photo/scene/spotlight", "rotate", 1.5, 0.8, to=0, frm=-24, ease="OutCubic"),
        step("photo/scene/hat", "rotate", 2.2, 0.15, to=-6, frm=0, ease="InOutSine"),
        step("photo/scene/hat", "rotate", 2.35, 0.15, to=5, ease="InOutSine"),
        step("photo/scene/hat", "rotate", 2.5, 0.15, to=0, ease="InOutSine"),
        step("photo/scene/tiara", "move", 2.6, 0.8, to=[hat[0], 60], frm=[hat[0], -170], ease="OutBack"),
        step("photo/scene/tiara", "scale", 2.6, 0.8, to=1, frm=0.3, ease="OutBack"),
        step("photo/scene/glow", "scale", 2.9, 0.5, to=1.4, frm=0, ease="OutCubic"),
        step("photo/scene/sparks", "play", 3.0),
        step("photo/scene/tiara", "rotate", 3.4, 0.6, to=8, frm=0, ease="InOutSine"),
        step("photo/scene/tiara", "rotate", 4.0, 0.6, to=-6, ease="InOutSine"),
        step("photo/scene/tiara", "rotate", 4.6, 0.5, to=0, ease="InOutSine"),
    ]
    return layers, steps
