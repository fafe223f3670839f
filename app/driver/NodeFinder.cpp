/*
 * Translates between textual node paths and live nodes, in both directions. Resolve splits a path
 * into segments, matches them level by level from the roots of each scene, and turns to the open
 * dialogs only when the scenes gave nothing. PathOf walks the other way, from a node up to its
 * root, and numbers siblings by the same counting rule as MatchAmong. The two must change
 * together, or the paths handed out stop leading back to their nodes.
 */
#include "app/driver/NodeFinder.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace app {

namespace {
// The siblings of a node: its parent's children, or its scene's roots.
std::vector<engine::GameObject*> Siblings(const engine::GameObject& node) {
    // The list includes the node itself, and is empty for a node with neither parent nor scene.
    std::vector<engine::GameObject*> out;
    if (engine::GameObject* parent = node.parent()) {
        for (size_t i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    } else if (engine::Scene* scene = node.scene()) {
        for (size_t i = 0; i < scene->rootCount(); ++i) out.push_back(scene->GetRoot(i));
    }
    return out;
}

std::vector<engine::GameObject*> Children(const engine::GameObject& node) {
    std::vector<engine::GameObject*> out;
    for (size_t i = 0; i < node.childCount(); ++i) out.push_back(node.GetChild(i));
    return out;
}

std::vector<engine::GameObject*> Roots(const engine::Scene& scene) {
    std::vector<engine::GameObject*> out;
    for (size_t i = 0; i < scene.rootCount(); ++i) out.push_back(scene.GetRoot(i));
    return out;
}
}  // namespace

NodeFinder::NodeFinder(engine::Engine& engine, std::vector<DialogRoot> dialogs)
    : engine_(engine), dialogs_(std::move(dialogs)) {}

std::vector<engine::Scene*> NodeFinder::Scenes() const {
    // The order matters: Resolve and FindByName report matches from the active scene first.
    return {&engine_.scenes().active(), &engine_.scenes().persistent()};
}

// The segments are views into `path`, so its characters must outlive `out`.
bool NodeFinder::Split(std::string_view path, std::vector<Segment>& out, std::string& error) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) {
        error = "an empty path";
        return false;
    }
    while (true) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        Segment segment{part, -1};
        size_t open = part.rfind('[');
        // For "Row[2]", open is 3 and the digits are the single character at 4, giving name "Row"
        // and index 2. Brackets without a plain number inside, as in "Row[x]", stay part of the
        // name, and so does a leading bracket.
        if (part.size() > 2 && part.back() == ']' && open != std::string_view::npos && open > 0) {
            int index = 0;
            std::string_view digits = part.substr(open + 1, part.size() - open - 2);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() && index >= 0)
                segment = {part.substr(0, open), index};
        }
        // Reached by a doubled or trailing slash, as in "a//b" or "a/"; leading slashes were
        // dropped above.
        if (segment.name.empty()) {
            error = "an empty name in the path";
            return false;
        }
        out.push_back(segment);
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

void NodeFinder::MatchAmong(const std::vector<engine::GameObject*>& candidates, const std::vector<Segment>& segments,
                            size_t next, std::vector<engine::GameObject*>& out) const {
    const Segment& s = segments[next];
    int seen = 0;
    for (engine::GameObject* c : candidates) {
        if (c->name() != s.name) continue;
        // Nodes being destroyed still take up a position, as they do in PathOf, so the indices of
        // their siblings do not shift.
        const int position = seen++;
        if (c->isDestroying() || (s.index >= 0 && position != s.index)) continue;
        if (next + 1 == segments.size()) {
            out.push_back(c);
        } else {
            // Without an index this descends into each sibling of that name, so a dead end in one
            // does not hide a match in another.
            Match(*c, segments, next + 1, out);
        }
    }
}

void NodeFinder::Match(const engine::GameObject& node, const std::vector<Segment>& segments, size_t next,
                       std::vector<engine::GameObject*>& out) const {
    MatchAmong(Children(node), segments, next, out);
}

engine::GameObject* NodeFinder::Resolve(std::string_view path, std::string& error) const {
    std::vector<Segment> segments;
    if (!Split(path, segments, error)) return nullptr;
    std::vector<engine::GameObject*> matches;
    for (engine::Scene* scene : Scenes()) MatchAmong(Roots(*scene), segments, 0, matches);
    // Even an inactive match in a scene keeps the dialogs from being tried.
    if (matches.empty()) {
        // "WinDialog/panel/NextButton": below the open dialog of that name, wherever it hangs.
        for (const DialogRoot& dialog : dialogs_) {
            if (dialog.name != segments[0].name || segments[0].index >= 0) continue;
            std::string ignored;
            engine::GameObject* root = dialog.path.empty() ? nullptr : Resolve(dialog.path, ignored);
            // A dialog whose own path leads nowhere is skipped, and its error is not passed on.
            if (!root) continue;
            if (segments.size() == 1) {
                matches.push_back(root);
            } else {
                // Segment 0 was the dialog's name, so matching goes on with segment 1 among the
                // children of its node.
                Match(*root, segments, 1, matches);
            }
        }
    }
    for (engine::GameObject* m : matches)
        if (m->activeInHierarchy()) return m;
    // With no active match, the first inactive one in search order is returned, so hidden nodes
    // can be inspected too.
    return matches.empty() ? nullptr : matches.front();
}

std::vector<engine::GameObject*> NodeFinder::FindByName(std::string_view name) const {
    std::vector<engine::GameObject*> out;
    for (engine::Scene* scene : Scenes()) {
        for (engine::GameObject* g : scene->FindAllByName(name)) out.push_back(g);
    }
    return out;
}

std::string NodeFinder::PathOf(const engine::GameObject& node) {
    std::vector<std::string> parts;
    for (const engine::GameObject* g = &node; g; g = g->parent()) {
        int index = 0, count = 0;
        for (engine::GameObject* sibling : Siblings(*g)) {
            if (sibling->name() != g->name()) continue;
            if (sibling == g) index = count;
            ++count;
        }
        // Of three siblings called "Row" the last becomes "Row[2]"; a name that occurs once stays
        // plain.
        parts.push_back(count > 1 ? g->name() + "[" + std::to_string(index) + "]" : g->name());
    }
    std::string path;
    // The parts were gathered from the node upwards, so they are joined from the back. The test
    // comes before the decrement, which lets the unsigned index stop at 0.
    for (size_t i = parts.size(); i-- > 0;) {
        path += parts[i];
        if (i > 0) path += '/';
    }
    return path;
}

std::string NodeFinder::SceneOf(const engine::GameObject& node) {
    engine::Scene* scene = node.scene();
    return scene ? scene->name() : std::string();
}

}  // namespace app
