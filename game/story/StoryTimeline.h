#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Easing.h"

namespace engine {
class Sequence;
}

namespace game {

// One step of a story animation: what happens to which node, when and how long.
struct StoryStep {
    enum class Action { Fade, Move, Scale, Rotate, Type, Show, Hide, Play, Stop };

    engine::Ref<engine::GameObject> node;
    Action action = Action::Fade;
    float at = 0;  // seconds from the start of the timeline
    float duration = 0;
    std::vector<float> to;    // the end value: one number, or x and y
    std::vector<float> from;  // optional start value, set when the timeline starts
    std::string text;         // the text a typewriter step reveals
    engine::Ease ease = engine::DEFAULT_EASE;
};

// Plays a little scripted animation from data (ending scenes, synopsis cards): fades,
// moves, scales, turns, typed lines, nodes shown and hidden, sparks set off. When the
// last step ends it calls "Destroy" on the components of its node that offer it (a
// story ending hands over to what comes next that way), or removes the node itself.
class StoryTimeline : public engine::Component {
public:
    std::vector<StoryStep> steps;
    // Seconds the timeline lasts; 0: until the last step ends.
    float length = 0;
    bool unscaledTime = false;
    // false: the node stays when the timeline ends.
    bool destroyAtEnd = true;

    // The timeline's length as it will play.
    float TotalLength() const;
    bool isPlaying() const { return playing_; }
    bool isFinished() const { return finished_; }
    // Jumps to the end, as if every step had played.
    void Skip();
    // Runs once when the last step has ended, before the node is handed over.
    std::function<void()> onFinished;

protected:
    void Start() override;

private:
    void ApplyStartValues();
    void Finish();
    engine::Ref<engine::Sequence> sequence_;
    bool playing_ = false;
    bool finished_ = false;
};

}  // namespace game

template <>
struct engine::FieldTraits<game::StoryStep> {
    static void Read(const Json& j, game::StoryStep& out, FieldReadContext& ctx);
    static void Copy(const game::StoryStep& src, game::StoryStep& dst, const CloneMap& map);
};
