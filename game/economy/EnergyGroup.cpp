/*
 * Draws the heart counter in one of three states: permanently unlimited, unlimited for a time
 * window, or a normal count with the time to the next heart. Refresh derives the whole view from
 * the wallet and UserStrategy, so it can be called at any time after Awake has stored the layout's
 * font size. It runs on each energy event and about once a second from Update, which keeps the
 * countdowns moving.
 */
#include "game/economy/EnergyGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/ShownCounter.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/TimeUtil.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

namespace {
const engine::Color WHITE = engine::Color::White();
const engine::Color WINDOW_RED{1.0f, 0x2B / 255.0f, 0.0f, 1.0f};
constexpr float PERMANENT_STATUS_SIZE = 20;

void SetLabel(const engine::Ref<engine::Text>& label, std::string text, engine::Color colour) {
    if (engine::Text* t = label.Get()) {
        t->SetText(std::move(text));
        t->color = colour;
    }
}
}  // namespace

EnergyGroup* EnergyGroup::TopmostShown() { return TopmostShownComponent<EnergyGroup>(CurrentEngine()); }

void EnergyGroup::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    for (const auto& target : {button, plusButton}) {
        if (engine::Button* b = target.Get()) {
            // The Ref is tested on each tap, so a listener that outlives the counter does nothing.
            b->onClick.AddListener([self = engine::Ref<EnergyGroup>(this)] {
                if (self) self->OnClick();
            });
        }
    }
    // Must precede Refresh, which writes this size back to the label.
    if (engine::Text* status = statusText.Get()) layoutStatusSize_ = status->fontSize;
    Refresh();
    GameEvents::EnergyChangeEvent().Add(this, &EnergyGroup::OnEnergyChange);
}

void EnergyGroup::OnDestroy() { GameEvents::EnergyChangeEvent().RemoveAll(this); }

// The event's number is ignored, as Refresh reads the wallet and the unlimited states itself.
void EnergyGroup::OnEnergyChange(int) { Refresh(); }

void EnergyGroup::Update() {
    // Unscaled time keeps the countdown running while game time is held.
    sinceRefresh_ += static_cast<float>(engine().time().unscaledDeltaTime());
    if (sinceRefresh_ < 1) return;
    sinceRefresh_ = 0;
    Refresh();
}

void EnergyGroup::Refresh() {
    WalletManager& wallet = WalletManager::Instance();
    const bool permanent = wallet.HeartsInfinite();
    // Permanent hearts win over a window, so the two flags are never both true.
    const bool window = !permanent && UserStrategy::IsInfiniteLifeTime();
    const bool unlimited = permanent || window;
    if (engine::Image* bg = background.Get()) {
        const auto& sprite = unlimited ? unlimitedSprite : normalSprite;
        if (sprite) bg->sprite = sprite;
    }
    if (engine::GameObject* icon = unlimitedIcon.Get()) icon->SetActive(unlimited);
    if (engine::Text* status = statusText.Get())
        status->fontSize = permanent ? PERMANENT_STATUS_SIZE : layoutStatusSize_;
    if (permanent) {
        SetLabel(countText, "", WHITE);
        SetLabel(statusText, "", WHITE);
        return;
    }
    if (window) {
        // Seconds left, as end minus server time: an end of 1000 at time 400 leaves 600.
        const int left = UserStrategy::GetInfiniteLifeEndTime() - TimeUtil::GetCurrentServerUnixTimeStamp();
        SetLabel(countText, "", WHITE);
        SetLabel(statusText, TimeUtil::TimeFormatInMinSec(left), WINDOW_RED);
        return;
    }
    // Passes the label's own colour back in, so a normal count does not change it.
    SetLabel(countText, std::to_string(wallet.Hearts()), countText ? countText->color : WHITE);
    // Stays empty when hearts are neither full nor being counted down, which clears any older
    // text.
    std::string status;
    if (wallet.IsHeartsFull()) {
        status = "Full";
    } else if (const int left = wallet.GetHeartCountingTimeLeft(); left > 0) {
        status = TimeUtil::TimeFormatInMinSec(left);
    }
    SetLabel(statusText, status, WHITE);
}

void EnergyGroup::OnClick() {
    // An empty tag skips only the analytics record; the dialog opens either way.
    if (!logTag.empty()) FirebaseAnalyticsUtil::recordUserBehavior(logTag);
    DialogUtil::ShowDialog(ENERGY_DIALOG);
}

}  // namespace game
