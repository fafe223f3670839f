/*
 * Opens the interstitial layout named by the prefix plus `style`, so 2 gives "TrfInterstialAd2",
 * passing the first offer in its context; without an offer list the ad content stays empty.
 */
#include "game/crosspromo/TrfInterstitialAdPreview.h"

#include <string>

#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/crosspromo/TrfInterstitialAd.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void TrfInterstitialAdPreview::Start() {
    std::optional<TransferFlowAdManager::OfferList> offers = TransferFlowAdManager::GetAdContents();
    TrfInterstitialAdDialogContext context;
    if (offers) context.mAdContent = offers->front();
    context.Style = style;
    DialogUtil::ShowDialogWithContext(TrfInterstitialAd::NAME_PREFIX + std::to_string(style), context);
}

}  // namespace game
