#pragma once
// The engine: owns the scene objects and runs the frame.
//
// Frame order: input → trigger contacts → Start (once, for components not yet started) →
// Update → late update → routines (next-frame, timed and condition waits) → layout → render →
// end-of-frame waits → destruction of destroyed objects → a scene load asked for in the frame.
//
// Awake runs when an object is first active in the hierarchy: after a scene or prefab has been
// built completely (so every Awake of a load runs before any Start), or at once for a component
// added to an active object outside a build. Start runs once before a component's first Update:
// for a scene, right after the load's Awake wave; for anything else, at the next frame.
//
// An exception thrown by a component's callback (lifecycle, triggers, routines, widget listeners,
// animation events) is logged with the component's class and object and the frame goes on. A
// component whose Awake or Start throws is switched off (enabled = false); one that throws
// elsewhere keeps running in the next frame.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Physics.h"
#include "core/Prefab.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "core/Sprite.h"
#include "core/Time.h"

namespace nebula {

struct Platform;
class Canvas;
class CameraRig;
class UISystem;

class Engine final {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running application.
    static Engine& Get();
    static bool Exists();

    Platform* platform = nullptr;  // set by the program before launch; not owned

    // ---- objects ----
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    void Destroy(GameObject* obj);           // at the end of the frame
    void DestroyImmediate(GameObject* obj);
    void DontDestroyOnLoad(GameObject* obj);
    GameObject* Find(const std::string& name) const;  // an active object by name or "a/b" path
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }
    template <class T>
    T* FindComponent() const {
        if constexpr (std::is_final_v<T>) {
            const ComponentTypeTag tag = TypeTagOf<T>();
            for (Component* c : components_)
                if (c->typeTag_ == tag && !c->gameObject().IsDestroyed()) return static_cast<T*>(c);
        } else {
            for (Component* c : components_)
                if (!c->gameObject().IsDestroyed())
                    if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }

    // ---- prefabs ----
    Prefab* RegisterPrefab(const std::string& name, std::function<void(GameObject&)> build);
    Prefab* FindPrefab(const std::string& name) const;
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    // ---- scenes ----
    void RegisterScene(const std::string& name, std::function<void(Engine&)> build);
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
    void LoadScene(const std::string& name);     // at the end of this frame
    // Destroys, builds, awakes, then starts the new scene's components (after all their Awakes).
    void LoadSceneNow(const std::string& name);
    const std::string& CurrentScene() const { return currentScene_; }
    // Runs `build` with Awake deferred, then awakes what it made.
    void Build(const std::function<void()>& build);

    // ---- frame ----
    void Step(double dt);
    Time time;
    Scheduler routines;
    Physics physics;
    Input input;
    Random random;
    std::function<void(Engine&)> onRender;  // the program's renderer, if any

    // ---- application ----
    void SetFocus(bool focused);
    bool focused() const { return focused_; }
    void Quit();  // quit handlers run
    bool quitRequested = false;

    // ---- screen, UI and camera ----
    int screenWidth = 1280, screenHeight = 720;
    UISystem& ui() { return *ui_; }
    CameraRig* mainCamera = nullptr;  // cleared when the camera is destroyed

    // ---- layers and animation data ----
    int LayerId(const std::string& name);  // names are given ids on first use
    const std::string& LayerName(int id) const;
    void RegisterAnimatorController(AnimatorControllerDef def);
    const AnimatorControllerDef* FindAnimatorController(const std::string& name) const;
    // Changes whenever a controller is registered, so that what was resolved from one is looked up again.
    uint64_t ControllersVersion() const { return controllersVersion_; }
    // Pictures from scene data, drawn for images whose sprite has this name.
    void RegisterSprite(const std::string& name, LayeredSprite layers) { sprites_[name] = std::move(layers); }
    const LayeredSprite* FindSprite(const std::string& name) const {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : &it->second;
    }

    // Engine-internal.
    void ComponentAdded(Component* c);
    void AwakeComponent(Component* c);  // Awake (once) and OnEnable, each guarded
    bool building() const { return buildDepth_ > 0; }
    void AwakeTree(GameObject* root);
    void Activated(GameObject* root);    // became active in hierarchy
    void Deactivated(GameObject* root);  // stopped being active in hierarchy
    // `c` may have become ready to start (awoken, shown, switched on): the next frame looks at it.
    void MayStart(Component* c) { startCandidates_.emplace(c->seq_, c); }

private:
    void StartPending();
    void DestroyNow(GameObject* obj);
    void CollectDestroyed();
    template <class F>
    void ForEachComponent(F&& f) { ForEachIn(components_, f); }
    // Calls f for each entry of a snapshot of `list` that is still alive when its turn comes.
    template <class F>
    void ForEachIn(const std::vector<Component*>& list, F&& f);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // in creation order
    // The started components that may have an Update or LateUpdate of their own, in creation order:
    // most (widgets, colliders, shapes, whatever is hidden) have neither or never started, and a
    // frame walks only these.
    std::vector<Component*> ticking_;
    // The components not started yet that may have become ready to start since the last look, by
    // creation order: whatever awakes, enables or shows a component puts it here, so a frame looks
    // only at these rather than at every component still waiting (most of them hidden).
    std::map<uint64_t, Component*> startCandidates_;
    uint64_t nextSeq_ = 0;
    // The snapshots of ForEachIn, one per nesting depth, kept so that a frame allocates none.
    std::deque<std::vector<Component*>> snapshots_;
    size_t snapshotDepth_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::map<std::string, std::function<void(Engine&)>> scenes_;
    std::map<std::string, std::unique_ptr<Prefab>> prefabs_;
    std::map<std::string, AnimatorControllerDef> controllers_;
    uint64_t controllersVersion_ = 0;
    std::map<std::string, LayeredSprite> sprites_;
    std::vector<std::string> layers_{"Default"};
    std::string currentScene_;
    std::string pendingScene_;
    std::unique_ptr<UISystem> ui_;
    int buildDepth_ = 0;
    std::vector<GameObject*> built_;
    int nextObjectId_ = 1;
    int nextPrefabId_ = -1;  // prefab identities are negative, object identities positive
    bool focused_ = true;
    bool componentsDirty_ = false;
    uint64_t freeEpoch_ = 0;  // counts the passes of CollectDestroyed that freed objects
};

}  // namespace nebula
