#pragma once
// A scene object: name, tag, layer, shown state, a place in the transform hierarchy and the
// components it carries. Objects are made and destroyed through their World; destruction
// is deferred to the end of the frame, so pointers taken during a frame stay valid in it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Instance.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"

namespace eng {

class Component;
class World;
namespace detail {
template <class T>
T* ComponentAs(Component* c);
}

class SceneObject final : public Instance {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Survives World::LoadScene (only meaningful on a root object).
    bool keepOnSceneLoad = false;

    ~SceneObject() override;
    World& GetWorld() const { return *world_; }

    // --- Hierarchy
    SceneObject* Parent() const { return parent_; }
    // keepWorldPlacement: the object keeps its world position, rotation and scale;
    // otherwise its local values are kept and its world placement follows the new parent.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Direct child by name; a path "a/b" walks down one name per level.
    SceneObject* FindChild(std::string_view path) const;
    // First object of that name anywhere below, depth first, hidden ones included.
    SceneObject* FindDescendant(std::string_view name) const;
    bool IsDescendantOf(const SceneObject* ancestor) const;
    SceneObject* Root();
    // Room for this many children without growing; clones keep the room. For objects that take
    // a pooled child now and then (an effect on a coin), so doing so never allocates.
    void ReserveChildren(size_t count) { children_.reserve(count); }

    // --- Shown state
    void SetShown(bool shown);
    bool ShownSelf() const { return shownSelf_; }
    // Shown and every parent shown.
    bool IsShown() const { return shownInHierarchy_; }

    // --- Transform, local to the parent
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalEuler() const { return QuatToEuler(localRotation_); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // --- Transform in the world
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 Euler() const { return QuatToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    Vec3 WorldScale() const;
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    // Changes whenever this object's world matrix may have changed (its own or a parent's move).
    uint64_t TransformVersion() const;
    // Changes when this object's own local placement or its parent is set (not when a parent moves).
    uint64_t LocalVersion() const { return localVersion_; }
    // Changes when a watched object below this one has its local placement or parent set, so a
    // holder of a subtree that moves rigidly can skip it while this stays the same.
    uint64_t InnerVersion() const { return innerVersion_; }
    // Marks this object and its parents as watched (the physics layer marks the objects that
    // carry colliders). It stays on; a watched object's move costs a walk up its parents.
    void WatchPlacement();
    // The newest of all TransformVersion and LocalVersion values handed out: while it stays the
    // same, nothing anywhere was moved, turned, scaled or given another parent.
    static uint64_t LatestTransformVersion();

    // --- Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Runs `configure` on the new component before it is told it was created, as a scene
    // file would set its fields first.
    template <class T, class F>
    requires std::is_invocable_v<F, T&> T* AddConfigured(F&& configure) {
        auto c = std::make_unique<T>();
        configure(*c);
        return static_cast<T*>(Attach(std::move(c)));
    }
    // Adds a copy of a component of another object: the same kind with its fields copied, as
    // pasting a component in an editor does.
    Component* AddComponentCopy(const Component& original);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
    }
    // This object first, then its descendants depth first; hidden ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        if (!includeHidden && !IsShown()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeHidden = false) const {
        if (!includeHidden && !IsShown()) return;
        GetComponents<T>(out);
        for (auto* child : children_)
            child->GetComponentsInChildren<T>(out, includeHidden);
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Delivers a named message to every component of this object; true when one handled it.
    bool SendMessage(std::string_view message, const MessageValue& value = {});
    // The same to this object and all its descendants.
    bool BroadcastMessage(std::string_view message, const MessageValue& value = {});

    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class World;
    friend class Component;
    explicit SceneObject(World& world, std::string name);

    Component* Attach(std::unique_ptr<Component> c);
    void MarkTransformDirty();
    void StampPlacement();
    void RefreshShownInHierarchy(bool parentShown, std::vector<SceneObject*>& changed);
    void DetachFromParent();

    World* world_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool shownSelf_ = true;
    bool shownInHierarchy_ = true;
    bool destroyPending_ = false;
    bool destroySelf_ = false;  // Destroy was called on this object itself, not on a parent
    size_t storeIndex_ = 0;     // place in the world's object list

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    mutable Mat4 localToWorld_{1.0f};
    mutable bool worldDirty_ = true;
    uint64_t localVersion_ = 1;
    uint64_t innerVersion_ = 1;
    bool watched_ = false;
};

}  // namespace eng
