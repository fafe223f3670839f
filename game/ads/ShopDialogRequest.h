#pragma once

#include "engine/core/Engine.h"

namespace game {

// Opens the shop dialog by name for the flows that send the player there (not enough
// coins, unavailable ads) and counts the requests, so a run without a shop still shows
// that the player was sent to it.
class ShopDialogRequest final : public engine::EngineModule {
public:
    static constexpr const char* SHOP_DIALOG = "ShopDialog";

    explicit ShopDialogRequest(engine::Engine&) {}

    static ShopDialogRequest& Instance();

    // Opens "ShopDialog"; `isFromGame` tells a shop opened over a paused level, which
    // resumes when the shop closes.
    static void Open(bool isFromGame);

    int requests() const { return requests_; }
    bool lastFromGame() const { return lastFromGame_; }

private:
    int requests_ = 0;
    bool lastFromGame_ = false;
};

}  // namespace game
