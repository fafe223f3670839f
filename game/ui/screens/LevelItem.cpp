#include "game/ui/screens/LevelItem.h"

#include <fmt/format.h>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/PlatformUtils.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

void LevelItem::Awake() {
    // An object without a Button gets no listener, so a click on it opens nothing.
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { GoToThisLevel(); });
}

void LevelItem::Set(int chapterId, int levelOrder, bool showNumber) {
    chapter = chapterId;
    level = levelOrder;
    locked_ = !showNumber;
    if (count) count->SetText(showNumber ? fmt::format("{:02}", levelOrder) : std::string());
}

std::string LevelItem::LockedMessage(int nextChapter, int nextLevel) {
    return fmt::format("Finish Chapter {} \u00B7 Level {} first", nextChapter, nextLevel);
}

void LevelItem::RefuseLocked() {
    // A shake still running is not restarted: it would start from a tilted button. The
    // grid places the buttons every frame, so the shake turns the button instead of moving it.
    if (shake_ && shake_->IsPlaying()) return;
    shake_ = engine::ShakeRotation(transform(), SHAKE_SECONDS, SHAKE_DEGREES, 20);
    shake_->SetTarget(gameObject());
    const LevelManager& levels = LevelManager::Instance();
    // The level after the last one passed is where the story goes on.
    int nextChapter = levels.PassedChapter() + 1, nextLevel = levels.PassedLevel() + 1;
    if (auto passed = levels.GetChapter(nextChapter);
        passed && nextLevel > static_cast<int>(passed->LevelList.size())) {
        nextChapter += 1;
        nextLevel = 1;
    }
    PlatformUtils::ShowToast(LockedMessage(nextChapter, nextLevel));
}

void LevelItem::GoToThisLevel() {
    ClickSound::Play();
    if (locked_) {
        RefuseLocked();
        return;
    }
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
