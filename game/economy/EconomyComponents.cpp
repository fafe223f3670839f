/*
 * Ties type names and field names, as strings, to the economy's component classes and their
 * members, so that templates can refer to them. The work is split in two because the dialogs build
 * on the registered Dialog type, while the overlays, counters and items do not name a base. The
 * strings are separate from the C++ names: renaming a member leaves its key unchanged, and
 * changing a key breaks the templates that use it.
 */
#include "game/economy/EconomyComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/economy/AddHeartsAnimation.h"
#include "game/economy/AddHintsAnimation.h"
#include "game/economy/CoinGroup.h"
#include "game/economy/EnergyCountDown.h"
#include "game/economy/EnergyGroup.h"
#include "game/economy/EconomyDialogPreview.h"
#include "game/economy/GetCoinsDialog.h"
#include "game/economy/GiftRemindDialog.h"
#include "game/economy/HeartItem.h"
#include "game/economy/SpinRewardItem.h"
#include "game/ui/dialogs/Dialog.h"

namespace game {

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    // Only what a template sets is listed. An unset `coinGroupImage` is tolerated: coins without a
    // given target then end at their starting point.
    registry.Add<AddCoinsAnimation>("AddCoinsAnimation")
        .Field("coinImagePrefab", &AddCoinsAnimation::coinImagePrefab)
        .Field("coinAnimContainer", &AddCoinsAnimation::coinAnimContainer)
        .Field("coinGroupImage", &AddCoinsAnimation::coinGroupImage);
    // The third key is "hearGroupImage", although the member is `heartGroupImage`; a template has
    // to use the key as spelled here.
    registry.Add<AddHeartsAnimation>("AddHeartsAnimation")
        .Field("heartImagePrefab", &AddHeartsAnimation::heartImagePrefab)
        .Field("heartAnimContainer", &AddHeartsAnimation::heartAnimContainer)
        .Field("hearGroupImage", &AddHeartsAnimation::heartGroupImage);
    // These parts are each checked before use in the animation, so a layout may leave some out and
    // the hints are still granted.
    registry.Add<AddHintsAnimation>("AddHintsAnimation")
        .Field("bgImg", &AddHintsAnimation::bgImg)
        .Field("hintGroup", &AddHintsAnimation::hintGroup)
        .Field("hintCanvas", &AddHintsAnimation::hintCanvas)
        .Field("hintCount", &AddHintsAnimation::hintCount);
    // The number shown and the time left in a roll are running state and stay unregistered.
    // `button` may be left out when the Button sits on the same node, as Awake then looks it up
    // there.
    registry.Add<CoinGroup>("CoinGroup")
        .Field("coinText", &CoinGroup::coinText)
        .Field("coinIcon", &CoinGroup::coinIcon)
        .Field("button", &CoinGroup::button)
        .Field("plusButton", &CoinGroup::plusButton)
        .Field("onClickEnabled", &CoinGroup::onClickEnabled)
        .Field("logTag", &CoinGroup::logTag);
    // A sprite left unset makes the counter keep its current background image in that state. The
    // font size of `statusText` in the layout matters too, since Awake stores it and Refresh puts
    // it back whenever hearts are not permanently unlimited.
    registry.Add<EnergyGroup>("EnergyGroup")
        .Field("background", &EnergyGroup::background)
        .Field("normalSprite", &EnergyGroup::normalSprite)
        .Field("unlimitedSprite", &EnergyGroup::unlimitedSprite)
        .Field("unlimitedIcon", &EnergyGroup::unlimitedIcon)
        .Field("heartIcon", &EnergyGroup::heartIcon)
        .Field("countText", &EnergyGroup::countText)
        .Field("statusText", &EnergyGroup::statusText)
        .Field("button", &EnergyGroup::button)
        .Field("plusButton", &EnergyGroup::plusButton)
        .Field("logTag", &EnergyGroup::logTag);
    registry.Add<EnergyCountDown>("EnergyCountDown").Field("label", &EnergyCountDown::label);
    registry.Add<SpinRewardItem>("SpinRewardItem")
        .Field("itemBg", &SpinRewardItem::itemBg)
        .Field("defaultBg", &SpinRewardItem::defaultBg)
        .Field("selectedBg", &SpinRewardItem::selectedBg)
        .Field("itemImage", &SpinRewardItem::itemImage)
        .Field("itemText", &SpinRewardItem::itemText)
        .Field("heart", &SpinRewardItem::heart)
        .Field("heartNum", &SpinRewardItem::heartNum)
        .Field("heartTimeText", &SpinRewardItem::heartTimeText)
        .Field("heartInfinity", &SpinRewardItem::heartInfinity)
        .Field("shinningImg", &SpinRewardItem::shinningImg)
        .Field("highlightImg", &SpinRewardItem::highlightImg)
        .Field("selectImg", &SpinRewardItem::selectImg)
        .Field("questionMarkImage", &SpinRewardItem::questionMarkImage);
    // Has its own entry beside SpinRewardItem, so a template can use either without the other.
    registry.Add<LuckySpinButton>("LuckySpinButton")
        .Field("wheel", &LuckySpinButton::wheel)
        .Field("duration", &LuckySpinButton::duration)
        .Field("isLoop", &LuckySpinButton::isLoop);
    registry.Add<HeartItem>("HeartItem")
        .Field("heart", &HeartItem::heart)
        .Field("leftHalf", &HeartItem::leftHalf)
        .Field("rightHalf", &HeartItem::rightHalf);
}

// Kept apart from the function above because these entries call Base<Dialog>(), which relies on
// the Dialog type being registered already.
void RegisterEconomyDialogComponents(engine::ComponentRegistry& registry) {
    // Base<Dialog>() links the entry to Dialog's own registration, so only the fields this class
    // adds are listed.
    registry.Add<GiftRemindDialog>("GiftRemindDialog")
        .Base<Dialog>()
        .Field("image", &GiftRemindDialog::image)
        .Field("countBg", &GiftRemindDialog::countBg)
        .Field("titleText", &GiftRemindDialog::titleText)
        .Field("remindText", &GiftRemindDialog::remindText)
        .Field("messageText", &GiftRemindDialog::messageText)
        .Field("btnText", &GiftRemindDialog::btnText)
        .Field("claimBtn", &GiftRemindDialog::claimBtn)
        .Field("cashSprite", &GiftRemindDialog::cashSprite);
    // `isChecked` is registered with the object references, so a layout can choose the state the
    // dialog starts from.
    registry.Add<GetCoinsDialog>("GetCoinsDialog")
        .Base<Dialog>()
        .Field("checkedObject", &GetCoinsDialog::checkedObject)
        .Field("checkButton", &GetCoinsDialog::checkButton)
        .Field("watchButton", &GetCoinsDialog::watchButton)
        .Field("closeButton", &GetCoinsDialog::closeButton)
        .Field("isChecked", &GetCoinsDialog::isChecked);
    // No Base<Dialog>() here: this is a plain component that opens a dialog and is not one itself.
    registry.Add<EconomyDialogPreview>("EconomyDialogPreview")
        .Field("dialogName", &EconomyDialogPreview::dialogName)
        .Field("giftCoins", &EconomyDialogPreview::giftCoins);
}

}  // namespace game
