/*
 * Builds tweens for single properties of interface components and cameras. Most functions wrap the
 * property in a getter and a setter and pass them to Property, which creates the tween in the
 * owner's TweenManager and binds it to the owner. The lambdas hold plain pointers, so that binding
 * is what ties their use to the component's lifetime.
 */
#include "engine/ui/UiTweens.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Callers spell out T, because a lambda does not let the compiler deduce the type of a
// std::function parameter.
template <class T>
Tween* Property(Component& owner, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    TweenManager& tweens = owner.engine().Get<TweenManager>();
    return tweens.To(std::move(getter), std::move(setter), end, duration)->SetTarget(Ref<Object>(&owner));
}
}  // namespace

Tween* TweenAlpha(Graphic& graphic, float end, float duration) {
    Graphic* g = &graphic;
    // Writes only the alpha channel and leaves red, green and blue as they are.
    return Property<float>(
        graphic, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }, end, duration);
}

Tween* TweenColor(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    // Writes all four channels, so running it alongside TweenAlpha on the same graphic makes both
    // set the alpha.
    return Property<Color>(
        graphic, [g] { return g->color; }, [g](Color v) { g->color = v; }, end, duration);
}

Tween* TweenAlpha(CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    return Property<float>(
        group, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, end, duration);
}

Tween* TweenFillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return Property<float>(
        image, [i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, end, duration);
}

Tween* TweenTypewriter(Text& label, std::string text, float duration) {
    Text* t = &label;
    TweenManager& tweens = label.engine().Get<TweenManager>();
    // Skips Property because there is no start value to read: each step replaces the label's whole
    // text. Set `richText` beforehand, as its value is passed on here.
    return TweenText(
               tweens, [t](const std::string& s) { t->text = s; }, std::move(text), duration, t->richText)
        ->SetTarget(Ref<Object>(&label));
}

Tween* TweenOrthographicSize(Camera& camera, float end, float duration) {
    Camera* c = &camera;
    return Property<float>(
        camera, [c] { return c->orthographicSize(); }, [c](float v) { c->SetOrthographicSize(v); }, end, duration);
}

}  // namespace engine
