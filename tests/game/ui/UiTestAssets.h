/*
 * Builds a scratch set of dialog and scene layouts so that UI code can be tested on a headless
 * engine. The layouts are JSON templates whose $ placeholders are filled by plain text replacement
 * and then written under the paths the tests load. Constructing the fixture registers the
 * component types, writes the dialogs, installs the template scenes and hooks the click sound to a
 * counter. Scenes and transition overlays are written only by AddNavigationTemplates, which has to
 * run before a test loads one of those scenes.
 */
#pragma once

#include <mutex>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/res/TemplateScenes.h"
#include "game/GameComponents.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"
#include "tests/engine/res/AssetFolder.h"

namespace casebook::test {

// The context of the test dialog: a number it remembers.
struct NumberContext : game::DialogContext {
    int number = 0;
};

// A dialog that takes a NumberContext and may keep the back key for itself.
class NumberDialog : public game::ContextDialog<NumberContext> {
public:
    // Registered as a component field, so a layout can switch it on, as Keeper.json does.
    bool keepsBackKey = false;
    // Starts at -1 so that a dialog that was not shown can be told from one shown with the
    // context's default number, 0.
    int shownNumber = -1;

    // The number is copied before the base Show runs, so it is already recorded when anything the
    // base class triggers looks at it.
    void Show() override {
        shownNumber = dialogContext.number;
        Dialog::Show();
    }
    // Returns the flag without asking the base class, so the layout alone decides the answer.
    bool HandleBackEvent() override { return keepsBackKey; }
};

// Runs for each fixture, while the component registry is global to the process. The once flag
// keeps NumberDialog from being added a second time; RegisterGameComponents stands outside the
// flag and is called every time.
inline void RegisterUiTestTypes() {
    game::RegisterGameComponents();
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::Global()
            .Add<NumberDialog>("NumberDialog")
            .Base<game::Dialog>()
            .Field("keepsBackKey", &NumberDialog::keepsBackKey);
    });
}

// Replaces every "$name" in a JSON text.
inline std::string Fill(std::string text, const std::string& name, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the name is not
    // expanded again. Filling "$a-$a" with "x$a" gives "x$a-x$a" and stops. The name must not be
    // empty, because an empty text matches at every position.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

// A dialog layout: root canvas, a dim background and a centred panel of the given height.
inline std::string DialogJson(const std::string& type, float panelHeight, bool withAnim = true,
                              const std::string& extraFields = "") {
    // "background" and "panel" in the dialog component name the two child nodes below. $extra
    // follows $anim without a comma, so extra fields have to bring their own leading comma.
    std::string json = R"({"format": 1, "name": "D", "rect": {"anchor": "stretch"},
        "components": [{"type": "Canvas", "sortLayer": "dialog"},
                       {"type": "$type", "background": "background", "panel": "panel", "IsWithAnim": $anim $extra}],
        "children": [
          {"name": "background", "rect": {"anchor": "stretch"}, "components": [{"type": "Image", "color": "#000000DB"}]},
          {"name": "panel", "rect": {"pos": [0, 40], "size": [800, $height]},
           "components": [{"type": "Image", "color": "#2C3E63"}]}]})";
    json = Fill(json, "$type", type);
    json = Fill(json, "$anim", withAnim ? "true" : "false");
    json = Fill(json, "$extra", extraFields);
    // to_string writes a float with six decimals, so 600 becomes 600.000000, which JSON still
    // reads as a number.
    return Fill(json, "$height", std::to_string(panelHeight));
}

// An engine on a scratch assets folder holding the test dialogs, with the game's types
// registered, template scenes installed and a counter on the click sound.
class UiAssets : public AssetFolder {
public:
    UiAssets() {
        RegisterUiTestTypes();
        Write("Dialogs/Plain.json", DialogJson("Dialog", 600));
        Write("Dialogs/Tall.json", DialogJson("Dialog", 1000));
        Write("Dialogs/Still.json", DialogJson("Dialog", 600, false));
        Write("Dialogs/Number.json", DialogJson("NumberDialog", 600));
        Write("Dialogs/Keeper.json", DialogJson("NumberDialog", 600, true, R"(, "keepsBackKey": true)"));
        Write("Dialogs/LoadingPanel.json", DialogJson("LoadingDialog", 200, false));
        // A canvas without a dialog component: the layout itself is valid, but there is no dialog
        // to find on it.
        Write("Dialogs/NotADialog.json", R"({"format": 1, "name": "N", "components": [{"type": "Canvas"}]})");
        engine::InstallTemplateScenes(engine());
        // The lambda keeps a pointer to this fixture, so the fixture must stay at its address for
        // as long as the sound can be played.
        engine().Get<game::ClickSound>().player = [this] { ++clicks; };
    }

    // Two scenes "A" and "B" (and "C" without a loader), each with a marker node named
    // after it; the loader makes the transition helper from the test overlays.
    void AddNavigationTemplates() {
        Write("Prefabs/Transition/Plain.json", R"({"format": 1, "name": "Plain", "rect": {"anchor": "stretch"},
            "components": [{"type": "Canvas", "sortLayer": "transition"}],
            "children": [{"name": "RawImage", "rect": {"anchor": "stretch"}, "components": [{"type": "Image", "color": "#000000"}]}]})");
        Write("Prefabs/Transition/Level.json", R"({"format": 1, "name": "Level", "rect": {"anchor": "stretch"},
            "components": [{"type": "Canvas", "sortLayer": "transition"}],
            "children": [
              {"name": "RawImage", "rect": {"anchor": "stretch"}, "components": [{"type": "Image", "color": "#000000"}]},
              {"name": "Card", "rect": {"anchor": "stretch"},
               "components": [{"type": "LevelTransition", "progressBar": "Card/Bar", "progress": "Card/Bar/Segment",
                               "title": "Card/Title", "subTitle": "Card/SubTitle"}],
               "children": [
                 {"name": "Title", "rect": {"pos": [0, 200], "size": [800, 100]}, "components": [{"type": "Text", "text": "Chapter"}]},
                 {"name": "SubTitle", "rect": {"pos": [0, 80], "size": [800, 80]}, "components": [{"type": "Text", "text": "Level ?"}]},
                 {"name": "Bar", "rect": {"pos": [0, -100], "size": [600, 40]},
                  "components": [{"type": "Image"}, {"type": "CanvasGroup"}],
                  "children": [{"name": "Segment", "rect": {"size": [100, 40]}, "components": [{"type": "Image"}]}]}]}]})");
        Write("Prefabs/Services/TransitionHelper.json", R"({"format": 1, "name": "TransitionHelper",
            "components": [{"type": "TransitionHelper", "plainOverlay": "Prefabs/Transition/Plain",
                            "levelOverlay": "Prefabs/Transition/Level"}]})");
        // The root is named S in each of these scenes; only its child carries the scene's name,
        // and the loader sits on that child.
        const std::string withLoader = R"({"format": 1, "name": "S", "children": [{"name": "$scene",
            "components": [{"type": "DontDestroyLoader", "services": ["Prefabs/Services/TransitionHelper"]}]}]})";
        for (std::string scene :
             {"A", "B", "Home", "LevelList", "Game", "NewModeGame", "ChristmasHome", "ChristmasGame"})
            Write("Scenes/" + scene + ".json", Fill(withLoader, "$scene", scene));
        // With no loader of its own, C does not bring in a transition helper; one can only be
        // there from a scene visited earlier.
        Write("Scenes/C.json", R"({"format": 1, "name": "S", "children": [{"name": "C"}]})");
    }

    // The cast is unchecked and holds only while the engine runs on the headless backend.
    engine::HeadlessBackend& backend() { return static_cast<engine::HeadlessBackend&>(engine().backend()); }
    size_t RootCount() { return engine().scenes().active().rootCount(); }

    int clicks = 0;
};

}  // namespace casebook::test
