/*
 * Turns a dialog name into a live dialog by resolving its path, loading the prefab and
 * instantiating a copy. A failed check gives null, which ShowDialog passes on to its caller.
 */
#include "game/ui/dialogs/DialogUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

Dialog* DialogUtil::CreateDialog(const std::string& dialogName) {
    if (dialogName.empty()) return nullptr;
    std::string path = FOLDER + dialogName;
    auto& resources = CurrentModule<engine::Resources>();
    // A missing dialog is optional content: no dialog, and nothing logged.
    if (!engine::Resources::IsValidPath(path) || resources.Resolve(path).extension() != ".json") return nullptr;
    engine::GameObject* original = resources.LoadPrefab(path);
    if (!original) return nullptr;
    // Checked on the prefab, before anything is copied, so a layout without a dialog leaves no
    // stray object behind.
    if (!original->GetComponent<Dialog>()) {
        engine::log::Warning("{}.json: the root has no dialog component", path);
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*original);
    return copy->GetComponent<Dialog>();
}

Dialog* DialogUtil::ShowDialog(const std::string& dialogName) {
    Dialog* dialog = CreateDialog(dialogName);
    if (dialog) dialog->Show();
    return dialog;
}

}  // namespace game
