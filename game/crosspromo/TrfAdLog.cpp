/*
 * Turns the steps of an offer into events for up to three channels: user behaviour, real-time and
 * the host's measurement log. Log feeds the first two in one call; the measurement log is sent
 * separately and only for impressions and clicks on an offer, so installs and claims leave it out.
 * A list impression goes to the measurement log alone.
 */
#include "game/crosspromo/TrfAdLog.h"

#include "game/foundation/PlatformUtils.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"

namespace game {

namespace {

std::string Joined(const AdContent& c, const char* separator) {
    return std::to_string(c.appId) + separator + std::to_string(c.id);
}

// The user-behaviour event with "appId@id" and the real-time event with "appId_id".
void Log(const char* behaviour, const char* action, const AdContent& c, const std::string& behaviourSuffix = {}) {
    // For appId 12 and id 7 this sends "12@7", or "12@7@2" with the suffix for style 2; the
    // real-time event below stays "12_7" in both cases.
    FirebaseAnalyticsUtil::recordUserBehavior(behaviour, Joined(c, "@") + behaviourSuffix);
    PlatformUtils::ReportRealTimeEvent(TrfAdLog::CATE, action, Joined(c, "_"));
}

}  // namespace

void TrfAdLog::LogTrfRwdAdEntryClick(int type) {
    // Every type other than TYPE_SHOP_ENTRY is counted as a home entry click.
    const bool shop = type == TYPE_SHOP_ENTRY;
    FirebaseAnalyticsUtil::recordUserBehavior(shop ? FireBaseEventName::TRFAD_SHOP_ENTRY_CLK
                                                   : FireBaseEventName::TRFAD_HOME_ENTRY_CLK);
    PlatformUtils::ReportRealTimeEvent(CATE, shop ? ACT_SHOP_ENTRY : ACT_HOME_ENTRY, "");
}

void TrfAdLog::LogTrfRwdAdInstallClick(const AdContent& c) {
    Log(FireBaseEventName::TRFAD_INSTALL_CLK, ACT_ITEM_CLICK, c);
    // PLACE_LIST keeps these clicks apart from those of LogTrfIntsAdClick, which uses the same
    // LOG_CLICK.
    PlatformUtils::SendTrfMtLog(LOG_CLICK, PLACE_LIST, std::to_string(c.id), c.pkg);
}

void TrfAdLog::LogTrfAdPkgInstall(const AdContent& c) {
    Log(FireBaseEventName::TRFAD_ITEM_PKG_INSTALL, ACT_AD_ITEM_INSTALL, c);
}

void TrfAdLog::LogTrfRwdAdRewardClaim(const AdContent& c) {
    // The claim is reported under the shop-entry behaviour name, which the dashboards already count.
    Log(FireBaseEventName::TRFAD_SHOP_ENTRY_CLK, ACT_AD_ITEM_REWARD_CLAIM, c);
}

void TrfAdLog::LogTrfIntsAdShow(const AdContent& c, int style) {
    Log(FireBaseEventName::TRFAD_INTS_SHOW, ACT_INTERSTIAL_SHOW, c, "@" + std::to_string(style));
    PlatformUtils::SendTrfMtLog(LOG_IMPRESSION, PLACE_INTERSTITIAL, std::to_string(c.id), c.pkg);
}

void TrfAdLog::LogTrfIntsAdClick(const AdContent& c, int style) {
    Log(FireBaseEventName::TRFAD_INTS_CLK, ACT_INTERSTIAL_CLICK, c, "@" + std::to_string(style));
    PlatformUtils::SendTrfMtLog(LOG_CLICK, PLACE_INTERSTITIAL, std::to_string(c.id), c.pkg);
}

void TrfAdLog::LogTrfIntsAdPkgInstall(const AdContent& c) {
    Log(FireBaseEventName::TRFAD_INTS_PKG_INSTALL, ACT_INTERSTIAL_INSTALL, c);
}

void TrfAdLog::LogTrfItemShow(const AdContent& c) {
    PlatformUtils::SendTrfMtLog(LOG_IMPRESSION, PLACE_LIST, std::to_string(c.id), c.pkg);
}

}  // namespace game
