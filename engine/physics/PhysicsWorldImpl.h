#pragma once
// The inside of PhysicsWorld, shared by its source files only: what each awake collider and
// body is kept as, the groups of the broad phase, the pairs and events of a step. Each file
// holds one job: PhysicsWorld.cpp registration, PhysicsWorldBroadPhase.cpp groups and their
// cells, PhysicsWorldPlacement.cpp which group or body a collider belongs to and keeping up
// with the scene, PhysicsWorldStep.cpp moving and pushing bodies, PhysicsWorldContacts.cpp
// finding contacts and triggers, PhysicsWorldEvents.cpp delivering them,
// PhysicsWorldQueries.cpp rays and spheres.

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace physics_world {

// Cells over a group's x and z: about a lane wide and a lane long each. A collider that
// covers more than kWideCells of them (a floor) is tested on a list of its own instead.
constexpr float kCellLength = 4.0f;
constexpr float kCellWidth = 4.0f;
constexpr int kMaxRows = 128;
constexpr int kMaxColumns = 8;
constexpr int kWideCells = 12;
// A collider seen moving inside its group at this many steps in a row (gaps of one step
// allowed) gets a group of its own, anchored at what moves.
constexpr int kMoverStreak = 3;
// Passes of pushing out per step: a push out of one box can land the body in another.
constexpr int kResolveIterations = 4;
constexpr size_t kGroupsCheckedPerFrame = 16;
// Pushes along y win over x unless x is shorter by more than this: a body landing near a roof
// edge stays on the roof.
constexpr float kYBias = 0.05f;
// A least-penetration axis this close to z means a head-on hit. z is frozen, so there is
// nothing to resolve; pushing sideways instead would move the body off the obstacle's face.
constexpr float kHeadOnZ = 0.7f;

[[gnu::always_inline]] inline bool AabbOverlap(Vec3 amin, Vec3 amax, Vec3 bmin, Vec3 bmax) {
    return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y && amin.z <= bmax.z &&
           amax.z >= bmin.z;
}

[[gnu::always_inline]] inline float AabbDistanceSq(Vec3 p, Vec3 mn, Vec3 mx) {
    Vec3 q = glm::clamp(p, mn, mx) - p;
    return glm::dot(q, q);
}

// A ray with its reciprocal direction worked out once; axes it runs parallel to are flagged.
struct LineRay {
    Vec3 o, d, inv;
    bool parallel[3];
    LineRay(Vec3 origin, Vec3 dir) : o(origin), d(dir) {
        for (int i = 0; i < 3; ++i) {
            parallel[i] = std::fabs(d[i]) < 1e-12f;
            inv[i] = parallel[i] ? 0.0f : 1.0f / d[i];
        }
    }
};

// A registered collider is awake (it leaves as it is hidden or disabled); what remains to
// ask is whether it, or its object, is marked for destruction (which marks its components).
inline bool Usable(const Collider* c) {
    return c && !c->IsDestroyPending();
}

}  // namespace physics_world

// Private to the physics files, which all read these names unqualified.
using namespace physics_world;

struct PhysicsWorld::Impl {
    // One per awake collider, in a slot that stays put while it is awake.
    struct Entry {
        Collider* collider = nullptr;
        SceneObject* object = nullptr;
        int id = 0;      // the collider's instance id: creation order
        int group = -1;  // static colliders
        int body = -1;   // colliders of a body
        // Largest LocalVersion on the path from the object up to (not including) the group's
        // anchor: it changes exactly when the collider moves inside its group.
        uint64_t chainVersion = 0;
        uint64_t objectVersion = 0;  // body colliders: TransformVersion the box was taken at
        uint64_t lastMoveStep = 0;
        int moveStreak = 0;
        OrientedBox box;  // static: in the group's rigid frame; body: in the world
        bool live = false;
    };

    struct Member {
        Vec3 min;
        int slot;
        Vec3 max;
        int id;
        Collider* collider;
        bool turned;
    };

    // Colliders that move together with one object (their anchor). Boxes are kept in the
    // anchor's rigid frame (world = pos + rot * frame), so moving the anchor moves them all.
    struct Group {
        Ref<SceneObject> anchor;
        const SceneObject* parent = nullptr;  // the anchor's, compared only
        int anchorId = 0;
        uint64_t innerVersion = 0, transformVersion = 0;
        Vec3 pos{0.0f};
        glm::mat3 rot{1.0f};
        bool identity = true;
        Vec3 scale{1.0f};
        // What the frame was last read from: when only the anchor's local position changed
        // under a parent that stayed put, the frame is a translation of the last one.
        Quat localRotation{1, 0, 0, 0};
        Vec3 localScale{1.0f};
        uint64_t parentVersion = 0;
        bool framed = false;
        std::vector<Member> members;  // by id
        Bounds bounds;
        float cellZ0 = 0, cellInvZ = 0, cellX0 = 0, cellInvX = 0;
        int rows = 1, columns = 1;
        std::vector<int> cellStart, cellItems, wide;
        std::vector<std::pair<int16_t, int16_t>> firstCell;  // (row, column) of each member's first cell
        bool dirty = true;
        bool live = false;
        bool listed = false;  // in activeGroups

        // Outside the grid counts as its edge cells: colliders that move past the group's
        // bounds (an oncoming train) are still found there.
        int RowOf(float z) const {
            return std::clamp(static_cast<int>((z - cellZ0) * cellInvZ), 0, rows - 1);
        }
        int ColumnOf(float x) const {
            return std::clamp(static_cast<int>((x - cellX0) * cellInvX), 0, columns - 1);
        }
        Vec3 ToFrame(Vec3 p) const { return identity ? p - pos : glm::transpose(rot) * (p - pos); }
        Vec3 DirToFrame(Vec3 d) const { return identity ? d : glm::transpose(rot) * d; }
        Vec3 FromFrame(Vec3 p) const { return identity ? p + pos : pos + rot * p; }
        OrientedBox BoxToWorld(const OrientedBox& b) const {
            if (!identity) return b.Transformed(rot, pos);
            OrientedBox w = b;
            w.center += pos;
            return w;
        }
        OrientedBox BoxToFrame(const OrientedBox& b) const {
            if (!identity) return b.InFrame(rot, pos);
            OrientedBox f = b;
            f.center -= pos;
            return f;
        }
        // A world-space box as an axis-aligned box of this frame.
        void BoundsToFrame(const Bounds& w, Vec3& mn, Vec3& mx) const {
            if (identity) {
                mn = w.min - pos;
                mx = w.max - pos;
                return;
            }
            Bounds f = BoxToFrame(OrientedBox::Aligned(w.Center(), w.Extents())).Aabb();
            mn = f.min;
            mx = f.max;
        }

        // Calls f(memberIndex) once for every member whose box meets [mn, mx].
        template <class F>
        void ForEachOverlapping(Vec3 mn, Vec3 mx, F&& f) const {
            if (members.empty() || !AabbOverlap(mn, mx, bounds.min, bounds.max)) return;
            for (int i : wide)
                if (AabbOverlap(mn, mx, members[i].min, members[i].max)) f(i);
            const int r0 = RowOf(mn.z), r1 = RowOf(mx.z), c0 = ColumnOf(mn.x), c1 = ColumnOf(mx.x);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const int cell = r * columns + c;
                    for (int k = cellStart[cell]; k < cellStart[cell + 1]; ++k) {
                        const int i = cellItems[k];
                        // A member covering several cells is taken in the first one the query meets.
                        if ((r != r0 && firstCell[i].first < r) || (c != c0 && firstCell[i].second < c))
                            continue;
                        if (AabbOverlap(mn, mx, members[i].min, members[i].max)) f(i);
                    }
                }
        }
    };

    struct BodyRec {
        Body* body = nullptr;
        SceneObject* object = nullptr;
        int id = 0;
        std::vector<int> colliders;  // entry slots by id
        bool live = false;
    };

    struct Pair {
        int aId, bId;  // a: the body's collider
        int aSlot, bSlot;
        bool trigger;
        bool operator<(const Pair& o) const { return aId != o.aId ? aId < o.aId : bId < o.bId; }
    };

    enum class EventKind : uint8_t { end, begin, trigger };
    struct Event {
        EventKind kind;
        int aId, bId;
        Ref<Collider> own, other;
        Ref<SceneObject> ownBody, otherBody;
        int pointCount = 0;
        ContactPoint points[Contact::kMaxPoints];
    };

    struct Candidate {
        int id;
        int slot;
        OrientedBox box;  // world
        bool operator<(const Candidate& o) const { return id < o.id; }
    };
    explicit Impl(PhysicsWorld& o);

    PhysicsWorld& owner;
    World* world = nullptr;
    std::vector<Entry> entries;
    std::vector<int> freeEntries;
    std::vector<Group> groups;
    std::vector<int> freeGroups;
    // Slots made with their buffers before play, taken in turn as the track needs a new one.
    std::vector<Group> spareGroups;
    std::vector<int> activeGroups;
    // Anchor instance id -> group, sorted by id: pieces come and go as the track recycles them,
    // and a flat list takes them back without allocating once it has held its largest count.
    class GroupIndex {
    public:
        void reserve(size_t n) { items_.reserve(n); }
        int Find(int id) const {
            auto it = Lower(id);
            return it != items_.end() && it->first == id ? it->second : -1;
        }
        bool Contains(int id) const { return Find(id) >= 0; }
        void Set(int id, int group) {
            auto it = Lower(id);
            if (it != items_.end() && it->first == id)
                it->second = group;
            else
                items_.insert(it, {id, group});
        }
        void Erase(int id) {
            auto it = Lower(id);
            if (it != items_.end() && it->first == id) items_.erase(it);
        }

    private:
        std::vector<std::pair<int, int>>::iterator Lower(int id) {
            return std::lower_bound(items_.begin(), items_.end(), std::pair<int, int>{id, INT_MIN});
        }
        std::vector<std::pair<int, int>>::const_iterator Lower(int id) const {
            return std::lower_bound(items_.begin(), items_.end(), std::pair<int, int>{id, INT_MIN});
        }
        std::vector<std::pair<int, int>> items_;
    };
    GroupIndex groupByAnchor;
    std::vector<BodyRec> bodies;
    std::vector<int> freeBodies;
    std::vector<int> bodyOrder;  // live bodies by id
    std::vector<Pair> active, found;
    std::vector<Event> events, fresh, delivering;
    std::vector<Candidate> candidates;
    std::vector<int> pendingPlace;
    std::vector<std::pair<int, SceneObject*>> pendingMove;
    std::vector<Collider*> scratchColliders;
    std::vector<std::pair<int, Collider*>> hits, mergeA, mergeB;
    std::vector<std::pair<int, int>> runs;  // [start, end) in hits
    std::vector<Bounds> activeBounds;       // world bounds of each active group, as of the last sync
    uint64_t stepCount = 0;
    size_t sweep = 0;  // next group FrameEnd looks at
    uint64_t syncedVersion = 0;
    bool changed = true;  // colliders or bodies came or went since the last sync
    int liveColliders = 0;

    // --- Groups

    static constexpr size_t kGroupRoom = 512;
    static constexpr size_t kGroupSlots = 256;
    int GroupFor(SceneObject* anchor);
    static Group RoomyGroup();
    bool ReadFrame(Group& g, SceneObject& anchor);
    void ListGroup(int gi);
    void UnlistIfEmpty(int gi);
    void DropGroup(int gi);
    void RebuildCells(Group& g);
    std::vector<int> cursor;  // RebuildCells' fill position per cell

    // --- Entries

    uint64_t ChainVersion(const Entry& e, const SceneObject* anchor, bool& below) const;
    int BodyOver(const SceneObject* o) const;
    SceneObject* ChooseAnchor(SceneObject* o);
    void TakeStaticBox(Entry& e, const Group& g, Member& m);
    void TakeBodyBox(Entry& e);
    void InsertMember(Group& g, const Member& m);
    void Place(int slot);
    void PlaceInGroup(int slot, SceneObject* anchor);
    void Detach(int slot);
    void RetakeAll(Group& g);
    void DropPairsOf(int id);

    // --- Keeping up with the scene

    // Nothing placed anew anywhere and nothing woken or put to sleep here: all is current.
    // (An anchor cannot go while its colliders stay unless one of them is reparented.)
    bool UpToDate() const { return !changed && SceneObject::LatestTransformVersion() == syncedVersion; }
    void SyncForQuery();
    void Sync(bool step);
    void SyncBody(BodyRec& b, bool step);
    void SyncGroup(int gi);
    void ApplyPending();

    // --- Finding what a box meets

    void Gather(const Bounds& reach, bool includeStatic, int skipBody, bool solidOnly);
    bool IsActivePair(int aId, int bId) const;
    void QueueEvent(EventKind kind, const Entry& a, const Entry& b, const ContactPoint* points, int count);
    void DetectPairs(int bi);
    void Resolve(BodyRec& b, Vec3& velocity, Vec3& moved);
    static bool ChoosePush(const OrientedBox& a, const OrientedBox& b, bool falling, Vec3& push);
    void StepBody(int bi, float dt);
    void Step(float dt);

    // --- Events

    void Deliver();

    // --- Queries

    // One ray's state while the groups and bodies are searched: the nearest acceptable hit so
    // far (ties go to the lower id).
    struct RayQuery {
        LineRay ray;
        float limit;
        LayerMask mask;
        bool hitTriggers;
        float bestT = FLT_MAX;
        int bestId = 0;
        Collider* best = nullptr;
        Vec3 bestNormal{0.0f};

        float Reach() const { return std::min(limit, bestT); }
        void Offer(Collider* c, const SceneObject* o, int id, float t, Vec3 normal) {
            if (t > bestT || (t == bestT && id > bestId)) return;
            if (!hitTriggers && c->isTrigger) return;
            if (!(Layers::MaskOf(o->layer) & mask) || !Usable(c)) return;
            bestT = t;
            bestId = id;
            best = c;
            bestNormal = normal;
        }
    };
    bool Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask mask,
                 bool hitTriggers);
    void RayGroup(const Group& g, RayQuery& q) const;
    void RayBodies(RayQuery& q) const;
    int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask,
                      bool includeTriggers);
    void MergeRuns();

    // --- Registration

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Body& body);
    void RemoveBody(Body& body);
    void FrameEnd();
};

}  // namespace eng
