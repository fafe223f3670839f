#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/dialogs/Dialog.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// Five stars; five lead to the store page, fewer to a message to the makers.
class RateUsDialog : public Dialog {
public:
    using Dialog::Show;

    // The question names the store the host says the app came from, or none.
    static std::string RateText(const std::string& storeName);
    static constexpr float EXPAND_SECONDS = 0.2f;
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr float PULSE_SECONDS = 0.3f;

    engine::Ref<engine::GameObject> rectBottom, rectTop, fivePanel, fourPanel;
    engine::Ref<engine::Button> submit, back, close, rateButton;
    engine::Ref<engine::Text> rateText;
    std::vector<engine::Ref<engine::Button>> stars;
    // [0] the empty star, [1] the full star.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    int number = 0;
    int lastNumber = 0;
    bool anim = false;

    void Show() override;
    // Star n (1..5) chosen.
    void OnStarClicked(int n);
    void OnSubmitClicked();
    // The five-star panel's button: the store page.
    void RateUsFiveStar();
    void OnBackClicked();
    void OnCloseClicked();

protected:
    void Awake() override;

private:
    void SetStar(int index, bool full);
    void Expand();
};

}  // namespace game
