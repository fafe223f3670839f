/*
 * Lets the player pick a number of stars, then opens one of two panels whose buttons either go to
 * the store page or start a message. A star tap repaints the row, pulses the chosen stars and
 * switches the panels; the first tap also enlarges the frame. The handlers give up once the dialog
 * is closing, so each visit ends in one recorded choice.
 */
#include "game/ui/RateUsDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PlatformUtils.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"

namespace game {

void RateUsDialog::Awake() {
    // Star numbers are one-based while the vector is zero-based, so the button at index 0 reports
    // 1.
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto* b = stars[i].Get()) b->onClick.AddListener([this, n = static_cast<int>(i) + 1] { OnStarClicked(n); });
    if (auto* b = submit.Get()) b->onClick.AddListener([this] { OnSubmitClicked(); });
    if (auto* b = rateButton.Get()) b->onClick.AddListener([this] { RateUsFiveStar(); });
    if (auto* b = back.Get()) b->onClick.AddListener([this] { OnBackClicked(); });
    if (auto* b = close.Get()) b->onClick.AddListener([this] { OnCloseClicked(); });
}

std::string RateUsDialog::RateText(const std::string& storeName) {
    return "Rate 5 Stars in " + (storeName.empty() ? std::string("the store") : storeName) + "?";
}

void RateUsDialog::Show() {
    if (rateText) rateText->SetText(RateText(PlatformUtils::GetStoreName()));
    Dialog::Show();
}

// Does nothing for an index outside the row or a look without a sprite, so a shorter star or
// sprite list is tolerated.
void RateUsDialog::SetStar(int index, bool full) {
    const size_t look = full ? 1 : 0;
    if (index < 0 || static_cast<size_t>(index) >= stars.size() || look >= sprites.size()) return;
    if (auto* b = stars[index].Get())
        if (auto* image = b->GetComponent<engine::Image>()) image->sprite = sprites[look];
}

void RateUsDialog::Expand() {
    // The frame grows downward and the stars stay where they are, so a quick second tap
    // still lands on a star; the layout keeps room for the grown frame below them.
    if (auto* bottom = rectBottom.Get()) {
        engine::RectTransform& rect = bottom->transform();
        const engine::Vec2 size = rect.sizeDelta;
        // The height doubles while the position drops by half the old height. With the pivot at
        // mid-height, a frame 400 high becomes 800 high and moves down 200, which keeps its top
        // edge in place.
        engine::TweenSize(rect, {size.x, size.y * 2}, EXPAND_SECONDS)->SetUpdate(true);
        engine::TweenAnchorPosY(rect, rect.anchoredPosition.y - size.y / 2, EXPAND_SECONDS)->SetUpdate(true);
    }
}

void RateUsDialog::OnStarClicked(int n) {
    if (isClosing()) return;
    if (n < 1 || n > static_cast<int>(stars.size())) return;
    number = n;
    // Expand() doubles whatever size it finds, so it must run once only; a later run would double
    // the frame again.
    if (!anim) {
        anim = true;
        Expand();
    }
    // Only the stars that may differ are repainted. Going from 2 to 4 fills indexes 0 to 3; going
    // from 4 to 2 empties index 2 and up and leaves 0 and 1 full.
    if (n >= lastNumber) {
        for (int i = 0; i < n; ++i) SetStar(i, true);
    } else {
        for (int i = n; i < static_cast<int>(stars.size()); ++i) SetStar(i, false);
    }
    auto& tweens = engine().Get<engine::TweenManager>();
    for (int i = 0; i < n; ++i) {
        engine::Button* star = stars[i].Get();
        if (!star) continue;
        engine::RectTransform& rect = star->transform();
        // A fast second tap can catch a star in mid-pulse. The old tween is stopped and the scale
        // put back to 1 so that two tweens don't pull on the same scale; the target set below is
        // what lets this call find the sequence.
        tweens.KillTweensOf(star->gameObject());
        rect.localScale = {1, 1};
        tweens.NewSequence()
            ->Append(engine::TweenScale(rect, PULSE_SCALE, PULSE_SECONDS))
            ->Append(engine::TweenScale(rect, 1, PULSE_SECONDS))
            ->SetUpdate(true)
            ->SetTarget(star->gameObject());
    }
    lastNumber = n;
    // Only a five-star choice is sent to the store page; fewer stars write to us instead.
    if (fivePanel) fivePanel->SetActive(n == 5);
    if (fourPanel) fourPanel->SetActive(n < 5);
}

void RateUsDialog::OnSubmitClicked() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::RATE_US_SUBMIT);
    PlatformUtils::ContactUs();
    Close();
}

void RateUsDialog::RateUsFiveStar() {
    if (isClosing()) return;
    PlatformUtils::RateUs();
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::RATE_US_SUBMIT);
}

void RateUsDialog::OnBackClicked() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::RATE_US_NO_THANKS);
    Close();
}

void RateUsDialog::OnCloseClicked() {
    if (isClosing()) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::RATE_US_CLOSE);
    Close();
}

}  // namespace game
