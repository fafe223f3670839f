"""The Moonstone at Midnight: the Ashworth Museum of Natural History after closing time.

Suspects, the case entry, the ending scene (the Hall of Minerals by moonlight, the empty case on
its plinth) and its props: the owl on its stand opens and the Moonstone floats back into its case.
Texts come from content/story/museum_moonstone.md."""

import kit as K
from build_helpers import image, node, step
from points import CHEST, EYES, FACE, LEFT, RIGHT

SUSPECTS = {
    "marsh": dict(id="marsh", name="Dr. Edith Marsh", role="the curator", skin="fair", hair="bun", hair_colour="#8A93A6",
                  clothes="#4E6E7A", top="turtleneck", glasses="half", frame="#1E1A24", neck="pearls", mouth="flat",
                  brow="stern", brow_colour="#6B7488", wrinkles=True, bg=("#D9E3E6", "#7F9AA5")),
    "pike": dict(id="pike", name="Hugo Pike", role="the night watchman", skin="rosy", hair="short", hair_colour="#6B4A2B",
                 hat="captain_cap", hat_colour="#2C3E63", clothes="#2C3E63", top="uniform", moustache="bushy",
                 beard_colour="#6B4A2B", mouth="o", brow="raised", jaw="round", bg=("#C8CFE0", "#66708F")),
    "lind": dict(id="lind", name="Professor Lind", role="the visiting collector", skin="tan", hair="side_part",
                 hair_colour="#B7BECC", hat="bowler", hat_colour="#3A2A20", clothes="#5A4A3A", top="waistcoat",
                 vest="#8A5A2E", tie="#2C3E63", glasses="monocle", beard="chin", beard_colour="#B7BECC", mouth="smirk",
                 brow="sly", look=3, jaw="long", bg=("#E6D8BE", "#A88E62")),
    "tilly": dict(id="tilly", name="Tilly Brand", role="the taxidermist", skin="brown", hair="curly", hair_colour="#2A1A10",
                  hat="headscarf", hat_colour="#3E9B4F", clothes="#A9794A", top="apron", freckles=True, mouth="smile",
                  look=-4, bg=("#D8E8C8", "#7FA06A")),
}

CASE = {
    "endChoice": "museum_moonstone",
    "suspects": ["marsh", "pike", "lind", "tilly"],
    "culprit": "tilly",
    "question": "Who took the Moonstone?",
    "targets": {"hollow_owl": CHEST, "stray_badger": LEFT, "case_measure": RIGHT, "shipping_toucan": FACE,
                "moon_model": EYES},
    "setup": "The Ashworth Museum, after closing time. The Moonstone's case rests on a scale that rings if its "
             "weight changes. At midnight the case was empty, and the alarm had never rung.",
    "ending": "The Moonstone shone again in the Hall of Minerals. Tilly Brand stitched mailbags for five years.",
    "scene": "museum",
}

END_PICTURES = ["scene_museum", "prop_owl", "prop_moonstone", "prop_case"]


def hall():
    """The Hall of Minerals by moonlight: tall windows, columns, display cases and the empty plinth."""
    from scenes import Pic, SCENE_W as W, SCENE_H as H
    defs = (K.linear("mwall", [(0, "#2C3E63"), (1, "#1E2A44")])
            + K.linear("mfloor", [(0, "#5A5A66"), (1, "#2E2E38")])
            + K.linear("mmoon", [(0, "#DDE6F4", 0.55), (1, "#DDE6F4", 0)])
            + K.linear("mstone", [(0, "#C9C4B6"), (1, "#8E8A7E")], x2=1, y2=0))
    b = K.rect(0, 0, W, H, 0, fill="url(#mwall)")
    # arched windows with the moon in one of them, and their light on the floor
    for x in (90, 390, 690):
        b += K.path(f"M{x},360 L{x},120 C{x},60 {x + 120},60 {x + 120},120 L{x + 120},360 Z", fill="#14203A",
                    stroke="#8E8A7E", stroke_width=8)
        b += K.line(x + 60, 70, x + 60, 360, stroke="#8E8A7E", stroke_width=5)
        b += K.line(x, 220, x + 120, 220, stroke="#8E8A7E", stroke_width=5)
        b += K.path(f"M{x},360 L{x + 120},360 L{x + 170},560 L{x - 50},560 Z", fill="url(#mmoon)")
    b += K.circle(470, 150, 30, fill="#F5E9D0")
    # columns between the windows
    for x in (260, 560):
        b += K.rect(x, 40, 70, 480, 0, fill="url(#mstone)")
        b += K.rect(x - 12, 30, 94, 24, 3, fill="#C9C4B6") + K.rect(x - 12, 510, 94, 24, 3, fill="#C9C4B6")
    # the floor and the display cases along the wall
    b += K.rect(0, 520, W, H - 520, 0, fill="url(#mfloor)")
    for x in range(-60, W + 60, 90):
        b += K.line(x, H, 450 + (x - 450) * 0.7, 520, stroke="#1E1E26", stroke_width=3, opacity=0.5)
    for x in (30, 770):
        b += K.rect(x, 400, 100, 130, 4, fill="#5A3A22", stroke="#2A1A10", stroke_width=4)
        b += K.rect(x + 8, 330, 84, 74, 2, fill="#8FA6C8", fill_opacity=0.25, stroke="#C4A678", stroke_width=4)
        b += K.circle(x + 50, 372, 14, fill="#B89BD0", opacity=0.8)
    # the plinth of the Moonstone's case
    b += K.rect(380, 430, 140, 110, 4, fill="url(#mstone)", stroke="#5A5A66", stroke_width=4)
    b += K.rect(366, 420, 168, 18, 4, fill="#C9C4B6", stroke="#5A5A66", stroke_width=3)
    b += K.text(450, 494, "THE MOONSTONE", 13, "#3A3A44", font=K.BODY_FONT)
    return Pic("scene_museum", W, H, b, defs)


def owl():
    """A stuffed snowy owl on its wooden stand, drawn in the scene's flat style."""
    from scenes import Pic
    body = K.rect(30, 214, 160, 26, 6, fill="#5A3A22", stroke="#2A1A10", stroke_width=4)
    body += K.path("M60,214 C40,150 50,70 110,50 C170,70 180,150 160,214 Z", fill="#F2EFE6", stroke="#8A93A6", stroke_width=4)
    for x, y in ((80, 130), (110, 160), (140, 130), (95, 185), (125, 185)):
        body += K.path(f"M{x - 8},{y} l8,6 l8,-6", fill="none", stroke="#6B7488", stroke_width=3)
    body += K.circle(88, 92, 16, fill="#F8DA7E", stroke="#2A2230", stroke_width=3) + K.circle(88, 92, 7, fill="#1E1A24")
    body += K.circle(132, 92, 16, fill="#F8DA7E", stroke="#2A2230", stroke_width=3) + K.circle(132, 92, 7, fill="#1E1A24")
    body += K.path("M104,106 L110,122 L116,106 Z", fill="#3A3440")
    body += K.path("M92,150 L128,150", stroke="#C1281B", stroke_width=3, stroke_dasharray="5 4")
    return Pic("prop_owl", 220, 250, body)


def moonstone():
    from scenes import Pic
    defs = K.radial("mgem", [(0, "#FFFFFF"), (0.45, "#D9E6FF"), (0.8, "#A8B8E8"), (1, "#6A78B0")], cx=0.4, cy=0.35, r=0.7)
    body = K.ellipse(80, 70, 64, 52, fill="url(#mgem)", stroke="#46608F", stroke_width=4)
    body += K.ellipse(62, 52, 20, 12, fill="#FFFFFF", opacity=0.7)
    body += K.path("M40,84 C60,104 104,104 122,80", fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.5)
    return Pic("prop_moonstone", 160, 140, body, defs, pivot=[0.5, 0.5])


def glass_case():
    from scenes import Pic
    body = K.rect(6, 6, 148, 130, 6, fill="#BFD6E6", fill_opacity=0.18, stroke="#C4A678", stroke_width=6)
    body += K.line(30, 20, 20, 120, stroke="#FFFFFF", stroke_width=5, opacity=0.35)
    return Pic("prop_case", 160, 142, body, pivot=[0.5, 0.0])


def pictures():
    return [hall(), owl(), moonstone(), glass_case()]


def ending(fig, sparks):
    """The taxidermist is led on; the owl on its stand gives up the Moonstone, which floats into its case on the plinth."""
    plinth = (0, -100)
    owl_at = (-270, -230)
    layers = [
        node("case", plinth, (160, 142), [image("End/prop_case")], pivot=[0.5, 0.0]),
        node("glow", (plinth[0], plinth[1] + 70), (260, 260), [image("End/prop_glow")], scale=0),
        node("owl", owl_at, (220, 250), [image("End/prop_owl")], pivot=[0.5, 0.0]),
        node("moonstone", (owl_at[0], owl_at[1] + 110), (160, 140), [image("End/prop_moonstone")], pivot=[0.5, 0.5], scale=0),
    ]
    sparks["rect"]["pos"] = [plinth[0], plinth[1] + 70]
    steps = [
        step("photo/scene/owl", "rotate", 1.7, 0.15, to=-5, frm=0, ease="InOutSine"),
        step("photo/scene/owl", "rotate", 1.85, 0.15, to=4, ease="InOutSine"),
        step("photo/scene/owl", "rotate", 2.0, 0.15, to=0, ease="InOutSine"),
        step("photo/scene/moonstone", "scale", 2.2, 0.4, to=0.7, frm=0, ease="OutBack"),
        step("photo/scene/moonstone", "move", 2.4, 1.0, to=[plinth[0], plinth[1] + 70], frm=[owl_at[0], owl_at[1] + 110],
             ease="InOutSine"),
        step("photo/scene/moonstone", "scale", 2.4, 1.0, to=1, ease="InOutSine"),
        step("photo/scene/glow", "scale", 3.3, 0.5, to=1.3, frm=0, ease="OutCubic"),
        step("photo/scene/sparks", "play", 3.4),
        step("photo/scene/moonstone", "rotate", 3.6, 0.6, to=8, frm=0, ease="InOutSine"),
        step("photo/scene/moonstone", "rotate", 4.2, 0.6, to=0, ease="InOutSine"),
    ]
    return layers, steps
