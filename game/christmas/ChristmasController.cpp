/*
 * Runs a Christmas level from loading to the win dialog. Awake connects the input callbacks; Start
 * reads the current chapter and level, creates the scene, fills the bottom bar and then subscribes
 * to the win and resume events. Tap feedback depends on ClickedTag: the press on a clue writes it
 * or a press on the background resets it, and the release reads it in OnBgClicked to choose sound
 * and effect. A win passes through OnWin once, which reports progress and schedules Win to open
 * the dialog.
 */
#include "game/christmas/ChristmasController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/christmas/BaseClue.h"
#include "game/christmas/ChristmasBottomBar.h"
#include "game/christmas/ChristmasGameArea.h"
#include "game/christmas/ChristmasLevelManager.h"
#include "game/christmas/ChristmasWinDialog.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/MouseDispatcher.h"
#include "game/levelplay/PinchAndDrag.h"
#include "game/levelplay/SoundManager.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

namespace {
// The running Christmas level screen of an engine.
struct CurrentChristmasScreen final : engine::EngineModule {
    explicit CurrentChristmasScreen(engine::Engine&) {}
    // Kept per engine rather than in a static, so Current answers for whichever engine is current.
    engine::Ref<ChristmasController> screen;
};
}  // namespace

ChristmasController* ChristmasController::Current() {
    engine::Engine* e = engine::Engine::Current();
    auto* record = e ? e->Find<CurrentChristmasScreen>() : nullptr;
    return record ? record->screen.Get() : nullptr;
}

ChristmasGameArea* ChristmasController::levelScene() const { return levelScene_.Get(); }

PinchAndDrag* ChristmasController::pinch() const {
    engine::Camera* cam = camera.Get();
    return cam ? cam->GetComponent<PinchAndDrag>() : nullptr;
}

void ChristmasController::Awake() {
    engine().Get<CurrentChristmasScreen>().screen = engine::Ref<ChristmasController>(this);
    if (engine::Button* b = pauseButton.Get()) b->onClick.AddListener([this] { OnPauseClicked(); });
    if (engine::Camera* cam = camera.Get()) {
        if (auto* dispatcher = cam->GetComponent<MouseDispatcher>()) {
            // Only a press that hits no object clears the tag here; a press on a clue has it
            // written by BaseClue::OnMouseDownHandler.
            dispatcher->onScenePress = [](engine::Vec3, bool hitObject) {
                if (!hitObject) ClickedTag = BaseClue::UNTAGGED;
            };
            dispatcher->onSceneRelease = [this](const MouseDispatcher::Release& release) {
                if (release.wasTap) OnBgClicked(release.worldPoint);
            };
        }
    }
}

void ChristmasController::Start() {
    // ClickedTag is static and outlives a screen, so a tag left by an earlier level is cleared
    // first.
    ClickedTag = BaseClue::UNTAGGED;
    if (!SoundManager::IsMusicQuiet()) SoundManager::PlayChristmasMusic();
    ChristmasLevelManager& levels = ChristmasLevelManager::Instance();
    chapter_ = levels.CurrentChapter();
    // Copied here, so level() goes on naming the level being played whatever the manager's current
    // level becomes after the win.
    level_ = levels.CurrentLevel();
    chapterInfo_ = levels.GetChapter(chapter_);
    levelInfo_ = chapterInfo_ ? ChristmasLevelManager::GetLevelInfo(*chapterInfo_, level_) : nullptr;
    // A missing chapter ends here too, since levelInfo_ is then null. No scene, clue list or event
    // subscription is made.
    if (!levelInfo_) {
        engine::log::Error("no Christmas level {} in chapter {}", level_, chapter_);
        return;
    }
    if (engine::Text* t = titleText.Get()) t->SetText(chapterInfo_->Title);
    gameSession_ = levels.CreateSession(*chapterInfo_, *levelInfo_);
    if (engine::GameObject* prefab = gameSession_->RawLevel.PicturePrefab.Get()) {
        engine::GameObject* scene = engine::GameObject::Instantiate(*prefab, gameContainer.Get());
        // levelScene_ stays empty when the created object has no ChristmasGameArea; taps then give
        // no feedback and the camera gets no bounds.
        if (auto* area = scene->GetComponent<ChristmasGameArea>()) levelScene_ = engine::Ref<ChristmasGameArea>(area);
    }
    if (ChristmasBottomBar* bar = bottomBar.Get()) bar->SetClues(levelInfo_);
    GameEvents::GameWinEvent().Add(this, &ChristmasController::OnWin);
    GameEvents::GameResumeEvent().Add(this, &ChristmasController::OnResume);
    if (PinchAndDrag* p = pinch(); p && levelScene_) p->SetBounds(levelScene_->CameraBox());
}

void ChristmasController::OnDestroy() {
    GameEvents::GameWinEvent().RemoveAll(this);
    GameEvents::GameResumeEvent().RemoveAll(this);
}

void ChristmasController::OnPauseClicked() {
    SoundManager::ClickSound();
    // OnResume later sets the scale to 1, not to the value it had before the pause.
    engine().time().timeScale = 0;
    DialogUtil::ShowDialog(PAUSE_DIALOG);
}

void ChristmasController::OnResume() { engine().time().timeScale = 1; }

void ChristmasController::OnWin() {
    // A find during the pause before the dialog must not win (or advance progress) twice.
    if (won_) return;
    won_ = true;
    // Progress is reported at once and only the dialog waits for WIN_DELAY, so leaving during
    // those two seconds does not skip it.
    ChristmasLevelManager::Instance().Win();
    Timer::Schedule(
        WIN_DELAY, [this] { Win(); }, this);
}

void ChristmasController::Win() {
    SoundManager::WinSound();
    DialogUtil::ShowDialogWithContext(WIN_DIALOG, ChristmasWinDialogContext(1, 1, true));
}

bool ChristmasController::HandleBackEvent() {
    SceneNavigator::GoHome();
    return true;
}

// The prefab must not be null; OnBgClicked checks it before both calls. The slot keeps one node
// that later taps move and replay, so effects of one kind do not pile up, and a quick second tap
// takes the node away from the first.
void ChristmasController::ShowFeedback(engine::Ref<engine::GameObject>& slot, engine::GameObject* prefab,
                                       engine::Vec3 at) {
    if (!slot) slot = engine::Ref<engine::GameObject>(engine::GameObject::Instantiate(*prefab, gameContainer.Get()));
    engine::GameObject* node = slot.Get();
    node->SetActive(false);
    node->transform().SetPosition({at.x, at.y, 0});
    node->SetActive(true);
    if (auto* burst = node->GetComponentInChildren<engine::ParticleEmitter>()) burst->Play();
}

void ChristmasController::OnBgClicked(engine::Vec3 worldPoint) {
    ChristmasGameArea* area = levelScene_.Get();
    if (!area) return;
    struct Kind {
        const char* tag;
        void (*sound)();
        engine::PrefabRef ChristmasGameArea::*prefab;
        engine::Ref<engine::GameObject> ChristmasController::*slot;
    };
    // The table holds member pointers, not objects, so one static copy serves every controller and
    // area; they are applied to area and this in the loop.
    static const Kind KINDS[] = {
        {TAG_TREE, &SoundManager::ClickTree, &ChristmasGameArea::clickedTreePrefab, &ChristmasController::clickedTree_},
        {TAG_PERSON, &SoundManager::ClickPerson, &ChristmasGameArea::clickedPersonPrefab,
         &ChristmasController::clickedPerson_},
        {TAG_WATER, &SoundManager::ClickWater, &ChristmasGameArea::clickedWaterPrefab,
         &ChristmasController::clickedWater_},
    };
    for (const Kind& kind : KINDS) {
        if (ClickedTag != kind.tag) continue;
        kind.sound();
        if (engine::GameObject* prefab = (area->*kind.prefab).Get()) {
            ShowFeedback(this->*kind.slot, prefab, worldPoint);
            return;
        }
        // The tags differ, so no later row could match. A matched kind without a prefab goes on to
        // the ordinary effect below.
        break;
    }
    SoundManager::ClickNormal();
    if (engine::GameObject* prefab = area->clickedPrefab.Get()) ShowFeedback(clickedObject_, prefab, worldPoint);
}

}  // namespace game
