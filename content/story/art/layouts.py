"""The story's dialog and slot layouts: the case file, the verdict dialog and the clue
slot templates. Written as JSON templates by build.py."""

from build_helpers import image, node, text, INK, TITLE_FONT, BOLD_FONT, BODY_FONT

KRAFT_DARK = "#7A5431"
RED = "#C1281B"


def round_button(name, icon, pos, anchor=None):
    return node(name, pos, (136, 148), [image("UI/button_round", raycast=True), {"type": "Button", "transition": "scale"}],
                [node("Icon", (0, 10), (80, 80), [image(f"UI/Icons/{icon}")])], anchor=anchor)


def primary_button(name, label, pos, width=560):
    return {"name": name, "template": "Prefabs/UI/ButtonPrimary", "rect": {"pos": list(pos), "size": [width, 156]},
            "components": [{"type": "LabelText", "text": label}]}


def ribbon(name, label, pos, width):
    return node(name, pos, (width, 150), [image("UI/ribbon_title", imageType="sliced")],
                [node("Title", (0, 11), (-220, -70), [text(label, 56, colour="#FFFFFF", font=TITLE_FONT, bestFit=True,
                                                           minSize=33, maxSize=56)], anchor="stretch")], anchor="top")


def slot(name, size):
    return node(name, (0, 0), size, [image("UI/Case/clue_slot", imageType="sliced")])


def clue_templates():
    """The pieces the slot filler makes copies of."""
    return {
        "Prefabs/Effects/ClueImage": {"format": 1, "name": "ClueImage", "rect": {"size": [267, 286]},
                                      "components": [image(preserveAspect=True)]},
        "Prefabs/Effects/ClueFrame": {"format": 1, "name": "ClueFrame", "rect": {"size": [300, 320]},
                                      "components": [image("UI/Case/clue_frame", imageType="sliced")]},
        "Prefabs/Effects/ClueFrameSmall": {"format": 1, "name": "ClueFrameSmall", "rect": {"size": [104, 104]},
                                           "components": [image("UI/Case/clue_frame", imageType="sliced")]},
    }


def case_info_dialog():
    slots1 = [slot(f"Slot{i + 1}", (280, 300)) for i in range(3)]
    slots2 = [slot(f"Slot{i + 4}", (280, 300)) for i in range(3)]
    row = {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "center",
           "childForceExpandWidth": False, "childForceExpandHeight": False}
    clues = node("Clues", (0, 205), (900, 630), children=[
        node("Row1", (0, 165), (900, 300), [row], slots1),
        node("Row2", (0, -165), (900, 300), [row], slots2),
    ])
    mission = node("Mission", anchor="stretch", children=[
        node("Caption", (0, 545), (860, 44), [text("CLUES TO FIND IN THIS CASE", 30, colour=KRAFT_DARK, font=BOLD_FONT)]),
        node("Paper", (0, -330), (880, 340), [image("UI/Case/mission_paper", imageType="sliced")], [
            node("Heading", (20, 104), (700, 44), [text("YOUR MISSION", 30, colour=RED, font=BOLD_FONT)]),
            node("Text", (20, -34), (760, 210), [text("", 36, lineSpacing=1.2, bestFit=True, minSize=26, maxSize=36)]),
        ]),
    ])
    closed = node("CaseClosed", anchor="stretch", children=[
        node("Caption", (0, 545), (860, 44), [text("EVIDENCE IN THE FILE", 30, colour=KRAFT_DARK, font=BOLD_FONT)]),
        node("Paper", (-150, -330), (600, 340), [image("UI/Case/mission_paper", imageType="sliced")], [
            node("Heading", (10, 104), (460, 44), [text("THE CULPRIT", 30, colour=RED, font=BOLD_FONT)]),
            node("Culprit", (10, 18), (460, 110), [text("", 44, font=TITLE_FONT, lineSpacing=1.1, bestFit=True,
                                                        minSize=28, maxSize=44)]),
            node("Line", (10, -90), (460, 44), [text("Every clue is in the file.", 28, colour="#4F5668")]),
        ]),
    ])
    panel = node("panel", (0, -20), (1000, 1640), [image("UI/Case/folder_cover", raycast=True, imageType="sliced")], [
        node("Tab", (122, -36), (190, 44), [text("CASE FILE", 28, colour=KRAFT_DARK, font=BOLD_FONT)], anchor="top-left"),
        ribbon("TopBanner", "CASE SOLVED", (0, 60), 700),
        node("Title", (0, -170), (880, 80), [text("", 52, font=TITLE_FONT, bestFit=True, minSize=34, maxSize=52)], anchor="top"),
        node("Rule", (0, 600), (760, 4), [image(colour="#C1281B99")]),
        clues, mission, closed,
        node("Stamp", (300, -330), (420, 196), [image("UI/Case/stamp_closed")], active=False),
        round_button("LevelList", "levels", (-340, -650)),
        primary_button("Continue", "CONTINUE", (90, -650)),
    ])
    fields = {
        "type": "CaseInfoDialog", "background": "background", "panel": "panel",
        "topBanner": "panel/TopBanner", "fileCover": "panel", "tile": "panel/Title",
        "mission": "panel/Mission", "missionText": "panel/Mission/Paper/Text",
        "caseClosed": "panel/CaseClosed", "culpritText": "panel/CaseClosed/Paper/Culprit",
        "passed": "panel/Stamp", "continueButton": "panel/Continue", "levelListButton": "panel/LevelList",
        "doneBackgroundSprite": "UI/Case/folder_closed", "doneClueBgSprite": "UI/Case/clue_frame",
        "cluesRow": "panel/Clues",
        "cluesImages": [f"panel/Clues/Row{1 if i < 3 else 2}/Slot{i + 1}" for i in range(6)],
        "imagePrefab": "Prefabs/Effects/ClueImage", "imageCollectedPrefab": "Prefabs/Effects/ClueFrame",
    }
    return {"format": 1, "name": "CaseInfoDialog", "rect": {"anchor": "stretch"},
            "components": [{"type": "Canvas", "sortLayer": "dialog"}, fields],
            "children": [{"template": "Prefabs/UI/DimBackground"}, panel]}


def choice_answer_dialog():
    slots = [slot(f"Slot{i + 1}", (116, 116)) for i in range(6)]
    row = {"type": "HorizontalLayoutGroup", "spacing": 18, "childAlignment": "center",
           "childForceExpandWidth": False, "childForceExpandHeight": False}
    panel = node("panel", (0, -10), (1040, 1780), [image("UI/panel_frame", raycast=True, imageType="sliced")], [
        ribbon("Ribbon", "WHO DID IT?", (0, -16), 640),
        node("container", (0, 120), (960, 1290)),
        node("Evidence", (0, -660), (960, 200), [image("UI/panel_paper", imageType="sliced")], [
            node("Caption", (0, 66), (900, 40), [text("THE EVIDENCE", 28, colour=KRAFT_DARK, font=BOLD_FONT)]),
            node("Clues", (0, -18), (900, 120), [row], slots),
        ]),
        node("Hint", (0, -812), (960, 44), [text("Tap the suspect the evidence points to.", 32, colour="#FBF6EA")]),
    ])
    fields = {
        "type": "ChoiceAnswerDialog", "background": "background", "panel": "panel",
        "container": "panel/container",
        "clues": [f"panel/Evidence/Clues/Slot{i + 1}" for i in range(6)],
        "imagePrefab": "Prefabs/Effects/ClueImage", "imageCollectedPrefab": "Prefabs/Effects/ClueFrameSmall",
    }
    return {"format": 1, "name": "ChoiceAnswerDialog", "rect": {"anchor": "stretch"},
            "components": [{"type": "Canvas", "sortLayer": "dialog"}, fields],
            "children": [{"template": "Prefabs/UI/DimBackground"}, panel]}
