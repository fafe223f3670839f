#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace host {

// The desktop host's stand-in for a full-screen advertisement: a backdrop over every
// dialog saying "Test ad", a countdown on real time (game time is frozen while it shows)
// and a close button. Closing it reports whether the countdown had finished.
class TestAdView final : public engine::Component {
public:
    static constexpr const char* NODE_NAME = "DevHostTestAd";
    static constexpr double COUNTDOWN_SECONDS = 5.0;

    // Called once when the countdown ends.
    using Finished = std::function<void()>;
    // Called once when the player closes the ad; `watched` tells whether it ran to its end.
    using Closed = std::function<void(bool watched)>;

    // Shows an ad for `viewId`; `rewarded` ads promise a reward at the countdown's end.
    static TestAdView* Show(engine::Engine& engine, int viewId, bool rewarded, Finished onFinished, Closed onClosed);

    int viewId() const { return viewId_; }
    bool rewarded() const { return rewarded_; }
    bool finished() const { return finished_; }
    // Whole seconds left on the countdown, rounded up.
    int secondsLeft() const;
    // What the close button does.
    void Close();

protected:
    void Update() override;

private:
    void Build();
    void RefreshLabel();

    int viewId_ = 0;
    bool rewarded_ = false;
    bool finished_ = false;
    bool closed_ = false;
    double shownAt_ = 0;
    Finished onFinished_;
    Closed onClosed_;
    engine::Text* countdown_ = nullptr;
};

}  // namespace host
