/*
 * Runs the introduction as a chain of callbacks and timers, then leaves the choice to the area.
 * Intro opens one option, waits, and calls itself with the next index; past the last option it has
 * the area close them all. Only then is the area unblocked and the question put back in the
 * description. A level without options skips the chain and is unblocked after a short delay.
 */
#include "game/quiz/GameSelectionMode.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/Timer.h"
#include "game/quiz/SelectionModeGameArea.h"

namespace game {

void GameSelectionMode::StartNewGameSession(const std::shared_ptr<NewModeGameSession>& session) {
    area_ = CreateArea<SelectionModeGameArea>(*session, areaContainer.Get());
    SelectionModeGameArea* a = area_.Get();
    if (!a) return;
    a->SetAnswer(levelInfo().Answer);
    a->SetPrefabs(correctPrefab, wrongPrefab);
    if (engine::Text* t = description.Get()) t->SetText(levelInfo().Question);
    if (!levelInfo().Options.empty()) {
        Timer::Schedule(
            INTRO_DELAY, [this] { Intro(0); }, this);
    } else {
        isIntroFinish_ = true;
        Timer::Schedule(
            UNBLOCK_DELAY,
            [this] {
                if (SelectionModeGameArea* area = area_.Get()) area->SetBlock(false);
            },
            this);
    }
}

// With three options the calls are Intro(0), Intro(1) and Intro(2), each opening one option, and
// Intro(3), which falls through to the closing part. The 3 s wait starts when the area reports the
// option done, not when it begins to open.
void GameSelectionMode::Intro(size_t step) {
    SelectionModeGameArea* a = area_.Get();
    if (!a) return;
    const auto& options = levelInfo().Options;
    if (step < options.size()) {
        ChangeDescription(options[step]);
        // The area holds this callback, so it keeps a Ref and checks it instead of relying on a
        // raw this.
        a->IntroOption(step, [self = engine::Ref<GameSelectionMode>(this), step] {
            if (GameSelectionMode* game = self.Get())
                Timer::Schedule(
                    STEP_SECONDS, [game, step] { game->Intro(step + 1); }, game);
        });
        return;
    }
    isIntroFinish_ = true;
    a->CloseAll([self = engine::Ref<GameSelectionMode>(this)] {
        GameSelectionMode* game = self.Get();
        if (!game) return;
        // Unblocking waits for CloseAll to report back, so no tap is taken while the options are
        // still closing.
        if (SelectionModeGameArea* area = game->area_.Get()) area->SetBlock(false);
        game->ChangeDescription(game->levelInfo().Question);
    });
}

void GameSelectionMode::ChangeDescription(const std::string& text) {
    engine::Text* label = description.Get();
    if (!label) return;
    engine::Ref<engine::Text> ref(label);
    engine::Sequence* change = engine().Get<engine::TweenManager>().NewSequence();
    // The text is swapped at alpha 0, between fade-out and fade-in. The callback runs 0.5 s later,
    // hence the Ref to the label and the copy of the string.
    change->Append(engine::TweenAlpha(*label, 0, TEXT_OUT_SECONDS))
        ->AppendCallback([ref, text] {
            if (ref) ref->SetText(text);
        })
        ->Append(engine::TweenAlpha(*label, 1, TEXT_IN_SECONDS))
        ->SetTarget(label->gameObject());
}

void GameSelectionMode::Describe(nlohmann::json& out) const {
    SelectionModeGameArea* a = area_.Get();
    // No stored phase exists: a missing or decided area reads as over, a blocked one as intro,
    // anything else as choice.
    out["phase"] = !a || a->decided() ? "over" : a->blocked() ? "intro" : "choice";
    out["timeLeft"] = 0;
    out["regions"] = nlohmann::json::array();
    auto& list = out["options"] = nlohmann::json::array();
    if (!a) return;
    engine::Engine* e = engine::Engine::Current();
    const float height = e ? static_cast<float>(e->Get<engine::Platform>().ScreenHeight()) : 0;
    for (const auto& option : a->options) {
        if (!option) continue;
        const engine::RectTransform& rt = option->transform();
        // The option's centre relative to its pivot: a 200 × 100 option with pivot (0, 0) gives
        // (100, 50), and a centred pivot gives (0, 0).
        const engine::Vec2 local = (engine::Vec2{0.5f, 0.5f} - rt.pivot) * rt.size();
        const engine::Vec2 s = engine::RectTransformUtility::WorldToScreenPoint(nullptr, rt.TransformPoint(local));
        // Screen points count y from the bottom, the output from the top, rounded to hundredths:
        // height 1920 and s.y 1500 give 420.
        list.push_back({{"x", std::round(static_cast<double>(s.x) * 100) / 100},
                        {"y", std::round(static_cast<double>(height - s.y) * 100) / 100},
                        {"answer", option->IsTheAnswer},
                        {"blocked", option->IsBlocked}});
    }
}

}  // namespace game
