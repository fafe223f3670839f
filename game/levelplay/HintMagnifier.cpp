/*
 * Places a copy of the magnifier template over a picture, then moves its image along an ellipse
 * while a tween sequence handles the fading. Motion runs in Update and touches position only; the
 * sequence touches alpha only, so the two overlap freely. The object is destroyed either by the
 * auto-hide sequence or through Hide.
 */
#include "game/levelplay/HintMagnifier.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

HintMagnifier* HintMagnifier::Zoom(engine::GameObject* parent, engine::Vec2 position) {
    if (!parent) return nullptr;
    engine::GameObject* original = parent->engine().Get<engine::Resources>().LoadPrefab(RESOURCE);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*original, parent);
    auto& rt = copy->transform();
    // Centre anchors make the position count from the parent's centre, as PictureAnswer positions
    // do.
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.anchoredPosition = position;
    return copy->GetComponent<HintMagnifier>();
}

void HintMagnifier::Start() {
    engine::Image* image = magnifier.Get();
    if (!image) return;
    image->color.a = 0;
    Place();
    const float delay = autoHide ? 1.0f : 0.1f;
    auto* seq = engine().Get<engine::TweenManager>().NewSequence();
    seq->SetTarget(engine::Ref<engine::Object>(this));
    seq->AppendInterval(delay)->Append(engine::TweenAlpha(*image, 1, FADE_SECONDS));
    // With auto-hide the ring starts to appear at 1 s, is full at 1.5 s, fades from 7.5 s and is
    // gone at 8 s.
    if (autoHide) {
        seq->AppendInterval(SHOW_SECONDS)->Append(engine::TweenAlpha(*image, 0, FADE_SECONDS));
        seq->AppendCallback([ref = engine::Ref<engine::GameObject>(gameObject())] {
            if (auto* g = ref.Get()) engine::GameObject::Destroy(g);
        });
    }
    fade_ = seq;
}

void HintMagnifier::Place() {
    if (engine::Image* image = magnifier.Get()) {
        // With the default fields, angle 0 gives (30, -30), and speed 2 completes a lap in about
        // 3.14 s.
        image->transform().anchoredPosition = {std::cos(timeCounter_) * moveCircleWidth + offsetX,
                                               std::sin(timeCounter_) * moveCircleHeight + offsetY};
    }
}

void HintMagnifier::Update() {
    timeCounter_ += speed * engine().time().deltaTime();
    Place();
}

void HintMagnifier::Hide() {
    if (hiding_) return;
    hiding_ = true;
    // Stops the sequence first, or its own alpha steps would compete with the fade-out below.
    if (auto* f = fade_.Get()) f->Kill();
    engine::Image* image = magnifier.Get();
    if (!image) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::TweenAlpha(*image, 0, HIDE_SECONDS)->OnComplete([ref = engine::Ref<engine::GameObject>(gameObject())] {
        if (auto* g = ref.Get()) engine::GameObject::Destroy(g);
    });
}

}  // namespace game
