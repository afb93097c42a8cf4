#pragma once
// Builds the piece library into a World: obstacle and item prefabs, piece templates, the
// pool of track pieces (CreatePoolTerrains, started later by the loading controller) and
// the persistent "others" pool with the air trail's coins, power-ups and effects
// (HighItemsController). The main scene calls BuildInto once and hands the pools to
// LoadController and the scene lists to the TerrainController.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/track/TrackLibrary.h"
#include "engine/core/Math.h"

namespace eng {
class SceneObject;
class World;
struct AudioClip;
struct Material;
}  // namespace eng

namespace zd {

class TerrainController;

class TrackBuilder {
public:
    using SoundLookup = std::function<std::shared_ptr<const eng::AudioClip>(std::string_view)>;

    // Pool sizes of the air trail: 13 coins can be on show at once with the default spacing.
    static constexpr int kAirCoins = 16;
    static constexpr int kAirItemCopies = 2;
    static constexpr int kCoinShines = 8;
    static constexpr int kCoinPickups = 6;
    static constexpr int kItemPickups = 4;

    explicit TrackBuilder(const TrackLibrary& library, SoundLookup sounds = {});

    struct Built {
        eng::SceneObject* templates = nullptr;     // hidden: prefabs and piece templates
        eng::SceneObject* poolTerrains = nullptr;  // carries CreatePoolTerrains
        eng::SceneObject* poolOthers = nullptr;    // carries HighItemsController
    };
    Built BuildInto(eng::World& world) const;
    // The controller's normal and bonus-road scene lists.
    void Configure(TerrainController& controller) const;

    // One object tree, under `parent`. Alternatives ("other") go under `insteads` when given,
    // else hidden beside the object.
    eng::SceneObject* BuildNode(eng::World& world, const TrackNode& node, eng::SceneObject* parent,
                                eng::SceneObject* insteads = nullptr) const;
    // An instance of a prefab; nullptr when there is none of that name.
    eng::SceneObject* BuildPrefab(eng::World& world, std::string_view name, eng::SceneObject* parent) const;
    // A hidden piece template: TerrainInformation on the root and its groups (Road, Sides,
    // Objects, Coins, Insteads).
    eng::SceneObject* BuildPiece(eng::World& world, const TrackPiece& piece, eng::SceneObject* parent) const;

    const TrackLibrary& Library() const { return library_; }

private:
    eng::SceneObject* BuildTree(eng::World& world, const TrackNode& node, eng::SceneObject* parent,
                                eng::SceneObject* insteads) const;
    void BuildAlternative(eng::World& world, eng::SceneObject& obj, const TrackNode& otherNode,
                          eng::SceneObject* parent, eng::SceneObject* insteads) const;
    void AddComponents(eng::SceneObject& obj, const TrackNode& node) const;
    void LinkTree(eng::SceneObject& obj, const TrackNode& node) const;
    void Link(eng::SceneObject& obj, const TrackNode& node) const;
    void BuildRoad(eng::World& world, eng::SceneObject& root, float length) const;
    eng::SceneObject* BuildSides(eng::World& world, eng::SceneObject& root, const TrackPiece& piece) const;
    void BuildCoins(eng::World& world, eng::SceneObject& group, const TrackPiece& piece) const;
    eng::SceneObject* BuildOthers(eng::World& world) const;
    std::shared_ptr<eng::Material> MaterialFor(eng::Color color, bool unlit) const;
    void AddBox(eng::World& world, eng::SceneObject& parent, const char* name, eng::Vec3 at, eng::Vec3 size,
                eng::Color color, const char* layer, bool solid) const;

    const TrackLibrary& library_;
    SoundLookup sounds_;
    mutable std::map<std::string, std::shared_ptr<eng::Material>> materials_;
};

}  // namespace zd
