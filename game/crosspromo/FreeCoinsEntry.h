#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

// The home screen's way into the offer list; shown only when the offers may be shown there.
class FreeCoinsEntry : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void OnEntryClicked();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
