#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"

namespace game {

// What the welcome or unlimited-lives gift announcement shows.
struct GiftAnnouncement {
    enum class Kind { Coin, UnlimitedLives };
    Kind rewardType = Kind::Coin;
    int coins = 0;
    int freeTime = 0;  // minutes of unlimited lives
    bool isShowDesc = false;
};

// The few links from the front end to features that live elsewhere and may be absent
// from a build (the level's tip banner, the gift announcement, the sound manager, the
// cross-promotion images, the Relive video). Each link does nothing until its owner
// installs it, so the screens run without them. One per engine.
class FrontEndLinks final : public engine::EngineModule {
public:
    enum class Music { Home, Level };

    explicit FrontEndLinks(engine::Engine&) {}

    static FrontEndLinks& Current();

    // Shows a short banner over the level ("Thank you for your feedback!").
    std::function<void(const std::string& message)> showTip;
    // Opens the gift announcement.
    std::function<void(const GiftAnnouncement& gift)> showGift;
    // Mutes or unmutes the sound effects.
    std::function<void(bool quiet)> setSoundQuiet;
    std::function<void(Music music)> playMusic;
    // Stops the home, level and Christmas music.
    std::function<void()> stopAllMusic;
    // Starts loading the cross-promotion images.
    std::function<void()> preloadPromotionImages;
    // Asks the host for the Relive rewarded video.
    std::function<void()> loadReliveAd;
    // Acts on the link that opened the app (gift codes).
    std::function<void(const std::string& url)> handleLaunchLink;

    // Hands the host's launch link, if any, to its handler; once per run.
    static void ReadLaunchLinkOnce();
    bool launchLinkRead = false;

    // Calls a link if it is installed.
    template <class F, class... Args>
    static void Call(F FrontEndLinks::*link, Args&&... args) {
        if (auto& f = Current().*link) f(std::forward<Args>(args)...);
    }
};

}  // namespace game
