"""Builds the quiz mode's shipped content from quiz_cases.py: the catalogue
"newmode_levels", each level's play-area template "NewModeLevels/Level_NNN", its
explanation pages "NewModeAnswers/Answer_NNN", the quiz screen, its game templates,
marks and dialogs. Scenes, clue pictures and culprits come from the story art
(assets/End, assets/Clues); the selection game's suspects are drawn by the story's
portraits.py. Deterministic: the same sources give the same files.

Run through content/quiz/render.sh.
"""

import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "ui"))
sys.path.insert(0, os.path.join(ROOT, "content", "story", "art"))
sys.path.insert(0, HERE)

import portraits as P  # noqa: E402
from cases import CASES  # noqa: E402
from build_helpers import image, node, step, text, INK, TITLE_FONT, BOLD_FONT, BODY_FONT  # noqa: E402
from quiz_cases import QUIZ_LEVELS  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
TYPES = {"memory": 1, "selection": 2, "find": 3}
PIC_W, PIC_H = 960, 682
OBJECT = 150  # clue pictures on a scene
REGION = 170  # answer regions around them
PAPER = "#FBF6EA"


def _story_build():
    """The story art's build module, whose writers this tool shares."""
    spec = importlib.util.spec_from_file_location("story_build", os.path.join(ROOT, "content", "story", "art", "build.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


_STORY = _story_build()
write_json = _STORY.write_json
render = _STORY.render


def template(name, root_rect, components, children):
    doc = {"format": 1, "name": name, "rect": root_rect}
    if components:
        doc["components"] = components
    doc["children"] = children
    return doc


def load_chapters():
    with open(os.path.join(ASSETS, "chapters.json")) as f:
        chapters = json.load(f)
    return {c["endChoice"]: c for c in chapters["chapters"] + chapters["keyword_chapters"]}


def framed_scene(name, scene, children=(), active=True, group=False):
    """A scene picture in the story's photo border, children on the scene itself."""
    comps = [image("End/photo_border", imageType="sliced")]
    if group:
        comps.append({"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": True})
    inner = node("scene", (0, 0), (PIC_W, PIC_H), [image(f"End/scene_{scene}", raycast=True)], list(children))
    return node(name, (0, 0), (PIC_W + 56, PIC_H + 56), comps, [inner], active=active)


def clue_object(key, pos, name=None, size=OBJECT):
    turn = (sum(map(ord, key)) % 21) - 10  # a fixed small tilt per object
    return node(name or key, pos, (size, size), [image(f"Clues/{key}", preserveAspect=True)], rotation=turn)


# Play areas ----------------------------------------------------------------------------

def memory_level(q):
    objects = [clue_object(k, p) for k, p in q["objects"]]
    steps = []
    story_children = list(objects)
    if q["story"] == "timeline":
        story_children.append(node("caption", (0, -PIC_H / 2 - 100), (900, 150),
                                   [text("", 38, colour=PAPER, lineSpacing=1.2)]))
        for i, (k, _) in enumerate(q["objects"]):
            at = 0.4 + i * 0.7
            steps.append(step(f"story/scene/{k}", "scale", at, 0.45, to=1, frm=0, ease="OutBack"))
        steps.append(step("story/scene/caption", "type", 0.3, 2.2, text_=q["caption"]))
        length = 0.4 + len(objects) * 0.7 + 3.6
    # The question: the same scene emptied, a numbered spot where each object was.
    spots = []
    choices = []
    for i, (k, p) in enumerate(q["objects"]):
        spots.append(node(f"spot{i + 1}", p, (REGION, REGION), [image("UI/Case/clue_frame", imageType="sliced", colour="#FFFFFFC8")],
                          [node("number", (0, 4), (REGION, REGION), [text(str(i + 1), 84, font=TITLE_FONT, colour="#7E170F")])]))
        choices.append(f"question/scene/spot{i + 1}")
    story = framed_scene("story", q["scene"], story_children)
    story["children"][0]["components"][0]["raycastTarget"] = False
    if q["story"] == "timeline":
        story["components"] += [{"type": "StoryTimeline", "length": round(length, 3), "steps": steps, "destroyAtEnd": True},
                                {"type": "StoryDestroyable"}]
    question = framed_scene("question", q["scene"], spots, active=False, group=True)
    answer = [k for k, _ in q["objects"]].index(q["answerKey"]) + 1
    area = template(f"Level_{q['id']:03d}", {"size": [PIC_W + 56, PIC_H + 56]}, [{
        "type": "NewModePictureArea",
        "choices": choices,
        "storyTransform": "story",
        "answerTransform": "question",
        "correctMarkPrefab": "Prefabs/Quiz/CorrectMark",
        "wrongMarkPrefab": "Prefabs/WrongMark",
        "magnifyingGuidePrefab": "Prefabs/Quiz/MagnifyingGuide",
    }], [story, question])
    return area, answer


def find_level(q):
    objects = [clue_object(k, p, size=120) for k, p in q["objects"]]
    regions = [node(f"region{i + 1}", p, (REGION, REGION)) for i, (_, p) in enumerate(q["objects"])]
    picture = framed_scene("picture", q["scene"], objects + regions)
    area = template(f"Level_{q['id']:03d}", {"size": [PIC_W + 56, PIC_H + 56]}, [{
        "type": "PictureFindArea",
        "choices": [f"picture/scene/region{i + 1}" for i in range(len(regions))],
        "rawImage": "picture/scene",
        "correctMarkPrefab": "Prefabs/Quiz/CorrectMark",
        "wrongMarkPrefab": "Prefabs/WrongMark",
    }], [picture])
    return area, 0


def selection_level(q, out_dir):
    options = []
    positions = [(-232, 300), (232, 300), (-232, -300), (232, -300)]
    for i, sid in enumerate(q["suspects"]):
        s = P.SUSPECTS[sid]
        render(P.svg(s), os.path.join(out_dir, f"suspect_{sid}.png"), 360, 396)
        card = node(f"option{i + 1}", positions[i], (420, 560),
                    [image("UI/Case/clue_frame", imageType="sliced"), {"type": "Button", "transition": "scale"},
                     {"type": "SelectionModeOption", "closeImg": f"option{i + 1}/cover"}], [
            node("photo", (0, 40), (360, 396), [image(f"NewModeLevels/suspect_{sid}")]),
            node("name", (0, -190), (400, 56), [text(s["name"], 38, font=TITLE_FONT)]),
            node("role", (0, -236), (400, 50), [text(s["role"], 30, colour="#4F5668")]),
            node("cover", (-210, 0), (420, 560), [image("UI/Case/folder_cover", imageType="sliced")],
                 [node("mark", (0, 0), (160, 160), [text("?", 150, font=TITLE_FONT, colour="#7E170F")])],
                 pivot=[0, 0.5]),
            node("ClickRect", anchor="stretch", components=[image(colour="#FFFFFF", raycast=True)]),
        ])
        options.append(card)
    # The covers start where the option's left edge is; the option's own box stays its hit area.
    for card in options:
        card["children"][3]["rect"]["pos"] = [-210, 0]
    answer = q["suspects"].index(q["culprit"]) + 1
    area = template(f"Level_{q['id']:03d}", {"size": [920, 1160]}, [{
        "type": "SelectionModeGameArea",
        "options": [f"option{i + 1}" for i in range(len(options))],
    }], options)
    return area, answer


# Explanation pages --------------------------------------------------------------------------

def answer_pages(q, chapter, answer):
    pages = []
    culprit_figure = None
    if q["type"] == "selection":
        culprit_figure = q["culprit"]
        page1 = node("page1", (0, 0), (700, 640), [image("UI/Case/clue_frame", imageType="sliced")], [
            node("photo", (0, 30), (500, 550), [image(f"NewModeLevels/suspect_{q['culprit']}")]),
            node("ring", (0, 30), (560, 560), [image("Prefabs/Effects/culprit_ring")]),
        ])
        pages.append(page1)
    else:
        ringed = []
        for i, (k, p) in enumerate(q["objects"]):
            if q["type"] == "memory" and i + 1 != answer:
                continue
            ringed.append(clue_object(k, p))
            ringed.append(node(f"ring{i + 1}", p, (230, 230), [image("UI/Play/mark_found")]))
        page1 = framed_scene("page1", q["scene"], ringed)
        page1["rect"]["scale"] = 0.72
        pages.append(page1)
    # The case's culprit as the story art draws it (content/story/art/cases.py).
    fig = culprit_figure or next(c["culprit"] for c in CASES if c["endChoice"] == q["endChoice"])
    pages.append(node("page2", (0, 0), (700, 640), [image("UI/Case/mission_paper", imageType="sliced")], [
        node("figure", (0, 40), (440, 484), [image(f"End/figure_{fig}")] if not culprit_figure else [image(f"NewModeLevels/suspect_{fig}")]),
        node("culprit", (0, -262), (640, 60), [text(chapter.get("culprit", ""), 36, font=TITLE_FONT, bestFit=True, minSize=24, maxSize=36)]),
    ], active=False))
    return template(f"Answer_{q['id']:03d}", {"size": [760, 700]},
                    [{"type": "AnswerController", "pages": ["page1", "page2"]}], pages)


# Shared templates ------------------------------------------------------------------------------

def question_paper(name, pos, size, font_size=44):
    return node(name, pos, size, [image("UI/Case/mission_paper", imageType="sliced")],
                [node("Text", (10, -6), (size[0] - 90, size[1] - 50),
                      [text("", font_size, font=TITLE_FONT, bestFit=True, minSize=28, maxSize=font_size)])])


def clock_lane(clock_y):
    return node("ClockLane", (-40, 0), (0, 0), children=[
        node("Clock", (760, clock_y), (128, 128), [image("UI/Timer/clock_normal")], [
            node("Time", (0, -92), (160, 60), [text("30", 44, colour=PAPER, font=BOLD_FONT)]),
        ], active=False)])


def memory_mode():
    return template("GameMemoryMode", {"anchor": "stretch"}, [{
        "type": "GameMemoryMode", "timeText": "ClockLane/Clock/Time", "topText": "Question/Text",
        "clock": "ClockLane/Clock", "clockInit": "UI/Timer/clock_normal", "clockStart": "UI/Timer/clock_warning",
        "upContainer": "Up"}], [
        question_paper("Question", (-110, 610), (780, 190)),
        clock_lane(600),
        node("Up", (0, -90), (PIC_W + 56, PIC_H + 56)),
    ])


def find_mode():
    return template("GameFindMode", {"anchor": "stretch"}, [{
        "type": "GameFindMode", "timeText": "ClockLane/Clock/Time", "topText": "Question/Text",
        "clock": "ClockLane/Clock", "clockInit": "UI/Timer/clock_normal", "clockStart": "UI/Timer/clock_warning",
        "pictureContainer": "Picture"}], [
        question_paper("Question", (-110, 600), (780, 210)),
        clock_lane(716),
        node("Picture", (0, -60), (PIC_W + 56, PIC_H + 56), scale=1.04),
        node("Hint", (0, -560), (900, 60), [text("Tap each one you spot. Misses cost nothing.", 32, colour="#B7BECC")]),
    ])


def selection_mode():
    return template("GameSelectionMode", {"anchor": "stretch"}, [{
        "type": "GameSelectionMode", "description": "Description/Text", "areaContainer": "Area",
        "correctPrefab": "Prefabs/Quiz/SelectionCorrect", "wrongPrefab": "Prefabs/Quiz/SelectionWrong"}], [
        question_paper("Description", (0, 620), (940, 220), 40),
        node("Area", (0, -130), (920, 1160)),
    ])


def marks():
    out = {}
    out["Prefabs/Quiz/CorrectMark"] = template("CorrectMark", {"size": [230, 230]}, [
        {"type": "NewModeCorrectAnim", "speed": 1, "circleImg": "Circle", "light": "Light"}], [
        node("Light", (0, 0), (360, 360), [image("UI/Effects/glow", colour="#F8DA7E")]),
        node("Circle", anchor="stretch", components=[image("UI/Play/mark_found", imageType="filled", fillMethod="radial360",
                                                           fillAmount=0)]),
    ])
    out["Prefabs/Quiz/SelectionCorrect"] = template("SelectionCorrect", {"size": [420, 560]}, [], [
        node("ring", (0, 40), (420, 420), [image("Prefabs/Effects/culprit_ring")]),
        node("stamp", (0, -60), (360, 166), [image("Prefabs/Effects/stamp_guilty")], rotation=-12),
    ])
    out["Prefabs/Quiz/SelectionWrong"] = template("SelectionWrong", {"size": [420, 560]}, [], [
        node("cross", (0, 40), (240, 240), [image("UI/Play/mark_wrong")]),
    ])
    out["Prefabs/ReadyGo/ReadyGo"] = template("ReadyGo", {"anchor": "stretch"}, [
        {"type": "StoryTimeline", "length": 3, "destroyAtEnd": False, "steps": [
            step("ready", "scale", 0, 0.45, to=1, frm=0, ease="OutBack"),
            step("ready", "fade", 1.5, 0.25, to=0, frm=1, ease="Linear"),
            step("go", "show", 1.7),
            step("go", "scale", 1.7, 0.4, to=1, frm=2.4, ease="OutBack"),
            step("go", "fade", 2.6, 0.35, to=0, frm=1, ease="Linear")]}], [
        node("dim", anchor="stretch", components=[image(colour="#0B102099")]),
        node("ready", (0, 0), (900, 220), [text("READY?", 150, colour="#F8DA7E", font=TITLE_FONT),
                                            {"type": "CanvasGroup", "blocksRaycasts": False}]),
        node("go", (0, 0), (900, 260), [text("GO!", 200, colour="#6CC873", font=TITLE_FONT),
                                         {"type": "CanvasGroup", "blocksRaycasts": False}], active=False),
    ])
    path = [(-300, 150), (300, 150), (300, -150), (-300, -150), (0, 0)]
    steps = [step("glass", "fade", 0, 0.3, to=1, frm=0, ease="Linear")]
    at = 0.3
    for (x, y) in path:
        steps.append(step("glass", "move", at, 1.0, to=[x, y], ease="InOutSine"))
        at += 1.1
    steps.append(step("glass", "fade", at, 0.3, to=0, ease="Linear"))
    out["Prefabs/Quiz/MagnifyingGuide"] = template("MagnifyingGuide", {"anchor": "stretch"}, [
        {"type": "StoryTimeline", "length": round(at + 0.4, 3), "steps": steps, "destroyAtEnd": True},
        {"type": "StoryDestroyable"}], [
        node("glass", (-300, 150), (200, 200), [image("UI/Hint/magnifier"), {"type": "CanvasGroup", "alpha": 0,
                                                                             "blocksRaycasts": False}]),
        node("caption", (0, -PIC_H / 2 - 100), (900, 150),
             [text("Look closely: where is everything?", 38, colour=PAPER, lineSpacing=1.2)]),
    ])
    out["Prefabs/Quiz/WinAnimPanel"] = template("WinAnimPanel", {"anchor": "stretch"}, [
        {"type": "WinAnimPanel", "pivot": "pivot"}], [
        node("pivot", (0, 300), (760, 190), [image("UI/ribbon_title", imageType="sliced")], [
            node("Text", (0, 14), (560, 100), [text("WELL SPOTTED!", 60, colour="#FFFFFF", font=TITLE_FONT)])],
             anchor="top", pivot=[0.5, 1]),
    ])
    return out


def button(name, tmpl, label, pos, size=None):
    n = {"name": name, "template": tmpl, "rect": {"pos": list(pos)},
         "components": [{"type": "LabelText", "text": label}, {"type": "CanvasGroup"}]}
    if size:
        n["rect"]["size"] = list(size)
    return n


def result_dialog():
    panel_children = [
        node("Card", (0, 215), (780, 380), [image("UI/panel_paper", imageType="sliced")], [
            node("Verdict", (0, 50), (700, 130), [text("", 70, font=TITLE_FONT, colour="#1E2A44", bestFit=True, minSize=40, maxSize=70)]),
            node("Message", (0, -85), (700, 110), [text("", 36, lineSpacing=1.2, colour="#4F5668")]),
        ]),
        button("Answer", "Prefabs/UI/ButtonSecondary", "EXPLANATION", (0, -70), (560, 140)),
        button("TopRetry", "Prefabs/UI/ButtonSecondary", "RETRY", (0, -230), (560, 140)),
        button("Continue", "Prefabs/UI/ButtonPrimary", "CONTINUE", (0, -395), (560, 156)),
        button("LargeRetry", "Prefabs/UI/ButtonPrimary", "TRY AGAIN", (0, -150), (640, 180)),
        button("Retry", "Prefabs/UI/ButtonPrimary", "RETRY", (0, -230), (560, 140)),
        button("GiveUp", "Prefabs/UI/ButtonDanger", "GIVE UP", (0, -395), (560, 140)),
        {"name": "Close", "template": "Prefabs/UI/ButtonClose", "rect": {"anchor": "top-right", "pos": [-60, -60]}},
    ]
    panel = {"name": "panel", "template": "Prefabs/UI/PanelFrame", "rect": {"size": [900, 1100]},
             "components": [{"type": "LabelText", "text": "HIDDEN LEVEL"}], "children": panel_children}
    return template("NewModeResultDialog", {"anchor": "stretch"}, [
        {"type": "Canvas", "sortLayer": "dialog"},
        {"type": "NewModeResultDialog", "background": "background", "panel": "panel",
         "topRetryBtn": "panel/TopRetry", "retryBtn": "panel/Retry", "largeRetryBtn": "panel/LargeRetry",
         "continueBtn": "panel/Continue", "answerBtn": "panel/Answer", "cancelBtn": "panel/GiveUp",
         "backBtn": "panel/Close", "titleText": "panel/Card/Verdict", "messageText": "panel/Card/Message",
         "messageContainer": "panel/Card/Message", "panelImage": "panel/Card",
         "correctPanelSprite": "UI/panel_paper", "wrongPanelSprite": "UI/Case/mission_paper", "btnDelay": 0.6}], [
        {"template": "Prefabs/UI/DimBackground"}, panel])


def answer_dialog():
    panel_children = [
        node("Pages", (0, 170), (760, 700)),
        node("Heading", (0, -232), (800, 60), [text("WHY IT IS RIGHT", 36, colour="#F8DA7E", font=BOLD_FONT)]),
        node("TextCard", (0, -372), (800, 210), [image("UI/panel_paper", imageType="sliced")], [
            node("Text", (0, 0), (720, 170), [text("", 34, lineSpacing=1.2, bestFit=True, minSize=24, maxSize=34)])]),
        button("Next", "Prefabs/UI/ButtonPrimary", "NEXT", (0, -572), (420, 140)),
        {"name": "Close", "template": "Prefabs/UI/ButtonClose", "rect": {"anchor": "top-right", "pos": [-60, -60]}},
    ]
    panel = {"name": "panel", "template": "Prefabs/UI/PanelFrame", "rect": {"size": [960, 1500]},
             "components": [{"type": "LabelText", "text": "THE ANSWER"}], "children": panel_children}
    return template("NewModeAnswerDialog", {"anchor": "stretch"}, [
        {"type": "Canvas", "sortLayer": "dialog"},
        {"type": "NewModeAnswerDialog", "background": "background", "panel": "panel",
         "answerContainer": "panel/Pages", "answerButton": "panel/TextCard", "answerButton_2": "panel/Heading",
         "nextBtn": "panel/Next", "closeBtn": "panel/Close", "answerText": "panel/TextCard/Text"}], [
        {"template": "Prefabs/UI/DimBackground"}, panel])


def scene():
    services = ["Prefabs/Services/" + s for s in ("TransitionHelper", "CountDownCenter", "SyncTime", "SoundManager",
                                                  "AndroidAdBridge", "PaymentController", "GiftCodeMonitor",
                                                  "BundleAssetsManager", "StoryAssetsManager")]
    top = node("TopBar", (0, 0), (0, 206), [image("UI/Play/top_panel", imageType="sliced")], [
        node("PauseButton", (100, 10), (136, 148), [image("UI/button_round", raycast=True),
                                                    {"type": "Button", "transition": "scale"}],
             [node("Icon", (0, 10), (96, 96), [image("UI/Icons/pause")], scale=0.8)], anchor="left", scale=0.8),
        node("Title", (40, 10), (640, 90), [text("", 44, colour="#F8DA7E", font=TITLE_FONT)]),
    ], anchor="top-stretch", pivot=[0.5, 1])
    canvas = node("Canvas", anchor="stretch", components=[{"type": "Canvas", "sortLayer": "screen"}], children=[
        node("Background", anchor="stretch", components=[image(colour="#2C3E63", raycast=True)]),
        node("GameArea", anchor="stretch"),
        top,
        node("Warning", anchor="stretch", components=[image("UI/Timer/warning_glow", imageType="sliced", colour="#C1281B")],
             active=False),
    ])
    canvas["children"][3]["components"][0]["raycastTarget"] = False
    controller = {"name": "Controller", "components": [{
        "type": "NewModeGameController", "canvas": "Canvas", "gameAreaTransform": "Canvas/GameArea",
        "warningBg": "Canvas/Warning", "pauseButton": "Canvas/TopBar/PauseButton", "titleText": "Canvas/TopBar/Title",
        "gameModeTypes": [TYPES["memory"], TYPES["find"], TYPES["selection"]],
        "gameModePrefabs": ["Prefabs/Quiz/GameMemoryMode", "Prefabs/Quiz/GameFindMode", "Prefabs/Quiz/GameSelectionMode"],
        "winAnimPrefab": "Prefabs/Quiz/WinAnimPanel"}]}
    return {"format": 1, "name": "NewModeGame", "children": [
        {"name": "DontDestroyLoader", "components": [{"type": "DontDestroyLoader", "services": services}]},
        canvas, controller]}


def main():
    chapters = load_chapters()
    levels_dir = os.path.join(ASSETS, "NewModeLevels")
    answers_dir = os.path.join(ASSETS, "NewModeAnswers")
    for d in (levels_dir, answers_dir):
        os.makedirs(d, exist_ok=True)
        for f in os.listdir(d):
            os.unlink(os.path.join(d, f))
    catalogue = []
    for q in QUIZ_LEVELS:
        chapter = chapters[q["endChoice"]]
        if q["type"] == "memory":
            area, answer = memory_level(q)
        elif q["type"] == "find":
            area, answer = find_level(q)
        else:
            area, answer = selection_level(q, levels_dir)
        write_json(os.path.join(levels_dir, f"Level_{q['id']:03d}.json"), area)
        write_json(os.path.join(answers_dir, f"Answer_{q['id']:03d}.json"), answer_pages(q, chapter, answer))
        entry = {"id": q["id"], "type": TYPES[q["type"]], "question": q["question"], "answerText": q["answerText"],
                 "keyword": "", "tip": chapter["title"]}
        if answer:
            entry["answer"] = answer
        if q["type"] == "memory":
            entry["storyDuration"] = q["storyDuration"]
        if q["type"] == "selection":
            entry["options"] = q["options"]
        if q["type"] == "find":
            entry["clues"] = [{"order": i + 1, "key": k} for i, (k, _) in enumerate(q["objects"])]
        catalogue.append(entry)
    write_json(os.path.join(ASSETS, "newmode_levels.json"), {"levels": catalogue})
    for path, doc in marks().items():
        write_json(os.path.join(ASSETS, path + ".json"), doc)
    write_json(os.path.join(ASSETS, "Prefabs", "Quiz", "GameMemoryMode.json"), memory_mode())
    write_json(os.path.join(ASSETS, "Prefabs", "Quiz", "GameFindMode.json"), find_mode())
    write_json(os.path.join(ASSETS, "Prefabs", "Quiz", "GameSelectionMode.json"), selection_mode())
    write_json(os.path.join(ASSETS, "Dialogs", "NewModeResultDialog.json"), result_dialog())
    write_json(os.path.join(ASSETS, "Dialogs", "NewModeAnswerDialog.json"), answer_dialog())
    write_json(os.path.join(ASSETS, "Scenes", "NewModeGame.json"), scene())


if __name__ == "__main__":
    main()
