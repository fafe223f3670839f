/*
 * Decides where offers may appear, picks them, and follows each one from click to install to
 * claim. Two stored records, one for the list and one for the interstitial, share a format and the
 * helpers RecordClicked and RecordInstalled, which take the key. Each step requires the one before
 * it: an install counts only after a recorded click, a claim only after a recorded install.
 * OnNewPkgInstalled must update the records before it raises the event, because the list items
 * read them back.
 */
#include "game/crosspromo/TransferFlowAdManager.h"

#include "engine/core/Engine.h"
#include "game/ads/AppInterstitialAd.h"
#include "game/crosspromo/DownloadManager.h"
#include "game/crosspromo/TrfAdLog.h"
#include "game/crosspromo/TrfEvent.h"
#include "game/crosspromo/TrfInterstitialAd.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/ConfigController.h"

namespace game {

namespace {

std::optional<TransferFlowAd> ReadRecord(const char* key) {
    // Empty text and text that fails to parse both give nothing; a caller that must tell them
    // apart reads the raw text itself, as RecordClicked does.
    const std::string text = CPlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    return TransferFlowAd::Parse(text, key);
}

AdContent NewEntry(const AdContent& offer) {
    AdContent entry;
    // Only the ids are stored, which the install logs need; title, picture and link come fresh
    // from the host's offers.
    entry.pkg = offer.pkg;
    entry.id = offer.id;
    entry.appId = offer.appId;
    entry.isTrfAdClicked = true;
    entry.adClickTime = TimeUtil::GetCurrentUnixTimeStamp();
    return entry;
}

// The host's document text; nothing before the ad bridge exists.
std::optional<std::string> OffersText() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) return bridge->GetTransferFlowAds();
    return std::nullopt;
}

}  // namespace

std::optional<TransferFlowAdManager::OfferList> TransferFlowAdManager::GetAdContents() {
    const std::optional<std::string> text = OffersText();
    if (!text) return std::nullopt;
    std::optional<TransferFlowAd> document = TransferFlowAd::Parse(*text, "getTransferFlowAds");
    // An empty list is turned into nothing, so a caller that gets a value may take its first
    // element.
    if (!document || document->offers.empty()) return std::nullopt;
    return std::move(document->offers);
}

bool TransferFlowAdManager::IsShown(bool switchedOn) {
    // The host is asked last, so its document is neither fetched nor parsed while the player is in
    // chapter 1 or the switch is off.
    return LevelManager::Instance().CurrentChapter() > 1 && switchedOn && GetAdContents().has_value();
}

bool TransferFlowAdManager::IsHomeEntryShowTrfAd() { return IsShown(ConfigController::IsTrfAdHomeEntryEnable()); }
bool TransferFlowAdManager::IsShopEntryShowTrfAd() { return IsShown(ConfigController::IsTrfAdShopEntryEnable()); }
bool TransferFlowAdManager::IsShowTrfIntsAd() { return IsShown(ConfigController::IsTrfIntsAdEnable()); }

void TransferFlowAdManager::PreLoadImageList() {
    if (!IsHomeEntryShowTrfAd() && !IsShopEntryShowTrfAd()) return;
    for (const AdContent& offer : GetAdContents().value_or(OfferList{})) DownloadManager().DownloadFile(offer.img, {});
}

void TransferFlowAdManager::PreLoadInterstitialAd() {
    if (!IsShowTrfIntsAd()) return;
    for (const AdContent& offer : GetAdContents().value_or(OfferList{})) {
        DownloadManager().DownloadFile(offer.iconUrl, {});
        DownloadManager().DownloadFile(offer.video, {});
    }
}

std::optional<AdContent> TransferFlowAdManager::GetLoadedInterstitialAd() {
    if (AppInterstitialAd::CheckNoInterstitialAd() || !IsShowTrfIntsAd()) return std::nullopt;
    std::optional<OfferList> offers = GetAdContents();
    if (!offers) return std::nullopt;
    OfferList candidates;
    for (AdContent& offer : *offers)
        if (DownloadManager::IsFileExist(offer.video) && !PlatformUtils::IsAppInstalled(offer.pkg))
            candidates.push_back(std::move(offer));
    // Must come before the pick, since an empty list has no valid index.
    if (candidates.empty()) return std::nullopt;
    const int pick = CurrentEngine().random().Range(0, static_cast<int>(candidates.size()));
    return std::move(candidates[static_cast<size_t>(pick)]);
}

void TransferFlowAdManager::ShowTrfInterstitialAd(const std::optional<AdContent>& adContent,
                                                  std::function<void()> closeAction) {
    // closeAction is not run here, so a caller waiting on it has to check the offer first.
    if (!adContent) return;
    TrfInterstitialAd::ShowDialog(*adContent, std::move(closeAction));
}

std::optional<TransferFlowAdManager::OfferList> TransferFlowAdManager::GetTrfRewardedAdContent() {
    std::optional<OfferList> offers = GetAdContents();
    if (!offers) return std::nullopt;
    const std::optional<TransferFlowAd> record = ReadRecord(KEY_TRF_ADS_LIST_PKGS);
    OfferList kept;
    for (AdContent& offer : *offers) {
        const AdContent* entry = record ? record->Find(offer.pkg) : nullptr;
        if (entry && entry->isRewardClaimed) continue;
        // The stored record decides both flags, whatever the host's document carried. With the
        // first offer collected, the second installed and the third not in the record, the result
        // is the second marked installed and the third not.
        offer.isInstalledByTrf = entry && entry->isInstalledByTrf && !entry->isRewardClaimed;
        offer.isRewardClaimed = false;
        kept.push_back(std::move(offer));
    }
    if (kept.empty()) return std::nullopt;
    return kept;
}

void TransferFlowAdManager::RecordClicked(const char* key, const AdContent& content) {
    TransferFlowAd record;
    if (!CPlayerPrefs::GetString(key).empty()) {
        std::optional<TransferFlowAd> stored = ReadRecord(key);
        // A record that cannot be read is left as it is rather than overwritten.
        if (!stored || stored->offers.empty()) return;
        record = std::move(*stored);
    }
    if (AdContent* entry = record.Find(content.pkg)) {
        // A repeat click only refreshes the time; the installed and claimed flags stay, so
        // clicking again cannot make a collected reward payable again.
        entry->isTrfAdClicked = true;
        entry->adClickTime = TimeUtil::GetCurrentUnixTimeStamp();
    } else {
        record.offers.push_back(NewEntry(content));
    }
    CPlayerPrefs::SetString(key, record.ToJson());
    CPlayerPrefs::Save();
}

void TransferFlowAdManager::RecordTrfItemAdClicked(const AdContent& content) {
    RecordClicked(KEY_TRF_ADS_LIST_PKGS, content);
}

void TransferFlowAdManager::RecordTrfIntsAdClicked(const AdContent& content) {
    RecordClicked(KEY_TRF_ADS_INTS_PKGS, content);
}

void TransferFlowAdManager::RecordInstalled(const std::string& pkg, const char* key, const char* otherKey,
                                            void (*log)(const AdContent&)) {
    std::optional<TransferFlowAd> record = ReadRecord(key);
    AdContent* entry = record ? record->Find(pkg) : nullptr;
    // Without a click recorded under this key the install was not brought by this placement, and
    // the record stays untouched.
    if (!entry || !entry->isTrfAdClicked) return;
    // Set in both records when both were clicked; the comparison below decides only which log is
    // sent. With a list click at 100 and an interstitial click at 250, the list pass sees 250 <
    // 100 fail and the interstitial pass logs, yet the list reward still becomes payable.
    entry->isInstalledByTrf = true;
    // 0 stands for no click on the other side, so any positive click time wins.
    int64_t other = 0;
    if (std::optional<TransferFlowAd> others = ReadRecord(otherKey)) {
        if (const AdContent* o = others->Find(pkg); o && o->isTrfAdClicked) other = o->adClickTime;
    }
    // The install is credited to the later of the two clicks; equal times credit neither.
    if (other < entry->adClickTime) log(*entry);
    CPlayerPrefs::SetString(key, record->ToJson());
    CPlayerPrefs::Save();
}

void TransferFlowAdManager::RecordTrfItemAdInstalled(const std::string& pkg) {
    RecordInstalled(pkg, KEY_TRF_ADS_LIST_PKGS, KEY_TRF_ADS_INTS_PKGS, &TrfAdLog::LogTrfAdPkgInstall);
}

void TransferFlowAdManager::RecordTrfIntsAdInstalled(const std::string& pkg) {
    RecordInstalled(pkg, KEY_TRF_ADS_INTS_PKGS, KEY_TRF_ADS_LIST_PKGS, &TrfAdLog::LogTrfIntsAdPkgInstall);
}

void TransferFlowAdManager::RecordTrfAdRewardClaimed(const std::string& pkg) {
    std::optional<TransferFlowAd> record = ReadRecord(KEY_TRF_ADS_LIST_PKGS);
    AdContent* entry = record ? record->Find(pkg) : nullptr;
    // Sets the flag alone and credits nothing; ClaimTrfAdReward is the one that also reserves the
    // coins.
    if (!entry || !entry->isInstalledByTrf) return;
    entry->isRewardClaimed = true;
    CPlayerPrefs::SetString(KEY_TRF_ADS_LIST_PKGS, record->ToJson());
    CPlayerPrefs::Save();
}

bool TransferFlowAdManager::ClaimTrfAdReward(const std::string& pkg, int coins) {
    std::optional<TransferFlowAd> record = ReadRecord(KEY_TRF_ADS_LIST_PKGS);
    AdContent* entry = record ? record->Find(pkg) : nullptr;
    // A second claim stops here, which keeps the reward to a single payment.
    if (!entry || !entry->isInstalledByTrf || entry->isRewardClaimed) return false;
    entry->isRewardClaimed = true;
    // No Save follows, unlike in the other record methods: saving here would leave a moment where
    // the claim is stored but the coins are not.
    CPlayerPrefs::SetString(KEY_TRF_ADS_LIST_PKGS, record->ToJson());
    // Reserving saves the store, committing the claim and the reserved coins together.
    WalletManager::Instance().ReserveCredit(RewardKind::Coins, coins);
    return true;
}

bool TransferFlowAdManager::IsInstalledFromList(const std::string& pkg) {
    const std::optional<TransferFlowAd> record = ReadRecord(KEY_TRF_ADS_LIST_PKGS);
    const AdContent* entry = record ? record->Find(pkg) : nullptr;
    return entry && entry->isInstalledByTrf && !entry->isRewardClaimed;
}

void TransferFlowAdManager::OnNewPkgInstalled(const std::string& pkg) {
    RecordTrfItemAdInstalled(pkg);
    RecordTrfIntsAdInstalled(pkg);
    TrfEvent::TransFlowAdInstalled().Invoke(pkg);
}

}  // namespace game
