"""Writes the Christmas screens, dialogs and small templates (card, tap feedback, clue entry)
from the shared UI kit's templates. Usage: layouts.py REPO_ROOT (no other tools needed)."""

import json
import os
import sys

FONT_BOLD = "Fonts/RobotoSlab-Bold"
FONT = "Fonts/OpenSans-Bold"
SERVICES = ["Prefabs/Services/TransitionHelper", "Prefabs/Services/CountDownCenter", "Prefabs/Services/SyncTime",
            "Prefabs/Services/SoundManager", "Prefabs/Services/AndroidAdBridge", "Prefabs/Services/PaymentController",
            "Prefabs/Services/GiftCodeMonitor", "Prefabs/Services/BundleAssetsManager", "Prefabs/Services/StoryAssetsManager"]


def text(name, value, size, rect, colour="#FFFFFF", font=FONT_BOLD, align="center", **extra):
    return {"name": name, "rect": rect, "components": [dict({"type": "Text", "font": font, "text": value, "fontSize": size,
                                                              "color": colour, "alignment": align, "raycastTarget": False}, **extra)]}


def button(name, template, label, rect):
    node = {"name": name, "template": template, "rect": rect}
    if label is not None:
        node["components"] = [{"type": "LabelText", "text": label}]
    return node


def icon_button(name, icon, rect):
    return {"name": name, "rect": rect,
            "components": [{"type": "Image", "sprite": "UI/button_round"}, {"type": "Button", "transition": "scale"}],
            "children": [{"name": "Icon", "rect": {"pos": [0, 10], "size": [80, 80]},
                          "components": [{"type": "Image", "sprite": icon, "raycastTarget": False}]}]}


def dialog(name, comp, panel_size, ribbon, children):
    return {"format": 1, "name": name, "rect": {"anchor": "stretch"},
            "components": [{"type": "Canvas", "sortLayer": "dialog"}, dict(comp, background="background", panel="panel")],
            "children": [
                {"name": "background", "rect": {"anchor": "stretch"}, "components": [{"type": "Image", "color": "#000000DB"}]},
                {"name": "panel", "template": "Prefabs/UI/PanelFrame", "rect": {"size": panel_size},
                 "components": [{"type": "LabelText", "text": ribbon}], "children": children},
            ]}


def game_scene():
    bar_h = 230
    return {"format": 1, "name": "ChristmasGame", "children": [
        {"name": "DontDestroyLoader", "components": [{"type": "DontDestroyLoader", "services": SERVICES}]},
        {"name": "Main Camera", "rect": {"z": -10}, "components": [
            {"type": "Camera", "backgroundColor": "#17223D"},
            {"type": "MouseDispatcher"},
            {"type": "PinchAndDrag"}]},
        {"name": "GameContainer"},
        {"name": "Canvas", "rect": {"anchor": "stretch"}, "components": [{"type": "Canvas", "sortLayer": "screen"}], "children": [
            {"name": "TopBar", "rect": {"anchor": "top-stretch", "size": [0, 170], "pivot": [0.5, 1]}, "components": [
                {"type": "Image", "color": "#2C3E63E6"}], "children": [
                {"name": "BackButton", "template": "Prefabs/UI/ButtonRound", "rect": {"anchor": "left", "pos": [100, -6]}},
                text("Title", "", 46, {"anchor": "stretch", "pos": [0, -4], "size": [-420, -40]}, bestFit=True, minSize=28, maxSize=46),
                icon_button("PauseButton", "UI/Icons/pause", {"anchor": "right", "pos": [-100, -6], "size": [136, 148]}),
            ]},
            {"name": "BottomBar", "rect": {"anchor": "bottom-stretch", "size": [0, bar_h], "pivot": [0.5, 0]},
             "components": [{"type": "Image", "color": "#2C3E63E6"},
                            {"type": "ChristmasBottomBar", "content": "Canvas/BottomBar/Viewport/Content",
                             "gameHintInfo": "Canvas/HintInfo", "cluePrefab": "Christmas/Prefabs/ClueItem",
                             "backButton": "Canvas/TopBar/BackButton"}],
             "children": [
                 {"name": "Viewport", "rect": {"anchor": "stretch"}, "components": [{"type": "RectMask2D"}], "children": [
                     {"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [1, 0.5], "size": [1080, bar_h]}}]},
             ]},
            {"name": "HintInfo", "active": False, "rect": {"anchor": "bottom", "pos": [0, bar_h + 120], "size": [620, 150]},
             "components": [{"type": "Image", "sprite": "UI/panel_paper", "imageType": "sliced"},
                            {"type": "GameHintInfo", "info": "Canvas/HintInfo/Info", "arrow": "Canvas/HintInfo/Arrow"}],
             "children": [
                 text("Info", "", 36, {"anchor": "stretch", "size": [-50, -30]}, colour="#1E2A44", font=FONT, bestFit=True, minSize=24, maxSize=36),
                 {"name": "Arrow", "rect": {"anchor": "bottom", "pos": [0, -22], "size": [44, 44], "rotation": 45},
                  "components": [{"type": "Image", "color": "#F5E9D0"}]},
             ]},
        ]},
        {"name": "Controller", "components": [{"type": "ChristmasController", "camera": "Main Camera", "gameContainer": "GameContainer",
                                                 "bottomBar": "Canvas/BottomBar", "pauseButton": "Canvas/TopBar/PauseButton",
                                                 "titleText": "Canvas/TopBar/Title"}]},
    ]}


def home_scene():
    return {"format": 1, "name": "ChristmasHome", "children": [
        {"name": "DontDestroyLoader", "components": [{"type": "DontDestroyLoader", "services": SERVICES}]},
        {"name": "Canvas", "rect": {"anchor": "stretch"},
         "components": [{"type": "Canvas", "sortLayer": "screen"},
                        {"type": "ChristmasHomeController", "startButton": "Canvas/Panel/StartButton", "backButton": "Canvas/BackButton",
                         "chapterText": "Canvas/Panel/Chapter", "levelText": "Canvas/Panel/Level",
                         "descriptionText": "Canvas/Panel/Description"}],
         "children": [
             {"name": "Background", "rect": {"size": [1080, 2340]},
              "components": [{"type": "Image", "sprite": "Christmas/Home/backdrop", "preserveAspect": False}]},
             {"name": "HeadingPlate", "rect": {"anchor": "top", "pos": [0, -330], "size": [860, 170]},
              "components": [{"type": "Image", "sprite": "UI/LevelList/title_plate", "imageType": "sliced"}],
              "children": [text("Heading", "Christmas Cases", 80, {"anchor": "stretch", "pos": [0, 4], "size": [-90, -30]},
                                colour="#FFFFFF", bestFit=True, minSize=50, maxSize=80)]},
             {"name": "Panel", "template": "Prefabs/UI/PanelFrame", "rect": {"pos": [0, -240], "size": [900, 760]},
              "components": [{"type": "LabelText", "text": "THIS CHAPTER"}], "children": [
                 text("Chapter", "", 56, {"pos": [0, 200], "size": [780, 90]}, colour="#F8DA7E", bestFit=True, minSize=34, maxSize=56),
                 text("Description", "", 36, {"pos": [0, 50], "size": [760, 180]}, colour="#FBF6EA", font=FONT),
                 text("Level", "", 44, {"pos": [0, -100], "size": [700, 70]}, colour="#FFFFFF"),
                 button("StartButton", "Prefabs/UI/ButtonPrimary", "PLAY", {"pos": [0, -250]}),
             ]},
             {"name": "BackButton", "template": "Prefabs/UI/ButtonRound", "rect": {"anchor": "top-left", "pos": [112, -112]}},
         ]},
    ]}


def pause_dialog():
    return dialog("ChristmasPauseDialog", {"type": "ChristmasPauseDialog", "btnContinue": "panel/Continue", "btnHome": "panel/Home"},
                  [900, 760], "PAUSED", [
                      text("Note", "The snow can wait.", 44, {"pos": [0, 170], "size": [760, 90]}, colour="#FBF6EA", font=FONT),
                      button("Continue", "Prefabs/UI/ButtonPrimary", "CONTINUE", {"pos": [0, -20]}),
                      button("Home", "Prefabs/UI/ButtonSecondary", "CHRISTMAS HOME", {"pos": [0, -210], "size": [560, 156]}),
                  ])


def win_dialog():
    return dialog("ChristmasWinDialog", {"type": "ChristmasWinDialog", "btnNext": "panel/Next", "nextLevelText": "panel/NextLevel"},
                  [900, 900], "WELL FOUND!", [
                      {"name": "Star", "rect": {"pos": [0, 190], "size": [260, 260]},
                       "components": [{"type": "Image", "sprite": "Christmas/Objects/star_0", "preserveAspect": True}]},
                      text("Message", "Every clue of this scene is found.", 40, {"pos": [0, -20], "size": [760, 110]}, colour="#FBF6EA", font=FONT),
                      text("NextLevel", "", 34, {"pos": [0, -130], "size": [760, 70]}, colour="#F8DA7E", bestFit=True, minSize=22, maxSize=34),
                      button("Next", "Prefabs/UI/ButtonPrimary", "NEXT", {"pos": [0, -300]}),
                  ])


def card():
    return {"format": 1, "name": "CorrectCard", "components": [{"type": "CorrectChristmas", "clueBg": "Card", "clueImg": "Card/Picture",
                                                               "imageSize": 1.4}],
            "children": [{"name": "Card", "components": [{"type": "SpriteRenderer", "sprite": "Christmas/Prefabs/card", "sortingOrder": 1000}],
                          "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "sortingOrder": 1001}]}]}]}


def feedback(name, colour, end, gravity, speed):
    return {"format": 1, "name": name, "components": [
        {"type": "ParticleEmitter", "sprite": "Christmas/Prefabs/dot", "burstCount": 14, "lifetime": 0.6, "speed": speed,
         "gravity": gravity, "startColor": colour, "endColor": end, "startSize": 0.22, "endSize": 0.06, "sortingOrder": 900}]}


def clue_item():
    return {"format": 1, "name": "ClueItem", "rect": {"size": [170, 210]},
            "components": [{"type": "ChristmasClueItem", "text": "Counter", "finded": "Done", "clueImage": "Picture"}],
            "children": [
                {"name": "Slot", "rect": {"pos": [0, 14], "size": [160, 160]}, "components": [{"type": "Image", "sprite": "UI/panel_inset", "imageType": "sliced"}]},
                {"name": "Picture", "rect": {"pos": [0, 14], "size": [140, 140]}, "components": [{"type": "Image", "raycastTarget": False}]},
                text("Counter", "0/1", 34, {"pos": [0, -80], "size": [160, 60]}),
                {"name": "Done", "active": False, "rect": {"pos": [52, -64], "size": [72, 72]},
                 "components": [{"type": "Image", "sprite": "UI/Icons/check", "raycastTarget": False}]},
            ]}


def write(root, rel, doc):
    path = os.path.join(root, "assets", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = json.dumps(doc, indent=1) + "\n"
    if os.path.exists(path) and open(path, encoding="utf-8").read() == data:
        return
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(data)


def main(root):
    write(root, "Scenes/ChristmasGame", game_scene())
    write(root, "Scenes/ChristmasHome", home_scene())
    write(root, "Dialogs/ChristmasPauseDialog", pause_dialog())
    write(root, "Dialogs/ChristmasWinDialog", win_dialog())
    write(root, "Christmas/Prefabs/CorrectCard", card())
    write(root, "Christmas/Prefabs/ClueItem", clue_item())
    write(root, "Christmas/Prefabs/Clicked", feedback("Clicked", "#FFFFFF", "#FFFFFF00", [0, -2], 2.5))
    write(root, "Christmas/Prefabs/ClickedTree", feedback("ClickedTree", "#F4F8FC", "#C9D8EA00", [0, -6], 3))
    write(root, "Christmas/Prefabs/ClickedPerson", feedback("ClickedPerson", "#E4523F", "#F8DA7E00", [0, 1], 2))
    write(root, "Christmas/Prefabs/ClickedWater", feedback("ClickedWater", "#9CC7E6", "#FFFFFF00", [0, -3], 2))


if __name__ == "__main__":
    main(sys.argv[1])
