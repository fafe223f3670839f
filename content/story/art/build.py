"""Builds the story's shipped art: the verdict questions ("choiceanswer" bundle), the
synopsis cards ("synopses" bundle), the ending scenes (assets/End) and the verdict
marks (assets/Prefabs/Effects). Pictures are SVG drawn by portraits.py and scenes.py,
rendered with rsvg-convert; templates are written as JSON; bundles are zip archives
with fixed timestamps, so a rebuild of unchanged art changes no file.

Run through content/story/art/render.sh, which sets up the shipped fonts.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "ui"))
sys.path.insert(0, HERE)

import kit as K  # noqa: E402
import portraits as P  # noqa: E402
import scenes as S  # noqa: E402
from cases import CASES  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
BUNDLES = os.path.join(ASSETS, "StreamingAssets", "AssetBundles")


def render(svg_text, png_path, w=None, h=None):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
        src = f.name
    try:
        cmd = ["rsvg-convert", "-o", png_path]
        if w and h:
            cmd += ["-w", str(w), "-h", str(h)]
        subprocess.run(cmd + [src], check=True)
    finally:
        os.unlink(src)


def write_sidecar(png_path, pic):
    side = {}
    if pic.border:
        side["border"] = pic.border
    if pic.pivot:
        side["pivot"] = pic.pivot
    path = png_path[:-4] + ".sprite.json"
    if side:
        with open(path, "w") as f:
            json.dump(side, f)
            f.write("\n")
    elif os.path.exists(path):
        os.unlink(path)


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def zip_dir(folder, out):
    """A zip of the folder's files, sorted, with a fixed date: the same art gives the same bytes."""
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with zipfile.ZipFile(out, "w") as z:
        for name in sorted(os.listdir(folder)):
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if name.endswith(".png") else zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(folder, name), "rb") as f:
                z.writestr(info, f.read())


from build_helpers import image, node, step, text, INK, TITLE_FONT, BOLD_FONT, BODY_FONT  # noqa: E402
import layouts  # noqa: E402
import more_cases  # noqa: E402


# Catalogue facts -----------------------------------------------------------------

def catalogue():
    with open(os.path.join(ASSETS, "chapters.json")) as f:
        chapters = json.load(f)
    with open(os.path.join(ASSETS, "levels.json")) as f:
        levels = {x["id"]: x for x in json.load(f)["levels"]}
    out = {}
    for ch in chapters["chapters"] + chapters["keyword_chapters"]:
        clues = [c["key"] for lid in ch["levels"] for c in levels[lid]["clues"]]
        out[ch["endChoice"]] = {"title": ch["title"], "first": ch["levels"][0], "last": ch["levels"][-1],
                                "clues": clues, "mission": ch.get("mission", "")}
    return out


# The verdict question --------------------------------------------------------------

CARD_W, CARD_H = 420, 500
PHOTO_W, PHOTO_H = 340, 374
PHOTO_Y = 40
PHOTO_SCALE = PHOTO_W / P.W


def photo_point(px, py):
    return [round((px - 200) * PHOTO_SCALE, 1), round(PHOTO_Y + (220 - py) * PHOTO_SCALE, 1)]


def choice_template(case, facts):
    suspects = case["suspects"]
    answer = suspects.index(case["culprit"]) + 1
    positions = [(-222, 171), (222, 171), (-222, -353), (222, -353)]
    cards = []
    targets = []
    for i, sid in enumerate(suspects):
        s = P.SUSPECTS[sid]
        name = f"suspect{i + 1}"
        children = [
            node("photo", (0, PHOTO_Y), (PHOTO_W, PHOTO_H), [image(f"suspect_{sid}")]),
            node("name", (0, -176), (392, 50), [text(s["name"], 36, font=TITLE_FONT)]),
            node("role", (0, -214), (392, 40), [text(s["role"], 29, colour="#4F5668")]),
            node("pin", (0, 232), (72, 80), [image("pushpin")]),
        ]
        if sid == case["culprit"]:
            for key in facts["clues"]:
                t = f"target_{key}"
                children.append(node(t, photo_point(*case["targets"][key]), (10, 10)))
                targets.append(f"{name}/{t}")
        rot = [-1.5, 1.2, 1.0, -1.8][i]
        cards.append(node(name, positions[i], (CARD_W, CARD_H),
                          [image("UI/Case/clue_frame", raycast=True, imageType="sliced")], children, rotation=rot))
    note = node("question", (0, 530), (840, 176), [image("UI/Case/mission_paper", imageType="sliced")],
                [node("label", (14, -10), (700, 120), [text(case["question"], 44, font=TITLE_FONT, bestFit=True,
                                                             minSize=30, maxSize=46)])])
    return {
        "format": 1,
        "name": f"Choice_{case['endChoice']}",
        "rect": {"size": [960, 1290]},
        "components": [{
            "type": "ChoiceAnswer",
            "choices": [f"suspect{i + 1}" for i in range(len(suspects))],
            "cluesTarget": targets,
            "wrongMarkPrefab": "Prefabs/Effects/ChoiceWrongMark",
            "correctMarkPrefab": "Prefabs/Effects/ChoiceCorrectMark",
            "answerOrder": answer,
        }],
        "children": [node("board", anchor="stretch", components=[image("board_cork", raycast=True)]), note] + cards,
    }


# Synopsis cards -----------------------------------------------------------------------

SYNOPSIS_LENGTH = 5.3


def synopsis_template(case, facts):
    suspects = case["suspects"]
    mugs = []
    for i, sid in enumerate(suspects):
        s = P.SUSPECTS[sid]
        x = -300 + i * 200
        mugs.append(node(f"mug{i + 1}", (x, -330), (184, 250), [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
            node("frame", (0, 0), (184, 250), [image("UI/Case/clue_frame", imageType="sliced")]),
            node("photo", (0, 22), (150, 165), [image(f"mug_{sid}")]),
            node("name", (0, -88), (176, 40), [text(s["name"].replace("Professor", "Prof."), 24, font=BOLD_FONT, bestFit=True,
                                                    minSize=16, maxSize=24)]),
        ]))
    folder = node("folder", (0, 60), (960, 1180), [image("UI/Case/folder_cover", imageType="sliced"),
                                                    {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
        node("tab", (-300, 545), (300, 60), [text("NEW CASE", 34, colour="#7E170F", font=BOLD_FONT)]),
        node("title", (0, 400), (860, 90), [text(facts["title"].upper(), 60, font=TITLE_FONT, bestFit=True, minSize=40, maxSize=60)]),
        node("rule", (0, 340), (700, 4), [image(colour="#C1281B")]),
        node("setup", (0, 150), (820, 330), [text("", 42, lineSpacing=1.25)]),
        node("suspectsLabel", (0, -150), (820, 50), [text("THE SUSPECTS", 34, colour="#7E170F", font=BOLD_FONT)]),
    ] + mugs)
    steps = [
        step("dim", "fade", 0, 0.4, to=0.94, frm=0, ease="Linear"),
        step("folder", "fade", 0.15, 0.45, to=1, frm=0, ease="Linear"),
        step("folder", "move", 0.15, 0.55, to=[0, 60], frm=[0, -240], ease="OutCubic"),
        step("folder/setup", "type", 0.8, 1.9, text_=case["setup"]),
    ]
    for i in range(len(suspects)):
        at = 2.5 + i * 0.28
        steps.append(step(f"folder/mug{i + 1}", "fade", at, 0.2, to=1, frm=0, ease="Linear"))
        steps.append(step(f"folder/mug{i + 1}", "scale", at, 0.35, to=1, frm=0.4, ease="OutBack"))
    steps.append(step("", "fade", SYNOPSIS_LENGTH - 0.45, 0.45, to=0, frm=1, ease="Linear"))
    return {
        "format": 1,
        "name": f"Synopsis_{facts['first']:03d}",
        "rect": {"anchor": "stretch"},
        "components": [{"type": "Canvas", "sortLayer": "overlay", "sortingOrder": 10},
                       {"type": "CanvasGroup"},
                       {"type": "StoryTimeline", "length": SYNOPSIS_LENGTH, "steps": steps}],
        "children": [node("dim", anchor="stretch", components=[image(colour="#0B1020F0", raycast=True)]), folder],
    }


# Ending scenes --------------------------------------------------------------------------

ENDING_LENGTH = 8.6
# Seconds into an ending when its text has been typed and its stamp has landed (6.5 + 0.12),
# and a tap may close it.
ENDING_TAP_AFTER = 6.8


def ending_layers(case):
    """The animated parts of a case's ending scene, inside the 900 x 640 photo."""
    culprit = case["culprit"]
    scene = case["scene"]
    fig = node("figure", (230, -100), (400, 440), [image(f"End/figure_{culprit}")])
    sparks = node("sparks", (0, 0), (10, 10), [{
        "type": "UiParticles", "sprite": "UI/Effects/sparkle", "burstCount": 22, "lifetime": 1.0, "lifetimeVariation": 0.4,
        "speed": 380, "speedVariation": 0.5, "gravity": [0, -300], "startColor": "#FFF1B0", "endColor": "#E0AE3C00",
        "startSize": 46, "endSize": 10, "spin": 200}])
    steps = [step("photo/scene/figure", "move", 1.0, 0.7, to=[230, -100], frm=[620, -100], ease="OutCubic")]
    layers = []
    if scene == "study":
        layers = [node("locket", (230, 60), (160, 200), [image("End/prop_locket")], pivot=[0.5, 0.95], scale=0)]
        sparks["rect"]["pos"] = [230, 150]
        steps += [
            step("photo/scene/locket", "scale", 2.0, 0.45, to=1, frm=0, ease="OutBack"),
            step("photo/scene/locket", "move", 2.0, 0.6, to=[60, 250], frm=[230, 140], ease="OutCubic"),
            step("photo/scene/sparks", "play", 2.4),
            step("photo/scene/locket", "rotate", 2.6, 0.5, to=14, frm=0, ease="InOutSine"),
            step("photo/scene/locket", "rotate", 3.1, 0.6, to=-10, ease="InOutSine"),
            step("photo/scene/locket", "rotate", 3.7, 0.6, to=5, ease="InOutSine"),
            step("photo/scene/locket", "rotate", 4.3, 0.5, to=0, ease="InOutSine"),
        ]
        layers[0]["rect"]["pos"] = [230, 140]
        sparks["rect"]["pos"] = [60, 160]
    elif scene == "fair":
        fig["rect"]["pos"] = [-250, -100]
        layers = [node("pumpkin", (60, 0), (340, 260), [image("End/prop_pumpkin")], pivot=[0.5, 0.05]),
                  node("rosette", (170, 10), (180, 232), [image("End/prop_rosette")], scale=0)]
        sparks["rect"]["pos"] = [60, 60]
        steps[0] = step("photo/scene/figure", "move", 1.0, 0.7, to=[-260, -100], frm=[-640, -100], ease="OutCubic")
        steps += [
            step("photo/scene/pumpkin", "move", 1.6, 0.8, to=[60, -150], frm=[60, 560], ease="OutBounce"),
            step("photo/scene/rosette", "scale", 2.6, 0.45, to=1, frm=0, ease="OutBack"),
            step("photo/scene/rosette", "rotate", 2.6, 0.45, to=-8, frm=30, ease="OutCubic"),
            step("photo/scene/sparks", "play", 2.7),
        ]
        layers[1]["rect"]["pos"] = [190, -60]
    elif scene == "shop":
        layers = [node("glow", (-90, -235), (420, 420), [image("End/prop_glow")], scale=0),
                  node("violin", (-90, -235), (200, 380), [image("End/prop_violin")], rotation=-72)]
        sparks["rect"]["pos"] = [-90, -235]
        steps += [
            step("photo/scene/violin", "move", 1.6, 0.9, to=[-90, -238], frm=[-90, 420], ease="OutCubic"),
            step("photo/scene/violin", "rotate", 1.6, 0.9, to=-90, frm=-20, ease="OutCubic"),
            step("photo/scene/glow", "scale", 2.4, 0.6, to=1.6, frm=0, ease="OutCubic"),
            step("photo/scene/sparks", "play", 2.5),
        ]
    elif scene == "harbor":
        layers = [node("glow", (-280, 168), (220, 220), [image("End/prop_glow")], scale=0),
                  node("beam", (-280, 168), (760, 300), [image("End/prop_beam", colour="#FFFFFF00")], pivot=[0.0, 0.5], rotation=-8)]
        sparks["rect"]["pos"] = [-280, 168]
        steps += [
            step("photo/scene/glow", "scale", 1.6, 0.5, to=1, frm=0, ease="OutBack"),
            step("photo/scene/beam", "fade", 1.9, 0.4, to=1, frm=0, ease="Linear"),
            step("photo/scene/beam", "rotate", 1.9, 2.6, to=18, frm=-12, ease="InOutSine"),
            step("photo/scene/sparks", "play", 1.7),
            step("photo/scene/beam", "rotate", 4.5, 2.4, to=-6, ease="InOutSine"),
        ]
    else:
        # A case kept in a module of its own animates its props (and may move the figure and sparks).
        layers, more = more_cases.BY_SCENE[scene].ending(fig, sparks)
        steps += more
    # The culprit stands in front of the scene's props, the sparks on top.
    return layers + [fig, sparks], steps


def ending_template(case, facts):
    layers, scene_steps = ending_layers(case)
    photo = node("photo", (0, 250), (S.SCENE_W + 60, S.SCENE_H + 60),
                 [image("End/photo_border", imageType="sliced"), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}],
                 [node("scene", (0, 6), (S.SCENE_W, S.SCENE_H), [image(f"End/scene_{case['scene']}"), {"type": "RectMask2D"}], layers)],
                 rotation=-1.5)
    steps = [
        step("dim", "fade", 0, 0.5, to=0.96, frm=0, ease="Linear"),
        step("photo", "fade", 0.3, 0.5, to=1, frm=0, ease="Linear"),
        step("photo", "scale", 0.3, 0.7, to=1, frm=0.82, ease="OutBack"),
    ] + scene_steps + [
        step("caption", "type", 4.0, 2.2, text_=case["ending"]),
        step("solved", "fade", 6.5, 0.02, to=0.95, frm=0, ease="Linear"),
        step("solved", "scale", 6.5, 0.12, to=0.85, frm=3, ease="Flash"),
        # The hint comes only once the text and the stamp have played, when a tap may close
        # the scene; full strength, so it reads clearly on the dark scrim.
        step("hint", "fade", ENDING_TAP_AFTER, 0.3, to=1, frm=0, ease="Linear"),
        step("", "fade", ENDING_LENGTH - 0.5, 0.5, to=0, frm=1, ease="Linear"),
    ]
    return {
        "format": 1,
        "name": f"End{facts['last']:03d}",
        "rect": {"anchor": "stretch"},
        "components": [{"type": "Canvas", "sortLayer": "overlay", "sortingOrder": 5},
                       {"type": "CanvasGroup"},
                       {"type": "StoryEnding", "skipAfter": ENDING_TAP_AFTER},
                       {"type": "StoryTimeline", "length": ENDING_LENGTH, "steps": steps}],
        "children": [
            node("dim", anchor="stretch", components=[image(colour="#0B1020F5", raycast=True)]),
            photo,
            node("caption", (0, -290), (900, 240), [text("", 46, colour="#FBF6EA", lineSpacing=1.25)]),
            node("solved", (0, -560), (600, 280), [image("UI/Case/stamp_closed", colour="#FFFFFF00")]),
            node("hint", (0, 120), (900, 50), [text("Tap to continue", 30, colour="#B7BECC")], anchor="bottom"),
        ],
    }


# Build ------------------------------------------------------------------------------------

def main():
    facts = catalogue()
    pics = S.all_pictures()
    with tempfile.TemporaryDirectory() as work:
        choice = os.path.join(work, "choiceanswer")
        synopses = os.path.join(work, "synopses")
        os.makedirs(choice)
        os.makedirs(synopses)
        for name in ("board_cork", "pushpin"):
            render(pics[name].svg(), os.path.join(choice, name + ".png"))
        for sid, s in P.SUSPECTS.items():
            render(P.svg(s), os.path.join(choice, f"suspect_{sid}.png"))
            render(P.svg(s), os.path.join(synopses, f"mug_{sid}.png"), 200, 220)
        for case in CASES:
            f = facts[case["endChoice"]]
            missing = [k for k in f["clues"] if k not in case["targets"]]
            if missing:
                raise SystemExit(f"{case['endChoice']}: no verdict target for {missing}")
            write_json(os.path.join(choice, f"Choice_{case['endChoice']}.json"), choice_template(case, f))
            write_json(os.path.join(synopses, f"Synopsis_{f['first']:03d}.json"), synopsis_template(case, f))
        zip_dir(choice, os.path.join(BUNDLES, "choiceanswer"))
        zip_dir(synopses, os.path.join(BUNDLES, "synopses"))

    end = os.path.join(ASSETS, "End")
    if os.path.isdir(end):
        shutil.rmtree(end)
    for name in ["photo_border", "prop_locket", "prop_pumpkin", "prop_rosette", "prop_violin", "prop_beam", "prop_glow"] + \
            [f"scene_{k}" for k in S.SCENES] + [name for case in more_cases.MODULES for name in case.END_PICTURES]:
        png = os.path.join(end, name + ".png")
        render(pics[name].svg(), png)
        write_sidecar(png, pics[name])
    for case in CASES:
        f = facts[case["endChoice"]]
        render(P.svg(P.SUSPECTS[case["culprit"]], with_backdrop=False), os.path.join(end, f"figure_{case['culprit']}.png"))
        write_json(os.path.join(end, f"End{f['last']:03d}.json"), ending_template(case, f))

    write_json(os.path.join(ASSETS, "Dialogs", "CaseInfoDialog.json"), layouts.case_info_dialog())
    write_json(os.path.join(ASSETS, "Dialogs", "ChoiceAnswerDialog.json"), layouts.choice_answer_dialog())
    for path, doc in layouts.clue_templates().items():
        write_json(os.path.join(ASSETS, path + ".json"), doc)

    effects = os.path.join(ASSETS, "Prefabs", "Effects")
    for name in ("stamp_guilty", "culprit_ring"):
        render(pics[name].svg(), os.path.join(effects, name + ".png"))


if __name__ == "__main__":
    main()
