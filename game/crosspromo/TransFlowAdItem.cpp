/*
 * Drives one offer card through its two modes: SetContent fills it and binds the button that fits
 * the offer's flags, an install click is recorded, and the install event then swaps in the collect
 * button. The stored state lives in TransferFlowAdManager, which decides whether an install counts
 * and whether a claim pays; the item keeps only its copy of the offer and two flags. The picture
 * arrives separately, through a download to the cache followed by a fetch of the local file.
 */
#include "game/crosspromo/TransFlowAdItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/net/Downloader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/crosspromo/DownloadManager.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/crosspromo/TrfAdLog.h"
#include "game/crosspromo/TrfEvent.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

namespace {

// Shows the middle of the texture so that it covers the whole rectangle, as a photo card does.
void Cover(engine::RawImage& image, const engine::Texture& texture) {
    const engine::Vec2 size = image.transform().size();
    // A zero side would divide by zero below; uvRect is then left as it was.
    if (size.x <= 0 || size.y <= 0 || texture.width() <= 0 || texture.height() <= 0) return;
    const float box = size.x / size.y;
    const float picture = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    if (picture > box) {
        // A 200x100 texture in a square box gives picture 2 and box 1, so w is 0.5 and uvRect
        // {0.25, 0, 0.5, 1}: the outer quarters are cut.
        const float w = box / picture;
        image.uvRect = {(1 - w) / 2, 0, w, 1};
    } else {
        const float h = picture / box;
        image.uvRect = {0, (1 - h) / 2, 1, h};
    }
}

}  // namespace

void TransFlowAdItem::Awake() { TrfEvent::TransFlowAdInstalled().Add(this, &TransFlowAdItem::OnInstallEventReceived); }

void TransFlowAdItem::OnDestroy() { TrfEvent::TransFlowAdInstalled().RemoveAll(this); }

std::string TransFlowAdItem::GetImageUrl(const std::string& url) {
    return "file://" + DownloadManager::GetLocalFile(url);
}

void TransFlowAdItem::SetContent(const AdContent& adContent, std::function<void()> rewardAction) {
    mAdContent = adContent;
    mRewardAction = std::move(rewardAction);
    if (auto* t = diamondsText.Get()) t->SetText(std::to_string(coinCount));
    if (auto* t = titleText.Get()) t->SetText(adContent.title);
    if (adContent.isRewardClaimed) {
        gameObject()->SetActive(false);
    } else if (adContent.isInstalledByTrf) {
        ShowMode(Mode::Reward);
    } else {
        ShowMode(Mode::Install);
    }
    engine::Ref<TransFlowAdItem> self(this);
    // LoadPicture runs whatever the download result was, but only while the item still exists.
    DownloadManager().DownloadFile(adContent.img, [self](bool) {
        if (self) self->LoadPicture();
    });
    TrfAdLog::LogTrfItemShow(adContent);
}

void TransFlowAdItem::LoadPicture() {
    engine::Ref<TransFlowAdItem> self(this);
    engine().Get<engine::Downloader>().FetchImage(GetImageUrl(mAdContent.img),
                                                  [self](const std::shared_ptr<engine::Texture>& texture) {
                                                      if (!self || !texture) return;  // the placeholder picture stays
                                                      engine::RawImage* image = self->iconImg.Get();
                                                      if (!image) return;
                                                      image->texture = texture;
                                                      image->color = engine::Color::White();
                                                      Cover(*image, *texture);
                                                  });
}

// Each mode shows and binds only its own button, replacing whatever the other mode bound.
void TransFlowAdItem::ShowMode(Mode mode) {
    const bool reward = mode == Mode::Reward;
    rewardMode_ = reward;
    engine::Button* hidden = reward ? btnInstall.Get() : btnReward.Get();
    engine::Button* shown = reward ? btnReward.Get() : btnInstall.Get();
    if (hidden) hidden->gameObject()->SetActive(false);
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    // Clearing first keeps one listener when the same mode is shown again; otherwise a single
    // click on install would open the store twice.
    shown->onClick.RemoveAllListeners();
    shown->onClick.AddListener([this, reward] {
        if (reward) {
            OnRewardClicked();
        } else {
            OnInstallClicked();
        }
    });
}

void TransFlowAdItem::OnInstallEventReceived(const std::string& pkg) {
    // The event goes to all subscribed items, so each picks out its own package; a claimed item
    // must not turn back to collecting.
    if (pkg.empty() || pkg != mAdContent.pkg || isClaimed_) return;
    // Only an install the list brought pays; one made some other way keeps the install button.
    if (!TransferFlowAdManager::IsInstalledFromList(pkg)) return;
    mAdContent.isInstalledByTrf = true;
    ShowMode(Mode::Reward);
}

void TransFlowAdItem::OnInstallClicked() {
    PlatformUtils::OpenInMarket(mAdContent.link);
    // RecordInstalled ignores a package without a recorded click, so without this step the install
    // would never earn the reward.
    TransferFlowAdManager::RecordTrfItemAdClicked(mAdContent);
    TrfAdLog::LogTrfRwdAdInstallClick(mAdContent);
}

void TransFlowAdItem::OnRewardClicked() {
    if (isClaimed_) return;
    // Set before the claim so that a second click cannot reach ClaimTrfAdReward; mRewardAction
    // runs only if the claim was stored.
    isClaimed_ = true;
    // The claim and the coins are stored together before anything flies.
    if (TransferFlowAdManager::ClaimTrfAdReward(mAdContent.pkg, coinCount) && mRewardAction) mRewardAction();
    gameObject()->SetActive(false);
    TrfAdLog::LogTrfRwdAdRewardClaim(mAdContent);
}

}  // namespace game
