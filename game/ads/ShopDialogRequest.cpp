/*
 * Counts every request and notes where it came from before DialogUtil is asked for the dialog, so
 * both values are already current while the shop opens.
 */
#include "game/ads/ShopDialogRequest.h"

#include "game/foundation/CurrentEngine.h"
#include "game/shop/ShopDialogContext.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

ShopDialogRequest& ShopDialogRequest::Instance() { return CurrentModule<ShopDialogRequest>(); }

void ShopDialogRequest::Open(bool isFromGame) {
    ShopDialogRequest& self = Instance();
    ++self.requests_;
    self.lastFromGame_ = isFromGame;
    DialogUtil::ShowDialogWithContext(SHOP_DIALOG, ShopDialogContext(isFromGame));
}

}  // namespace game
