#pragma once
// Scene objects: a name, tag, layer, active flag, a place in the hierarchy, a transform and
// components. Objects are owned by the engine; fields that outlive an object hold a Ref to it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace nebula {

class Engine;
class GameObject;

// One of an object's local transform vectors. It reads as a Vec3 (and its x, y, z as floats) and
// is written whole, or one axis at a time with SetX, SetY, SetZ, so that the object hears of each
// change: its world matrix is made again only after one, instead of its chain being compared
// every time it is asked for.
class LocalVec3 {
public:
    using Vec = Vec3;
    ReadOnlyFloat<LocalVec3> x, y, z;

    LocalVec3(const LocalVec3&) = delete;
    operator Vec3() const { return {x.v_, y.v_, z.v_}; }
    LocalVec3& operator=(const Vec3& v);
    LocalVec3& operator=(const LocalVec3& o) { return *this = Vec3(o); }
    LocalVec3& operator+=(Vec3 d) { return *this = Vec3(*this) + d; }
    void SetX(float v) { *this = Vec3{v, y, z}; }
    void SetY(float v) { *this = Vec3{x, v, z}; }
    void SetZ(float v) { *this = Vec3{x, y, v}; }
    Vec3 operator+(Vec3 o) const { return Vec3(*this) + o; }
    Vec3 operator-(Vec3 o) const { return Vec3(*this) - o; }
    Vec3 operator*(float f) const { return Vec3(*this) * f; }
    bool operator==(const Vec3& o) const { return Vec3(*this) == o; }

private:
    friend class GameObject;
    LocalVec3(GameObject& owner, Vec3 v) : x(v.x), y(v.y), z(v.z), owner_(owner) {}
    GameObject& owner_;
};

class GameObject final {
    // The world matrix and whether it is up to date (see CachedWorld), first in the object, where
    // the frame's checks of every collider's object find the flag and the stamp in one read.
    struct WorldCache {
        uint64_t stamp = 0;  // a fresh number each time `world` is recomputed
        bool localValid = false, worldValid = false;
        Mat4 world, local;
    };
    mutable WorldCache world_;

public:
    GameObject(Engine& engine, std::string name, int id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    int InstanceId() const { return id_; }
    Engine& engine() const { return engine_; }

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // ---- hierarchy ----
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    GameObject* Find(const std::string& path);  // "a/b/c" below this object
    GameObject* root();

    // ---- transform ----
    LocalVec3 localPosition{*this, {}};
    LocalVec3 localEulerAngles{*this, {}};  // degrees
    LocalVec3 localScale{*this, {1, 1, 1}};
    Mat4 LocalMatrix() const { return Mat4::TRS(localPosition, localEulerAngles, localScale); }
    Mat4 WorldMatrix() const { return world_.worldValid ? world_.world : CachedWorld(); }
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const;  // sum of the chain's angles, enough for the yaw-only rotations we use
    void SetEulerAngles(Vec3 world);
    Vec3 forward() const;
    Vec3 lossyScale() const;

    // ---- components ----
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        c->typeTag_ = TypeTagOf<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // A final class is matched by its type tag; a base class (Collider, Graphic…) needs the cast.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_final_v<T>) {
            const ComponentTypeTag tag = TypeTagOf<T>();
            for (auto& c : components_)
                if (c->typeTag_ == tag) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* FindComponent(std::string_view className) const;

    // Engine-internal.
    bool keepAcrossLoads = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // shared with every Ref to this
    void MarkDestroyed();
    void DetachFromParent();
    // Unhooks, in one pass, every child for which `drop` holds.
    template <class P>
    void DetachChildren(P drop) {
        auto keep = std::stable_partition(children_.begin(), children_.end(), [&](GameObject* c) { return !drop(c); });
        for (auto it = keep; it != children_.end(); ++it) {
            (*it)->parent_ = nullptr;
            (*it)->RefreshActive();
            (*it)->WorldChanged();
        }
        children_.erase(keep, children_.end());
        HierarchyChanged(this);
    }
    void AttachChild(GameObject* child, int index);
    // A number that changes whenever this object's world matrix does.
    uint64_t WorldStamp() const {
        if (!world_.worldValid) CachedWorld();
        return world_.stamp;
    }

private:
    friend class LocalVec3;
    // Makes the world matrix again if it is out of date. It is kept until this object's local
    // transform or parent changes, or an ancestor's world matrix does. An object whose matrix is
    // out of date has every descendant's out of date too, so a change stops going down where it
    // finds one already marked.
    const Mat4& CachedWorld() const;
    void LocalChanged();
    void WorldChanged();
public:
    // A number that changes whenever an object under a root canvas is switched on or off, moved in
    // the hierarchy or among its siblings, destroyed, or given a component: the UI's layout shape
    // is kept while it stays. Changes elsewhere in the scene leave it.
    static uint64_t CanvasEpoch();

private:
    // Bumps the canvas epoch when `o` stands under a canvas.
    static void HierarchyChanged(const GameObject* o);
    // activeInHierarchy is kept up to date by whatever changes it, from the changed object down.
    void RefreshActive();
    void MarkSubtreeDestroyed();
    bool activeInHierarchy_ = true;
    bool holdsCollider_ = false;  // tells its components when its world matrix changes

    void Attach(std::unique_ptr<Component> c);
    void PropagateActivation(bool wasActive);

    Engine& engine_;
    int id_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline LocalVec3& LocalVec3::operator=(const Vec3& v) {
    // Compared bit for bit, as the matrix made from it would be.
    if (std::bit_cast<uint32_t>(v.x) != std::bit_cast<uint32_t>(x.v_) ||
        std::bit_cast<uint32_t>(v.y) != std::bit_cast<uint32_t>(y.v_) ||
        std::bit_cast<uint32_t>(v.z) != std::bit_cast<uint32_t>(z.v_)) {
        x.v_ = v.x;
        y.v_ = v.y;
        z.v_ = v.z;
        owner_.LocalChanged();
    }
    return *this;
}

}  // namespace nebula
