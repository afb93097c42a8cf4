// The characters (Modules.listHeroUse), the hoverboards (Modules.listSkisUse), the police
// officer and car of the menu, and the power-up models the runner wears, each with its look
// (content/looks): characters on one skeleton whose named joints the worn items attach to,
// and the keyframed clips of the runner and the officer.

#include <iterator>
#include <string>

#include "content/looks/Looks.h"
#include "content/scene/SceneParts.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "game/runner/AddChangeMesh.h"
#include "game/runner/ChangeMeshHoverboard.h"
#include "game/runner/CheckUseSkis.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/runner/MagnetController.h"
#include "game/runner/PlaySparksSkis.h"
#include "game/runner/RunnerClips.h"
#include "game/runner/RunnerTuning.h"
#include "game/runner/SkisController.h"
#include "game/state/ItemAddHero.h"
#include "game/track/ShadowFixed.h"
#include "game/ui/main/PageMainGame.h"

namespace zd::scene {

namespace {

// The catalogue: code, name (of the look and the description texts) and price in coins.
struct Entry {
    const char* id;
    const char* name;
    float cost;
};
constexpr Entry kCharacters[] = {
    {"001", "Dario", 0},     {"002", "Nika", 5000},  {"003", "Omar", 10000},   {"004", "Lena", 15000},
    {"005", "Kenta", 20000}, {"006", "Rosa", 30000}, {"007", "Viktor", 50000},
};
constexpr Entry kBoards[] = {
    {"001", "Vezerurud 2000", 0},      {"002", "Razuzivo DA", 8000},
    {"003", "Splitex G Force", 10000}, {"004", "Speedster", 12000},
    {"005", "Impedus Magnus", 15000},  {"006", "Hunny Bunny", 18000},
    {"007", "Rock Guitar", 20000},     {"008", "Gold Wings of Horus", 25000},
    {"009", "Kareta", 30000},          {"010", "Turbo GX Sport", 40000},
};

// Joints of every character look that worn items attach to, and the body codes they are set
// up for.
constexpr const char* kPointSkis = "PointSkis";
constexpr const char* kPointBack = "PointBack";
constexpr const char* kFootLeft = "FootL";
constexpr const char* kFootRight = "FootR";
constexpr const char* kHandRight = "HandR";
constexpr int kBodyCodes = 7;

std::string BodyCode(int i) {
    const std::string n = std::to_string(i + 1);
    return (n.size() < 2 ? "N0" : "N") + n;
}

// A character's look as the child "Model" of `holder`.
eng::SceneObject* Figure(std::string_view look, eng::SceneObject* holder) {
    return Looks::Build(look, *holder);
}

// Where a worn item goes on every body: all our characters share one skeleton, so the same
// joint and placement fit each.
void SetUpOnEveryBody(eng::SceneObject* item, const char* joint, eng::Vec3 at, float scale = 1) {
    item->AddConfigured<ItemAddHero>([&](ItemAddHero& add) {
        for (int i = 0; i < kBodyCodes; ++i)
            add.setupItem.emplace_back(BodyCode(i), joint, at, eng::Vec3(0.0f), eng::Vec3(scale));
    });
}

void AddSweep(eng::SceneObject* item, TypeMagnet type, float radius) {
    item->AddConfigured<MagnetController>([&](MagnetController& m) {
        m.typeMagnet = type;
        m.radiusMagnet = radius;
    });
}

// A soft round blob: faint discs stacked from wide to narrow, so the shade deepens toward the
// middle and fades out at the rim without a texture. Each lies a hair above the last.
eng::SceneObject* Shadow(SceneKit& kit, eng::SceneObject* holder) {
    struct Disc {
        float diameter, alpha;
    };
    constexpr Disc kDiscs[] = {{1.5f, 0.10f}, {1.15f, 0.12f}, {0.8f, 0.14f}};
    eng::SceneObject* shadow = nullptr;
    for (size_t i = 0; i < std::size(kDiscs); ++i) {
        const Disc& d = kDiscs[i];
        eng::SceneObject* disc =
            kit.Shape(i == 0 ? "FakeShadow" : "Disc" + std::to_string(i), i == 0 ? holder : shadow,
                      eng::Shape::cylinder, {0, 0.004f * static_cast<float>(i), 0},
                      {d.diameter, 0.01f, d.diameter}, {0, 0, 0, d.alpha});
        disc->GetComponent<eng::MeshShape>()->castShadow = false;
        if (i == 0) shadow = disc;
    }
    return shadow;
}

// A standing copy of a character for the result pages.
eng::SceneObject* Pose(SceneKit& kit, std::string name, const std::string& look, eng::SceneObject* holder) {
    eng::SceneObject* pose = kit.Empty(std::move(name), holder);
    Figure(look, pose);
    return pose;
}

// The spare board on a character's back, shown while the player owns boards and rides none;
// the skin changer cloned onto it (AddChangeMesh) gives it the chosen board's colours.
void SpareBoard(SceneKit& kit, eng::SceneObject* hero, eng::SceneObject* model,
                eng::SceneObject* skinChanger) {
    eng::SceneObject* back = model ? model->FindDescendant(kPointBack) : nullptr;
    eng::SceneObject* ridden = model ? model->FindDescendant(kPointSkis) : nullptr;
    if (!back || !ridden) return;
    eng::SceneObject* spare = kit.Shape("SpareBoard", back, eng::Shape::box, {0, 0, -0.12f},
                                        {0.3f, 0.05f, 1.0f}, {0.18f, 0.44f, 0.84f, 1});
    spare->SetLocalEuler({-90, 0, 0});
    spare->SetLocalScale(eng::Vec3(0.8f));
    spare->AddConfigured<AddChangeMesh>([&](AddChangeMesh& a) { a.objectCheck = skinChanger; });
    spare->SetShown(false);
    hero->AddConfigured<CheckUseSkis>([&](CheckUseSkis& c) {
        c.boneControllSkis = ridden;
        c.meshShowSkis = spare;
    });
}

eng::SceneObject* Hero(SceneKit& kit, const Entry& c, int index, eng::SceneObject* holder,
                       eng::SceneObject* poses, eng::SceneObject* shadow, eng::SceneObject* pointShow,
                       eng::SceneObject* skinChanger) {
    eng::World& world = kit.World();
    const int heroLayer = eng::Layers::Get("QRT-Hero");
    eng::SceneObject* hero = kit.Empty(std::string("Hero") + c.id, holder);
    hero->layer = heroLayer;
    eng::SceneObject* collider = kit.Empty("Collider", hero, {0, tuning::kColliderLocalY, 0});
    collider->layer = heroLayer;
    collider->SetLocalScale(tuning::kColliderScale);
    collider->AddComponent<eng::Collider>();
    eng::SceneObject* rayPoint = kit.Empty("RayPoint", hero, {0, tuning::kRayPointLocalY, 0});
    const std::string look = Looks::HeroLook(c.id);
    eng::SceneObject* model = Figure(look, hero);
    SpareBoard(kit, hero, model, skinChanger);
    eng::SceneObject* hand = model ? model->FindDescendant(kHandRight) : nullptr;
    // Headphones' cable and player in hand on the menu, put away when the run starts.
    eng::SceneObject* prop = kit.Shape("MenuProp", hand ? hand : hero, eng::Shape::box, {0, -0.08f, 0.06f},
                                       {0.06f, 0.12f, 0.02f}, {0.1f, 0.1f, 0.1f, 1});

    hero->AddConfigured<eng::Body>([](eng::Body& b) { b.mass = tuning::kBodyMass; });
    auto* player = hero->AddComponent<eng::ClipPlayer>();
    hero->AddConfigured<HeroController>([&](HeroController& h) {
        h.myCollider = collider;
        h.pointCheckRay = rayPoint;
        ApplyRunnerTuning(h);
        AddRunnerClips(h, *player);
        Looks::AddClips(*player, Looks::RunnerClips());
        h.idHero = c.id;
        h.codeBody = BodyCode(index);
        h.costHero = c.cost;
        h.noteHero = index;
        h.iconSale = kit.Sprite(std::string("hero:") + c.id);
        h.listObjectHide.emplace_back(prop);
        h.pointShowHero = pointShow;
        h.modelIdelWin = Pose(kit, std::string("PoseWin") + c.id, look, poses);
        h.modelIdelLose = Pose(kit, std::string("PoseLose") + c.id, look, poses);
        h.modelIdelStun = Pose(kit, std::string("PoseStun") + c.id, look, poses);
    });
    hero->AddConfigured<ShadowFixed>([&](ShadowFixed& s) {
        s.fakeShadow = shadow;
        s.pointRaycast = rayPoint;
        s.colliderAllow = eng::Layers::Mask({"QRT-Terrain", "QRT-Barrier"});
    });
    (void)world;
    return hero;
}

eng::SceneObject* BoardModel(SceneKit& kit, const Entry& b, eng::SceneObject* holder) {
    eng::SceneObject* board = kit.Empty(std::string("Skis") + b.id, holder);
    Looks::Build(Looks::BoardLook(b.id), *board);
    board->AddConfigured<SkisController>([&](SkisController& s) {
        s.idSkis = b.id;
        s.costSkis = b.cost;
        s.noteSkis = static_cast<int>(&b - kBoards);
        s.iconSale = kit.Sprite(std::string("board:") + b.id);
    });
    SetUpOnEveryBody(board, kPointSkis, {0, 0, 0});
    AddSweep(board, TypeMagnet::hoverboard, 2.0f);
    // Sparks at each edge for a grind along a wall.
    auto sparks = [&](const char* name, float x) {
        eng::SceneObject* o = kit.Empty(name, board, {x, -0.03f, 0});
        return o->AddConfigured<eng::ParticleEffect>([](eng::ParticleEffect& p) {
            p.look = "spark";
            p.duration = 0.4f;
            p.burst = 14;
        });
    };
    eng::ParticleEffect* left = sparks("SparksLeft", -0.17f);
    eng::ParticleEffect* right = sparks("SparksRight", 0.17f);
    board->AddConfigured<PlaySparksSkis>([&](PlaySparksSkis& p) {
        p.parLeft = left;
        p.parRight = right;
    });
    return board;
}

// The skin of the spare board for every board code: the colours of the board's deck (its
// first part) on the spare board's plain slab.
eng::SceneObject* SkinChanger(SceneKit& kit, eng::SceneObject* holder, eng::SceneObject* boards) {
    eng::SceneObject* changer = kit.Empty("ChangeMeshHoverboard", holder);
    changer->AddConfigured<ChangeMeshHoverboard>([&](ChangeMeshHoverboard& c) {
        for (eng::SceneObject* board : boards->Children()) {
            const auto* skis = board->GetComponent<SkisController>();
            const auto* deck = board->GetComponentInChildren<eng::MeshShape>(true);
            if (skis && deck) c.listHoverboard.emplace_back(skis->idSkis, "", deck->material);
        }
    });
    return changer;
}

// An item the runner wears during a power-up, with where it sits on every character.
eng::SceneObject* Worn(SceneKit& kit, eng::SceneObject* holder, std::string name, std::string_view look,
                       const char* joint, eng::Vec3 at, float scale) {
    eng::SceneObject* item = kit.Empty(std::move(name), holder);
    Looks::Build(look, *item);
    SetUpOnEveryBody(item, joint, at, scale);
    return item;
}

void BuildWornItems(SceneKit& kit, eng::SceneObject* holder, PageMainGame& page) {
    eng::SceneObject* left = Worn(kit, holder, "ShoeLeft", "sneaker", kFootLeft, {0, -0.03f, 0.05f}, 0.27f);
    AddSweep(left, TypeMagnet::sneaker, 2.0f);
    eng::SceneObject* right =
        Worn(kit, holder, "ShoeRight", "sneaker", kFootRight, {0, -0.03f, 0.05f}, 0.27f);
    eng::SceneObject* magnet = Worn(kit, holder, "Magnet", "magnet", kHandRight, {0, -0.12f, 0.1f}, 0.3f);
    AddSweep(magnet, TypeMagnet::magnet, 10.0f);
    // Named "Jetpack": on a runner driven by a state machine it always hangs on the spine.
    eng::SceneObject* rocket = Worn(kit, holder, "Jetpack", "jetpack", kPointBack, {0, 0, -0.12f}, 0.55f);
    eng::SceneObject* cable = Worn(kit, holder, "Cable", "hoverbike", kPointSkis, {0, 0.5f, 0.1f}, 1.1f);
    page.itemShoeLeft = left;
    page.itemShoeRight = right;
    page.itemMagnet = magnet;
    page.itemRocket = rocket;
    page.itemCable = cable;
}

eng::SceneObject* PoliceOfficer(SceneKit& kit, eng::SceneObject* holder) {
    eng::SceneObject* officer = kit.Empty("EnemyLeft", holder);
    Figure("police", officer);
    auto* player = officer->AddComponent<eng::ClipPlayer>();
    officer->AddConfigured<EnemyController>([&](EnemyController& e) {
        e.pointZNear = -4;
        e.pointZFar = -12;
        e.pointX = 0;
        AddPoliceClips(e, *player);
    });
    Looks::AddClips(*player, Looks::PoliceClips());
    return officer;
}

eng::SceneObject* PoliceCar(SceneKit& kit, eng::SceneObject* holder) {
    eng::SceneObject* car = kit.Empty("PoliceCar", holder);
    Looks::Build("policeCar", *car);
    return car;
}

}  // namespace

void BuildCharacters(SceneKit& kit, SceneParts& parts) {
    PageMainGame& page = *parts.page;
    eng::SceneObject* holder = kit.Empty("CharacterTemplates", parts.templates);
    eng::SceneObject* poses = kit.Empty("ResultPoses", holder);
    eng::SceneObject* shadow = Shadow(kit, holder);
    eng::SceneObject* pointShow = parts.menuScene ? parts.menuScene->FindChild("PointShowHero") : nullptr;

    eng::SceneObject* boards = kit.Empty("ListSkisUse", holder);
    for (const Entry& b : kBoards)
        Modules::listSkisUse.emplace_back(BoardModel(kit, b, boards));
    eng::SceneObject* skinChanger = SkinChanger(kit, holder, boards);

    eng::SceneObject* heroes = kit.Empty("ListHeroUse", holder);
    int index = 0;
    for (const Entry& c : kCharacters)
        Modules::listHeroUse.emplace_back(
            Hero(kit, c, index++, heroes, poses, shadow, pointShow, skinChanger));

    BuildWornItems(kit, kit.Empty("WornItems", holder), page);
    page.enemyLeft = PoliceOfficer(kit, holder);
    page.policeCar = PoliceCar(kit, holder);
}

}  // namespace zd::scene
