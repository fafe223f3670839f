#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace game {

// The ending scene of a chapter: its animation removes it when it ends, and then hands
// over to what comes next (the win dialog). A tap after the first moment skips ahead.
class StoryEnding : public engine::Component, public engine::IPointerClickHandler {
public:
    // Runs once, after the scene has been removed.
    std::function<void()> Completion;
    // Seconds before a tap may skip to the end (a tap at once is most likely a stray one).
    float skipAfter = 1.0f;

    // Removes the ending scene, then runs Completion when set; later calls do nothing.
    virtual void Destroy();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool isDone() const { return done_; }

protected:
    void Start() override;

private:
    double startedAt_ = 0;
    bool done_ = false;
};

}  // namespace game
