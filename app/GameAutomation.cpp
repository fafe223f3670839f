/*
 * Registers four commands with the engine's automation table, each answering with a JSON snapshot
 * of game state made when the command runs. The handlers keep no state of their own: they read the
 * open dialogs, the transition helper, the Christmas query and the loaders' counts, with
 * PrefetchJson making the nested part of `loads`.
 */
#include "app/GameAutomation.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/Downloader.h"
#include "game/christmas/ChristmasQuery.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/LevelPictureLoader.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/navigation/TransitionHelper.h"

namespace app {

namespace {
// The level whose pictures were decoded ahead of its screen (null when none waits) and how
// many picture loads have started, so a test can tell a prefetch taken from a second decode.
nlohmann::json PrefetchJson(engine::Engine& engine) {
    const std::optional<int> level = game::LevelPictureLoader::PrefetchedLevel(engine);
    // Both branches are made JSON values so that the conditional has one type. No waiting level
    // gives null, which cannot be mistaken for a level number.
    return nlohmann::json{{"level", level ? nlohmann::json(*level) : nlohmann::json(nullptr)},
                          {"started", game::LevelPictureLoader::StartedCount(engine)}};
}
}  // namespace

// Two handlers capture the engine by reference, so it has to outlive their registration.
void GameAutomation::Install(engine::Engine& engine) {
    auto& automation = engine.Get<engine::Automation>();
    automation.Register("dialogs", [](const engine::Automation::Args&) {
        // Made an array explicitly, so that no open dialog gives [] and not null.
        nlohmann::json stack = nlohmann::json::array();
        for (game::Dialog* dialog : game::Dialog::OpenDialogs()) {
            // A dialog without a type is still listed, with an empty type name.
            const engine::ComponentType* type = dialog->type();
            stack.push_back({{"name", dialog->gameObject()->name()},
                             {"type", type ? type->name : std::string()},
                             {"path", dialog->gameObject()->Path()},
                             {"closing", dialog->isClosing()}});
        }
        return nlohmann::json{{"dialogs", std::move(stack)}};
    });
    automation.Register("scene", [](const engine::Automation::Args&) {
        return nlohmann::json{{"transition", game::TransitionHelper::IsTransitioning()},
                              {"dialogSlides", game::Dialog::SlidingCount()}};
    });
    automation.Register(
        game::ChristmasQuery::COMMAND,
        [&engine](const engine::Automation::Args& args) {
            // Arguments are an error here, whereas the other three commands ignore them.
            if (!args.empty()) throw engine::AutomationError("christmas takes no arguments");
            return game::ChristmasQuery::Take(engine);
        },
        game::ChristmasQuery::COMMAND);
    // The first three numbers count work under way and fall back to zero; `prefetch.started`
    // counts loads begun, so it is no sign of being idle.
    automation.Register("loads", [&engine](const engine::Automation::Args&) {
        return nlohmann::json{{"bundles", game::BundleAssetsManager::LoadingCount()},
                              {"pictures", game::LevelPictureLoader::PendingCount()},
                              {"downloads", engine.Get<engine::Downloader>().pendingCount()},
                              {"prefetch", PrefetchJson(engine)}};
    });
}

}  // namespace app
