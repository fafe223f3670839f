/*
 * Fills the process-wide component registry with the game's types, folder by folder, after the
 * game's layers have been connected. A single once flag guards the whole sequence, so setting up a
 * second engine in the same process registers nothing twice.
 */
#include "game/GameComponents.h"

#include <mutex>

#include "engine/core/TypeRegistry.h"
#include "game/GameWiring.h"
#include "game/ads/AdsComponents.h"
#include "game/christmas/ChristmasComponents.h"
#include "game/crosspromo/CrossPromoComponents.h"
#include "game/economy/EconomyComponents.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/CountDownCenter.h"
#include "game/foundation/SyncTime.h"
#include "game/levelplay/HintComponents.h"
#include "game/levelplay/LevelplayComponents.h"
#include "game/quiz/QuizComponents.h"
#include "game/shop/ShopComponents.h"
#include "game/story/StoryComponents.h"
#include "game/links/GiftCodeComponents.h"
#include "game/ui/OutOfTimeComponents.h"
#include "game/ui/WinDialogComponents.h"
#include "game/ui/dialogs/DialogComponents.h"
#include "game/ui/navigation/NavigationComponents.h"
#include "game/ui/screens/ScreenComponents.h"

namespace game {

namespace {
// The strings are the names the types are registered under. They are written by hand, so renaming
// a C++ class leaves its registered name unchanged.
void RegisterFoundationComponents(engine::ComponentRegistry& registry) {
    registry.Add<SyncTime>("SyncTime");
    registry.Add<CountDownCenter>("CountDownCenter");
    registry.Add<AndroidAdBridge>("AndroidAdBridge");
}
}  // namespace

void RegisterGameComponents() {
    // A concurrent caller waits here until the running registration has finished. If the lambda
    // throws, the flag stays unset and the next call runs the whole list again from the top.
    static std::once_flag once;
    std::call_once(once, [] {
        // The callbacks stored here look up their managers only when invoked, so none of those
        // managers has to exist yet.
        ConnectGameLayers();
        auto& registry = engine::ComponentRegistry::Global();
        // Folder registrations go here, base types before the types that inherit their fields.
        RegisterFoundationComponents(registry);
        RegisterLevelplayComponents(registry);
        RegisterEconomyComponents(registry);
        RegisterDialogComponents(registry);
        RegisterEconomyDialogComponents(registry);
        RegisterWinDialogComponents(registry);
        RegisterNavigationComponents(registry);
        RegisterAdsComponents(registry);
        RegisterHintComponents(registry);
        RegisterOutOfTimeComponents(registry);
        RegisterStoryComponents(registry);
        RegisterQuizComponents(registry);
        RegisterScreenComponents(registry);
        RegisterShopComponents(registry);
        RegisterChristmasComponents(registry);
        RegisterGiftCodeComponents(registry);
        RegisterCrossPromoComponents(registry);
    });
}

}  // namespace game
