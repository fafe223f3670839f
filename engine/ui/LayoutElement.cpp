/*
 * Answers how large a node wants to be by asking the active layout components on it. The size
 * queries differ only in the getter they pass to GetProperty, which picks one winning value by
 * priority.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
using Getter = float (ILayoutElement::*)() const;

// The highest priority wins and ties go to the larger value: 50 and 80 at priority 0 give 80, but
// a 30 at priority 1 beats both.
float GetProperty(const GameObject& node, Getter getter, float fallback) {
    float best = fallback;
    int bestPriority = -1 << 30;
    for (size_t i = 0; i < node.componentCount(); ++i) {
        Component* c = node.GetComponentAt(i);
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->isActiveAndEnabled()) continue;
        if (auto* le = dynamic_cast<LayoutElement*>(c); le && le->ignoreLayout) continue;
        float v = (e->*getter)();
        // A negative value means no opinion; skipping it before the priority check lets lower
        // priorities still answer.
        if (v < 0) continue;
        int priority = e->layoutPriority();
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const GameObject& node, int axis) {
    return GetProperty(node, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(const GameObject& node, int axis) {
    float min = GetMinSize(node, axis);
    float pref = GetProperty(node, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    // Keeps preferred from falling below minimum, so interpolating between them never shrinks a
    // child.
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const GameObject& node, int axis) {
    return GetProperty(node, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

bool LayoutUtility::IgnoresLayout(const GameObject& node) {
    for (size_t i = 0; i < node.componentCount(); ++i) {
        auto* le = dynamic_cast<LayoutElement*>(node.GetComponentAt(i));
        if (le && le->isActiveAndEnabled() && le->ignoreLayout) return true;
    }
    return false;
}

}  // namespace engine
