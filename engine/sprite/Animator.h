#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Sprite;

enum class AnimatorParameterType { Int, Bool, Trigger, Float };
enum class AnimatorConditionMode { If, IfNot, Equals, NotEquals, Greater, Less };

// A parameter the state machine reads; set from code.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    float defaultValue = 0;
};

// Calls the registered method `method` of the node's components when frame `frame` shows.
struct AnimationEvent {
    int frame = 0;
    std::string method;
};

// A state: sprite frames shown at a frame rate, once or looping.
struct AnimatorState {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> frames;
    float frameRate = 12;
    bool loop = true;
    std::vector<AnimationEvent> events;
};

// One test on a parameter (If / IfNot for bools and triggers, comparisons for numbers).
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// Moves from `from` ("" or "any": from every other state) to `to` when every condition
// holds, and with exitTime only once the current state has played to its end.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool exitTime = false;
};

template <>
struct FieldTraits<AnimatorParameter> {
    static void Read(const Json& j, AnimatorParameter& out, FieldReadContext& ctx);
    static void Copy(const AnimatorParameter& src, AnimatorParameter& dst, const CloneMap&) { dst = src; }
};
template <>
struct FieldTraits<AnimatorState> {
    static void Read(const Json& j, AnimatorState& out, FieldReadContext& ctx);
    static void Copy(const AnimatorState& src, AnimatorState& dst, const CloneMap&) { dst = src; }
};
template <>
struct FieldTraits<AnimatorTransition> {
    static void Read(const Json& j, AnimatorTransition& out, FieldReadContext& ctx);
    static void Copy(const AnimatorTransition& src, AnimatorTransition& dst, const CloneMap&) { dst = src; }
};

// A small state machine that switches the sprite of the node's sprite renderer or image
// frame by frame, takes transitions when its int, bool, float and trigger parameters say
// so, and fires animation events that call registered component methods by name.
class Animator : public Component {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
    float speed = 1;
    bool unscaledTime = false;

    void SetInteger(const std::string& name, int value) { Set(name, static_cast<float>(value)); }
    int GetInteger(const std::string& name) const { return static_cast<int>(Get(name)); }
    void SetBool(const std::string& name, bool value) { Set(name, value ? 1.0f : 0.0f); }
    bool GetBool(const std::string& name) const { return Get(name) != 0; }
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    float GetFloat(const std::string& name) const { return Get(name); }
    void SetTrigger(const std::string& name) { Set(name, 1); }
    void ResetTrigger(const std::string& name) { Set(name, 0); }

    // Switches to a state at once (from its first frame); false when there is none.
    bool Play(const std::string& state);
    const std::string& currentStateName() const;
    int currentFrame() const { return frame_; }
    // Whether a non-looping state has shown its last frame for its full time.
    bool isFinished() const;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Value {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    void Set(const std::string& name, float value);
    float Get(const std::string& name) const;
    Value* FindValue(const std::string& name);
    void Enter(int state);
    void ShowFrame();
    void FireEvents(int frame);
    bool TryTransition();

    std::vector<Value> values_;
    int state_ = -1;
    int frame_ = 0;
    float time_ = 0;
    int cycles_ = 0;
};

}  // namespace engine

CASEBOOK_ENUM_NAMES(engine::AnimatorParameterType, "int", "bool", "trigger", "float");
CASEBOOK_ENUM_NAMES(engine::AnimatorConditionMode, "if", "ifNot", "equals", "notEquals", "greater", "less");
