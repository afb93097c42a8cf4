/*
 * Gathers the objects of a track piece into two flat lists, one to show and one to hide, and puts
 * them back at their recorded local positions when the piece is laid again. GetStart has to run
 * first, because restoring entry i reads the position list that GetStart filled at the same index.
 * Restart does the whole job in one call or arms a gradual pass, which OnFrame advances in batches
 * and FinishRestart can complete early. These three share startReset, typeReset and runReset.
 */
#include "game/track/TerrainInformation.h"

#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"

namespace zd {

namespace {

using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;

void AppendChildren(const eng::SceneObject& o, ObjectList& out) {
    for (auto* child : o.Children())
        out.emplace_back(child);
}

void AppendGrandchildren(const eng::SceneObject& o, ObjectList& out) {
    for (auto* child : o.Children())
        AppendChildren(*child, out);
}

// An empty reference still gets an entry, at zero, so index i means the same object in both lists.
void RecordPlaces(const ObjectList& objects, std::vector<eng::Vec3>& out) {
    out.clear();
    out.reserve(objects.size());
    for (const auto& o : objects)
        out.push_back(o ? o->LocalPosition() : eng::Vec3(0.0f));
}

}  // namespace

void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    if (containDisplays) AppendChildren(*containDisplays, listDisplays);
    if (containInsteads) AppendChildren(*containInsteads, listInsteads);
    if (coinDisplays) AppendGrandchildren(*coinDisplays, listDisplays);
    if (coinInsteads) AppendGrandchildren(*coinInsteads, listInsteads);
    for (const auto& ref : listObjectChilds) {
        eng::SceneObject* o = ref.Get();
        if (!o) continue;
        // An object that is itself an obstacle or item is listed directly; otherwise it counts as
        // a group and its direct children are listed, with no deeper search.
        if (o->GetComponent<BarrierController>() || o->GetComponent<ItemInformation>())
            listDisplays.emplace_back(o);
        else
            AppendChildren(*o, listDisplays);
    }
    RecordPlaces(listDisplays, listOriginPointDisplays);
    RecordPlaces(listInsteads, listOriginPointInsteads);

    displayBarriers_.assign(listDisplays.size(), nullptr);
    displayItems_.assign(listDisplays.size(), nullptr);
    for (size_t i = 0; i < listDisplays.size(); ++i) {
        eng::SceneObject* o = listDisplays[i].Get();
        if (!o) continue;
        displayBarriers_[i] = o->GetComponent<BarrierController>();
        // Looked up only when there is no BarrierController, so an entry carrying both components
        // restarts as a barrier.
        if (!displayBarriers_[i]) displayItems_[i] = o->GetComponent<ItemInformation>();
    }
}

void TerrainInformation::Restart(bool handleSafe) {
    if (eng::SceneObject* sides = objectTwoSide.Get()) sides->SetShown(Modules::reducedEffect != 2);
    if (handleSafe) {
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    // Done at once; a gradual restart still pending from an earlier laying would otherwise
    // decide every obstacle and item a second time.
    startReset = false;
    // Hiding runs before showing, so an object found in both lists ends up shown.
    for (size_t i = 0; i < listInsteads.size(); ++i)
        RestoreInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i)
        RestoreDisplay(i);
}

void TerrainInformation::FinishRestart() {
    if (!startReset) return;
    startReset = false;
    // With typeReset 1 and runReset 7, this loop starts at its end and does nothing, and the next
    // one resumes at display entry 7.
    for (size_t i = typeReset == 0 ? static_cast<size_t>(runReset) : listInsteads.size();
         i < listInsteads.size(); ++i)
        RestoreInstead(i);
    for (size_t i = typeReset == 0 ? 0 : static_cast<size_t>(runReset); i < listDisplays.size(); ++i)
        RestoreDisplay(i);
    runReset = 0;
    typeReset = 0;
}

void TerrainInformation::OnFrame() {
    if (!startReset) return;
    // Changing phase costs a step too. With 10 steps, 4 entries to hide and 12 to show, the first
    // frame hides 4, switches and shows 5; the second shows 7 and ends the pass.
    for (int step = 0; step < handelPerTime; ++step) {
        const size_t at = static_cast<size_t>(runReset);
        if (typeReset == 0) {
            if (at < listInsteads.size()) {
                RestoreInstead(at);
                ++runReset;
            } else {
                runReset = 0;
                typeReset = 1;
            }
        } else if (at < listDisplays.size()) {
            RestoreDisplay(at);
            ++runReset;
        } else {
            runReset = 0;
            typeReset = 0;
            startReset = false;
            return;
        }
    }
}

void TerrainInformation::RestoreInstead(size_t i) {
    eng::SceneObject* o = listInsteads[i].Get();
    if (!o) return;
    o->SetLocalPosition(listOriginPointInsteads[i]);
    o->SetShown(false);
}

void TerrainInformation::RestoreDisplay(size_t i) {
    eng::SceneObject* o = listDisplays[i].Get();
    if (!o) return;
    o->SetLocalPosition(listOriginPointDisplays[i]);
    o->SetShown(true);
    if (i >= displayBarriers_.size()) return;
    if (BarrierController* barrier = displayBarriers_[i].Get())
        barrier->CallStart();
    else if (ItemInformation* item = displayItems_[i].Get())
        item->CallStart();
}

}  // namespace zd
