/*
 * Builds the runner scene anew for each test and steps it in fixed frames of a sixtieth of a
 * second. Build resets the shared registry, replaces the world, wires hero, camera and panels
 * together, then restarts the runner and waits for it to come to rest before the test body starts.
 * The Make helpers add objects to the current world, so their pointers go stale once Build or
 * TearDown drops it.
 */
#include "RunnerFixture.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/runner/PanelShowUseItem.h"
#include "game/runner/RunnerClips.h"
#include "game/runner/RunnerTuning.h"

namespace zd::test {

void RunnerFixture::SetUp() {
    Build();
}

// The guard is the last member and so the first destroyed. Dropping the world here makes it go
// before the guard resets the registry, not after.
void RunnerFixture::TearDown() {
    world.reset();
}

void RunnerFixture::Rebuild() {
    Build();
}

void RunnerFixture::Build() {
    Modules::ResetToInitialValues();
    eng::Random::Seed(7);
    // Worlds are current in a stack: the old one goes before the new one is made.
    world.reset();
    world = std::make_unique<eng::World>();
    eng::Time::SetScale(1);
    ApplyRunnerGravity();
    {
        eng::World::BuildScope scope(*world);
        // Centred at y -0.5 and 1 high, the floor has its top face at y 0; along z it reaches from
        // -300 to 300.
        floor = MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 600.0f});

        hero = world->CreateObject("Hero");
        hero->layer = eng::Layers::Get("QRT-Hero");
        colliderObject = world->CreateObject("Collider", hero);
        colliderObject->layer = hero->layer;
        colliderObject->SetLocalPosition({0.0f, tuning::kColliderLocalY, 0.0f});
        colliderObject->SetLocalScale(tuning::kColliderScale);
        colliderObject->AddComponent<eng::Collider>();
        eng::SceneObject* rayPoint = world->CreateObject("RayPoint", hero);
        rayPoint->SetLocalPosition({0.0f, tuning::kRayPointLocalY, 0.0f});
        body = hero->AddComponent<eng::Body>();
        body->mass = tuning::kBodyMass;
        // The clip player has to exist before the controller, whose configure callback fills it.
        // Without clips the pointer is null and the callback skips that step.
        auto* player = withClips ? hero->AddComponent<eng::ClipPlayer>() : nullptr;
        runner = hero->AddConfigured<HeroController>([&](HeroController& h) {
            h.myCollider = colliderObject;
            h.pointCheckRay = rayPoint;
            ApplyRunnerTuning(h);
            if (player) AddRunnerClips(h, *player);
        });

        cameraObject = world->CreateObject("MainCamera");
        camera = cameraObject->AddConfigured<CameraController>([](CameraController& c) {
            c.originPoint = {0.0f, 8.0f, -12.0f};
            c.originAngle = {15.0f, 0.0f, 0.0f};
        });
        runner->cameraFollow = camera;

        panels = world->CreateObject("ContainMesItems");
        Modules::containMesItems = panels;
        Modules::panelShowEatItemsLeft = world->CreateObject("PanelLeft");
        Modules::panelShowEatItemsRight = world->CreateObject("PanelRight");
        Modules::panelShowEatItemsLeft->SetShown(false);
        Modules::panelShowEatItemsRight->SetShown(false);
    }
    Modules::mainCharacter = hero;
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    Frames(1);
    runner->ReStart();
    Settle();
}

void RunnerFixture::Frames(int count) {
    for (int i = 0; i < count; ++i)
        world->RunFrame(kFrame);
}

void RunnerFixture::Seconds(float seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. The small subtraction absorbs
    // float error, so a quotient of 30.00001 still gives 30.
    Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f)));
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts.
bool RunnerFixture::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const int limit = static_cast<int>(maxSeconds / kFrame);
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        world->RunFrame(kFrame);
    }
    return done();
}

// Counts consecutive frames whose height change stays below 1e-5 and starts again at 0 on a larger
// one. Five in a row are needed because a single still frame can also occur at the top of a jump.
// The wait ends after 300 frames, five simulated seconds, in either case.
void RunnerFixture::Settle() {
    int still = 0;
    for (int i = 0; i < 300 && still < 5; ++i) {
        const float y = hero->Position().y;
        world->RunFrame(kFrame);
        still = std::fabs(hero->Position().y - y) < 1e-5f ? still + 1 : 0;
    }
}

eng::SceneObject* RunnerFixture::MakeBarrier(const char* name, eng::Vec3 centre, eng::Vec3 size,
                                             const std::function<void(BarrierInformation&)>& configure) {
    eng::SceneObject* o = MakeBox(name, centre, size, "QRT-Barrier");
    o->AddConfigured<BarrierInformation>([&](BarrierInformation& info) {
        if (configure) configure(info);
    });
    return o;
}

eng::SceneObject* RunnerFixture::MakeBox(const char* name, eng::Vec3 centre, eng::Vec3 size,
                                         const char* layer) {
    eng::SceneObject* o = world->CreateObject(name);
    o->layer = eng::Layers::Get(layer);
    o->SetPosition(centre);
    o->SetLocalScale(size);
    o->AddComponent<eng::Collider>();
    return o;
}

eng::SceneObject* RunnerFixture::MakeItem(TypeItems type, eng::Vec3 at, eng::Vec3 size) {
    eng::SceneObject* o = world->CreateObject("Item");
    o->layer = eng::Layers::Get("QRT-Item");
    o->SetPosition(at);
    world->CreateObject("Mesh", o);
    o->AddConfigured<eng::Collider>([&](eng::Collider& c) {
        c.isTrigger = true;
        c.size = size;
    });
    o->AddConfigured<ItemInformation>([&](ItemInformation& item) {
        item.typeItem = type;
        item.startNow = true;
    });
    return o;
}

EnemyController* RunnerFixture::MakePolice() {
    eng::SceneObject* o = world->CreateObject("Police");
    world->CreateObject("PoliceMesh", o);
    auto* player = o->AddComponent<eng::ClipPlayer>();
    auto* police = o->AddConfigured<EnemyController>([&](EnemyController& e) {
        e.pointZNear = -4;
        e.pointZFar = -12;
        e.pointX = 0;
        AddPoliceClips(e, *player);
    });
    return police;
}

void RunnerFixture::MoveTrack(std::initializer_list<eng::SceneObject*> objects, float distance) {
    for (eng::SceneObject* o : objects)
        o->Translate({0.0f, 0.0f, -distance});
}

int RunnerFixture::PanelCount(TypeItems code) const {
    int n = 0;
    for (eng::SceneObject* child : panels->Children()) {
        auto* p = child->GetComponent<PanelShowUseItem>();
        // A panel marked for destruction can still be listed among the children, so it is left out
        // of the count.
        if (p && p->codeItemNow == code && !child->IsDestroyPending()) ++n;
    }
    return n;
}

}  // namespace zd::test
