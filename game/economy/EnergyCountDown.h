#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// A label with the time to the next heart ("NEXT IN 09:59"), empty when hearts are full.
class EnergyCountDown final : public engine::Component {
public:
    engine::Ref<engine::Text> label;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnergyChange(int hearts);
    void OnCountDown(int seconds);
};

}  // namespace game
