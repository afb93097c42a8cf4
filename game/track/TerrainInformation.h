#pragma once
// On a track piece's root: its code, length and substitutes, and the objects to show and to
// hide every time the pooled piece is laid again, with the local positions they had when the
// piece was built, so a clone can be reused any number of times.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zd {

class BarrierController;
class ItemInformation;

class TerrainInformation : public eng::Behaviour<TerrainInformation> {
public:
    std::string codeTerrain = "A00";
    float lengthTerrain = 5;                     // along z; the root sits at the centre
    std::vector<std::string> listTerrainRan;     // codes that may be laid in this piece's place
    int percentRan = 0;                          // chance, 0 to 100, that a substitute is tried
    bool supportMenu = true;                     // the track may be resumed at this piece
    eng::Ref<eng::SceneObject> objectTwoSide;    // scenery on both sides (hidden at effects "Low")
    eng::Ref<eng::SceneObject> containDisplays;  // each child shown on laying
    eng::Ref<eng::SceneObject> containInsteads;  // each child hidden on laying
    eng::Ref<eng::SceneObject> coinDisplays;     // children are coin rows; each coin shown
    eng::Ref<eng::SceneObject> coinInsteads;     // children are coin rows; each coin hidden
    std::vector<eng::Ref<eng::SceneObject>> listObjectChilds;  // obstacles and items, or groups of them
    std::vector<eng::Ref<eng::SceneObject>> listDisplays;      // built by GetStart
    std::vector<eng::Ref<eng::SceneObject>> listInsteads;      // built by GetStart
    std::vector<eng::Vec3> listOriginPointDisplays;            // local positions, index-aligned
    std::vector<eng::Vec3> listOriginPointInsteads;
    int runReset = 0;   // next entry of a gradual restart
    int typeReset = 0;  // 0 hiding, 1 showing
    bool startReset = false;
    int handelPerTime = 10;  // entries handled per frame in a gradual restart

    // Builds the lists; called once per clone by the pool build.
    void GetStart();
    // Prepares the piece for being laid: at once, or over the next frames with handleSafe.
    void Restart(bool handleSafe);
    // Carries out at once what is left of a gradual restart: what stands on the piece is
    // decided before anything (the start area's clearing) looks at it.
    void FinishRestart();

    void OnFrame() override;

private:
    void RestoreInstead(size_t i);
    void RestoreDisplay(size_t i);
    // The restart of each display entry, found once when the lists are built.
    std::vector<eng::Ref<BarrierController>> displayBarriers_;
    std::vector<eng::Ref<ItemInformation>> displayItems_;
};

}  // namespace zd
