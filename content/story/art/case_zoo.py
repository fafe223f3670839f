"""The Quetzal of Larkfield Zoo: a rare bird gone from the aviary overnight.

Suspects, the case entry, the ending scene (the aviary's glasshouse at sunrise) and its prop: the
quetzal flies back to her branch. Texts come from content/story/zoo_quetzal.md."""

import kit as K
from build_helpers import step, node, image
from points import CHEST, COLLAR, EYES, HAT, RIGHT

SUSPECTS = {
    "okafor": dict(id="okafor", name="Grace Okafor", role="the head keeper", skin="deep", hair="curly", hair_colour="#1E1A14",
                   hat="flat_cap", hat_colour="#5D7A3E", clothes="#6F7F4E", top="overalls", mouth="smile", look=-2,
                   bg=("#D4E6B8", "#7E9B5E")),
    "finch": dict(id="finch", name="Dr. Finch", role="the zoo vet", skin="fair", hair="short", hair_colour="#A84A2A",
                  clothes="#FBF6EA", top="shirt", glasses="round", frame="#2C3E63", freckles=True, mouth="flat",
                  brow="raised", jaw="long", bg=("#CFE3EC", "#7FA8BC")),
    "rausch": dict(id="rausch", name="Baron Rausch", role="the bird collector", skin="fair", hair="side_part",
                   hair_colour="#B7BECC", hat="bowler", hat_colour="#2A2230", clothes="#3A4A3A", top="waistcoat", vest="#7A5A2E",
                   tie="#3E9B4F", glasses="monocle", moustache="curled", beard_colour="#D5D9E0", mouth="smirk", brow="sly",
                   look=4, wrinkles=True, jaw="long", bg=("#E6DCC0", "#A8946A")),
    "tobias": dict(id="tobias", name="Tobias", role="the night watchman", skin="tan", hair="short", hair_colour="#3A2A20",
                   hat="beanie", hat_colour="#2C3E63", clothes="#4F5668", top="uniform", beard="stubble", mouth="o",
                   brow="raised", look=2, jaw="square", bg=("#C3CCDA", "#5E6F8C")),
}

CASE = {
    "endChoice": "zoo_quetzal",
    "suspects": ["okafor", "finch", "rausch", "tobias"],
    "culprit": "rausch",
    "question": "Who took Jade the quetzal?",
    "targets": {"bird_avocado": CHEST, "mesh_pliers": RIGHT, "cafe_teapot": COLLAR, "air_hole_box": HAT,
                "jade_quetzal": EYES},
    "setup": "Larkfield Zoo at opening time. Jade, the only quetzal in the country, is gone from the aviary, "
             "and the mesh of her cage has been cut.",
    "ending": "Jade was back on her branch by Sunday. The Baron's own birds went to the zoo, and he went to court.",
    "scene": "aviary",
}

END_PICTURES = ["scene_aviary", "prop_quetzal"]


def glasshouse():
    """The aviary at sunrise: glass panes in an iron frame, palms, a pool and Jade's empty branch."""
    from scenes import Pic, SCENE_W as W, SCENE_H as H
    defs = (K.linear("asky", [(0, "#F6B26B"), (0.6, "#FBE9C8"), (1, "#CFE3C0")])
            + K.linear("agrass", [(0, "#6CA04A"), (1, "#3E6E2E")])
            + K.linear("apool", [(0, "#8FC8D8"), (1, "#46808F")]))
    b = K.rect(0, 0, W, H, 0, fill="url(#asky)")
    # the iron frame of the glasshouse
    b += K.path(f"M0,300 Q{W / 2},-120 {W},300", fill="none", stroke="#2F4A3A", stroke_width=14)
    for x in range(60, W, 110):
        b += K.line(x, 0, x, 470, stroke="#2F4A3A", stroke_width=6, opacity=0.8)
    for y in (120, 250, 380):
        b += K.line(0, y, W, y, stroke="#2F4A3A", stroke_width=4, opacity=0.5)
    # palms and ferns
    for cx, h in ((120, 300), (780, 260)):
        b += K.path(f"M{cx},470 C{cx + 10},{470 - h / 2} {cx - 10},{470 - h + 40} {cx + 6},{470 - h}", fill="none",
                    stroke="#7A5431", stroke_width=18, stroke_linecap="round")
        for a in (-70, -35, 0, 35, 70, 110, 145):
            b += K.path(f"M{cx + 6},{470 - h} q60,-30 130,10 q-70,-5 -130,-10 Z", fill="#3E9B4F", stroke="#21612F", stroke_width=3,
                        transform=f"rotate({a} {cx + 6} {470 - h})")
    b += K.rect(0, 460, W, H - 460, 0, fill="url(#agrass)")
    b += K.ellipse(610, 560, 220, 46, fill="url(#apool)", stroke="#2F4A3A", stroke_width=4)
    for x in range(20, W, 46):
        b += K.path(f"M{x},480 l10,-40 l8,40 Z", fill="#21612F", opacity=0.7)
    # Jade's branch, across the left of the picture
    b += K.path("M0,250 C120,236 220,250 330,236 L334,250 C220,266 120,254 0,268 Z", fill="#7A5431", stroke="#3A2414", stroke_width=4)
    b += K.path("M220,246 C250,220 270,214 300,210", fill="none", stroke="#7A5431", stroke_width=8, stroke_linecap="round")
    b += K.ellipse(300, 206, 26, 12, fill="#6CC873", stroke="#21612F", stroke_width=3)
    return Pic("scene_aviary", W, H, b, defs)


def quetzal():
    """Jade: emerald back, red breast, a long tail streaming behind."""
    from scenes import Pic
    defs = K.linear("qback", [(0, "#6CC873"), (1, "#1E7A4A")])
    body = K.path("M96,120 C80,200 60,300 40,380 C70,300 96,220 116,130 Z", fill="#2E9A5A", stroke="#14482A", stroke_width=4)
    body += K.path("M110,124 C104,210 96,300 92,390 C112,300 124,214 126,128 Z", fill="#3EB86A", stroke="#14482A", stroke_width=4)
    body += K.ellipse(120, 96, 46, 56, fill="url(#qback)", stroke="#14482A", stroke_width=5)
    body += K.path("M100,110 C104,150 132,160 150,130 C150,110 140,96 128,96 Z", fill="#C1281B", stroke="#7E170F", stroke_width=4)
    body += K.circle(126, 56, 30, fill="#3EB86A", stroke="#14482A", stroke_width=5)
    body += K.path("M112,30 C118,14 134,12 142,26 C132,24 124,28 120,34 Z", fill="#6CC873", stroke="#14482A", stroke_width=3)
    body += K.circle(136, 52, 7, fill="#1E1A14") + K.circle(138, 50, 2.2, fill="#FFFFFF")
    body += K.path("M152,58 L170,64 L152,70 Z", fill="#E0AE3C", stroke="#9C6E18", stroke_width=3)
    body += K.path("M86,86 C70,110 72,140 96,150", fill="none", stroke="#14482A", stroke_width=4)
    return Pic("prop_quetzal", 200, 400, body, defs, pivot=[0.6, 0.62])


def pictures():
    return [glasshouse(), quetzal()]


def ending(fig, sparks):
    """The collector is led in from the right; Jade flies in over him and settles on her branch."""
    branch = (-190, 78)  # her feet on the branch drawn at y 242 of the 640 scene
    layers = [
        node("glow", branch, (260, 260), [image("End/prop_glow")], scale=0),
        node("quetzal", (520, 260), (200, 400), [image("End/prop_quetzal")], pivot=[0.6, 0.62], scale=0.55, rotation=-30),
    ]
    sparks["rect"]["pos"] = list(branch)
    steps = [
        step("photo/scene/quetzal", "move", 1.6, 1.1, to=list(branch), frm=[520, 260], ease="OutCubic"),
        step("photo/scene/quetzal", "rotate", 1.6, 1.1, to=0, frm=-30, ease="OutCubic"),
        step("photo/scene/glow", "scale", 2.6, 0.5, to=1.2, frm=0, ease="OutCubic"),
        step("photo/scene/sparks", "play", 2.7),
        step("photo/scene/quetzal", "rotate", 3.0, 0.4, to=6, ease="InOutSine"),
        step("photo/scene/quetzal", "rotate", 3.4, 0.5, to=0, ease="InOutSine"),
    ]
    return layers, steps
