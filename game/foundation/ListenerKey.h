#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"

namespace game {

// Who registered a listener: the owning object and, for member handlers, the method.
// It lets "the same handler of the same object" be removed, and a listener whose
// owning engine object has been destroyed is never called.
class ListenerKey {
public:
    // The handler `method` of `owner`.
    template <class O, class M>
    requires std::is_member_function_pointer_v<M>
    static ListenerKey Member(O* owner, M method) {
        static_assert(sizeof(M) <= METHOD_BYTES, "member pointer larger than expected");
        ListenerKey key = Owner(owner);
        key.methodType_ = std::type_index(typeid(M));
        std::memcpy(key.method_.data(), &method, sizeof(M));
        key.methodEqual_ = [](const Bytes& a, const Bytes& b) {
            M ma, mb;
            std::memcpy(&ma, a.data(), sizeof(M));
            std::memcpy(&mb, b.data(), sizeof(M));
            return ma == mb;
        };
        return key;
    }

    // A registration identified by its owner alone (lambda handlers).
    template <class O>
    static ListenerKey Owner(O* owner) {
        ListenerKey key;
        key.owner_ = Normalise(owner);
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            key.liveness_ = engine::Ref<engine::Object>(const_cast<std::remove_const_t<O>*>(owner));
            key.tracksLiveness_ = owner != nullptr;
        }
        return key;
    }

    // Whether a registration made under `registered` is what this key asks to remove:
    // the same owner and, when this key names a method, the same method.
    bool Selects(const ListenerKey& registered) const {
        if (owner_ != registered.owner_) return false;
        if (!methodEqual_) return true;
        return registered.methodEqual_ && methodType_ == registered.methodType_ &&
               methodEqual_(method_, registered.method_);
    }

    template <class O>
    bool IsOwnedBy(O* owner) const {
        return owner_ == Normalise(owner);
    }

    // False once an owning engine object has been destroyed; plain owners count as alive.
    bool OwnerAlive() const { return !tracksLiveness_ || liveness_.IsAlive(); }

private:
    static constexpr size_t METHOD_BYTES = 2 * sizeof(void*);
    using Bytes = std::array<unsigned char, METHOD_BYTES>;

    // The most-derived address, so a pointer to a base part names the same owner.
    template <class O>
    static const void* Normalise(O* owner) {
        if constexpr (std::is_polymorphic_v<O>) {
            return owner ? dynamic_cast<const void*>(owner) : nullptr;
        } else {
            return owner;
        }
    }

    const void* owner_ = nullptr;
    engine::Ref<engine::Object> liveness_;
    bool tracksLiveness_ = false;
    std::type_index methodType_ = typeid(void);
    Bytes method_{};
    bool (*methodEqual_)(const Bytes&, const Bytes&) = nullptr;
};

}  // namespace game
