"""The Emerald at Sea: the liner Meridian, the captain's gala and the purser's safe.

Suspects, the case entry, the ending scene (the promenade deck at dawn) and its props: a silver
cloche lifts off a platter and shows the emerald. Texts come from content/story/liner_emerald.md."""

import kit as K
from build_helpers import step, node, image
from points import CHEST, FACE, HAT, LEFT, RIGHT

SUSPECTS = {
    "halvorsen": dict(id="halvorsen", name="Captain Halvorsen", role="the captain", skin="rosy", hair="short",
                      hair_colour="#D5D9E0", hat="captain_cap", hat_colour="#141C30", clothes="#141C30", top="uniform",
                      beard="full", beard_colour="#E5E8EE", wrinkles=True, mouth="smile", brow_colour="#D5D9E0",
                      jaw="square", bg=("#BFD6E6", "#5A86A8")),
    "varga": dict(id="varga", name="Sol Varga", role="the bandleader", skin="tan", hair="side_part", hair_colour="#1E1A14",
                  clothes="#6D1F3A", top="evening", tie="#E0AE3C", moustache="thin", beard_colour="#1E1A14", mouth="grin",
                  brow="raised", look=-3, jaw="long", bg=("#F2D3B0", "#B5745A")),
    "reyes": dict(id="reyes", name="Coco Reyes", role="the tennis champion", skin="brown", hair="curly_long",
                  hair_colour="#2A1A10", clothes="#F5F2EA", top="turtleneck", lips="#B8323A", mouth="smirk",
                  brow="sly", look=3, bg=("#CDE8D0", "#6FA57A")),
    "baptiste": dict(id="baptiste", name="Chef Baptiste", role="the ship's chef", skin="fair", hair="short",
                     hair_colour="#5A3A22", hat="cook_cap", clothes="#2C3E63", top="apron", moustache="curled",
                     beard_colour="#5A3A22", mouth="flat", brow="sly", look=5, jaw="round", bg=("#E7E0C8", "#A99C70")),
}

CASE = {
    "endChoice": "liner_emerald",
    "suspects": ["halvorsen", "varga", "reyes", "baptiste"],
    "culprit": "baptiste",
    "question": "Who opened the purser's safe?",
    "targets": {"safe_stethoscope": FACE, "gala_turkey": CHEST, "request_drum": LEFT, "hollow_pudding": RIGHT,
                "bent_wrench": HAT},
    "setup": "The liner Meridian, a night out from port. During the captain's gala someone opened the purser's "
             "safe, and Lady Ashcombe's emerald went with them.",
    "ending": "The emerald came back under a silver cloche. Baptiste cooked his next meal for the harbour police.",
    "scene": "liner",
}

END_PICTURES = ["scene_liner", "prop_cloche", "prop_platter", "prop_emerald"]


def deck():
    """The promenade deck at dawn: the sea, the funnel, the gala lights still lit and a laid table."""
    from scenes import Pic, SCENE_W as W, SCENE_H as H
    defs = (K.linear("lsky", [(0, "#2C3E63"), (0.55, "#E4846A"), (1, "#F8DA7E")])
            + K.linear("lsea", [(0, "#46608F"), (1, "#1E2A44")])
            + K.linear("ldeck", [(0, "#B08A5E"), (1, "#7A5431")])
            + K.radial("lsun", [(0, "#FFF3C4", 0.9), (1, "#FFF3C4", 0)]))
    b = K.rect(0, 0, W, H, 0, fill="url(#lsky)")
    b += K.circle(640, 330, 120, fill="url(#lsun)") + K.circle(640, 336, 46, fill="#FFF3C4")
    b += K.rect(0, 330, W, 120, 0, fill="url(#lsea)")
    for y in range(344, 450, 22):
        b += K.path(f"M0,{y} Q{W / 4},{y - 6} {W / 2},{y} T{W},{y}", fill="none", stroke="#8FA6C8", stroke_width=2, opacity=0.45)
    # the funnel and the superstructure with its portholes
    b += K.path("M60,60 L170,60 L186,300 L44,300 Z", fill="#C1281B", stroke="#2A1A10", stroke_width=6)
    b += K.path("M60,60 L170,60 L172,100 L58,100 Z", fill="#1E1A24")
    b += K.rect(0, 250, 330, 120, 6, fill="#FBF6EA", stroke="#8A93A6", stroke_width=4)
    for x in range(34, 320, 62):
        b += K.circle(x, 300, 18, fill="#46608F", stroke="#E0AE3C", stroke_width=5)
    # the gala lights strung from the funnel to the mast
    b += K.path("M170,120 Q520,250 880,140", fill="none", stroke="#2A1A10", stroke_width=3)
    for i in range(14):
        t = (i + 0.5) / 14
        x = 170 + t * 710
        y = (1 - t) ** 2 * 120 + 2 * (1 - t) * t * 250 + t * t * 140
        c = ["#F8DA7E", "#E4523F", "#6CC873", "#8FA6C8"][i % 4]
        b += K.circle(x, y + 8, 9, fill=c, stroke="#2A1A10", stroke_width=2)
    # the rail, a lifebuoy on it, and the boards of the deck
    b += K.rect(0, 440, W, H - 440, 0, fill="url(#ldeck)")
    for x in range(-40, W + 60, 70):
        b += K.line(x, H, x + 40, 440, stroke="#5A3A22", stroke_width=3, opacity=0.6)
    b += K.rect(0, 380, W, 12, 4, fill="#FBF6EA", stroke="#4F5668", stroke_width=3)
    for x in range(20, W, 80):
        b += K.rect(x, 390, 8, 54, 2, fill="#FBF6EA", stroke="#4F5668", stroke_width=2)
    b += K.circle(820, 406, 40, fill="none", stroke="#E4523F", stroke_width=20)
    for a in (0, 90, 180, 270):
        b += K.path(f"M820,406 m0,-40 a40,40 0 0,1 {28.3:.1f},{11.7:.1f}", fill="none", stroke="#FBF6EA", stroke_width=20,
                    transform=f"rotate({a + 20} 820 406)")
    # the table the cloche stands on
    b += K.ellipse(280, 540, 210, 40, fill="#FBF6EA", stroke="#C4A678", stroke_width=4)
    b += K.path("M70,540 C70,600 490,600 490,540 L480,600 L80,600 Z", fill="#F5E9D0", stroke="#C4A678", stroke_width=4)
    b += K.rect(268, 580, 24, 60, 4, fill="#7A5431")
    return Pic("scene_liner", W, H, b, defs)


def cloche():
    from scenes import Pic
    defs = K.linear("silver", [(0, "#F4F6FA"), (0.45, "#B7BECC"), (1, "#6B7488")], x2=1, y2=0)
    body = K.path("M20,150 C20,60 80,22 140,22 C200,22 260,60 260,150 Z", fill="url(#silver)", stroke="#4F5668", stroke_width=5)
    body += K.rect(12, 146, 256, 16, 6, fill="#B7BECC", stroke="#4F5668", stroke_width=4)
    body += K.ellipse(140, 18, 20, 12, fill="#D5D9E0", stroke="#4F5668", stroke_width=4)
    body += K.path("M62,120 C66,84 92,58 124,50", fill="none", stroke="#FFFFFF", stroke_width=8, opacity=0.6)
    return Pic("prop_cloche", 280, 170, body, defs, pivot=[0.5, 0.05])


def platter():
    from scenes import Pic
    body = (K.ellipse(170, 40, 160, 30, fill="#D5D9E0", stroke="#4F5668", stroke_width=5)
            + K.ellipse(170, 36, 124, 20, fill="#EEF0F4", stroke="#8A93A6", stroke_width=3))
    return Pic("prop_platter", 340, 80, body)


def emerald():
    from scenes import Pic
    defs = K.linear("gem", [(0, "#A8F0B4"), (0.5, "#3E9B4F"), (1, "#14482A")])
    body = K.poly([(40, 60), (70, 24), (130, 24), (160, 60), (100, 150)], fill="url(#gem)", stroke="#0E3A1E", stroke_width=5)
    body += K.poly([(40, 60), (160, 60), (100, 150)], fill="#21612F", opacity=0.45)
    body += K.path("M70,24 L84,60 L100,24 L116,60 L130,24 M84,60 L100,150 L116,60", fill="none", stroke="#0E3A1E", stroke_width=3)
    body += K.path("M52,56 L74,30", stroke="#FFFFFF", stroke_width=5, opacity=0.7, stroke_linecap="round")
    body += K.path("M100,150 C100,176 92,190 80,200", fill="none", stroke="#E0AE3C", stroke_width=5)
    return Pic("prop_emerald", 200, 210, body, defs, pivot=[0.5, 0.5])


def pictures():
    return [deck(), cloche(), platter(), emerald()]


def ending(fig, sparks):
    """The chef comes on from the right; the cloche lifts off the platter on the table and the emerald rises, glinting."""
    table = (-170, -230)
    layers = [
        node("glow", (table[0], -160), (260, 260), [image("End/prop_glow")], scale=0),
        node("platter", table, (340, 80), [image("End/prop_platter")]),
        node("emerald", (table[0], -200), (200, 210), [image("End/prop_emerald")], pivot=[0.5, 0.5], scale=0),
        node("cloche", (table[0], -150), (280, 170), [image("End/prop_cloche")], pivot=[0.5, 0.05]),
    ]
    sparks["rect"]["pos"] = [table[0], -140]
    steps = [
        step("photo/scene/cloche", "move", 1.7, 0.7, to=[table[0] - 40, 160], frm=[table[0], -150], ease="OutCubic"),
        step("photo/scene/cloche", "rotate", 1.7, 0.7, to=-24, frm=0, ease="OutCubic"),
        step("photo/scene/emerald", "scale", 2.2, 0.45, to=0.8, frm=0, ease="OutBack"),
        step("photo/scene/emerald", "move", 2.2, 0.6, to=[table[0], -140], frm=[table[0], -200], ease="OutCubic"),
        step("photo/scene/glow", "scale", 2.3, 0.5, to=1.3, frm=0, ease="OutCubic"),
        step("photo/scene/sparks", "play", 2.5),
        step("photo/scene/emerald", "rotate", 2.9, 0.6, to=10, frm=0, ease="InOutSine"),
        step("photo/scene/emerald", "rotate", 3.5, 0.6, to=-6, ease="InOutSine"),
        step("photo/scene/emerald", "rotate", 4.1, 0.5, to=0, ease="InOutSine"),
    ]
    return layers, steps
