/*
 * Builds a dormant node tree from a template document in two passes. The first walks the JSON
 * recursively, creates or clones nodes, applies their rects, attaches components and queues the
 * component entries. The second reads the queued fields once the whole tree stands, so a field may
 * refer to a node that comes later in the document. The loader hands itself to the field readers
 * as the context through which they resolve nodes, load assets and report errors. The current
 * node, component and field are tracked in strings, because Fail builds its message from them.
 */
#include "engine/res/TemplateLoader.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/BoundedJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/res/AssetSource.h"

namespace engine {

namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

// Anchors are fractions with y growing upwards. Equal min and max pin the node to a point, while
// an axis on which they differ stretches: "top-stretch" runs from (0, 1) to (1, 1), the full width
// at the top edge.
constexpr AnchorPreset ANCHOR_PRESETS[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
};

class Loader final : public FieldReadContext {
public:
    Loader(std::string fileName, AssetSource& assets) : file_(std::move(fileName)), assets_(assets) {}

    // The queue points into the parsed document, so `parsed` has to outlive the second pass. When
    // either pass throws, the unique_ptrs free the partly built tree.
    std::unique_ptr<GameObject> Run(std::string_view text) {
        std::string error;
        std::optional<Json> parsed =
            ParseBoundedJson(text, &error, {TemplateLoader::MAX_BYTES, TemplateLoader::MAX_DEPTH});
        if (!parsed) {
            nodePath_.clear();
            Fail(error);
        }
        Json& doc = *parsed;
        if (!doc.is_object()) Fail("a template is a JSON object");
        auto root = BuildNode(doc, "", true);
        // ResolveNode depends on root_, so it can be used only from here on.
        root_ = root.get();
        for (Pending& p : pending_) ReadFields(p);
        return root;
    }

    // Paths start below the root and leave out its name: "" and "." give the root itself,
    // "Panel/Icon" the child of a child.
    GameObject* ResolveNode(std::string_view path) override {
        if (path.empty() || path == ".") return root_;
        return root_->Find(path);
    }
    // The asset loads pass on what the source returns, null included, without failing here.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path) override { return assets_.LoadSprite(path); }
    std::shared_ptr<Texture> LoadTexture(std::string_view path) override { return assets_.LoadTexture(path); }
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) override { return assets_.LoadAudioClip(path); }
    std::shared_ptr<Font> LoadFont(std::string_view path) override { return assets_.LoadFont(path); }
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) override { return assets_.LoadTextAsset(path); }
    GameObject* LoadPrefab(std::string_view path) override { return assets_.LoadPrefab(path); }

    // The prefix grows with the context: a bad field gives "menu.json: node 'Panel/Icon':
    // component 'Image': field 'color': ...", a parse error just the file name. inNode_ keeps the
    // node part in the message even when the path is empty.
    [[noreturn]] void Fail(std::string_view message) override {
        std::string m = file_;
        if (!nodePath_.empty() || inNode_) m += ": node '" + nodePath_ + "'";
        if (!component_.empty()) m += ": component '" + component_ + "'";
        if (!field_.empty()) m += ": field '" + field_ + "'";
        m += ": ";
        m += message;
        throw TemplateError(m);
    }

private:
    // One component entry waiting for the second pass. It carries its own copy of the node path
    // and type name, since the tracking strings have moved on by then.
    struct Pending {
        Component* component;
        const Json* entry;
        std::string nodePath;
        std::string typeName;
    };

    // Builds one node and, recursively, its children. parentPath is empty for the root and for its
    // direct children, so "Panel" below the root has the path "Panel" and its child "Panel/Icon".
    // The parser's depth limit bounds the recursion: 96 levels at two per node make about 48
    // nested nodes.
    std::unique_ptr<GameObject> BuildNode(const Json& j, const std::string& parentPath, bool isRoot) {
        inNode_ = true;
        field_.clear();
        component_.clear();
        std::string name = "GameObject";
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) {
                // The node has no usable name at this point, so the message gives the parent's
                // path.
                nodePath_ = parentPath;
                Fail("member 'name' must be a string");
            }
            name = it->get<std::string>();
        }
        std::string path = isRoot ? "" : (parentPath.empty() ? name : parentPath + "/" + name);
        // Messages call the root by its name, although its path in the tree is empty.
        nodePath_ = isRoot ? name : path;

        // Unknown members are refused rather than skipped, so a misspelt "childern" is reported
        // instead of silently losing a subtree.
        for (auto it = j.begin(); it != j.end(); ++it) {
            static const char* known[] = {"name", "active", "rect", "components", "children", "template", "format"};
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) Fail("unknown member '" + it.key() + "'");
            if (it.key() == "format" && !isRoot) Fail("'format' belongs at the top of the document");
        }

        std::unique_ptr<GameObject> node;
        if (auto it = j.find("template"); it != j.end()) {
            if (!it->is_string()) Fail("member 'template' must be a resource path");
            GameObject* prefab = assets_.LoadPrefab(it->get<std::string>());
            if (!prefab) Fail("no template \"" + it->get<std::string>() + "\"");
            // The overrides below go into a clone, so they do not change the cached template.
            node = GameObject::CloneDormant(*prefab);
            node->SetName(name == "GameObject" && !j.contains("name") ? prefab->name() : name);
            // Without a name of its own the node takes the template's, and the path built from the
            // placeholder must be redone: "Panel/GameObject" becomes "Panel/Slot".
            if (!j.contains("name")) {
                name = node->name();
                path = isRoot ? "" : (parentPath.empty() ? name : parentPath + "/" + name);
                nodePath_ = isRoot ? name : path;
            }
        } else {
            node = GameObject::CreateDormant(name);
        }

        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) Fail("member 'active' must be true or false");
            node->SetActive(it->get<bool>());
        }
        if (auto it = j.find("rect"); it != j.end()) ReadRect(*it, node->transform());

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) Fail("member 'components' must be an array");
            for (const Json& entry : *it) {
                if (!entry.is_object()) Fail("a component entry is an object");
                auto t = entry.find("type");
                if (t == entry.end() || !t->is_string()) Fail("a component entry needs a \"type\"");
                std::string typeName = t->get<std::string>();
                const ComponentType* type = ComponentRegistry::Global().Find(typeName);
                if (!type) Fail("unknown component type \"" + typeName + "\"");
                if (!type->create) Fail("component type \"" + typeName + "\" cannot be created");
                Component* component = nullptr;
                // An entry whose type the node already has, from its template or an earlier entry,
                // changes that component instead of adding a second one. The comparison is on the
                // exact dynamic type, so a component of a derived type does not match.
                for (size_t i = 0; i < node->componentCount() && !component; ++i) {
                    Component* existing = node->GetComponentAt(i);
                    if (std::type_index(typeid(*existing)) == type->type) component = existing;
                }
                if (!component) component = node->AddComponent(*type);
                pending_.push_back({component, &entry, nodePath_, typeName});
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) Fail("member 'children' must be an array");
            for (const Json& child : *it) {
                if (!child.is_object()) Fail("a child is an object");
                node->AddChild(BuildNode(child, path, false));
                // The recursion left nodePath_ at the child; it is put back so that a failure on
                // the next entry names this node.
                nodePath_ = isRoot ? name : path;
            }
        }
        return node;
    }

    // Writes just the members present, so the others keep the value from the cloned template or
    // the default. A preset and "anchorMin" or "anchorMax" set the same fields, and the one
    // visited later wins.
    void ReadRect(const Json& r, RectTransform& t) {
        field_ = "rect";
        if (!r.is_object()) Fail("expected an object");
        for (auto it = r.begin(); it != r.end(); ++it) {
            const std::string& k = it.key();
            field_ = "rect." + k;
            const Json& v = it.value();
            if (k == "anchor") {
                if (!v.is_string()) Fail("expected an anchor preset name");
                bool found = false;
                for (const AnchorPreset& p : ANCHOR_PRESETS) {
                    if (p.name == v.get<std::string>()) {
                        t.anchorMin = p.min;
                        t.anchorMax = p.max;
                        found = true;
                    }
                }
                if (!found) Fail("unknown anchor preset \"" + v.get<std::string>() + "\"");
            } else if (k == "anchorMin") {
                json_read::Read(v, t.anchorMin, *this);
            } else if (k == "anchorMax") {
                json_read::Read(v, t.anchorMax, *this);
            } else if (k == "pos") {
                json_read::Read(v, t.anchoredPosition, *this);
            } else if (k == "size") {
                json_read::Read(v, t.sizeDelta, *this);
            } else if (k == "pivot") {
                json_read::Read(v, t.pivot, *this);
            } else if (k == "scale") {
                // A single number scales both axes: 2 gives (2, 2).
                if (v.is_number()) {
                    float s = v.get<float>();
                    t.localScale = {s, s};
                } else {
                    json_read::Read(v, t.localScale, *this);
                }
            } else if (k == "rotation") {
                json_read::Read(v, t.localRotation, *this);
            } else if (k == "z") {
                json_read::Read(v, t.localZ, *this);
            } else {
                Fail("unknown rect member");
            }
        }
        field_.clear();
    }

    // The type lookup needs no null check, as BuildNode refused unknown types before queuing the
    // entry. Fields that are not mentioned keep their value, and when a node lists one type twice
    // the later entry overwrites the earlier.
    void ReadFields(const Pending& p) {
        nodePath_ = p.nodePath;
        component_ = p.typeName;
        const ComponentType* type = ComponentRegistry::Global().Find(p.typeName);
        for (auto it = p.entry->begin(); it != p.entry->end(); ++it) {
            if (it.key() == "type") continue;
            field_ = it.key();
            const FieldDesc* f = type->FindField(it.key());
            if (!f) Fail("unknown field");
            f->read(*p.component, it.value(), *this);
        }
        field_.clear();
        component_.clear();
    }

    std::string file_;
    AssetSource& assets_;
    GameObject* root_ = nullptr;
    std::vector<Pending> pending_;
    std::string nodePath_, component_, field_;
    // Set when the first node is begun and not reset, so errors before that name no node.
    bool inNode_ = false;
};

}  // namespace

// Each call gets a fresh Loader, since its queue and error position belong to one document.
std::unique_ptr<GameObject> TemplateLoader::Load(std::string_view jsonText, const std::string& fileName,
                                                 AssetSource& assets) {
    Loader loader(fileName, assets);
    return loader.Run(jsonText);
}

}  // namespace engine
