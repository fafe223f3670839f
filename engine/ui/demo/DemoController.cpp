/*
 * Fades a panel in on start and shows a running tap count, skipping whichever reference is empty.
 */
#include "engine/ui/demo/DemoController.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace engine {

void DemoController::Awake() {
    if (Button* b = button.Get()) b->onClick.AddListener([this] { OnButtonClicked(); });
}

void DemoController::Start() {
    if (CanvasGroup* g = panel.Get()) {
        // The panel must be transparent before the tween begins, so that it fades from 0 to 1.
        g->alpha = 0;
        TweenAlpha(*g, 1, fadeDuration);
    }
}

void DemoController::OnButtonClicked() {
    ++taps_;
    if (Text* t = counter.Get()) t->text = "Taps: " + std::to_string(taps_);
}

}  // namespace engine
