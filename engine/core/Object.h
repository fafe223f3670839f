#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Process-wide table of live objects; a handle is an index plus the generation
// the slot had when the object was registered, so stale handles never resolve.
struct ObjectTable {
    static uint32_t Register(Object* object, uint32_t& generation);
    static void Unregister(uint32_t index);
    static Object* Lookup(uint32_t index, uint32_t generation);
    static size_t LiveCount();
};
}  // namespace detail

// Base of everything that weak handles can point at: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return index_; }
    uint32_t HandleGeneration() const { return generation_; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// A weak handle: resolves to the object while it lives and to null once it has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
    Ref(T* object) {        // NOLINT: implicit, like a pointer
        if (object) {
            const Object* base = object;
            index_ = base->HandleIndex();
            generation_ = base->HandleGeneration();
            ptr_ = object;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return ptr_ && detail::ObjectTable::Lookup(index_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True when the handle was never set (as opposed to set and since destroyed).
    bool IsEmpty() const { return ptr_ == nullptr; }
    void Reset() { *this = Ref(); }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Identity comparison: two handles are equal when they were made for the same object.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return index_ == o.index_ && generation_ == o.generation_;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    size_t Hash() const { return (static_cast<size_t>(index_) << 32) ^ generation_; }

private:
    template <class U>
    friend class Ref;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    T* ptr_ = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept { return r.Hash(); }
};
