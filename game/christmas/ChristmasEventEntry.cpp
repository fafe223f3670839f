/*
 * Shows or hides the event's entry node and wires its button. Start calls Refresh once and Update
 * calls it again whenever nextCheck_ is reached; Refresh picks a clock, passes its time to
 * ShouldShow and sets the next check. ShouldShow lets a configured value decide before InSeason
 * looks at the date.
 */
#include "game/christmas/ChristmasEventEntry.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/SyncTime.h"
#include "game/levelplay/SoundManager.h"
#include "game/foundation/ConfigController.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

// Only month and day count, so the season returns each year: 31 December and 6 January pass, 7
// January does not.
bool ChristmasEventEntry::InSeason(DateTime date) {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
    const unsigned month = static_cast<unsigned>(day.month());
    const unsigned dayOfMonth = static_cast<unsigned>(day.day());
    return month == 12 || (month == 1 && dayOfMonth <= 6);
}

bool ChristmasEventEntry::ShouldShow(DateTime serverDate) {
    // A value other than 1 or 0 falls through to the date, as does no value at all.
    if (auto configured = ConfigController::GetChristmasEvent()) {
        if (*configured == 1) return true;
        if (*configured == 0) return false;
    }
    return InSeason(serverDate);
}

void ChristmasEventEntry::Awake() {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([] {
            SoundManager::ClickSound();
            SceneNavigator::GoChristmasHome();
        });
}

void ChristmasEventEntry::Start() { Refresh(); }

void ChristmasEventEntry::Refresh() {
    const SyncTime* clock = SyncTime::Instance();
    // The device's clock stands in while there is no SyncTime instance.
    const DateTime now = clock ? clock->ServerTime() : TimeUtil::LocalNow();
    if (engine::GameObject* node = entry.Get()) node->SetActive(ShouldShow(now));
    nextCheck_ = engine().time().realtimeSinceStartup() + RECHECK_SECONDS;
}

void ChristmasEventEntry::Update() {
    if (engine().time().realtimeSinceStartup() >= nextCheck_) Refresh();
}

}  // namespace game
