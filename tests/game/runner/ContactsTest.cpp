/*
 * Feeds the runner contacts and trigger colliders and checks what comes of them: the side a touch
 * is classified as, the run's status, the police distance, the track speed and which objects stay
 * shown. Most contact tests place an obstacle through the fixture, wrap it with ContactWith and
 * hand it to OnContactBegin, so a touch can be judged without moving anything; later effects are
 * then reached with Frames, Seconds or RunUntil. Much of the state is static in Modules and shared
 * by all steps of a test. Loops over cases therefore call Rebuild first and set flags, distances
 * and the board after it, since scene pointers such as hero and runner belong to the scene just
 * built.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Layers.h"
#include "engine/physics/Contact.h"
#include "engine/render/ParticleEffect.h"
#include "game/runner/PanelShowUseItem.h"
#include "game/track/MoveToMagnet.h"

namespace zd::test {
namespace {

using Contacts = RunnerFixture;

// A contact as the physics reports it to the runner: the other party and one point, which is
// also the last one.
eng::Contact ContactWith(eng::SceneObject& other, eng::Vec3 point, eng::SceneObject& own) {
    // Nothing here checks that the point really lies on the obstacle; a test may pair any point
    // with any object. The point uses the same world coordinates as the obstacle centres, so a
    // runner lifted to y 2 needs a point lifted with it.
    eng::Contact c;
    c.object = &other;
    c.collider = other.GetComponent<eng::Collider>();
    c.ownCollider = own.GetComponent<eng::Collider>();
    c.pointCount = 1;
    c.points[0].point = point;
    return c;
}

// Must run after Rebuild, because it acts on the fixture's current runner. A failed assertion in
// here returns from this helper alone, and the calling test carries on.
void GiveBoard(RunnerFixture& f) {
    Modules::totalSkis = 3;
    f.runner->UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    f.Frames(1);  // the board's panel starts its clock
}

// One row of the classification table. The barrier kind and the wall flags reach the obstacle
// through its BarrierInformation, so they have no effect in a row whose withInfo is false.
// runnerAt.y is the height of the feet.
struct ClassCase {
    const char* name;
    eng::Vec3 runnerAt;
    eng::Vec3 obstacleCentre;
    eng::Vec3 obstacleSize;
    eng::Vec3 point;
    bool withInfo;
    TypeBarrier barrier;
    bool wallLeft, wallRight;
    bool rolling;
    TypeCollider expected;
};

// The rows come in near-pairs that differ in one input, so a failing row points at the rule that
// moved. Tall obstacle, feet at 2: normal gives front, while neverFall or no information gives
// bottom. Own lane or next lane: a side point with the centre at x 1.4 gives front, at x 5 right.
// For a train met head-on, centre x 1 gives bottom and x 2 gives front.
TEST_F(Contacts, ClassificationOfTheLastContactPoint) {
    using B = TypeBarrier;
    using C = TypeCollider;
    // Heights matter together with the centres: low centred at y 0.75 spans 0 to 1.5, so feet at
    // 1.5 stand on its top; tall centred at 2 spans 0 to 4, so feet at 2 are 2 below its top. wall
    // is 1 wide and 20 long, for side contacts.
    const eng::Vec3 low{4, 1.5f, 1}, tall{4, 4, 1}, wall{1, 4, 20};
    const ClassCase cases[] = {
        {"feet on plain ground",
         {0, 0, 0},
         {0, -0.5f, 0},
         {10, 1, 10},
         {0, 0, 0},
         false,
         B::normal,
         0,
         0,
         0,
         C::bottom},
        {"feet on a low barrier's top",
         {0, 1.5f, 0},
         {0, 0.75f, 0},
         low,
         {0, 1.5f, 0},
         true,
         B::normal,
         0,
         0,
         0,
         C::bottom},
        {"feet on a tall barrier's face, 2 below its top",
         {0, 2, 0},
         {0, 2, 0},
         tall,
         {0, 2, 0},
         true,
         B::normal,
         0,
         0,
         0,
         C::front},
        {"the same face of a train one can run on",
         {0, 2, 0},
         {0, 2, 0},
         tall,
         {0, 2, 0},
         true,
         B::neverFall,
         0,
         0,
         0,
         C::bottom},
        {"the same face without obstacle information",
         {0, 2, 0},
         {0, 2, 0},
         tall,
         {0, 2, 0},
         false,
         B::normal,
         0,
         0,
         0,
         C::bottom},
        {"right side, obstacle in the next lane",
         {0, 0, 0},
         {5, 2, 0},
         wall,
         {0.5f, 1, 0},
         true,
         B::normal,
         0,
         0,
         0,
         C::right},
        {"left side, obstacle in the next lane",
         {0, 0, 0},
         {-5, 2, 0},
         wall,
         {-0.5f, 1, 0},
         true,
         B::normal,
         0,
         0,
         0,
         C::left},
        {"side, obstacle in the runner's own lane",
         {0, 0, 0},
         {1.4f, 2, 0},
         wall,
         {0.5f, 1, 0},
         true,
         B::normal,
         0,
         0,
         0,
         C::front},
        {"head-on", {0, 0, 0}, {0, 2, 3}, tall, {0, 1, 0.5f}, true, B::normal, 0, 0, 0, C::front},
        {"head-on with something already under the runner",
         {0, 0, 0},
         {0, 2, -1},
         tall,
         {0, 1, 0.5f},
         true,
         B::normal,
         0,
         0,
         0,
         C::bottom},
        {"head-on with a train in the runner's lane",
         {0, 0, 0},
         {1, 2, 3},
         tall,
         {0, 1, 0.5f},
         true,
         B::neverFall,
         0,
         0,
         0,
         C::bottom},
        {"head-on with a train in the next lane",
         {0, 0, 0},
         {2, 2, 3},
         tall,
         {0, 1, 0.5f},
         true,
         B::neverFall,
         0,
         0,
         0,
         C::front},
        {"low point while rolling counts as feet",
         {0, 0, 0},
         {0, 0.5f, 3},
         low,
         {0, 0.3f, 0.5f},
         true,
         B::normal,
         0,
         0,
         1,
         C::bottom},
        {"the same point standing up is head-on",
         {0, 0, 0},
         {0, 0.5f, 3},
         low,
         {0, 0.3f, 0.5f},
         true,
         B::normal,
         0,
         0,
         0,
         C::front},
        {"slowing obstacle",
         {0, 0, 0},
         {0, 2, 3},
         tall,
         {0, 1, 0.5f},
         true,
         B::slowSpeed,
         0,
         0,
         0,
         C::slower},
        {"always-fall obstacle under the feet",
         {0, 1.5f, 0},
         {0, 0.75f, 0},
         low,
         {0, 1.5f, 0},
         true,
         B::alwaysFall,
         0,
         0,
         0,
         C::front},
        {"always-fall wall on the left",
         {0, 0, 0},
         {0, 2, 3},
         tall,
         {0, 1, 0.5f},
         true,
         B::alwaysFall,
         1,
         0,
         0,
         C::left},
        {"head-on with a right wall",
         {0, 0, 0},
         {0, 2, 3},
         tall,
         {0, 1, 0.5f},
         true,
         B::normal,
         0,
         1,
         0,
         C::right},
        {"a side contact keeps its side against wall flags",
         {0, 0, 0},
         {-5, 2, 0},
         wall,
         {-0.5f, 1, 0},
         true,
         B::normal,
         0,
         1,
         0,
         C::left},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        // A flight stops the reaction, so only the classification shows.
        Modules::useJumper = true;
        hero->SetPosition(c.runnerAt);
        // The lane point takes the runner's height, while its x stays 0 because all rows run in
        // the middle lane.
        runner->oldPointBefore = {0, c.runnerAt.y, 0};
        // The rolled pose is set by hand rather than through MoveDown, so no frames pass before
        // the contact. The collider ends up low, centred 0.5 above its parent's origin, and the
        // point at y 0.3 then counts as feet; standing, the same point is head-on.
        if (c.rolling) {
            runner->isDown = true;
            colliderObject->SetLocalScale({1, 1, 1});
            colliderObject->SetLocalPosition({0, 0.5f, 0});
        }
        // A row without information gets a plain box, which carries no BarrierInformation for the
        // classification to read.
        eng::SceneObject* other = c.withInfo ? MakeBarrier("Other", c.obstacleCentre, c.obstacleSize,
                                                           [&](BarrierInformation& i) {
                                                               i.typeBarrier = c.barrier;
                                                               i.isWallLeft = c.wallLeft;
                                                               i.isWallRight = c.wallRight;
                                                           })
                                             : MakeBox("Other", c.obstacleCentre, c.obstacleSize);
        runner->OnContactBegin(ContactWith(*other, c.point, *colliderObject));
        EXPECT_EQ(runner->typeCollider, c.expected);
        // checkEnterExitCol holds the id of the object the runner stands on. Comparing two
        // booleans tests both directions: bottom must store this obstacle's id, and the other
        // results must not.
        EXPECT_EQ(runner->checkEnterExitCol == other->InstanceId(), c.expected == TypeCollider::bottom);
        // Holds for all rows, front and sides included: during a flight a contact leaves the jump
        // marked as done and the run in play, whatever the classification says.
        EXPECT_TRUE(runner->doneJumpHero);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
    }
}

// Our pieces size an obstacle's collider through Collider::size on an unscaled child placed at
// the obstacle's centre: the face test reads that collider's top.
TEST_F(Contacts, TheFaceTestReadsTheObstaclesColliderAsThePiecesBuildIt) {
    struct Face {
        float feetY;
        TypeCollider expected;
    };
    // The crate is 4 high around y 2, so its top is at 4. Feet at 2.0 are 2 below it and hit the
    // face; feet at 2.6 are 1.4 below and count as standing on it. The height limit therefore lies
    // between 1.4 and 2.
    for (const Face& f : {Face{2.0f, TypeCollider::front}, Face{2.6f, TypeCollider::bottom}}) {
        SCOPED_TRACE(f.feetY);
        Rebuild();
        Modules::useJumper = true;
        eng::SceneObject* root = world->CreateObject("Crates");
        eng::SceneObject* crate = world->CreateObject("Body", root);
        // Built without MakeBarrier, so the layer and the BarrierInformation have to be given here
        // by hand.
        crate->layer = eng::Layers::Get("QRT-Barrier");
        crate->SetLocalPosition({0, 2, 3});
        // The size goes into the collider and the object keeps scale 1. A face test that read the
        // scale instead would place the top at 2 + 0.5 = 2.5, just 0.5 above the first feet
        // height, and would miss the face.
        crate->AddConfigured<eng::Collider>([](eng::Collider& c) { c.size = {3.6f, 4, 2}; });
        crate->AddComponent<BarrierInformation>();
        hero->SetPosition({0, f.feetY, 0});
        runner->OnContactBegin(ContactWith(*crate, {0, f.feetY, 0.5f}, *colliderObject));
        EXPECT_EQ(runner->typeCollider, f.expected);
    }
}

// The unused point is left at the origin, right at the runner's feet. If the zero count were
// ignored, that point would read as ground; front shows that the points are not consulted when
// there are none.
TEST_F(Contacts, AContactWithoutPointsIsHeadOn) {
    Modules::useJumper = true;
    eng::SceneObject* other = MakeBox("Other", {0, 2, 3}, {4, 4, 1});
    eng::Contact c = ContactWith(*other, {}, *colliderObject);
    c.pointCount = 0;
    runner->OnContactBegin(c);
    EXPECT_EQ(runner->typeCollider, TypeCollider::front);
}

// The obstacle's typeFalling picks the hero status, the clip and how long the Save me box waits.
// The whole path runs here, from the contact through the classification to the death, with no
// flight or board to stop it.
TEST_F(Contacts, HeadOnDeathsByKindOfFall) {
    struct Death {
        TypeFalling fall;
        StatusHero hero;
        TypeAniRun clip;
        // Seconds from the death to the box opening. The checks at the end of the loop bracket it:
        // for a delay of 1 the box must be hidden at 0.9 and shown at 1.1.
        float saveMeDelay;
    };
    const Death cases[] = {
        {TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1},
        {TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1},
        {TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2},
        {TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch, 3},
    };
    for (const Death& d : cases) {
        SCOPED_TRACE(static_cast<int>(d.fall));
        Rebuild();
        eng::SceneObject* box = world->CreateObject("SaveMe");
        // Hidden first, so that a shown box later can only come from the delayed call.
        box->SetShown(false);
        Modules::mesSaveMeBox = box;
        EnemyController* police = MakePolice();
        Frames(1);
        police->ReStart(false);
        eng::SceneObject* barrier = MakeBarrier("Barrier", {0, 2, 3}, {4, 4, 1},
                                                [&](BarrierInformation& i) { i.typeFalling = d.fall; });
        runner->OnContactBegin(ContactWith(*barrier, {0, 1, 0.5f}, *colliderObject));
        EXPECT_EQ(Modules::statusGame, StatusGame::over);
        EXPECT_EQ(runner->statusHero, d.hero);
        EXPECT_EQ(runner->mesAniRunNow, d.clip);
        // The death also cancels the runner's repeating or delayed work, so the police distance is
        // not restored after the run is over.
        EXPECT_FALSE(runner->IsCallPending("UpdateFarEnemy"));
        EXPECT_FALSE(runner->IsCallPending("CheckCeintBlock"));
        if (d.fall == TypeFalling::backScene) {
            EXPECT_FLOAT_EQ(camera->timeFollow, 0.01f);
        }
        // A catch brings the police all the way in: the distance drops to 0 and the officer stands
        // at its near point at once, without waiting for frames.
        if (d.fall == TypeFalling::policeCatch) {
            EXPECT_EQ(Modules::distanceEnemy, 0);
            EXPECT_FLOAT_EQ(police->Object().Position().z, police->pointZNear);
        }
        Seconds(d.saveMeDelay - 0.1f);
        EXPECT_FALSE(box->ShownSelf());
        Seconds(0.2f);
        EXPECT_TRUE(box->ShownSelf());
    }
}

// Takes the place of the box's countdown and counts how often it is started. Counting instead of
// setting a flag lets the test notice a second start.
class CountdownProbe : public eng::Behaviour<CountdownProbe> {
public:
    int started = 0;
    bool OnMessage(std::string_view name, const eng::MessageValue&) override {
        if (name != "StartShowMessage") return false;
        ++started;
        return true;
    }
};

// Calls ColliderWithBarrier directly, which skips the classification. A front fall has a delay of
// 1 second, so 1.1 is just past the opening. The probe is added before the box is hidden, and the
// message must still reach it once the box opens.
TEST_F(Contacts, TheSaveMeBoxOpensAndStartsItsCountdown) {
    eng::SceneObject* box = world->CreateObject("SaveMe");
    auto* probe = box->AddComponent<CountdownProbe>();
    box->SetShown(false);
    Modules::mesSaveMeBox = box;
    runner->ColliderWithBarrier(TypeFalling::front);
    Seconds(1.1f);
    EXPECT_TRUE(box->ShownSelf());
    EXPECT_EQ(probe->started, 1);
}

// The front fall's delay of 1 second has long passed at 1.5, so the box would be open by then if
// the status set back to play were not respected.
TEST_F(Contacts, TheSaveMeBoxWaitsForTheRunToStillBeOver) {
    eng::SceneObject* box = world->CreateObject("SaveMe");
    box->SetShown(false);
    Modules::mesSaveMeBox = box;
    runner->ColliderWithBarrier(TypeFalling::front);
    Modules::statusGame = StatusGame::play;  // revived in the meantime
    Seconds(1.5f);
    EXPECT_FALSE(box->ShownSelf());
}

// The classification still records front, but the box has no BarrierInformation to say how to
// fall, so the hit has no consequence. Unlike in the classification table, no flight is active
// here that could hide a reaction.
TEST_F(Contacts, HeadOnWithSomethingThatIsNoObstacleDoesNothing) {
    eng::SceneObject* wall = MakeBox("Scenery", {0, 2, 3}, {4, 4, 1});
    runner->OnContactBegin(ContactWith(*wall, {0, 1, 0.5f}, *colliderObject));
    EXPECT_EQ(runner->typeCollider, TypeCollider::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(runner->statusHero, StatusHero::run);
}

TEST_F(Contacts, FlightsNeverKill) {
    // Pointers to the static flags let one body cover the three flights, one at a time. The flag
    // is set after Rebuild, and so are the values below.
    for (bool* flag : {&Modules::useRocket, &Modules::useJumper, &Modules::useCable}) {
        Rebuild();
        *flag = true;
        // At distance 1 the next counted stumble would be a catch, so a side hit that slipped
        // through would show both in the distance and in the status.
        Modules::distanceEnemy = 1;
        // Cleared on purpose: the contacts must set it back to true even though they are otherwise
        // ignored.
        runner->doneJumpHero = false;
        eng::SceneObject* barrier = MakeBarrier("Barrier", {0, 2, 3}, {4, 4, 1});
        runner->OnContactBegin(ContactWith(*barrier, {0, 1, 0.5f}, *colliderObject));
        // The second contact tries the side path in the same flight: centre x 5 with a point at x
        // 0.5 classifies as right, which on foot would cost a stumble.
        eng::SceneObject* wall = MakeBarrier("Wall", {5, 2, 0}, {1, 4, 20});
        runner->OnContactBegin(ContactWith(*wall, {0.5f, 1, 0}, *colliderObject));
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 1);
        EXPECT_TRUE(runner->doneJumpHero);
    }
}

TEST_F(Contacts, ASideHitStumblesAndBouncesBackToTheLane) {
    // A train standing in the right lane; the runner changes lanes into its side.
    MakeBarrier("Train", {5, 2, 0}, {3, 4, 40},
                [](BarrierInformation& i) { i.typeBarrier = TypeBarrier::neverFall; });
    // Starting from 2 leaves room for one stumble: the hit takes it to 1 and the run goes on. From
    // 1 the same hit would mean being caught.
    Modules::distanceEnemy = 2;
    runner->MoveRight(true);
    // doneBackHero is false while a bounce back is under way, so this waits for the moment of the
    // hit, and the wait further down for the end of the bounce. The train spans x 3.5 to 6.5, so
    // the lane change meets its side before it can finish.
    ASSERT_TRUE(RunUntil([&] { return !runner->doneBackHero; }, 1.0f));
    EXPECT_EQ(runner->typeCollider, TypeCollider::right);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::speedAddMoreUse, 0.0f);  // the track stands still
    EXPECT_TRUE(runner->IsCallPending("UpdateFarEnemy"));
    // The target lane is already the middle one at the moment of the hit, before the runner has
    // travelled back to it.
    EXPECT_EQ(runner->numberLaneNew, 0);
    ASSERT_TRUE(RunUntil([&] { return runner->doneBackHero; }, 1.0f));
    EXPECT_EQ(Pos().x, 0.0f);
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);  // the bounce back's end restores it
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // The pending UpdateFarEnemy is what raises the distance again. It was started at the hit, so
    // waiting its full time from the end of the bounce, plus 0.1, is surely enough.
    Seconds(static_cast<float>(Modules::timeFarEnemy) + 0.1f);
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

// Squeezed between two obstacles: a side hit during a bounce back is deadly on foot, where a first
// one is just a stumble. With the board, the board is spent instead.
TEST_F(Contacts, ASecondSideHitDuringABounceBack) {
    for (bool board : {false, true}) {
        SCOPED_TRACE(board ? "on the hoverboard" : "on foot");
        Rebuild();
        if (board) GiveBoard(*this);
        Modules::distanceEnemy = 2;
        eng::SceneObject* left = MakeBarrier("Left", {-5, 2, 0}, {3, 4, 40});
        eng::SceneObject* right = MakeBarrier("Right", {5, 2, 0}, {3, 4, 40});
        runner->OnContactBegin(ContactWith(*right, {0.5f, 1, 0}, *colliderObject));
        // Guards the premise. If the first hit had not started a bounce, the second would be an
        // ordinary first stumble and the test would prove nothing.
        ASSERT_FALSE(runner->doneBackHero);
        runner->OnContactBegin(ContactWith(*left, {-0.5f, 1, 0}, *colliderObject));
        if (!board) {
            EXPECT_EQ(Modules::statusGame, StatusGame::over);
            EXPECT_EQ(runner->statusHero, StatusHero::fallB);
        } else {
            EXPECT_EQ(Modules::statusGame, StatusGame::play);
            // Losing the board leaves the distance at 2 whatever the first hit cost; the head-on
            // board test below shows it rising from 1 to 2.
            EXPECT_EQ(Modules::distanceEnemy, 2);
            Frames(2);
            EXPECT_FALSE(left->ShownSelf());  // cleared away with the board
            Seconds(0.5f);
            EXPECT_FALSE(Modules::useSkis);
        }
    }
}

// The bounce back can also end in a crush without a new contact: GetCollWhenBack gathers the
// colliders around the runner in listCollCheck, and the next frame judges them.
TEST_F(Contacts, TheCrushCheckDuringABounceBack) {
    for (bool board : {false, true}) {
        SCOPED_TRACE(board ? "on the hoverboard" : "on foot");
        Rebuild();
        if (board) GiveBoard(*this);
        // BackHero returns the runner to this point, so the bounce heads from x 0 to x -5, which
        // the board branch checks at its end.
        runner->oldPointBefore = {-5, 0, 0};
        runner->BackHero(1);
        // An oncoming train in the lane the runner returns to, already around it.
        eng::SceneObject* train = MakeBarrier("Train", {0, 2, 0}, {3, 4, 10});
        // Called by hand so that the list is filled before the frame that judges it. Exactly one
        // entry is expected: the floor under the runner must not count as something that crushes.
        runner->GetCollWhenBack();
        ASSERT_EQ(runner->listCollCheck.size(), 1u);
        Frames(1);
        if (!board) {
            EXPECT_EQ(Modules::statusGame, StatusGame::over);
            EXPECT_EQ(runner->statusHero, StatusHero::fallB);
            // The death must also stop the bounce, or the fallen runner would keep sliding
            // sideways.
            EXPECT_FALSE(runner->mesStartBack);
        } else {
            EXPECT_EQ(Modules::statusGame, StatusGame::play);
            EXPECT_FALSE(train->ShownSelf());
            ASSERT_TRUE(RunUntil([&] { return runner->doneBackHero; }, 1.0f));
            EXPECT_EQ(Pos().x, -5.0f);
        }
    }
}

// Breaking the board clears more than the obstacle that was hit: the coin in another lane, 30
// ahead, goes too. The platform is kept by neverDestroy and the gate by its item type. The police
// fall back from 1 to 2.
TEST_F(Contacts, TheHoverboardTakesAHeadOnHitAndClearsTheWay) {
    GiveBoard(*this);
    Modules::distanceEnemy = 1;
    eng::SceneObject* barrier = MakeBarrier("Barrier", {0, 2, 3}, {4, 4, 1});
    eng::SceneObject* stays =
        MakeBarrier("Platform", {5, 1, 20}, {3, 2, 10}, [](BarrierInformation& i) { i.neverDestroy = true; });
    eng::SceneObject* gate = MakeItem(TypeItems::nextGate, {0, 1, 30});
    eng::SceneObject* coin = MakeItem(TypeItems::coin, {5, 1, 30});
    // The board's break plays where the runner is, not where the effect was left.
    eng::SceneObject* boardBreak = world->CreateObject("ParSkisCollider");
    boardBreak->SetPosition({-9, 0, 40});
    auto* effect = boardBreak->AddComponent<eng::ParticleEffect>();
    Modules::parSkisCollider = boardBreak;
    runner->OnContactBegin(ContactWith(*barrier, {0, 1, 0.5f}, *colliderObject));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(effect->PlayCount(), 1u);
    // The effect was left at (-9, 0, 40), so finding it 0.5 above the main character proves that
    // it was moved before it played.
    const eng::Vec3 at = Modules::mainCharacter->Position();
    EXPECT_EQ(boardBreak->Position(), at + eng::Vec3(0, 0.5f, 0));
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FALSE(barrier->ShownSelf());
    EXPECT_TRUE(stays->ShownSelf());
    EXPECT_TRUE(gate->ShownSelf());
    EXPECT_FALSE(coin->ShownSelf());
    // The board is not taken away at the moment of the hit; useSkis and the panel are checked
    // after half a second, when both must be gone.
    Seconds(0.5f);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(PanelCount(TypeItems::hoverboard), 0);
}

// A side hit on a wall with supportSkis starts a jump along the wall instead of a stumble,
// provided the runner is on the board. handleJumpSkisWall is nonzero during that ride, and the
// wall on the right gives 2.
TEST_F(Contacts, HoverboardWallRide) {
    GiveBoard(*this);
    Seconds(0.6f);  // the call-board clip
    eng::SceneObject* wall =
        MakeBarrier("Wall", {5, 2, 0}, {3, 4, 40}, [](BarrierInformation& i) { i.supportSkis = true; });
    runner->MoveRight(true);
    ASSERT_TRUE(RunUntil([&] { return runner->handleJumpSkisWall != 0; }, 1.0f));
    EXPECT_EQ(runner->handleJumpSkisWall, 2);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::wallRightSkis);
    EXPECT_TRUE(runner->mesStartJump);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // At the top of that jump the runner bounces back to its lane, at half speed.
    ASSERT_TRUE(RunUntil([&] { return runner->handleJumpSkisWall == 0; }, 2.0f));
    // The ride's end is the bounce's start: handleJumpSkisWall is back to 0 while doneBackHero is
    // already false, and the runner then returns to x 0.
    EXPECT_FALSE(runner->doneBackHero);
    EXPECT_FLOAT_EQ(runner->speedBack, runner->numSpeedAct * runner->speedMoveBack * 0.5f);
    ASSERT_TRUE(RunUntil([&] { return runner->doneBackHero; }, 2.0f));
    EXPECT_EQ(Pos().x, 0.0f);
    (void)wall;
}

// The distance of 1 makes this strict: outside the tutorial the same slowing hit would be a catch
// and end the run. Here the track keeps its full speed as well.
TEST_F(Contacts, StumblesDuringTheTutorialChangeNothing) {
    Modules::gameGuide = "YES";
    Modules::distanceEnemy = 1;
    eng::SceneObject* slow = MakeBarrier(
        "Slow", {0, 2, 3}, {4, 4, 1}, [](BarrierInformation& i) { i.typeBarrier = TypeBarrier::slowSpeed; });
    runner->OnContactBegin(ContactWith(*slow, {0, 1, 0.5f}, *colliderObject));
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// No timer restarts the track after a slowing obstacle; the end of the player's next move does.
// The three kinds of move are tried because each has its own ending that has to restore the speed.
TEST_F(Contacts, ASlowingObstacleStopsTheTrackUntilTheNextMoveEnds) {
    struct Recovery {
        const char* name;
        // The numbers are local to this test and just select which move is called below.
        int swipe;  // 1 lane change, 3 jump, 4 roll
    };
    for (const Recovery& r : {Recovery{"lane change", 1}, Recovery{"jump", 3}, Recovery{"roll", 4}}) {
        SCOPED_TRACE(r.name);
        Rebuild();
        // With 2 to start from, the stumble leaves 1 and the run continues, so there is still a
        // move to make.
        Modules::distanceEnemy = 2;
        eng::SceneObject* slow = MakeBarrier("Slow", {0, 2, 3}, {4, 4, 1}, [](BarrierInformation& i) {
            i.typeBarrier = TypeBarrier::slowSpeed;
        });
        runner->OnContactBegin(ContactWith(*slow, {0, 1, 0.5f}, *colliderObject));
        EXPECT_EQ(runner->typeCollider, TypeCollider::slower);
        EXPECT_EQ(Modules::speedAddMoreUse, 0.0f);
        EXPECT_EQ(Modules::distanceEnemy, 1);
        Seconds(0.5f);
        EXPECT_EQ(Modules::speedAddMoreUse, 0.0f);  // still standing: the runner runs in place
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        if (r.swipe == 1) runner->MoveLeft(true);
        if (r.swipe == 3) runner->MoveUp(true);
        if (r.swipe == 4) runner->MoveDown(true);
        Frames(2);
        EXPECT_EQ(Modules::speedAddMoreUse, 0.0f);  // not at the start of the move
        ASSERT_TRUE(RunUntil([] { return Modules::speedAddMoreUse == 1.0f; }, 1.5f));
    }
}

// ColliderObjectSlowSpeed is called directly, without an obstacle. From distance 1 a stumble
// reaches 0, which ends the run with the same fallC as a policeCatch obstacle. On the board it
// costs the board and puts the distance back to 2.
TEST_F(Contacts, BeingCaughtWithAndWithoutTheHoverboard) {
    for (bool board : {false, true}) {
        SCOPED_TRACE(board ? "hoverboard" : "on foot");
        Rebuild();
        if (board) GiveBoard(*this);
        Modules::distanceEnemy = 1;
        runner->ColliderObjectSlowSpeed();
        if (!board) {
            EXPECT_EQ(Modules::statusGame, StatusGame::over);
            EXPECT_EQ(runner->statusHero, StatusHero::fallC);
            EXPECT_EQ(Modules::distanceEnemy, 0);
        } else {
            EXPECT_EQ(Modules::statusGame, StatusGame::play);
            EXPECT_EQ(Modules::distanceEnemy, 2);
            Seconds(0.5f);
            EXPECT_FALSE(Modules::useSkis);
        }
    }
}

// The contact is the plain head-on one that is deadly elsewhere. With useBonus set, the status
// becomes bonusEffect rather than over, and the pending CheckEffectBonusDone carries on from
// there, although a death clip still plays.
TEST_F(Contacts, OnTheBonusRoadADeadlyHitEndsTheRoadInstead) {
    Modules::useBonus = true;
    eng::SceneObject* barrier = MakeBarrier("Barrier", {0, 2, 3}, {4, 4, 1});
    runner->OnContactBegin(ContactWith(*barrier, {0, 1, 0.5f}, *colliderObject));
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(runner->overBonusRoad);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::dieBack);
    EXPECT_TRUE(runner->IsCallPending("CheckEffectBonusDone"));
}

// Losing the ground puts a running hero into the fall state, while a rolling one keeps its roll.
// Both must sink, which the negative vertical velocity shows.
TEST_F(Contacts, LeavingALedge) {
    for (bool rolling : {false, true}) {
        SCOPED_TRACE(rolling ? "rolling" : "running");
        Rebuild();
        // A platform 8 high under the runner, which the track carries away.
        floor->SetShown(false);
        // Its top is at -30, far below the ledge's top at 8, so the runner cannot land within the
        // few frames of the test. The usual floor is hidden for the same reason.
        MakeBox("Deep", {0, -30.5f, 0}, {40, 1, 600});
        eng::SceneObject* ledge = MakeBox("Ledge", {0, 7.5f, 0}, {10, 1, 4});
        hero->SetPosition({0, 8.2f, 0});
        Settle();
        // The runner starts 0.2 above the ledge and settles onto it. This makes sure that the
        // ledge is the remembered ground, since its loss is what the test is about.
        ASSERT_EQ(runner->checkEnterExitCol, ledge->InstanceId());
        if (rolling) runner->MoveDown(true);
        Frames(1);
        // The ledge spans z -2 to 2 and moves to -12 to -8, so nothing is left under the runner at
        // z 0.
        ledge->Translate({0, 0, -10});
        Frames(2);
        EXPECT_EQ(runner->checkFalling, !rolling);
        EXPECT_EQ(runner->statusHero == StatusHero::fall, !rolling);
        EXPECT_LT(body->velocity.y, 0.0f);
    }
}

// A stopped run has to stay stopped: a later deadly hit must not turn the status into over, the
// Save me box must not open even when asked directly, and a swipe must not move the runner.
TEST_F(Contacts, StoppingTheRun) {
    eng::SceneObject* box = world->CreateObject("SaveMe");
    box->SetShown(false);
    Modules::mesSaveMeBox = box;
    runner->SetStopGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    EXPECT_EQ(runner->statusHero, StatusHero::fallB);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::idleMenu);
    EXPECT_FALSE(runner->IsCallPending("CheckCeintBlock"));
    runner->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    runner->ShowBoxSaveMe();
    EXPECT_FALSE(box->ShownSelf());
    const eng::Vec3 before = Pos();
    runner->MoveRight(true);
    Frames(10);
    EXPECT_EQ(Pos().x, before.x);
}

// The crack appears within a frame of the hit, while the Save me box of the same backScene fall
// waits 2 seconds.
TEST_F(Contacts, TheCrackedScreenShowsOnceAfterBeingThrownBack) {
    eng::SceneObject* crack = world->CreateObject("Crack");
    crack->SetShown(false);
    Modules::panelCrackGlass = crack;
    runner->ColliderWithBarrier(TypeFalling::backScene);
    Frames(1);
    EXPECT_TRUE(crack->ShownSelf());
}

// --- Trigger volumes

TEST_F(Contacts, CoinsAreCollectedByTouchUnlessAMagnetPullsThemOrTheyAreTaken) {
    // counted serves two checks: it is the expected number of coins, and a coin that was not
    // counted must also stay shown.
    struct CoinCase {
        const char* name;
        bool pulled;
        bool meshHidden;
        int counted;
    };
    for (const CoinCase& c :
         {CoinCase{"plain", false, false, 1}, CoinCase{"pulled by a magnet", true, false, 0},
          CoinCase{"already taken", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        Rebuild();
        eng::SceneObject* coin = MakeItem(TypeItems::coin, {0, 1, 30});
        // Having a magnet as its target is what marks a coin as pulled; touching it then must not
        // collect it.
        if (c.pulled) coin->AddComponent<MoveToMagnet>()->myMagnet = hero;
        // Hides just the mesh child. The coin object itself stays shown, so the runner has to look
        // at the child to know that the coin was taken.
        if (c.meshHidden) coin->Child(0)->SetShown(false);
        // The coin lies 30 ahead, out of the runner's reach, so this direct call is the one touch
        // it gets.
        runner->OnTriggerEnter(*coin->GetComponent<eng::Collider>());
        EXPECT_EQ(Modules::coinPlayer, c.counted);
        EXPECT_EQ(coin->ShownSelf(), c.counted == 0);
    }
}

// Here the physics reports the trigger. In up to 30 frames of 0.45 the coin can travel 13.5, from
// z 5 to -8.5, which carries it right through the runner; the loop ends early once it is hidden.
TEST_F(Contacts, TouchingACoinThroughThePhysics) {
    eng::SceneObject* coin = MakeItem(TypeItems::coin, {0, 1, 5});
    for (int i = 0; i < 30 && coin->IsShown(); ++i) {
        MoveTrack({coin}, 0.45f);
        Frames(1);
    }
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FALSE(coin->ShownSelf());
}

// The same touch counts a coin while in play, so a zero here comes from the status alone.
TEST_F(Contacts, TriggersOutsideOfPlayAreIgnored) {
    eng::SceneObject* coin = MakeItem(TypeItems::coin, {0, 1, 30});
    Modules::statusGame = StatusGame::over;
    runner->OnTriggerEnter(*coin->GetComponent<eng::Collider>());
    EXPECT_EQ(Modules::coinPlayer, 0);
}

// The pad sits off the lane's middle at x 4.6 and a little ahead at z 0.3. The runner must snap to
// the lane's own x and keep its z at 0, rather than take over the pad's position.
TEST_F(Contacts, PadsPlaceTheRunnerAndStayShown) {
    eng::SceneObject* pad = MakeItem(TypeItems::trampoline, {4.6f, 0.5f, 0.3f});
    runner->OnTriggerEnter(*pad->GetComponent<eng::Collider>());
    EXPECT_TRUE(pad->ShownSelf());
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_EQ(Pos().x, LaneX(1));  // into the item's lane
    EXPECT_EQ(Pos().z, 0.0f);
}

// Text and index are copied from the item to the runner on touch, and the letter is hidden, unlike
// a pad.
TEST_F(Contacts, ChallengeLettersCarryTheirTextAndIndex) {
    eng::SceneObject* letter = MakeItem(TypeItems::challenge, {0, 1, 30});
    auto* item = letter->GetComponent<ItemInformation>();
    item->valueText = "R";
    item->indexText = 2;
    runner->OnTriggerEnter(*letter->GetComponent<eng::Collider>());
    EXPECT_EQ(runner->valueChallenge, "R");
    EXPECT_EQ(runner->indexChallenge, 2);
    EXPECT_FALSE(letter->ShownSelf());
}

TEST_F(Contacts, AGateWithAFollowPointLendsTheCameraForTwoSeconds) {
    eng::SceneObject* piece = world->CreateObject("Piece");
    eng::SceneObject* gate = MakeItem(TypeItems::nextGate, {0, 1, 30});
    // Gives the gate a parent, so that the null parent checked below proves it was detached. The
    // follow point is the gate's child and goes with it, which keeps the camera's target
    // independent of the piece.
    gate->SetParent(piece, true);
    eng::SceneObject* point = world->CreateObject("FollowPoint", gate);
    gate->GetComponent<ItemInformation>()->pointFllow = point;
    runner->OnTriggerEnter(*gate->GetComponent<eng::Collider>());
    EXPECT_EQ(camera->objectFollow.Get(), point);
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.5f);
    EXPECT_EQ(gate->Parent(), nullptr);
    EXPECT_EQ(runner->itemCamera.Get(), gate);
    // Just past the two seconds: the camera must follow the hero again with its original follow
    // time, and the runner must have let go of the gate.
    Seconds(2.1f);
    EXPECT_EQ(camera->objectFollow.Get(), hero);
    EXPECT_FLOAT_EQ(camera->timeFollow, camera->originTimeFollow);
    EXPECT_FALSE(runner->itemCamera);
}

// The order matters: the entry marker turns the permission off first, so the later true can only
// come from the exit marker.
TEST_F(Contacts, TunnelMarkersForbidAndAllowTheHoverbike) {
    eng::SceneObject* in = MakeItem(TypeItems::startTunner, {0, 1, 30});
    eng::SceneObject* out = MakeItem(TypeItems::endTunner, {0, 1, 40});
    runner->OnTriggerEnter(*in->GetComponent<eng::Collider>());
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(in->ShownSelf());
    runner->OnTriggerEnter(*out->GetComponent<eng::Collider>());
    EXPECT_TRUE(Modules::allowUseHoverbike);
}

}  // namespace
}  // namespace zd::test
