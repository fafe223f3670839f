#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/Camera.h"
#include "game/GameSetup.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/levelplay/BottomBar.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/LevelQuery.h"
#include "game/levelplay/PictureArea.h"
#include "game/ui/dialogs/Dialog.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// The shipped game on the headless backend with a scripted host, opened at one story level.
// Taps go through the input injector at the positions the level query reports.
class LevelWorld {
public:
    explicit LevelWorld(engine::Vec2i screen = {1080, 1920}) : te_(screen) {
        game::SetupGame(te_.engine());
        host_ = &InstallScriptedHost(te_.engine());
    }

    engine::Engine& engine() { return te_.engine(); }
    engine::HeadlessBackend& backend() { return te_.backend(); }
    host::ScriptedHost& host() { return *host_; }
    engine::RecordingAudioDevice& audio() { return te_.backend().recordingAudio(); }

    // Makes (chapter, level) current and opens the level screen; waits (in real time, for
    // the picture decode on the worker) until its pictures are built.
    void Open(int chapter, int level) {
        game::LevelManager::Instance().SetCurrentLevel(chapter, level);
        ASSERT_TRUE(engine().scenes().LoadSceneNow("Game"));
        WaitUntilBuilt();
    }
    void WaitUntilBuilt() {
        for (int i = 0; i < 4000 && !(controller() && controller()->isBuilt()); ++i) {
            engine().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(controller() && controller()->isBuilt()) << "the level's pictures were never built";
        engine().RunFrames(1);
    }

    // The level id at a chapter position of the shipped catalogue.
    static int IdAt(int chapter, int level) {
        return game::LevelManager::GetLevelInfo(*game::LevelManager::Instance().GetChapter(chapter), level)->Id;
    }

    game::GameController* controller() { return game::GameController::Current(); }
    game::BottomBar& bar() { return *controller()->bottomBar.Get(); }
    game::GameArea& area() { return *controller()->gameArea.Get(); }
    game::PictureArea& up() { return *area().upArea(); }
    game::PictureArea& down() { return *area().downArea(); }
    game::LevelSnapshot Snap() { return game::LevelQuery::Take(engine()); }
    int DifferenceCount() { return static_cast<int>(Snap().differences.size()); }

    // Screen pixels (origin lower-left, as input uses) of a picture point on a copy.
    engine::Vec2 OnScreen(game::PictureArea& copy, engine::Vec2 picturePoint) {
        return copy.PictureToScreen(picturePoint);
    }
    // The difference `order` (1-based) on the upper copy, from the level query.
    engine::Vec2 DifferenceOnScreen(int order) {
        auto d = Snap().differences.at(static_cast<size_t>(order - 1)).screen;
        return {d.x, static_cast<float>(te_.backend().ScreenSize().y) - d.y};
    }
    engine::Vec2 Answer(int order) {
        return (*controller()->gameSession()->Answers)[static_cast<size_t>(order - 1)].Position;
    }

    // A tap and the frames for it to arrive (press, release).
    void Tap(engine::Vec2 screen) {
        engine().injector().Tap(screen);
        Flush();
    }
    void TapDifference(int order) { Tap(DifferenceOnScreen(order)); }
    // A point on the upper copy at least 80 units from every difference.
    engine::Vec2 MissPoint() {
        for (float y = -300; y <= 300; y += 50)
            for (float x = -500; x <= 500; x += 50) {
                bool clear = true;
                for (const auto& a : *controller()->gameSession()->Answers)
                    clear &= engine::Vec2::Distance(a.Position, {x, y}) >= 120;
                if (clear) return OnScreen(up(), {x, y});
            }
        ADD_FAILURE() << "no free point on the picture";
        return {};
    }
    void TapMiss() { Tap(MissPoint()); }
    // A chapter's first level opens the case file: waits for it to slide in and taps its
    // continue button, as the player does before the level goes on.
    void ContinueCaseFile() {
        Advance(1.3);
        auto dialogs = game::Dialog::OpenDialogs();
        ASSERT_FALSE(dialogs.empty()) << "no case file opened";
        engine::GameObject* button = dialogs.back()->gameObject()->Find("panel/Continue");
        ASSERT_NE(button, nullptr);
        Tap(engine::Camera::main()->WorldToScreenPoint(button->transform().position()));
        Advance(0.7);
    }
    void Flush() { engine().RunFrames(engine().injector().PendingFrames() + 1); }
    void Advance(double seconds) { engine().Advance(seconds); }
    // Closes the open dialogs (as their own buttons would) and lets them slide out.
    void CloseDialogs() {
        for (game::Dialog* d : game::Dialog::OpenDialogs()) d->Close({});
        Advance(0.5);
    }
    // How many copies of a mark template are on a picture copy.
    static int Marks(game::PictureArea& copy, const std::string& name) {
        int n = 0;
        engine::GameObject* node = copy.gameObject();
        for (size_t i = 0; i < node->childCount(); ++i) {
            engine::GameObject* c = node->GetChild(i);
            if (c->name() == name && !c->isDestroying()) ++n;
        }
        return n;
    }

private:
    TestEngine te_;
    host::ScriptedHost* host_ = nullptr;
};

}  // namespace casebook::test
