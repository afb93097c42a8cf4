#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cfloat>
#include <climits>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/OrientedBox.h"

namespace eng {

namespace {

World* gCachedWorld = nullptr;
PhysicsWorld* gCachedPhysics = nullptr;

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

// Slab test against an axis-aligned box with the same rules as RayIntersect. This and RaySpan
// are forced inline: a ray runs them a dozen times, and as calls (vectors passed in registers,
// spilled again inside) they took a fifth of a downward ray's time.
[[gnu::always_inline]] inline bool RayAabb(Vec3 mn, Vec3 mx, const LineRay& r, float maxT, float& t,
                                           Vec3& normal) {
    for (int i = 0; i < 3; ++i)
        if (r.parallel[i] && (r.o[i] < mn[i] || r.o[i] > mx[i])) return false;
    float tmin = -FLT_MAX, tmax = FLT_MAX;
    int enter = -1;
    float sign = 1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (!(r.o[i] > mn[i] && r.o[i] < mx[i])) inside = false;
        if (r.parallel[i]) continue;
        float t1 = (mn[i] - r.o[i]) * r.inv[i], t2 = (mx[i] - r.o[i]) * r.inv[i];
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            enter = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (inside || enter < 0 || tmin < 0 || tmin > maxT) return false;
    t = tmin;
    normal = Vec3(0.0f);
    normal[enter] = sign;
    return true;
}

// Entry and exit of a ray through a box, clipped to [0, maxT].
[[gnu::always_inline]] inline bool RaySpan(Vec3 mn, Vec3 mx, const LineRay& r, float maxT, float& t0,
                                           float& t1) {
    for (int i = 0; i < 3; ++i)
        if (r.parallel[i] && (r.o[i] < mn[i] || r.o[i] > mx[i])) return false;
    t0 = 0;
    t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        if (r.parallel[i]) continue;
        float a = (mn[i] - r.o[i]) * r.inv[i], b = (mx[i] - r.o[i]) * r.inv[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

// A registered collider is awake (it leaves as it is hidden or disabled); what remains to
// ask is whether it, or its object, is marked for destruction (which marks its components).
bool Usable(const Collider* c) {
    return c && !c->IsDestroyPending();
}

// For events, whose colliders may have gone to sleep since the step.
bool Awake(const Collider* c) {
    return Usable(c) && c->IsActive() && !c->Object().IsDestroyPending();
}

template <class F>
void SendToComponents(SceneObject* o, F&& f) {
    if (!o || o->IsDestroyPending() || !o->IsShown()) return;
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        if (c->IsDestroyPending() || !c->IsActive()) continue;
        f(*c);
    }
}

}  // namespace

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

    // Room for a busy step and a big query up front, so a run does not grow buffers as it goes.
    explicit Impl(PhysicsWorld& o) : owner(o) {
        // Growing the group list would copy every group with its buffers.
        groups.reserve(kGroupSlots);
        freeGroups.reserve(kGroupSlots);
        activeGroups.reserve(kGroupSlots);
        groupByAnchor.reserve(256);
        for (auto* v : {&active, &found})
            v->reserve(64);
        for (auto* v : {&events, &fresh, &delivering})
            v->reserve(64);
        candidates.reserve(256);
        for (auto* v : {&hits, &mergeA, &mergeB})
            v->reserve(1024);
    }

    PhysicsWorld& owner;
    World* world = nullptr;
    std::vector<Entry> entries;
    std::vector<int> freeEntries;
    std::vector<Group> groups;
    std::vector<int> freeGroups;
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

    int GroupFor(SceneObject* anchor) {
        if (int found = groupByAnchor.Find(anchor->InstanceId()); found >= 0) return found;
        int gi;
        if (!freeGroups.empty()) {
            gi = freeGroups.back();
            freeGroups.pop_back();
        } else {
            gi = static_cast<int>(groups.size());
            groups.emplace_back();
            // Room for a big piece up front: group slots are reused by whichever piece comes
            // next, and should not grow (allocate) when a bigger one takes a slot.
            Group& fresh = groups.back();
            fresh.members.reserve(kGroupRoom);
            fresh.firstCell.reserve(kGroupRoom);
            fresh.cellItems.reserve(8 * kGroupRoom);
            fresh.cellStart.reserve(kMaxRows * kMaxColumns + 1);
            fresh.wide.reserve(16);
        }
        Group& g = groups[gi];
        g.anchor = anchor;
        g.anchorId = anchor->InstanceId();
        g.members.clear();
        g.framed = false;
        g.live = true;
        g.listed = false;
        g.dirty = true;
        g.innerVersion = anchor->InnerVersion();
        g.parent = anchor->Parent();
        ReadFrame(g, *anchor);
        groupByAnchor.Set(g.anchorId, gi);
        return gi;
    }

    // Returns true when the anchor's scale changed (boxes in the frame must be taken again).
    bool ReadFrame(Group& g, SceneObject& anchor) {
        g.transformVersion = anchor.TransformVersion();
        const SceneObject* parent = anchor.Parent();
        const uint64_t parentVersion = parent ? parent->TransformVersion() : 0;
        if (g.framed && parentVersion == g.parentVersion && anchor.LocalRotation() == g.localRotation &&
            anchor.LocalScale() == g.localScale) {
            const Vec3 local = anchor.LocalPosition();
            g.pos = parent ? Vec3(parent->LocalToWorld() * Vec4(local, 1.0f)) : local;
            return false;
        }
        g.framed = true;
        g.parentVersion = parentVersion;
        g.localRotation = anchor.LocalRotation();
        g.localScale = anchor.LocalScale();
        const Mat4& m = anchor.LocalToWorld();
        Vec3 c0(m[0]), c1(m[1]), c2(m[2]);
        Vec3 scale(glm::length(c0), glm::length(c1), glm::length(c2));
        OrientedBox probe = OrientedBox::FromMatrix(m, Vec3(0.0f), Vec3(1.0f));
        g.pos = Vec3(m[3]);
        // An unturned anchor (every track piece) keeps the exact identity, so frame moves are
        // plain translations and nothing drifts.
        if (probe.aligned && c0.x > 0 && c1.y > 0 && c2.z > 0) {
            g.rot = glm::mat3(1.0f);
            g.identity = true;
        } else {
            float l0 = scale.x > 0 ? scale.x : 1;
            Vec3 a0 = scale.x > 0 ? c0 / l0 : Vec3(1, 0, 0);
            Vec3 a1 = c1 - a0 * glm::dot(c1, a0);
            float l1 = glm::length(a1);
            a1 = l1 > 1e-12f ? a1 / l1 : Vec3(0, 1, 0);
            g.rot = glm::mat3(a0, a1, glm::cross(a0, a1));
            g.identity = false;
        }
        bool scaleChanged = scale != g.scale;
        g.scale = scale;
        return scaleChanged;
    }

    void ListGroup(int gi) {
        Group& g = groups[gi];
        if (!g.listed && !g.members.empty()) {
            g.listed = true;
            activeGroups.push_back(gi);
        }
    }

    void UnlistIfEmpty(int gi) {
        Group& g = groups[gi];
        if (g.listed && g.members.empty()) {
            g.listed = false;
            activeGroups.erase(std::find(activeGroups.begin(), activeGroups.end(), gi));
        }
    }

    void DropGroup(int gi) {
        Group& g = groups[gi];
        UnlistIfEmpty(gi);
        groupByAnchor.Erase(g.anchorId);
        g.anchor.Reset();
        g.live = false;
        freeGroups.push_back(gi);
    }

    void RebuildCells(Group& g) {
        g.dirty = false;
        g.wide.clear();
        g.cellItems.clear();
        const int n = static_cast<int>(g.members.size());
        if (n == 0) {
            g.rows = g.columns = 1;
            g.cellStart.assign(2, 0);
            return;
        }
        Bounds b{g.members[0].min, g.members[0].max};
        for (const Member& m : g.members) {
            b.min = glm::min(b.min, m.min);
            b.max = glm::max(b.max, m.max);
        }
        g.bounds = b;
        const float length = b.max.z - b.min.z, width = b.max.x - b.min.x;
        g.rows = std::clamp(static_cast<int>(length / kCellLength) + 1, 1, kMaxRows);
        g.columns = std::clamp(static_cast<int>(width / kCellWidth) + 1, 1, kMaxColumns);
        g.cellZ0 = b.min.z;
        g.cellInvZ = length > 1e-6f ? static_cast<float>(g.rows) / length : 0.0f;
        g.cellX0 = b.min.x;
        g.cellInvX = width > 1e-6f ? static_cast<float>(g.columns) / width : 0.0f;
        const int cells = g.rows * g.columns;
        g.cellStart.assign(cells + 1, 0);
        g.firstCell.resize(n);
        for (int i = 0; i < n; ++i) {
            const Member& m = g.members[i];
            const int r0 = g.RowOf(m.min.z), r1 = g.RowOf(m.max.z), c0 = g.ColumnOf(m.min.x),
                      c1 = g.ColumnOf(m.max.x);
            g.firstCell[i] = {static_cast<int16_t>(r0), static_cast<int16_t>(c0)};
            if ((r1 - r0 + 1) * (c1 - c0 + 1) > kWideCells) {
                g.wide.push_back(i);
                g.firstCell[i].first = -1;
                continue;
            }
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    g.cellStart[r * g.columns + c + 1]++;
        }
        for (int c = 0; c < cells; ++c)
            g.cellStart[c + 1] += g.cellStart[c];
        g.cellItems.resize(g.cellStart[cells]);
        // Filled in member order, so every cell lists its members by id.
        cursor.assign(g.cellStart.begin(), g.cellStart.end() - 1);
        for (int i = 0; i < n; ++i) {
            if (g.firstCell[i].first < 0) continue;
            const Member& m = g.members[i];
            const int r1 = g.RowOf(m.max.z), c1 = g.ColumnOf(m.max.x);
            for (int r = g.firstCell[i].first; r <= r1; ++r)
                for (int c = g.firstCell[i].second; c <= c1; ++c)
                    g.cellItems[cursor[r * g.columns + c]++] = i;
        }
    }
    std::vector<int> cursor;

    // --- Entries

    uint64_t ChainVersion(const Entry& e, const SceneObject* anchor, bool& below) const {
        uint64_t v = 0;
        const SceneObject* x = e.object;
        while (x && x != anchor) {
            v = std::max(v, x->LocalVersion());
            x = x->Parent();
        }
        below = x != nullptr;
        return v;
    }

    int BodyOver(const SceneObject* o) const {
        for (const SceneObject* x = o; x; x = x->Parent())
            for (int b : bodyOrder)
                if (bodies[b].object == x) return b;
        return -1;
    }

    SceneObject* ChooseAnchor(SceneObject* o) {
        // The lowest ancestor that already carries a group (a piece, a moving obstacle), else
        // the top of the hierarchy.
        for (SceneObject* x = o->Parent(); x; x = x->Parent())
            if (groupByAnchor.Contains(x->InstanceId())) return x;
        return o->Root();
    }

    void TakeStaticBox(Entry& e, const Group& g, Member& m) {
        OrientedBox world =
            OrientedBox::FromMatrix(e.object->LocalToWorld(), e.collider->center, e.collider->size);
        e.box = g.BoxToFrame(world);
        Bounds b = e.box.Aabb();
        m.min = b.min;
        m.max = b.max;
        m.turned = !e.box.aligned;
    }

    void TakeBodyBox(Entry& e) {
        e.box = OrientedBox::FromMatrix(e.object->LocalToWorld(), e.collider->center, e.collider->size);
        e.objectVersion = e.object->TransformVersion();
    }

    void InsertMember(Group& g, const Member& m) {
        auto it = std::lower_bound(g.members.begin(), g.members.end(), m.id,
                                   [](const Member& a, int id) { return a.id < id; });
        g.members.insert(it, m);
        g.dirty = true;
    }

    void Place(int slot) {
        Entry& e = entries[slot];
        int b = BodyOver(e.object);
        if (b >= 0) {
            e.body = b;
            e.group = -1;
            auto& list = bodies[b].colliders;
            auto it = std::lower_bound(list.begin(), list.end(), e.id,
                                       [this](int s, int id) { return entries[s].id < id; });
            list.insert(it, slot);
            TakeBodyBox(e);
            return;
        }
        PlaceInGroup(slot, ChooseAnchor(e.object));
    }

    void PlaceInGroup(int slot, SceneObject* anchor) {
        int gi = GroupFor(anchor);
        Group& g = groups[gi];
        if (anchor->TransformVersion() != g.transformVersion && ReadFrame(g, *anchor)) RetakeAll(g);
        Entry& e = entries[slot];
        e.body = -1;
        e.group = gi;
        bool below = true;
        e.chainVersion = ChainVersion(e, anchor, below);
        Member m{};
        m.slot = slot;
        m.id = e.id;
        m.collider = e.collider;
        TakeStaticBox(e, g, m);
        InsertMember(g, m);
        ListGroup(gi);
    }

    // Takes the collider out of its group or body, without touching its contacts.
    void Detach(int slot) {
        Entry& e = entries[slot];
        if (e.group >= 0) {
            Group& g = groups[e.group];
            auto it = std::find_if(g.members.begin(), g.members.end(),
                                   [slot](const Member& m) { return m.slot == slot; });
            if (it != g.members.end()) g.members.erase(it);
            g.dirty = true;
            UnlistIfEmpty(e.group);
            e.group = -1;
        } else if (e.body >= 0) {
            auto& list = bodies[e.body].colliders;
            list.erase(std::remove(list.begin(), list.end(), slot), list.end());
            e.body = -1;
        }
    }

    void RetakeAll(Group& g) {
        for (Member& m : g.members)
            TakeStaticBox(entries[m.slot], g, m);
        g.dirty = true;
    }

    void DropPairsOf(int id) {
        std::erase_if(active, [id](const Pair& p) { return p.aId == id || p.bId == id; });
    }

    // --- Keeping up with the scene

    // Nothing placed anew anywhere and nothing woken or put to sleep here: all is current.
    // (An anchor cannot go while its colliders stay unless one of them is reparented.)
    bool UpToDate() const { return !changed && SceneObject::LatestTransformVersion() == syncedVersion; }
    void SyncForQuery() {
        if (!UpToDate()) Sync(false);
    }

    void Sync(bool step) {
        if (step) ++stepCount;
        if (UpToDate()) {
            if (step)  // a body's colliders may have been resized in place
                for (int b : bodyOrder)
                    for (int s : bodies[b].colliders)
                        TakeBodyBox(entries[s]);
            return;
        }
        for (int b : bodyOrder)
            SyncBody(bodies[b], step);
        // By index and count: moves found below are applied after the loop.
        const size_t count = activeGroups.size();
        for (size_t k = 0; k < count; ++k)
            SyncGroup(activeGroups[k]);
        ApplyPending();
        activeBounds.resize(activeGroups.size());
        for (size_t k = 0; k < activeGroups.size(); ++k) {
            Group& g = groups[activeGroups[k]];
            if (g.dirty) RebuildCells(g);
            activeBounds[k] =
                g.identity ? Bounds{g.bounds.min + g.pos, g.bounds.max + g.pos}
                           : g.BoxToWorld(OrientedBox::Aligned(g.bounds.Center(), g.bounds.Extents())).Aabb();
        }
        syncedVersion = SceneObject::LatestTransformVersion();
        changed = false;
    }

    void SyncBody(BodyRec& b, bool step) {
        for (int s : b.colliders) {
            Entry& e = entries[s];
            if (step && e.object != b.object && !e.object->IsDescendantOf(b.object)) {
                pendingPlace.push_back(s);
                continue;
            }
            if (step || e.object->TransformVersion() != e.objectVersion) TakeBodyBox(e);
        }
    }

    void SyncGroup(int gi) {
        Group& g = groups[gi];
        SceneObject* anchor = g.anchor.Get();
        // A destroyed anchor, or one placed under another parent (perhaps a body's subtree, or
        // another moving part): its colliders look for their place again.
        // (Placing it under another parent changes its TransformVersion.)
        if (!anchor) {
            for (const Member& m : g.members)
                pendingPlace.push_back(m.slot);
            return;
        }
        bool retakeAll = false;
        if (anchor->TransformVersion() != g.transformVersion) {
            if (anchor->Parent() != g.parent) {
                g.parent = anchor->Parent();
                g.framed = false;  // read again when its colliders come back
                for (const Member& m : g.members)
                    pendingPlace.push_back(m.slot);
                return;
            }
            retakeAll = ReadFrame(g, *anchor);
        }
        if (!retakeAll && anchor->InnerVersion() == g.innerVersion) return;
        g.innerVersion = anchor->InnerVersion();
        for (size_t i = 0; i < g.members.size(); ++i) {
            Member& m = g.members[i];
            Entry& e = entries[m.slot];
            uint64_t v = 0;
            SceneObject* highest = nullptr;
            SceneObject* x = e.object;
            while (x && x != anchor) {
                uint64_t lv = x->LocalVersion();
                if (lv > e.chainVersion) highest = x;
                v = std::max(v, lv);
                x = x->Parent();
            }
            if (!x) {  // no longer below the anchor
                pendingPlace.push_back(m.slot);
                continue;
            }
            bool moved = v != e.chainVersion;
            if (!moved && !retakeAll) continue;
            e.chainVersion = v;
            if (moved && BodyOver(e.object) >= 0) {
                pendingPlace.push_back(m.slot);
                continue;
            }
            TakeStaticBox(e, g, m);
            g.dirty = true;
            if (!moved) continue;
            // Counted once per step interval, whether a step or a query saw the move first.
            if (e.moveStreak == 0 || e.lastMoveStep != stepCount) {
                e.moveStreak = e.moveStreak > 0 && stepCount - e.lastMoveStep <= 2 ? e.moveStreak + 1 : 1;
                e.lastMoveStep = stepCount;
            }
            if (e.moveStreak >= kMoverStreak && highest) pendingMove.emplace_back(m.slot, highest);
        }
    }

    void ApplyPending() {
        for (auto& [slot, anchor] : pendingMove) {
            Entry& e = entries[slot];
            if (!e.live || e.group < 0) continue;
            Detach(slot);
            e.moveStreak = 0;
            PlaceInGroup(slot, anchor);
        }
        pendingMove.clear();
        for (int slot : pendingPlace) {
            if (!entries[slot].live) continue;
            Detach(slot);
            Place(slot);
        }
        pendingPlace.clear();
    }

    // --- Finding what a box meets

    // Colliders whose box meets the world-space bounds, by id; `solidOnly` skips triggers,
    // `skipBody` the colliders of that body and of bodies made before it.
    void Gather(const Bounds& world, bool includeStatic, int skipBody, bool solidOnly) {
        candidates.clear();
        if (includeStatic) {
            for (size_t k = 0; k < activeGroups.size(); ++k) {
                if (!world.Intersects(activeBounds[k])) continue;
                const Group& g = groups[activeGroups[k]];
                Vec3 mn, mx;
                g.BoundsToFrame(world, mn, mx);
                g.ForEachOverlapping(mn, mx, [&](int i) {
                    const Member& m = g.members[i];
                    if (solidOnly && m.collider->isTrigger) return;
                    if (!Usable(m.collider)) return;
                    candidates.push_back({m.id, m.slot, g.BoxToWorld(entries[m.slot].box)});
                });
            }
        }
        if (skipBody >= 0) {
            const int skipId = bodies[skipBody].id;
            for (int b : bodyOrder) {
                if (bodies[b].id <= skipId) continue;
                for (int s : bodies[b].colliders) {
                    const Entry& e = entries[s];
                    if (solidOnly && e.collider->isTrigger) continue;
                    if (!Usable(e.collider) || !world.Intersects(e.box.Aabb())) continue;
                    candidates.push_back({e.id, s, e.box});
                }
            }
        }
        std::sort(candidates.begin(), candidates.end());
    }

    bool IsActivePair(int aId, int bId) const {
        Pair key{aId, bId, 0, 0, false};
        return std::binary_search(active.begin(), active.end(), key);
    }

    void QueueEvent(EventKind kind, const Entry& a, const Entry& b, const ContactPoint* points, int count) {
        Event ev;
        ev.kind = kind;
        ev.aId = a.id;
        ev.bId = b.id;
        ev.own = a.collider;
        ev.other = b.collider;
        if (a.body >= 0) ev.ownBody = bodies[a.body].object;
        if (b.body >= 0) ev.otherBody = bodies[b.body].object;
        ev.pointCount = count;
        for (int i = 0; i < count; ++i)
            ev.points[i] = points[i];
        fresh.push_back(ev);
    }

    void DetectPairs(int bi) {
        BodyRec& b = bodies[bi];
        for (int s : b.colliders) {
            Entry& e = entries[s];
            if (!Usable(e.collider)) continue;
            const bool selfTrigger = e.collider->isTrigger;
            OrientedBox skinned = e.box;
            skinned.half += Vec3(kContactSkin);
            Bounds reach = skinned.Aabb();
            Gather(reach, true, bi, false);
            for (const Candidate& c : candidates) {
                const Entry& other = entries[c.slot];
                bool trigger = selfTrigger || other.collider->isTrigger;
                if (!Overlaps(trigger ? e.box : skinned, c.box)) continue;
                found.push_back({e.id, other.id, s, c.slot, trigger});
                if (IsActivePair(e.id, other.id)) continue;
                if (trigger) {
                    QueueEvent(EventKind::trigger, e, other, nullptr, 0);
                } else {
                    ContactPoint points[Contact::kMaxPoints];
                    int n = ClipContact(skinned, c.box, points);
                    QueueEvent(EventKind::begin, e, other, points, n);
                }
            }
        }
    }

    void Resolve(BodyRec& b, Vec3& velocity, Vec3& moved) {
        const bool falling = velocity.y < 0;  // as it came in, before any push stops it
        moved = Vec3(0.0f);
        for (int iter = 0; iter < kResolveIterations; ++iter) {
            bool pushed = false;
            for (int s : b.colliders) {
                Entry& e = entries[s];
                if (e.collider->isTrigger || !Usable(e.collider)) continue;
                OrientedBox box = e.box;
                box.center += moved;
                Gather(box.Aabb(), true, -1, true);
                for (const Candidate& c : candidates) {
                    Vec3 axis;
                    float depth;
                    if (!LeastPenetrationAxis(box, c.box, axis, depth) || depth <= 1e-6f) continue;
                    if (std::fabs(axis.z) > kHeadOnZ) continue;
                    Vec3 push(0.0f);
                    if (!ChoosePush(box, c.box, falling, push)) continue;
                    box.center += push;
                    moved += push;
                    pushed = true;
                    if (push.y > 0 && velocity.y < 0) velocity.y = 0;
                    if (push.y < 0 && velocity.y > 0) velocity.y = 0;
                    if (push.x > 0 && velocity.x < 0) velocity.x = 0;
                    if (push.x < 0 && velocity.x > 0) velocity.x = 0;
                }
            }
            if (!pushed) break;
        }
    }

    // The shortest way out along x or y (y favoured), exact for turned boxes.
    // A falling body is never pushed down: deep inside an obstacle (a train that came through
    // it), down would carry it through the floor beneath.
    static bool ChoosePush(const OrientedBox& a, const OrientedBox& b, bool falling, Vec3& push) {
        float lo, hi;
        float bestX = FLT_MAX, bestY = FLT_MAX, signX = 0, signY = 0;
        if (OverlapRange(a, b, Vec3(1, 0, 0), lo, hi) && lo < 0 && hi > 0) {
            bestX = hi < -lo ? hi : -lo;
            signX = hi < -lo ? 1.0f : -1.0f;
        }
        if (OverlapRange(a, b, Vec3(0, 1, 0), lo, hi) && lo < 0 && hi > 0) {
            const bool down = -lo < hi && !falling;
            bestY = down ? -lo : hi;
            signY = down ? -1.0f : 1.0f;
        }
        if (signX == 0 && signY == 0) return false;
        if (signY != 0 && bestY <= bestX + kYBias)
            push = Vec3(0, signY * bestY, 0);
        else
            push = Vec3(signX * bestX, 0, 0);
        return true;
    }

    void StepBody(int bi, float dt) {
        BodyRec& b = bodies[bi];
        Body& body = *b.body;
        if (body.IsDestroyPending()) return;
        const bool moves = !body.isKinematic && !body.IsSleeping();
        Vec3 delta(0.0f);
        if (moves) {
            if (body.useGravity) body.velocity += owner.gravity_ * dt;
            if (body.mass > 0) body.velocity += body.force_ / body.mass * dt;
            body.velocity.z = 0;
            delta = Vec3(body.velocity.x * dt, body.velocity.y * dt, 0.0f);
            for (int s : b.colliders)
                entries[s].box.center += delta;
        }
        body.force_ = Vec3(0.0f);
        DetectPairs(bi);
        Vec3 pushed(0.0f);
        if (moves) Resolve(b, body.velocity, pushed);
        Vec3 total = delta + pushed;
        if (total != Vec3(0.0f)) {
            b.object->SetPosition(b.object->Position() + total);
            for (int s : b.colliders) {
                Entry& e = entries[s];
                e.box.center += pushed;
                e.objectVersion = e.object->TransformVersion();
            }
        }
    }

    void Step(float dt) {
        Sync(true);
        found.clear();
        fresh.clear();
        for (int bi : bodyOrder)
            StepBody(bi, dt);
        std::sort(found.begin(), found.end());
        // Contacts that ended, in pair order; then the new ones, in pair order.
        size_t j = 0;
        for (const Pair& p : active) {
            while (j < found.size() && found[j] < p)
                ++j;
            bool still = j < found.size() && !(p < found[j]) && !(found[j] < p);
            if (still || p.trigger) continue;
            const Entry& a = entries[p.aSlot];
            const Entry& b = entries[p.bSlot];
            QueueEvent(EventKind::end, a, b, nullptr, 0);
        }
        // Keys are unique, so a plain sort is as repeatable as a stable one (and allocates nothing).
        std::sort(fresh.begin(), fresh.end(), [](const Event& x, const Event& y) {
            if (x.kind != y.kind) return x.kind < y.kind;
            return x.aId != y.aId ? x.aId < y.aId : x.bId < y.bId;
        });
        events.insert(events.end(), fresh.begin(), fresh.end());
        fresh.clear();
        active.swap(found);
    }

    // --- Events

    void Deliver() {
        if (events.empty()) return;
        delivering.swap(events);
        for (const Event& ev : delivering) {
            Collider* own = ev.own.Get();
            Collider* other = ev.other.Get();
            if (!Awake(own) || !Awake(other) || own->world_ != &owner || other->world_ != &owner) continue;
            Contact mine, theirs;
            mine.collider = other;
            mine.object = &other->Object();
            mine.ownCollider = own;
            theirs.collider = own;
            theirs.object = &own->Object();
            theirs.ownCollider = other;
            mine.pointCount = theirs.pointCount = ev.pointCount;
            for (int i = 0; i < ev.pointCount; ++i) {
                mine.points[i] = ev.points[i];
                theirs.points[i] = {ev.points[i].point, -ev.points[i].normal};
            }
            SceneObject* ownBody = ev.ownBody.Get();
            SceneObject* otherBody = ev.otherBody.Get();
            auto sides = [&](auto&& toOwn, auto&& toOther) {
                if (ownBody) SendToComponents(ownBody, toOwn);
                if (&own->Object() != ownBody) SendToComponents(&own->Object(), toOwn);
                SendToComponents(&other->Object(), toOther);
                if (otherBody && otherBody != &other->Object()) SendToComponents(otherBody, toOther);
            };
            switch (ev.kind) {
                case EventKind::begin:
                    sides([&](Component& c) { c.OnContactBegin(mine); },
                          [&](Component& c) { c.OnContactBegin(theirs); });
                    break;
                case EventKind::end:
                    sides([&](Component& c) { c.OnContactEnd(mine); },
                          [&](Component& c) { c.OnContactEnd(theirs); });
                    break;
                case EventKind::trigger:
                    sides([&](Component& c) { c.OnTriggerEnter(*other); },
                          [&](Component& c) { c.OnTriggerEnter(*own); });
                    break;
            }
        }
        delivering.clear();
    }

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
                 bool hitTriggers) {
        const float len = glm::length(direction);
        if (!(len > 0) || !(maxDistance >= 0)) return false;
        SyncForQuery();
        const Vec3 dir = direction / len;
        RayQuery q{LineRay(origin, dir), std::isfinite(maxDistance) ? maxDistance : FLT_MAX, mask,
                   hitTriggers};
        // Most groups lie off the ray: the cheap test on their world bounds comes first, inline.
        for (size_t k = 0; k < activeGroups.size(); ++k) {
            float w0, w1;
            if (RaySpan(activeBounds[k].min, activeBounds[k].max, q.ray, q.Reach(), w0, w1))
                RayGroup(groups[activeGroups[k]], q);
        }
        RayBodies(q);
        if (!q.best) return false;
        hit.collider = q.best;
        hit.distance = q.bestT;
        hit.point = origin + dir * q.bestT;
        hit.normal = q.bestNormal;
        return true;
    }

    void RayGroup(const Group& g, RayQuery& q) const {
        // Unturned groups (the track) use the world ray moved to the frame's origin.
        LineRay r = g.identity ? q.ray : LineRay(g.ToFrame(q.ray.o), g.DirToFrame(q.ray.d));
        if (g.identity) r.o -= g.pos;
        float t0, t1;
        if (!RaySpan(g.bounds.min, g.bounds.max, r, q.Reach(), t0, t1)) return;
        Vec3 p0 = r.o + r.d * t0, p1 = r.o + r.d * t1;
        Vec3 mn = glm::min(p0, p1), mx = glm::max(p0, p1);
        const float maxT = q.Reach();
        g.ForEachOverlapping(mn, mx, [&](int i) {
            const Member& m = g.members[i];
            float t;
            Vec3 n;
            bool ok = m.turned ? RayIntersect(entries[m.slot].box, r.o, r.d, maxT, t, n)
                               : RayAabb(m.min, m.max, r, maxT, t, n);
            if (ok) q.Offer(m.collider, entries[m.slot].object, m.id, t, g.identity ? n : g.rot * n);
        });
    }

    void RayBodies(RayQuery& q) const {
        for (int b : bodyOrder)
            for (int s : bodies[b].colliders) {
                const Entry& e = entries[s];
                float t;
                Vec3 n;
                const bool ok = e.box.aligned ? RayAabb(e.box.center - e.box.half, e.box.center + e.box.half,
                                                        q.ray, q.Reach(), t, n)
                                              : RayIntersect(e.box, q.ray.o, q.ray.d, q.Reach(), t, n);
                if (ok) q.Offer(e.collider, e.object, e.id, t, n);
            }
    }

    int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask,
                      bool includeTriggers) {
        if (!(radius >= 0)) return 0;
        SyncForQuery();
        hits.clear();
        runs.clear();
        const float r2 = radius * radius;
        auto keep = [&](Collider* c, const SceneObject* o) {
            if (!includeTriggers && c->isTrigger) return false;
            if (mask != kAllLayers && !(Layers::MaskOf(o->layer) & mask)) return false;
            return Usable(c);
        };
        for (size_t k = 0; k < activeGroups.size(); ++k) {
            if (AabbDistanceSq(center, activeBounds[k].min, activeBounds[k].max) > r2) continue;
            const Group& g = groups[activeGroups[k]];
            const Vec3 c = g.ToFrame(center);
            if (AabbDistanceSq(c, g.bounds.min, g.bounds.max) > r2) continue;
            const int start = static_cast<int>(hits.size());
            const Vec3 qmin = c - Vec3(radius), qmax = c + Vec3(radius);
            for (const Member& m : g.members) {
                if (!AabbOverlap(qmin, qmax, m.min, m.max) || AabbDistanceSq(c, m.min, m.max) > r2) continue;
                if (m.turned && entries[m.slot].box.DistanceSq(c) > r2) continue;
                if (keep(m.collider, entries[m.slot].object)) hits.emplace_back(m.id, m.collider);
            }
            if (static_cast<int>(hits.size()) > start)
                runs.emplace_back(start, static_cast<int>(hits.size()));
        }
        const int bodyStart = static_cast<int>(hits.size());
        for (int b : bodyOrder)
            for (int s : bodies[b].colliders) {
                const Entry& e = entries[s];
                if (e.box.DistanceSq(center) <= r2 && keep(e.collider, e.object))
                    hits.emplace_back(e.id, e.collider);
            }
        if (static_cast<int>(hits.size()) > bodyStart) {
            std::sort(hits.begin() + bodyStart, hits.end());
            runs.emplace_back(bodyStart, static_cast<int>(hits.size()));
        }
        MergeRuns();
        out.reserve(out.size() + hits.size());
        for (const auto& h : hits)
            out.push_back(h.second);
        return static_cast<int>(hits.size());
    }

    // Every run is sorted by id; puts `hits` in id order without a full sort.
    void MergeRuns() {
        if (runs.size() <= 1) return;
        bool ordered = true;
        for (size_t k = 1; k < runs.size() && ordered; ++k)
            ordered = hits[runs[k - 1].second - 1].first < hits[runs[k].first].first;
        if (ordered) return;
        std::sort(runs.begin(), runs.end(),
                  [this](const auto& x, const auto& y) { return hits[x.first].first < hits[y.first].first; });
        mergeA.clear();
        for (const auto& [s, e] : runs) {
            if (mergeA.empty() || mergeA.back().first < hits[s].first) {
                mergeA.insert(mergeA.end(), hits.begin() + s, hits.begin() + e);
                continue;
            }
            mergeB.clear();
            std::merge(mergeA.begin(), mergeA.end(), hits.begin() + s, hits.begin() + e,
                       std::back_inserter(mergeB));
            mergeA.swap(mergeB);
        }
        hits.swap(mergeA);
    }

    // --- Registration

    void AddCollider(Collider& c) {
        int slot;
        if (!freeEntries.empty()) {
            slot = freeEntries.back();
            freeEntries.pop_back();
        } else {
            slot = static_cast<int>(entries.size());
            entries.emplace_back();
        }
        Entry& e = entries[slot];
        e = Entry{};
        e.collider = &c;
        e.object = &c.Object();
        e.id = c.InstanceId();
        e.live = true;
        c.world_ = &owner;
        c.slot_ = slot;
        ++liveColliders;
        changed = true;
        e.object->WatchPlacement();
        Place(slot);
    }

    void RemoveCollider(Collider& c) {
        int slot = c.slot_;
        Entry& e = entries[slot];
        Detach(slot);
        DropPairsOf(e.id);
        e = Entry{};
        freeEntries.push_back(slot);
        c.world_ = nullptr;
        c.slot_ = -1;
        --liveColliders;
        changed = true;
    }

    void AddBody(Body& body) {
        int bi;
        if (!freeBodies.empty()) {
            bi = freeBodies.back();
            freeBodies.pop_back();
        } else {
            bi = static_cast<int>(bodies.size());
            bodies.emplace_back();
        }
        BodyRec& b = bodies[bi];
        b.body = &body;
        b.object = &body.Object();
        b.id = body.InstanceId();
        b.colliders.clear();
        b.live = true;
        body.world_ = &owner;
        body.slot_ = bi;
        changed = true;
        auto it = std::lower_bound(bodyOrder.begin(), bodyOrder.end(), b.id,
                                   [this](int x, int id) { return bodies[x].id < id; });
        bodyOrder.insert(it, bi);
        // Colliders already awake in its subtree become its own.
        scratchColliders.clear();
        b.object->GetComponentsInChildren<Collider>(scratchColliders);
        for (Collider* c : scratchColliders) {
            if (c->world_ != &owner) continue;
            Detach(c->slot_);
            Place(c->slot_);
        }
    }

    void RemoveBody(Body& body) {
        int bi = body.slot_;
        BodyRec& b = bodies[bi];
        bodyOrder.erase(std::find(bodyOrder.begin(), bodyOrder.end(), bi));
        std::vector<int> own;
        own.swap(b.colliders);
        b.live = false;
        b.body = nullptr;
        b.object = nullptr;
        freeBodies.push_back(bi);
        body.world_ = nullptr;
        body.slot_ = -1;
        changed = true;
        // Its colliders stay awake as static ones (placed at the next step or query, as the
        // scene may be tearing down right now); their contacts end without a word.
        for (int s : own) {
            Entry& e = entries[s];
            DropPairsOf(e.id);
            e.body = -1;
            pendingPlace.push_back(s);
        }
    }

    // Groups whose anchor was destroyed go; colliders still in them find a new place (at the
    // next step or query). A few groups a frame: a group with colliders notices a lost anchor
    // at its next sync anyway, so this only returns the slots of empty ones.
    void FrameEnd() {
        const size_t n = std::min<size_t>(groups.size(), kGroupsCheckedPerFrame);
        for (size_t k = 0; k < n; ++k) {
            const size_t gi = sweep++ % groups.size();
            if (!groups[gi].live || groups[gi].anchor.Get()) continue;
            for (const Member& m : groups[gi].members) {
                entries[m.slot].group = -1;
                pendingPlace.push_back(m.slot);
            }
            groups[gi].members.clear();
            DropGroup(static_cast<int>(gi));
            changed = true;
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    impl_->world = World::CurrentOrNull();
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->entries)
        if (e.live) {
            e.collider->world_ = nullptr;
            e.collider->slot_ = -1;
        }
    for (auto& b : impl_->bodies)
        if (b.live) {
            b.body->world_ = nullptr;
            b.body->slot_ = -1;
        }
    if (gCachedPhysics == this) {
        gCachedPhysics = nullptr;
        gCachedWorld = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    if (w != gCachedWorld || !gCachedPhysics) {
        gCachedWorld = w;
        gCachedPhysics = w->GetSystem<PhysicsWorld>();
    }
    return gCachedPhysics;
}

void PhysicsWorld::PhysicsStep(float step) {
    impl_->Step(step);
}
void PhysicsWorld::DeliverPhysicsEvents() {
    impl_->Deliver();
}
void PhysicsWorld::FrameEnd() {
    impl_->FrameEnd();
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask mask,
                           bool hitTriggers) {
    return impl_->Raycast(origin, direction, hit, maxDistance, mask, hitTriggers);
}

int PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask,
                                bool includeTriggers) {
    return impl_->OverlapSphere(center, radius, out, mask, includeTriggers);
}

int PhysicsWorld::ColliderCount() const {
    return impl_->liveColliders;
}
int PhysicsWorld::BodyCount() const {
    return static_cast<int>(impl_->bodyOrder.size());
}
int PhysicsWorld::GroupCount() const {
    return static_cast<int>(impl_->activeGroups.size());
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.world_ == this) return;
    impl_->AddCollider(c);
}
void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.world_ == this) impl_->RemoveCollider(c);
}
void PhysicsWorld::RefreshCollider(Collider& c) {
    if (c.world_ != this) return;
    impl_->Detach(c.slot_);
    impl_->Place(c.slot_);
    impl_->changed = true;
}
void PhysicsWorld::AddBody(Body& b) {
    if (b.world_ == this) return;
    impl_->AddBody(b);
}
void PhysicsWorld::RemoveBody(Body& b) {
    if (b.world_ == this) impl_->RemoveBody(b);
}
Body* PhysicsWorld::BodyOf(const Collider& c) const {
    if (c.world_ != this) return nullptr;
    int b = impl_->entries[c.slot_].body;
    return b >= 0 ? impl_->bodies[b].body : nullptr;
}

}  // namespace eng
