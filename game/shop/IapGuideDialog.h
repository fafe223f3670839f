#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/foundation/AppEvent.h"
#include "game/shop/PayableUnit.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// Who opened the offer, the offer itself, and what runs when it closes by its close button
// or after it was bought.
class IapGuideDialogContext : public DialogContext {
public:
    std::string Source;
    PayableUnit payableUnit;
    std::function<void()> callback;
};

// The time-limited offer: a bundle of coins and hints at a discount, with the time its
// window has left. Bought through PaymentController; the bundle is granted here, once per
// successful purchase this dialog asked for.
class IapGuideDialog : public ContextDialog<IapGuideDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    // The level screen opens it by the first name, the floating button by the second.
    static constexpr const char* NAME = "IapGuideDialog";
    static constexpr const char* FLOAT_NAME = "IAPGuideDialog";
    static constexpr const char* SOURCE_GAME = "game";

    engine::Ref<engine::GameObject> beginGuideSubText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> coinCntText;
    engine::Ref<engine::Text> hintCntText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Text> offText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> clickButton;
    engine::Ref<engine::Button> closeButton;

    // The level screen's offer: opens the window for the offer's hours, the dialog (whose
    // closing runs `resume`) and the floating offer button.
    static void StartOffer(std::function<void()> resume);
    // Opens the offer under `name` (either of the two names).
    static IapGuideDialog* Open(const char* name, IapGuideDialogContext context);
    // The price as shown: its shortest decimal form ("2.99", "3").
    static std::string PriceText(float price);

    void Show() override;
    // The back key closes the offer as its close button does, so the level it paused resumes.
    bool HandleBackEvent() override;
    void OnBuyClicked();
    void OnCloseClicked();
    void OnPurchaseSuccess(const AppEvent<std::string>& event);
    void OnPurchaseFailed(const AppEvent<>& event);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Grant();
    void Unsubscribe();

    bool subscribed_ = false;
    bool buying_ = false;
    bool granted_ = false;
    bool hideSent_ = false;
};

}  // namespace game
