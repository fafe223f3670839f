/*
 * Gives the component registry a type name for the payment controller, the two shop dialogs and
 * the floating offer button, and pairs field names with member pointers for those that have such
 * fields. The names are plain strings, which the compiler does not check against the members
 * beside them, so renaming a member leaves its registered name as it was.
 */
#include "game/shop/ShopComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/FloatIAPGuideButton.h"
#include "game/shop/IapGuideDialog.h"
#include "game/shop/PaymentController.h"
#include "game/shop/ShopDialog.h"

namespace game {

void RegisterShopComponents(engine::ComponentRegistry& registry) {
    // Registered without fields, because its only data member is the awaited product id, which is
    // run state. The name has the same text as PaymentController::RECEIVER, by which the host
    // addresses it.
    registry.Add<PaymentController>("PaymentController");
    // Dialog is given as the base although the class reaches it through
    // ContextDialog<ShopDialogContext>. The four row lists are parallel: ShopDialog::Show uses one
    // index for a product's amount, price, icon and button.
    registry.Add<ShopDialog>("ShopDialog")
        .Base<Dialog>()
        .Field("coinTextList", &ShopDialog::coinTextList)
        .Field("priceTextList", &ShopDialog::priceTextList)
        .Field("buyButtons", &ShopDialog::buyButtons)
        .Field("iconImageList", &ShopDialog::iconImageList)
        .Field("coinSprite", &ShopDialog::coinSprite)
        .Field("hintSprite", &ShopDialog::hintSprite)
        .Field("cashAnimTarget", &ShopDialog::cashAnimTarget)
        .Field("trfAdEntryGroup", &ShopDialog::trfAdEntryGroup)
        .Field("content", &ShopDialog::content)
        .Field("costGroup", &ShopDialog::costGroup)
        .Field("removeAdCell", &ShopDialog::removeAdCell)
        .Field("beginerCell", &ShopDialog::beginerCell)
        .Field("removeAdButton", &ShopDialog::removeAdButton)
        .Field("superBundleButton", &ShopDialog::superBundleButton)
        .Field("beginerButton", &ShopDialog::beginerButton)
        .Field("closeButton", &ShopDialog::closeButton)
        .Field("videoCoinText", &ShopDialog::videoCoinText)
        .Field("adButton", &ShopDialog::adButton);
    registry.Add<IapGuideDialog>("IapGuideDialog")
        .Base<Dialog>()
        .Field("beginGuideSubText", &IapGuideDialog::beginGuideSubText)
        .Field("timeText", &IapGuideDialog::timeText)
        .Field("coinCntText", &IapGuideDialog::coinCntText)
        .Field("hintCntText", &IapGuideDialog::hintCntText)
        .Field("priceText", &IapGuideDialog::priceText)
        .Field("discountText", &IapGuideDialog::discountText)
        .Field("offText", &IapGuideDialog::offText)
        .Field("continueButton", &IapGuideDialog::continueButton)
        .Field("clickButton", &IapGuideDialog::clickButton)
        .Field("closeButton", &IapGuideDialog::closeButton);
    // Unlike the two dialogs, this type is registered with no base.
    registry.Add<FloatIAPGuideButton>("FloatIAPGuideButton")
        .Field("btn", &FloatIAPGuideButton::btn)
        .Field("timeText", &FloatIAPGuideButton::timeText)
        .Field("offText", &FloatIAPGuideButton::offText);
}

}  // namespace game
