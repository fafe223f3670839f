#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Button;
class CanvasGroup;
class Text;

// Drives the toolkit demo: fades the panel in and counts taps on the button.
class DemoController : public UiBehaviour {
public:
    Ref<CanvasGroup> panel;
    Ref<Button> button;
    Ref<Text> counter;
    float fadeDuration = 0.5f;

    int taps() const { return taps_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnButtonClicked();
    int taps_ = 0;
};

}  // namespace engine
