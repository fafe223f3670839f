#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The heart counter of the top bars: the hearts and the time to the next one, "Full", or
// the unlimited look; opens the lives dialog when tapped.
class EnergyGroup final : public engine::Component {
public:
    static constexpr const char* ENERGY_DIALOG = "EnergyDialog";

    engine::Ref<engine::Image> background;
    std::shared_ptr<engine::Sprite> normalSprite;
    std::shared_ptr<engine::Sprite> unlimitedSprite;
    engine::Ref<engine::GameObject> unlimitedIcon;
    // The icon heart fly-ins aim at.
    engine::Ref<engine::GameObject> heartIcon;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Button> button;
    // The "+" badge, which does the same as the counter.
    engine::Ref<engine::Button> plusButton;
    std::string logTag;

    void SetLogTag(const std::string& tag) { logTag = tag; }
    // Shows the wallet's current state.
    void Refresh();
    // The counter drawn on top of the others, or null when none is shown.
    static EnergyGroup* TopmostShown();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEnergyChange(int hearts);
    void OnClick();

    float sinceRefresh_ = 0;
    float layoutStatusSize_ = 32;
};

}  // namespace game
