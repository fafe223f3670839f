"""The Snowbound Inn: the Fox and Lantern on the high pass, snowed in for a night.

Suspects, the case entry, the ending scene (the parlour at dawn: the fire, the snowed window, the
open strongbox) and its props: the candy cane on the table cracks open and the sapphire ring rises
from it. Texts come from content/story/inn_sapphire.md."""

import kit as K
from build_helpers import image, node, step
from points import CHEST, FACE, HAT, LEFT, RIGHT

SUSPECTS = {
    "bramble": dict(id="bramble", name="Mrs. Bramble", role="the innkeeper", skin="rosy", hair="bun", hair_colour="#A84A2A",
                    clothes="#6E3A28", top="apron", mouth="frown", brow="raised", wrinkles=True, jaw="round",
                    bg=("#F0D8C0", "#B88060")),
    "olaf": dict(id="olaf", name="Olaf Berg", role="the mountain guide", skin="tan", hair="short", hair_colour="#E0B060",
                 hat="beanie", hat_colour="#2C3E63", clothes="#A8323A", top="turtleneck", beard="full", beard_colour="#C99B50",
                 mouth="smirk", brow="stern", look=-4, jaw="square", bg=("#D6E3EE", "#7F9AB5")),
    "crane": dict(id="crane", name="Mr. Crane", role="the travelling salesman", skin="fair", hair="side_part",
                  hair_colour="#4A3A30", hat="bowler", hat_colour="#4F5668", clothes="#6B7B8F", top="waistcoat", vest="#B4553A",
                  tie="#E0AE3C", moustache="thin", beard_colour="#4A3A30", mouth="grin", brow="raised", look=3, jaw="long",
                  bg=("#E6E0C8", "#A89C70")),
    "lucy": dict(id="lucy", name="Lucy Frost", role="the chambermaid", skin="deep", hair="curly_long", hair_colour="#1E1410",
                 clothes="#46608F", top="apron", lips="#9C2A5A", mouth="o", brow="raised", look=2, bg=("#E0D6EE", "#8E7FB0")),
}

CASE = {
    "endChoice": "inn_sapphire",
    "suspects": ["bramble", "olaf", "crane", "lucy"],
    "culprit": "olaf",
    "question": "Who opened the inn's strongbox?",
    "targets": {"key_wreath": HAT, "harnessed_reindeer": LEFT, "racket_snowshoe": RIGHT, "pass_pinecone": FACE,
                "hollow_candy_cane": CHEST},
    "setup": "The Fox and Lantern, snowed in on the high pass. The guide swore nobody could leave before the thaw; "
             "at dawn the strongbox stood open and the Countess's sapphire ring was gone.",
    "ending": "The Countess wore her sapphire to the thaw dance. Olaf Berg came down the pass in handcuffs.",
    "scene": "inn",
}

END_PICTURES = ["scene_inn", "prop_candycane", "prop_ring"]


def parlour():
    """The parlour at dawn: timber walls, a snowed-up window, the fire under its mantel and the open strongbox."""
    from scenes import Pic, SCENE_W as W, SCENE_H as H
    defs = (K.linear("iwall", [(0, "#7A5431"), (1, "#4A3020")])
            + K.linear("isnow", [(0, "#B8C8DC"), (1, "#F4F6FA")])
            + K.radial("ifire", [(0, "#FFF3C4", 0.95), (0.5, "#F7A24A", 0.7), (1, "#E4523F", 0)])
            + K.linear("ifloor", [(0, "#5A3A22"), (1, "#2E1C10")]))
    b = K.rect(0, 0, W, H, 0, fill="url(#iwall)")
    for y in range(40, 520, 60):
        b += K.line(0, y, W, y, stroke="#3A2414", stroke_width=4, opacity=0.55)
    # the window, half buried in snow, the sky pale at dawn
    b += K.rect(560, 70, 260, 220, 6, fill="#C8D6E8", stroke="#2A1A10", stroke_width=10)
    b += K.path("M560,290 C600,220 660,250 700,230 C740,210 790,240 820,220 L820,290 Z", fill="url(#isnow)")
    b += K.line(690, 70, 690, 290, stroke="#2A1A10", stroke_width=8) + K.line(560, 180, 820, 180, stroke="#2A1A10", stroke_width=8)
    for x, y in ((600, 110), (650, 150), (740, 100), (780, 150), (620, 200)):
        b += K.circle(x, y, 4, fill="#FFFFFF", opacity=0.9)
    # the fireplace with its fire and the mantel shelf
    b += K.rect(90, 250, 300, 270, 4, fill="#8E8A7E", stroke="#3A3A44", stroke_width=6)
    b += K.path("M140,520 L140,360 C140,320 340,320 340,360 L340,520 Z", fill="#1E1A14")
    b += K.ellipse(240, 470, 110, 80, fill="url(#ifire)")
    b += K.path("M200,500 C190,460 230,440 220,400 C250,430 270,460 262,500 Z", fill="#F8DA7E", opacity=0.85)
    b += K.rect(70, 236, 340, 24, 4, fill="#5A3A22", stroke="#2A1A10", stroke_width=4)
    # the wreath above the mantel
    b += K.circle(240, 150, 50, fill="none", stroke="#3E6E3A", stroke_width=22)
    b += K.circle(240, 150, 50, fill="none", stroke="#21612F", stroke_width=4, stroke_dasharray="6 10")
    b += K.path("M226,198 L240,212 L254,198 Z", fill="#C1281B")
    # the floor, a rug and the open strongbox
    b += K.rect(0, 520, W, H - 520, 0, fill="url(#ifloor)")
    b += K.ellipse(470, 600, 300, 36, fill="#7E170F", opacity=0.6)
    b += K.rect(700, 430, 140, 96, 6, fill="#4F5668", stroke="#1E1A24", stroke_width=6)
    b += K.path("M700,430 L720,360 L860,360 L840,430 Z", fill="#6B7488", stroke="#1E1A24", stroke_width=5)
    b += K.circle(770, 474, 12, fill="#E0AE3C", stroke="#5E3F0A", stroke_width=3)
    return Pic("scene_inn", W, H, b, defs)


def candycane():
    from scenes import Pic
    body = K.path("M40,200 L40,70 C40,20 120,20 120,70 L120,90", fill="none", stroke="#FBF6EA", stroke_width=30, stroke_linecap="round")
    body += K.path("M40,200 L40,70 C40,20 120,20 120,70 L120,90", fill="none", stroke="#C1281B", stroke_width=30,
                   stroke_dasharray="14 14", stroke_linecap="butt")
    body += K.path("M40,200 L40,70 C40,20 120,20 120,70 L120,90", fill="none", stroke="#2A2230", stroke_width=3, opacity=0.5)
    return Pic("prop_candycane", 160, 220, body, pivot=[0.5, 0.0])


def ring():
    from scenes import Pic
    defs = K.radial("sap", [(0, "#BFD6FF"), (0.5, "#2C5AB8"), (1, "#14285A")], cx=0.4, cy=0.35, r=0.7)
    body = K.ellipse(80, 110, 48, 40, fill="none", stroke="#E0AE3C", stroke_width=12)
    body += K.ellipse(80, 110, 48, 40, fill="none", stroke="#9C6E18", stroke_width=3, opacity=0.6)
    body += K.poly([(56, 70), (70, 40), (90, 40), (104, 70), (80, 96)], fill="url(#sap)", stroke="#14285A", stroke_width=4)
    body += K.path("M66,60 L76,44", stroke="#FFFFFF", stroke_width=4, opacity=0.8, stroke_linecap="round")
    return Pic("prop_ring", 160, 160, body, defs, pivot=[0.5, 0.5])


def pictures():
    return [parlour(), candycane(), ring()]


def ending(fig, sparks):
    """The guide is brought in; the candy cane on the rug topples, and the sapphire ring rises out of it and shines."""
    cane = (-130, -250)
    layers = [
        node("glow", (cane[0], -60), (260, 260), [image("End/prop_glow")], scale=0),
        node("ring", (cane[0], -170), (160, 160), [image("End/prop_ring")], pivot=[0.5, 0.5], scale=0),
        node("cane", cane, (160, 220), [image("End/prop_candycane")], pivot=[0.5, 0.0]),
    ]
    sparks["rect"]["pos"] = [cane[0], -60]
    steps = [
        step("photo/scene/cane", "rotate", 1.8, 0.5, to=-78, frm=0, ease="OutBounce"),
        step("photo/scene/ring", "scale", 2.3, 0.4, to=0.6, frm=0, ease="OutBack"),
        step("photo/scene/ring", "move", 2.4, 0.8, to=[cane[0], -60], frm=[cane[0], -170], ease="OutCubic"),
        step("photo/scene/ring", "scale", 2.4, 0.8, to=1, ease="OutCubic"),
        step("photo/scene/glow", "scale", 2.8, 0.5, to=1.3, frm=0, ease="OutCubic"),
        step("photo/scene/sparks", "play", 2.9),
        step("photo/scene/ring", "rotate", 3.3, 0.6, to=10, frm=0, ease="InOutSine"),
        step("photo/scene/ring", "rotate", 3.9, 0.6, to=-6, ease="InOutSine"),
        step("photo/scene/ring", "rotate", 4.5, 0.5, to=0, ease="InOutSine"),
    ]
    return layers, steps
