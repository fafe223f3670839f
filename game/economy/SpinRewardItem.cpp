/*
 * Draws the cells of the lucky spin and turns the decorative wheel. SetItemValue stores the prize
 * and switches the cell's parts to match, and the highlight and selection methods then read the
 * stored type to leave Empty cells alone. A won cell owns an endless blink sequence, which runs
 * until Reset or OnDestroy kills it. The wheel is independent of the cells and advances in its own
 * Update.
 */
#include "game/economy/SpinRewardItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& node, bool active) {
    if (engine::GameObject* n = node.Get()) n->SetActive(active);
}
}  // namespace

void SpinRewardItem::SetItemValue(const SpinRewardItemValue& value) {
    itemValue_ = value;
    using T = SpinRewardItemType;
    const bool coin = value.itemType == T::Coin;
    const bool hearts = value.itemType == T::Heart;
    // A negative heart value means unlimited lives: -1 shows the time text and infinity sign,
    // while 2 shows "+2".
    const bool unlimited = hearts && value.itemValue < 0;
    if (engine::Image* image = itemImage.Get()) image->gameObject()->SetActive(coin);
    if (engine::Text* text = itemText.Get()) {
        text->gameObject()->SetActive(coin);
        if (coin) text->SetText(fmt::format("+{}", value.itemValue));
    }
    SetActive(heart, hearts);
    if (engine::Text* number = heartNum.Get()) {
        number->gameObject()->SetActive(hearts && !unlimited);
        if (hearts && !unlimited) number->SetText(fmt::format("+{}", value.itemValue));
    }
    if (engine::Text* time = heartTimeText.Get()) time->gameObject()->SetActive(unlimited);
    SetActive(heartInfinity, unlimited);
    SetActive(questionMarkImage, value.itemType == T::Random);
    // A newly set prize starts without any mark from an earlier win or highlight.
    SetActive(shinningImg, false);
    SetActive(highlightImg, false);
    SetActive(selectImg, false);
    if (engine::Image* bg = itemBg.Get()) {
        if (value.itemType == T::Empty) {
            bg->sprite = nullptr;
            bg->color = engine::Color{1, 1, 1, 0};
        } else {
            bg->sprite = defaultBg;
        }
    }
}

void SpinRewardItem::SetBackgroundSelected(bool selected) {
    // SetItemValue cleared the sprite of an Empty cell; returning here keeps it cleared.
    if (itemValue_.itemType == SpinRewardItemType::Empty) return;
    if (engine::Image* bg = itemBg.Get()) bg->sprite = selected ? selectedBg : defaultBg;
}

void SpinRewardItem::SetHilightShowing(bool showing) {
    if (itemValue_.itemType == SpinRewardItemType::Empty) return;
    SetActive(highlightImg, showing);
}

void SpinRewardItem::SetSelected() {
    if (itemValue_.itemType == SpinRewardItemType::Empty) return;
    // Ends a blink already running, so repeated calls leave one sequence toggling the highlight.
    Reset();
    SetActive(selectImg, true);
    SetActive(shinningImg, true);
    engine::Ref<SpinRewardItem> self(this);
    engine::Sequence* blink = engine().Get<engine::TweenManager>().NewSequence();
    // One loop lasts 0.8 seconds: 0.4 with the highlight off, then 0.4 with it on.
    blink->AppendInterval(BLINK_SECONDS)
        ->AppendCallback([self] {
            if (self) self->SetHilightShowing(true);
        })
        ->AppendInterval(BLINK_SECONDS)
        ->AppendCallback([self] {
            if (self) self->SetHilightShowing(false);
        })
        ->SetLoops(-1)
        ->SetUpdate(true)
        ->SetTarget(gameObject());
    selectedAnim_ = blink;
}

void SpinRewardItem::Reset() {
    if (engine::Sequence* blink = selectedAnim_.Get()) blink->Kill();
    selectedAnim_ = nullptr;
    // Killing the sequence may leave the highlight on halfway through a loop, so it is switched
    // off here. The selection mark and shine stay until SetItemValue hides them.
    SetHilightShowing(false);
}

bool SpinRewardItem::isBlinking() const { return selectedAnim_.IsAlive(); }

void SpinRewardItem::OnDestroy() {
    // The blink loops without end, so it has to be killed together with its cell.
    if (engine::Sequence* blink = selectedAnim_.Get()) blink->Kill();
}

void LuckySpinButton::Update() {
    if (isStopped) return;
    // Real time: the win dialog's time may be frozen by the spin it advertises.
    const float dt = engine().time().unscaledDeltaTime();
    duration -= dt;
    if (duration <= 0) {
        if (isLoop) {
            duration = TURN_SECONDS;
        } else {
            duration = 0;
            isStopped = true;
            return;
        }
    }
    // The remaining time doubles as the speed factor: with 5 seconds left the wheel turns at 1000
    // degrees per second, with 1 second left at 200, about 2500 degrees in one run.
    if (engine::GameObject* w = wheel.Get())
        w->transform().localRotation -= dt * duration * DEGREES_PER_SECOND_PER_SECOND;
}

}  // namespace game
