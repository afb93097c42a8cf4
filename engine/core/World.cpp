/*
 * Owns the scene objects and drives their components through each frame. Changes asked for by
 * hooks are mostly recorded as flags and queues and applied at boundaries: a newly shown component
 * waits in toStart_ and the incoming hook lists until StartPending takes it in ahead of a phase,
 * and a destroyed one is flagged at once but freed by FlushDestroyed. Build scopes delay the
 * waking of new objects until EndBuild reconciles them, which lets Clone and scene loads finish a
 * tree before its hooks run. Hook lists hold raw component pointers, so dying components must
 * leave them before their memory goes.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StandardSystems.h"
#include "engine/core/Time.h"

namespace eng {

namespace detail {
// Non-null only while World::Clone copies components; the RefBase copy constructor then records
// the address of each new reference.
thread_local CloneContext* gCloneContext = nullptr;

// Redirects references whose target was copied too; a reference out of the cloned tree finds no
// entry and keeps its original target. The generation must match as well: a stale reference to
// slot 7, generation 2, is left alone when the object copied from slot 7 is generation 3. The
// recorded addresses must still be valid, so this runs while the copied components are in place.
void CloneContext::Remap() {
    for (RefBase* r : copiedRefs) {
        auto it = copies.find(r->index);
        if (it == copies.end() || it->second.generation != r->generation) continue;
        r->index = it->second.copy->SlotIndex();
        r->generation = it->second.copy->SlotGeneration();
    }
}
}  // namespace detail

RefBase::RefBase(const RefBase& other) : index(other.index), generation(other.generation) {
    if (detail::gCloneContext) detail::gCloneContext->copiedRefs.push_back(this);
}

namespace {
// Worlds made later are current; destroying any world (not only the newest) leaves the newest
// remaining one current.
std::vector<World*> gWorlds;
}  // namespace

// Lower order first, then lower sequence: order 0, sequence 9 runs before order 5, sequence 2. A
// world gives each registration a new sequence number, so two components never tie and the run
// order is repeatable.
bool World::RunsBefore(const Component* a, const Component* b) {
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
}

World::World() : scheduler_(std::make_unique<Scheduler>()), routines_(std::make_unique<RoutineRunner>()) {
    gWorlds.push_back(this);
    Time::Internal() = {};
    InstallStandardSystems(*this, ownedSystems_);
}

World::~World() {
    routines_.reset();
    systems_.clear();
    scheduler_->Clear();
    // Tear down without hooks: nothing may run against a world that is going away.
    for (auto& list : hooks_) {
        list.items.clear();
        list.incoming.clear();
    }
    toStart_.clear();
    roots_.clear();
    // Components are freed here while every SceneObject is still allocated; the objects follow in
    // objects_.clear().
    for (auto& o : objects_) {
        o->children_.clear();
        o->components_.clear();
    }
    objects_.clear();
    std::erase(gWorlds, this);
}

World& World::Current() {
    ZD_ASSERT(!gWorlds.empty(), "no World exists; make one first");
    return *gWorlds.back();
}

World* World::CurrentOrNull() {
    return gWorlds.empty() ? nullptr : gWorlds.back();
}

// --- Objects

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* o = owned.get();
    // Lets DestroyNow take the object out of objects_ without a search. It must equal the object's
    // position there at all times.
    o->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    o->parent_ = parent;
    if (parent) {
        parent->children_.push_back(o);
        o->shownInHierarchy_ = parent->IsShown();
        // A child made under a dying parent is dying from the start, and RegisterComponent passes
        // the mark on to its components.
        o->destroyPending_ = parent->destroyPending_;
    } else {
        roots_.push_back(o);
    }
    // EndBuild wakes objects in this order, so a parent comes before the children created under
    // it.
    if (buildDepth_ > 0) builtObjects_.push_back(o);
    return o;
}

void World::RemoveRoot(SceneObject* o) {
    // Keeps the order of the remaining roots, which lookups and StateHash depend on.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
}

// Copies objects without their components, parent before child, and records each original with its
// copy for the later passes. Dying children are left out, so references to them are not remapped.
SceneObject* World::CloneTree(const SceneObject& original, SceneObject* parent,
                              std::vector<std::pair<const SceneObject*, SceneObject*>>& pairs) {
    SceneObject* copy = CreateObject(original.name, parent);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->shownSelf_ = original.shownSelf_;
    // CreateObject considered only the parent's state; the copied own flag now counts too.
    copy->shownInHierarchy_ = copy->shownSelf_ && (!parent || parent->IsShown());
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    copy->StampPlacement();
    copy->MarkTransformDirty();
    // Takes the capacity rather than the size, so room set aside on the original is set aside on
    // its copies.
    copy->children_.reserve(original.children_.capacity());
    pairs.emplace_back(&original, copy);
    for (auto* child : original.children_)
        if (!child->destroyPending_) CloneTree(*child, copy, pairs);
    return copy;
}

// Works in three passes: objects, components, then links between them. The build scope holds hooks
// back until the links are right; under an outer scope they wait even longer, so the returned copy
// may not have been created or shown yet.
SceneObject* World::Clone(const SceneObject& original, SceneObject* parent, bool keepWorldPlacement) {
    ZD_ASSERT(!original.destroyPending_, "Clone of an object whose destruction is pending");
    BuildScope scope(*this);
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    SceneObject* copy = CloneTree(original, parent, pairs);
    // Components are copied once the whole tree exists, so every link inside it can be mapped.
    detail::CloneContext ctx;
    for (auto& [from, to] : pairs)
        ctx.Map(*from, *to);
    detail::gCloneContext = &ctx;
    for (auto& [from, to] : pairs) {
        // Room for one more, added in play (a magnet's pull on a coin), taken once here.
        to->components_.reserve(from->components_.size() + 1);
        for (auto& c : from->components_) {
            if (c->destroyPending_) continue;
            std::unique_ptr<Component> cc = c->CloneComponent();
            cc->enabled_ = c->enabled_;
            ctx.Map(*c, *cc);
            to->Attach(std::move(cc));
        }
    }
    detail::gCloneContext = nullptr;
    ctx.Remap();
    // A copy without a parent has nothing to be placed against, so it takes the original's world
    // placement whatever the flag says.
    if (!parent || keepWorldPlacement) {
        copy->SetPosition(original.Position());
        copy->SetRotation(original.Rotation());
        Vec3 ps = parent ? parent->WorldScale() : Vec3(1), s = original.WorldScale();
        // Divides out the parent's scale on each axis: a world scale of 6 under a parent scaled by
        // 2 gives a local 3. Where the parent's axis is 0 the world scale is used as it is,
        // avoiding a division by zero.
        copy->SetLocalScale(
            {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z});
    }
    return copy;
}

SceneObject* World::Clone(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject* copy;
    {
        // This outer scope keeps the inner Clone from waking the copy, so its OnCreate and OnShow
        // already see the requested position and rotation.
        BuildScope scope(*this);
        copy = Clone(original, parent, true);
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    return copy;
}

// --- Lifecycle notifications

void World::RegisterComponent(Component* c) {
    // RunsBefore compares these two stored values, so both are set before the component can enter
    // a hook list.
    c->order_ = c->Order();
    c->sequence_ = nextSequence_++;
    if (c->Object().destroyPending_) c->destroyPending_ = true;  // added to a dying object
    // During a build the hooks are left to the Reconcile that EndBuild runs on the built objects.
    if (buildDepth_ > 0) return;
    SceneObject& o = c->Object();
    // On a hidden object even OnCreate waits, until a Reconcile finds the object shown.
    if (!o.IsShown()) return;
    c->created_ = true;
    c->OnCreate();
    // OnCreate may have hidden the object, disabled or destroyed this component, or already led to
    // its OnShow, so each condition is tested after the call.
    if (c->enabled_ && o.IsShown() && !c->destroyPending_ && !c->shownNotified_) ComponentActivated(c);
}

void World::ComponentActivated(Component* c) {
    // Set before OnShow, so a Reconcile started from inside that hook does not show the component
    // twice.
    c->shownNotified_ = true;
    ListInHooks(c);
    c->OnShow();
    // Hiding and showing again must neither queue a component twice nor start it a second time.
    if (!c->started_ && !c->queuedForStart_) {
        c->queuedForStart_ = true;
        toStart_.push_back(c);
    }
}

void World::ListInHooks(Component* c) {
    // Joins the phase lists at the next boundary; one still listed from before a hide stays.
    for (int h = 0; h < kHookCount; ++h) {
        const uint8_t bit = uint8_t(1u << h);
        // Each mask has one bit per hook: 1 physics step, 2 frame, 4 late frame. With absent 1 and
        // listed 2, only the late frame list gains an entry.
        if ((c->absentHooks_ | c->listedHooks_ | c->incomingHooks_) & bit) continue;
        c->incomingHooks_ |= bit;
        hooks_[h].incoming.push_back(c);
    }
}

// Only flags the lists, because RunPhase may be walking one of them. The entry stays where it is
// and is skipped through shownNotified_ until RefreshHookList drops it.
void World::ComponentDeactivated(Component* c) {
    c->shownNotified_ = false;
    for (int h = 0; h < kHookCount; ++h)
        if (c->listedHooks_ & (1u << h)) hooks_[h].needsCompact = true;
    c->OnHide();
}

void World::RefreshHookList(int h) {
    HookList& list = hooks_[h];
    const uint8_t bit = uint8_t(1u << h);
    if (list.needsCompact) {
        list.needsCompact = false;
        // Judges the state at this boundary, so a component hidden and shown again since the last
        // one keeps its place. The listed bit is cleared with the entry; otherwise ListInHooks
        // would refuse to add the component later.
        std::erase_if(list.items, [bit](Component* c) {
            bool drop = c->destroyPending_ || !c->shownNotified_ || (c->absentHooks_ & bit);
            if (drop) c->listedHooks_ &= uint8_t(~bit);
            return drop;
        });
    }
    if (list.incoming.empty()) return;
    // The incoming bit is cleared for kept and dropped entries alike, so a component dropped as
    // hidden can queue again when it is next shown.
    std::erase_if(list.incoming, [bit](Component* c) {
        c->incomingHooks_ &= uint8_t(~bit);
        return c->destroyPending_ || !c->shownNotified_ || (c->absentHooks_ & bit) || (c->listedHooks_ & bit);
    });
    // The existing items are already sorted, so sorting the newcomers and merging once is enough:
    // orders 0 and 5 with a newcomer of 3 become 0, 3, 5. Swapping with scratch keeps both buffers
    // for reuse.
    std::sort(list.incoming.begin(), list.incoming.end(), RunsBefore);
    for (Component* c : list.incoming)
        c->listedHooks_ |= bit;
    list.scratch.clear();
    list.scratch.reserve(list.items.size() + list.incoming.size());
    std::merge(list.items.begin(), list.items.end(), list.incoming.begin(), list.incoming.end(),
               std::back_inserter(list.scratch), RunsBefore);
    list.items.swap(list.scratch);
    list.incoming.clear();
}

// Creation has its own loop ahead of showing, so an OnShow called from the second loop finds its
// live siblings already created.
void World::Reconcile(SceneObject& o) {
    // Index loops: a hook may add components or change what is shown.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (!c->created_ && o.IsShown() && !c->destroyPending_) {
            c->created_ = true;
            c->OnCreate();
        }
    }
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->destroyPending_ || !c->created_) continue;
        bool active = c->enabled_ && o.IsShown();
        if (active && !c->shownNotified_)
            ComponentActivated(c);
        else if (!active && c->shownNotified_)
            ComponentDeactivated(c);
    }
    // Tests the object, not each component's enabled flag, so disabling one component on a shown
    // object stops no routines here.
    if (!o.IsShown())
        for (auto& c : o.components_)
            routines_->StopAll(*c);
}

void World::NotifyShownChanged(const std::vector<SceneObject*>& changed) {
    if (buildDepth_ > 0) {
        // An object may end up listed twice; Reconcile copes because it calls hooks only where a
        // component's flags differ from its actual state.
        builtObjects_.insert(builtObjects_.end(), changed.begin(), changed.end());
        return;
    }
    for (SceneObject* o : changed) {
        if (o->destroyPending_) continue;
        Reconcile(*o);
    }
}

void World::EndBuild() {
    // Nested scopes only count down: closing an inner scope at depth 2 leaves 1 and wakes nothing.
    if (--buildDepth_ > 0) return;
    std::vector<SceneObject*> built;
    // Emptied before any hook runs, since a hook may open a build of its own and fill the list
    // afresh.
    built.swap(builtObjects_);
    // A hook run for one object may destroy a later one, so each is looked up again through its
    // Ref.
    std::vector<Ref<SceneObject>> refs(built.begin(), built.end());
    for (auto& r : refs)
        if (SceneObject* o = r.Get(); o && !o->destroyPending_) Reconcile(*o);
}

void World::StartPending() {
    if (!toStart_.empty()) {
        starting_.clear();
        // An OnStart may activate more components; they go into the emptied toStart_ and wait for
        // the next boundary instead of changing the list being walked.
        starting_.swap(toStart_);
        for (Component* c : starting_) {
            // Cleared before the tests, so a component skipped because it is hidden can be queued
            // again when shown.
            c->queuedForStart_ = false;
            if (c->destroyPending_ || c->started_ || !c->IsActive()) continue;
            c->started_ = true;
            c->OnStart();
        }
        starting_.clear();
    }
    for (int h = 0; h < kHookCount; ++h)
        RefreshHookList(h);
}

// --- Destruction

void World::Destroy(SceneObject* object, float delay) {
    // Calls on an object already dying, including one below a destroyed parent, do nothing: it
    // goes with the subtree.
    if (!object || object->destroyPending_) return;
    if (delay > 0) {
        // The object stays fully alive until the delay is over, and the Ref allows for it being
        // destroyed earlier. With a time scale of 0 the due time is not reached.
        delayedDestroys_.push_back({Time::Internal().now + delay, Ref<SceneObject>(object)});
        return;
    }
    // Hooks of the subtree stop now; OnHide, OnDestroy and the memory follow at the end of the frame.
    object->destroySelf_ = true;
    MarkSubtree(object, true);
    destroyQueue_.push_back(object);
}

void World::MarkSubtree(SceneObject* o, bool pending) {
    // Clearing stops at what was destroyed in its own right.
    if (!pending && o->destroySelf_) return;
    o->destroyPending_ = pending;
    for (auto& c : o->components_) {
        if (!pending && c->destroySelf_) continue;
        bool was = c->destroyPending_;
        c->destroyPending_ = pending;
        // While marked, the component may have been dropped from the hook lists, so a spared one
        // is listed again. Where its bits are still set this adds nothing.
        if (was && !pending && c->shownNotified_) ListInHooks(c.get());
    }
    for (auto* ch : o->children_)
        MarkSubtree(ch, pending);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    component->destroySelf_ = true;
    componentDestroyQueue_.push_back(component);
}

// OnHide comes before OnDestroy, and a component that never had OnCreate gets no OnDestroy.
// Routines and timed calls are dropped last, which also removes what those two hooks set up.
void World::ReleaseComponent(Component* c) {
    if (c->shownNotified_) ComponentDeactivated(c);
    if (c->created_) c->OnDestroy();
    routines_->StopAll(*c);
    scheduler_->CancelAll(*c);
}

void World::DestroyNow(SceneObject* o) {
    // Borrowed, so a component's OnDestroy that destroys again gets a list of its own.
    std::vector<SceneObject*> subtree = std::move(destroyScratch_);
    subtree.clear();
    auto collect = [&](auto&& self, SceneObject* x) -> void {
        subtree.push_back(x);
        for (auto* ch : x->children_)
            self(self, ch);
    };
    collect(collect, o);
    // Runs the hooks of the whole subtree before freeing any of it, so an OnDestroy can still
    // reach the components around it.
    for (SceneObject* x : subtree)
        for (auto& c : x->components_)
            ReleaseComponent(c.get());
    o->DetachFromParent();
    // Children before parents, so no object outlives the one holding it.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* x = *it;
        x->children_.clear();
        x->components_.clear();
        size_t idx = x->storeIndex_;
        // Fills the gap with the last object: removing index 2 of 5 moves the object at 4 to 2 and
        // updates its storeIndex_. The order of objects_ therefore means nothing.
        std::swap(objects_[idx], objects_.back());
        objects_[idx]->storeIndex_ = idx;
        objects_.pop_back();
    }
    subtree.clear();
    destroyScratch_ = std::move(subtree);
}

void World::FlushDestroyed() {
    ZD_ASSERT(phase_ == Phase::idle || phase_ == Phase::ending,
              "FlushDestroyed inside a frame; Destroy defers to the end of the frame by itself");
    const double now = Time::Internal().now;
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].due <= now) {
            if (SceneObject* o = delayedDestroys_[i].object.Get()) Destroy(o);
            // The next entry slides into position i, so the index advances only past entries that
            // are kept. An entry whose object is already gone is simply removed.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // OnDestroy hooks may destroy more: loop until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue takes the kept buffer and this round works on the queue's.
        std::vector<Component*> comps = std::move(flushComponents_);
        comps.clear();
        comps.swap(componentDestroyQueue_);
        std::vector<Ref<SceneObject>> objs = std::move(flushObjects_);
        // A queued object may be freed together with an ancestor handled earlier in the round, so
        // Refs replace the raw pointers.
        objs.assign(destroyQueue_.begin(), destroyQueue_.end());
        destroyQueue_.clear();
        // Children made or moved under a dying object since it was marked go with it.
        for (auto& r : objs)
            if (SceneObject* o = r.Get()) MarkSubtree(o, true);
        auto dead = [](Component* c) { return c->destroyPending_; };
        // Must come before the releases below, which free components these lists would otherwise
        // still point to.
        for (auto& list : hooks_) {
            std::erase_if(list.items, dead);
            std::erase_if(list.incoming, dead);
        }
        std::erase_if(toStart_, dead);
        // Components destroyed singly leave their object before the objects are handled, so
        // DestroyNow does not release them a second time.
        for (Component* c : comps) {
            ReleaseComponent(c);
            auto& list = c->object_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                       list.end());
        }
        for (auto& r : objs)
            if (SceneObject* o = r.Get()) DestroyNow(o);
        comps.clear();
        objs.clear();
        flushComponents_ = std::move(comps);
        flushObjects_ = std::move(objs);
    }
}

// --- Lookup

namespace {
// Tests an object before its children, and a hidden or dying object rules out its whole branch.
SceneObject* FindIn(SceneObject* o, std::string_view name, bool byTag) {
    if (!o->IsShown() || o->IsDestroyPending()) return nullptr;
    if ((byTag ? o->tag : o->name) == name) return o;
    for (auto* c : o->Children())
        if (auto* f = FindIn(c, name, byTag)) return f;
    return nullptr;
}
void FindAllIn(SceneObject* o, std::string_view tag, std::vector<SceneObject*>& out) {
    if (!o->IsShown() || o->IsDestroyPending()) return;
    if (o->tag == tag) out.push_back(o);
    for (auto* c : o->Children())
        FindAllIn(c, tag, out);
}
}  // namespace

SceneObject* World::Find(std::string_view name) const {
    for (auto* r : roots_)
        if (auto* f = FindIn(r, name, false)) return f;
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (auto* r : roots_)
        if (auto* f = FindIn(r, tag, true)) return f;
    return nullptr;
}

// Appends to out without clearing it, so a caller reusing a list must empty it first.
void World::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    for (auto* r : roots_)
        FindAllIn(r, tag, out);
}

// --- Scenes

void World::LoadScene(std::function<void(World&)> build) {
    // A later request replaces one still waiting. Outside a frame the load happens at once, before
    // this returns.
    sceneToLoad_ = std::move(build);
    if (phase_ == Phase::idle) DoLoadScene();
}

void World::DoLoadScene() {
    // Taken out first, so a request made by a hook during the teardown is stored as a new one and
    // not wiped.
    auto build = std::move(sceneToLoad_);
    sceneToLoad_ = nullptr;
    std::vector<SceneObject*> doomed;
    for (auto* r : roots_)
        if (!r->keepOnSceneLoad) doomed.push_back(r);
    for (auto* r : doomed)
        Destroy(r);
    Phase saved = phase_;
    // FlushDestroyed accepts this phase, and a LoadScene from an OnDestroy hook then waits instead
    // of starting a load inside this one.
    phase_ = Phase::ending;
    FlushDestroyed();
    phase_ = saved;
    BuildScope scope(*this);
    if (build) build(*this);
}

// --- Systems

void World::AddSystem(System* system) {
    // Keeps a bare pointer, so the system must outlive its place in the list.
    systems_.push_back(system);
}
void World::RemoveSystem(System* system) {
    std::erase(systems_, system);
}

// --- Loop

void World::RunPhase(int hook) {
    StartPending();
    // Indexed by the kHook constants, so the entries must stay in the same order as that enum.
    static void (Component::*const kHooks[kHookCount])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                            &Component::OnLateFrame};
    auto fn = kHooks[hook];
    HookList& list = hooks_[hook];
    const uint8_t bit = uint8_t(1u << hook);
    // The list only changes at phase boundaries; hides and destroys during the phase are flags.
    for (size_t i = 0; i < list.items.size(); ++i) {
        Component* c = list.items[i];
        // A component shown during the last round of OnStart is already listed but not yet
        // started; it is passed over until a later StartPending starts it.
        if (c->destroyPending_ || !c->shownNotified_ || !c->started_) continue;
        // Reset for each call, so a flag left by one component does not mark the next as not using
        // the hook.
        detail::gDefaultHookRan = false;
        (c->*fn)();
        if (detail::gDefaultHookRan) {
            // The class does not use this hook: leave it out of the phase from now on.
            c->absentHooks_ |= bit;
            list.needsCompact = true;
        }
    }
}

void World::RunFrame(float frameSeconds) {
    ZD_ASSERT(phase_ == Phase::idle, "RunFrame called from inside a frame");
    Time::State& t = Time::Internal();
    // Negative times become 0 and a 3 s stall becomes 0.25 s. The limit applies before the time
    // scale, so at scale 4 a frame can still advance game time by 1 s, or 50 physics steps.
    float dt = std::clamp(frameSeconds, 0.0f, kMaxFrameSeconds);
    t.frameCount++;
    t.unscaledDelta = dt;
    t.delta = dt * t.scale;
    t.now += t.delta;
    t.realNow += dt;

    phase_ = Phase::physics;
    t.accumulator += t.delta;
    constexpr double kStep = Time::kFixedDelta;
    // A frame of 0.25 s at scale 1 runs 12 steps and carries about 0.01 s over to the next. The
    // tolerance lets a sum that rounding left just short of a step still count; the tiny negative
    // remainder is zeroed after the loop.
    while (t.accumulator + 1e-9 >= kStep) {
        t.accumulator -= kStep;
        t.physicsSteps++;
        t.inPhysicsStep = true;
        RunPhase(kHookPhysicsStep);
        for (auto* s : systems_)
            s->PhysicsStep(Time::kFixedDelta);
        // Cleared before the events go out, so Time::Delta in their handlers gives the frame's
        // delta, not the fixed step.
        t.inPhysicsStep = false;
        for (auto* s : systems_)
            s->DeliverPhysicsEvents();
    }
    if (t.accumulator < 0) t.accumulator = 0;

    phase_ = Phase::frame;
    for (auto* s : systems_)
        s->FrameStart(t.delta);
    RunPhase(kHookFrame);
    // Components shown during OnFrame get their OnStart here, ahead of this frame's timed calls
    // and routines.
    StartPending();
    scheduler_->RunDue();
    routines_->ResumeDue();
    for (auto* s : systems_)
        s->FrameUpdate(t.delta, dt);

    phase_ = Phase::late;
    RunPhase(kHookLateFrame);

    phase_ = Phase::ending;
    FlushDestroyed();
    for (auto* s : systems_)
        s->FrameEnd();
    // Runs while the phase is still ending, so a LoadScene called from the build waits for the end
    // of the next frame.
    if (sceneToLoad_) DoLoadScene();
    phase_ = Phase::idle;
}

}  // namespace eng
