/*
 * Checks when the World calls a component's hooks and when objects come and go. Recorder,
 * EventSystem and some callbacks append to one global log, and the tests compare it with the exact
 * order expected; later tests count frames or look at object links instead. Creating and showing
 * happen at once when a component is added to a shown object, starting waits for a frame, and
 * Destroy only marks an object, which is removed at the end of the frame. Many tests therefore
 * clear the log after setting up, or run one frame before they check for removal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Shared by components, systems and plain callbacks, so their calls end up in one order. It
// outlives each test's world, which is why SetUp clears it.
std::vector<std::string> gLog;

// Writes one "tag.hook" entry per hook. The tag is read when the hook runs, so it must be set
// before the component wakes or its create entry has no name.
class Recorder : public Behaviour<Recorder> {
public:
    std::string tag;
    int order = 0;
    int Order() const override { return order; }
    void OnCreate() override { gLog.push_back(tag + ".create"); }
    void OnShow() override { gLog.push_back(tag + ".show"); }
    void OnHide() override { gLog.push_back(tag + ".hide"); }
    void OnStart() override { gLog.push_back(tag + ".start"); }
    void OnFrame() override { gLog.push_back(tag + ".frame"); }
    void OnPhysicsStep() override { gLog.push_back(tag + ".step"); }
    void OnLateFrame() override { gLog.push_back(tag + ".late"); }
    void OnDestroy() override { gLog.push_back(tag + ".destroy"); }
};

// Marks the three places in a frame where systems run, to show how they fall between the component
// hooks.
class EventSystem : public System {
public:
    void PhysicsStep(float) override { gLog.push_back("sys.step"); }
    void DeliverPhysicsEvents() override { gLog.push_back("sys.contacts"); }
    void FrameUpdate(float, float) override { gLog.push_back("sys.anim"); }
};

// Sets the tag and order in the configure callback, which runs before OnCreate. With a null parent
// the object becomes a root.
Recorder* Make(World& w, const std::string& tag, int order = 0, SceneObject* parent = nullptr) {
    SceneObject* o = w.CreateObject(tag, parent);
    return o->AddConfigured<Recorder>([&](Recorder& r) {
        r.tag = tag;
        r.order = order;
    });
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    World world;
};

TEST_F(LifecycleTest, OneFrameRunsThePhasesInOrder) {
    EventSystem sys;
    world.AddSystem(&sys);
    Recorder* a = Make(world, "a");
    a->CallAfter("timer", 0.0f, [] { gLog.push_back("timer"); });
    // The lambda captures nothing on purpose: its closure is gone at the end of this statement,
    // while the coroutine goes on. The body runs at once up to its first wait, so "routine" is
    // logged in the frame below.
    a->StartRoutine([]() -> Routine {
        co_await NextFrame{};
        gLog.push_back("routine");
    }());
    Recorder* d = Make(world, "d");
    world.Destroy(&d->Object());  // marked now, torn down at the end of the frame
    gLog.clear();
    // 0.02 s is exactly one physics step, so each step entry appears once.
    world.RunFrame(0.02f);
    // The marked object d gets no start, step or frame entry, only its hide and destroy at the
    // very end. The timer with no delay is due in this same frame, after the frame hooks and
    // before routines.
    std::vector<std::string> expected = {"a.start", "a.step", "sys.step", "sys.contacts",
                                         "a.frame", "timer",  "routine",  "sys.anim",
                                         "a.late",  "d.hide", "d.destroy"};
    EXPECT_EQ(gLog, expected);
}

TEST_F(LifecycleTest, DeclaredOrderWinsOverCreationOrder) {
    Make(world, "camera", 30);
    Make(world, "page", 10);
    Make(world, "runner", 20);
    gLog.clear();
    // A frame of no length still calls the frame hooks but makes no physics step. Lower order
    // values run first: 10, 20, 30.
    world.RunFrame(0.0f);
    std::vector<std::string> frames;
    for (auto& s : gLog)
        if (s.ends_with(".frame")) frames.push_back(s);
    EXPECT_EQ(frames, (std::vector<std::string>{"page.frame", "runner.frame", "camera.frame"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringAPhaseStartsInTheNextPhase) {
    class Spawner : public Behaviour<Spawner> {
    public:
        bool spawned = false;
        void OnFrame() override {
            if (spawned) return;
            spawned = true;
            Make(GetWorld(), "child");
            gLog.push_back("spawned");
        }
    };
    world.CreateObject("s")->AddComponent<Spawner>();
    gLog.clear();
    world.RunFrame(0.0f);
    // The child's create and show run inside Make, so they come before "spawned". It has no frame
    // entry, because the phase that made it was already under way; its start comes just before the
    // first phase it joins, the late one.
    EXPECT_EQ(gLog, (std::vector<std::string>{"child.create", "child.show", "spawned", "child.start",
                                              "child.late"}));
}

TEST_F(LifecycleTest, HiddenParentHidesChildrenAndDefersCreation) {
    SceneObject* parent = world.CreateObject("parent");
    parent->SetShown(false);
    Recorder* child = Make(world, "child", 0, parent);
    EXPECT_FALSE(child->Object().IsShown());
    // ShownSelf is the object's own switch and IsShown also takes the parents into account, so the
    // two differ under a hidden parent.
    EXPECT_TRUE(child->Object().ShownSelf());
    EXPECT_TRUE(gLog.empty()) << "a component under a hidden parent is not created yet";
    parent->SetShown(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"child.create", "child.show"}));
    gLog.clear();
    // The second hide logs no create or destroy: creation is done once, and later changes only
    // show and hide.
    parent->SetShown(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"child.hide"}));
    gLog.clear();
    world.RunFrame(0.02f);
    EXPECT_TRUE(gLog.empty()) << "hidden components get no frame hooks";
}

TEST_F(LifecycleTest, BuildScopeWakesComponentsAfterTheirFieldsAreSet) {
    {
        // While the scope is open, new components are not woken, so fields can still be changed
        // after Make returns. Leaving the inner block wakes them, and the log then has the later
        // tag.
        World::BuildScope scope(world);
        Recorder* a = Make(world, "a");
        a->tag = "late-named";
        EXPECT_TRUE(gLog.empty());
    }
    EXPECT_EQ(gLog, (std::vector<std::string>{"late-named.create", "late-named.show"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotShown) {
    SceneObject* o = world.CreateObject("o");
    o->AddConfigured<Recorder>([](Recorder& r) {
        r.tag = "r";
        // Switched off before it wakes. It is still created, but its show waits until it is
        // enabled.
        r.SetEnabled(false);
    });
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.create"}));
    o->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(gLog.back(), "r.show");
}

TEST_F(LifecycleTest, DestroyedObjectDisappearsAtTheEndOfTheFrameAndRefsEmpty) {
    Recorder* r = Make(world, "gone");
    Ref<Recorder> ref = r;
    Ref<SceneObject> objRef = &r->Object();
    world.Destroy(&r->Object());
    // Ref follows the object's life and becomes empty when it is removed. The raw pointer r must
    // not be used after the frame below.
    EXPECT_TRUE(ref) << "still there until the frame ends";
    world.RunFrame(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
    Recorder* r = Make(world, "later");
    Ref<SceneObject> obj = &r->Object();
    world.Destroy(&r->Object(), 0.5f);
    for (int i = 0; i < 20; ++i)
        world.RunFrame(0.02f);  // 0.4 s
    EXPECT_TRUE(obj);
    // Together 26 frames, or 0.52 s. The extra frame past 0.5 s keeps rounding in the summed time
    // from deciding the result.
    for (int i = 0; i < 6; ++i)
        world.RunFrame(0.02f);
    EXPECT_FALSE(obj);
}

TEST_F(LifecycleTest, LoadSceneKeepsSurvivorsOnly) {
    SceneObject* keep = world.CreateObject("ads");
    keep->keepOnSceneLoad = true;
    world.CreateObject("old");
    world.LoadScene([](World& w) { w.CreateObject("new"); });
    // No frame is run: the old root is already gone when LoadScene returns. Survivors come before
    // the objects the new scene makes.
    ASSERT_EQ(world.Roots().size(), 2u);
    EXPECT_EQ(world.Roots()[0]->name, "ads");
    EXPECT_EQ(world.Roots()[1]->name, "new");
}

TEST_F(LifecycleTest, FindSkipsHiddenObjects) {
    SceneObject* a = world.CreateObject("a");
    a->tag = "ads_obj";
    EXPECT_EQ(world.FindWithTag("ads_obj"), a);
    EXPECT_EQ(world.Find("a"), a);
    a->SetShown(false);
    EXPECT_EQ(world.FindWithTag("ads_obj"), nullptr);
    EXPECT_EQ(world.Find("a"), nullptr);
}

TEST_F(LifecycleTest, MessagesReachEveryComponentThatHandlesThem) {
    class Receiver : public Behaviour<Receiver> {
    public:
        std::string got;
        bool OnMessage(std::string_view name, const MessageValue& v) override {
            // The name is checked before the value is read, since std::get<int> throws when the
            // variant holds something else, and "Unknown" is sent without a value.
            if (name != "ChangeLanguage") return false;
            got = std::to_string(std::get<int>(v));
            return true;
        }
    };
    SceneObject* o = world.CreateObject("box");
    auto* a = o->AddComponent<Receiver>();
    auto* b = o->AddComponent<Receiver>();
    // The first receiver returns true and the second still gets the message, so handling it
    // doesn't end the delivery. The result is false only when no component took it.
    EXPECT_TRUE(o->SendMessage("ChangeLanguage", 0));
    EXPECT_FALSE(o->SendMessage("Unknown"));
    EXPECT_EQ(a->got, "0");
    EXPECT_EQ(b->got, "0");
}

}  // namespace

namespace {
TEST(WorldStack, DestroyingAnOlderWorldLeavesTheNewestCurrent) {
    // Held by pointer so that it can be destroyed before the world made after it, which plain
    // locals would not allow. Removing it from below the top must not change which world is
    // current.
    auto older = std::make_unique<World>();
    World newer;
    EXPECT_EQ(&World::Current(), &newer);
    older.reset();
    EXPECT_EQ(World::CurrentOrNull(), &newer);
}
}  // namespace

namespace {
class Ticker : public Behaviour<Ticker> {
public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};

TEST(Destruction, AChildMadeUnderADyingParentGoesWithIt) {
    World w;
    SceneObject* parent = w.CreateObject("parent");
    w.Destroy(parent);
    // Made after the parent was marked, so the removal has to take children present at the end of
    // the frame, not just those present at the call to Destroy.
    SceneObject* late = w.CreateObject("late", parent);
    Ref<Ticker> t = late->AddComponent<Ticker>();
    w.RunFrame(0.02f);
    EXPECT_FALSE(t);
    EXPECT_EQ(w.ObjectCount(), 0u);
}

TEST(Destruction, AChildMovedOutOfADyingParentSurvivesAndKeepsRunning) {
    World w;
    SceneObject* parent = w.CreateObject("parent");
    SceneObject* child = w.CreateObject("child", parent);
    auto* t = child->AddComponent<Ticker>();
    w.RunFrame(0.02f);
    w.Destroy(parent);
    // What counts is where the child hangs when the frame ends. It leaves the marked parent in
    // time and ticks in both frames that follow, making three with the one before.
    child->SetParent(nullptr);
    w.RunFrame(0.02f);
    w.RunFrame(0.02f);
    EXPECT_EQ(w.ObjectCount(), 1u);
    EXPECT_EQ(t->frames, 3) << "the rescued child runs in the frames after";
    SceneObject* doomed = w.CreateObject("doomed");
    w.Destroy(doomed);
    child->SetParent(doomed);
    w.RunFrame(0.02f);
    EXPECT_EQ(w.ObjectCount(), 0u) << "moved under a dying object, it goes with it";
}

TEST(Phases, OnlyComponentsThatUseAHookAreVisitedAndHiddenOnesRejoin) {
    World w;
    std::vector<SceneObject*> objs;
    std::vector<Ticker*> ticks;
    for (int i = 0; i < 4; ++i) {
        objs.push_back(w.CreateObject("o"));
        ticks.push_back(objs.back()->AddComponent<Ticker>());
    }
    w.RunFrame(0.02f);
    objs[1]->SetShown(false);
    w.RunFrame(0.02f);
    objs[1]->SetShown(true);
    objs[2]->SetShown(false);
    objs[2]->SetShown(true);  // hidden and shown again inside one frame: still runs once per frame
    w.RunFrame(0.02f);
    // Object 1 was hidden for the whole second frame and so has two ticks. Object 2 was away only
    // between frames; being listed twice after its return would give it four.
    EXPECT_EQ(ticks[0]->frames, 3);
    EXPECT_EQ(ticks[1]->frames, 2);
    EXPECT_EQ(ticks[2]->frames, 3);
}

TEST(Transforms, MovingARootMovesItsDescendantsEvenWhenTheyWereNotReadBetweenMoves) {
    World w;
    SceneObject* root = w.CreateObject("root");
    SceneObject* mid = w.CreateObject("mid", root);
    SceneObject* leaf = w.CreateObject("leaf", mid);
    leaf->SetLocalPosition({1, 0, 0});
    // Reading the position here gives the leaf a known world placement before the root moves, so
    // an outdated one would be noticed below.
    EXPECT_FLOAT_EQ(leaf->Position().x, 1.0f);
    uint64_t v = leaf->TransformVersion();
    root->SetPosition({0, 0, 5});
    // The second move comes while nothing has read the leaf since the first. It must still reach
    // the leaf through mid, giving z = 7 and not 5; with the later move of mid the leaf ends at
    // (1, 2, 7).
    root->SetPosition({0, 0, 7});
    EXPECT_NE(leaf->TransformVersion(), v);
    EXPECT_FLOAT_EQ(leaf->Position().z, 7.0f);
    mid->SetLocalPosition({0, 2, 0});
    EXPECT_FLOAT_EQ(leaf->Position().y, 2.0f);
}
}  // namespace
