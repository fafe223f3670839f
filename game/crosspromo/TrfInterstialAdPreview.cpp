/*
 * Opens one chosen interstitial style at start with the host's first offer, without the checks and
 * random pick of the normal route.
 */
#include "game/crosspromo/TrfInterstialAdPreview.h"

#include <string>

#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/crosspromo/TrfInterstialAd.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void TrfInterstialAdPreview::Start() {
    std::optional<TransferFlowAdManager::OfferList> offers = TransferFlowAdManager::GetAdContents();
    TrfInterstialAdDialogContext context;
    // GetAdContents never returns an empty list, so front() is valid.
    if (offers) context.mAdContent = offers->front();
    context.Style = style;
    DialogUtil::ShowDialogWithContext(TrfInterstialAd::NAME_PREFIX + std::to_string(style), context);
}

}  // namespace game
