/*
 * Runs the level screen from loading the pictures, through play, to the win or the loss. Awake
 * starts the picture load and Start reads the chapter and level; Build runs once both are done,
 * whichever comes last. Build subscribes to the game events, which then drive finds, misses,
 * pauses, added time and the win. gameState_ gates these paths: play needs Ready, and GameOver
 * makes a second win, a second fail or a resume do nothing more. Dialogs, clue effects and ads
 * follow their event through timers.
 */
#include "game/levelplay/GameController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/BoundedJson.h"
#include "engine/core/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdHelper.h"
#include "game/ads/AdViewIDConstants.h"
#include "game/ads/AppInterstitialAd.h"
#include "game/ads/AppRewardAd.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/GiftManager.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AppEventConstants.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/PrefKeys.h"
#include "game/foundation/SceneInstances.h"
#include "game/foundation/Timer.h"
#include "game/levelplay/AnswerPosition.h"
#include "game/levelplay/BottomBar.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/CustomUtil.h"
#include "game/levelplay/DifferencesListItem.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/HintButton.h"
#include "game/levelplay/LevelHandOffs.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/LevelQuery.h"
#include "game/levelplay/PictureArea.h"
#include "game/levelplay/SoundManager.h"
#include "game/services/AnalyticHelper.h"
#include "game/services/AppStartBridge.h"
#include "game/services/ConfigController.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FireBaseParamsName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/TimeOutDialogContext.h"
#include "game/ui/WinDialogContext.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

namespace {
// The level ids whose synopsis has played in this run.
class SynopsisRecord final : public engine::EngineModule {
public:
    explicit SynopsisRecord(engine::Engine&) {}
    std::set<int> played;
};

// The one level screen of the scene, so the driver and autoplay can find it.
class CurrentLevelScreen final : public engine::EngineModule {
public:
    explicit CurrentLevelScreen(engine::Engine&) {}
    engine::Ref<GameController> screen;
};

// The level template shown last. Once the next level's screen starts, the screen before it
// is gone: its template (with the thumbnail it holds) and the pictures nothing uses any more
// are dropped, so a long run keeps only the current level's.
class ShownLevelTemplate final : public engine::EngineModule {
public:
    explicit ShownLevelTemplate(engine::Engine&) {}
    std::string path;
};

void ReleaseEarlierLevels(engine::Engine& engine, int levelId) {
    auto& resources = engine.Get<engine::Resources>();
    std::string& shown = engine.Get<ShownLevelTemplate>().path;
    std::string current = GameLevel::TemplatePath(levelId);
    // When the same level is played again the two paths match and its template stays loaded.
    if (!shown.empty() && shown != current) resources.UnloadPrefab(shown);
    shown = std::move(current);
    // Has to come after the template is dropped, because pictures that the template still held
    // would count as used.
    resources.UnloadUnusedAssets();
}
}  // namespace

// Gives null when no engine is running, when no level screen has registered, or when the
// registered one has been destroyed.
GameController* GameController::Current() {
    engine::Engine* e = engine::Engine::Current();
    auto* record = e ? e->Find<CurrentLevelScreen>() : nullptr;
    return record ? record->screen.Get() : nullptr;
}

void GameController::Awake() {
    engine().Get<CurrentLevelScreen>().screen = this;
    engine::Engine* e = &engine();
    engine().Get<engine::Automation>().Register(
        LevelQuery::COMMAND, [e](const engine::Automation::Args&) { return LevelQuery::Take(*e).ToJsonObject(); },
        LevelQuery::COMMAND, this);
    if (engine::Button* b = pauseButton.Get()) b->onClick.AddListener([this] { OnPauseClick(); });
    // The hint button's own look shows the free hints left.
    if (engine::Button* b = hintButton.Get()) b->onClick.AddListener([this] { OnHintClick(); });
    if (engine::Button* b = freeHintButton.Get()) b->onClick.AddListener([this] { OnFreeHintClick(); });
    // The floating purchase offer belongs to the purchase offers, which show it themselves.
    if (engine::GameObject* offer = specialOfferEntry.Get()) offer->SetActive(false);
    StartPictureLoad();
}

// Creates the session already in Awake, because the loader needs the number of answers; Start then
// reuses the same session. A level without a picture template loads nothing here, and Start leaves
// the screen for it.
void GameController::StartPictureLoad() {
    LevelManager& levels = LevelManager::Instance();
    auto chapterInfo = levels.GetCurrentChapter();
    auto levelInfo = chapterInfo ? LevelManager::GetLevelInfo(*chapterInfo, levels.CurrentLevel()) : nullptr;
    if (!levelInfo) return;  // Start reports it
    gameSession_ = levels.CreateSession(*chapterInfo, *levelInfo);
    if (!gameSession_->RawLevel.PicturePrefab) return;
    LevelPictureLoader::Load(levelInfo->Id, static_cast<int>(gameSession_->Answers->size()), *this,
                             [this](LevelPictureLoader::Pictures pictures) { OnPicturesLoaded(std::move(pictures)); });
}

void GameController::OnPicturesLoaded(LevelPictureLoader::Pictures pictures) {
    // The pictures can arrive before Start has filled in levelInfo_ and the chapter and level
    // numbers that Build reads. They then wait in earlyPictures_ until Start passes them on.
    if (!started_) {
        earlyPictures_ = std::move(pictures);
        return;
    }
    Build(pictures);
}

void GameController::Start() {
    timeTotal_ = static_cast<float>(ConfigController::GetLevelTime());
    timeDecreaseOnWrong_ = static_cast<float>(ConfigController::GetPunishTime());
    if (!SoundManager::IsMusicQuiet()) SoundManager::PlayLevelMusic();
    // Whichever of this timer and Build comes later makes the level Ready. If the pictures are
    // still being decoded when the timer fires, built_ is false and the state stays Pause until
    // Build sets it.
    Timer::Schedule(
        PAGE_TRANSITION_DURATION,
        [this] {
            // A level paused meanwhile (for the purchase offer) stays paused until it is resumed.
            if (gameState_ != GameState::GameOver && built_ && !pauseRequested_) gameState_ = GameState::Ready;
        },
        this);

    LevelManager& levels = LevelManager::Instance();
    chapter_ = levels.CurrentChapter();
    chapterInfo_ = levels.GetCurrentChapter();
    level_ = levels.CurrentLevel();
    levelInfo_ = chapterInfo_ ? LevelManager::GetLevelInfo(*chapterInfo_, level_) : nullptr;
    if (!chapterInfo_ || !levelInfo_) {
        LeaveUnplayable(!levels.LoadError().empty() ? levels.LoadErrorMessage()
                                                    : fmt::format("there is no level {}-{} to show", chapter_, level_));
        return;
    }
    ReleaseEarlierLevels(engine(), levelInfo_->Id);
    if (engine::Text* title = titleText.Get())
        title->SetText(fmt::format("Case {} · {}/{}", chapter_, level_, chapterInfo_->LevelList.size()));
    OnCoinChange(WalletManager::Instance().Coins());
    GameEvents::Instance().coinChangeEvent.Add(this, &GameController::OnCoinChange);
    if (!gameSession_) gameSession_ = levels.CreateSession(*chapterInfo_, *levelInfo_);
    if (!gameSession_->RawLevel.PicturePrefab) {
        LeaveUnplayable(fmt::format("level {} cannot be shown: its template {}.json did not load", levelInfo_->Id,
                                    GameLevel::TemplatePath(levelInfo_->Id)));
        return;
    }
    // The bar waits (paused) for the pictures, decoded off the main thread since Awake; a
    // pack still loading is waited for, a pack that is not there leaves the thumbnail.
    if (BottomBar* bar = bottomBar.Get()) bar->Pause();
    gameState_ = GameState::Pause;
    // From here on OnPicturesLoaded builds directly; only pictures that came earlier are left for
    // the block below.
    started_ = true;
    if (earlyPictures_) {
        auto pictures = std::move(*earlyPictures_);
        earlyPictures_.reset();
        Build(pictures);
    }
}

// Ends a screen whose level cannot be shown. GameOver also keeps the transition timer, which Start
// has already scheduled by then, from turning the state to Ready while the player is being sent
// home.
void GameController::LeaveUnplayable(const std::string& problem) {
    engine::log::Error("the level screen cannot run: {}", problem);
    gameState_ = GameState::GameOver;
    if (BottomBar* bar = bottomBar.Get()) bar->Pause();
    PlatformUtils::ShowToast(fmt::format("This case cannot be opened: {}. Back to the home screen.", problem));
    LevelHandOffs::Current().LeaveForHome();
}

// Needs gameSession_ and levelInfo_ to be set, so it is reached only after Start has got past its
// checks. The state turns Ready and the bar resumes before the synopsis, case file and purchase
// offer are tried, because those may pause the level again; in the reverse order their pause would
// be undone.
void GameController::Build(const LevelPictureLoader::Pictures& pictures) {
    if (GameArea* area = gameArea.Get()) area->SetGameSession(gameSession_, &pictures);
    built_ = true;
    gameState_ = GameState::Ready;
    if (BottomBar* bar = bottomBar.Get()) {
        bar->SetDifferencesCount(static_cast<int>(gameSession_->Answers->size()));
        bar->OnTimeoutAction = [this] { OnTimeout(); };
        bar->Resume();
    }
    Subscribe();
    hints_.Start();
    ShowSynopsisAndCaseFile();
    if (chapter_ == 1 && level_ == 1) {
        ShowGuideHand(-1);
    } else {
        TryShowIapGuide();
    }
    UserStrategy::ShowNotificationGuide();
    // Goes up by one for each level built; ShowInterstitialAdOrHintAd sets it back to 0 after a
    // win whose display level is a multiple of ten.
    UserStrategy::Run().retryCountForAd += 1;
    UserStrategy::RecordCurPlayLevel();
}

// Called from Build, so finds, misses and wins reach the screen only once its pictures are up.
// Each event added here needs its counterpart in Unsubscribe, or the event would keep a listener
// of a destroyed screen.
void GameController::Subscribe() {
    auto& events = GameEvents::Instance();
    events.gameWinEvent.Add(this, &GameController::OnWin);
    events.gameResumeEvent.Add(this, &GameController::OnGameResume);
    events.gamePauseEvent.Add(this, &GameController::OnGamePause);
    events.clickMatchedEvent.Add(this, &GameController::OnMatchedEvent);
    events.clickWrongEvent.Add(this, &GameController::OnWrongEvent);
    events.clickMatchedPositionEvent.Add(this, &GameController::OnMatchedPositionEvent);
    events.gameAddTimeEvent.Add(this, &GameController::OnAddTimeVideoRewarded);
    subscribed_ = true;
}

void GameController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Looks the events up without insisting on them, so teardown still works when the module does
    // not exist.
    auto* events = engine().Find<GameEvents>();
    if (!events) return;
    events->gameWinEvent.RemoveAll(this);
    events->gameResumeEvent.RemoveAll(this);
    events->gamePauseEvent.RemoveAll(this);
    events->clickMatchedEvent.RemoveAll(this);
    events->clickWrongEvent.RemoveAll(this);
    events->clickMatchedPositionEvent.RemoveAll(this);
    events->gameAddTimeEvent.RemoveAll(this);
}

HintButton* GameController::hintButtonLook() const {
    engine::Button* b = hintButton.Get();
    return b ? b->GetComponent<HintButton>() : nullptr;
}

void GameController::OnCoinChange(int coins) {
    if (engine::Text* t = coinText.Get()) t->SetText(std::to_string(coins));
}

void GameController::OnDestroy() {
    // This listener is added in Start and not in Subscribe, so it has to be removed even when the
    // level was never built and Unsubscribe returns early.
    if (auto* events = engine().Find<GameEvents>()) events->coinChangeEvent.RemoveAll(this);
    Unsubscribe();
    hints_.Stop();
    // Clears the record only while it still names this screen. If the next level's screen has
    // already registered itself in Awake, its entry must survive the end of this one.
    if (auto* record = engine().Find<CurrentLevelScreen>(); record && record->screen.Get() == this)
        record->screen.Reset();
}

void GameController::ShowSynopsisAndCaseFile() {
    auto& played = engine().Get<SynopsisRecord>().played;
    const int id = levelInfo_->Id;
    // Delay handed to the case file. A synopsis that plays raises it from 0.65 to 5.35 seconds, so
    // the case file opens later behind it.
    float delay = 0.65f;
    auto synopses = BundleAssetsManager::GetAssetBundle(BundleAssetsManager::SYNOPSES);
    // The number is padded to three digits: level id 7 looks for Synopsis_007.
    const std::string asset = fmt::format("Synopsis_{:03}", id);
    // A synopsis is wanted for the listed level ids, and for every id when there is a referral
    // keyword and the new refer mode is off.
    const bool wanted =
        NORMAL_SYNOPSIS.count(id) > 0 || (!AppStartBridge::ReferKeyword().empty() && !UserStrategy::IsReferNewMode());
    // The id is marked as played only after the synopsis has been put on screen. If the bundle,
    // the prefab or the canvas is not there, a later visit to the level in the same run tries
    // again.
    if (!played.count(id) && synopses && synopses->Contains(asset) && wanted) {
        if (engine::GameObject* synopsis = synopses->LoadPrefab(asset); synopsis && canvas) {
            // A root of its own, so its overlay canvas draws above the case file waiting behind it.
            engine::GameObject::Instantiate(*synopsis);
            played.insert(id);
            delay = 5.35f;
        }
    }
    // A case file belongs to the start of a chapter, so later levels stop here and their bar keeps
    // running.
    if (level_ != 1) return;
    // The bar waits for the case file's continue button only when the case file opened.
    if (LevelHandOffs::Current().ShowCaseFile(chapter_, delay)) {
        if (BottomBar* bar = bottomBar.Get()) bar->Pause();
    }
}

// Makes the two markers on the first call and on later calls only moves them. `order` is the
// number of the difference just found; a negative one means the start of the level and is passed
// on as 0.
void GameController::ShowGuideHand(int order) {
    if (guideOver_) return;
    GameArea* area = gameArea.Get();
    if (!area) return;
    if (!guideHand_[0] && !guideHand_[1]) {
        engine::GameObject* prefab = guideHandPrefab.Get();
        if (!prefab) return;
        for (auto& marker : guideHand_) {
            engine::GameObject* m = engine::GameObject::Instantiate(*prefab, area->gameObject());
            marker = m;
            if (m->childCount() > 0) m->GetChild(0)->SetActive(true);
            m->transform().localScale = {1, 1};
            // One endless loop per marker. The hand fades in over 2 seconds and out in 0.1, then
            // the marker swells to 1.2 and back three times at 1 second each, which makes a cycle
            // of 5.1 seconds, or 3 when the marker has no child.
            engine::Sequence* s = engine().Get<engine::TweenManager>().NewSequence();
            if (m->childCount() > 0) {
                engine::GameObject& hand = *m->GetChild(0);
                CustomUtil::SetGroupAlpha(hand, 0);
                s->Append(CustomUtil::DoGroupFade(hand, 1, 2))->Append(CustomUtil::DoGroupFade(hand, 0, 0.1f));
            }
            for (int i = 0; i < 3; ++i) {
                s->Append(engine::TweenScale(m->transform(), 1.2f, 0.5f));
                s->Append(engine::TweenScale(m->transform(), 1.0f, 0.5f));
            }
            s->SetLoops(-1)->SetTarget(m);
        }
    }
    area->SetGuideHand(guideHand_, order < 0 ? 0 : order);
    // Once both markers are dead, or either is being destroyed, the guide is finished for this
    // screen. Without the flag the next find would see two empty slots and create fresh markers.
    if (!guideHand_[0].IsAlive() && !guideHand_[1].IsAlive()) guideOver_ = true;
    for (auto& marker : guideHand_)
        if (marker && marker->isDestroying()) guideOver_ = true;
}

void GameController::TryShowIapGuide() {
    // Without an offer the level plays on as built (a chapter's case file keeps it waiting).
    if (!UserStrategy::ShouldHintCostCoin() || !LevelHandOffs::Current().IsIapGuideDue()) return;
    OnPause();
    Timer::Schedule(
        IAP_GUIDE_DELAY,
        [self = engine::Ref<GameController>(this)] {
            // The offer may end after this screen is gone, so the callback checks a reference
            // before it resumes the level.
            LevelHandOffs::Current().StartIapGuide([self] {
                if (self) self->OnResume();
            });
        },
        this);
}

void GameController::Update() {
    // The top dialog gets the back key first (the case file leaves, the verdict ends).
    if (engine().input().GetKeyDown(engine::Key::Back) && !Dialog::TryCloseDialog()) HandleBackEvent();
}

bool GameController::HandleBackEvent() {
    OnPauseClick();
    return true;
}

void GameController::LateUpdate() {
    // Every find sets this wait again. Once it has run out, PlayAnim is called on each frame until
    // the next find, so PlayAnim has to cope with being called while the animation already runs.
    if (waitToShowHintBtnAnim_ > 0) {
        waitToShowHintBtnAnim_ -= engine().time().deltaTime();
        return;
    }
    if (HintButton* look = hintButtonLook()) look->PlayAnim();
}

// Stops or restarts the bar and the taps on the pictures together. It leaves gameState_ alone;
// OnPause and OnResume set that themselves.
void GameController::SetPaused(bool paused) {
    if (BottomBar* bar = bottomBar.Get()) {
        if (paused) {
            bar->Pause();
        } else {
            bar->Resume();
        }
    }
    if (GameArea* area = gameArea.Get()) area->BlockClick(paused);
}

void GameController::OnPause() {
    // Kept apart from gameState_, because the Pause state also stands for waiting on the pictures.
    // The flag marks a pause that somebody asked for, which the transition timer must not end.
    pauseRequested_ = true;
    gameState_ = GameState::Pause;
    SetPaused(true);
}

void GameController::OnResume() {
    pauseRequested_ = false;
    // After the end of the level the request is still cleared, but the bar and the taps stay
    // stopped.
    if (gameState_ == GameState::GameOver) return;
    gameState_ = GameState::Ready;
    SetPaused(false);
}

void GameController::OnPauseClick() {
    // Also reached by the back key. Presses while the pictures load, during a pause or after the
    // end are ignored.
    if (gameState_ != GameState::Ready) return;
    BottomBar* bar = bottomBar.Get();
    // Tells the dialog whether the level has run long enough to cost a heart. Without a bar there
    // is no elapsed time, and the answer is no.
    const bool consumesHeart = bar && bar->GetElapsedTime() >= CONSUMES_HEART_SECONDS;
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PLAY_PAUSE);
    // When no pause dialog opens, the level plays on.
    if (!LevelHandOffs::Current().OpenPauseDialog(consumesHeart)) return;
    OnPause();
}

void GameController::OnMatchedEvent(int order) {
    SoundManager::RightSound();
    if (HintButton* look = hintButtonLook()) look->StopAnim();
    waitToShowHintBtnAnim_ = TIME_WAIT_SHOW_HINT_BTN_ANIM;
    matchCount_ += 1;
    const int d = LevelManager::Instance().GetDisplayLevel();
    // The ads that may be shown after the win start loading at the first find, which gives them
    // the rest of the level to arrive.
    if (matchCount_ == 1) {
        if (GiftManager::IsShowRewardButton(d)) AppRewardAd::Double().LoadAd();
        if (UserStrategy::ShouldShowInterstitialAd(d)) AppInterstitialAd::LoadAd(AdViewIDConstants::Win);
    }
    if (chapter_ == 1 && level_ == 1) ShowGuideHand(order);
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PLAY_TAP_OK_PREFIX + std::to_string(matchCount_));
}

void GameController::OnMatchedPositionEvent(const AnswerPosition& answerPosition) {
    const Clue* clue = nullptr;
    // Clues are tied to differences by Order; the first clue with the same Order is taken, and a
    // difference without one simply fills the list with a star.
    for (const Clue& c : levelInfo_->Clues) {
        if (c.Order == answerPosition.Order) {
            clue = &c;
            break;
        }
    }
    std::shared_ptr<engine::Sprite> clueSprite;
    float fireworksDelay = 0;
    if (clue) {
        clueSprite = clue->GetSprite();
        // OnWin measures from this moment, so that the win dialog does not cut into the clue's
        // presentation.
        collectClueTime_ = engine().time().time();
        clueCollected_ = true;
        engine::Ref<engine::GameObject> screenCanvas = canvas;
        Timer::Schedule(
            0.3f,
            [screenCanvas, clueSprite] {
                if (engine::GameObject* c = screenCanvas.Get()) LevelHandOffs::Current().CollectClue(*c, clueSprite);
            },
            this);
        LevelManager& levels = LevelManager::Instance();
        // Only a level beyond the last passed one counts its clues, so replaying a finished level
        // adds nothing.
        if (levels.GetDisplayLevel() > levels.GetPassedDisplayLevel()) UserStrategy::OnClueFound();
        fireworksDelay = 2.2f;
    }
    DifferencesListItem* item = bottomBar ? bottomBar->Bingo(clueSprite) : nullptr;
    // The fireworks may start 2.2 seconds from now, so both ends are held as references that turn
    // null if their object goes away. The slot is null from the start when there is no bar.
    engine::Ref<engine::GameObject> from = answerPosition.AnswerTransform;
    engine::Ref<DifferencesListItem> to = item;
    Timer::Schedule(
        fireworksDelay, [from, to] { LevelHandOffs::Current().ShowClueFireworks(from.Get(), to.Get()); }, this);
}

void GameController::OnWrongEvent() {
    // Shows the lost-time effect only while there is time left to take. With a total of 60 and a
    // penalty of 10 the quotient is 6, so misses 1 to 6 show it (wrongCount_ is still 0 to 5 here)
    // and the seventh does not. The first test also keeps a zero penalty out of the division.
    if (timeDecreaseOnWrong_ > 0 && timeTotal_ / timeDecreaseOnWrong_ > static_cast<float>(wrongCount_)) {
        if (engine::GameObject* prefab = reduceTimerPrefab.Get(); prefab && canvas)
            engine::GameObject::Instantiate(*prefab, canvas.Get());
    }
    // The stored total is no longer raised once it is above 4. The event below is then sent a
    // single time, because its record flag stays set.
    if (CPlayerPrefs::GetTotalWrongCount() <= 4) CPlayerPrefs::RecordTotalWrongCount();
    if (!CPlayerPrefs::IsRecordLog("level_error_5") && CPlayerPrefs::GetTotalWrongCount() > 4) {
        FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::LEVEL_ERROR_5);
        CPlayerPrefs::SetRecordLog("level_error_5");
    }
    SoundManager::WrongSound();
    if (BottomBar* bar = bottomBar.Get(); bar && !bar->isOver()) bar->Wrong();
    engine().Get<engine::Platform>().Vibrate();
    wrongCount_ += 1;
    if (HintButton* look = hintButtonLook()) look->PlayAnim();
    // Only the first nine misses of a level are reported one by one.
    if (wrongCount_ <= 9)
        FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::PLAY_TAP_ERROR_PREFIX +
                                                  std::to_string(wrongCount_));
}

void GameController::OnFail() {
    if (gameState_ == GameState::GameOver) return;
    gameState_ = GameState::GameOver;
    if (GameArea* area = gameArea.Get()) {
        area->BlockClick(true);
        area->HideHint();
    }
    if (BottomBar* bar = bottomBar.Get()) bar->OnFail();
    Timer::Schedule(
        FAIL_DELAY,
        [this] {
            SoundManager::FailSound();
            const bool coinEconomy = UserStrategy::ShouldHintCostCoin();
            // In the coin economy the time-out dialog comes every time. Otherwise it comes at most
            // once per screen, and only to a player with at least TIME_OUT_OFFER_COINS coins; in
            // the other cases the failure dialog opens and an owed hint video is played.
            if (!coinEconomy && (timeOutHasShown_ || WalletManager::Instance().Coins() < TIME_OUT_OFFER_COINS)) {
                DialogUtil::ShowDialog("FailureDialog");
                hints_.PlayOwedVideoOnFail();
            } else {
                if (!coinEconomy) timeOutHasShown_ = true;
                TimeOutDialogContext context(chapter_, false);
                context.PlayHintOnFail = hints_.showVideoAdAfterWin();
                DialogUtil::ShowDialogWithContext("TimeOutDialog", context);
            }
        },
        this);
    // One flag per answer, in the session's order, so the report tells which differences were
    // missed and not just how many.
    std::vector<bool> found;
    for (const PictureAnswer& a : *gameSession_->Answers) found.push_back(a.Matched);
    AnalyticHelper::LogFail(wrongCount_, hints_.watchHintAdCount(), chapter_, level_, levelInfo_->Id, found);
}

void GameController::OnAddTimeVideoRewarded(float extraTime) {
    if (BottomBar* bar = bottomBar.Get()) bar->PlayAddTimeAnim(true, extraTime);
    // Brings a failed level back to life. OnResume does nothing more in GameOver, so the state has
    // to leave it first, or the bar and the taps would stay stopped.
    gameState_ = GameState::Ready;
    OnResume();
}

void GameController::OnWin() {
    if (gameState_ == GameState::GameOver) return;
    gameState_ = GameState::GameOver;
    if (GameArea* area = gameArea.Get()) {
        area->BlockClick(true);
        area->HideHint();
    }
    if (BottomBar* bar = bottomBar.Get()) bar->OnWin();
    LevelManager& levels = LevelManager::Instance();
    // Read before levels.Win() below, so that the ad choice and the reports name the level just
    // finished even if the win moves the progress on.
    const int d = levels.GetDisplayLevel();
    // Without a clue found there is no presentation to wait for, however early in the run.
    const double elapsed = clueCollected_ ? engine().time().time() - collectClueTime_ : TIME_DELAY_AFTER_COLLECT_CLUE;
    // Waits out what is left of the clue's presentation. If the required time were 5 seconds and
    // the clue had been found 2 seconds ago, 3 seconds would remain, with WIN_PAUSE added on top.
    const float delay = elapsed < TIME_DELAY_AFTER_COLLECT_CLUE
                            ? static_cast<float>(TIME_DELAY_AFTER_COLLECT_CLUE - elapsed) + WIN_PAUSE
                            : WIN_PAUSE;
    // The ad is due 1.5 seconds before the win dialog, or right away when the whole delay is
    // shorter than that.
    Timer::Schedule(
        std::max(0.0f, delay - 1.5f), [this, d] { ShowInterstitialAdOrHintAd(d); }, this);
    const bool isChapterEnd = chapterInfo_ && level_ == static_cast<int>(chapterInfo_->LevelList.size());
    Timer::Schedule(
        delay,
        [this, isChapterEnd] {
            SoundManager::WinSound();
            // At the end of a chapter the ending or the answer choice takes the place of the win
            // dialog; when neither opens, the win dialog comes after all.
            if (isChapterEnd &&
                LevelHandOffs::Current().ShowEndingOrChoiceAnswer(chapter_, level_, hints_.isVideoAdCheat()))
                return;
            DialogUtil::ShowDialogWithContext(
                "WinDialog", WinDialogContext(chapter_, level_, hints_.isVideoAdCheat(), isChapterEnd));
        },
        this);
    // The win is recorded at once and not in the delayed step, so it does not depend on the dialog
    // ever opening.
    levels.Win();
    SendWinReports(d);
}

void GameController::SendWinReports(int d) {
    // An owed hint video, due after the win, is reported as one watched video whatever the counter
    // says.
    const int watched = hints_.showVideoAdAfterWin() ? 1 : hints_.watchHintAdCount();
    BottomBar* bar = bottomBar.Get();
    const int used = bar ? bar->GetElapsedTime() : 0;
    // For display level 7 with id 12, two misses, one video and 95 seconds this sends "L007_012"
    // and "2@1@95".
    PlatformUtils::ReportRealTimeEvent("level_finish", fmt::format("L{:03}_{:03}", d, levelInfo_->Id),
                                       fmt::format("{}@{}@{}", wrongCount_, watched, used));
    nlohmann::json report = {
        {FireBaseParamsName::PARAMS_WRONG_COUNT, wrongCount_},
        {FireBaseParamsName::PARAMS_WATCH_VIDEO_COUNT, watched},
        {FireBaseParamsName::PARAMS_TOTAL_TIME_USED, used},
        {FireBaseParamsName::PARAMS_REFER_MODE, PlatformUtils::GetReferNewMode()},
        {FireBaseParamsName::PARAMS_REFER_KEY_WORD, PlatformUtils::GetReferKeywordOrNone().value_or("")}};
    const std::string text = engine::DumpJson(report);
    // On the second day both events go out, with the same text.
    if (PlatformUtils::IsSecondDay()) FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::LEVEL_FINISH_2D, text);
    FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::LEVEL_FINISH, text);
    // These display levels have an event of their own, sent once: the flag's name is also the
    // event's name, and setting it stops a replay from sending it again.
    if (d == 20 || d == 35 || d == 45 || d == 70) {
        const std::string flag = CPlayerPrefs::GetRecordLog("level_finish", std::to_string(d));
        if (!CPlayerPrefs::IsRecordLog(flag)) {
            FirebaseAnalyticsUtil::SendEvent(flag, text);
            CPlayerPrefs::SetRecordLog(flag);
        }
    }
    // A separate list of milestones; only 35 and 70 are in both. Its flags use another prefix, so
    // sending one kind of event does not suppress the other.
    const char* fbEvent = d == 10   ? AppEventConstants::EVENT_NAME_LEVEL10_DONE
                          : d == 25 ? AppEventConstants::EVENT_NAME_LEVEL25_DONE
                          : d == 35 ? AppEventConstants::EVENT_NAME_LEVEL35_DONE
                          : d == 70 ? AppEventConstants::EVENT_NAME_LEVEL70_DONE
                                    : nullptr;
    if (fbEvent) {
        const std::string flag = CPlayerPrefs::GetRecordLog("fb_level_finish", std::to_string(d));
        if (!CPlayerPrefs::IsRecordLog(flag)) {
            PlatformUtils::LogFBEvent(fbEvent);
            CPlayerPrefs::SetRecordLog(flag);
        }
    }
}

// Shows at most one of the two: an owed hint video goes first, and an interstitial follows only
// when none was played and this level offers no reward button.
void GameController::ShowInterstitialAdOrHintAd(int d) {
    if (hints_.PlayOwedVideoAfterWin()) {
        // The owed hint video takes the interstitial's place.
    } else if (!GiftManager::IsShowRewardButton(d)) {
        AdHelper::ShowInterstitialAd(nullptr, this, "");
        FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::FINISH_INTERSTITIAL_AD_SHOW);
    }
    // Applies whichever ad was shown, or none: display level 20 resets the count, 21 leaves it.
    if (d % 10 == 0) UserStrategy::Run().retryCountForAd = 0;
}

}  // namespace game
