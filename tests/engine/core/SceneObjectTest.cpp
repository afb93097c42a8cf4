/*
 * Checks the scene tree (cloning, parenting, placement, component and child lookup), the seeded
 * random numbers and a ring queue. Tests that need objects build a World of their own and work
 * through the pointers it hands back. The clone tests then ask where the copy's references lead,
 * and the placement tests compare local with world coordinates. Random keeps its state outside any
 * object, so the tests that draw from it seed it first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Holds each sort of reference a clone has to redirect (an object, another component, a list)
// beside plain values. The count of OnCreate calls shows that a copy went through creation itself.
class Link : public Behaviour<Link> {
public:
    Ref<SceneObject> target;
    Ref<Link> peer;
    std::vector<Ref<SceneObject>> many;
    int value = 0;
    int created = 0;
    void OnCreate() override { ++created; }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(SceneObject, CloneCopiesTheSubtreeAndPointsInnerLinksAtTheCopies) {
    World w;
    SceneObject* outside = w.CreateObject("outside");
    SceneObject* root = w.CreateObject("piece");
    SceneObject* child = w.CreateObject("coin", root);
    child->SetShown(false);
    auto* rootLink = root->AddComponent<Link>();
    auto* childLink = child->AddComponent<Link>();
    rootLink->target = child;
    rootLink->peer = childLink;
    // One inner and one outer object in the same list, so the clone has to decide entry by entry.
    rootLink->many = {child, outside};
    rootLink->value = 7;
    childLink->target = outside;

    rootLink->created = 0;  // fields are copied as they stand, runtime ones included
    SceneObject* copy = w.Clone(*root);
    SceneObject* copyChild = copy->FindChild("coin");
    ASSERT_NE(copyChild, nullptr);
    EXPECT_FALSE(copyChild->ShownSelf()) << "shown state is copied";
    auto* copyLink = copy->GetComponent<Link>();
    ASSERT_NE(copyLink, nullptr);
    EXPECT_NE(copyLink, rootLink);
    EXPECT_EQ(copyLink->value, 7);
    EXPECT_EQ(copyLink->target.Get(), copyChild) << "links inside the subtree go to the copies";
    EXPECT_EQ(copyLink->peer.Get(), copyChild->GetComponent<Link>());
    EXPECT_EQ(copyLink->many[0].Get(), copyChild);
    EXPECT_EQ(copyLink->many[1].Get(), outside) << "links out of the subtree stay";
    EXPECT_EQ(copyChild->GetComponent<Link>()->target.Get(), outside);
    // The copy takes over the 0 set above and its own OnCreate adds one. Without that reset it
    // would start from the original's count.
    EXPECT_EQ(copyLink->created, 1) << "the copy is created like a new object";
    EXPECT_EQ(rootLink->target.Get(), child) << "the original is untouched";
}

TEST(SceneObject, CloneUnderAParentKeepsLocalOrWorldPlacement) {
    World w;
    SceneObject* tmpl = w.CreateObject("tmpl");
    tmpl->SetPosition({1, 2, 3});
    SceneObject* parent = w.CreateObject("parent");
    parent->SetPosition({10, 0, 0});
    // With false the template's numbers are kept as local ones, so world x becomes 10 + 1 = 11.
    SceneObject* local = w.Clone(*tmpl, parent, false);
    ExpectNear(local->LocalPosition(), {1, 2, 3});
    ExpectNear(local->Position(), {11, 2, 3});
    // With true the world place is kept, which makes the copy's local x 1 - 10 = -9.
    SceneObject* world = w.Clone(*tmpl, parent, true);
    ExpectNear(world->Position(), {1, 2, 3});
}

TEST(SceneObject, ParentingWithAndWithoutKeepingWorldPlacement) {
    World w;
    SceneObject* parent = w.CreateObject("p");
    parent->SetPosition({0, 0, 5});
    parent->SetEuler({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    SceneObject* a = w.CreateObject("a");
    a->SetPosition({1, 0, 0});
    // Keeping the world placement means solving for new local values: position (2.5, 0, 0.5) and
    // scale 0.5. Checked forwards, the scale of 2 and the yaw turn that position into (1, 0, -5),
    // and the parent's z of 5 brings it back to (1, 0, 0).
    a->SetParent(parent, true);
    ExpectNear(a->Position(), {1, 0, 0});
    ExpectNear(a->WorldScale(), {1, 1, 1});
    SceneObject* b = w.CreateObject("b");
    b->SetLocalPosition({1, 0, 0});
    b->SetParent(parent, false);
    ExpectNear(b->LocalPosition(), {1, 0, 0});
    ExpectNear(b->Position(), {0, 0, 3});  // yaw 90 turns +x into -z, scaled by 2
}

// A moved parent leaves its children's matrices unmade; asking only where a child is must give
// the very bits the full matrix gives, or seeded replays drift. Many random placements, as the
// rounding of a differently ordered sum shows only now and then; negative zeros among them.
TEST(SceneObject, PositionOfAStaleChildMatchesItsMatrixToTheBit) {
    // A fixed seed lets a mismatch come back on the next run.
    Random::Seed(11);
    auto any = [](float range) { return Random::Range(-range, range); };
    World w;
    SceneObject* root = w.CreateObject("root");
    SceneObject* parent = w.CreateObject("parent", root);
    SceneObject* child = w.CreateObject("child", parent);
    int mismatches = 0;
    for (int i = 0; i < 2000; ++i) {
        root->SetLocalEuler({0, any(180), 0});
        parent->SetLocalPosition({any(20), any(5), any(300)});
        parent->SetLocalEuler({any(180), any(180), any(180)});
        parent->SetLocalScale(Vec3(Random::Range(0.2f, 3.0f)));
        child->SetLocalPosition(i % 7 == 0 ? Vec3(-0.0f, any(2), -0.0f) : Vec3(any(3), any(3), any(3)));
        child->SetLocalEuler({any(90), any(90), any(90)});
        // This must come before LocalToWorld, which makes the matrix. The other way round,
        // Position would find the matrix ready and the path for a stale child would go untested.
        const Vec3 quick = child->Position();
        const Vec3 full = Vec3(child->LocalToWorld()[3]);
        // Bytes are compared because == takes -0.0 and 0.0 for equal, and those differ in their
        // sign bit.
        if (std::memcmp(&quick, &full, sizeof quick) != 0) ++mismatches;
        const Vec3 made = child->Position();  // and once the matrix is made
        EXPECT_EQ(std::memcmp(&full, &made, sizeof full), 0);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SceneObject, EulerRoundTripsThroughQuaternions) {
    const Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {0, 0, 180}, {10, 20, 30}, {350, 45, 90}};
    for (Vec3 e : cases) {
        Vec3 back = QuatToEuler(EulerToQuat(e));
        Quat q1 = EulerToQuat(e), q2 = EulerToQuat(back);
        // Rotations are compared, not angles, since different Euler triples can describe one
        // rotation. The absolute value is needed because q and -q are the same rotation, with a
        // dot product of -1.
        EXPECT_NEAR(std::fabs(glm::dot(q1, q2)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(QuatToEuler(EulerToQuat({30, 0, 0})), {30, 0, 0}, 1e-3f);
    // A turn about one axis has to come back as the angle given, so 270 and not -90.
    ExpectNear(QuatToEuler(EulerToQuat({0, 0, 270})), {0, 0, 270}, 1e-3f);
}

// A small class tree as the game builds them: a base with Behaviour subclasses, one subclass
// that skips Behaviour, and an interface mixed in.
class Shape : public Behaviour<Shape> {};
class Round : public Behaviour<Round, Shape> {};
class Ball : public Round {};
class Square : public Behaviour<Square, Shape> {};
class Tappable {
public:
    virtual ~Tappable() = default;
};
class Button : public Behaviour<Button>, public Tappable {};

TEST(SceneObject, ComponentLookUpByClassFollowsTheClassTree) {
    World w;
    SceneObject* o = w.CreateObject("o");
    Ball* ball = o->AddComponent<Ball>();
    Square* square = o->AddComponent<Square>();
    Button* button = o->AddComponent<Button>();
    // Each case: what GetComponent of that class finds.
    EXPECT_EQ(o->GetComponent<Shape>(), ball);  // the first that is one, in order
    EXPECT_EQ(o->GetComponent<Round>(), ball);
    EXPECT_EQ(o->GetComponent<Ball>(), ball);
    EXPECT_EQ(o->GetComponent<Square>(), square);
    EXPECT_EQ(o->GetComponent<Button>(), button);
    // Tappable is Button's second base, so its part of the object lies at another address than the
    // Button. The lookup has to return the adjusted pointer.
    EXPECT_EQ(o->GetComponent<Tappable>(), static_cast<Tappable*>(button));
    EXPECT_EQ(o->GetComponent<Link>(), nullptr);
    std::vector<Shape*> shapes;
    o->GetComponents(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{ball, square}));

    // A Round that is not a Ball is no Ball; a Square is no Round.
    SceneObject* p = w.CreateObject("p");
    p->AddComponent<Square>();
    Round* round = p->AddComponent<Round>();
    EXPECT_EQ(p->GetComponent<Ball>(), nullptr);
    EXPECT_EQ(p->GetComponent<Round>(), round);
    // A clone keeps what its components are.
    SceneObject* copy = w.Clone(*p);
    // The original got its Square before its Round, and the first match in order wins, so this
    // also checks that a clone keeps the order of components.
    EXPECT_EQ(copy->GetComponent<Shape>(), copy->GetComponent<Square>());
    EXPECT_NE(copy->GetComponent<Round>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Ball>(), nullptr);
}

TEST(SceneObject, ChildLookupByNamePathAndDepthFirst) {
    World w;
    SceneObject* root = w.CreateObject("root");
    SceneObject* a = w.CreateObject("a", root);
    SceneObject* b = w.CreateObject("b", a);
    SceneObject* b2 = w.CreateObject("b", root);
    EXPECT_EQ(root->FindChild("a/b"), b);
    EXPECT_EQ(root->FindChild("b"), b2);
    EXPECT_EQ(root->FindDescendant("b"), b) << "depth first finds the deeper one under the first child";
    EXPECT_EQ(root->FindChild("missing"), nullptr);
}

TEST(Random, SeededSequenceReplaysAndRangesHoldTheirBounds) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i)
        first.push_back(Random::Range(0, 5));
    Random::Seed(42);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Random::Range(0, 5), first[i]);
    // The bounds alone would also pass if 4 never came up. Seeing it proves that the upper bound
    // of 5 is the only value left out.
    bool sawFour = false;
    for (int v : first) {
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        sawFour |= v == 4;
    }
    EXPECT_TRUE(sawFour);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
}

}  // namespace

#include "engine/core/RingQueue.h"

namespace {
// Each round adds seven and takes five, so the queue grows by two while its front keeps moving on.
// After 50 rounds 350 went in and 250 came out, which leaves 100 with the value 250 in front.
TEST(RingQueue, KeepsOrderAcrossWrapsAndGrowth) {
    eng::RingQueue<int> q;
    int next = 0, expect = 0;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 7; ++i)
            q.push_back(next++);
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(q.front(), expect++);
            q.pop_front();
        }
    }
    EXPECT_EQ(q.size(), 100u);
    EXPECT_EQ(q[0], expect);
    q.clear();
    EXPECT_TRUE(q.empty());
}
}  // namespace
