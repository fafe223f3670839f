/*
 * Journals what one engine frame calls, in order, and compares it with a fixed list; a second test
 * checks how manual clock time is cut into frames. Components, a routine and a system registered
 * for the phases all append to one list through a file-level pointer, which is set before the
 * engine is built and cleared after it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

std::vector<std::string>* g_journal = nullptr;

void Note(const std::string& s) { g_journal->push_back(s); }

class Recorder : public Component {
public:
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        // A frame may hold several fixed ticks, so only the first is noted. The flag is never
        // reset: a tick in the warm-up frame would use it up and the expected list would fail.
        if (!fixedNoted_) Note("FixedUpdate");
        fixedNoted_ = true;
    }
    void Update() override {
        Note("Update");
        if (!routineStarted_) {
            routineStarted_ = true;
            StartRoutine(Tick(this));
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    static Routine Tick(Recorder* self) {
        for (;;) {
            co_await NextFrame();
            Note("Routine");
            co_await WaitForEndOfFrame();
            Note("EndOfFrameRoutine");
        }
    }
    bool fixedNoted_ = false;
    bool routineStarted_ = false;
};

class PhaseRecorder : public EngineSystem {
public:
    void OnFramePhase(FramePhase phase) override {
        static const char* names[] = {"PointerEvents", "Tweens", "Countdowns", "Layout",
                                      "DrawList",      "Render", "EndOfFrame"};
        // The phase's value is the index, so the names must keep the enumerators' order.
        Note(names[static_cast<int>(phase)]);
    }
};

class Doomed : public Component {
public:
    void OnDestroy() override { Note("OnDestroy"); }
};

TEST(FrameOrder, EveryStepRunsInTheDocumentedOrder) {
    std::vector<std::string> journal;
    g_journal = &journal;
    {
        casebook::test::TestEngine te;
        PhaseRecorder phases;
        for (FramePhase p : {FramePhase::PointerEvents, FramePhase::Tweens, FramePhase::Countdowns, FramePhase::Layout,
                             FramePhase::DrawList, FramePhase::Render, FramePhase::EndOfFrame})
            te->AddSystem(p, &phases);
        GameObject::Create("Recorder")->AddComponent<Recorder>();
        te->RunFrames(1);  // Start, first Update; the routine begins
        GameObject* doomed = GameObject::Create("Doomed");
        doomed->AddComponent<Doomed>();
        GameObject::Destroy(doomed);
        // Drops the warm-up notes. OnDestroy is still expected afterwards, which shows that
        // Destroy waits for the end of the frame.
        journal.clear();
        te->manualClock()->Advance(0.05);  // long enough for a fixed tick
        te->Frame();
        // The recorder is declared after the engine and so dies first; the engine must not keep
        // its pointer.
        te->RemoveSystem(&phases);
    }
    g_journal = nullptr;
    const std::vector<std::string> expected{"PointerEvents",     "FixedUpdate", "Update",   "Routine",  "Tweens",
                                            "LateUpdate",        "Countdowns",  "Layout",   "DrawList", "Render",
                                            "EndOfFrameRoutine", "EndOfFrame",  "OnDestroy"};
    EXPECT_EQ(journal, expected);
}

}  // namespace

namespace {

TEST(FrameOrder, AdvancingTheManualClockCoversExactlyTheRequestedTime) {
    casebook::test::TestEngine te;
    te->Advance(2.2);
    // 2.2 s at 60 frames a second is 132 frames.
    EXPECT_EQ(te->time().frameCount(), 132);
    EXPECT_NEAR(te->time().time(), 2.2, 1e-9);
    EXPECT_NEAR(te->time().realtimeSinceStartup(), 2.2, 1e-9);
    // With the scale at zero game time stays at 2.2, while real time runs on to 2.2 + 1.0 = 3.2.
    te->time().timeScale = 0;
    te->Advance(1.0);
    EXPECT_NEAR(te->time().time(), 2.2, 1e-9);
    EXPECT_NEAR(te->time().realtimeSinceStartup(), 3.2, 1e-9);
    EXPECT_FLOAT_EQ(te->time().deltaTime(), 0.0f);
    EXPECT_NEAR(te->time().unscaledDeltaTime(), 1.0 / 60.0, 1e-6);
}

}  // namespace
