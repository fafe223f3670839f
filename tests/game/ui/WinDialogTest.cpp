/*
 * Checks what the dialog after a won level pays, offers and shows, and where its buttons lead.
 * Each test stores matching progress and opens the dialog through Win, then moves time with
 * Advance, clicks buttons or publishes ad events, and reads the wallet, the recorded host calls or
 * the active scene. Progress and coins live in process-wide stores rather than in the dialog, so
 * Win writes them before opening it and notes the starting coins for later comparison.
 */
#include "game/ui/WinDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/AppEvent.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/EventName.h"
#include "game/foundation/Reg.h"
#include "game/levelplay/LevelManager.h"
#include "game/story/ClueSlotFiller.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "host/ScriptedHost.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using game::CPlayerPrefs;
using game::WalletManager;
using game::WinDialog;
using game::WinDialogContext;

constexpr int T = 1700000000;

// A won story level: the stored progress already points at the next level, as after LevelManager::Win.
class WinDialogTest : public ::testing::Test {
protected:
    // Game and LevelList are registered as scenes with a single marker object, so a test can see
    // where a button leads by the active scene's name without building the real screens.
    WinDialogTest() {
        game::RegisterGameComponents();
        host = &casebook::test::InstallScriptedHost(world.engine());
        engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
        for (const char* scene : {"Game", "LevelList"}) {
            // The name is captured as a pointer, which is fine here because string literals live
            // as long as the program.
            world->scenes().Register(scene, [scene](engine::Engine&) {
                std::vector<std::unique_ptr<engine::GameObject>> roots;
                roots.push_back(engine::GameObject::CreateDormant(std::string("Marker") + scene));
                return roots;
            });
        }
    }

    // Opens the dialog for the win of `level` in `chapter`, in the given economy.
    WinDialog* Win(int chapter, int level, bool coinEconomy, bool cheat = false, int passedChapter = -1,
                   int passedLevel = -1) {
        CPlayerPrefs::SetBool("chk_hfc_enable", true);
        game::UserStrategy::SetHintCostCoinEnable(coinEconomy);
        // Level 10 closes a chapter, so the next level is the first of the following one. A win of
        // 1/10 stores current 2/1 and passed 1/0; a win of 2/3 stores current 2/4 and passed 1/3.
        // The passed chapter counts finished chapters, and the passed level counts levels within
        // the one after it. Negative arguments ask for these derived values.
        CPlayerPrefs::SetInt("current_chapter", level == 10 ? chapter + 1 : chapter);
        CPlayerPrefs::SetInt("current_lvl", level == 10 ? 1 : level + 1);
        CPlayerPrefs::SetInt("passed_chapter",
                             passedChapter >= 0 ? passedChapter : (level == 10 ? chapter : chapter - 1));
        CPlayerPrefs::SetInt("passed_lvl", passedLevel >= 0 ? passedLevel : (level == 10 ? 0 : level));
        CPlayerPrefs::SetInt("record_version", game::LevelManager::ClientRecordVersion);
        CPlayerPrefs::Save();
        // Read before the dialog opens, so that whatever the dialog pays shows up as a difference.
        startCoins = WalletManager::Instance().Coins();
        game::Dialog* dialog =
            game::DialogUtil::ShowDialogWithContext("WinDialog", WinDialogContext(chapter, level, cheat, level == 10));
        // Gives null when no dialog came up or when it is of another type, which is why tests that
        // use the pointer heavily assert it first.
        return dynamic_cast<WinDialog*>(dialog);
    }
    // Changes only the answer the host gives when asked. It announces nothing; the loaded event
    // has to be published separately.
    void VideoIsReady(bool ready) { host->Answer("adbridge.HostAdBridge", "isAdLoadedWhenShow", ready); }
    void Publish(const char* name) { game::Reg::EventDispatcher().DispatchEvent(game::AppEvent<>(name)); }
    // This event carries a text, so it needs the string form of AppEvent; Publish sends the form
    // without a payload.
    void PublishRewarded() {
        game::Reg::EventDispatcher().DispatchEvent(
            game::AppEvent<std::string>(game::EventName::DOUBLE_VIDEO_REWARDED, ""));
    }
    size_t Calls(const char* cls, const char* method) { return host->CallsOf(cls, method).size(); }
    // Expects a CanvasGroup on the button, since its alpha is what fades the button in.
    float Alpha(const engine::Ref<engine::Button>& b) { return b->GetComponent<engine::CanvasGroup>()->alpha; }

    // Declared before the world, which takes its path on construction. Members are destroyed in
    // reverse order, so the folder also outlives the world that uses it.
    casebook::test::TempDir data;
    casebook::test::EconomyWorld world{data.path(), T};
    host::ScriptedHost* host = nullptr;
    int startCoins = 0;
};

// The display level counts through the chapters, ten levels each: 2/3 is 10 + 3 = 13.
TEST_F(WinDialogTest, APlainWinInTheFreeHintEconomyPaysTwentyFourCoinsFromTheButton) {
    WinDialog* dialog = Win(2, 3, false);  // display level 13: no offer
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->WonDisplayLevel(), 13);
    EXPECT_FALSE(dialog->offerShown());
    EXPECT_FALSE(dialog->rewardGroup->activeSelf());
    EXPECT_EQ(dialog->levelText->text, "Chapter 2 · Level 3");
    // At 0.5 seconds neither the coins nor the button have arrived; at 1.2 seconds both must be
    // there. The two further seconds below show that the payment is not repeated.
    world->Advance(0.5);
    EXPECT_EQ(WalletManager::Instance().Coins(), startCoins);  // still flying
    EXPECT_EQ(Alpha(dialog->btn1), 0);
    world->Advance(0.7);
    EXPECT_EQ(WalletManager::Instance().Coins(), startCoins + 24);
    EXPECT_EQ(Alpha(dialog->btn1), 1);
    EXPECT_FLOAT_EQ(dialog->btn1->transform().localScale.x, 1);
    world->Advance(2);
    EXPECT_EQ(WalletManager::Instance().Coins(), startCoins + 24);
    EXPECT_FLOAT_EQ(dialog->background->alpha(), 1);  // a page of its own: the level's bars do not show through
}

TEST_F(WinDialogTest, APlainWinInTheCoinEconomyPaysNothing) {
    Win(1, 3, true);
    world->Advance(3);
    EXPECT_EQ(WalletManager::Instance().Coins(), startCoins);
}

// The button stays in its loading look because no loaded event is published. The leave buttons are
// still hidden at 1.5 seconds and fully visible at 2.8.
TEST_F(WinDialogTest, WithoutAdsTheOfferSaysItIsNotAvailableAndAsksForAVideo) {
    WinDialog* dialog = Win(2, 2, false);  // display level 12
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->offerShown());
    EXPECT_EQ(dialog->adRewardCoinText->text, "+240");
    EXPECT_TRUE(dialog->adButtonLook->isLoading());
    world->Advance(1.5);
    EXPECT_EQ(Alpha(dialog->btn1), 0);  // the leave buttons wait for the offer
    world->Advance(1.3);
    EXPECT_EQ(Alpha(dialog->btn1), 1);
    // Opening the dialog already asks for a video, so the count is taken before the click. The
    // click must then add exactly one request and one toast, and must not try to show an ad.
    const size_t requests = Calls("adbridge.HostAdBridge", "loadAd");
    EXPECT_GE(requests, 1u);
    dialog->adButton->onClick.Invoke();
    const auto toasts = host->CallsOf("HostPlayerActivity", "showToast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].args, (game::HostArgs{"Ads is not available, try again later."}));
    EXPECT_EQ(Calls("adbridge.HostAdBridge", "loadAd"), requests + 1);
    EXPECT_EQ(Calls("adbridge.HostAdBridge", "showAd"), 0u);
    world->Advance(2);
    EXPECT_EQ(WalletManager::Instance().Coins(), startCoins);  // an offered level pays only through the video
}

// Follows the whole order of a paid video: loaded, clicked, rewarded, closed. The reward event
// only marks the video as watched, and the coins come after the close. Both economies run through
// the same steps with their own bonus, 240 or 120.
TEST_F(WinDialogTest, AWatchedVideoPaysTheBonusOnceWhenItCloses) {
    struct Case {
        bool coinEconomy;
        int bonus;
    } cases[] = {{false, 240}, {true, 120}};
    for (const Case& c : cases) {
        WinDialog* dialog = Win(1, c.coinEconomy ? 4 : 7, c.coinEconomy);
        ASSERT_NE(dialog, nullptr);
        // Resets the answer left at true by the previous pass. The host therefore says not ready
        // while the loaded event is published, and ready by the time the look is checked and the
        // button clicked.
        VideoIsReady(false);
        Publish(game::EventName::DOUBLE_VIDEO_LOADED);
        VideoIsReady(true);
        EXPECT_FALSE(dialog->adButtonLook->isLoading());
        world->Advance(0.5);
        dialog->adButton->onClick.Invoke();
        dialog->adButton->onClick.Invoke();  // one video per dialog
        EXPECT_EQ(Calls("adbridge.HostAdBridge", "showAd"), 1u);
        PublishRewarded();
        EXPECT_EQ(WalletManager::Instance().Coins(), startCoins);  // the mark alone pays nothing
        EXPECT_EQ(dialog->rewardCaption->text, "Watch a video for a bonus");
        Publish(game::EventName::DOUBLE_VIDEO_CLOSED);
        EXPECT_FALSE(dialog->adButton->gameObject()->activeSelf());
        // The paid bonus stands alone in the middle of the offer, under a caption that says so.
        EXPECT_EQ(dialog->rewardCaption->text, WinDialog::BONUS_TAKEN);
        EXPECT_FLOAT_EQ(dialog->coinContainer->transform().anchoredPosition.x, 0);
        world->Advance(1.5);
        EXPECT_EQ(WalletManager::Instance().Coins(), startCoins + c.bonus);
        // A second close event without a new video must not pay the bonus again.
        Publish(game::EventName::DOUBLE_VIDEO_CLOSED);
        world->Advance(1.5);
        EXPECT_EQ(WalletManager::Instance().Coins(), startCoins + c.bonus);
        // The dialog gets a second to go away, and the recorded calls are taken out, so the next
        // pass counts its showAd calls from zero. Without that the second pass would find two.
        dialog->Close();
        world->Advance(1);
        host->TakeCalls();
    }
}

// The close event arrives with no reward event before it. The button stays unusable afterwards, so
// the player cannot try the same offer again.
TEST_F(WinDialogTest, AVideoClosedEarlySpendsTheOfferWithoutPaying) {
    WinDialog* dialog = Win(1, 9, false);
    VideoIsReady(true);
    Publish(game::EventName::DOUBLE_VIDEO_LOADED);
    dialog->adButton->onClick.Invoke();
    Publish(game::EventName::DOUBLE_VIDEO_CLOSED);
    EXPECT_FALSE(dialog->adButton->interactable);
    world->Advance(2);
    EXPECT_EQ(WalletManager::Instance().Coins(), startCoins);
}

// A win of 1/10 is used because its next level lies in another chapter, which checks the step from
// 1/10 to 2/1 as well as the scene.
TEST_F(WinDialogTest, NextGoesToTheNextLevelAndTheOtherWaysLeadToTheLevelList) {
    WinDialog* dialog = Win(1, 10, false);
    world->Advance(1);
    dialog->btn1->onClick.Invoke();
    // The second click comes before a frame has run. It must not move the level on again, so 2/1
    // is still expected below.
    dialog->btn1->onClick.Invoke();
    world->Advance(0.5);
    EXPECT_EQ(world->scenes().activeName(), "Game");
    EXPECT_EQ(game::LevelManager::Instance().CurrentChapter(), 2);  // the first level of the next chapter
    EXPECT_EQ(game::LevelManager::Instance().CurrentLevel(), 1);

    for (int way = 0; way < 3; ++way) {
        // Back to Game before each way, so that finding LevelList active afterwards proves a move
        // and is not left over from the previous pass.
        world->scenes().LoadSceneNow("Game");
        WinDialog* again = Win(1, 2, false);
        if (way == 0) again->btn2->onClick.Invoke();
        if (way == 1) again->backButton->onClick.Invoke();
        if (way == 2) {
            // True means that the dialog dealt with the request, not that it closed.
            EXPECT_TRUE(game::Dialog::TryCloseDialog());
            EXPECT_TRUE(game::Dialog::HasDialogShowing());  // the back key leaves; it does not close
        }
        world->Advance(0.5);
        EXPECT_EQ(world->scenes().activeName(), "LevelList") << way;
    }
}

// Level 5 must leave the key absent altogether, and level 6 sets it. The last check reads the
// value through the world's store too, not only through CPlayerPrefs.
TEST_F(WinDialogTest, TheRatingIsAskedOnceFromChapterOneLevelSix) {
    Win(1, 5, false);
    EXPECT_FALSE(CPlayerPrefs::HasKey("is_rate_us"));
    Win(1, 6, false);
    EXPECT_TRUE(CPlayerPrefs::GetBool("is_rate_us"));
    EXPECT_EQ(world.StoredInt("is_rate_us"), 1);
}

// The fourth argument of Win marks the level as won with the cheat. The heart goes between 0.9 and
// 1.1 seconds after opening, and the tip must be up by 2.1 seconds.
TEST_F(WinDialogTest, AnUnfinishedVideoCostsAHeartAfterASecondUnlessHeartsAreUnlimited) {
    WinDialog* dialog = Win(1, 3, false, true);
    world->Advance(0.9);
    EXPECT_EQ(WalletManager::Instance().Hearts(), 5);
    world->Advance(0.2);
    EXPECT_EQ(WalletManager::Instance().Hearts(), 4);
    EXPECT_TRUE(dialog->energyImage->gameObject()->activeSelf());
    world->Advance(1.0);
    bool tipShown = false;
    // The whole scene is searched by text, because the test has no pointer to the tip.
    dialog->gameObject()->scene()->ForEachNode([&](engine::GameObject& node) {
        if (auto* text = node.GetComponent<engine::Text>(); text && text->text == WinDialog::CHEAT_TIP) tipShown = true;
    });
    EXPECT_TRUE(tipShown);

    // With unlimited hearts running, the same kind of win leaves the count at 4 even after the
    // moment at which the first one was charged.
    game::UserStrategy::AddInfiniteLifeEndTime();
    Win(1, 4, false, true);
    world->Advance(1.5);
    EXPECT_EQ(WalletManager::Instance().Hearts(), 4);
}

// The last two arguments spell out the progress that Win would also derive for 2/3: one finished
// chapter and three levels of the next.
TEST_F(WinDialogTest, CluesOfPassedLevelsShowAndTheRestAreSilhouettes) {
    // Chapter 2 with chapter 1 done and level 3 of chapter 2 passed.
    WinDialog* dialog = Win(2, 3, false, false, 1, 3);
    ASSERT_NE(dialog, nullptr);
    auto chapter = game::LevelManager::Instance().GetChapter(2);
    ASSERT_NE(chapter, nullptr);
    // The expected numbers come from the chapter's own data: clues of levels 1 to 3 count as
    // collected, those of later levels as hidden. Changing the story's clues therefore does not
    // break the test.
    int collected = 0, hidden = 0;
    for (const auto& level : chapter->LevelList)
        (level->Order <= 3 ? collected : hidden) += static_cast<int>(level->Clues.size());
    int frames = 0, silhouettes = 0, shownSlots = 0;
    // Inactive slots are spares beyond the number of clues and are left out. A collected clue is
    // recognised by its frame, a hidden one by an image that has both the silhouette colour and a
    // shape sprite.
    for (const auto& slot : dialog->clues) {
        if (!slot->activeSelf()) continue;
        ++shownSlots;
        if (slot->Find("ClueFrame")) ++frames;
        for (auto* image : slot->GetComponentsInChildren<engine::Image>(true)) {
            // The clue's own shape, tinted dark.
            const bool shape = image->sprite && image->sprite->name.ends_with("_shape");
            if (image->color == game::ClueSlotFiller::SILHOUETTE && shape) ++silhouettes;
        }
    }
    // Both groups must be non-empty, or the comparisons below could hold with nothing shown.
    ASSERT_GT(collected, 0);
    ASSERT_GT(hidden, 0);
    EXPECT_EQ(shownSlots, collected + hidden);
    EXPECT_EQ(frames, collected);
    EXPECT_EQ(silhouettes, hidden);
}

}  // namespace
