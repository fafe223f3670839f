#include "game/ui/screens/LevelItem.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletManager.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

void LevelItem::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { GoToThisLevel(); });
}

void LevelItem::Set(int chapterId, int levelOrder, bool showNumber) {
    chapter = chapterId;
    level = levelOrder;
    if (count) count->SetText(showNumber ? fmt::format("{:02}", levelOrder) : std::string());
}

void LevelItem::GoToThisLevel() {
    ClickSound::Play();
    WalletManager& wallet = WalletManager::Instance();
    if (wallet.Hearts() <= 0 && !wallet.IsHeartsInfinite()) {
        DialogUtil::ShowDialog("EnergyDialog");
        return;
    }
    LevelManager::Instance().SetCurrentLevel(chapter, level);
    SceneNavigator::GotoLevel(chapter, level);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LIST_CLICK);
}

}  // namespace game
