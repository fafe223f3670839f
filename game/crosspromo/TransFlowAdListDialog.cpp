/*
 * Shows the offer list in steps spread over Update: Show puts up the loading picture, the first
 * Update builds an item per offer, the second takes the picture down. Each item claims its own
 * reward and then calls back here, where only the coin flight is started.
 */
#include "game/crosspromo/TransFlowAdListDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/crosspromo/TransFlowAdItem.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void TransFlowAdListDialog::ShowDialog() { DialogUtil::ShowDialogWithContext(NAME, TransFlowAdListDialogContext{}); }

void TransFlowAdListDialog::Awake() {
    if (auto* b = closeButton.Get()) b->onClick.AddListener([this] { OnCloseClicked(); });
}

void TransFlowAdListDialog::OnCloseClicked() { Close(); }

void TransFlowAdListDialog::Show() {
    if (auto* loading = loadingImg.Get()) loading->SetActive(true);
    if (auto* empty = noContentText.Get()) empty->SetActive(false);
    framesShown_ = 0;
    Dialog::Show();
}

void TransFlowAdListDialog::Update() {
    // -1 means idle; Show sets 0, so two updates count 1 and 2 before this returns to idle.
    if (framesShown_ < 0) return;
    ++framesShown_;
    if (framesShown_ == 1) {
        Fill();
    } else if (framesShown_ == 2) {
        if (auto* loading = loadingImg.Get()) loading->SetActive(false);
        framesShown_ = -1;
    }
}

void TransFlowAdListDialog::Fill() {
    std::optional<std::vector<AdContent>> offers = TransferFlowAdManager::GetTrfRewardedAdContent();
    // No offers at all and every reward collected both arrive as nothing and become an empty list,
    // which shows noContentText.
    adContents_ = offers.value_or(std::vector<AdContent>{});
    if (auto* empty = noContentText.Get()) empty->SetActive(adContents_.empty());
    engine::GameObject* parent = adItemsParent.Get();
    if (!parent || !adItemPrefab) return;
    for (const AdContent& offer : adContents_) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*adItemPrefab.Get(), parent);
        if (auto* item = copy->GetComponent<TransFlowAdItem>()) {
            engine::Ref<TransFlowAdListDialog> self(this);
            // Read from the copy because the item reserves this same number in OnRewardClicked;
            // the flight must settle exactly what was reserved.
            const int coins = item->coinCount;
            item->SetContent(offer, [self, coins] {
                if (self) self->Reward(coins);
            });
        }
    }
}

void TransFlowAdListDialog::Reward(int coins) {
    engine::GameObject* target = cashAnimTarget.Get();
    const engine::Vec3 to = target ? target->transform().position() : engine::Vec3{};
    // The item reserved the coins with its claim; the flight settles them.
    AddCoinsAnimation::AddReservedCoins(coins, engine::Vec3{}, to, true);
}

std::vector<TransFlowAdItem*> TransFlowAdListDialog::items() const {
    // The pointers are not owned and last only as long as the items under adItemsParent.
    std::vector<TransFlowAdItem*> out;
    if (engine::GameObject* parent = adItemsParent.Get())
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (auto* item = parent->GetChild(i)->GetComponent<TransFlowAdItem>()) out.push_back(item);
    return out;
}

}  // namespace game
