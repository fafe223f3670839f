/*
 * Turns a list of story steps into one tween sequence and ends the scene when that sequence
 * completes. The steps come from JSON through FieldTraits, which rejects malformed ones while
 * loading. Start first puts the nodes into their initial look, then inserts a tween or a callback
 * for each step at its own time, so steps may overlap and need not be listed in time order.
 * Completion, natural or through Skip, leads to Finish, which notifies the listener and then hands
 * over or removes the node.
 */
#include "game/story/StoryTimeline.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/story/UiParticles.h"

namespace game {

namespace {
using Action = StoryStep::Action;

struct ActionName {
    std::string_view name;
    Action action;
};
// The spellings accepted for "action" in the data. An action added to the enum also needs a row
// here, or no step can name it.
constexpr ActionName ACTIONS[] = {
    {"fade", Action::Fade},     {"move", Action::Move}, {"scale", Action::Scale},
    {"rotate", Action::Rotate}, {"type", Action::Type}, {"show", Action::Show},
    {"hide", Action::Hide},     {"play", Action::Play}, {"stop", Action::Stop},
};

// The alpha a fade step moves: the node's group when it has one, else its graphic.
void SetAlpha(engine::GameObject& node, float alpha) {
    // The group comes first, as in FadeTween. Both must pick the same target, or a start value
    // would be set on one alpha while the tween moves the other.
    if (auto* group = node.GetComponent<engine::CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = node.GetComponent<engine::Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

// Returns null when the node has neither a group nor a graphic; Start then inserts nothing for
// that step.
engine::Tween* FadeTween(engine::GameObject& node, float end, float duration) {
    if (auto* group = node.GetComponent<engine::CanvasGroup>()) return engine::TweenAlpha(*group, end, duration);
    if (auto* graphic = node.GetComponent<engine::Graphic>()) return engine::TweenAlpha(*graphic, end, duration);
    return nullptr;
}

// One number serves for both axes, so a scale of [1.2] becomes (1.2, 1.2), while [3, 5] stays (3,
// 5).
engine::Vec2 Pair(const std::vector<float>& v) {
    if (v.empty()) return {};
    return {v[0], v.size() > 1 ? v[1] : v[0]};
}

// Reaches every emitter below the node. Stop is called without its clear argument, so sparks
// already in the air live out their time.
void SetParticles(engine::GameObject& node, bool play) {
    for (UiParticles* p : node.GetComponentsInChildren<UiParticles>(true)) {
        if (play) {
            p->Play();
        } else {
            p->Stop();
        }
    }
}

// Accepts 4, [4] or [4, 8] and always yields a list of one or two numbers, which is what Pair and
// the [0] accesses expect.
std::vector<float> ReadValues(const engine::Json& j, engine::FieldReadContext& ctx) {
    std::vector<float> out;
    if (j.is_number()) {
        out.push_back(j.get<float>());
    } else if (j.is_array() && (j.size() == 1 || j.size() == 2)) {
        for (const auto& v : j) {
            if (!v.is_number()) ctx.Fail("expected a number or [x, y]");
            out.push_back(v.get<float>());
        }
    } else {
        ctx.Fail("expected a number or [x, y]");
    }
    return out;
}
}  // namespace

// A positive length wins over the steps. Otherwise the latest end counts, not the last entry:
// steps at 1 lasting 2 and at 2 lasting 0.5 give 3.
float StoryTimeline::TotalLength() const {
    float end = length;
    if (end <= 0) {
        for (const StoryStep& s : steps) end = std::max(end, s.at + s.duration);
    }
    return end;
}

// Applies each "from" at the start of the timeline, not when its step begins. A node that fades in
// at second 2 is therefore already transparent before then. If two steps give the same property of
// one node a "from", the later one in the list stays.
void StoryTimeline::ApplyStartValues() {
    for (const StoryStep& s : steps) {
        engine::GameObject* node = s.node.Get();
        if (!node) continue;
        // Cleared even without a "from", so the label's authored text does not show before its
        // typing starts.
        if (s.action == Action::Type) {
            if (auto* label = node->GetComponent<engine::Text>()) label->text.clear();
        }
        if (s.from.empty()) continue;
        engine::RectTransform& rt = node->transform();
        switch (s.action) {
            case Action::Fade: SetAlpha(*node, s.from[0]); break;
            case Action::Move: rt.anchoredPosition = Pair(s.from); break;
            case Action::Scale: rt.localScale = Pair(s.from); break;
            case Action::Rotate: rt.localRotation = s.from[0]; break;
            default: break;
        }
    }
}

// The start values go in before the sequence is built. Steps whose node no longer exists are
// skipped, yet their times still count in TotalLength.
void StoryTimeline::Start() {
    ApplyStartValues();
    engine::Sequence* sequence = engine().Get<engine::TweenManager>().NewSequence();
    for (const StoryStep& s : steps) {
        engine::GameObject* node = s.node.Get();
        if (!node) continue;
        engine::RectTransform& rt = node->transform();
        // The callbacks below run later, when the node may be gone, so they capture this Ref
        // instead of the raw pointer.
        engine::Ref<engine::GameObject> target = node;
        engine::Tween* tween = nullptr;
        switch (s.action) {
            case Action::Fade: tween = s.to.empty() ? nullptr : FadeTween(*node, s.to[0], s.duration); break;
            case Action::Move:
                tween = s.to.empty() ? nullptr : engine::TweenAnchorPos(rt, Pair(s.to), s.duration);
                break;
            case Action::Scale: tween = s.to.empty() ? nullptr : engine::TweenScale(rt, Pair(s.to), s.duration); break;
            case Action::Rotate: tween = s.to.empty() ? nullptr : engine::TweenRotation(rt, s.to[0], s.duration); break;
            case Action::Type:
                if (auto* label = node->GetComponent<engine::Text>())
                    tween = engine::TweenTypewriter(*label, s.text, s.duration);
                break;
            case Action::Show:
            case Action::Hide: {
                bool show = s.action == Action::Show;
                // Showing and hiding happen at one instant; a duration on such a step only
                // lengthens the timeline.
                sequence->InsertCallback(s.at, [target, show] {
                    if (auto* n = target.Get()) n->SetActive(show);
                });
                break;
            }
            case Action::Play:
            case Action::Stop: {
                bool play = s.action == Action::Play;
                sequence->InsertCallback(s.at, [target, play] {
                    if (auto* n = target.Get()) SetParticles(*n, play);
                });
                break;
            }
        }
        if (tween) {
            // An "ease" given for a typewriter step has no effect, since it is not passed on.
            if (s.action != Action::Type) tween->SetEase(s.ease);
            sequence->Insert(s.at, tween);
        }
    }
    float total = TotalLength();
    // An empty callback marks the end, so the sequence lasts the full length: with length 5 and
    // the last tween ending at 3, it waits two more seconds before completing.
    if (total > 0) sequence->InsertCallback(total, [] {});
    engine::Ref<StoryTimeline> self = this;
    sequence->SetUpdate(unscaledTime)->SetTarget(engine::Ref<engine::Object>(this))->OnComplete([self] {
        if (auto* timeline = self.Get()) timeline->Finish();
    });
    sequence_ = sequence;
    playing_ = true;
}

// Does nothing before Start, when there is no sequence yet, or after Finish has cleared playing_.
// Otherwise completing the sequence also triggers Finish through its OnComplete.
void StoryTimeline::Skip() {
    if (auto* sequence = sequence_.Get(); sequence && playing_) sequence->Complete();
}

void StoryTimeline::Finish() {
    // Both flags change before onFinished runs, so a listener that asks already sees the timeline
    // as finished.
    playing_ = false;
    finished_ = true;
    // The listener may destroy this timeline. The Ref shows that afterwards, before destroyAtEnd
    // or the node is touched.
    engine::Ref<StoryTimeline> self = this;
    if (onFinished) onFinished();
    if (!self || !destroyAtEnd) return;
    engine::GameObject* node = gameObject();
    // A node already on its way out must not be handed over a second time.
    if (node->isDestroying()) return;
    // A result of 0 means no component took the call, so the node is removed directly. When a
    // StoryEnding answers, it removes the node itself and runs its Completion.
    if (engine::ComponentRegistry::Global().InvokeMethod(*node, "Destroy") == 0) engine::GameObject::Destroy(node);
}

}  // namespace game

// Reads one step and rejects unknown members, so a typing error in the data is reported instead of
// ignored. The code relies on Fail not returning: after an unknown action, the next line would
// otherwise dereference the end iterator.
void engine::FieldTraits<game::StoryStep>::Read(const Json& j, game::StoryStep& out, FieldReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a step object");
    // Starts from defaults, so members absent from the JSON do not keep values from an earlier
    // read.
    out = game::StoryStep{};
    bool hasAction = false;
    for (const auto& [key, value] : j.items()) {
        if (key == "node") {
            FieldTraits<Ref<GameObject>>::Read(value, out.node, ctx);
        } else if (key == "action") {
            std::string name = json_read::ReadString(value, ctx);
            auto it = std::find_if(std::begin(game::ACTIONS), std::end(game::ACTIONS),
                                   [&](const game::ActionName& a) { return a.name == name; });
            if (it == std::end(game::ACTIONS)) ctx.Fail("unknown step action \"" + name + "\"");
            out.action = it->action;
            hasAction = true;
        } else if (key == "at") {
            json_read::Read(value, out.at, ctx);
        } else if (key == "duration") {
            json_read::Read(value, out.duration, ctx);
        } else if (key == "to") {
            out.to = game::ReadValues(value, ctx);
        } else if (key == "from") {
            out.from = game::ReadValues(value, ctx);
        } else if (key == "text") {
            json_read::Read(value, out.text, ctx);
        } else if (key == "ease") {
            std::string name = json_read::ReadString(value, ctx);
            bool found = false;
            // Ease names are matched against the engine's own list, so the enum values must run
            // from 0 to EASE_COUNT - 1 without gaps.
            for (int i = 0; i < EASE_COUNT && !found; ++i) {
                if (Easing::Name(static_cast<Ease>(i)) == name) {
                    out.ease = static_cast<Ease>(i);
                    found = true;
                }
            }
            if (!found) ctx.Fail("unknown ease \"" + name + "\"");
        } else {
            ctx.Fail("unknown step member \"" + key + "\"");
        }
    }
    // These checks wait until all members are read, because the action and its values may come in
    // either order.
    if (!hasAction) ctx.Fail("a step needs an action");
    if (!out.node.Get()) ctx.Fail("a step needs a node");
    bool needsValue = out.action == game::StoryStep::Action::Fade || out.action == game::StoryStep::Action::Move ||
                      out.action == game::StoryStep::Action::Scale || out.action == game::StoryStep::Action::Rotate;
    if (needsValue && out.to.empty()) ctx.Fail("this step needs a \"to\" value");
}

// The plain assignment leaves dst.node referring to the source's node. The second copy passes that
// reference through the clone map, so a cloned timeline can drive its own nodes rather than those
// of the original.
void engine::FieldTraits<game::StoryStep>::Copy(const game::StoryStep& src, game::StoryStep& dst, const CloneMap& map) {
    dst = src;
    FieldTraits<Ref<GameObject>>::Copy(src.node, dst.node, map);
}
