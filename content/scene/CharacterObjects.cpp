// The characters (Modules.listHeroUse), the hoverboards (Modules.listSkisUse), the police
// officer and car of the menu, and the power-up models the runner wears. Every model is a
// small tree of shapes on named bones, so worn items find where they go.

#include <string>

#include "content/scene/SceneParts.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/runner/MagnetController.h"
#include "game/runner/RunnerClips.h"
#include "game/runner/RunnerTuning.h"
#include "game/runner/SkisController.h"
#include "game/state/ItemAddHero.h"
#include "game/track/ShadowFixed.h"
#include "game/ui/main/PageMainGame.h"

namespace zd::scene {

namespace {

struct Character {
    const char* id;
    const char* name;
    float cost;
    eng::Color shirt;
};
constexpr Character kCharacters[] = {
    {"001", "Dario", 0, {0.9f, 0.3f, 0.2f, 1}},        {"002", "Nika", 5000, {0.3f, 0.7f, 0.9f, 1}},
    {"003", "Omar", 10000, {0.95f, 0.8f, 0.2f, 1}},    {"004", "Lena", 15000, {0.6f, 0.3f, 0.8f, 1}},
    {"005", "Kenta", 20000, {0.2f, 0.75f, 0.4f, 1}},   {"006", "Rosa", 30000, {0.95f, 0.45f, 0.7f, 1}},
    {"007", "Viktor", 50000, {0.35f, 0.35f, 0.4f, 1}},
};

struct Board {
    const char* id;
    const char* name;
    float cost;
    eng::Color color;
};
constexpr Board kBoards[] = {
    {"001", "Vezerurud 2000", 0, {0.2f, 0.6f, 1.0f, 1}},
    {"002", "Razuzivo DA", 8000, {1.0f, 0.35f, 0.2f, 1}},
    {"003", "Splitex G Force", 10000, {0.3f, 0.9f, 0.4f, 1}},
    {"004", "Speedster", 12000, {0.95f, 0.9f, 0.2f, 1}},
    {"005", "Impedus Magnus", 15000, {0.6f, 0.2f, 0.9f, 1}},
    {"006", "Hunny Bunny", 18000, {1.0f, 0.6f, 0.8f, 1}},
    {"007", "Rock Guitar", 20000, {0.5f, 0.25f, 0.1f, 1}},
    {"008", "Gold Wings of Horus", 25000, {1.0f, 0.8f, 0.3f, 1}},
    {"009", "Kareta", 30000, {0.15f, 0.15f, 0.15f, 1}},
    {"010", "Turbo GX Sport", 40000, {0.9f, 0.1f, 0.1f, 1}},
};

// Bones of every figure, and the body codes worn items are set up for.
constexpr const char* kBoneRoot = "Root";
constexpr const char* kBoneSpine = "Spine";
constexpr const char* kBoneFootLeft = "Foot_L";
constexpr const char* kBoneFootRight = "Foot_R";
constexpr const char* kBoneHandRight = "Hand_R";
constexpr int kBodyCodes = 7;

std::string BodyCode(int i) {
    const std::string n = std::to_string(i + 1);
    return (n.size() < 2 ? "N0" : "N") + n;
}

const eng::Color kSkin{0.95f, 0.78f, 0.62f, 1};
const eng::Color kTrousers{0.2f, 0.25f, 0.45f, 1};

// A standing figure 1.9 high on its origin (the feet), facing +z.
eng::SceneObject* Figure(SceneKit& kit, std::string name, eng::SceneObject* parent, eng::Color shirt) {
    eng::SceneObject* model = kit.Empty(std::move(name), parent);
    eng::SceneObject* root = kit.Empty(kBoneRoot, model);
    eng::SceneObject* spine =
        kit.Shape(kBoneSpine, root, eng::Shape::box, {0, 1.15f, 0}, {0.6f, 0.7f, 0.35f}, shirt);
    kit.Shape("Head", spine, eng::Shape::sphere, {0, 0.6f, 0}, {0.42f, 0.42f, 0.42f}, kSkin);
    kit.Shape("Hips", root, eng::Shape::box, {0, 0.7f, 0}, {0.55f, 0.25f, 0.32f}, kTrousers);
    kit.Shape(kBoneFootLeft, root, eng::Shape::box, {-0.16f, 0.3f, 0}, {0.2f, 0.6f, 0.25f}, kTrousers);
    kit.Shape(kBoneFootRight, root, eng::Shape::box, {0.16f, 0.3f, 0}, {0.2f, 0.6f, 0.25f}, kTrousers);
    kit.Shape("Hand_L", spine, eng::Shape::box, {-0.4f, -0.05f, 0}, {0.16f, 0.6f, 0.16f}, kSkin);
    kit.Shape(kBoneHandRight, spine, eng::Shape::box, {0.4f, -0.05f, 0}, {0.16f, 0.6f, 0.16f}, kSkin);
    return model;
}

// Where a worn item goes on every body: the same bone and placement for all our figures.
void SetUpOnEveryBody(eng::SceneObject* item, const char* bone, eng::Vec3 at) {
    item->AddConfigured<ItemAddHero>([&](ItemAddHero& add) {
        for (int i = 0; i < kBodyCodes; ++i)
            add.setupItem.emplace_back(BodyCode(i), bone, at, eng::Vec3(0.0f), eng::Vec3(1.0f));
    });
}

void AddSweep(eng::SceneObject* item, TypeMagnet type, float radius) {
    item->AddConfigured<MagnetController>([&](MagnetController& m) {
        m.typeMagnet = type;
        m.radiusMagnet = radius;
    });
}

eng::SceneObject* Shadow(SceneKit& kit, eng::SceneObject* holder) {
    eng::SceneObject* shadow =
        kit.Shape("FakeShadow", holder, eng::Shape::box, {0, 0, 0}, {0.9f, 0.02f, 0.9f}, {0, 0, 0, 0.35f});
    shadow->GetComponent<eng::MeshShape>()->castShadow = false;
    return shadow;
}

eng::SceneObject* Hero(SceneKit& kit, const Character& c, int index, eng::SceneObject* holder,
                       eng::SceneObject* poses, eng::SceneObject* shadow, eng::SceneObject* pointShow) {
    eng::World& world = kit.World();
    const int heroLayer = eng::Layers::Get("QRT-Hero");
    eng::SceneObject* hero = kit.Empty(std::string("Hero") + c.id, holder);
    hero->layer = heroLayer;
    eng::SceneObject* collider = kit.Empty("Collider", hero, {0, tuning::kColliderLocalY, 0});
    collider->layer = heroLayer;
    collider->SetLocalScale(tuning::kColliderScale);
    collider->AddComponent<eng::Collider>();
    eng::SceneObject* rayPoint = kit.Empty("RayPoint", hero, {0, tuning::kRayPointLocalY, 0});
    eng::SceneObject* model = Figure(kit, "Model", hero, c.shirt);
    eng::SceneObject* prop = kit.Shape("MenuProp", model->FindDescendant(kBoneHandRight), eng::Shape::box,
                                       {0, -0.3f, 0.1f}, {0.1f, 0.2f, 0.05f}, {0.1f, 0.1f, 0.1f, 1});

    hero->AddConfigured<eng::Body>([](eng::Body& b) { b.mass = tuning::kBodyMass; });
    auto* player = hero->AddComponent<eng::ClipPlayer>();
    hero->AddConfigured<HeroController>([&](HeroController& h) {
        h.myCollider = collider;
        h.pointCheckRay = rayPoint;
        ApplyRunnerTuning(h);
        AddRunnerClips(h, *player);
        h.idHero = c.id;
        h.codeBody = BodyCode(index);
        h.costHero = c.cost;
        h.noteHero = index;
        h.iconSale = kit.Sprite(std::string("hero:") + c.id);
        h.listObjectHide.emplace_back(prop);
        h.pointShowHero = pointShow;
        h.modelIdelWin = Figure(kit, std::string("PoseWin") + c.id, poses, c.shirt);
        h.modelIdelLose = Figure(kit, std::string("PoseLose") + c.id, poses, c.shirt);
        h.modelIdelStun = Figure(kit, std::string("PoseStun") + c.id, poses, c.shirt);
    });
    hero->AddConfigured<ShadowFixed>([&](ShadowFixed& s) {
        s.fakeShadow = shadow;
        s.pointRaycast = rayPoint;
        s.colliderAllow = eng::Layers::Mask({"QRT-Terrain", "QRT-Barrier"});
    });
    (void)world;
    return hero;
}

eng::SceneObject* BoardModel(SceneKit& kit, const Board& b, eng::SceneObject* holder) {
    eng::SceneObject* board = kit.Empty(std::string("Skis") + b.id, holder);
    kit.Shape("Deck", board, eng::Shape::box, {0, 0.05f, 0}, {0.7f, 0.1f, 1.7f}, b.color);
    kit.Shape("Stripe", board, eng::Shape::box, {0, 0.11f, 0}, {0.2f, 0.02f, 1.5f}, {1, 1, 1, 1});
    board->AddConfigured<SkisController>([&](SkisController& s) {
        s.idSkis = b.id;
        s.costSkis = b.cost;
        s.noteSkis = static_cast<int>(&b - kBoards);
        s.iconSale = kit.Sprite(std::string("board:") + b.id);
    });
    SetUpOnEveryBody(board, kBoneRoot, {0, 0.02f, 0});
    AddSweep(board, TypeMagnet::hoverboard, 2.0f);
    return board;
}

void BuildWornItems(SceneKit& kit, eng::SceneObject* holder, PageMainGame& page) {
    eng::SceneObject* left = kit.Shape("ShoeLeft", holder, eng::Shape::box, {0, 0, 0}, {0.26f, 0.18f, 0.4f},
                                       {0.2f, 0.9f, 0.3f, 1});
    SetUpOnEveryBody(left, kBoneFootLeft, {0, -0.3f, 0.05f});
    AddSweep(left, TypeMagnet::sneaker, 2.0f);
    eng::SceneObject* right = kit.Shape("ShoeRight", holder, eng::Shape::box, {0, 0, 0}, {0.26f, 0.18f, 0.4f},
                                        {0.2f, 0.9f, 0.3f, 1});
    SetUpOnEveryBody(right, kBoneFootRight, {0, -0.3f, 0.05f});
    eng::SceneObject* magnet =
        kit.Shape("Magnet", holder, eng::Shape::box, {0, 0, 0}, {0.35f, 0.3f, 0.12f}, {0.9f, 0.1f, 0.1f, 1});
    SetUpOnEveryBody(magnet, kBoneHandRight, {0, -0.35f, 0.15f});
    AddSweep(magnet, TypeMagnet::magnet, 10.0f);
    // Named "Jetpack": it always hangs on the spine.
    eng::SceneObject* rocket = kit.Shape("Jetpack", holder, eng::Shape::cylinder, {0, 0, 0},
                                         {0.5f, 0.7f, 0.3f}, {0.6f, 0.6f, 0.65f, 1});
    SetUpOnEveryBody(rocket, kBoneSpine, {0, 0, -0.3f});
    eng::SceneObject* cable = kit.Empty("Cable", holder);
    kit.Shape("Frame", cable, eng::Shape::box, {0, 0.35f, 0}, {0.6f, 0.3f, 2.2f}, {0.15f, 0.15f, 0.2f, 1});
    kit.Shape("Light", cable, eng::Shape::sphere, {0, 0.45f, 1.1f}, {0.25f, 0.25f, 0.25f}, {1, 1, 0.6f, 1});
    SetUpOnEveryBody(cable, kBoneRoot, {0, 0, 0});
    page.itemShoeLeft = left;
    page.itemShoeRight = right;
    page.itemMagnet = magnet;
    page.itemRocket = rocket;
    page.itemCable = cable;
}

eng::SceneObject* PoliceOfficer(SceneKit& kit, eng::SceneObject* holder) {
    eng::SceneObject* officer = kit.Empty("EnemyLeft", holder);
    Figure(kit, "PoliceMesh", officer, {0.1f, 0.15f, 0.45f, 1});
    auto* player = officer->AddComponent<eng::ClipPlayer>();
    officer->AddConfigured<EnemyController>([&](EnemyController& e) {
        e.pointZNear = -4;
        e.pointZFar = -12;
        e.pointX = 0;
        AddPoliceClips(e, *player);
    });
    return officer;
}

eng::SceneObject* PoliceCar(SceneKit& kit, eng::SceneObject* holder) {
    eng::SceneObject* car = kit.Empty("PoliceCar", holder);
    kit.Shape("Bodywork", car, eng::Shape::box, {0, 0.7f, 0}, {2.0f, 0.9f, 4.2f}, {0.95f, 0.95f, 0.95f, 1});
    kit.Shape("Cabin", car, eng::Shape::box, {0, 1.4f, -0.2f}, {1.8f, 0.6f, 2.2f}, {0.1f, 0.12f, 0.3f, 1});
    kit.Shape("LightRed", car, eng::Shape::box, {-0.35f, 1.8f, -0.2f}, {0.5f, 0.2f, 0.3f},
              {1, 0.1f, 0.1f, 1});
    kit.Shape("LightBlue", car, eng::Shape::box, {0.35f, 1.8f, -0.2f}, {0.5f, 0.2f, 0.3f},
              {0.1f, 0.3f, 1, 1});
    return car;
}

}  // namespace

void BuildCharacters(SceneKit& kit, SceneParts& parts) {
    PageMainGame& page = *parts.page;
    eng::SceneObject* holder = kit.Empty("CharacterTemplates", parts.templates);
    eng::SceneObject* poses = kit.Empty("ResultPoses", holder);
    eng::SceneObject* shadow = Shadow(kit, holder);
    eng::SceneObject* pointShow = parts.menuScene ? parts.menuScene->FindChild("PointShowHero") : nullptr;

    eng::SceneObject* heroes = kit.Empty("ListHeroUse", holder);
    int index = 0;
    for (const Character& c : kCharacters)
        Modules::listHeroUse.emplace_back(Hero(kit, c, index++, heroes, poses, shadow, pointShow));

    eng::SceneObject* boards = kit.Empty("ListSkisUse", holder);
    for (const Board& b : kBoards)
        Modules::listSkisUse.emplace_back(BoardModel(kit, b, boards));

    BuildWornItems(kit, kit.Empty("WornItems", holder), page);
    page.enemyLeft = PoliceOfficer(kit, holder);
    page.policeCar = PoliceCar(kit, holder);
}

}  // namespace zd::scene
