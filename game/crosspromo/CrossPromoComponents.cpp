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
#include "game/crosspromo/StarRatingVIew.h"
#include "game/crosspromo/TransFlowAdItem.h"
#include "game/crosspromo/TransFlowAdListDialog.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/crosspromo/TrfInterstialAd.h"
#include "game/crosspromo/TrfInterstialAdPreview.h"

namespace game {

void RegisterCrossPromoComponents(engine::ComponentRegistry& registry) {
    registry.Add<FreeCoinsEntry>("FreeCoinsEntry").Field("button", &FreeCoinsEntry::button);
    registry.Add<StarRatingVIew>("StarRatingVIew")
        .Field("finalStar", &StarRatingVIew::finalStar)
        .Field("starNumText", &StarRatingVIew::starNumText);
    registry.Add<TransFlowAdItem>("TransFlowAdItem")
        .Field("diamondsText", &TransFlowAdItem::diamondsText)
        .Field("titleText", &TransFlowAdItem::titleText)
        .Field("iconImg", &TransFlowAdItem::iconImg)
        .Field("btnInstall", &TransFlowAdItem::btnInstall)
        .Field("btnReward", &TransFlowAdItem::btnReward)
        .Field("coinCount", &TransFlowAdItem::coinCount);
    registry.Add<TransFlowAdListDialog>("TransFlowAdListDialog")
        .Base<Dialog>()
        .Field("adItemsParent", &TransFlowAdListDialog::adItemsParent)
        .Field("adItemPrefab", &TransFlowAdListDialog::adItemPrefab)
        .Field("scrollView", &TransFlowAdListDialog::scrollView)
        .Field("loadingImg", &TransFlowAdListDialog::loadingImg)
        .Field("noContentText", &TransFlowAdListDialog::noContentText)
        .Field("cashAnimTarget", &TransFlowAdListDialog::cashAnimTarget)
        .Field("closeButton", &TransFlowAdListDialog::closeButton);
    registry.Add<TrfInterstialAd>("TrfInterstialAd")
        .Base<Dialog>()
        .Field("videoPlayer", &TrfInterstialAd::videoPlayer)
        .Field("videoView", &TrfInterstialAd::videoView)
        .Field("title", &TrfInterstialAd::title)
        .Field("icon", &TrfInterstialAd::icon)
        .Field("closeBtn", &TrfInterstialAd::closeBtn)
        .Field("countDownText", &TrfInterstialAd::countDownText)
        .Field("adButton", &TrfInterstialAd::adButton)
        .Field("videoButton", &TrfInterstialAd::videoButton)
        .Field("starRating", &TrfInterstialAd::starRating);
    registry.Add<TrfInterstialAdPreview>("TrfInterstialAdPreview").Field("style", &TrfInterstialAdPreview::style);
}

void InstallCrossPromotion(engine::Engine& engine) {
    CrossPromotionInterstitial::Source source;
    source.isEnabled = [] { return TransferFlowAdManager::IsShowTrfIntsAd(); };
    source.preload = [] { TransferFlowAdManager::PreLoadInterstialAd(); };
    source.hasLoaded = [] { return TransferFlowAdManager::GetLoadedInterstialAd().has_value(); };
    source.show = [](std::function<void()> onClosed) {
        std::optional<AdContent> offer = TransferFlowAdManager::GetLoadedInterstialAd();
        if (!offer) {
            if (onClosed) onClosed();
            return;
        }
        TransferFlowAdManager::ShowTrfInterstialAd(offer, std::move(onClosed));
    };
    engine.Get<CrossPromotionInterstitial>().SetSource(std::move(source));
}

}  // namespace game
