/*
 * Keeps one record per finger and, in the pointer phase of a frame, takes it through raycast,
 * press, drag and release in that order. The raycast walks the canvases from the top down and
 * stores its hit in the record; the later steps read the hit to choose which nodes get events. The
 * press fixes the pressed node and the drag node, and drag and release work from those two.
 * Handlers run in the middle of these steps and may destroy nodes, so nodes are kept as Ref and
 * read again after handlers have run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/sprite/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RenderSystem.h"

namespace engine {

namespace {

// Passed by value down the tree, so what a canvas group changes reaches its own subtree but not
// its siblings.
struct HitState {
    bool blocks = true;
};

// Walks a canvas tree from the top of the drawing order down, collecting hits.
void CollectHits(GameObject& node, const Affine2& parentWorld, HitState state, Vec2 worldPoint, Vec2 screenPoint,
                 std::vector<RaycastResult>& out, bool firstOnly) {
    if (!node.activeInHierarchy()) return;
    Affine2 world = parentWorld * node.transform().LocalMatrix();
    if (!world.Invertible()) return;  // scaled to nothing: neither it nor its children cover a point
    Vec2 local = world.Inverse().Apply(worldPoint);
    Rect rect = node.transform().rect();
    size_t count = node.componentCount();
    for (size_t i = 0; i < count; ++i) {
        auto* ui = dynamic_cast<UiBehaviour*>(node.GetComponentAt(i));
        if (!ui || !ui->isActiveAndEnabled()) continue;
        if (ui->uiKind() == UiBehaviour::Kind::CanvasGroup) {
            auto* group = static_cast<CanvasGroup*>(ui);
            // With blocks false from above, a group that has ignoreParentGroups and blocksRaycasts
            // set gives (true || false) && true, so its subtree can be hit again.
            state.blocks = (group->ignoreParentGroups || state.blocks) && group->blocksRaycasts;
        } else if (ui->uiKind() == UiBehaviour::Kind::Mask) {
            if (!rect.Contains(local)) return;  // nothing below a mask is hit outside it
        }
    }
    // Later children draw above earlier ones and children above their parent, so going backwards,
    // children first, yields hits topmost first. The test comes before the decrement, which keeps
    // the unsigned index valid when there are no children.
    for (size_t i = node.childCount(); i-- > 0;) {
        CollectHits(*node.GetChild(i), world, state, worldPoint, screenPoint, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
    // Tested after the children on purpose: a child may reach outside this rectangle, or have a
    // group that ignores the blocking state above it.
    if (!state.blocks || !rect.Contains(local)) return;
    for (size_t i = count; i-- > 0;) {
        auto* ui = dynamic_cast<UiBehaviour*>(node.GetComponentAt(i));
        if (!ui || ui->uiKind() != UiBehaviour::Kind::Graphic || !ui->isActiveAndEnabled()) continue;
        auto* g = static_cast<Graphic*>(ui);
        if (!g->raycastTarget || !g->IsRaycastLocationValid(local)) continue;
        out.push_back({&node, g, screenPoint, Vec3(worldPoint)});
        if (firstOnly) return;
        // A node gives at most one hit, from the last of its graphics that accepts the point.
        break;
    }
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) { engine.AddSystem(FramePhase::PointerEvents, this); }

// The engine was handed this pointer in the constructor, so it has to be taken back before the
// object goes away.
EventSystem::~EventSystem() { engine_.RemoveSystem(this); }

void EventSystem::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::PointerEvents) Process();
}

// Answers from the raycast stored by Process; a finger without a record counts as not over
// anything.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = GetPointer(pointerId);
    return p && p->pointerCurrentRaycast.valid();
}

// The result points into pointers_, which grows and shrinks in Process, so callers must not keep
// it across frames.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.data.pointerId == pointerId) return &p.data;
    return nullptr;
}

// Adding may move the whole vector, so a reference from an earlier call must not be used after
// this one.
EventSystem::Pointer& EventSystem::GetOrAdd(int id) {
    for (Pointer& p : pointers_)
        if (p.data.pointerId == id) return p;
    pointers_.emplace_back();
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    Camera* cam = Camera::main();
    if (!cam) return;
    Vec2 world = cam->ScreenToWorldPoint(screenPoint).xy();
    RenderSystem& rs = engine_.Get<RenderSystem>();
    rs.RefreshCanvases();
    const auto& canvases = rs.SortedRootCanvases();
    for (size_t i = canvases.size(); i-- > 0;) {
        GameObject& root = *canvases[i]->gameObject();
        // A root canvas can itself have a parent node, whose transform has to be applied before
        // the canvas's own.
        Affine2 parentWorld = root.parent() ? root.parent()->transform().WorldMatrix() : Affine2::Identity();
        CollectHits(root, parentWorld, HitState{}, world, screenPoint, out, false);
    }
}

// Does not refresh the canvases, unlike RaycastAll: Process does that once before it raycasts for
// each touch. The scan stops at the first canvas that gives a hit.
RaycastResult EventSystem::Raycast(Vec2 screenPoint) {
    hits_.clear();
    Camera* cam = Camera::main();
    if (!cam) return {};
    Vec2 world = cam->ScreenToWorldPoint(screenPoint).xy();
    RenderSystem& rs = engine_.Get<RenderSystem>();
    const auto& canvases = rs.SortedRootCanvases();
    for (size_t i = canvases.size(); i-- > 0 && hits_.empty();) {
        GameObject& root = *canvases[i]->gameObject();
        Affine2 parentWorld = root.parent() ? root.parent()->transform().WorldMatrix() : Affine2::Identity();
        CollectHits(root, parentWorld, HitState{}, world, screenPoint, hits_, true);
    }
    return hits_.empty() ? RaycastResult{} : hits_.front();
}

void EventSystem::SetSelectedGameObject(GameObject* node) {
    if (selected_.Get() == node) return;
    GameObject* old = selected_.Get();
    // Stored before the handlers run, so that one asking for the current selection already sees
    // the new node.
    selected_ = node;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (node) Execute<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
}

// Clears the selection unless the press lands on the selected node or below it with no nearer
// select handler. A press on empty space gives a null handler and clears it too. Selecting a node
// is left to other code.
void EventSystem::DeselectIfNeeded(GameObject* pressed) {
    GameObject* handler = GetEventHandler<ISelectHandler>(pressed);
    if (handler != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Process() {
    // Pointers released last frame are gone now.
    std::erase_if(pointers_, [](const Pointer& p) { return p.released; });
    // Records of fingers still down survive while this is off. A finger lifted in the meantime is
    // released by the last loop once it is on again.
    if (!enabled) return;
    engine_.Get<RenderSystem>().RefreshCanvases();
    const auto& touches = engine_.input().touches();
    for (const Touch& t : touches) {
        Pointer& p = GetOrAdd(t.fingerId);
        PointerEventData& data = p.data;
        data.position = t.position;
        data.delta = t.phase == TouchPhase::Began ? Vec2{} : t.deltaPosition;
        // Repeated each frame, also during a drag, because the release compares the node now under
        // the finger with the pressed one.
        data.pointerCurrentRaycast = Raycast(t.position);
        if (t.phase == TouchPhase::Began) ProcessPress(data);
        // Runs in the frame of the press as well, so a drag handler that turned the threshold off
        // begins its drag at once.
        ProcessDrag(data);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            ProcessRelease(data);
            p.released = true;
        }
    }
    // A pointer whose finger vanished without an end is released quietly.
    for (Pointer& p : pointers_) {
        if (p.released) continue;
        bool present =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.data.pointerId; });
        if (!present) {
            ProcessRelease(p.data);
            p.released = true;
        }
    }
}

void EventSystem::ProcessPress(PointerEventData& data) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    // Comes before the down handlers, so a selection made by one of them is not cleared again.
    DeselectIfNeeded(hit);
    HandleEnterExit(data, hit);
    hit = data.pointerCurrentRaycast.gameObject.Get();  // an enter handler may have destroyed it

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // A node that handles clicks but not presses still becomes the pressed node. The reverse
    // matters too: a child with just a down handler inside a button takes the press, and the
    // button gets no click, since release compares the two nodes.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    double now = engine_.time().unscaledTime();
    if (pressed && data.lastPress.Get() == pressed && now - data.clickTime < DOUBLE_CLICK_SECONDS) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = data.pointerCurrentRaycast.gameObject;
    // Looked up apart from the pressed node, so the drag can belong to an ancestor, such as a list
    // around a button. Both stay candidates until the finger has moved far enough.
    data.pointerDrag = GetEventHandler<IDragHandler>(data.pointerCurrentRaycast.gameObject.Get());
    if (GameObject* drag = data.pointerDrag.Get()) {
        // The handler can clear useDragThreshold here, before ProcessDrag reads it.
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        float moved = (data.position - data.pressPosition).SqrLength();
        // Squared lengths avoid a root. A move of (6, 8) gives 100, which is not above 10 * 10, so
        // no drag yet; (6, 9) gives 117 and starts one.
        if (!data.useDragThreshold || moved > DRAG_THRESHOLD * DRAG_THRESHOLD) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Set after the call, so OnBeginDrag still sees dragging as false.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // When one node has both roles the press stays alive and can still end in a click. Otherwise
    // pointerPress is null after the first pass, and later passes send nothing because Execute
    // ignores null.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // Another node took the gesture: the press ends without a click.
        Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (data.IsPointerMoving()) {
        // Read again because the begin or up handlers may have destroyed the node.
        if (GameObject* d = data.pointerDrag.Get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::ProcessRelease(PointerEventData& data) {
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* upHandler = GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    // Read after OnPointerUp, so a node destroyed there gets no click.
    GameObject* pressed = data.pointerPress.Get();
    if (pressed && pressed == upHandler && data.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // A drag node whose threshold was not passed got no begin event, so it gets no end event
    // either.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.lastPress = pressed ? Ref<GameObject>(pressed) : data.lastPress;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
    // Comes last, so the up, click and end-drag handlers still find pointerEnter and hovered
    // filled. With no new node there is no shared ancestor, and the whole chain gets exit.
    HandleEnterExit(data, nullptr);
}

// Going from C in A > B > C to D in A > D, C and then B get exit, D gets enter, and A hears
// nothing.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    // The lowest node both chains share keeps the pointer; below it nodes get exit and enter.
    GameObject* common = nullptr;
    for (GameObject* a = old; a && !common; a = a->parent())
        for (GameObject* b = newEnter; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    // The chain is collected before any handler runs, since a handler that destroys or moves a
    // node would break a walk along the parents.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = old; g && g != common; g = g->parent()) chain.emplace_back(g);
    for (auto& ref : chain) {
        if (GameObject* g = ref.Get())
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase(data.hovered, ref);
    }
    data.pointerEnter = newEnter;
    chain.clear();
    // Enter events also go from the deepest node upwards, stopping below the shared ancestor.
    for (GameObject* g = newEnter; g && g != common; g = g->parent()) chain.emplace_back(g);
    for (auto& ref : chain) {
        if (GameObject* g = ref.Get()) {
            Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
            data.hovered.push_back(ref);
        }
    }
}

}  // namespace engine
