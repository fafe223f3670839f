#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/crosspromo/AdContent.h"

namespace game {

// The rules of the cross-promotion offers: where entries and interstitials are offered, the
// offers for the list and the interstitial, and the install attribution kept in two stored
// records. Keeps nothing in memory: every query asks the host again and every record
// operation reads and rewrites the stored text.
class TransferFlowAdManager {
public:
    static constexpr const char* KEY_TRF_ADS_LIST_PKGS = "trfadpkgs";
    static constexpr const char* KEY_TRF_ADS_INTS_PKGS = "trfintspkgs";
    // What collecting a list offer pays.
    static constexpr int REWARD_COINS = 200;

    using OfferList = std::vector<AdContent>;

    // The host's offers; none for no document, an unreadable one or no offers.
    static std::optional<OfferList> GetAdContents();
    static bool IsHomeEntryShowTrfAd();
    static bool IsShopEntryShowTrfAd();
    static bool IsShowTrfIntsAd();
    // Starts caching every offer's list picture when the home or the shop entry is shown.
    static void PreLoadImageList();
    // Starts caching every offer's icon and video when interstitials are switched on.
    static void PreLoadInterstitialAd();
    // A random offer whose video is cached and whose app is not installed; none otherwise.
    static std::optional<AdContent> GetLoadedInterstitialAd();
    // Opens the interstitial view for the offer; `closeAction` runs once the view has closed.
    static void ShowTrfInterstitialAd(const std::optional<AdContent>& adContent, std::function<void()> closeAction);
    // The offers for the list: collected ones left out, the rest marked installed or not.
    static std::optional<OfferList> GetTrfRewardedAdContent();

    static void RecordTrfItemAdClicked(const AdContent& content);
    static void RecordTrfIntsAdClicked(const AdContent& content);
    static void RecordTrfItemAdInstalled(const std::string& pkg);
    static void RecordTrfIntsAdInstalled(const std::string& pkg);
    static void RecordTrfAdRewardClaimed(const std::string& pkg);
    // Marks the list reward of `pkg` collected and reserves its coins in the wallet, both in
    // one flush, so the coins are credited exactly once even if the game dies right after.
    // False (nothing changed) unless the app was installed from the list and not yet collected.
    static bool ClaimTrfAdReward(const std::string& pkg, int coins);
    // Whether the list record holds an install of `pkg` whose reward is still to collect.
    static bool IsInstalledFromList(const std::string& pkg);
    // The host's install report: the list side, the interstitial side, then TrfEvent.
    static void OnNewPkgInstalled(const std::string& pkg);

private:
    static void RecordClicked(const char* key, const AdContent& content);
    static void RecordInstalled(const std::string& pkg, const char* key, const char* otherKey,
                                void (*log)(const AdContent&));
    static bool IsShown(bool switchedOn);
};

}  // namespace game
