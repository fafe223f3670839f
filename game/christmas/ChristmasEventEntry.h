#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/TimeUtil.h"

namespace engine {
class Button;
}

namespace game {

// The main home's way into the Christmas event: shown from 1 December to 6 January by the
// server's date, or whenever the remote configuration's "christmas_event" says 1 (0 hides
// it). It looks again every second, so a late server time or configuration counts.
class ChristmasEventEntry : public engine::Component {
public:
    static constexpr float RECHECK_SECONDS = 1.0f;

    engine::Ref<engine::GameObject> entry;  // shown or hidden
    engine::Ref<engine::Button> button;

    // Whether a date lies in the season.
    static bool InSeason(DateTime date);
    // The switch and the date together.
    static bool ShouldShow(DateTime serverDate);
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    double nextCheck_ = 0;
};

}  // namespace game
