#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// Node paths as the driver speaks them: names from a scene root down, separated by "/",
// with "Name[i]" picking the i-th (from 0) of several siblings that share a name.
// Paths are looked up in the active scene, then in the persistent scene, then below the
// open dialogs by the dialog's name. Nodes about to be destroyed are not found.
class NodeFinder {
public:
    // A dialog that paths may start from: its name and the path of its node.
    struct DialogRoot {
        std::string name;
        std::string path;
    };

    explicit NodeFinder(engine::Engine& engine, std::vector<DialogRoot> dialogs = {});

    // The node at `path`; among several matches an active one wins. Null when there is
    // none; `error` then says why when the path itself is malformed.
    engine::GameObject* Resolve(std::string_view path, std::string& error) const;
    // Every node with this name, depth first, active scene first.
    std::vector<engine::GameObject*> FindByName(std::string_view name) const;
    // The path that resolves to exactly this node (indices added where siblings share its name).
    static std::string PathOf(const engine::GameObject& node);
    // The scene that holds the node ("" when it belongs to none).
    static std::string SceneOf(const engine::GameObject& node);

private:
    struct Segment {
        std::string_view name;
        int index = -1;  // -1: any sibling of that name
    };
    static bool Split(std::string_view path, std::vector<Segment>& out, std::string& error);
    void Match(const engine::GameObject& node, const std::vector<Segment>& segments, size_t next,
               std::vector<engine::GameObject*>& out) const;
    void MatchAmong(const std::vector<engine::GameObject*>& candidates, const std::vector<Segment>& segments,
                    size_t next, std::vector<engine::GameObject*>& out) const;
    std::vector<engine::Scene*> Scenes() const;

    engine::Engine& engine_;
    std::vector<DialogRoot> dialogs_;
};

}  // namespace app
