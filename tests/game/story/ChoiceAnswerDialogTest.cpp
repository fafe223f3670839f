/*
 * Drives the verdict question as a player would, with taps and the back key in a headless game,
 * and checks what follows. The tap and back-key tests go through Open, which loads the bundle,
 * shows the dialog and lets it settle before a candidate is touched. Each test then steps time
 * itself and places its checks just before and just after the expected moment. A right answer and
 * the back key must both end in exactly one win dialog, which the helpers look for among the open
 * dialogs.
 */
#include "game/story/ChoiceAnswerDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/res/AssetBundle.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameEvents.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/story/ChoiceAnswer.h"
#include "game/story/ClueSlotFiller.h"
#include "game/story/UiParticles.h"
#include "game/ui/WinDialog.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "tests/game/story/StoryWorld.h"

namespace {

using casebook::test::StoryWorld;
using game::ChoiceAnswerDialog;

// The Hartwell case with its five clues on the first five levels.
std::vector<StoryWorld::Chapter> Chapters() {
    std::vector<StoryWorld::Level> levels;
    const char* clues[] = {"brass_button", "burnt_candle", "lone_glove", "brass_key", "silk_top_hat"};
    // The condition also guards the array, which has five entries: level 5 reads index 4, while
    // levels 6 to 10 take the empty list and never index it.
    for (int id = 1; id <= 10; ++id)
        levels.push_back({id, id <= 5 ? std::vector<std::string>{clues[id - 1]} : std::vector<std::string>{}});
    return {{"The Hartwell Key", "hartwell_key", levels}};
}

class ChoiceAnswerDialogTest : public ::testing::Test {
protected:
    // Failures are recorded with EXPECT_* because ASSERT_* needs a function that returns void. The
    // bundle must be loaded before GetAssetBundle can hand it out; if that fails, question stays
    // null and the check below reports it. The 0.7 s at the end pass before the caller's first
    // tap, so waits in the tests count from the tap.
    ChoiceAnswerDialog* Open(bool cheat = false) {
        EXPECT_TRUE(world.LoadBundle("choiceanswer"));
        auto bundle = game::BundleAssetsManager::GetAssetBundle("choiceanswer");
        engine::GameObject* question = bundle ? bundle->LoadPrefab("Choice_hartwell_key") : nullptr;
        EXPECT_NE(question, nullptr);
        auto* dialog = dynamic_cast<ChoiceAnswerDialog*>(game::DialogUtil::ShowDialogWithContext(
            ChoiceAnswerDialog::NAME, game::ChoiceAnswerDialogContext(1, 10, cheat, true, question)));
        EXPECT_NE(dialog, nullptr);
        world->Advance(0.7);
        return dialog;
    }
    // The candidate's centre on screen: the question's candidates are measured from its centre.
    static engine::Vec2 ScreenPointOf(game::ChoiceAnswer& q, int number) {
        // Candidates are numbered from 1, as answerOrder is, so number 3 reads choices[2].
        engine::GameObject* card = q.choices[static_cast<size_t>(number - 1)].Get();
        engine::Vec3 world = card->transform().position();
        // One world unit is 100 pixels and the world origin is the middle of the 1080 x 1920
        // screen: a card at (-2, 1) is tapped at (340, 1060).
        return {540 + world.x * 100, 960 + world.y * 100};
    }
    // The win dialog (it may have opened the rating prompt above itself).
    game::WinDialog* OpenWinDialog() {
        for (game::Dialog* d : game::Dialog::OpenDialogs())
            if (auto* win = dynamic_cast<game::WinDialog*>(d)) return win;
        return nullptr;
    }
    int WinDialogs() {
        int n = 0;
        for (game::Dialog* d : game::Dialog::OpenDialogs()) n += dynamic_cast<game::WinDialog*>(d) != nullptr;
        return n;
    }

    StoryWorld world{Chapters(), "harbor"};
};

TEST_F(ChoiceAnswerDialogTest, TheEvidenceRowShowsWhatHasBeenFound) {
    struct Case {
        int passed;
        const char* slots;
    };
    // One letter stands for each slot: F has a framed clue, S a clue without the frame, and - is
    // switched off. Each level up to 5 gives one clue, so three passed levels give FFF, the two
    // clues still to be found give SS, and the sixth slot has no clue to show.
    for (const Case c : {Case{3, "FFFSS-"}, Case{10, "FFFFF-"}}) {
        // Each case gets a world with its own data folder, so the second one starts from no
        // progress and not from the three levels won before it.
        StoryWorld fresh(Chapters(), "harbor");
        fresh.PassUpTo(1, c.passed);
        ASSERT_TRUE(fresh.LoadBundle("choiceanswer"));
        auto bundle = game::BundleAssetsManager::GetAssetBundle("choiceanswer");
        auto* dialog = dynamic_cast<ChoiceAnswerDialog*>(game::DialogUtil::ShowDialogWithContext(
            ChoiceAnswerDialog::NAME,
            game::ChoiceAnswerDialogContext(1, 10, bundle->LoadPrefab("Choice_hartwell_key"))));
        ASSERT_NE(dialog, nullptr);
        std::string slots;
        for (const auto& ref : dialog->clues) {
            engine::GameObject* slot = ref.Get();
            if (!slot->activeSelf()) {
                slots += '-';
                continue;
            }
            engine::GameObject* clue = slot->Find("Frame/Clue");
            slots += clue ? 'F' : 'S';
            if (!clue) clue = slot->Find("Clue");
            EXPECT_EQ(clue->transform().size(), (engine::Vec2{80, 80}));
        }
        EXPECT_EQ(slots, c.slots) << "passed " << c.passed;
    }
}

// Looks at direct children only and leaves out nodes already on their way to being destroyed, so
// an expired mark or flyer isn't counted.
int Children(engine::GameObject& node, const std::string& name) {
    int n = 0;
    for (size_t i = 0; i < node.childCount(); ++i)
        n += node.GetChild(i)->name() == name && !node.GetChild(i)->isDestroying();
    return n;
}

TEST_F(ChoiceAnswerDialogTest, AWrongTapMarksTheSuspectAndTheQuestionStays) {
    ChoiceAnswerDialog* dialog = Open();
    game::ChoiceAnswer* q = dialog->question();
    ASSERT_NE(q, nullptr);
    world->injector().Tap(ScreenPointOf(*q, 1));
    world->RunFrames(3);
    world->injector().Tap(ScreenPointOf(*q, 2));
    world->RunFrames(3);
    EXPECT_EQ(Children(*q->gameObject(), "ChoiceWrongMark"), 2);
    EXPECT_FALSE(q->isOver());
    // Ten seconds is longer than the 6.6 s a right answer takes here, so a win dialog that was
    // merely delayed would show up too.
    world->Advance(10);
    EXPECT_EQ(WinDialogs(), 0);
}

TEST_F(ChoiceAnswerDialogTest, TheRightTapSendsTheCluesToTheCulpritAndThenOpensTheWinDialog) {
    ChoiceAnswerDialog* dialog = Open(true);
    game::ChoiceAnswer* q = dialog->question();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->answerOrder, 3);  // the nephew
    world->injector().Tap(ScreenPointOf(*q, 3));
    world->RunFrames(2);
    EXPECT_TRUE(q->isOver());
    EXPECT_EQ(Children(*q->gameObject(), "ChoiceCorrectMark"), 1);
    engine::GameObject* root = dialog->gameObject();
    EXPECT_EQ(Children(*root, "FlyingClue"), 5);
    EXPECT_EQ(Children(*root, "ClueBoom"), 5);

    // The first clue lands on its target after its one-second flight and bursts 0.3 s later.
    engine::GameObject* flyer = nullptr;
    engine::GameObject* boom = nullptr;
    // Takes the first child of each name, which pairs the first flyer with the first burst; the
    // position check below holds only for a matching pair.
    for (size_t i = 0; i < root->childCount(); ++i) {
        if (!flyer && root->GetChild(i)->name() == "FlyingClue") flyer = root->GetChild(i);
        if (!boom && root->GetChild(i)->name() == "ClueBoom") boom = root->GetChild(i);
    }
    auto* sparks = boom->GetComponentInChildren<game::UiParticles>(true);
    world->Advance(1.05);
    EXPECT_NEAR(flyer->transform().position().x, boom->transform().position().x, 0.02f);
    EXPECT_NEAR(flyer->transform().position().y, boom->transform().position().y, 0.02f);
    EXPECT_FALSE(sparks->isPlaying());
    world->Advance(0.3);
    EXPECT_TRUE(sparks->isPlaying());

    // About 1.4 s have gone by since the tap, so this wait stops near 6.5 s, just short of the
    // close at 6.6 s, and the next 0.15 s step crosses it.
    world->Advance(6.6 - 1.4 - 0.1);  // (5 + 1) x 1.1 s after the tap
    EXPECT_FALSE(dialog->isClosing());
    world->Advance(0.15);
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_EQ(WinDialogs(), 0);  // the win dialog follows once the question has slid out
    world->Advance(0.65);
    EXPECT_EQ(WinDialogs(), 1);
    world->Advance(1);
    game::WinDialog* win = OpenWinDialog();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->context().Chapter(), 1);
    EXPECT_EQ(win->context().Level(), 10);
    EXPECT_TRUE(win->context().IsVideoAdCheat());
    EXPECT_TRUE(win->context().IsChapterEnd());
}

TEST_F(ChoiceAnswerDialogTest, TheBackKeyLeadsToTheWinDialogWithoutAnAnswer) {
    ChoiceAnswerDialog* dialog = Open();
    // The dialog is destroyed during the wait, so its raw pointer can't be used afterwards; the
    // Ref can still be asked whether it lives.
    engine::Ref<game::ChoiceAnswerDialog> alive = dialog;
    EXPECT_TRUE(game::Dialog::TryCloseDialog());
    world->Advance(1);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_EQ(WinDialogs(), 1);
    ASSERT_NE(OpenWinDialog(), nullptr);
    // The question is gone: a late right answer opens nothing more.
    game::GameEvents::GameAnswerRightEvent().Invoke();
    EXPECT_EQ(WinDialogs(), 1);
    EXPECT_EQ(game::GameEvents::GameAnswerRightEvent().ListenerCount(), 0u);
    EXPECT_EQ(game::GameEvents::GameAnswerRightEffectEvent().ListenerCount(), 0u);
}

TEST_F(ChoiceAnswerDialogTest, ABackKeyDuringTheFlightsStillOpensOnlyOneWinDialog) {
    ChoiceAnswerDialog* dialog = Open();
    game::ChoiceAnswer* q = dialog->question();
    world->injector().Tap(ScreenPointOf(*q, 3));
    world->Advance(2);
    EXPECT_TRUE(game::Dialog::TryCloseDialog());
    // The tap was 2 s ago, so this runs to 10 s, past the 6.6 s at which the answer would have
    // opened a second win dialog.
    world->Advance(8);
    EXPECT_EQ(WinDialogs(), 1);
    // The win dialog is on the stack, so the next back key reaches it.
    auto open = game::Dialog::OpenDialogs();
    EXPECT_NE(dynamic_cast<game::WinDialog*>(open.back()), nullptr);
}

}  // namespace
