/*
 * Binds the gift-code classes to the names the component registry knows them by. The strings are
 * independent of the C++ identifiers, so renaming a member leaves its registered name as it was.
 * The monitor exposes no fields, while the dialog lists its widget references.
 */
#include "game/links/GiftCodeComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/sprite/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/links/GiftCodeMonitor.h"
#include "game/links/GiftCodeRewardDialog.h"

namespace game {

void RegisterGiftCodeComponents(engine::ComponentRegistry& registry) {
    registry.Add<GiftCodeMonitor>("GiftCodeMonitor");
    registry.Add<GiftCodeRewardDialog>("GiftCodeRewardDialog")
        .Base<Dialog>()
        .Field("titleText", &GiftCodeRewardDialog::titleText)
        .Field("rewardText", &GiftCodeRewardDialog::rewardText)
        .Field("tipText", &GiftCodeRewardDialog::tipText)
        .Field("rewardButton", &GiftCodeRewardDialog::rewardButton)
        .Field("giftBoxAnimator", &GiftCodeRewardDialog::giftBoxAnimator);
}

}  // namespace game
