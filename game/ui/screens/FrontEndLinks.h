#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"

namespace game {

// The few links from the front end to features that live elsewhere and may be absent
// from a build (the level's tip banner, the cross-promotion images). Each link does
// nothing until its owner installs it, so the screens run without them. One per engine.
// (The launch link is the gift-code monitor's, which reads it when the services start.)
class FrontEndLinks final : public engine::EngineModule {
public:
    explicit FrontEndLinks(engine::Engine&) {}

    static FrontEndLinks& Current();

    // Shows a short banner over the level ("Thank you for your feedback!").
    std::function<void(const std::string& message)> showTip;
    // Starts loading the cross-promotion images.
    std::function<void()> preloadPromotionImages;
    // Calls a link if it is installed.
    template <class F, class... Args>
    static void Call(F FrontEndLinks::*link, Args&&... args) {
        if (auto& f = Current().*link) f(std::forward<Args>(args)...);
    }
};

}  // namespace game
