#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/dialogs/ContextDialog.h"
#include "game/ui/dialogs/DialogContext.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class HeartItem;

// The loss dialog opens with nothing to say.
struct LoseEnergyDialogContext : DialogContext {};

// The level is lost in the coin economy: a heart breaks, unless hearts are unlimited and
// none is taken (the message says which); retry (an interstitial may come first) or go home.
class LoseEnergyDialog : public ContextDialog<LoseEnergyDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr float HEART_DELAY = 0.5f;
    static constexpr float RELIVE_LOAD_DELAY = 60;

    engine::Ref<engine::Text> heartText;
    engine::Ref<engine::GameObject> unlimitedMark;
    engine::Ref<HeartItem> heartImage;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> closeButton;
    // The title and the message under the heart: the `lost` texts when a heart is taken,
    // the `kept` ones while hearts are unlimited (no life is lost, so no "LIFE LOST").
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    std::string lostTitle = "LIFE LOST";
    std::string keptTitle = "TIME'S UP!";
    std::string lostMessage = "Time ran out and a life is gone.";
    std::string keptMessage = "Time ran out. Your lives are unlimited, so none was lost.";

    void Show() override;
    bool HandleBackEvent() override;

    void OnRetryClick();
    void OnCloseClicked();
    void OnEnergyChange(int energy);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TakeHeart();

    bool subscribed_ = false;
};

}  // namespace game
