#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Sprite;
class Texture;
class AudioClip;
class Font;
class TextAsset;

using Json = nlohmann::json;

// A template or serialized field could not be read; the message names file, node and field.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Maps originals to their copies while a tree is cloned, so references inside the
// copied tree point at the copies and references outside it stay as they were.
struct CloneMap {
    std::unordered_map<const Object*, Object*> map;
    Object* Find(const Object* original) const {
        auto it = map.find(original);
        return it == map.end() ? nullptr : it->second;
    }
};

// What a field reader may ask of the template being loaded.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    // A node of the template being loaded, by path from its root ("" or "." is the root).
    virtual GameObject* ResolveNode(std::string_view path) = 0;
    virtual std::shared_ptr<Sprite> LoadSprite(std::string_view path) = 0;
    virtual std::shared_ptr<Texture> LoadTexture(std::string_view path) = 0;
    virtual std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) = 0;
    virtual std::shared_ptr<Font> LoadFont(std::string_view path) = 0;
    virtual std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) = 0;
    // A template (prefab) root by resource path; stays owned by the resource cache.
    virtual GameObject* LoadPrefab(std::string_view path) = 0;
    // Throws a TemplateError that names the file, node and field being read.
    [[noreturn]] virtual void Fail(std::string_view message) = 0;
};

// Helpers used by the field readers (defined next to the JSON library).
namespace json_read {
bool IsNumber(const Json& j);
bool IsString(const Json& j);
bool IsArray(const Json& j);
bool IsNull(const Json& j);
size_t ArraySize(const Json& j);
const Json& ArrayAt(const Json& j, size_t i);
void Read(const Json& j, bool& out, FieldReadContext& ctx);
void Read(const Json& j, int& out, FieldReadContext& ctx);
void Read(const Json& j, float& out, FieldReadContext& ctx);
void Read(const Json& j, double& out, FieldReadContext& ctx);
void Read(const Json& j, std::string& out, FieldReadContext& ctx);
void Read(const Json& j, Vec2& out, FieldReadContext& ctx);
void Read(const Json& j, Vec3& out, FieldReadContext& ctx);
void Read(const Json& j, Color& out, FieldReadContext& ctx);
void Read(const Json& j, Rect& out, FieldReadContext& ctx);
std::string ReadString(const Json& j, FieldReadContext& ctx);
int ReadEnum(const Json& j, const std::vector<std::string_view>& names, FieldReadContext& ctx);
}  // namespace json_read

// Names for an enumeration's values in templates; specialise with CASEBOOK_ENUM_NAMES.
template <class E>
struct EnumNames {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> none;
        return none;
    }
};

#define CASEBOOK_ENUM_NAMES(E, ...)                                        \
    template <>                                                            \
    struct engine::EnumNames<E> {                                          \
        static const std::vector<std::string_view>& Get() {                \
            static const std::vector<std::string_view> names{__VA_ARGS__}; \
            return names;                                                  \
        }                                                                  \
    }

// A reference to a template (prefab) asset: copies of it are made at run time.
struct PrefabRef {
    Ref<GameObject> root;
    std::string path;
    GameObject* Get() const { return root.Get(); }
    explicit operator bool() const { return root.IsAlive(); }
};

// How one kind of field value is read from a template and copied with a tree.
// Specialise for new value types; the default handles plain assignable values.
template <class M, class Enable = void>
struct FieldTraits {
    static void Read(const Json& j, M& out, FieldReadContext& ctx) { json_read::Read(j, out, ctx); }
    static void Copy(const M& src, M& dst, const CloneMap&) { dst = src; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, FieldReadContext& ctx) {
        out = static_cast<E>(json_read::ReadEnum(j, EnumNames<E>::Get(), ctx));
    }
    static void Copy(const E& src, E& dst, const CloneMap&) { dst = src; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, FieldReadContext& ctx) {
        if (!json_read::IsArray(j)) ctx.Fail("expected an array");
        out.clear();
        out.resize(json_read::ArraySize(j));
        for (size_t i = 0; i < out.size(); ++i) FieldTraits<T>::Read(json_read::ArrayAt(j, i), out[i], ctx);
    }
    static void Copy(const std::vector<T>& src, std::vector<T>& dst, const CloneMap& map) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(src[i], dst[i], map);
    }
};

namespace detail {
GameObject* ResolveRefNode(const Json& j, FieldReadContext& ctx);
size_t ComponentCount(const GameObject* node);
Component* ComponentAt(const GameObject* node, size_t index);
}  // namespace detail

// References to nodes or components inside the same template, written as a path.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out, FieldReadContext& ctx) {
        GameObject* node = detail::ResolveRefNode(j, ctx);
        if (!node) {
            out = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            out = node;
        } else {
            for (size_t i = 0; i < detail::ComponentCount(node); ++i) {
                if (T* c = dynamic_cast<T*>(detail::ComponentAt(node, i))) {
                    out = c;
                    return;
                }
            }
            ctx.Fail("the referenced node has no component of the field's type");
        }
    }
    static void Copy(const Ref<T>& src, Ref<T>& dst, const CloneMap& map) {
        T* original = src.Get();
        if (!original) {
            dst = nullptr;
            return;
        }
        if (Object* copy = map.Find(original)) {
            dst = dynamic_cast<T*>(copy);
        } else {
            dst = src;
        }
    }
};

template <>
struct FieldTraits<PrefabRef> {
    static void Read(const Json& j, PrefabRef& out, FieldReadContext& ctx);
    static void Copy(const PrefabRef& src, PrefabRef& dst, const CloneMap&) { dst = src; }
};

template <class A>
struct AssetFieldTraits {
    static void Copy(const std::shared_ptr<A>& src, std::shared_ptr<A>& dst, const CloneMap&) { dst = src; }
};
template <>
struct FieldTraits<std::shared_ptr<Sprite>> : AssetFieldTraits<Sprite> {
    static void Read(const Json& j, std::shared_ptr<Sprite>& out, FieldReadContext& ctx);
};
template <>
struct FieldTraits<std::shared_ptr<Texture>> : AssetFieldTraits<Texture> {
    static void Read(const Json& j, std::shared_ptr<Texture>& out, FieldReadContext& ctx);
};
template <>
struct FieldTraits<std::shared_ptr<AudioClip>> : AssetFieldTraits<AudioClip> {
    static void Read(const Json& j, std::shared_ptr<AudioClip>& out, FieldReadContext& ctx);
};
template <>
struct FieldTraits<std::shared_ptr<Font>> : AssetFieldTraits<Font> {
    static void Read(const Json& j, std::shared_ptr<Font>& out, FieldReadContext& ctx);
};
template <>
struct FieldTraits<std::shared_ptr<TextAsset>> : AssetFieldTraits<TextAsset> {
    static void Read(const Json& j, std::shared_ptr<TextAsset>& out, FieldReadContext& ctx);
};

// One serialized field of a component type.
struct FieldDesc {
    std::string name;
    std::function<void(Component&, const Json&, FieldReadContext&)> read;
    std::function<void(const Component& src, Component& dst, const CloneMap&)> copy;
};

// A method that data can call by name (animation events); it takes no arguments.
struct MethodDesc {
    std::string name;
    std::function<void(Component&)> call;
};

// A registered component type: how to make one and which fields templates set.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldDesc> fields;
    std::vector<MethodDesc> methods;

    const FieldDesc* FindField(std::string_view field) const;
    const MethodDesc* FindMethod(std::string_view method) const;
};

class ComponentRegistry;

// Fluent declaration of a component type's fields.
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type, ComponentRegistry& registry)
        : type_(type), registry_(registry) {}

    // Declares a serialized field; the member may belong to T or one of its bases.
    template <class B, class M>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Field(std::string name, M B::*member) {
        FieldDesc f;
        f.name = std::move(name);
        f.read = [member](Component& c, const Json& j, FieldReadContext& ctx) {
            FieldTraits<M>::Read(j, static_cast<B&>(static_cast<T&>(c)).*member, ctx);
        };
        f.copy = [member](const Component& src, Component& dst, const CloneMap& map) {
            FieldTraits<M>::Copy(static_cast<const B&>(static_cast<const T&>(src)).*member,
                                 static_cast<B&>(static_cast<T&>(dst)).*member, map);
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }

    // Declares a method that animation events may call by name.
    template <class B>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Method(std::string name, void (B::*method)()) {
        type_.methods.push_back(
            {std::move(name), [method](Component& c) { (static_cast<B&>(static_cast<T&>(c)).*method)(); }});
        return *this;
    }

    // Inherits the fields of an already registered base type.
    template <class B>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Base();

private:
    ComponentType& type_;
    ComponentRegistry& registry_;
};

// The component types known to templates and to cloning. Filled once at start-up
// by each layer's registration function and read-only afterwards.
class ComponentRegistry {
public:
    static ComponentRegistry& Global();

    template <class T>
    ComponentTypeBuilder<T> Add(std::string name) {
        ComponentType& t = AddType(std::move(name), typeid(T));
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            t.create = [] { return std::unique_ptr<Component>(new T()); };
        }
        return ComponentTypeBuilder<T>(t, *this);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Calls the named method on every enabled component of `node` that registered it;
    // returns how many were called.
    int InvokeMethod(GameObject& node, std::string_view method) const;

private:
    ComponentType& AddType(std::string name, std::type_index type);
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, ComponentType*> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

template <class T>
template <class B>
requires std::is_base_of_v<B, T> ComponentTypeBuilder<T>
&ComponentTypeBuilder<T>::Base() {
    const ComponentType* base = registry_.Find(std::type_index(typeid(B)));
    if (!base) throw std::logic_error("base component type registered after its subclass");
    for (const FieldDesc& f : base->fields) type_.fields.push_back(f);
    for (const MethodDesc& m : base->methods) type_.methods.push_back(m);
    return *this;
}

}  // namespace engine
