/*
 * Shows a floating button while the offer window is open and reopens the offer when it is pressed.
 * Start takes the state from IapStrategy and then follows the show and hide events; FixedUpdate
 * refreshes the countdown and announces the end of the window itself. SetShown is the one place
 * that changes isShowFloatGuide, which also gates the countdown and the press.
 */
#include "game/shop/FloatIAPGuideButton.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/EventName.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Reg.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/shop/IapEvent.h"
#include "game/shop/IapGuideDialog.h"
#include "game/shop/IapStrategy.h"
#include "game/shop/TestHelper.h"

namespace game {

void FloatIAPGuideButton::Start() {
    if (engine::Button* b = btn.Get()) {
        // The listener holds a Ref and tests it, so a press after this component is gone does
        // nothing.
        b->onClick.AddListener([self = engine::Ref<FloatIAPGuideButton>(this)] {
            if (self) self->OnClicked();
        });
    }
    payableUnit = TestHelper::GetIAPGuidePayableUnit();
    if (engine::Text* t = offText.Get()) t->SetText(fmt::format("{}%", payableUnit.Off));
    // The window is stored, so it may already be open when the screen starts, with no show event
    // to come.
    SetShown(IapStrategy::IsInIAPGuideShowTime());
    AppEventDispatcher& bus = Reg::EventDispatcher();
    bus.AddEventListener(EventName::SHOW_FLOAT_IAP_GUIDE, this, &FloatIAPGuideButton::OnShow);
    bus.AddEventListener(EventName::HIDE_FLOAT_IAP_GUIDE, this, &FloatIAPGuideButton::OnHide);
    subscribed_ = true;
}

void FloatIAPGuideButton::OnDestroy() {
    // Without a completed Start there are no listeners to remove.
    if (!subscribed_) return;
    subscribed_ = false;
    engine::Engine* current = engine::Engine::Current();
    // The engine or the dispatcher may already be gone during teardown, so both are looked up and
    // tested.
    AppEventDispatcher* bus = current ? current->Find<AppEventDispatcher>() : nullptr;
    if (!bus) return;
    bus->RemoveEventListener(EventName::SHOW_FLOAT_IAP_GUIDE, this, &FloatIAPGuideButton::OnShow);
    bus->RemoveEventListener(EventName::HIDE_FLOAT_IAP_GUIDE, this, &FloatIAPGuideButton::OnHide);
}

bool FloatIAPGuideButton::shown() const { return isShowFloatGuide; }

void FloatIAPGuideButton::SetShown(bool shown) {
    isShowFloatGuide = shown;
    if (engine::Button* b = btn.Get()) b->gameObject()->SetActive(shown);
    // Filled at once, so the button does not appear with an old time until the next FixedUpdate.
    if (shown)
        if (engine::Text* t = timeText.Get()) t->SetText(IapStrategy::GetIAPGuideTimeLeft());
}

void FloatIAPGuideButton::OnShow(const AppEvent<int>& event) {
    // The event carries the discount in percent: 60 shows as "60%".
    if (engine::Text* t = offText.Get()) t->SetText(fmt::format("{}%", event.data()));
    SetShown(IapStrategy::IsInIAPGuideShowTime());
    // A show event that arrives outside the window is not logged as a showing.
    if (!isShowFloatGuide) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::IAP_FLOAT_BTN_SHOW);
    IapEvent::LogFloatShow();
}

void FloatIAPGuideButton::OnHide(const AppEvent<>&) { SetShown(false); }

void FloatIAPGuideButton::FixedUpdate() {
    if (!isShowFloatGuide) return;
    if (IapStrategy::IsInIAPGuideShowTime()) {
        if (engine::Text* t = timeText.Get()) t->SetText(IapStrategy::GetIAPGuideTimeLeft());
        return;
    }
    // Hidden before the dispatch: the next FixedUpdate then stops at its first test, so the end of
    // a window is announced once.
    SetShown(false);
    Reg::EventDispatcher().DispatchEvent(EventName::HIDE_FLOAT_IAP_GUIDE);
}

void FloatIAPGuideButton::OnClicked() {
    if (!isShowFloatGuide) return;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::IAP_FLOAT_BTN_CLK);
    IapGuideDialogContext context;
    context.Source = IapGuideDialog::SOURCE_GAME;
    context.payableUnit = payableUnit;
    // The level waits while the offer is open, as it does under the offer the level screen makes.
    GameEvents::GamePauseEvent().Invoke();
    // Undoes the pause above; the dialog runs it after its close button, the back key or a
    // completed purchase.
    context.callback = [] { GameEvents::GameResumeEvent().Invoke(); };
    IapGuideDialog::Open(IapGuideDialog::FLOAT_NAME, std::move(context));
    IapEvent::LogFloatClick();
}

}  // namespace game
