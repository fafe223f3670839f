// One engine frame of a busy screen: 500 nodes a few levels deep, each with a small
// component that works in Update, and 50 running tweens, on the headless backend.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

// Trivial per-frame work, like a scrolling strip or a spinning wheel.
class Drifter final : public Component {
public:
    float phase = 0;

protected:
    void Update() override {
        phase += engine().time().deltaTime();
        if (phase > 1) phase -= 1;
        transform().localRotation = phase * 360.0f;
    }
};

constexpr int NODES = 500;
constexpr int TWEENS = 50;
constexpr int BRANCHING = 5;

struct Scene {
    std::unique_ptr<Engine> engine;
    std::vector<GameObject*> nodes;
};

Scene Build(bool withTweens) {
    Scene s;
    EngineOptions options;
    options.backend = std::make_unique<HeadlessBackend>(Vec2i{1080, 1920});
    s.engine = std::make_unique<Engine>(std::move(options));
    // Nodes in a 5-ary tree under 5 roots: four levels deep.
    for (int i = 0; i < NODES; ++i) {
        GameObject* parent = i < BRANCHING ? nullptr : s.nodes[(i - BRANCHING) / BRANCHING];
        GameObject* node = GameObject::Create("Node" + std::to_string(i), parent);
        node->AddComponent<Drifter>();
        s.nodes.push_back(node);
    }
    if (withTweens) {
        TweenManager& tweens = s.engine->Get<TweenManager>();
        // Mostly single endless tweens, some endless sequences, as on a screen with attention loops.
        for (int i = 0; i < TWEENS; ++i) {
            RectTransform& r = s.nodes[static_cast<size_t>(i * 7 % NODES)]->transform();
            if (i % 5 == 0) {
                Sequence* seq = tweens.NewSequence();
                seq->Append(TweenScale(r, 1.1f, 0.2f))
                    ->Append(TweenScale(r, 1, 0.2f))
                    ->AppendInterval(0.5f)
                    ->SetLoops(-1);
            } else if (i % 2 == 0) {
                TweenAnchorPosY(r, 50, 1.0f + 0.01f * static_cast<float>(i))
                    ->SetRelative()
                    ->SetLoops(-1, LoopType::Yoyo);
            } else {
                TweenScale(r, 1.2f, 0.7f)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo)->SetUpdate(true);
            }
        }
    }
    s.engine->RunFrames(2);
    return s;
}

void RunFrames(benchmark::State& state, bool withTweens) {
    Scene s = Build(withTweens);
    for (auto _ : state) {
        s.engine->manualClock()->Advance(Engine::MANUAL_FRAME_SECONDS);
        s.engine->Frame();
    }
    state.SetItemsProcessed(state.iterations());
}

// The figure asked for: one frame with 500 updating nodes and 50 running tweens.
void BM_Frame_500Nodes_50Tweens(benchmark::State& state) { RunFrames(state, true); }
// The same scene without tweens, as the floor the tween step adds to.
void BM_Frame_500Nodes_NoTweens(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_Frame_500Nodes_50Tweens);
BENCHMARK(BM_Frame_500Nodes_NoTweens);

}  // namespace
