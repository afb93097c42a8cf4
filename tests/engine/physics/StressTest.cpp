#include "engine/core/Random.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Reacts to events by tearing the scene apart: the sort of thing game scripts do (hide the
// coin, destroy the obstacle, swap the runner's collider, spawn an effect with a collider).
class Vandal : public Behaviour<Vandal> {
public:
    void OnContactBegin(const Contact& c) override { Strike(c.object, c.ownCollider); }
    void OnContactEnd(const Contact& c) override { Strike(c.object, c.ownCollider); }
    void OnTriggerEnter(Collider& other) override { Strike(&other.Object(), nullptr); }

private:
    void Strike(SceneObject* other, Collider* own) {
        World& w = GetWorld();
        // Nothing is hung under, or pulled out of, a subtree whose destruction is pending: the
        // World does not support either yet.
        const bool doomed = other->IsDestroyPending();
        switch (doomed ? 7 : Random::Range(0, 8)) {
            case 0:
                w.Destroy(other);
                break;
            case 1:
                other->SetShown(false);
                break;
            case 2:
                if (auto* c = other->GetComponent<Collider>()) c->SetEnabled(false);
                break;
            case 3: {
                SceneObject* spawn = w.CreateObject("spawn", other->Parent());
                spawn->SetPosition(Object().Position() + Vec3(Random::Range(-1.0f, 1.0f), 0, 0));
                spawn->AddConfigured<Collider>([](Collider& c) { c.isTrigger = Random::Value() < 0.5f; });
                spawn->AddComponent<Vandal>();
                break;
            }
            case 4:
                if (own) w.Destroy(own);
                break;
            case 5:
                other->SetParent(nullptr, true);
                break;
            case 6:
                w.Destroy(&Object());
                break;
            default:
                break;
        }
    }
};

TEST_F(PhysicsTest, StressOfCreateAndDestroyDuringEvents) {
    Random::Seed(99);
    std::vector<Ref<SceneObject>> pieces;
    for (int frame = 0; frame < 1500; ++frame) {
        if (frame % 20 == 0) {  // a new piece ahead, full of things that fight back
            SceneObject* piece = world.CreateObject("piece");
            piece->SetPosition({0, 0, 40});
            Box("floor", {0, -0.5f, 0}, {15, 1, 30}, piece);
            for (int k = 0; k < 12; ++k) {
                SceneObject* o =
                    Box("thing",
                        {Random::Range(-3.0f, 3.0f), Random::Range(0.0f, 3.0f), Random::Range(-14.0f, 14.0f)},
                        {1, Random::Range(0.5f, 2.0f), 1}, piece, Random::Value() < 0.4f);
                o->AddComponent<Vandal>();
            }
            pieces.push_back(piece);
        }
        if (!world.Find("runner") || Random::Value() < 0.01f) {  // a runner, now and then a fresh one
            if (SceneObject* old = world.Find("runner")) world.Destroy(old);
            SceneObject* r = world.CreateObject("runner");
            r->SetPosition({Random::Range(-3.0f, 3.0f), 2, 0});
            Box("shape", {0, 0, 0}, {1, 2, 1}, r);
            r->AddComponent<Body>();
            r->AddComponent<Vandal>();
        }
        for (auto& p : pieces)
            if (SceneObject* o = p.Get()) o->Translate({0, 0, -0.9f});
        std::erase_if(pieces, [&](Ref<SceneObject>& p) {
            SceneObject* o = p.Get();
            if (o && o->Position().z < -60) world.Destroy(o);
            return !o || o->Position().z < -60;
        });
        world.RunFrame(1.0f / 60);

        // What the collision layer holds is exactly what is awake in the scene.
        std::vector<Collider*> all;
        for (SceneObject* root : world.Roots())
            root->GetComponentsInChildren<Collider>(all);
        std::erase_if(all, [](Collider* c) { return !c->IsEnabled(); });
        ASSERT_EQ(Sim().ColliderCount(), static_cast<int>(all.size())) << "frame " << frame;
        // Queries never return what is marked for destruction.
        std::erase_if(all,
                      [](Collider* c) { return c->IsDestroyPending() || c->Object().IsDestroyPending(); });
        std::vector<Collider*> found;
        Physics::OverlapSphere({0, 0, 0}, 1000, found);
        ASSERT_EQ(found.size(), all.size()) << "frame " << frame;
        for (size_t i = 1; i < found.size(); ++i)
            ASSERT_LT(found[i - 1]->InstanceId(), found[i]->InstanceId());
        RayHit hit;
        Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit);
    }
}

}  // namespace
}  // namespace physics_test
