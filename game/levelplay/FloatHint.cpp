/*
 * Flies a copied token from one world position to the hinted difference, then fades and destroys
 * it. Show checks and copies the template, and Fly builds a single tween sequence for the rest,
 * about two seconds long: 1.5 of flight, 0.15 of waiting and 0.35 of fading.
 */
#include "game/levelplay/FloatHint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/GetMovePath.h"
#include "game/levelplay/AnswerPosition.h"

namespace game {

FloatHint* FloatHint::Show(engine::GameObject* canvas, engine::Vec3 from, const AnswerPosition& answerPosition,
                           std::function<void()> onComplete) {
    engine::GameObject* target = answerPosition.AnswerTransform.Get();
    engine::GameObject* original =
        canvas && target ? canvas->engine().Get<engine::Resources>().LoadPrefab(RESOURCE) : nullptr;
    // A missing canvas, target or template still runs the callback, so a caller waiting for it is
    // not left hanging.
    if (!original) {
        if (onComplete) onComplete();
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*original, canvas);
    auto* token = copy->GetComponent<FloatHint>();
    if (!token) token = copy->AddComponent<FloatHint>();
    token->Fly(from, target->transform().position(), std::move(onComplete));
    return token;
}

void FloatHint::Fly(engine::Vec3 from, engine::Vec3 to, std::function<void()> onComplete) {
    auto& rt = transform();
    rt.SetPosition(from);
    auto path = GetMovePath::GetDiamondMovePath(from, to, ParticleMoveType::LeftUpSmall);
    auto* seq = engine().Get<engine::TweenManager>().NewSequence();
    seq->SetTarget(engine::Ref<engine::Object>(this));
    seq->Append(engine::TweenPath(rt, std::move(path), FLIGHT_SECONDS)->SetEase(engine::Ease::OutCubic));
    // Joined rather than appended, so the scale changes during the flight instead of after it.
    seq->Join(engine::TweenScale(rt, END_SCALE, FLIGHT_SECONDS)->SetEase(engine::Ease::OutCubic));
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    seq->AppendInterval(FADE_DELAY)->Append(engine::TweenAlpha(*group, 0, FADE_SECONDS));
    // A reference is captured instead of a raw pointer because the token may be gone by then; the
    // callback runs whether or not there was still a token to destroy.
    seq->AppendCallback([ref = engine::Ref<engine::GameObject>(gameObject()), done = std::move(onComplete)] {
        if (auto* g = ref.Get()) engine::GameObject::Destroy(g);
        if (done) done();
    });
}

}  // namespace game
