"""The Midnight Iris: the prize iris of the Ashby Garden Show, swapped for a painted fake.

Suspects, the case entry, the ending scene (the show tent on judging day) and its prop: the real
iris rises in its pot and the first-prize rosette lands beside it. Texts come from
content/story/garden_iris.md."""

import kit as K
from build_helpers import step, node, image
from points import CHEST, EYES, FACE, LEFT, RIGHT

SUSPECTS = {
    "penrose": dict(id="penrose", name="Lady Penrose", role="the show's patron", skin="fair", hair="wavy", hair_colour="#D5D9E0",
                    hat="fancy_hat", hat_colour="#6F5A8A", clothes="#6F5A8A", top="turtleneck", neck="pearls", wrinkles=True,
                    lips="#B8323A", mouth="smile", brow="raised", brow_colour="#B7BECC", bg=("#E7D6EC", "#A98AB4")),
    "hobbs": dict(id="hobbs", name="Mr. Hobbs", role="the head gardener", skin="rosy", hair="short", hair_colour="#8A93A6",
                  hat="flat_cap", hat_colour="#5E4127", clothes="#5D7A3E", top="overalls", beard="full", beard_colour="#B7BECC",
                  mouth="frown", brow="stern", jaw="square", bg=("#D4E6B8", "#7E9B5E")),
    "vale": dict(id="vale", name="Miss Vale", role="the florist", skin="tan", hair="long", hair_colour="#5A2A1A", clothes="#3E6E7A",
                 top="apron", lips="#C1281B", mouth="smirk", brow="sly", look=-4, bg=("#F2D0DA", "#C27890")),
    "pim": dict(id="pim", name="Pim", role="the beekeeper", skin="brown", hair="curly", hair_colour="#2A1A10", hat="straw_hat",
                band="#E0AE3C", clothes="#E0AE3C", top="shirt", freckles=True, mouth="grin", look=3, bg=("#F8E6A8", "#D2A84A")),
}

CASE = {
    "endChoice": "garden_iris",
    "suspects": ["penrose", "hobbs", "vale", "pim"],
    "culprit": "vale",
    "question": "Who took the Midnight iris?",
    "targets": {"florist_scissors": RIGHT, "blue_paintbrush": LEFT, "clay_spade": CHEST, "delivery_tricycle": FACE,
                "midnight_iris": EYES},
    "setup": "The Ashby Garden Show, judging day. The Midnight iris, favourite for first prize, stands in its pot "
             "on the show table: a white iris, painted blue.",
    "ending": "The Midnight iris took first prize after all. Miss Vale's stall sells paper flowers now.",
    "scene": "show",
}

END_PICTURES = ["scene_show", "prop_iris"]


def tent():
    """The show tent on judging day: striped canvas, bunting, the long prize table with an empty place."""
    from scenes import Pic, SCENE_W as W, SCENE_H as H
    defs = K.linear("tlawn", [(0, "#7FA84E"), (1, "#4E7A2E")]) + K.radial("tsun", [(0, "#FFF8D8", 0.8), (1, "#FFF8D8", 0)])
    b = K.rect(0, 0, W, H, 0, fill="#FBF6EA")
    for i, x in enumerate(range(0, W, 75)):
        b += K.rect(x, 0, 75, 420, 0, fill="#6F5A8A" if i % 2 == 0 else "#FBF6EA")
    b += K.circle(450, 120, 260, fill="url(#tsun)")
    b += K.path("M0,70 Q450,150 900,70", fill="none", stroke="#5E3F0A", stroke_width=3)
    for i in range(14):
        t = (i + 0.5) / 14
        x, y = t * W, 70 + 80 * 4 * t * (1 - t) * 0.5
        b += K.poly([(x - 20, y), (x + 20, y), (x, y + 38)], fill=["#E0AE3C", "#3E9B4F", "#C1281B", "#46608F"][i % 4],
                    stroke="#2A1A10", stroke_width=2)
    b += K.rect(0, 420, W, H - 420, 0, fill="url(#tlawn)")
    # the prize table, its cloth and the other entries' pots
    b += K.rect(40, 430, 820, 36, 6, fill="#FBF6EA", stroke="#C4A678", stroke_width=4)
    b += K.path("M50,466 L850,466 L820,590 L80,590 Z", fill="#F5E9D0", stroke="#C4A678", stroke_width=4)
    for x, c in ((120, "#C1281B"), (220, "#E0AE3C"), (620, "#E4523F"), (730, "#F8DA7E")):
        b += K.path(f"M{x - 34},370 L{x + 34},370 L{x + 26},430 L{x - 26},430 Z", fill="#B4553A", stroke="#7A3A1A", stroke_width=4)
        b += K.path(f"M{x},370 C{x - 6},330 {x + 6},310 {x},290", fill="none", stroke="#3E9B4F", stroke_width=6)
        for a in (0, 72, 144, 216, 288):
            b += K.ellipse(x, 276, 12, 26, fill=c, stroke="#2A1A10", stroke_width=2, transform=f"rotate({a} {x} 290)")
        b += K.circle(x, 290, 8, fill="#5E3F0A")
    # the card at the empty place in the middle
    b += K.rect(390, 400, 120, 40, 4, fill="#FBF6EA", stroke="#2A1A10", stroke_width=3)
    b += K.text(450, 428, "MIDNIGHT", 18, "#2C3E63", font=K.BODY_FONT)
    return Pic("scene_show", W, H, b, defs)


def iris():
    """The real Midnight iris in its clay pot: deep blue falls, gold beards."""
    from scenes import Pic
    defs = K.linear("petal", [(0, "#46608F"), (1, "#141C30")])
    body = K.path("M70,250 L150,250 L138,320 L82,320 Z", fill="#B4553A", stroke="#7A3A1A", stroke_width=5)
    body += K.rect(64, 240, 92, 16, 4, fill="#C8704A", stroke="#7A3A1A", stroke_width=4)
    body += K.path("M110,240 C106,190 114,150 110,110", fill="none", stroke="#3E9B4F", stroke_width=8)
    body += K.path("M110,236 C86,200 74,170 70,130 C90,160 102,190 112,230 Z", fill="#6CC873", stroke="#21612F", stroke_width=3)
    body += K.path("M112,236 C140,196 150,170 156,136 C136,166 122,196 108,230 Z", fill="#6CC873", stroke="#21612F", stroke_width=3)
    for a in (-50, 50, 180):
        body += K.path("M110,100 C90,80 80,50 110,20 C140,50 130,80 110,100 Z", fill="url(#petal)", stroke="#0E1426", stroke_width=3,
                       transform=f"rotate({a} 110 100)")
    for a in (-115, 115, 0):
        body += K.path("M110,100 C86,108 60,130 70,160 C96,150 108,130 110,100 Z", fill="url(#petal)", stroke="#0E1426", stroke_width=3,
                       transform=f"rotate({a / 3} 110 100)" if a else "")
    body += K.ellipse(110, 104, 12, 8, fill="#E0AE3C")
    return Pic("prop_iris", 220, 330, body, defs, pivot=[0.5, 0.0])


def pictures():
    return [tent(), iris()]


def ending(fig, sparks):
    """The florist is shown in from the right; the real iris rises to its empty place and wins."""
    place = (0, -112)  # the empty place on the table top (y 430 of the 640 scene), between the other entries
    layers = [
        node("glow", (0, 0), (320, 320), [image("End/prop_glow")], scale=0),
        node("iris", (place[0], -420), (220, 330), [image("End/prop_iris")], pivot=[0.5, 0.0]),
        node("rosette", (150, -40), (180, 232), [image("End/prop_rosette")], scale=0),
    ]
    sparks["rect"]["pos"] = [0, 20]
    steps = [
        step("photo/scene/iris", "move", 1.6, 0.8, to=list(place), frm=[place[0], -420], ease="OutBack"),
        step("photo/scene/glow", "scale", 2.3, 0.5, to=1.2, frm=0, ease="OutCubic"),
        step("photo/scene/rosette", "scale", 2.6, 0.45, to=0.8, frm=0, ease="OutBack"),
        step("photo/scene/rosette", "rotate", 2.6, 0.45, to=-10, frm=30, ease="OutCubic"),
        step("photo/scene/sparks", "play", 2.7),
    ]
    return layers, steps
