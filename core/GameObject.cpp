/*
 * Keeps the object tree and what is derived from it: active flags, world matrices and the life
 * flags behind LifeToken. Changes to the tree first bring the derived flags of the subtree up to
 * date, and only then does the engine run enable or disable callbacks, so callbacks see a settled
 * state. World matrices work the other way round: a change only marks them stale, and the next
 * reader rebuilds them from the parent down.
 */
#include "core/GameObject.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Ref.h"
#include "core/UI.h"

namespace nebula {

GameObject::GameObject(Engine& engine, std::string n, int id) : name(std::move(n)), engine_(engine), id_(id) {}

// An object attached under an already destroyed parent is freed with it without being marked
// itself, so the life flags are cleared here too.
GameObject::~GameObject() {
    *alive_ = false;
    for (auto& c : components_) *c->alive_ = false;
}

LifeToken LifeTokenOf(const GameObject* o) { return o->alive_; }
LifeToken LifeTokenOf(const Component* c) { return c->alive_; }

namespace {
uint64_t g_canvasEpoch = 1;  // the engine runs on one thread
}  // namespace

// Only a change in a tree whose root holds a Canvas moves the epoch.
void GameObject::HierarchyChanged(const GameObject* o) {
    while (o->parent_) o = o->parent_;
    if (o->GetComponent<Canvas>()) ++g_canvasEpoch;
}
uint64_t GameObject::CanvasEpoch() { return g_canvasEpoch; }

// Reads the parent's cached flag, so parents must be refreshed before children. It runs no
// callbacks; PropagateActivation does.
void GameObject::RefreshActive() {
    const bool now = !destroyed_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    activeInHierarchy_ = now;
    for (auto& c : components_) {
        c->objectActive_ = now;
        if (now && c->isCollider_) engine_.physics.Wake(c.get());
    }
    for (auto* c : children_) c->RefreshActive();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActive();
    HierarchyChanged(this);
    PropagateActivation(was);
}

// Compares only the state before and after the whole change. Moving a switched-on object from one
// hidden parent to another makes it briefly active while detached, yet false to false calls
// nothing.
void GameObject::PropagateActivation(bool wasActive) {
    const bool now = activeInHierarchy();
    if (wasActive == now) return;
    if (now) engine_.Activated(this);
    else engine_.Deactivated(this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    const bool was = activeInHierarchy();
    // Read while the old parent is still attached. Only the position is kept; local angles and
    // scale now apply under the new parent.
    const Vec3 worldPos = position();
    DetachFromParent();
    if (newParent) newParent->AttachChild(this, -1);
    if (worldPositionStays) SetPosition(worldPos);
    PropagateActivation(was);
}

void GameObject::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Must run before the link is cleared, while the old root can still be reached; the later call
    // covers the detached object as its own root.
    HierarchyChanged(parent_);
    parent_ = nullptr;
    RefreshActive();
    WorldChanged();
    HierarchyChanged(this);
}

// The child must already be detached, since no former parent's list is touched here.
void GameObject::AttachChild(GameObject* child, int index) {
    child->parent_ = this;
    child->RefreshActive();
    child->WorldChanged();
    HierarchyChanged(this);
    if (index < 0 || index >= static_cast<int>(children_.size())) children_.push_back(child);
    else children_.insert(children_.begin() + index, child);
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts the list without this object: moving A in A, B, C to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    HierarchyChanged(this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first live child of each name and never backtracks: if only the second of two "a"
// children holds "b", "a/b" gives null. Switched-off objects are found too.
GameObject* GameObject::Find(const std::string& path) {
    GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (auto* c : cur->children_)
            if (c->name == part && !c->destroyed_) { next = c; break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

namespace {
uint64_t g_worldStamps = 0;  // the engine runs on one thread
}  // namespace

void GameObject::LocalChanged() {
    world_.localValid = false;
    WorldChanged();
}

void GameObject::WorldChanged() {
    // CachedWorld validates the parent first, so a valid matrix never sits below a stale one and
    // the walk can stop here.
    if (!world_.worldValid) return;  // and so is every descendant's
    world_.worldValid = false;
    if (holdsCollider_)
        for (auto& c : components_) c->transformChanged_ = true;  // read by colliders only
    for (auto* c : children_) c->WorldChanged();
}

const Mat4& GameObject::CachedWorld() const {
    WorldCache& k = world_;
    if (k.worldValid) return k.world;
    const Mat4* parentWorld = parent_ ? &parent_->CachedWorld() : nullptr;
    if (!k.localValid) {
        k.local = LocalMatrix();
        k.localValid = true;
    }
    k.world = parentWorld ? *parentWorld * k.local : k.local;
    // One counter serves all objects, so every rebuild gets a new number.
    k.stamp = ++g_worldStamps;
    k.worldValid = true;
    return k.world;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->CachedWorld().TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->CachedWorld().InverseAffine().TransformPoint(world) : world;
}

Vec3 GameObject::eulerAngles() const {
    Vec3 e = localEulerAngles;
    for (const GameObject* p = parent_; p; p = p->parent_) e += p->localEulerAngles;
    return e;
}

// Inverse of the per-axis sum in eulerAngles: with parents adding up to 30, a world angle of 90
// stores 60.
void GameObject::SetEulerAngles(Vec3 world) {
    Vec3 parentE = parent_ ? parent_->eulerAngles() : Vec3{};
    localEulerAngles = world - parentE;
}

Vec3 GameObject::forward() const { return CachedWorld().TransformVector({0, 0, 1}).Normalized(); }

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale;
    for (const GameObject* p = parent_; p; p = p->parent_) {
        const Vec3& q = p->localScale;
        s = {s.x * q.x, s.y * q.y, s.z * q.z};
    }
    return s;
}

Component* GameObject::FindComponent(std::string_view className) const {
    for (auto& c : components_)
        if (c->ClassName() == className) return c.get();
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    c->objectActive_ = activeInHierarchy_;
    c->objectDestroyed_ = destroyed_;
    holdsCollider_ |= c->isCollider_;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Comes after the component is stored, so that a Canvas just added to a root is found.
    HierarchyChanged(this);
    engine_.ComponentAdded(raw);
    if (!engine_.building() && activeInHierarchy()) engine_.AwakeComponent(raw);
}

void GameObject::MarkDestroyed() {
    HierarchyChanged(this);
    MarkSubtreeDestroyed();
}

// Memory stays until the engine collects it, but life tokens read false from here on.
void GameObject::MarkSubtreeDestroyed() {
    destroyed_ = true;
    activeInHierarchy_ = false;
    *alive_ = false;
    for (auto& c : components_) {
        *c->alive_ = false;
        c->objectActive_ = false;
        c->objectDestroyed_ = true;
    }
    for (auto* c : children_) c->MarkSubtreeDestroyed();
}

}  // namespace nebula
