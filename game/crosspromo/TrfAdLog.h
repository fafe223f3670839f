#pragma once

#include <string>

#include "game/crosspromo/AdContent.h"

namespace game {

// The measurement events of the cross-promotion: a user-behaviour event, a real-time event
// and, for impressions and clicks, the host's measurement log.
class TrfAdLog {
public:
    static constexpr const char* CATE = "trf_ad";
    static constexpr const char* ACT_HOME_ENTRY = "home_entry";
    static constexpr const char* ACT_SHOP_ENTRY = "shop_entry";
    static constexpr const char* ACT_ITEM_CLICK = "item_click";
    static constexpr const char* ACT_AD_ITEM_INSTALL = "item_install";
    static constexpr const char* ACT_AD_ITEM_REWARD_CLAIM = "item_reward_claim";
    static constexpr const char* ACT_INTERSTIAL_SHOW = "ints_show";
    static constexpr const char* ACT_INTERSTIAL_CLICK = "ints_click";
    static constexpr const char* ACT_INTERSTIAL_INSTALL = "ints_install";
    static constexpr int TYPE_HOME_ENTRY = 1;
    static constexpr int TYPE_SHOP_ENTRY = 2;
    // Where a measurement log comes from: the offer list or the interstitial.
    static constexpr int PLACE_LIST = 201;
    static constexpr int PLACE_INTERSTITIAL = 202;
    static constexpr const char* LOG_IMPRESSION = "imp";
    static constexpr const char* LOG_CLICK = "clk";

    static void LogTrfRwdAdEntryClick(int type);
    static void LogTrfRwdAdInstallClick(const AdContent& adContent);
    static void LogTrfAdPkgInstall(const AdContent& adContent);
    static void LogTrfRwdAdRewardClaim(const AdContent& adContent);
    static void LogTrfIntsAdShow(const AdContent& adContent, int style);
    static void LogTrfIntsAdClick(const AdContent& adContent, int style);
    static void LogTrfIntsAdPkgInstall(const AdContent& adContent);
    // The list's impression of one offer.
    static void LogTrfItemShow(const AdContent& adContent);
};

}  // namespace game
