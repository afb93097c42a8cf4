#pragma once
// One object of a track prefab or piece as the data files describe it: placement, a simple
// procedural look, a box collider, and the track components it carries, with children.
// Components are held as configured copies, so their defaults stay where the classes set
// them; links to other objects are child paths resolved when the object is built.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleEffect.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/BonusRoadDown.h"
#include "game/track/ChangeLightFence.h"
#include "game/track/ItemInformation.h"

namespace zd {

// An optional configured component. Components copy (a copy is a new instance) but do not
// assign, so the data model holds them through this.
template <class T>
class Configured {
public:
    Configured() = default;
    Configured(const Configured& other) {
        if (other.value_) value_.emplace(*other.value_);
    }
    Configured& operator=(const Configured& other) {
        if (this != &other) {
            value_.reset();
            if (other.value_) value_.emplace(*other.value_);
        }
        return *this;
    }
    T& emplace() { return value_.emplace(); }
    void reset() { value_.reset(); }
    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
};

struct TrackLook {
    eng::Shape shape = eng::Shape::box;
    eng::Vec3 size{1.0f};
    eng::Vec3 offset{0.0f};
    eng::Color color;
    bool unlit = false;
    std::string mesh;      // a named model (content/looks) built to fill the shape's box instead of it
    eng::Vec3 turn{0.0f};  // quarter turns of that model, for a box whose axes are not the model's own
};

struct TrackCollider {
    eng::Vec3 size{1.0f};
    eng::Vec3 center{0.0f};
    bool trigger = false;
};

struct TrackLight {
    ChangeLightFence fence;
    eng::Color red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.85f, 0.2f, 1}, yellow{0.95f, 0.8f, 0.1f, 1};
    bool hasYellow = true;
};

struct TrackNode {
    std::string name;
    std::string prefab;  // the prefab this node is an instance of ("" for none)
    eng::Vec3 position{0.0f};
    eng::Vec3 rotation{0.0f};  // Euler degrees
    eng::Vec3 scale{1.0f};
    bool shown = true;
    std::string layer = "Default";
    std::string tag = "Untagged";
    std::optional<TrackLook> look;
    std::optional<TrackCollider> collider;
    Configured<BarrierController> barrier;
    std::string lightsPath;  // barrier.listLights, a child path
    std::string hornSound;   // barrier.audioHorn, a sound name
    Configured<BarrierInformation> barrierInfo;
    Configured<ItemInformation> item;
    std::string meshShowPath;  // item.meshShow
    std::string followPath;    // item.pointFllow
    Configured<BonusRoadDown> bonusTile;
    std::string tilePath;  // bonusTile.parentTran; "" is the object itself
    Configured<TrackLight> light;
    Configured<eng::ParticleEffect> effect;
    std::vector<TrackNode> other;  // at most one: the alternative of an obstacle or item
    std::vector<TrackNode> children;
};

}  // namespace zd
