#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace game {

// The ending scene of a chapter: its animation removes it when it ends, and then hands
// over to what comes next (the win dialog). Once its payoff has played a tap closes it: the
// scene fades out, still taking every tap, and only then hands over, so the closing tap
// (or a second one) never lands on the dialog that opens next.
class StoryEnding : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float CLOSE_SECONDS = 0.5f;

    // Runs once, after the scene has been removed.
    std::function<void()> Completion;
    // Seconds before a tap may close the scene: its story text and stamp play first.
    float skipAfter = 1.0f;

    // Removes the ending scene, then runs Completion when set; later calls do nothing.
    virtual void Destroy();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool isDone() const { return done_; }
    // A tap has closed the scene and it is fading out.
    bool isClosing() const { return closing_; }

protected:
    void Start() override;

private:
    double startedAt_ = 0;
    bool done_ = false;
    bool closing_ = false;
};

}  // namespace game
