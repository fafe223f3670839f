/*
 * Opens the offer list and logs the click when its button is pressed, using a Button on the same
 * object if none is assigned. Enabling it deactivates the object again when the manager disallows
 * the home entry.
 */
#include "game/crosspromo/FreeCoinsEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/crosspromo/TransFlowAdListDialog.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/crosspromo/TrfAdLog.h"

namespace game {

void FreeCoinsEntry::Awake() {
    engine::Button* b = button ? button.Get() : GetComponent<engine::Button>();
    if (b) b->onClick.AddListener([this] { OnEntryClicked(); });
}

void FreeCoinsEntry::OnEnable() {
    if (!TransferFlowAdManager::IsHomeEntryShowTrfAd()) gameObject()->SetActive(false);
}

void FreeCoinsEntry::OnEntryClicked() {
    TransFlowAdListDialog::ShowDialog();
    TrfAdLog::LogTrfRwdAdEntryClick(TrfAdLog::TYPE_HOME_ENTRY);
}

}  // namespace game
