#pragma once

#include <functional>

#include "engine/core/Engine.h"

namespace game {

// Where the cross-promotion side plugs in its own interstitial, which stands in when no
// network interstitial is ready. Without a source there is never one.
class CrossPromotionInterstitial final : public engine::EngineModule {
public:
    struct Source {
        // Whether cross-promotion interstitials are switched on.
        std::function<bool()> isEnabled;
        // Fetches the media of the next offer ahead of time.
        std::function<void()> preload;
        // Whether an offer is ready to be shown now.
        std::function<bool()> hasLoaded;
        // Shows the ready offer and runs `onClosed` when its view closes.
        std::function<void(std::function<void()> onClosed)> show;
    };

    explicit CrossPromotionInterstitial(engine::Engine&) {}

    static CrossPromotionInterstitial& Instance();

    void SetSource(Source source) { source_ = std::move(source); }

    bool IsShowTrfIntsAd() const { return source_.isEnabled && source_.isEnabled(); }
    void PreLoadInterstitialAd() const {
        if (source_.preload) source_.preload();
    }
    bool HasLoadedInterstitialAd() const { return source_.hasLoaded && source_.hasLoaded() && source_.show; }
    // Shows the ready offer; without one `action` runs at once, so the caller always goes on.
    void ShowTrfInterstitialAd(std::function<void()> action) const;

private:
    Source source_;
};

}  // namespace game
