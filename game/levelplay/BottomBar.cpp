/*
 * Runs a level's countdown and its list of found differences. Awake takes the times from
 * ConfigController, then each unpaused Update takes the frame time off timeLeft_ and redraws text,
 * fill and pointer from it. Wrong, OnAddTime and UpdateTimeAfterVideoClose change the numbers and
 * flags only, so their effect shows at the next unpaused Update. SetDifferencesCount has to come
 * before Bingo, which finds nothing to fill while the count is 0.
 */
#include "game/levelplay/BottomBar.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TimeUtil.h"
#include "game/levelplay/AddTimeAnim.h"
#include "game/levelplay/CustomUtil.h"
#include "game/levelplay/DifferencesListItem.h"
#include "game/levelplay/RotationPivot.h"
#include "game/levelplay/SoundManager.h"
#include "game/services/ConfigController.h"

namespace game {

void BottomBar::Awake() {
    timeTotal_ = static_cast<float>(ConfigController::GetLevelTime());
    timeDecreaseOnWrong_ = static_cast<float>(ConfigController::GetPunishTime());
    isOver_ = false;
    countDownTimer_ = 1;
    timeLeft_ = timeTotal_;
    timeState_ = 0;
    isPause_ = false;
    if (engine::Text* t = digitTime.Get()) digitTimeColor_ = t->color;
    if (engine::Image* p = progress.Get()) {
        // The bar shrinks through fillAmount, so the image is set to a horizontal fill anchored at
        // the left whatever the scene says.
        p->type = engine::ImageType::Filled;
        p->fillMethod = engine::FillMethod::Horizontal;
        p->fillOrigin = engine::Image::ORIGIN_LEFT;
        p->fillAmount = 1;
    }
    if (engine::Image* w = warningBg.Get()) w->gameObject()->SetActive(false);
    if (engine::Text* t = digitTime.Get()) t->SetText(TimeUtil::TimeFormatInMinSec(static_cast<int>(timeLeft_)));
}

void BottomBar::Update() {
    if (isPause_) return;
    const float dt = engine().time().deltaTime();
    // The clamp also lifts a time that Wrong pushed below zero back to 0.
    timeLeft_ = timeLeft_ - dt > 0 ? timeLeft_ - dt : 0;
    if (!isOver_) {
        // `f` is the share of time left: 30 of 120 seconds gives 0.25, a quarter of the bar and a
        // pointer angle of 90. A total of 0 counts as time over and avoids the division.
        const float f = timeTotal_ > 0 ? timeLeft_ / timeTotal_ : 0;
        if (f <= 0) {
            if (engine::Text* t = digitTime.Get()) t->SetText(TimeUtil::TimeFormatInMinSec(0));
            // Set before the callback: it keeps the timeout from firing again next frame, and an
            // OnAddTime made inside the callback can still clear it.
            isOver_ = true;
            if (OnTimeoutAction) OnTimeoutAction();
        } else {
            if (engine::Image* p = progress.Get()) p->fillAmount = f;
            if (engine::Text* t = digitTime.Get())
                t->SetText(TimeUtil::TimeFormatInMinSec(static_cast<int>(timeLeft_)));
            if (RotationPivot* pivot = clockPointerPivot.Get()) pivot->SetRotation(f * 360);
            // timeState_ moves from 0 to 1 here and to 2 below, so the look is changed and the
            // pulse started only once.
            if (timeState_ == 0 && timeLeft_ <= WARNING_SECONDS) timeState_ = 1;
        }
    }
    if (timeState_ == 1) {
        ApplyWarningLook();
        StartWarningPulse();
        timeState_ = 2;
    }
    // The timer equals 1 only on the frame after a reset, so the tick sounds about once a second.
    // It also runs outside the tick window, so the first tick can come up to a second after the
    // time drops to TICK_SECONDS.
    if (timeLeft_ >= 0 && timeLeft_ <= TICK_SECONDS && countDownTimer_ >= 1) SoundManager::CountDownSound();
    countDownTimer_ -= dt;
    if (countDownTimer_ <= 0) countDownTimer_ = 1;
}

void BottomBar::ApplyWarningLook() {
    // Index 1 holds the warning sprite. A list with fewer than two entries leaves its image as it
    // is.
    auto warningSprite = [](const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
        return sprites.size() > 1 ? sprites[1] : nullptr;
    };
    if (engine::Image* c = clock.Get(); c && warningSprite(clockImgs)) c->sprite = warningSprite(clockImgs);
    if (engine::Image* p = clockPointer.Get(); p && warningSprite(clockPointerImgs))
        p->sprite = warningSprite(clockPointerImgs);
    if (engine::Image* f = progress.Get(); f && warningSprite(progressImgs)) f->sprite = warningSprite(progressImgs);
    if (engine::Text* t = digitTime.Get()) CustomUtil::SetColor(*t, WARNING_COLOR);
}

void BottomBar::StartWarningPulse() {
    engine::Image* glow = warningBg.Get();
    if (!glow) return;
    glow->gameObject()->SetActive(true);
    // Each cycle starts and ends at alpha 0, so repeats join without a jump. One cycle lasts 0.5 +
    // 0.3 + 0.5 + 0.3 = 1.6 seconds.
    glow->SetAlpha(0);
    engine::Sequence* s = engine().Get<engine::TweenManager>().NewSequence();
    s->Append(CustomUtil::DoFade(*glow, 1, 0.5f)->SetEase(engine::Ease::OutCubic))
        ->AppendInterval(0.3f)
        ->Append(CustomUtil::DoFade(*glow, 0, 0.5f)->SetEase(engine::Ease::OutCubic))
        ->AppendInterval(0.3f)
        ->SetLoops(-1)
        ->SetTarget(glow);
    warningPulse_ = s;
}

bool BottomBar::warningPulsing() const {
    engine::Sequence* s = warningPulse_.Get();
    return s && s->IsActive() && warningBg && warningBg->gameObject()->activeSelf();
}

void BottomBar::SetDifferencesCount(int count) {
    differencesCount_ = count;
    bingoCount_ = 0;
    UpdateFoundCount();
    for (auto& item : differencesItems_)
        if (DifferencesListItem* i = item.Get()) engine::GameObject::Destroy(i->gameObject());
    differencesItems_.clear();
    engine::GameObject* parent = list.Get();
    engine::GameObject* prefab = listItemPrefab.Get();
    // Without a list or template there are no slots, but the counter set above still works.
    if (!parent || !prefab) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* slot = engine::GameObject::Instantiate(*prefab, parent);
        differencesItems_.push_back(slot->GetComponent<DifferencesListItem>());
    }
}

void BottomBar::UpdateFoundCount() {
    if (engine::Text* t = foundCount.Get()) t->SetText(fmt::format("({}/{})", bingoCount_, differencesCount_));
}

// Slots fill in order of finding: with 2 of 5 found, the next one takes index 2 and the label
// becomes "(3/5)". A missing slot also returns null, yet the find is still counted.
DifferencesListItem* BottomBar::Bingo(std::shared_ptr<engine::Sprite> clueSprite) {
    if (bingoCount_ >= differencesCount_) return nullptr;
    DifferencesListItem* item = static_cast<size_t>(bingoCount_) < differencesItems_.size()
                                    ? differencesItems_[static_cast<size_t>(bingoCount_)].Get()
                                    : nullptr;
    if (item) item->Bingo(std::move(clueSprite));
    bingoCount_ += 1;
    UpdateFoundCount();
    return item;
}

void BottomBar::Wrong() {
    // This can go below zero, as 10 - 30 = -20. The timeout itself is left to the next unpaused
    // Update.
    if (!isOver_) timeLeft_ -= timeDecreaseOnWrong_;
}

void BottomBar::OnAddTime(float extraTime) {
    timeLeft_ += extraTime;
    // Clearing isOver_ arms the timeout again, and clearing isPause_ lets the countdown go on
    // after a fail.
    isOver_ = false;
    countDownTimer_ = 1;
    isPause_ = false;
}

void BottomBar::PlayAddTimeAnim(bool addMoreTime, float extraTime) {
    if (!addMoreTime) return;
    engine::GameObject* parent = canvas ? canvas.Get() : gameObject();
    // The bar may be destroyed during the flight. The Ref then yields null and the time is
    // dropped.
    engine::Ref<BottomBar> self(this);
    AddTimeAnim::Show(*parent, extraTime, [self, extraTime] {
        if (BottomBar* bar = self.Get()) bar->OnAddTime(extraTime);
    });
}

int BottomBar::GetElapsedTime() const { return static_cast<int>(timeTotal_ - timeLeft_); }

void BottomBar::UpdateTimeAfterVideoClose() {
    // The limit is inclusive: 5 seconds become 15, while 5.1 stay as they are.
    if (timeLeft_ <= 5) timeLeft_ += 10;
}

}  // namespace game
