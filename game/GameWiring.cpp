#include "game/GameWiring.h"

#include <memory>

#include "game/ads/VideoController.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/LayerHooks.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelHandOffs.h"
#include "game/levelplay/LevelManager.h"
#include "game/story/StoryHandOffs.h"

namespace game {

namespace {
int CurrentChapterClueCount() {
    auto chapter = LevelManager::Instance().GetCurrentChapter();
    if (!chapter) return 0;
    int count = 0;
    for (const auto& level : chapter->LevelList) count += static_cast<int>(level->Clues.size());
    return count;
}
}  // namespace

void ConnectGameLayers() {
    LayerHooks& hooks = LayerHooks::Get();
    hooks.setUpAdBridge = [](AndroidAdBridge& bridge) { VideoController::Instance().Setup(bridge); };
    hooks.displayLevel = [] { return LevelManager::Instance().GetDisplayLevel(); };
    hooks.chapterClueCount = CurrentChapterClueCount;
    hooks.hearts = [] { return WalletManager::Instance().Hearts(); };
    LevelHandOffs::Install(std::make_shared<StoryHandOffs>());
}

}  // namespace game
