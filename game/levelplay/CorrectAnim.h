#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

// Draws the found mark's ring: its radial fill grows from empty to full once the mark shows.
class CorrectAnim : public engine::Component {
public:
    float speed = 1;
    engine::Ref<engine::Image> circleImg;

    void Play();
    void Stop();
    bool isStart() const { return isStart_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool isStart_ = false;
    float timeCounter_ = 0;
};

}  // namespace game
