#include "app/FrameTimeOverlay.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using app::FrameTimeOverlay;
using Clock = FrameTimeOverlay::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(FrameTimeOverlay, ShowsTheMeanAndLongestFrameOfEachHalfSecondAndTheRate) {
    casebook::test::TestEngine te;
    FrameTimeOverlay overlay(te.engine());
    engine::GameObject* box = te->scenes().persistent().FindByPath(FrameTimeOverlay::NODE_NAME);
    ASSERT_NE(box, nullptr);
    auto* label = box->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    // It lets every touch through to the game.
    ASSERT_NE(box->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FALSE(box->GetComponent<engine::CanvasGroup>()->blocksRaycasts);

    // The first frame (the start, 100 ms) is not counted; the box waits for a whole period.
    Clock::time_point now = Clock::time_point{} + std::chrono::seconds(5);
    overlay.Record(milliseconds(100), now);
    EXPECT_EQ(overlay.text(), "frame time: waiting");
    // Thirty frames 1/60 s apart: 2 ms each but one of 9 ms.
    const auto sixtieth = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    for (int i = 0; i < 30; ++i) {
        now += sixtieth;
        overlay.Record(i == 7 ? milliseconds(9) : milliseconds(2), now);
        if (i < 29) {
            EXPECT_EQ(overlay.text(), "frame time: waiting") << i;
        }
    }
    EXPECT_EQ(overlay.text(), "2.2 ms, max 9.0 ms\n60 frames/s");
    EXPECT_EQ(label->text, overlay.text());

    // The next period starts afresh: ten slow frames of 20.4 ms, 50 ms apart.
    for (int i = 0; i < 10; ++i) {
        now += milliseconds(50);
        overlay.Record(microseconds(20400), now);
    }
    EXPECT_EQ(overlay.text(), "20.4 ms, max 20.4 ms\n20 frames/s");
    EXPECT_EQ(label->text, overlay.text());
}

}  // namespace
