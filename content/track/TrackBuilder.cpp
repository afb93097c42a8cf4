/*
 * Turns a track library into scene objects. BuildInto makes a hidden template of each piece for
 * the terrain pool, then the pool of air items and effects. Piece objects, prefabs and
 * alternatives all pass through BuildNode, which first makes the whole tree with its components
 * and then links the parts that refer to each other. All drawn boxes and shapes take their
 * materials from one cache, which the const methods fill as they go. Within a piece, objects,
 * coins and alternatives go into separate groups that its TerrainInformation points to.
 */
#include "content/track/TrackBuilder.h"

#include <cmath>
#include <cstdio>

#include "content/looks/Looks.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "game/runner/RunnerTuning.h"
#include "game/tools/LevelChangerAutomation.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/HighItemsController.h"
#include "game/track/TerrainController.h"

namespace zd {

namespace {

constexpr float kRoadWidth = 15;  // three lanes of 5
constexpr float kWallX = 8.5f;    // side walls: inner faces at x = -8 and +8
constexpr float kWallHeight = 6;

const eng::Color kRoadColor{0.36f, 0.36f, 0.38f, 1};
const eng::Color kRailColor{0.55f, 0.45f, 0.35f, 1};
const eng::Color kWallColor{0.62f, 0.6f, 0.56f, 1};

// A fixed, per-piece spread of building heights: the same piece always looks the same.
uint32_t Hash(std::string_view s) {
    // Unsigned arithmetic wraps by definition, and the cast to uint8_t gives the same result
    // whether char is signed or not, so the value is the same on every platform.
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

eng::SceneObject* FindPath(eng::SceneObject& root, const std::string& path) {
    return path.empty() ? nullptr : root.FindChild(path);
}

// Searches the whole tree below the object; the object's own name is not compared.
bool HasDescendantNamed(const eng::SceneObject& o, std::string_view name) {
    for (auto* c : o.Children())
        if (c->name == name || HasDescendantNamed(*c, name)) return true;
    return false;
}

}  // namespace

TrackBuilder::TrackBuilder(const TrackLibrary& library, SoundLookup sounds)
    : library_(library), sounds_(std::move(sounds)) {
}

// One material per colour and lighting, shared by everything that asks for it, so changing a
// returned material changes all its users. The key holds three decimals: 0.36, 0.36, 0.38, 1
// becomes "0.360,0.360,0.380,1.000", with a "u" added when unlit. Colours that agree to three
// decimals share the material made first.
std::shared_ptr<eng::Material> TrackBuilder::MaterialFor(eng::Color c, bool unlit) const {
    char key[64];
    std::snprintf(key, sizeof key, "%.3f,%.3f,%.3f,%.3f%s", c.r, c.g, c.b, c.a, unlit ? "u" : "");
    auto& m = materials_[key];
    if (!m) {
        m = eng::MakeMaterial(std::string("track ") + key, c, unlit);
        m->transparent = c.a < 1;
    }
    return m;
}

// --- Objects

eng::SceneObject* TrackBuilder::BuildNode(eng::World& world, const TrackNode& node, eng::SceneObject* parent,
                                          eng::SceneObject* insteads) const {
    eng::World::BuildScope scope(world);
    eng::SceneObject* obj = BuildTree(world, node, parent, insteads);
    // Links last: a part finds its obstacle root only once the whole tree has its components.
    LinkTree(*obj, node);
    return obj;
}

// Recurses into itself and not into BuildNode, so that linking runs once, from the top, after all
// descendants exist. Children are created before the object's own components, which keeps them
// ahead of anything AddComponents attaches; LinkTree walks them in that order.
eng::SceneObject* TrackBuilder::BuildTree(eng::World& world, const TrackNode& node, eng::SceneObject* parent,
                                          eng::SceneObject* insteads) const {
    eng::SceneObject* obj = world.CreateObject(node.name, parent);
    obj->SetLocalPosition(node.position);
    obj->SetLocalEuler(node.rotation);
    obj->SetLocalScale(node.scale);
    obj->layer = eng::Layers::Get(node.layer);
    obj->tag = node.tag;
    for (const auto& child : node.children)
        BuildTree(world, child, obj, insteads);
    AddComponents(*obj, node);
    // Must follow AddComponents: the alternative is stored in the object's BarrierController or
    // ItemInformation, which has to exist by then. Only the first entry of `other` is used.
    if (!node.other.empty()) BuildAlternative(world, *obj, node.other.front(), parent, insteads);
    obj->SetShown(node.shown);
    return obj;
}

void TrackBuilder::BuildAlternative(eng::World& world, eng::SceneObject& obj, const TrackNode& otherNode,
                                    eng::SceneObject* parent, eng::SceneObject* insteads) const {
    // The alternative stands where the object would have stood (its x and z, offset by its
    // own), at its own height.
    eng::SceneObject* home = insteads ? insteads : parent;
    // BuildNode links the alternative here, because LinkTree on the outer tree follows only
    // node.children and does not enter `other`.
    eng::SceneObject* other = BuildNode(world, otherNode, home, insteads);
    const eng::Vec3 at = obj.LocalPosition();
    // Replaces the position BuildNode set. An object at (5, 0, 30) with an alternative at (0, 1,
    // 2) puts it at (5, 1, 32). The object's local numbers are used unchanged under `home`, so the
    // two parents need a common origin, as the Objects and Insteads groups of a piece have.
    other->SetLocalPosition({at.x + otherNode.position.x, otherNode.position.y, at.z + otherNode.position.z});
    // Starts hidden whatever its own node says, so the object and its alternative do not stand in
    // the same place together.
    other->SetShown(false);
    if (auto* barrier = obj.GetComponent<BarrierController>()) barrier->objectOther = other;
    if (auto* item = obj.GetComponent<ItemInformation>()) item->objectOther = other;
}

void TrackBuilder::LinkTree(eng::SceneObject& obj, const TrackNode& node) const {
    Link(obj, node);
    // Children were made in the node's order; alternatives may sit between them.
    size_t cursor = 0;
    for (const auto& childNode : node.children) {
        // If the first child has an alternative and there is no separate group for it, the object
        // holds first, alternative, second; the cursor steps over the alternative to reach the
        // second. It does not move back, so the nodes and the objects must keep the same order.
        while (cursor < obj.ChildCount() && obj.Child(cursor)->name != childNode.name)
            ++cursor;
        if (cursor == obj.ChildCount()) break;
        LinkTree(*obj.Child(cursor++), childNode);
    }
}

// A look whose mesh name Looks knows is built as that model; any other look becomes a MeshShape
// that still carries the mesh name. References to other objects are left to Link, because the
// objects above do not have their components yet.
void TrackBuilder::AddComponents(eng::SceneObject& obj, const TrackNode& node) const {
    if (node.look && !node.look->mesh.empty() && Looks::Has(node.look->mesh)) {
        // The named model fills the box the shape would have filled.
        const TrackLook& look = *node.look;
        Looks::BuildFitted(look.mesh, obj, look.size, look.offset, look.turn);
    } else if (node.look) {
        const TrackLook& look = *node.look;
        obj.AddConfigured<eng::MeshShape>([&](eng::MeshShape& m) {
            m.shape = look.shape;
            m.size = look.size;
            m.offset = look.offset;
            m.material = MaterialFor(look.color, look.unlit);
            m.mesh = look.mesh;
        });
    }
    if (node.collider) {
        const TrackCollider& c = *node.collider;
        obj.AddConfigured<eng::Collider>([&](eng::Collider& col) {
            col.size = c.size;
            col.center = c.center;
            col.isTrigger = c.trigger;
        });
    }
    if (node.barrier) obj.AddComponent<BarrierController>(*node.barrier);
    if (node.barrierInfo) obj.AddComponent<BarrierInformation>(*node.barrierInfo);
    if (node.item) {
        obj.AddComponent<ItemInformation>(*node.item);
        // A coin takes the pooled shine effect as a child when it is revealed.
        obj.ReserveChildren(node.children.size() + 1);
    }
    if (node.bonusTile) obj.AddComponent<BonusRoadDown>(*node.bonusTile);
    if (node.light) {
        const TrackLight& l = *node.light;
        auto* fence = obj.AddComponent<ChangeLightFence>(l.fence);
        fence->lightRed = MaterialFor(l.red, true);
        fence->lightGreen = MaterialFor(l.green, true);
        // Null tells the fence that it has no yellow light.
        fence->lightYellow = l.hasYellow ? MaterialFor(l.yellow, true) : nullptr;
    }
    if (node.effect) obj.AddComponent<eng::ParticleEffect>(*node.effect);
}

// Paths are resolved from the object itself, so a node can only name things below it.
void TrackBuilder::Link(eng::SceneObject& obj, const TrackNode& node) const {
    if (auto* b = obj.GetComponent<BarrierController>()) {
        if (!node.lightsPath.empty()) b->listLights = FindPath(obj, node.lightsPath);
        // Without a sound lookup the horn stays as the component had it.
        if (!node.hornSound.empty() && sounds_) b->audioHorn = sounds_(node.hornSound);
    }
    if (auto* item = obj.GetComponent<ItemInformation>()) {
        eng::SceneObject* mesh =
            node.meshShowPath.empty() ? obj.FindChild("Mesh") : FindPath(obj, node.meshShowPath);
        // With no path given, a child called "Mesh" is tried. If nothing is found, the component
        // keeps the value it came with.
        if (mesh) item->meshShow = mesh;
        if (!node.followPath.empty()) item->pointFllow = FindPath(obj, node.followPath);
    }
    if (auto* tile = obj.GetComponent<BonusRoadDown>()) {
        eng::SceneObject* moving = node.tilePath.empty() ? &obj : FindPath(obj, node.tilePath);
        // A tile without a path, or whose path leads nowhere, moves itself, so parentTran is not
        // null.
        tile->parentTran = moving ? moving : &obj;
    }
    // Collider parts of an obstacle belong to the nearest obstacle root above them.
    if (auto* info = obj.GetComponent<BarrierInformation>(); info && !info->parentBarrier) {
        // Starts at the object itself, so one that carries both components is its own root. A
        // parentBarrier already set is kept, and with no obstacle above it stays unset.
        for (eng::SceneObject* p = &obj; p; p = p->Parent())
            if (p->GetComponent<BarrierController>()) {
                info->parentBarrier = p;
                break;
            }
    }
}

// Null for a name the library does not have, which callers must check. No group for alternatives
// is passed on, so a prefab's alternative stands beside it under `parent`.
eng::SceneObject* TrackBuilder::BuildPrefab(eng::World& world, std::string_view name,
                                            eng::SceneObject* parent) const {
    const TrackNode* node = library_.FindPrefab(name);
    return node ? BuildNode(world, *node, parent) : nullptr;
}

// --- Pieces

void TrackBuilder::AddBox(eng::World& world, eng::SceneObject& parent, const char* name, eng::Vec3 at,
                          eng::Vec3 size, eng::Color color, const char* layer, bool solid) const {
    // `at` is the centre of the box: the floor, 1 high and centred at y = -0.5, has its top at 0.
    // The mesh and the collider take the same size, so what is seen is what is hit.
    eng::SceneObject* box = world.CreateObject(name, &parent);
    box->SetLocalPosition(at);
    box->layer = eng::Layers::Get(layer);
    box->AddConfigured<eng::MeshShape>([&](eng::MeshShape& m) {
        m.size = size;
        m.material = MaterialFor(color, false);
    });
    if (solid) box->AddConfigured<eng::Collider>([&](eng::Collider& c) { c.size = size; });
}

void TrackBuilder::BuildRoad(eng::World& world, eng::SceneObject& root, float length) const {
    eng::SceneObject* road = world.CreateObject("Road", &root);
    // The floor's top is at y = 0; the side walls stop a lane change beyond the outer lanes.
    AddBox(world, *road, "Floor", {0, -0.5f, 0}, {kRoadWidth, 1, length}, kRoadColor, "QRT-Terrain", true);
    // The wall is 1 thick, so a centre at -8.5 spans -9 to -8. Its centre is at half its height,
    // which puts its foot on y = 0.
    AddBox(world, *road, "WallLeft", {-kWallX, 0.5f * kWallHeight, 0}, {1, kWallHeight, length}, kWallColor,
           "QRT-Terrain", true);
    AddBox(world, *road, "WallRight", {kWallX, 0.5f * kWallHeight, 0}, {1, kWallHeight, length}, kWallColor,
           "QRT-Terrain", true);
    // Two rails per lane, 0.8 to each side of its middle: the left lane has them at -5.8 and -4.2.
    // They have no collider.
    for (int lane = -1; lane <= 1; ++lane)
        for (float side : {-0.8f, 0.8f})
            AddBox(world, *road, "Rail", {5.0f * static_cast<float>(lane) + side, 0.05f, 0},
                   {0.15f, 0.1f, length}, kRailColor, "QRT-Scenery", false);
}

// The buildings stand at every effects level; what the "Low" level leaves out is their
// detail (window bands, the signal light), so the street keeps its walls.
eng::SceneObject* TrackBuilder::BuildSides(eng::World& world, eng::SceneObject& root,
                                           const TrackPiece& piece) const {
    if (piece.scenery.empty()) return nullptr;
    eng::SceneObject* sides = world.CreateObject("Sides", &root);
    eng::SceneObject* details = world.CreateObject("Details", sides);
    const float length = piece.info->lengthTerrain;
    // The seed depends on the piece's code and scenery, so changing either gives the street other
    // buildings.
    uint32_t h = Hash(piece.info->codeTerrain + piece.scenery);
    const bool harbour = piece.scenery == "harbour";
    // One building per full 20 units on each side, and at least one, which also keeps the
    // divisions below from dividing by zero. A length of 90 gives 4 slots of 22.5, the first
    // centred at z = -33.75, with buildings 21.5 deep and gaps of 1.
    const int blocks = std::max(1, static_cast<int>(length / 20));
    for (int side = -1; side <= 1; side += 2) {
        for (int b = 0; b < blocks; ++b) {
            // One step per building, carried on from the left side to the right so that the two
            // differ. An extra step anywhere would change all the buildings after it.
            h = h * 1664525u + 1013904223u;
            // Heights run from 8 to 24 in whole steps. The shade uses higher bits of the same
            // number and runs from 0.45 to 0.8 in steps of 0.05.
            const float height = 8 + static_cast<float>(h % 17);
            const float shade = 0.45f + 0.05f * static_cast<float>((h >> 8) % 8);
            const eng::Color color = harbour ? eng::Color{shade * 0.7f, shade * 0.85f, shade, 1}
                                             : eng::Color{shade, shade * 0.9f, shade * 0.8f, 1};
            const float z =
                -0.5f * length + (static_cast<float>(b) + 0.5f) * length / static_cast<float>(blocks);
            const float depth = length / static_cast<float>(blocks) - 1;
            // A building 12 wide centred at 15 has its near face at 9, exactly where the side
            // wall's outer face ends.
            const float x = static_cast<float>(side) * 15.0f;
            AddBox(world, *sides, "Building", {x, 0.5f * height, z}, {12, height, depth}, color,
                   "QRT-Scenery", false);
            // A band of windows on the face toward the road, two thirds up.
            const eng::Color glass{color.r * 0.55f, color.g * 0.6f, color.b * 0.75f, 1};
            // On the right side the band is centred at 15 - 6.05 = 8.95 and is 0.1 thick, so it
            // reaches from the building's face at 9 to 8.9 and is not buried in it.
            AddBox(world, *details, "Windows", {x - static_cast<float>(side) * 6.05f, 0.66f * height, z},
                   {0.1f, 0.2f * height, depth * 0.8f}, glass, "QRT-Scenery", false);
        }
    }
    // The check is what allows the result of BuildPrefab to be used without a test for null.
    if (library_.FindPrefab("Light"))
        BuildPrefab(world, "Light", details)->SetLocalPosition({-9.5f, 0, 0.25f * length});
    // Returns the details and not the sides: the caller stores this as objectTwoSide, so hiding
    // that object leaves the buildings standing.
    return details;
}

void TrackBuilder::BuildCoins(eng::World& world, eng::SceneObject& group, const TrackPiece& piece) const {
    int index = 0;
    for (const auto& row : piece.coins) {
        eng::SceneObject* rowObj = world.CreateObject("Row_" + std::to_string(index++), &group);
        for (int i = 0; i < row.count; ++i) {
            // Runs from 0 at the first coin to 1 at the last; a single coin takes 0, which avoids
            // dividing by zero. With 5 coins, y = 1 and arc = 2, the ends lie at height 1 and the
            // middle coin, at t = 0.5, at height 3.
            const float t = row.count > 1 ? static_cast<float>(i) / static_cast<float>(row.count - 1) : 0.0f;
            const float y = row.y + row.arc * std::sin(3.14159265f * t);
            eng::SceneObject* coin = BuildPrefab(world, row.prefab, rowObj);
            // A row whose prefab is unknown stays empty. The position set here replaces the
            // prefab's own.
            if (coin) coin->SetLocalPosition({row.x, y, row.z + row.spacing * static_cast<float>(i)});
        }
    }
}

// Needs piece.info to be set, since it is read without a check. The three groups are made before
// the objects because BuildNode needs the Insteads group to put alternatives in, and the search
// for balloons comes last so that it sees alternatives and coins too.
eng::SceneObject* TrackBuilder::BuildPiece(eng::World& world, const TrackPiece& piece,
                                           eng::SceneObject* parent) const {
    eng::World::BuildScope scope(world);
    eng::SceneObject* root = world.CreateObject(piece.info->codeTerrain, parent);
    root->SetShown(false);  // a template never runs; its clones are shown when laid
    auto* info = root->AddComponent<TerrainInformation>(*piece.info);
    if (piece.road) BuildRoad(world, *root, piece.info->lengthTerrain);
    // A piece without scenery leaves objectTwoSide as the piece's info had it.
    if (eng::SceneObject* sides = BuildSides(world, *root, piece)) info->objectTwoSide = sides;
    eng::SceneObject* objects = world.CreateObject("Objects", root);
    eng::SceneObject* coins = world.CreateObject("Coins", root);
    eng::SceneObject* insteads = world.CreateObject("Insteads", root);
    for (const auto& node : piece.objects)
        BuildNode(world, node, objects, insteads);
    BuildCoins(world, *coins, piece);
    info->listObjectChilds = {objects};
    info->coinDisplays = coins;
    info->containInsteads = insteads;
    // Balloon placeholders are made inert whenever the piece is shown.
    if (HasDescendantNamed(*root, "PreBalloone")) root->AddComponent<LevelChangerAutomation>();
    return root;
}

// --- Pools

eng::SceneObject* TrackBuilder::BuildOthers(eng::World& world) const {
    eng::SceneObject* others = world.CreateObject("PoolOthers");
    others->keepOnSceneLoad = true;
    // Within reach of the flying runner (the component's own height would pass over it).
    auto* high = others->AddConfigured<HighItemsController>(
        [](HighItemsController& h) { h.heighItems = tuning::kAirTrailHeight; });
    // Makes one hidden pool member marked as an air item, or null when the prefab is unknown; the
    // loops below then just add fewer entries.
    auto makeAir = [&](std::string_view prefab) -> eng::SceneObject* {
        eng::SceneObject* o = BuildPrefab(world, prefab, others);
        if (!o) return nullptr;
        if (auto* item = o->GetComponent<ItemInformation>()) item->heightItem = true;
        o->SetShown(false);
        return o;
    };
    for (int i = 0; i < kAirCoins; ++i)
        if (auto* c = makeAir("Coin")) high->listCoins.emplace_back(c);
    for (const char* name : {"SneakerFull", "MAGNET", "JETPACK", "HOVERBIKE", "ScoreDouble", "HOVERBOARD"})
        for (int i = 0; i < kAirItemCopies; ++i)
            if (auto* item = makeAir(name)) high->listItems.emplace_back(item);
    // Unlike the air items, effects are not hidden here and keep the visibility their prefab gives
    // them.
    auto effects = [&](std::string_view prefab, int count, std::vector<eng::Ref<eng::SceneObject>>& out) {
        for (int i = 0; i < count; ++i)
            if (eng::SceneObject* e = BuildPrefab(world, prefab, others)) out.emplace_back(e);
    };
    effects("CoinShine", kCoinShines, high->listParCoins);
    effects("CoinPickup", kCoinPickups, high->listParEatCoins);
    effects("ItemPickup", kItemPickups, high->listParEatItems);
    return others;
}

TrackBuilder::Built TrackBuilder::BuildInto(eng::World& world) const {
    eng::World::BuildScope scope(world);
    Built built;
    built.templates = world.CreateObject("TrackTemplates");
    built.templates->keepOnSceneLoad = true;
    built.templates->SetShown(false);
    built.poolTerrains = world.CreateObject("PoolTerrains");
    auto* pool = built.poolTerrains->AddComponent<CreatePoolTerrains>();
    // Pieces and scenes enter the pool in the library's order, so an index into the library's
    // pieces or scenes is also the index in the pool's lists.
    for (const auto& piece : library_.pieces)
        pool->listTypeTerrain.emplace_back(BuildPiece(world, piece, built.templates));
    for (const auto& scene : library_.scenes)
        pool->listSceneTerrain.emplace_back(scene.codes);
    built.poolOthers = BuildOthers(world);
    return built;
}

// Needs only the library, so it can run before or after BuildInto.
void TrackBuilder::Configure(TerrainController& controller) const {
    controller.listIndexScenesNormal = library_.NormalScenes();
    controller.listIndexScenesBonus = library_.BonusScenes();
}

}  // namespace zd
