/*
 * Keeps the number on screen, `shown_`, in step with the wallet's coins. A coin event either shows
 * a lower amount at once or starts a roll by setting `remaining_`, which Update then counts down
 * to zero while moving the number. Taps on the counter or its badge both end in OnClick, which
 * opens the shop.
 */
#include "game/economy/CoinGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/ShownCounter.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/GameEvents.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ads/ShopDialogRequest.h"

namespace game {

CoinGroup* CoinGroup::TopmostShown() { return TopmostShownComponent<CoinGroup>(CurrentEngine()); }

void CoinGroup::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    for (const auto& target : {button, plusButton}) {
        if (engine::Button* b = target.Get()) {
            // The listener holds a Ref and tests it, so a tap does nothing once the counter is
            // gone.
            b->onClick.AddListener([self = engine::Ref<CoinGroup>(this)] {
                if (self) self->OnClick();
            });
        }
    }
    // The first amount is shown directly, without a roll.
    Show(WalletManager::Instance().Coins());
    GameEvents::CoinChangeEvent().Add(this, &CoinGroup::OnCoinChange);
}

void CoinGroup::OnDestroy() { GameEvents::CoinChangeEvent().RemoveAll(this); }

void CoinGroup::OnCoinChange(int coins) {
    if (shown_ >= coins) {
        remaining_ = 0;
        Show(coins);
        return;
    }
    // Growth during a roll restarts the full half second from the number shown at that moment.
    remaining_ = AnimationDuration;
}

void CoinGroup::Update() {
    if (remaining_ <= 0) return;
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime());
    // Read anew on each rolling frame, so the roll heads for the wallet's current amount.
    const int coins = WalletManager::Instance().Coins();
    // Covers the share of the gap that this frame takes of the time left, which gives an even
    // pace. From 100 to 200 with frames of 0.125 s: 0.125/0.5 of 100 gives 125, then 0.125/0.375
    // of 75 gives 150.
    int next = shown_ + static_cast<int>(dt / remaining_ * static_cast<float>(coins - shown_));
    remaining_ -= dt;
    // A frame longer than the time left would overshoot, and the cast drops fractions, so the last
    // step takes the exact amount.
    if (remaining_ <= 0) {
        remaining_ = 0;
        next = coins;
    }
    Show(next);
}

void CoinGroup::Show(int coins) {
    shown_ = coins;
    if (engine::Text* text = coinText.Get()) text->SetText(std::to_string(coins));
}

void CoinGroup::OnClick() {
    // A disabled counter ignores the tap before anything is recorded.
    if (!onClickEnabled) return;
    if (!logTag.empty()) FirebaseAnalyticsUtil::recordUserBehavior(logTag);
    // The level screen's counter pauses the level under the shop, which resumes it.
    const bool fromLevel = logTag == FireBaseEventName::PLAY_COINS;
    if (fromLevel) GameEvents::GamePauseEvent().Invoke();
    ShopDialogRequest::Open(fromLevel);
}

}  // namespace game
