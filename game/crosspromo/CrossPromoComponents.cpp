/*
 * Connects the cross-promotion classes to the engine in two separate steps. One function describes
 * the components to the registry, pairing each type and its fields with names; the other hands
 * CrossPromotionInterstitial a set of callbacks that forward to TransferFlowAdManager. The
 * callbacks capture nothing, so the loaded offer stays with the manager and is asked for anew on
 * each call.
 */
#include "game/crosspromo/CrossPromoComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/CrossPromotionInterstitial.h"
#include "game/crosspromo/FreeCoinsEntry.h"
#include "game/crosspromo/StarRatingView.h"
#include "game/crosspromo/TransFlowAdItem.h"
#include "game/crosspromo/TransFlowAdListDialog.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/crosspromo/TrfInterstitialAd.h"
#include "game/crosspromo/TrfInterstitialAdPreview.h"

namespace game {

void RegisterCrossPromoComponents(engine::ComponentRegistry& registry) {
    // Names are plain strings beside member pointers: renaming a member in C++ without its string
    // still compiles, so check both when changing a field.
    registry.Add<FreeCoinsEntry>("FreeCoinsEntry").Field("button", &FreeCoinsEntry::button);
    registry.Add<StarRatingView>("StarRatingView")
        .Field("finalStar", &StarRatingView::finalStar)
        .Field("starNumText", &StarRatingView::starNumText);
    registry.Add<TransFlowAdItem>("TransFlowAdItem")
        .Field("diamondsText", &TransFlowAdItem::diamondsText)
        .Field("titleText", &TransFlowAdItem::titleText)
        .Field("iconImg", &TransFlowAdItem::iconImg)
        .Field("btnInstall", &TransFlowAdItem::btnInstall)
        .Field("btnReward", &TransFlowAdItem::btnReward)
        .Field("coinCount", &TransFlowAdItem::coinCount);
    // Names Dialog as the base, which is why the dialog framework has to be registered before this
    // function runs. TrfInterstitialAd below depends on it in the same way.
    registry.Add<TransFlowAdListDialog>("TransFlowAdListDialog")
        .Base<Dialog>()
        .Field("adItemsParent", &TransFlowAdListDialog::adItemsParent)
        .Field("adItemPrefab", &TransFlowAdListDialog::adItemPrefab)
        .Field("scrollView", &TransFlowAdListDialog::scrollView)
        .Field("loadingImg", &TransFlowAdListDialog::loadingImg)
        .Field("noContentText", &TransFlowAdListDialog::noContentText)
        .Field("cashAnimTarget", &TransFlowAdListDialog::cashAnimTarget)
        .Field("closeButton", &TransFlowAdListDialog::closeButton);
    registry.Add<TrfInterstitialAd>("TrfInterstitialAd")
        .Base<Dialog>()
        .Field("videoPlayer", &TrfInterstitialAd::videoPlayer)
        .Field("videoView", &TrfInterstitialAd::videoView)
        .Field("title", &TrfInterstitialAd::title)
        .Field("icon", &TrfInterstitialAd::icon)
        .Field("closeBtn", &TrfInterstitialAd::closeBtn)
        .Field("countDownText", &TrfInterstitialAd::countDownText)
        .Field("countDownGroup", &TrfInterstitialAd::countDownGroup)
        .Field("adButton", &TrfInterstitialAd::adButton)
        .Field("videoButton", &TrfInterstitialAd::videoButton)
        .Field("starRating", &TrfInterstitialAd::starRating);
    registry.Add<TrfInterstitialAdPreview>("TrfInterstitialAdPreview").Field("style", &TrfInterstitialAdPreview::style);
}

void InstallCrossPromotion(engine::Engine& engine) {
    CrossPromotionInterstitial::Source source;
    source.isEnabled = [] { return TransferFlowAdManager::IsShowTrfIntsAd(); };
    source.preload = [] { TransferFlowAdManager::PreLoadInterstitialAd(); };
    source.hasLoaded = [] { return TransferFlowAdManager::GetLoadedInterstitialAd().has_value(); };
    source.show = [](std::function<void()> onClosed) {
        // The offer is fetched again here instead of relying on an earlier hasLoaded answer, since
        // it may be gone by the time the ad is shown.
        std::optional<AdContent> offer = TransferFlowAdManager::GetLoadedInterstitialAd();
        if (!offer) {
            // With no offer the closing callback still runs at once, so a caller that continues
            // from it is not left waiting. The test is needed because calling an empty
            // std::function throws.
            if (onClosed) onClosed();
            return;
        }
        TransferFlowAdManager::ShowTrfInterstitialAd(offer, std::move(onClosed));
    };
    engine.Get<CrossPromotionInterstitial>().SetSource(std::move(source));
}

}  // namespace game
