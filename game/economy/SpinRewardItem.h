#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/economy/SpinRewardItemValue.h"

namespace engine {
class GameObject;
class Image;
class Sequence;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One cell of the lucky spin's grid: shows its prize, the running highlight and, once won,
// a blink.
class SpinRewardItem : public engine::Component {
public:
    engine::Ref<engine::Image> itemBg;
    std::shared_ptr<engine::Sprite> defaultBg;
    std::shared_ptr<engine::Sprite> selectedBg;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemText;
    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::Text> heartNum;
    engine::Ref<engine::Text> heartTimeText;
    engine::Ref<engine::GameObject> heartInfinity;
    engine::Ref<engine::GameObject> shinningImg;
    engine::Ref<engine::GameObject> highlightImg;
    engine::Ref<engine::GameObject> selectImg;
    engine::Ref<engine::GameObject> questionMarkImage;

    static constexpr float BLINK_SECONDS = 0.4f;

    // Shows the prize: coins, hearts (a number, or ten minutes of unlimited lives), a question
    // mark, or nothing for the centre.
    void SetItemValue(const SpinRewardItemValue& value);
    const SpinRewardItemValue& itemValue() const { return itemValue_; }
    // The running highlight is on this cell (the selected background) or has left it.
    void SetBackgroundSelected(bool selected);
    void SetHilightShowing(bool showing);
    // The cell was won: it keeps its mark and blinks on real time until Reset.
    void SetSelected();
    // Stops the blink.
    void Reset();
    bool isBlinking() const;

protected:
    void OnDestroy() override;

private:
    SpinRewardItemValue itemValue_;
    engine::Ref<engine::Sequence> selectedAnim_;
};

// A decorative wheel that turns fast and slows to rest over five seconds, again and again
// when looping.
class LuckySpinButton : public engine::Component {
public:
    static constexpr float TURN_SECONDS = 5;
    static constexpr float DEGREES_PER_SECOND_PER_SECOND = 200;

    engine::Ref<engine::GameObject> wheel;
    float duration = TURN_SECONDS;
    bool isStopped = false;
    bool isLoop = true;

    void Stop() { isStopped = true; }
    void SetLoop(bool loop) { isLoop = loop; }

protected:
    void Update() override;
};

}  // namespace game
