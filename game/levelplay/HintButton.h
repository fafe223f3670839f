#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sequence;
class Text;
}  // namespace engine

namespace game {

// The level screen's hint button: shows the free hints left as a badge (or the video
// mark when none are left) and plays an attention animation when the player seems stuck.
class HintButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> hintImage;
    engine::Ref<engine::Image> light;
    engine::Ref<engine::GameObject> ad;
    engine::Ref<engine::GameObject> freeHint;
    engine::Ref<engine::Text> freeHintText;

    // Starts the endless attention animation (nothing if it runs); it runs on real time.
    void PlayAnim();
    // Ends it and hides the glow.
    void StopAnim();
    bool isAnimating() const;
    int lastFreeHintCount() const { return lastFreeHintCount_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Sequence> seq_;
    int lastFreeHintCount_ = -1;
};

}  // namespace game
