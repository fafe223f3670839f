/*
 * Enters three components in the engine's registry, pairing a text name with a pointer to each
 * registered member. The names are plain strings, so renaming a C++ member leaves its registered
 * name unchanged, and the two must be kept in step by hand. Running state, such as the win
 * dialog's private flags and its context, is not registered.
 */
#include "game/ui/WinDialogComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/economy/CoinGroup.h"
#include "game/economy/EnergyGroup.h"
#include "game/economy/SpinRewardItem.h"
#include "game/ui/SpinRewardDialog.h"
#include "game/ui/WinDialog.h"
#include "game/ui/WinDialogPreview.h"
#include "game/ui/dialogs/Dialog.h"

namespace game {

void RegisterWinDialogComponents(engine::ComponentRegistry& registry) {
    // Base names Dialog although WinDialog derives from it through ContextDialog. Background,
    // panel and IsWithAnim belong to Dialog, so they are not repeated here. The context that
    // ContextDialog adds comes from the opener through ShowWithContext.
    registry.Add<WinDialog>("WinDialog")
        .Base<Dialog>()
        .Field("title", &WinDialog::title)
        .Field("man", &WinDialog::man)
        .Field("shadow", &WinDialog::shadow)
        .Field("rewardGroup", &WinDialog::rewardGroup)
        .Field("rewardCaption", &WinDialog::rewardCaption)
        .Field("adButton", &WinDialog::adButton)
        .Field("adButtonLook", &WinDialog::adButtonLook)
        .Field("btn1", &WinDialog::btn1)
        .Field("btn2", &WinDialog::btn2)
        .Field("backButton", &WinDialog::backButton)
        .Field("hiddenBtn", &WinDialog::hiddenBtn)
        .Field("adRewardCoinText", &WinDialog::adRewardCoinText)
        .Field("levelText", &WinDialog::levelText)
        .Field("clueRow", &WinDialog::clueRow)
        .Field("clues", &WinDialog::clues)
        .Field("clueImagePrefab", &WinDialog::clueImagePrefab)
        .Field("clueFramePrefab", &WinDialog::clueFramePrefab)
        .Field("coinContainer", &WinDialog::coinContainer)
        .Field("spinContainer", &WinDialog::spinContainer)
        .Field("hintTipPrefab", &WinDialog::hintTipPrefab)
        .Field("energyImage", &WinDialog::energyImage)
        .Field("flashShadow", &WinDialog::flashShadow)
        .Field("coinGroupButton", &WinDialog::coinGroupButton)
        .Field("energyGroupButton", &WinDialog::energyGroupButton);
    // There is no Base call because the preview derives straight from Component. Start reads these
    // values once, so later changes have no effect. Chapter 3 with level 4, for example, makes it
    // play up to display level 4 + 10 * 2 = 24.
    registry.Add<WinDialogPreview>("WinDialogPreview")
        .Field("chapter", &WinDialogPreview::chapter)
        .Field("level", &WinDialogPreview::level)
        .Field("coinEconomy", &WinDialogPreview::coinEconomy)
        .Field("heartsTaken", &WinDialogPreview::heartsTaken)
        .Field("openSpin", &WinDialogPreview::openSpin);
    // Only this dialog's own members are listed, as the shared window parts come with Dialog.
    registry.Add<SpinRewardDialog>("SpinRewardDialog")
        .Base<Dialog>()
        .Field("dialogContainer", &SpinRewardDialog::dialogContainer)
        .Field("spinButton", &SpinRewardDialog::spinButton)
        .Field("loadingImage", &SpinRewardDialog::loadingImage)
        .Field("videoIconImage", &SpinRewardDialog::videoIconImage)
        .Field("contentTransform", &SpinRewardDialog::contentTransform)
        .Field("itemPrefab", &SpinRewardDialog::itemPrefab)
        .Field("spinOK", &SpinRewardDialog::spinOK)
        .Field("closeButton", &SpinRewardDialog::closeButton);
}

}  // namespace game
