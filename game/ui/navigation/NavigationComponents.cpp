/*
 * Tells the component registry which navigation types exist and which of their fields can be set
 * by name. Each field name is paired with a member pointer, so renaming a C++ member leaves the
 * registered name as it was, while changing the string changes the name that data has to use.
 */
#include "game/ui/navigation/NavigationComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/BaseController.h"
#include "game/ui/navigation/DontDestroyLoader.h"
#include "game/ui/navigation/LevelTransition.h"
#include "game/ui/navigation/NavigationButton.h"
#include "game/ui/navigation/PlaceholderScreen.h"
#include "game/ui/navigation/TransitionHelper.h"

namespace game {

void RegisterNavigationComponents(engine::ComponentRegistry& registry) {
    registry.Add<TransitionHelper>("TransitionHelper")
        .Field("plainOverlay", &TransitionHelper::plainOverlay)
        .Field("levelOverlay", &TransitionHelper::levelOverlay);
    registry.Add<DontDestroyLoader>("DontDestroyLoader").Field("services", &DontDestroyLoader::services);
    registry.Add<LevelTransition>("LevelTransition")
        .Field("progressBar", &LevelTransition::progressBar)
        .Field("progress", &LevelTransition::progress)
        .Field("title", &LevelTransition::title)
        .Field("subTitle", &LevelTransition::subTitle)
        .Field("emblem", &LevelTransition::emblem)
        .Field("speed", &LevelTransition::speed);
    registry.Add<NavigationButton>("NavigationButton")
        .Field("target", &NavigationButton::target)
        .Field("chapter", &NavigationButton::chapter)
        .Field("level", &NavigationButton::level);
    // PlaceholderScreen is the one type here that names a base, BaseController, which is why the
    // dialog types have to be registered before this function runs.
    registry.Add<PlaceholderScreen>("PlaceholderScreen")
        .Base<BaseController>()
        .Field("backTarget", &PlaceholderScreen::backTarget);
}

}  // namespace game
