#pragma once
// A reference to a scene object or component that knows when its target is gone: once the target
// has been destroyed (or marked for destruction) it reads as null instead of dangling. Fields that
// point at objects another component may destroy or return to a pool hold one of these.
#include <memory>
#include <type_traits>

namespace nebula {

class GameObject;
class Component;

// The liveness flag shared by an object or component and every reference to it.
using LifeToken = std::shared_ptr<const bool>;
LifeToken LifeTokenOf(const GameObject* o);
LifeToken LifeTokenOf(const Component* c);

// Copies share the target's token, so every copy turns null together. A Ref never keeps its
// target alive; only the small token outlives it.
template <class T>
class Ref {
public:
    using element_type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }  // NOLINT: a Ref stands in for a plain pointer field
    // A Ref to a derived class converts to a Ref to its base, keeping the token.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), token_(ptr_ ? o.token_ : nullptr) {}  // NOLINT
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const { return token_ && *token_ ? ptr_ : nullptr; }
    operator T*() const { return get(); }  // NOLINT
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    template <class U>
    friend class Ref;
    void Reset(T* p) {
        ptr_ = p;
        if (p) token_ = LifeTokenOf(p);
        else token_.reset();
    }

    T* ptr_ = nullptr;
    LifeToken token_;
};

}  // namespace nebula
