#include "core/Engine.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "core/Camera.h"
#include "core/EngineLog.h"
#include "core/UI.h"

namespace nebula {
namespace {
Engine*& Current() {
    static Engine* e = nullptr;
    return e;
}
}  // namespace

// The UI system is constructed before Current() is switched to this engine, so its constructor
// must use the reference it is given, not Get().
Engine::Engine() : ui_(std::make_unique<UISystem>(*this)) {
    Current() = this;
    CurrentScheduler() = &routines;
}

Engine::~Engine() {
    // Another engine may have been stepped last; OnDisable and OnDestroy callbacks that use Get()
    // or the current scheduler must reach this one.
    Current() = this;
    CurrentScheduler() = &routines;
    for (auto* r : Roots()) DestroyNow(r);
    CollectDestroyed();
    // Frees what the callbacks above may have created in the meantime.
    objects_.clear();
    Current() = nullptr;
    CurrentScheduler() = nullptr;
}

// Dereferences without a check: call it only while Exists() is true.
Engine& Engine::Get() { return *Current(); }
bool Engine::Exists() { return Current() != nullptr; }

template <class F>
void Engine::ForEachIn(const std::vector<Component*>& list, F&& f) {
    if (snapshots_.size() <= snapshotDepth_) snapshots_.emplace_back();
    std::vector<Component*>& snapshot = snapshots_[snapshotDepth_];
    snapshot.assign(list.begin(), list.end());
    ++snapshotDepth_;
    struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{snapshotDepth_};
    const uint64_t epoch = freeEpoch_;
    // Only if a callback freed objects (DestroyImmediate) is the rest of the snapshot checked
    // against the components that still exist.
    std::unordered_set<const Component*> live;
    uint64_t liveEpoch = epoch;
    for (Component* c : snapshot) {
        if (freeEpoch_ != epoch) {
            if (liveEpoch != freeEpoch_) {
                live = std::unordered_set<const Component*>(components_.begin(), components_.end());
                liveEpoch = freeEpoch_;
            }
            if (!live.count(c)) continue;
        }
        if (c->objectDestroyed_) continue;
        f(c);
    }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name, nextObjectId_++));
    GameObject* o = objects_.back().get();
    if (parent) parent->AttachChild(o, -1);
    // Build later awakes the objects noted here, once their components and children are in place.
    if (building()) built_.push_back(o);
    return o;
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> r;
    for (auto& o : objects_)
        if (!o->parent() && !o->IsDestroyed()) r.push_back(o.get());
    return r;
}

// A bare name matches at any depth, the earliest created object first. In a path the first part
// must be a root: "a/b" looks for a root "a" and asks it for "b". If that fails, the search goes
// on with the next root of the same name.
GameObject* Engine::Find(const std::string& name) const {
    const size_t slash = name.find('/');
    for (auto& o : objects_) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        if (slash == std::string::npos) {
            if (o->name == name) return o.get();
        } else if (!o->parent() && o->name == name.substr(0, slash)) {
            if (auto* f = o->Find(name.substr(slash + 1))) return f;
        }
    }
    return nullptr;
}

void Engine::Destroy(GameObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (obj->activeInHierarchy()) Deactivated(obj);  // disable callbacks and routine stops happen now
    obj->MarkDestroyed();
    // The memory stays valid until CollectDestroyed runs, normally near the end of Step, so
    // callers further up the stack can still use the object. The test at the top keeps a second
    // call from repeating the callbacks.
    destroyQueue_.push_back(obj);
}

void Engine::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    DestroyNow(obj);
    // This empties the whole queue, so objects handed to Destroy earlier in the frame are freed
    // now as well.
    CollectDestroyed();
}

void Engine::DestroyNow(GameObject* obj) {
    if (!obj->IsDestroyed()) {
        if (obj->activeInHierarchy()) Deactivated(obj);
        obj->MarkDestroyed();
    }
    // An object already marked is queued again, so the queue may hold duplicates; CollectDestroyed
    // filters them out.
    destroyQueue_.push_back(obj);
}

void Engine::CollectDestroyed() {
    // Every step is one pass over the destroyed trees or over the engine's lists, so unloading a
    // scene of n objects costs O(n), not O(n^2).
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> all;
        std::unordered_set<const GameObject*> gone;
        for (auto* root : queue) {
            std::vector<GameObject*> stack{root};
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                if (!gone.insert(o).second) continue;
                all.push_back(o);
                for (auto* c : o->children()) stack.push_back(c);
            }
        }
        std::unordered_set<const Component*> dead;
        for (auto* o : all)
            for (size_t k = 0; k < o->components().size(); ++k) {
                Component* c = o->components()[k].get();
                dead.insert(c);
                routines.StopAll(c);
                if (c->awoken_) {
                    Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
                    c->BindInstance(false);
                }
                if (mainCamera == c) mainCamera = nullptr;
            }
        physics.Forget(dead);
        ui_->Forget(dead);
        // Unhook the destroyed roots from parents that stay, one pass per such parent.
        std::unordered_set<GameObject*> keptParents;
        for (auto* root : queue)
            if (root->parent() && !gone.count(root->parent())) keptParents.insert(root->parent());
        for (auto* p : keptParents) p->DetachChildren([&](const GameObject* ch) { return gone.count(ch) > 0; });
        components_.erase(std::remove_if(components_.begin(), components_.end(),
                                         [&](Component* c) { return dead.count(c) > 0; }),
                          components_.end());
        std::erase_if(ticking_, [&](Component* c) { return dead.count(c) > 0; });
        for (const Component* c : dead) startCandidates_.erase(c->seq_);
        // Objects destroyed at once inside a build must not be awoken by it.
        std::erase_if(built_, [&](GameObject* o) { return gone.count(o) > 0; });
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [&](auto& o) { return gone.count(o.get()) > 0; }),
                       objects_.end());
        ++freeEpoch_;
    }
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
    // The mark goes on the root because LoadSceneNow looks at roots alone; the whole tree is kept,
    // not just obj.
    if (obj) obj->root()->keepAcrossLoads = true;
}

void Engine::ComponentAdded(Component* c) {
    components_.push_back(c);
    c->seq_ = nextSeq_++;
    physics.Consider(c);
    ui_->Consider(c);
}

void Engine::AwakeComponent(Component* c) {
    MayStart(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        if (c->isCollider_) physics.Wake(c);
        c->BindInstance(true);
        // A component whose Awake fails is switched off rather than run half set up.
        if (!Guarded(c, "Awake", [&] { c->Awake(); })) c->SetEnabled(false);
    }
    if (c->enabled() && !c->enabledCalled_ && c->gameObject().activeInHierarchy()) {
        c->enabledCalled_ = true;
        Guarded(c, "OnEnable", [&] { c->OnEnable(); });
    }
}

// ---------------------------------------------------------------- activation

void Engine::AwakeTree(GameObject* root) {
    if (!root->activeInHierarchy()) return;
    // The order is fixed before the first Awake, because callbacks may rearrange the hierarchy.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || o->IsDestroyed()) continue;
        order.push_back(o);
        // Pushed in reverse so that they pop in order: with children A and B, A and its whole
        // subtree come before B.
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
    }
    for (auto* o : order) {
        // Components added during an Awake are handled by their own Attach.
        const size_t n = o->components().size();
        for (size_t k = 0; k < n && k < o->components().size(); ++k) {
            Component* c = o->components()[k].get();
            // An earlier Awake may have hidden the object; its remaining components then wait
            // until it is shown.
            if (!o->activeInHierarchy()) break;
            AwakeComponent(c);
        }
    }
}

void Engine::Activated(GameObject* root) {
    if (building()) {
        // The build's own Awake wave handles what it made; what was shown here may start next frame.
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->components()) MayStart(c.get());
            for (auto* ch : o->children()) stack.push_back(ch);
        }
        return;
    }
    AwakeTree(root);
}

void Engine::Deactivated(GameObject* root) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // The root is let through because its own flag may already be off when this is called. A
        // child with its flag off was inactive before, and so was everything below it.
        if (!o->activeSelf() && o != root) continue;  // was not active anyway
        for (auto& c : o->components()) {
            routines.StopAll(c.get());
            if (c->enabledCalled_) {
                // Cleared first, so that an OnDisable which deactivates the object again is not
                // called twice.
                c->enabledCalled_ = false;
                Guarded(c.get(), "OnDisable", [&] { c->OnDisable(); });
            }
        }
        for (auto* ch : o->children()) stack.push_back(ch);
    }
}

void Engine::Build(const std::function<void()>& build) {
    // Marks where this build's objects begin, since builds can nest. If the outer build has made 3
    // objects and an inner one makes 2, mark is 3 and made holds the last two; they are handed
    // back to the list, and the outer build awakes all 5.
    const size_t mark = built_.size();
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        // Without this, building() would stay true and Activated would go on skipping its Awake
        // wave.
        --buildDepth_;
        throw;
    }
    --buildDepth_;
    std::vector<GameObject*> made(built_.begin() + static_cast<std::ptrdiff_t>(mark), built_.end());
    built_.resize(mark);
    if (building()) {
        built_.insert(built_.end(), made.begin(), made.end());
        return;
    }
    const std::unordered_set<const GameObject*> madeHere(made.begin(), made.end());
    // Awake each built tree from its topmost object that was built here: a root, or an object
    // created under one that already existed.
    for (auto* o : made)
        if (!o->IsDestroyed() && (!o->parent() || !madeHere.count(o->parent()))) AwakeTree(o);
}

// ---------------------------------------------------------------- prefabs and scenes

Prefab* Engine::RegisterPrefab(const std::string& name, std::function<void(GameObject&)> build) {
    auto p = std::make_unique<Prefab>();
    p->id = nextPrefabId_--;
    p->name = name;
    p->build = std::move(build);
    Prefab* raw = p.get();
    // Registering a name again frees the earlier Prefab, so pointers to it become invalid.
    prefabs_[name] = std::move(p);
    return raw;
}

Prefab* Engine::FindPrefab(const std::string& name) const {
    auto it = prefabs_.find(name);
    return it == prefabs_.end() ? nullptr : it->second.get();
}

GameObject* Engine::Instantiate(const Prefab& prefab, GameObject* parent) {
    GameObject* root = nullptr;
    // Creation happens inside Build so that no Awake sees a half-built prefab. Within an outer
    // build the returned object is not awoken yet.
    Build([&] {
        root = CreateObject(prefab.name, parent);
        if (prefab.build) prefab.build(*root);
    });
    return root;
}

void Engine::RegisterScene(const std::string& name, std::function<void(Engine&)> build) {
    scenes_[name] = std::move(build);
}

// Only notes the name, so the caller's own objects survive the rest of the frame. A later request
// in the same frame replaces an earlier one.
void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    // Tested before anything is destroyed, so an unknown name leaves the current scene as it is.
    if (it == scenes_.end()) {
        EngineLog::Error("no scene named \"" + name + "\"");
        return;
    }
    for (auto* r : Roots())
        if (!r->keepAcrossLoads) DestroyNow(r);
    CollectDestroyed();
    currentScene_ = name;
    // A copy, so that the function stays intact while it runs even if the build registers this
    // scene name again.
    auto build = it->second;
    Build([&] { build(*this); });
    // A loaded scene is started at once, so that its first-frame work is done when the load is.
    StartPending();
}

void Engine::StartPending() {
    if (startCandidates_.empty()) return;
    std::vector<Component*> started;
    const uint64_t epoch = freeEpoch_;
    // In creation order, as far as the components that existed when the look began; one that a
    // Start makes ready before its own turn comes waits for the next look, and so does one made
    // meanwhile. A Start may free components, which leave the candidates at once.
    const uint64_t end = nextSeq_;
    uint64_t next = 0;
    for (;;) {
        auto it = startCandidates_.lower_bound(next);
        if (it == startCandidates_.end() || it->first >= end) break;
        Component* c = it->second;
        next = it->first + 1;
        startCandidates_.erase(it);
        if (c->gameObject().IsDestroyed()) continue;
        if (c->awoken_ && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            started.push_back(c);
            // Like a failed Awake, a failed Start switches the component off.
            if (!Guarded(c, "Start", [&] { c->Start(); })) c->SetEnabled(false);
        }
    }
    if (started.empty()) return;
    if (freeEpoch_ != epoch) {  // a Start freed objects: keep only the components that still exist
        const std::unordered_set<const Component*> live(components_.begin(), components_.end());
        std::erase_if(started, [&](const Component* c) { return !live.count(c); });
    }
    // Both lists are in creation order; so is their merge.
    std::vector<Component*> merged;
    merged.reserve(ticking_.size() + started.size());
    std::merge(ticking_.begin(), ticking_.end(), started.begin(), started.end(), std::back_inserter(merged),
               [](const Component* a, const Component* b) { return a->seq_ < b->seq_; });
    ticking_ = std::move(merged);
}

// ---------------------------------------------------------------- frame


void Engine::Step(double dt) {
    Current() = this;
    CurrentScheduler() = &routines;
    ++time.frameCount;
    time.unscaledDeltaTime = dt;
    // Game time is scaled, real time is not: with dt 0.02 and timeScale 0.5, time advances by 0.01
    // and realtimeSinceStartup by 0.02. A scale of 0 stops game time while frames go on.
    time.deltaTime = dt * time.timeScale;
    time.time += time.deltaTime;
    time.realtimeSinceStartup += dt;
    // The scheduler gets the new clock before this frame's callbacks can start routines.
    routines.gameTime = time.time;
    routines.realTime = time.realtimeSinceStartup;
    routines.frame = time.frameCount;

    input.BeginFrame();
    ui_->ProcessInput();  // lays the UI out first when a press or release needs a hit test
    physics.Step();

    StartPending();
    // The conditions are read just before each call, since an earlier Update may have hidden or
    // disabled this component. An override that calls Component::Update() sets noUpdate_ and is
    // not updated again.
    ForEachIn(ticking_, [](Component* c) {
        if (!c->noUpdate_ && c->started_ && c->isActiveAndEnabled()) Guarded(c, "Update", [&] { c->Update(); });
    });
    ForEachIn(ticking_, [](Component* c) {
        if (!c->noLateUpdate_ && c->started_ && c->isActiveAndEnabled())
            Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    });
    // Every entry is alive here: freeing a component takes it off this list too.
    std::erase_if(ticking_, [](const Component* c) { return c->noUpdate_ && c->noLateUpdate_; });
    routines.ResumeFrameWaits(time.time, time.realtimeSinceStartup, time.frameCount);
    ui_->Layout();
    if (onRender) onRender(*this);
    routines.ResumeEndOfFrame(time.frameCount);
    // Comes after the end-of-frame routines, so what they destroy is freed in this frame too.
    CollectDestroyed();
    input.EndFrame();
    // A scene asked for during the frame replaces the current one once the frame is over; its
    // components start in the next frame.
    if (!pendingScene_.empty()) {
        // The request is cleared before loading, so a LoadScene made by the new scene's Awake or
        // Start is kept for the next frame.
        const std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(name);
    }
}

void Engine::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // Disabled components are told too: having been awoken on an active object is enough.
    ForEachComponent([&](Component* c) {
        if (c->awoken_ && c->gameObject().activeInHierarchy())
            Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    });
}

void Engine::Quit() {
    // Sets the flag and runs the handlers; nothing is destroyed here. A second call runs the
    // handlers again.
    quitRequested = true;
    ForEachComponent([](Component* c) {
        if (c->awoken_ && c->gameObject().activeInHierarchy())
            Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    });
}

// ---------------------------------------------------------------- layers and animation data

int Engine::LayerId(const std::string& name) {
    // An id is the name's position in layers_, so "Default" is 0 and the first new name gets 1.
    auto it = std::find(layers_.begin(), layers_.end(), name);
    if (it != layers_.end()) return static_cast<int>(it - layers_.begin());
    layers_.push_back(name);
    return static_cast<int>(layers_.size() - 1);
}

const std::string& Engine::LayerName(int id) const {
    static const std::string none;
    // An unknown id gives an empty name. The reference may dangle once LayerId adds a layer,
    // because the vector can move its strings.
    return id >= 0 && id < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(id)] : none;
}

void Engine::RegisterAnimatorController(AnimatorControllerDef def) {
    const std::string name = def.name;
    controllers_[name] = std::move(def);
    ++controllersVersion_;
}

const AnimatorControllerDef* Engine::FindAnimatorController(const std::string& name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : &it->second;
}

}  // namespace nebula
