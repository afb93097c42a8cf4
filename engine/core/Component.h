#pragma once
// Behaviour attached to a scene object. Hooks are called by the World in a fixed order each
// frame (see engine/README.md); within a hook, components run by Order() and then by when
// they were made. Derive game components from Behaviour<T> so that cloning copies them.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Instance.h"
#include "engine/core/Message.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimeKind.h"

namespace eng {

namespace detail {
// Set by the base versions of the per-frame hooks, so the world learns which hooks a class uses.
extern bool gDefaultHookRan;
}  // namespace detail

class Collider;
struct Contact;
class World;

// The class of a component as a chain up its Behaviour bases, so that a look-up by class
// (GetComponent, once per object and frame in many places) compares pointers instead of
// walking the run-time type information.
struct ComponentKind {
    const ComponentKind* base = nullptr;
};

class Component : public Instance {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return *object_; }
    World& GetWorld() const { return object_->GetWorld(); }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object shown: the per-frame hooks run only then.
    bool IsActive() const { return enabled_ && object_ && object_->IsShown(); }
    // World::Destroy was called on it or its object: no more hooks, gone at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }

    // Per-class place in every phase: lower runs first. Read once, when the component is made.
    virtual int Order() const { return 0; }

    // --- Timed calls, by name. Game-time calls follow the time scale (a pause holds them);
    // real-time calls do not. They keep running while the object is hidden and end with the
    // component. Scheduling a name again adds a second call; cancel first to replace.
    void CallAfter(std::string_view name, float delay, std::function<void()> fn,
                   TimeKind kind = TimeKind::game);
    void CallRepeating(std::string_view name, float delay, float interval, std::function<void()> fn,
                       TimeKind kind = TimeKind::game);
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    // --- Routines across frames. They run at once up to their first wait, and stop when the
    // object is hidden or the component destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // --- Hooks
    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnStart() {}
    // The three per-frame hooks: a class that does not override one is left out of that phase
    // after its first call (so an override must not call these base versions).
    virtual void OnFrame();
    virtual void OnPhysicsStep();
    virtual void OnLateFrame();
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnDestroy() {}
    // Named message (SceneObject::SendMessage); return true when handled.
    virtual bool OnMessage(std::string_view, const MessageValue&) { return false; }

    // Copies this component onto another object (Behaviour<T> implements it).
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // The kind of the nearest Behaviour in this object's class (its constructor sets it).
    const ComponentKind* ClassKind() const { return kind_; }
    bool IsKind(const ComponentKind& kind) const {
        for (const ComponentKind* k = kind_; k; k = k->base)
            if (k == &kind) return true;
        return false;
    }

private:
    friend class SceneObject;
    friend class World;
    template <class, class>
    friend class Behaviour;
    SceneObject* object_ = nullptr;
    const ComponentKind* kind_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool shownNotified_ = false;  // OnShow was the last of OnShow/OnHide delivered
    bool destroyPending_ = false;
    bool destroySelf_ = false;
    bool queuedForStart_ = false;
    uint8_t absentHooks_ = 0;    // hooks the class was seen not to use
    uint8_t listedHooks_ = 0;    // in the world's phase list of that hook
    uint8_t incomingHooks_ = 0;  // waiting to join it
    int order_ = 0;
    uint64_t sequence_ = 0;
};

namespace detail {
template <class T>
constexpr const ComponentKind* KindOf() {
    if constexpr (requires { T::kComponentKind; })
        return &T::kComponentKind;
    else
        return nullptr;
}
}  // namespace detail

// Base for concrete components: supplies cloning through the copy constructor.
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    using BehaviourSelf = Derived;
    static constexpr ComponentKind kComponentKind{detail::KindOf<Base>()};

    // Constructors run from the base down, so the most derived Behaviour's kind is the one kept.
    Behaviour() { this->kind_ = &kComponentKind; }
    Behaviour(const Behaviour& other) : Base(other) { this->kind_ = &kComponentKind; }

    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

namespace detail {
// T has a kind of its own (it derives from Behaviour<T, ...>): a component is a T exactly when
// its kind chain holds T's. Any other class is found through dynamic_cast.
template <class T>
concept OwnKind = requires {
    typename T::BehaviourSelf;
}
&&std::is_same_v<typename T::BehaviourSelf, T>;

template <class T>
T* ComponentAs(Component* c) {
    if constexpr (OwnKind<T>)
        return c->IsKind(T::kComponentKind) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
}  // namespace detail

}  // namespace eng
