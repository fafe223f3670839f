/*
 * Stores component types and turns JSON values into typed component fields. Registration puts each
 * type record on the heap and indexes it by name and by C++ type, and lookups then hand out raw
 * pointers to that record. The readers check the JSON kind before converting and report a mismatch
 * through the context's Fail, which throws, so nothing after a failed check runs. Asset, prefab
 * and node references are read as a path that the same context resolves. Calls by method name go
 * from a component's runtime type to its record and then to the stored callable.
 */
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

// Linear search in declaration order, so the first of two equal names wins; a field copied in by
// Base() hides one of the same name declared after it. The pointer refers into the vector and is
// good only until another field is added.
const FieldDesc* ComponentType::FindField(std::string_view field) const {
    for (const FieldDesc& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodDesc* ComponentType::FindMethod(std::string_view method) const {
    for (const MethodDesc& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

// Only components that are active and enabled during the first pass are called. One that an
// earlier call disables still runs, and one that an earlier call adds does not.
int ComponentRegistry::InvokeMethod(GameObject& node, std::string_view method) const {
    // Collect first: a called method may add or remove components.
    std::vector<std::pair<Ref<Component>, const MethodDesc*>> calls;
    for (size_t i = 0; i < node.componentCount(); ++i) {
        Component* c = node.GetComponentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        // typeid on the dereferenced pointer gives the most derived type, and the lookup is exact:
        // a subclass that is not registered itself finds nothing, even if its base is registered.
        const ComponentType* t = Find(std::type_index(typeid(*c)));
        if (const MethodDesc* m = t ? t->FindMethod(method) : nullptr) calls.emplace_back(c, m);
    }
    int called = 0;
    for (auto& [ref, m] : calls) {
        // The weak handle yields null if an earlier call destroyed this component, which is then
        // skipped and not counted.
        if (Component* c = ref.Get()) {
            m->call(*c);
            ++called;
        }
    }
    return called;
}

// Built on first use, so registration code can run before main without depending on static
// initialisation order.
ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

// The returned reference stays valid as more types are added, because the vector owns pointers and
// growing it does not move the records. Builders rely on this while they append fields.
ComponentType& ComponentRegistry::AddType(std::string name, std::type_index type) {
    if (byName_.count(name)) throw std::logic_error("component type '" + name + "' registered twice");
    auto t = std::make_unique<ComponentType>();
    t->name = std::move(name);
    t->type = type;
    ComponentType* raw = t.get();
    // The key comes from the record because `name` has been moved from by now.
    byName_[raw->name] = raw;
    byType_[type] = raw;
    types_.push_back(std::move(t));
    return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

namespace json_read {

// The header sees only a forward declaration of the JSON type, so its templates reach the value
// through these small wrappers.
bool IsNumber(const Json& j) { return j.is_number(); }
bool IsString(const Json& j) { return j.is_string(); }
bool IsArray(const Json& j) { return j.is_array(); }
bool IsNull(const Json& j) { return j.is_null(); }
size_t ArraySize(const Json& j) { return j.size(); }
const Json& ArrayAt(const Json& j, size_t i) { return j.at(i); }

void Read(const Json& j, bool& out, FieldReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    out = j.get<bool>();
}

void Read(const Json& j, int& out, FieldReadContext& ctx) {
    // A number written with a fraction or exponent is stored as floating point, so 3 is accepted
    // and 3.0 is rejected.
    if (!j.is_number_integer()) ctx.Fail("expected an integer");
    out = j.get<int>();
}

void Read(const Json& j, float& out, FieldReadContext& ctx) {
    // Integers pass this check too: 2 reads as 2.0.
    if (!j.is_number()) ctx.Fail("expected a number");
    out = j.get<float>();
}

void Read(const Json& j, double& out, FieldReadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    out = j.get<double>();
}

void Read(const Json& j, std::string& out, FieldReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    out = j.get<std::string>();
}

std::string ReadString(const Json& j, FieldReadContext& ctx) {
    std::string s;
    Read(j, s, ctx);
    return s;
}

namespace {
// Needs exactly `count` numbers. Elements are stored as they are checked, so [1, "a"] writes the
// first before failing; callers pass a local array and assign their output only after success.
void ReadFloats(const Json& j, float* out, size_t count, FieldReadContext& ctx, const char* what) {
    if (!j.is_array() || j.size() != count) ctx.Fail(what);
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) ctx.Fail(what);
        out[i] = j[i].get<float>();
    }
}
}  // namespace

void Read(const Json& j, Vec2& out, FieldReadContext& ctx) {
    float v[2];
    ReadFloats(j, v, 2, ctx, "expected [x, y]");
    out = {v[0], v[1]};
}

void Read(const Json& j, Vec3& out, FieldReadContext& ctx) {
    // Two numbers are accepted as well and go through the Vec2 reader; without this branch the
    // exact length check below would reject them.
    if (j.is_array() && j.size() == 2) {
        Vec2 v;
        Read(j, v, ctx);
        out = v;
        return;
    }
    float v[3];
    ReadFloats(j, v, 3, ctx, "expected [x, y, z]");
    out = {v[0], v[1], v[2]};
}

void Read(const Json& j, Color& out, FieldReadContext& ctx) {
    if (j.is_string()) {
        if (!Color::TryParseHtml(j.get<std::string>(), out)) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so [0.5, 0, 0] gives {0.5, 0, 0, 1}.
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) ctx.Fail("expected colour components in 0..1");
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
        return;
    }
    ctx.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

void Read(const Json& j, Rect& out, FieldReadContext& ctx) {
    float v[4];
    ReadFloats(j, v, 4, ctx, "expected [x, y, width, height]");
    out = {v[0], v[1], v[2], v[3]};
}

// An integer is returned as it is, without a check against the names. A name gives its position in
// the list, so with {"Left", "Center", "Right"} the text "Right" gives 2; the names must therefore
// follow the enumerator values, counting from 0.
int ReadEnum(const Json& j, const std::vector<std::string_view>& names, FieldReadContext& ctx) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_string() && !names.empty()) {
        std::string s = j.get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) return static_cast<int>(i);
        std::string allowed;
        for (auto n : names) allowed += (allowed.empty() ? "" : ", ") + std::string(n);
        ctx.Fail("unknown value \"" + s + "\" (expected one of: " + allowed + ")");
    }
    ctx.Fail(names.empty() ? "expected an integer" : "expected a name or an integer");
    // Not reached, since Fail does not return.
    return 0;
}

}  // namespace json_read

namespace detail {
// JSON null means a deliberately empty reference and returns null, while a path that matches no
// node is an error.
GameObject* ResolveRefNode(const Json& j, FieldReadContext& ctx) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) ctx.Fail("expected a node path");
    std::string path = j.get<std::string>();
    GameObject* node = ctx.ResolveNode(path);
    if (!node) ctx.Fail("no node at path \"" + path + "\"");
    return node;
}

// These two let the reference reader in the header walk a node's components while GameObject is
// only declared there.
size_t ComponentCount(const GameObject* node) { return node->componentCount(); }
Component* ComponentAt(const GameObject* node, size_t index) { return node->GetComponentAt(index); }
}  // namespace detail

void FieldTraits<PrefabRef>::Read(const Json& j, PrefabRef& out, FieldReadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    std::string path = json_read::ReadString(j, ctx);
    GameObject* root = ctx.LoadPrefab(path);
    if (!root) ctx.Fail("no template \"" + path + "\"");
    // The root is held as a weak handle, so this field does not keep the template alive.
    out.root = root;
    out.path = path;
}

// Type names a type, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define CASEBOOK_ASSET_READER(Type, Loader, What)                                                                     \
    void FieldTraits<std::shared_ptr<Type>>::Read(const Json& j, std::shared_ptr<Type>& out, FieldReadContext& ctx) { \
        if (j.is_null()) {                                                                                            \
            out = nullptr;                                                                                            \
            return;                                                                                                   \
        }                                                                                                             \
        std::string path = json_read::ReadString(j, ctx);                                                             \
        out = ctx.Loader(path);                                                                                       \
        if (!out) ctx.Fail("no " What " \"" + path + "\"");                                                           \
    }
// NOLINTEND(bugprone-macro-parentheses)

CASEBOOK_ASSET_READER(Sprite, LoadSprite, "sprite")
CASEBOOK_ASSET_READER(Texture, LoadTexture, "texture")
CASEBOOK_ASSET_READER(AudioClip, LoadAudioClip, "audio clip")
CASEBOOK_ASSET_READER(Font, LoadFont, "font")
CASEBOOK_ASSET_READER(TextAsset, LoadTextAsset, "text asset")
#undef CASEBOOK_ASSET_READER

}  // namespace engine
