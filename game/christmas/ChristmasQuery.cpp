/*
 * Takes a JSON snapshot of the running Christmas level. Found counts come from the bottom bar's
 * items, while the objects come from the level scene and are projected to the screen by the main
 * camera. Without a bar each clue reads as 0 found and not done; without a camera or scene the
 * object list is empty.
 */
#include "game/christmas/ChristmasQuery.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/christmas/BaseClue.h"
#include "game/christmas/ChristmasBottomBar.h"
#include "game/christmas/ChristmasClueItem.h"
#include "game/christmas/ChristmasController.h"
#include "game/christmas/ChristmasGameArea.h"
#include "game/christmas/ChristmasLevelInfo.h"

namespace game {

namespace {
// The centre of what the player taps: the collider's box, else the picture.
engine::Vec2 WorldCentre(const BaseClue& clue) {
    // The collider's box is local to the clue and must go through its transform, while the
    // renderer's bounds are already in world space. With neither, the node's position serves.
    if (auto* box = clue.GetComponent<engine::BoxCollider2D>())
        return clue.transform().TransformPoint(box->localBox().center());
    if (auto* sprite = clue.GetComponent<engine::SpriteRenderer>()) return sprite->worldBounds().center();
    return clue.transform().position().xy();
}
}  // namespace

nlohmann::json ChristmasQuery::Take(engine::Engine& engine) {
    ChristmasController* screen = ChristmasController::Current();
    auto info = screen ? screen->levelInfo() : nullptr;
    // A screen that has no level data yet is reported like no screen at all.
    if (!screen || !info) return {{"present", false}};
    nlohmann::json clues = nlohmann::json::array();
    ChristmasBottomBar* bar = screen->bottomBar.Get();
    for (const ChristmasClue& clue : info->Clues) {
        ChristmasClueItem* item = bar ? bar->ItemFor(clue.Id) : nullptr;
        // nlohmann::json turns a list of pairs that each begin with text into an object, so this
        // adds one object with four keys.
        clues.push_back({{"id", clue.Id},
                         {"count", clue.Count},
                         {"found", item ? item->count : 0},
                         {"done", item && item->doneShown()}});
    }
    nlohmann::json objects = nlohmann::json::array();
    engine::Camera* cam = engine::Camera::main();
    ChristmasGameArea* area = screen->levelScene();
    if (cam && area) {
        auto& events = engine.Get<engine::EventSystem>();
        const engine::Vec2i size = cam->screenSize();
        for (BaseClue* clue : area->gameObject()->GetComponentsInChildren<BaseClue>()) {
            const engine::Vec2 s = cam->WorldToScreenPoint({WorldCentre(*clue).x, WorldCentre(*clue).y, 0});
            // The lower edges count as inside and the upper ones do not: on a screen 1080 wide, x
            // = 0 is in and x = 1080 is out.
            const bool inside =
                s.x >= 0 && s.y >= 0 && s.x < static_cast<float>(size.x) && s.y < static_cast<float>(size.y);
            // The raycast is made only for points on the screen, and takes the point before y is
            // flipped.
            const bool covered = inside && events.Raycast(s).valid();
            // Screen y grows upwards here, so it is turned over for the driver: on a screen 1920
            // high, 1820 becomes 100.
            objects.push_back({{"clueId", clue->clueId},
                               {"kind", clue->kindName()},
                               {"target", clue->isTarget},
                               {"state", clue->currentStatus},
                               {"endState", clue->endStatus},
                               {"clickable", clue->isClickable},
                               {"x", s.x},
                               {"y", static_cast<float>(size.y) - s.y},
                               {"onScreen", inside && !covered}});
        }
    }
    return {{"present", true},
            {"chapter", screen->chapter()},
            {"level", screen->level()},
            {"clues", std::move(clues)},
            {"objects", std::move(objects)}};
}

}  // namespace game
