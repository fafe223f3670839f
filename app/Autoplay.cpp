#include "app/Autoplay.h"

#include "app/ScreenshotRenderer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ostream>
#include <thread>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/gfx/Texture.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/levelplay/BottomBar.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/ChapterInfo.h"
#include "game/levelplay/GameSession.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/LevelQuery.h"
#include "game/quiz/NewModeGameController.h"
#include "game/quiz/NewModeResultDialog.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/navigation/TransitionHelper.h"
#include "host/TestAdView.h"

namespace app {

namespace fs = std::filesystem;

namespace {
// Real seconds a level screen may take to come up (its photo decodes on a worker).
constexpr double OPEN_TIMEOUT_SECONDS = 30;
// Game seconds between two taps, and after the last find (the win pause is 2.2 s).
constexpr double TAP_GAP_SECONDS = 0.35;
// A chapter's first level opens its case file (after a synopsis, 5.35 s, else 0.65 s) and
// waits for its continue button; the file slides in for 0.6 s and out for 0.6 s.
constexpr double CASE_FILE_WAIT_SECONDS = 6.5;
constexpr double CASE_FILE_CLOSE_SECONDS = 0.7;
// Frames to wait for the win dialog after the last find, and its time to slide in.
constexpr int WIN_DIALOG_WAIT_FRAMES = 600;
constexpr double WIN_DIALOG_SETTLE_SECONDS = 0.2;
// Long enough after the last win for the win dialog's coins to land.
constexpr double WIN_DIALOG_PAY_SECONDS = 4.0;
// The rating prompt slides in and out in well under this.
constexpr double RATING_SLIDE_SECONDS = 0.7;
// Frames to wait for the purchase offer of a level that paused for it (it opens after 1 s).
constexpr int OFFER_WAIT_FRAMES = 180;
// A quiz level's story and introduction take well under this (game seconds).
constexpr double QUIZ_PHASE_SECONDS = 40;
constexpr int QUIZ_WAIT_FRAMES = 900;
}  // namespace

namespace {
bool IsDialogOpen(const std::string& name) {
    for (game::Dialog* dialog : game::Dialog::OpenDialogs())
        if (dialog->gameObject()->name() == name) return true;
    return false;
}
}  // namespace

Autoplay::Autoplay(engine::Engine& engine, std::ostream& out, Options options)
    : engine_(engine), out_(out), options_(std::move(options)) {}

Autoplay::~Autoplay() = default;

bool Autoplay::OpenLevel(engine::Engine& engine, int chapter, int level, std::string& error) {
    game::LevelManager& levels = game::LevelManager::Instance();
    if (!levels.LoadError().empty()) {
        error = levels.LoadError();
        return false;
    }
    const engine::Ref<game::GameController> before(game::GameController::Current());
    game::SceneNavigator::GotoLevel(chapter, level);
    return WaitForNewLevel(engine, before, chapter, level, error);
}

bool Autoplay::WaitForNewLevel(engine::Engine& engine, const engine::Ref<game::GameController>& before, int chapter,
                               int level, std::string& error) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(OPEN_TIMEOUT_SECONDS);
    for (;;) {
        engine.RunFrames(1);
        game::GameController* now = game::GameController::Current();
        // Ready once its pictures are built and the transition's layer no longer covers it.
        if (now && now != before.Get() && now->isBuilt() && !game::TransitionHelper::IsTransitioning()) return true;
        if (std::chrono::steady_clock::now() > deadline) {
            error = fmt::format("level {}-{} did not come up (see the log)", chapter, level);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Autoplay::ContinueCaseFile(engine::Engine& engine) {
    engine::GameObject* button = nullptr;
    for (game::Dialog* dialog : game::Dialog::OpenDialogs())
        if (dialog->gameObject()->name() == "CaseInfoDialog") button = dialog->gameObject()->Find("panel/Continue");
    if (!button) return;
    engine.Advance(CASE_FILE_WAIT_SECONDS);
    const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(button->transform().position());
    Tap(engine, {at.x, static_cast<float>(engine.backend().ScreenSize().y) - at.y});
    engine.Advance(CASE_FILE_CLOSE_SECONDS);
}

void Autoplay::TapNode(engine::Engine& engine, engine::GameObject& node) {
    const auto& rt = node.transform();
    const engine::Vec2 p = engine::Camera::main()->WorldToScreenPoint(rt.TransformPoint(rt.rect().center()));
    engine.injector().Tap(p);
    engine.RunFrames(engine.injector().PendingFrames() + 1);
}

bool Autoplay::PressPlay(engine::Engine& engine) {
    engine::GameObject* play = engine.scenes().active().FindByPath("HomeCanvas/PlayArea/PlayButton");
    if (!play || !play->activeInHierarchy()) return false;
    TapNode(engine, *play);
    return true;
}

bool Autoplay::DeclineRating(engine::Engine& engine) {
    for (game::Dialog* dialog : game::Dialog::OpenDialogs()) {
        if (dialog->gameObject()->name() != "RateUsDialog" || dialog->isClosing()) continue;
        engine::GameObject* back = dialog->gameObject()->Find("panel/Frame/Back");
        if (!back) return false;
        engine.Advance(RATING_SLIDE_SECONDS);
        TapNode(engine, *back);
        engine.Advance(RATING_SLIDE_SECONDS);
        return true;
    }
    return false;
}

bool Autoplay::DeclineOffer(engine::Engine& engine) {
    if (game::LevelQuery::Take(engine).state != "pause") return false;
    // The level pauses for the offer, which opens a second later.
    const auto openOffer = []() -> game::Dialog* {
        for (game::Dialog* dialog : game::Dialog::OpenDialogs())
            if (dialog->gameObject()->name() == "IapGuideDialog" && !dialog->isClosing()) return dialog;
        return nullptr;
    };
    game::Dialog* offer = nullptr;
    for (int i = 0; i < OFFER_WAIT_FRAMES && !(offer = openOffer()); ++i) engine.RunFrames(1);
    engine::GameObject* close = offer ? offer->gameObject()->Find("panel/Close") : nullptr;
    if (!close) return false;
    engine.Advance(RATING_SLIDE_SECONDS);
    TapNode(engine, *close);
    engine.Advance(RATING_SLIDE_SECONDS);
    return true;
}

bool Autoplay::CloseTestAd(engine::Engine& engine) {
    for (engine::GameObject* ad : engine.scenes().persistent().FindAllByName(host::TestAdView::NODE_NAME)) {
        if (ad->isDestroying()) continue;
        engine::GameObject* close = ad->Find("CloseButton");
        if (!close) return false;
        engine.Advance(host::TestAdView::COUNTDOWN_SECONDS);
        TapNode(engine, *close);
        return true;
    }
    return false;
}

engine::GameObject* Autoplay::WaitForWinDialog(engine::Engine& engine) {
    // The win dialog's buttons take taps once they have faded in.
    for (int i = 0; i < WIN_DIALOG_WAIT_FRAMES; ++i) {
        // The post-win advertisement comes first: watched to its end and closed.
        CloseTestAd(engine);
        // The rating prompt of an early win covers the win dialog: "no, thanks".
        DeclineRating(engine);
        for (game::Dialog* dialog : game::Dialog::OpenDialogs()) {
            if (dialog->gameObject()->name() != "WinDialog") continue;
            engine::GameObject* next = dialog->gameObject()->Find("panel/Next");
            auto* group = next ? next->GetComponent<engine::CanvasGroup>() : nullptr;
            if (!next || !next->activeInHierarchy() || (group && group->alpha < 1)) continue;
            engine.Advance(WIN_DIALOG_SETTLE_SECONDS);
            return dialog->gameObject();
        }
        engine.RunFrames(1);
    }
    return nullptr;
}

bool Autoplay::PressWinDialogNext(engine::Engine& engine) {
    engine::GameObject* dialog = WaitForWinDialog(engine);
    engine::GameObject* next = dialog ? dialog->Find("panel/Next") : nullptr;
    if (!next) return false;
    const auto& rt = next->transform();
    const engine::Vec2 p = engine::Camera::main()->WorldToScreenPoint(rt.TransformPoint(rt.rect().center()));
    engine.injector().Tap(p);
    engine.RunFrames(engine.injector().PendingFrames() + 1);
    return true;
}

std::string Autoplay::PlayQuizIfShown(engine::Engine& engine, bool& won) {
    won = false;
    // The fade to the next screen: the quiz, or the story's next level.
    for (int i = 0; i < QUIZ_WAIT_FRAMES && game::TransitionHelper::IsTransitioning(); ++i) engine.RunFrames(1);
    if (engine.scenes().activeName() != game::SceneNavigator::NEW_MODE_GAME || !game::NewModeGameController::Current())
        return {};
    const double start = engine.time().unscaledTime();
    nlohmann::json q = game::NewModeGameController::Query();
    const std::string type = q.value("type", "unknown");
    const std::string playable = type == "memory" ? "question" : type == "find" ? "counting" : "choice";
    for (double t = 0; t < QUIZ_PHASE_SECONDS && q.value("phase", "") != playable && q.value("phase", "") != "over";
         t += TAP_GAP_SECONDS) {
        engine.Advance(TAP_GAP_SECONDS);
        q = game::NewModeGameController::Query();
    }
    const auto centre = [](const nlohmann::json& r) {
        return engine::Vec2{r["x"].get<float>() + r["width"].get<float>() / 2,
                            r["y"].get<float>() + r["height"].get<float>() / 2};
    };
    if (type == "selection") {
        for (const auto& o : q["options"])
            if (o["answer"].get<bool>()) Tap(engine, {o["x"].get<float>(), o["y"].get<float>()});
    } else {
        for (const auto& r : q["regions"]) {
            if (!r["answer"].get<bool>()) continue;
            Tap(engine, centre(r));
            engine.Advance(TAP_GAP_SECONDS);
            if (game::NewModeGameController::Query().value("phase", "") == "over") break;
        }
    }
    const double used = engine.time().unscaledTime() - start;
    // The result comes 1.5 s after a win; its continue button once the message has typed out.
    game::NewModeResultDialog* result = nullptr;
    engine::GameObject* leave = nullptr;
    for (int i = 0; i < QUIZ_WAIT_FRAMES && !leave; ++i) {
        engine.RunFrames(1);
        for (game::Dialog* d : game::Dialog::OpenDialogs())
            if (auto* r = dynamic_cast<game::NewModeResultDialog*>(d)) result = r;
        if (!result) continue;
        engine::GameObject* button = result->gameObject()->Find(result->isWin() ? "panel/Continue" : "panel/GiveUp");
        auto* group = button ? button->GetComponent<engine::CanvasGroup>() : nullptr;
        if (button && button->activeInHierarchy() && (!group || group->alpha >= 1)) leave = button;
    }
    won = result && result->isWin();
    std::string line = fmt::format("quiz {} type={} {} time={}", q.value("level", 0), type, won ? "won" : "lost",
                                   static_cast<int>(used));
    if (leave) TapNode(engine, *leave);
    return line;
}

void Autoplay::Tap(engine::Engine& engine, engine::Vec2 topLeft) {
    const float height = static_cast<float>(engine.backend().ScreenSize().y);
    engine.injector().Tap({topLeft.x, height - topLeft.y});
    engine.RunFrames(engine.injector().PendingFrames() + 1);
}

bool Autoplay::WritePng(engine::Engine& engine, ScreenshotRenderer& renderer, const fs::path& file,
                        std::string& error) {
    engine::Texture frame(1, 1);
    return renderer.Capture(engine, frame, error) && ScreenshotRenderer::WritePng(frame, file, error);
}

int Autoplay::WriteLevelScreenshots(engine::Engine& engine, const fs::path& dir, std::ostream& out) {
    std::string error;
    int failures = 0;
    StartFirstScene(engine);
    ScreenshotRenderer renderer;
    auto shot = [&](const char* name) {
        const fs::path file = dir / name;
        if (WritePng(engine, renderer, file, error)) {
            out << "screenshot: " << file.string() << "\n";
        } else {
            out << "casebook: " << error << "\n";
            ++failures;
        }
    };
    if (!OpenLevel(engine, 1, 2, error)) {
        out << "casebook: " << error << "\n";
        return 1;
    }
    engine.Advance(0.5);
    shot("level-start.png");
    game::LevelSnapshot snap = game::LevelQuery::Take(engine);
    Tap(engine, snap.differences.at(0).screen);
    engine.Advance(0.3);
    Tap(engine, snap.differences.at(3).screen);
    engine.Advance(0.3);
    Tap(engine, snap.MissPoint());
    engine.Advance(0.3);
    shot("level-two-found-one-miss.png");
    const float height = static_cast<float>(engine.backend().ScreenSize().y);
    const engine::Rect frame = snap.upperPicture;
    const engine::Vec2 centre{frame.x + frame.width * 0.35f, height - (frame.y + frame.height * 0.45f)};
    engine.injector().Pinch(centre, frame.width * 0.2f, frame.width * 0.85f, 20);
    engine.RunFrames(engine.injector().PendingFrames() + 1);
    engine.Advance(0.3);
    shot("level-zoomed.png");
    engine.injector().Pinch(centre, frame.width * 0.85f, frame.width * 0.1f, 20);
    engine.RunFrames(engine.injector().PendingFrames() + 1);
    // One more miss takes the time into its last minute; its mark goes before the shot.
    Tap(engine, snap.MissPoint());
    engine.Advance(1.55);
    shot("level-warning.png");
    // The rest found: the win dialog over the level, the chapter's clues still to find in
    // outline; then its video bonus watched and paid.
    for (size_t i = 0; i < snap.differences.size(); ++i) {
        if (game::LevelQuery::Take(engine).differences.at(i).found) continue;
        Tap(engine, snap.differences.at(i).screen);
        engine.Advance(0.35);
    }
    engine::GameObject* win = WaitForWinDialog(engine);
    engine::GameObject* bonus = win ? win->Find("panel/RewardGroup/AdButton") : nullptr;
    if (!bonus || !bonus->activeInHierarchy()) {
        out << "casebook: the win dialog with its video bonus did not come\n";
        return 1;
    }
    shot("WinDialogInLevel.png");
    TapNode(engine, *bonus);
    for (int i = 0; i < WIN_DIALOG_WAIT_FRAMES && !CloseTestAd(engine); ++i) engine.RunFrames(1);
    engine.Advance(WIN_DIALOG_PAY_SECONDS);
    shot("WinDialogBonusTaken.png");
    return failures ? 1 : 0;
}

void Autoplay::StartFirstScene(engine::Engine& engine) {
    // The home screen is where a run starts: its loader makes the long-lived services.
    if (engine.scenes().activeName() != game::SceneNavigator::HOME)
        engine.scenes().LoadSceneNow(game::SceneNavigator::HOME);
    engine.RunFrames(1);
}

int Autoplay::Run() {
    StartFirstScene(engine_);
    int won = 0, lost = 0, played = 0;
    int code = 0;
    int paidTotal = 0;
    std::string error;
    int openedDirectly = 0;  // levels opened without a button of the game (a missing screen)
    int quizzesWon = 0, quizzesLost = 0;
    {
        // The first level opens with the home screen's play button, as a player starts.
        game::LevelManager& levels = game::LevelManager::Instance();
        // A broken catalogue opens no level: say so now rather than after the wait for one.
        if (!levels.LoadError().empty()) {
            out_ << "autoplay: " << levels.LoadError() << "\n";
            out_ << "autoplay: played=0 won=0 lost=0\n";
            return 1;
        }
        const bool pressed =
            PressPlay(engine_) && WaitForNewLevel(engine_, {}, levels.CurrentChapter(), levels.CurrentLevel(), error);
        if (!pressed) ++openedDirectly;
        if (!pressed && !OpenLevel(engine_, levels.CurrentChapter(), levels.CurrentLevel(), error)) {
            out_ << "autoplay: " << error << "\n";
            out_ << "autoplay: played=0 won=0 lost=0\n";
            return 1;
        }
    }
    for (int n = 0; n < options_.levels; ++n) {
        const int chapter = game::GameController::Current()->chapter();
        const int level = game::GameController::Current()->level();
        game::GameController* screen = game::GameController::Current();
        const engine::Ref<game::GameController> screenHandle(screen);
        const int coinsBefore = game::WalletManager::Instance().Coins();
        ContinueCaseFile(engine_);
        DeclineOffer(engine_);
        game::LevelSnapshot snap = game::LevelQuery::Take(engine_);
        for (int m = 0; m < options_.missesPerLevel; ++m) {
            Tap(engine_, snap.MissPoint());
            engine_.Advance(TAP_GAP_SECONDS);
        }
        for (size_t i = 0; i < snap.differences.size(); ++i) {
            game::LevelSnapshot now = game::LevelQuery::Take(engine_);
            if (now.state == "over") break;
            if (now.differences[i].found) continue;
            Tap(engine_, now.differences[i].screen);
            engine_.Advance(TAP_GAP_SECONDS);
            if (i == 1 && !options_.shotsDir.empty()) {
                const fs::path file = options_.shotsDir / fmt::format("level_{}_{:02}.png", chapter, level);
                if (!shots_) shots_ = std::make_unique<ScreenshotRenderer>();
                if (WritePng(engine_, *shots_, file, error)) {
                    out_ << "screenshot: " << file.string() << "\n";
                } else {
                    out_ << "autoplay: " << error << "\n";
                }
            }
        }
        game::LevelSnapshot end = game::LevelQuery::Take(engine_);
        int found = 0;
        for (const auto& d : end.differences) found += d.found;
        const bool didWin = found == static_cast<int>(end.differences.size()) && end.state == "over";
        ++played;
        (didWin ? won : lost) += 1;
        const int used = screen->bottomBar ? screen->bottomBar->GetElapsedTime() : 0;
        bool goOn = didWin && n + 1 < options_.levels;
        std::string goOnError;
        // On to the next level through the win dialog's next button, as a player goes.
        game::LevelManager& next = game::LevelManager::Instance();
        // At a chapter end the closing case file comes first; its continue button leads to the win dialog.
        const auto chapterInfo = next.GetChapter(chapter);
        if (goOn && chapterInfo && level == static_cast<int>(chapterInfo->LevelList.size())) {
            // The post-win advertisement may come first.
            for (int i = 0; i < WIN_DIALOG_WAIT_FRAMES && !IsDialogOpen("CaseInfoDialog") && !IsDialogOpen("WinDialog");
                 ++i)
                if (!CloseTestAd(engine_)) engine_.RunFrames(1);
            ContinueCaseFile(engine_);
        }
        std::string quizLine;
        bool pressed = goOn && PressWinDialogNext(engine_);
        if (pressed) {
            // After a chapter the next button may lead to its quiz level first.
            bool quizWon = false;
            quizLine = PlayQuizIfShown(engine_, quizWon);
            if (!quizLine.empty()) (quizWon ? quizzesWon : quizzesLost) += 1;
        }
        if (goOn && (!pressed ||
                     !WaitForNewLevel(engine_, screenHandle, next.CurrentChapter(), next.CurrentLevel(), goOnError))) {
            // A chapter end that shows no win dialog: the level opens the way its button would.
            ++openedDirectly;
            if (!OpenLevel(engine_, next.CurrentChapter(), next.CurrentLevel(), goOnError)) goOn = false;
        }
        // The win dialog's coins have landed by now (a fly-in still under way when the next
        // level opened was credited as the scene changed); after the last win, let them land.
        if (didWin && n + 1 == options_.levels) engine_.Advance(WIN_DIALOG_PAY_SECONDS);
        const auto& wallet = game::WalletManager::Instance();
        const int paid = wallet.Coins() - coinsBefore;
        paidTotal += paid;
        out_ << fmt::format("level {}-{} id={} {} time={} found={}/{} wrong={} paid={} coins={} hearts={}\n", chapter,
                            level, end.id, didWin ? "won" : "lost", used, found, end.differences.size(), end.wrongCount,
                            paid, wallet.Coins(), wallet.Hearts());
        if (!quizLine.empty()) out_ << quizLine << "\n";
        out_.flush();
        if (!didWin) break;  // the failure flow belongs to the out-of-time dialogs
        if (n + 1 == options_.levels) break;
        if (!goOn) {
            out_ << "autoplay: " << goOnError << "\n";
            code = 1;
            break;
        }
    }
    // The stored progress the run leaves behind, read back from the store and named by its
    // keys, so it can be checked against `prefs` in a later run.
    const int current = game::CPlayerPrefs::GetInt(game::LevelManager::KEY_CURRENT_CHAPTER, 1);
    const int currentLevel = game::CPlayerPrefs::GetInt(game::LevelManager::KEY_CURRENT_LEVEL, 1);
    const int passedChapter = game::CPlayerPrefs::GetInt(game::LevelManager::KEY_PASSED_CHAPTER, 0);
    const int passedLevel = game::CPlayerPrefs::GetInt(game::LevelManager::KEY_PASSED_LEVEL, 0);
    out_ << fmt::format(
        "autoplay: played={} won={} lost={} coins paid={} stored: current_chapter={} current_lvl={} passed_chapter={} "
        "passed_lvl={} opened-directly={} quizzes={} quizzes-won={}\n",
        played, won, lost, paidTotal, current, currentLevel, passedChapter, passedLevel, openedDirectly,
        quizzesWon + quizzesLost, quizzesWon);
    return code;
}

}  // namespace app
