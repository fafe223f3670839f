/*
 * Supplies the callbacks through which lower layers reach the ad, level, wallet and shop code
 * without including it. Each callback fetches its manager at the moment it is called, so nothing
 * here holds on to an object of one particular engine.
 */
#include "game/GameWiring.h"

#include <functional>
#include <memory>
#include <utility>

#include "game/ads/VideoController.h"
#include "game/crosspromo/TransferFlowAdManager.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/LayerHooks.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/LevelHandOffs.h"
#include "game/levelplay/LevelManager.h"
#include "game/shop/IapGuideDialog.h"
#include "game/shop/TestHelper.h"
#include "game/story/StoryHandOffs.h"

namespace game {

namespace {
// Adds up the clues of all levels in the current chapter: levels with 2, 3 and 1 clues give 6.
// Without a current chapter the answer is 0.
int CurrentChapterClueCount() {
    auto chapter = LevelManager::Instance().GetCurrentChapter();
    if (!chapter) return 0;
    int count = 0;
    for (const auto& level : chapter->LevelList) count += static_cast<int>(level->Clues.size());
    return count;
}
// The story's presentations, and the purchase offer of the shop beside it.
class GameHandOffs final : public StoryHandOffs {
public:
    bool IsIapGuideDue() override { return TestHelper::ShouldShowIAPGuide(false); }
    void StartIapGuide(std::function<void()> resume) override { IapGuideDialog::StartOffer(std::move(resume)); }
};
}  // namespace

void ConnectGameLayers() {
    LayerHooks& hooks = LayerHooks::Get();
    hooks.setUpAdBridge = [](AndroidAdBridge& bridge) {
        // The placements hook into the same bridge that is passed in, so this runs for each bridge
        // handed to the callback.
        VideoController::Instance().Setup(bridge);
        // The host's install reports go to the offer records, which then announce them.
        bridge.newPkgInstalledEvent.Add(&bridge, std::function<void(const std::string&)>([](const std::string& pkg) {
            TransferFlowAdManager::OnNewPkgInstalled(pkg);
        }));
    };
    hooks.displayLevel = [] { return LevelManager::Instance().GetDisplayLevel(); };
    hooks.chapterClueCount = CurrentChapterClueCount;
    hooks.hearts = [] { return WalletManager::Instance().Hearts(); };
    // Shared ownership keeps the hand-offs alive after this function returns.
    LevelHandOffs::Install(std::make_shared<GameHandOffs>());
}

}  // namespace game
