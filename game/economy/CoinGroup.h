#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The coin counter of the top bars: shows the wallet's coins, rolls up over half a second
// when they grow, and opens the shop when tapped.
class CoinGroup final : public engine::Component {
public:
    static constexpr float AnimationDuration = 0.5f;

    engine::Ref<engine::Text> coinText;
    // The icon coin fly-ins aim at.
    engine::Ref<engine::GameObject> coinIcon;
    // The tap target; the button on this node when unset.
    engine::Ref<engine::Button> button;
    // The "+" badge, which does the same as the counter.
    engine::Ref<engine::Button> plusButton;
    bool onClickEnabled = true;
    std::string logTag;

    // The analytics tag recorded on a tap ("Play_coins" opens the shop over a paused level).
    void SetLogTag(const std::string& tag) { logTag = tag; }
    // The number shown now.
    int shownCoins() const { return shown_; }
    // The counter drawn on top of the others, or null when none is shown.
    static CoinGroup* TopmostShown();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCoinChange(int coins);
    void OnClick();
    void Show(int coins);

    int shown_ = 0;
    float remaining_ = 0;
};

}  // namespace game
