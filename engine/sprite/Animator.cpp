/*
 * Plays frame animations as a small state machine. The readers at the top turn template JSON into
 * parameters, states and transitions; the component keeps the live parameter values, the current
 * state, its elapsed time, frame and completed cycles. An Update enters a first state if there is
 * none, takes at most one transition, then advances the time and steps through the frames that
 * have passed, firing their events. An event method may change the state or destroy the component,
 * so Update and FireEvents check for both before they go on.
 */
#include "engine/sprite/Animator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Null for an absent member, in which case the readers leave the default in place.
const Json* Member(const Json& j, const char* name) {
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

void RequireObject(const Json& j, FieldReadContext& ctx, const char* what) {
    if (!j.is_object()) ctx.Fail(std::string("expected an object describing ") + what);
}

// `j` must be an object, which is why RequireObject runs first: iterators of other JSON values
// have no keys.
void CheckMembers(const Json& j, std::initializer_list<const char*> allowed, FieldReadContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) ctx.Fail("unknown member '" + it.key() + "'");
    }
}

}  // namespace

// `out` is reset first so that nothing of an earlier value survives. Live values are floats, so a
// default of true or false is stored as 1 or 0. Checking the name last catches a missing and an
// empty one alike.
void FieldTraits<AnimatorParameter>::Read(const Json& j, AnimatorParameter& out, FieldReadContext& ctx) {
    RequireObject(j, ctx, "a parameter");
    CheckMembers(j, {"name", "type", "default"}, ctx);
    out = {};
    if (const Json* m = Member(j, "name")) json_read::Read(*m, out.name, ctx);
    if (const Json* m = Member(j, "type")) FieldTraits<AnimatorParameterType>::Read(*m, out.type, ctx);
    if (const Json* m = Member(j, "default")) {
        if (m->is_boolean()) {
            out.defaultValue = m->get<bool>() ? 1.0f : 0.0f;
        } else {
            json_read::Read(*m, out.defaultValue, ctx);
        }
    }
    if (out.name.empty()) ctx.Fail("a parameter needs a \"name\"");
}

// Event frames count from 0: a state with 4 frames fires events for frames 0 to 3, and an event on
// another frame stays silent.
void FieldTraits<AnimatorState>::Read(const Json& j, AnimatorState& out, FieldReadContext& ctx) {
    RequireObject(j, ctx, "a state");
    CheckMembers(j, {"name", "frames", "frameRate", "loop", "events"}, ctx);
    out = {};
    if (const Json* m = Member(j, "name")) json_read::Read(*m, out.name, ctx);
    if (const Json* m = Member(j, "frames"))
        FieldTraits<std::vector<std::shared_ptr<Sprite>>>::Read(*m, out.frames, ctx);
    if (const Json* m = Member(j, "frameRate")) json_read::Read(*m, out.frameRate, ctx);
    if (const Json* m = Member(j, "loop")) json_read::Read(*m, out.loop, ctx);
    if (const Json* m = Member(j, "events")) {
        if (!m->is_array()) ctx.Fail("\"events\" is an array");
        for (const Json& e : *m) {
            RequireObject(e, ctx, "an animation event");
            CheckMembers(e, {"frame", "method"}, ctx);
            AnimationEvent ev;
            if (const Json* f = Member(e, "frame")) json_read::Read(*f, ev.frame, ctx);
            if (const Json* f = Member(e, "method")) json_read::Read(*f, ev.method, ctx);
            out.events.push_back(ev);
        }
    }
    if (out.name.empty()) ctx.Fail("a state needs a \"name\"");
}

// An absent "from" stays empty, which TryTransition takes as any state. The target's name cannot
// be checked against the states here, because just the one transition is at hand.
void FieldTraits<AnimatorTransition>::Read(const Json& j, AnimatorTransition& out, FieldReadContext& ctx) {
    RequireObject(j, ctx, "a transition");
    CheckMembers(j, {"from", "to", "conditions", "exitTime"}, ctx);
    out = {};
    if (const Json* m = Member(j, "from")) json_read::Read(*m, out.from, ctx);
    if (const Json* m = Member(j, "to")) json_read::Read(*m, out.to, ctx);
    if (const Json* m = Member(j, "exitTime")) json_read::Read(*m, out.exitTime, ctx);
    if (const Json* m = Member(j, "conditions")) {
        if (!m->is_array()) ctx.Fail("\"conditions\" is an array");
        for (const Json& c : *m) {
            RequireObject(c, ctx, "a condition");
            CheckMembers(c, {"parameter", "mode", "value"}, ctx);
            AnimatorCondition cond;
            if (const Json* f = Member(c, "parameter")) json_read::Read(*f, cond.parameter, ctx);
            if (const Json* f = Member(c, "mode")) FieldTraits<AnimatorConditionMode>::Read(*f, cond.mode, ctx);
            if (const Json* f = Member(c, "value")) json_read::Read(*f, cond.threshold, ctx);
            out.conditions.push_back(cond);
        }
    }
    if (out.to.empty()) ctx.Fail("a transition needs a \"to\" state");
}

// Starts the live values over from the declared defaults, dropping whatever was set before.
void Animator::Awake() {
    values_.clear();
    for (const AnimatorParameter& p : parameters) values_.push_back({p.name, p.type, p.defaultValue});
}

// The pointer goes into values_ and may dangle once Set adds a name. Among duplicate names the
// first one counts.
Animator::Value* Animator::FindValue(const std::string& name) {
    for (Value& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

// An undeclared name is added as a Float, so transitions do not reset it as they do a trigger.
void Animator::Set(const std::string& name, float value) {
    if (Value* v = FindValue(name)) {
        v->value = value;
    } else {
        values_.push_back({name, AnimatorParameterType::Float, value});
    }
}

// An unknown name reads as 0, so an If condition on it fails and an IfNot condition holds.
float Animator::Get(const std::string& name) const {
    for (const Value& v : values_)
        if (v.name == name) return v.value;
    return 0;
}

// The bounds check covers a negative index, meaning no state, as well as a list that has shrunk.
// The reference may point into `states`, so copy the name before changing that list.
const std::string& Animator::currentStateName() const {
    static const std::string none;
    return state_ >= 0 && state_ < static_cast<int>(states.size()) ? states[static_cast<size_t>(state_)].name : none;
}

// Playing the current state restarts it. The first state with the name is taken, and an unknown
// name changes nothing.
bool Animator::Play(const std::string& state) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) {
            Enter(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// The length is frames over rate: 4 frames at 10 per second finish at 0.4 s, so the last frame
// gets its full time. A rate of zero or less gives length 0, which is finished at once.
bool Animator::isFinished() const {
    if (state_ < 0) return false;
    const AnimatorState& s = states[static_cast<size_t>(state_)];
    if (s.loop) return false;
    float length = s.frameRate > 0 ? static_cast<float>(s.frames.size()) / s.frameRate : 0;
    return time_ >= length;
}

// The sprite is shown before the events of frame 0 run, because a handler may enter another state,
// whose sprite must not be overwritten afterwards.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    frame_ = 0;
    cycles_ = 0;
    ShowFrame();
    FireEvents(0);
}

// Image is used only when there is no SpriteRenderer. A state without frames leaves the present
// sprite alone.
void Animator::ShowFrame() {
    if (state_ < 0) return;
    const AnimatorState& s = states[static_cast<size_t>(state_)];
    if (s.frames.empty()) return;
    const auto& sprite = s.frames[static_cast<size_t>(std::clamp(frame_, 0, static_cast<int>(s.frames.size()) - 1))];
    if (auto* r = GetComponent<SpriteRenderer>()) {
        r->sprite = sprite;
    } else if (auto* img = GetComponent<Image>()) {
        img->sprite = sprite;
    }
}

void Animator::FireEvents(int frame) {
    if (state_ < 0) return;
    int state = state_;
    // Copy: an event handler may change states or the state list.
    std::vector<AnimationEvent> events = states[static_cast<size_t>(state)].events;
    // Tells after each handler whether this component still exists; members may be read only once
    // that is known.
    Ref<Animator> self(this);
    for (const AnimationEvent& e : events) {
        if (e.frame != frame) continue;
        if (ComponentRegistry::Global().InvokeMethod(*gameObject(), e.method) == 0) {
            log::Warning("Animator on '{}': no component method '{}'", gameObject()->name(), e.method);
        }
        // After a state change the remaining events belong to a state that is no longer playing.
        if (!self || state_ != state) return;
    }
}

// Takes the first transition in list order whose source, exit time and conditions all fit; a later
// one is not considered, even if it fits too.
bool Animator::TryTransition() {
    if (state_ < 0) return false;
    const std::string& current = states[static_cast<size_t>(state_)].name;
    for (const AnimatorTransition& t : transitions) {
        bool anyState = t.from.empty() || t.from == "any";
        // An any-state transition skips its own target, or it would restart that state in every
        // Update while its conditions hold. One with a named source may lead back to the same
        // state.
        if (anyState ? t.to == current : t.from != current) continue;
        if (t.exitTime) {
            bool loop = states[static_cast<size_t>(state_)].loop;
            // A looping state must complete one cycle first, a non-looping one must reach its end.
            if (loop ? cycles_ < 1 : !isFinished()) continue;
        }
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            float v = Get(c.parameter);
            switch (c.mode) {
                case AnimatorConditionMode::If: ok = v != 0; break;
                case AnimatorConditionMode::IfNot: ok = v == 0; break;
                case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
                case AnimatorConditionMode::NotEquals: ok = v != c.threshold; break;
                case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
                case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            }
            if (!ok) break;
        }
        if (!ok) continue;
        // Triggers are used up by the transition that reads them.
        for (const AnimatorCondition& c : t.conditions)
            if (Value* v = FindValue(c.parameter); v && v->type == AnimatorParameterType::Trigger) v->value = 0;
        // Play runs the events of frame 0, so the triggers are cleared before it: one that a
        // handler sets stays set for a later Update. An unknown target still counts as a
        // transition taken.
        if (!Play(t.to)) log::Warning("Animator on '{}': no state '{}'", gameObject()->name(), t.to);
        return true;
    }
    return false;
}

void Animator::Update() {
    if (states.empty()) return;
    Ref<Animator> self(this);
    // The first state in the list stands in when the default is empty or unknown.
    if (state_ < 0 && (defaultState.empty() || !Play(defaultState))) Enter(0);
    if (!self) return;
    TryTransition();
    if (!self || state_ < 0) return;
    const AnimatorState& s = states[static_cast<size_t>(state_)];
    int n = static_cast<int>(s.frames.size());
    if (n == 0 || s.frameRate <= 0) return;
    float dt = (unscaledTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime()) * speed;
    time_ += dt;
    // time_ is not wrapped at the end of a cycle, so the index counts across cycles: 4 frames at
    // 10 per second give index 5 after 0.55 s, which is cycle 1, frame 1. The small addend keeps a
    // rounded product such as 2.99999 from falling back to 2.
    int index = static_cast<int>(std::floor(time_ * s.frameRate + 1e-4f));
    int state = state_;
    // Step through every frame entered since last time so no event is skipped.
    for (int guard = 0; guard < 4 * n; ++guard) {
        // One Update steps through at most four cycles. After a longer pause the rest follows in
        // later Updates, because time_ keeps the full amount.
        int absolute = cycles_ * n + frame_;
        if (absolute >= index) break;
        // A non-looping state stays on its last frame while time_ runs on, which isFinished relies
        // on.
        if (!s.loop && frame_ == n - 1) break;
        ++frame_;
        if (frame_ >= n) {
            frame_ = 0;
            ++cycles_;
        }
        FireEvents(frame_);
        if (!self || state_ != state) return;
    }
    // The sprite changes once, to the frame reached, after the events of the frames passed. If a
    // handler entered another state, the return above leaves the sprite that Enter has shown.
    ShowFrame();
}

}  // namespace engine
