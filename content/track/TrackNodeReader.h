#pragma once
// Reads one object of a prefab or piece (TrackNode) from JSON, onto what the node already
// holds: an instance of a prefab starts as a copy of it and the file's fields override it.

#include <functional>
#include <string_view>

#include "content/track/TrackJsonReader.h"
#include "content/track/TrackNode.h"

namespace zd {

class TrackNodeReader {
public:
    using PrefabLookup = std::function<const TrackNode*(std::string_view)>;

    // The layers a data file may put objects on.
    static bool KnownLayer(std::string_view name);

    TrackNodeReader(PrefabLookup prefabs, int maxDepth) : prefabs_(std::move(prefabs)), maxDepth_(maxDepth) {}

    // False when anything was wrong (the errors are in the reader's list).
    bool Read(TrackJsonReader& in, TrackNode& node, int depth = 0) const;

private:
    bool ReadLook(TrackJsonReader in, TrackLook& look) const;
    bool ReadCollider(TrackJsonReader in, TrackCollider& collider) const;
    bool ReadBarrier(TrackJsonReader in, TrackNode& node) const;
    bool ReadBarrierInfo(TrackJsonReader in, BarrierInformation& info) const;
    bool ReadItem(TrackJsonReader in, TrackNode& node) const;
    bool ReadBonusTile(TrackJsonReader in, TrackNode& node) const;
    bool ReadLight(TrackJsonReader in, TrackLight& light) const;
    bool ReadEffect(TrackJsonReader in, eng::ParticleEffect& effect) const;
    PrefabLookup prefabs_;
    int maxDepth_;
};

}  // namespace zd
