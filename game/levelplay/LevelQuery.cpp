/*
 * Copies the state of the running level screen into a plain value that can be turned into JSON or
 * searched for a spot to tap wrongly. Take goes from the controller to its bar, picture and
 * session, and returns what it has gathered so far when the picture or session is absent. The
 * snapshot holds values, not pointers into the screen, so it describes the moment of the call and
 * stays readable afterwards.
 */
#include "game/levelplay/LevelQuery.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/BoundedJson.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/levelplay/BottomBar.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/GameSession.h"
#include "game/levelplay/LevelInfo.h"
#include "game/levelplay/PictureArea.h"

namespace game {

std::string LevelSnapshot::ToJson() const { return engine::DumpJson(ToJsonObject()); }

// With no level screen the object holds just "present": false, so a reader must check that member
// before asking for the others.
nlohmann::json LevelSnapshot::ToJsonObject() const {
    nlohmann::json j = {{"present", present}};
    if (present) {
        j["ready"] = ready;
        j["chapter"] = chapter;
        j["level"] = level;
        j["id"] = id;
        j["state"] = state;
        j["held"] = held;
        j["timeLeft"] = timeLeft;
        j["wrong"] = wrongCount;
        // Four bare numbers make a JSON array in the order x, y, width, height, while each
        // difference below is an object with named members.
        j["picture"] = {upperPicture.x, upperPicture.y, upperPicture.width, upperPicture.height};
        auto& list = j["differences"] = nlohmann::json::array();
        for (const auto& d : differences) list.push_back({{"x", d.screen.x}, {"y", d.screen.y}, {"found", d.found}});
    }
    return j;
}

// Tries a grid of 19 by 19 points and keeps the one whose nearest difference is furthest away.
engine::Vec2 LevelSnapshot::MissPoint() const {
    engine::Vec2 best{upperPicture.x + upperPicture.width / 2, upperPicture.y + upperPicture.height / 2};
    float bestDistance = -1;
    // A margin of an eighth of the picture keeps the wrong mark whole, not cut by the frame.
    const int steps = 24, margin = 3;
    // Steps 3 to 21 of 24 cover the middle three quarters: a picture 480 pixels wide at x = 0 is
    // tried from 60 to 420, every 20 pixels.
    for (int i = margin; i <= steps - margin; ++i) {
        for (int k = margin; k <= steps - margin; ++k) {
            const engine::Vec2 p{upperPicture.x + upperPicture.width * static_cast<float>(i) / steps,
                                 upperPicture.y + upperPicture.height * static_cast<float>(k) / steps};
            float nearest = 1e9f;
            for (const auto& d : differences) nearest = std::min(nearest, engine::Vec2::Distance(p, d.screen));
            // The strict comparison keeps the first of equal points. Without differences all tie
            // at 1e9, so the point an eighth in from the left and top is returned.
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = p;
            }
        }
    }
    return best;
}

LevelSnapshot LevelQuery::Take(engine::Engine& engine) {
    LevelSnapshot s;
    GameController* screen = GameController::Current();
    if (!screen) return s;
    s.present = true;
    s.ready = screen->isBuilt();
    s.chapter = screen->chapter();
    s.level = screen->level();
    // Without level info the id stays 0, though chapter and level are already filled in.
    if (auto info = screen->levelInfo()) s.id = info->Id;
    switch (screen->gameState()) {
        case GameState::Ready: s.state = "ready"; break;
        case GameState::Pause: s.state = "pause"; break;
        case GameState::GameOver: s.state = "over"; break;
    }
    if (BottomBar* bar = screen->bottomBar.Get()) {
        s.timeLeft = bar->timeLeft();
        s.held = bar->isPause() || bar->isOver();
    }
    s.wrongCount = screen->wrongCount();
    GameArea* area = screen->gameArea.Get();
    PictureArea* up = area ? area->upArea() : nullptr;
    // Leaving here keeps the picture rectangle and the differences at their defaults, while time,
    // state and wrong count are already set.
    if (!up || !screen->gameSession()) return s;
    const float height = static_cast<float>(engine.Get<engine::Platform>().ScreenHeight());
    if (engine::GameObject* frame = up->gameObject()->parent()) {
        auto corners = frame->transform().GetWorldCorners();
        const engine::Vec2 a = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
        const engine::Vec2 b = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
        // Screen points have y going up and the snapshot has it going down, so the top edge comes
        // from the upper corner. On a screen 1000 high, corners (50, 400) and (450, 700) give x
        // 50, y 300, width 400, height 300.
        s.upperPicture = {a.x, height - b.y, b.x - a.x, b.y - a.y};
    }
    for (const PictureAnswer& answer : *screen->gameSession()->Answers) {
        const engine::Vec2 p = up->PictureToScreen(answer.Position);
        // The same flip as for the frame, so differences and rectangle share one coordinate
        // system, which MissPoint relies on when it measures distances.
        s.differences.push_back({{p.x, height - p.y}, answer.Matched});
    }
    return s;
}

}  // namespace game
