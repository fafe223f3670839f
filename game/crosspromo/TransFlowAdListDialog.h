#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/crosspromo/AdContent.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class TransFlowAdItem;

// The offer list needs nothing from its opener.
struct TransFlowAdListDialogContext : DialogContext {};

// The list of the publisher's apps: install one from its item, then collect 200 coins for
// it, which fly to the coin counter.
class TransFlowAdListDialog : public ContextDialog<TransFlowAdListDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr const char* NAME = "TransFlowAdListDialog";

    engine::Ref<engine::GameObject> adItemsParent;
    engine::PrefabRef adItemPrefab;
    engine::Ref<engine::GameObject> scrollView;
    engine::Ref<engine::GameObject> loadingImg;
    engine::Ref<engine::GameObject> noContentText;
    engine::Ref<engine::GameObject> cashAnimTarget;
    engine::Ref<engine::Button> closeButton;

    static void ShowDialog();
    void OnCloseClicked();

    void Show() override;

    const std::vector<AdContent>& adContents() const { return adContents_; }
    std::vector<TransFlowAdItem*> items() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Fill();
    void Reward(int coins);

    std::vector<AdContent> adContents_;
    // Frames since Show: the list fills on the first, the loading picture goes on the second.
    int framesShown_ = -1;
};

}  // namespace game
