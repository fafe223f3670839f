#pragma once

namespace game {

// The interstitial placements by id. The level interstitial (2) is never requested or
// shown for players who bought the removal of ads or the superior bundle; the hint
// interstitial (16) always is.
class AppInterstitialAd {
public:
    // The player owns a purchase that removes level interstitials.
    static bool CheckNoInterstitialAd();
    static void LoadAd(int viewId);
    static void ShowAd(int viewId);
    static bool isAdLoaded(int viewId);
    static bool IsAdLoadedWhenShow(int viewId);

private:
    static bool Suppressed(int viewId);
};

}  // namespace game
