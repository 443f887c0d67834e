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

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }  // NOLINT: a Ref stands in for a plain pointer field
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
    void Reset(T* p) {
        ptr_ = p;
        if (p) token_ = LifeTokenOf(p);
        else token_.reset();
    }

    T* ptr_ = nullptr;
    LifeToken token_;
};

}  // namespace nebula
