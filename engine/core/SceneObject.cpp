#include "engine/core/SceneObject.h"

#include <algorithm>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// Shared by the objects of all worlds, so a larger number means a later change and versions of
// different objects can be compared. New objects also carry 1, so the first stamp is 2.
uint64_t gTransformVersion = 1;

// The objects whose shown state a change reached, one list per nesting level (a hook told of
// a change may show or hide more). The lists keep their capacity, so showing and hiding a
// pooled piece allocates nothing once they have grown.
class ChangedList {
public:
    ChangedList() : list_(Acquire()) {}
    // Only the depth drops. The contents stay until the next Acquire at this level clears them, so
    // lists must end in the reverse order of their making, as locals do.
    ~ChangedList() { --depth_; }
    // A copy would lower the depth a second time when it is destroyed.
    ChangedList(const ChangedList&) = delete;
    ChangedList& operator=(const ChangedList&) = delete;
    std::vector<SceneObject*>& Get() { return list_; }

private:
    static std::vector<SceneObject*>& Acquire() {
        if (depth_ == levels_.size()) levels_.emplace_back();  // a deque keeps the outer lists in place
        auto& list = levels_[depth_++];
        list.clear();
        return list;
    }
    static thread_local std::deque<std::vector<SceneObject*>> levels_;
    static thread_local size_t depth_;
    std::vector<SceneObject*>& list_;
};
thread_local std::deque<std::vector<SceneObject*>> ChangedList::levels_;
thread_local size_t ChangedList::depth_ = 0;
}  // namespace

// The new object is in no list yet; World::CreateObject stores it and puts it under its parent or
// among the roots.
SceneObject::SceneObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
}

// Defined here because destroying the component pointers needs the complete Component type, which
// the header only declares.
SceneObject::~SceneObject() = default;

// --- Hierarchy

void SceneObject::DetachFromParent() {
    // Afterwards the object is in neither a child list nor the roots, so the caller must list it
    // again (SetParent) or free it (World::DestroyNow).
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else {
        world_->RemoveRoot(this);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    ZD_ASSERT(parent != this && !(parent && parent->IsDescendantOf(this)), "SetParent would make a cycle");
    Vec3 pos{}, scale{};
    Quat rot{};
    // Read before detaching, because these values are worked out through the current parents.
    if (keepWorldPlacement) {
        pos = Position();
        rot = Rotation();
        scale = WorldScale();
    }
    if (watched_)  // the old parents lose a watched descendant
        for (SceneObject* p = parent_; p; p = p->parent_)
            p->innerVersion_ = ++gTransformVersion;
    DetachFromParent();
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
    else
        world_->roots_.push_back(this);
    if (keepWorldPlacement) {
        Quat parentRot = parent ? parent->Rotation() : Quat(1, 0, 0, 0);
        Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        localPosition_ = parent ? parent->InverseTransformPoint(pos) : pos;
        localRotation_ = glm::normalize(glm::inverse(parentRot) * rot);
        // Axis by axis, a world scale of 6 under a parent scale of 2 becomes a local 3. A parent
        // axis of 0 cannot be divided out, so the world value is stored as it is.
        localScale_ = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    // parent_ is the new parent by now, so for a watched object this stamps the new chain; the old
    // chain was stamped before the detach.
    StampPlacement();
    MarkTransformDirty();
    // Moving out of (or into) a subtree whose destruction is pending decides this object's fate too.
    bool parentDying = parent && parent->destroyPending_;
    // An object destroyed by its own call keeps its mark wherever it is moved.
    if (destroyPending_ != parentDying && !destroySelf_) world_->MarkSubtree(this, parentDying);
    ChangedList changed;
    RefreshShownInHierarchy(parent ? parent->IsShown() : true, changed.Get());
    world_->NotifyShownChanged(changed.Get());
}

// Gives -1 when the object is not in the list it is looked for in.
int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    // The index counts places after the object was taken out: in [A, B, C], moving A to 1 gives
    // [B, A, C], and 99 is clamped to 2, the end.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// Takes the first child that matches at each level and does not go back: if the first "a" has no
// "b", a second "a" is not tried. An empty path gives null, and "a/" finds the same as "a".
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto* c : at->children_)
            if (c->name == part) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

SceneObject* SceneObject::FindDescendant(std::string_view n) const {
    for (auto* c : children_) {
        if (c->name == n) return c;
        if (auto* found = c->FindDescendant(n)) return found;
    }
    return nullptr;
}

// An object does not count as its own descendant, which is why SetParent tests for itself
// separately.
bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

// --- Shown state

void SceneObject::SetShown(bool shown) {
    if (shownSelf_ == shown) return;
    shownSelf_ = shown;
    ChangedList changed;
    RefreshShownInHierarchy(parent_ ? parent_->IsShown() : true, changed.Get());
    world_->NotifyShownChanged(changed.Get());
}

// Lists only objects whose effective state flips, parents before children. A child that is itself
// set hidden is not listed when its parent hides, since it was not shown before either.
void SceneObject::RefreshShownInHierarchy(bool parentShown, std::vector<SceneObject*>& changed) {
    bool now = parentShown && shownSelf_;
    if (now != shownInHierarchy_) {
        shownInHierarchy_ = now;
        changed.push_back(this);
    }
    for (auto* c : children_)
        c->RefreshShownInHierarchy(now, changed);
}

// --- Transform

void SceneObject::MarkTransformDirty() {
    // A child's matrix is only ever made after its parent's, so a dirty object's whole subtree
    // is dirty already: moving a track piece every frame touches its root, not its thousand parts.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto* c : children_)
        c->MarkTransformDirty();
}

// With an own stamp of 5 and a parent's of 9 the result is 9. Moving to a parent with older stamps
// cannot lower it, since SetParent gives the object the newest number.
uint64_t SceneObject::TransformVersion() const {
    uint64_t v = localVersion_;
    for (const SceneObject* p = parent_; p; p = p->parent_)
        v = std::max(v, p->localVersion_);
    return v;
}

void SceneObject::StampPlacement() {
    localVersion_ = ++gTransformVersion;
    if (watched_)
        for (SceneObject* p = parent_; p; p = p->parent_)
            p->innerVersion_ = localVersion_;
}

uint64_t SceneObject::LatestTransformVersion() {
    return gTransformVersion;
}

// The parents are marked too, so that moving one of them also stamps the objects above it.
void SceneObject::WatchPlacement() {
    for (SceneObject* o = this; o; o = o->parent_)
        o->watched_ = true;
}

void SceneObject::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    StampPlacement();
    MarkTransformDirty();
}
void SceneObject::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    StampPlacement();
    MarkTransformDirty();
}
void SceneObject::SetLocalScale(Vec3 s) {
    localScale_ = s;
    StampPlacement();
    MarkTransformDirty();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (worldDirty_) {
        // Applied right to left: scale, turn, then move. Without a turn, the local point (1, 0, 0)
        // at scale 2 and position (5, 0, 0) lands on (7, 0, 0).
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 SceneObject::Position() const {
    if (!worldDirty_) return Vec3(localToWorld_[3]);
    // Only the matrix's last column is wanted: worked out as the full product would, term by
    // term in the same order (adding zero first, as the translation's identity does, keeps a
    // negative zero out), so the answer is the same to the bit while the matrix stays unmade
    // for whoever needs all of it. The track moves every coin each step; most only ask where.
    const Vec3 local = localPosition_ + 0.0f;
    if (!parent_) return local;
    const Mat4& p = parent_->LocalToWorld();
    return Vec3(p[0] * local.x + p[1] * local.y + p[2] * local.z + p[3]);
}

void SceneObject::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

// Multiplied up the parent chain on every call instead of being taken from the cached matrix, so
// scale never mixes into it.
Quat SceneObject::Rotation() const {
    return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

void SceneObject::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

// Multiplies the scales axis by axis and ignores any turn between the levels.
Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}
// Only turns the vector; position and scale leave it alone, so its length stays the same.
Vec3 SceneObject::TransformDirection(Vec3 local) const {
    return Rotation() * local;
}
Vec3 SceneObject::InverseTransformDirection(Vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

// --- Components

Component* SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner and the list entry must be in place before RegisterComponent, which reads the
    // owner and may run OnCreate at once.
    raw->object_ = this;
    components_.push_back(std::move(c));
    world_->RegisterComponent(raw);
    return raw;
}

Component* SceneObject::AddComponentCopy(const Component& original) {
    return Attach(original.CloneComponent());
}

bool SceneObject::SendMessage(std::string_view message, const MessageValue& value) {
    bool handled = false;
    // Index: a receiver may add components.
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyPending_) handled |= components_[i]->OnMessage(message, value);
    return handled;
}

bool SceneObject::BroadcastMessage(std::string_view message, const MessageValue& value) {
    bool handled = SendMessage(message, value);
    // The size is read again each round, so a child that a receiver appends during the loop is
    // reached as well.
    for (size_t i = 0; i < children_.size(); ++i)
        handled |= children_[i]->BroadcastMessage(message, value);
    return handled;
}

}  // namespace eng
