#pragma once
// The world: owns every scene object, runs the frame loop and hands out the engine's
// systems. One world is current at a time (the newest one still alive); components reach it through
// their objects, static helpers through World::Current().
//
// Frame order (RunFrame):
//   1. physics steps due by the accumulator (0.02 s of game time each), each being
//      OnPhysicsStep of every component, then the systems' steps (bodies, colliders), then
//      contact and trigger events of that step;
//   2. the systems' frame start (HTTP replies, input);
//   3. OnFrame;   4. timed calls that are due;   5. routines whose wait is over;
//   6. the systems' frame update (animation, audio);   7. OnLateFrame;
//   8. deferred destruction, then a requested scene load.
// Components made during a phase get OnStart at the next phase boundary and join the
// phases after it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"

namespace eng {

class Scheduler;
class RoutineRunner;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // --- Objects
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Copies a whole subtree with its components. With a parent, the copy keeps the original's
    // local placement under it (keepWorldPlacement false) or its world placement (true).
    SceneObject* Clone(const SceneObject& original, SceneObject* parent = nullptr,
                       bool keepWorldPlacement = false);
    SceneObject* Clone(const SceneObject& original, Vec3 position, Quat rotation,
                       SceneObject* parent = nullptr);
    // Deferred to the end of the frame (or of the delay, in game time).
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component);
    // Runs deferred destruction now; not allowed inside a frame's phases.
    void FlushDestroyed();

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    // Shown objects only, as a running game looks them up.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    template <class T>
    T* FindComponent(bool includeHidden = false) const {
        for (auto* r : roots_)
            if (auto* t = r->GetComponentInChildren<T>(includeHidden)) return t;
        return nullptr;
    }

    // Objects and components made inside a build scope are told they were created, and shown,
    // only when the outermost scope closes: a scene is assembled first, then woken in order.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }
        ~BuildScope() { world_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // Replaces the scene at the end of the frame: every root object without keepOnSceneLoad is
    // destroyed, then `build` runs inside a build scope.
    void LoadScene(std::function<void(World&)> build);

    // --- Loop
    void RunFrame(float frameSeconds);
    // Largest frame time one frame may advance (a long stall does not flood physics steps).
    static constexpr float kMaxFrameSeconds = 0.25f;
    bool InsidePhase() const { return phase_ != Phase::idle; }

    // --- Systems (physics, animation, audio, HTTP, ...), run in the order added.
    void AddSystem(System* system);
    void RemoveSystem(System* system);
    template <class T>
    T* GetSystem() const {
        for (auto* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    Scheduler& Calls() { return *scheduler_; }
    RoutineRunner& Routines() { return *routines_; }
    size_t ObjectCount() const { return objects_.size(); }

private:
    friend class SceneObject;
    friend class Component;

    enum class Phase { idle, physics, frame, late, ending };
    static bool RunsBefore(const Component* a, const Component* b);

    void RegisterComponent(Component* c);
    // Brings every component of the object in line with its shown state (create, show, hide).
    void Reconcile(SceneObject& o);
    void NotifyShownChanged(const std::vector<SceneObject*>& changed);
    void ComponentActivated(Component* c);
    void ComponentDeactivated(Component* c);
    void StartPending();
    void EndBuild();
    void DestroyNow(SceneObject* o);
    void ReleaseComponent(Component* c);
    void RunPhase(int hook);
    void ListInHooks(Component* c);
    // Marks (or, for an object moved out of a dying subtree, clears) pending destruction below o.
    void MarkSubtree(SceneObject* o, bool pending);
    void RefreshHookList(int hook);
    SceneObject* CloneTree(const SceneObject& original, SceneObject* parent,
                           std::vector<std::pair<const SceneObject*, SceneObject*>>& pairs);
    void RemoveRoot(SceneObject* o);
    void DoLoadScene();

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    // Per hook (physics step, frame, late frame), the active components that use it, sorted by
    // (order, sequence). Shown components join at the next phase boundary; hidden ones are
    // skipped until the list is compacted there. Only components that use a hook are visited:
    // a pool of thousands of hidden or hookless objects costs nothing per frame.
    enum : int { kHookPhysicsStep = 0, kHookFrame = 1, kHookLateFrame = 2, kHookCount = 3 };
    struct HookList {
        std::vector<Component*> items;
        std::vector<Component*> incoming;
        std::vector<Component*> scratch;
        bool needsCompact = false;
    };
    HookList hooks_[kHookCount];
    std::vector<Component*> toStart_;
    std::vector<Component*> starting_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<SceneObject*> destroyScratch_;  // DestroyNow's subtree, kept for its capacity
    std::vector<Component*> componentDestroyQueue_;
    // FlushDestroyed's lists, handed back after each round so their buffers are kept.
    std::vector<Component*> flushComponents_;
    std::vector<Ref<SceneObject>> flushObjects_;
    struct DelayedDestroy {
        double due;
        Ref<SceneObject> object;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<SceneObject*> builtObjects_;
    std::vector<System*> systems_;
    std::vector<std::unique_ptr<System>> ownedSystems_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<RoutineRunner> routines_;
    std::function<void(World&)> sceneToLoad_;
    uint64_t nextSequence_ = 1;
    int buildDepth_ = 0;
    Phase phase_ = Phase::idle;
};

// Shorthands for the current world.
inline void Destroy(SceneObject* o, float delay = 0) {
    World::Current().Destroy(o, delay);
}
inline void Destroy(Component* c) {
    World::Current().Destroy(c);
}

}  // namespace eng
