#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/AppEvent.h"
#include "game/shop/PayableUnit.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The level screen's floating offer button: shown while the offer window is open, with the
// time it has left; a press opens the offer again.
class FloatIAPGuideButton : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> offText;
    bool isShowFloatGuide = false;
    PayableUnit payableUnit;

    void OnClicked();
    bool shown() const;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnShow(const AppEvent<int>& event);
    void OnHide(const AppEvent<>& event);
    void SetShown(bool shown);

    bool subscribed_ = false;
};

}  // namespace game
