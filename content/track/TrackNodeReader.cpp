/*
 * Turns one JSON object into a TrackNode, with its attached parts and nested objects. Read is the
 * entry point: it copies the named prefab into the node first, then lays the file's fields over
 * that copy, hands each sub-object to a Read... helper, and calls itself for "other" and
 * "children". The helpers above the class add checks for enum names, number pairs and child paths.
 * Problems are collected in the reader's error list instead of stopping at the first one, so a
 * node may be partly filled when Read returns false, and callers should use it only on true.
 */
#include "content/track/TrackNodeReader.h"

#include <array>
#include <utility>

namespace zd {

namespace {

// Matches the text exactly, case included, against the table. A missing key counts as success and
// leaves `out` alone, which is how a value inherited from a prefab survives. On a bad name `out`
// is also untouched and the error lists the accepted names.
template <class E, size_t N>
bool ReadEnum(TrackJsonReader& in, std::string_view key,
              const std::array<std::pair<std::string_view, E>, N>& names, E& out) {
    std::string text;
    if (!in.Has(key)) return true;
    if (!in.String(key, text)) return false;
    for (const auto& [name, value] : names)
        if (name == text) {
            out = value;
            return true;
        }
    std::string known;
    for (const auto& entry : names)
        known += (known.empty() ? "" : ", ") + std::string(entry.first);
    in.Error(key, "\"" + text + "\" is not one of " + known);
    return false;
}

constexpr std::array<std::pair<std::string_view, eng::Shape>, 5> kShapes{{
    {"box", eng::Shape::box},
    {"cylinder", eng::Shape::cylinder},
    {"wedge", eng::Shape::wedge},
    {"sphere", eng::Shape::sphere},
    {"quad", eng::Shape::quad},
}};

constexpr std::array<std::pair<std::string_view, TypeBarrier>, 4> kBarriers{{
    {"normal", TypeBarrier::normal},
    {"alwaysFall", TypeBarrier::alwaysFall},
    {"neverFall", TypeBarrier::neverFall},
    {"slowSpeed", TypeBarrier::slowSpeed},
}};

constexpr std::array<std::pair<std::string_view, TypeFalling>, 4> kFallings{{
    {"front", TypeFalling::front},
    {"back", TypeFalling::back},
    {"backScene", TypeFalling::backScene},
    {"policeCatch", TypeFalling::policeCatch},
}};

// The strings are the exact spellings data files must use, "startTunner" included, so changing one
// breaks files that contain it. The declared size has to match the number of rows: too small fails
// to compile, too large adds entries with an empty name that ReadEnum would match against "".
constexpr std::array<std::pair<std::string_view, TypeItems>, 20> kItems{{
    {"coin", TypeItems::coin},
    {"key", TypeItems::key},
    {"sneaker", TypeItems::sneaker},
    {"magnet", TypeItems::magnet},
    {"jetpack", TypeItems::jetpack},
    {"trampoline", TypeItems::trampoline},
    {"xpoint", TypeItems::xpoint},
    {"hoverboard", TypeItems::hoverboard},
    {"scoreBooster", TypeItems::scoreBooster},
    {"headStart", TypeItems::headStart},
    {"mysteryBox", TypeItems::mysteryBox},
    {"hoverbike", TypeItems::hoverbike},
    {"balloon", TypeItems::balloon},
    {"missions", TypeItems::missions},
    {"challenge", TypeItems::challenge},
    {"nextGate", TypeItems::nextGate},
    {"roadBonus", TypeItems::roadBonus},
    {"boxBonus", TypeItems::boxBonus},
    {"startTunner", TypeItems::startTunner},
    {"endTunner", TypeItems::endTunner},
}};

// The layer error in Read spells out the same six names by hand, so a change here has to be made
// there too.
constexpr std::array<std::string_view, 6> kLayers{"Default",  "QRT-Terrain", "QRT-Barrier",
                                                  "QRT-Item", "QRT-Scenery", "QRT-Bonus"};

// Reads an ordered pair of numbers into x and y. With timeFall's limits of 0 to 60, [2, 5] gives
// (2, 5) and [3, 3] is accepted, while [5, 2] and [2, 61] are errors that leave `out` as it was.
bool ReadPair(TrackJsonReader& in, std::string_view key, eng::Vec2& out, float lo, float hi) {
    const nlohmann::json* j = in.Array(key, 2);
    // No array came back: that is fine if the key is absent, but a failure if the key holds
    // something else.
    if (!j) return !in.Has(key);
    if (j->size() != 2 || !(*j)[0].is_number() || !(*j)[1].is_number()) {
        in.Error(key, "must be a list of two numbers");
        return false;
    }
    const double a = (*j)[0].get<double>(), b = (*j)[1].get<double>();
    // Written as a negated "all in range" test so that a NaN, for which every comparison is false,
    // would be rejected as well.
    if (!(a >= lo && a <= hi && b >= lo && b <= hi && a <= b)) {
        in.Error(key, "must be two numbers from " + std::to_string(lo) + " to " + std::to_string(hi) +
                          ", the first not above the second");
        return false;
    }
    out = {static_cast<float>(a), static_cast<float>(b)};
    return true;
}

// A child path: names separated by "/", each of them non-empty.
bool ReadPath(TrackJsonReader& in, std::string_view key, std::string& out) {
    // Read into a local first, so a malformed path never replaces the inherited one. "Lights/Left"
    // passes; "/Left", "Lights/" and "Lights//Left" do not. An empty string is an error too, so a
    // file cannot use it to clear a path that came from a prefab.
    std::string path;
    if (!in.Has(key)) return true;
    if (!in.String(key, path, 128)) return false;
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) {
        in.Error(key, "must be a child path such as \"Body\" or \"Lights/Left\"");
        return false;
    }
    out = path;
    return true;
}

}  // namespace

bool TrackNodeReader::KnownLayer(std::string_view name) {
    for (auto l : kLayers)
        if (l == name) return true;
    return false;
}

// The order of the steps matters: prefab copy first, then plain fields, then parts, then nested
// nodes. The root is read at depth 0 and each "other" or "children" level adds one.
bool TrackNodeReader::Read(TrackJsonReader& in, TrackNode& node, int depth) const {
    // The results of the field and part readers below are mostly ignored, so success is judged by
    // whether the error list has grown since this point. That counts on nested readers reporting
    // into the same list.
    const size_t errorsBefore = in.Errors().size();
    if (!in.ExpectObject()) return false;
    // Bounds the recursion. With a maxDepth_ of 3, depths 0 to 3 are read, which makes four levels
    // counting the root, and a node at depth 4 is refused before its own nested objects are
    // visited.
    if (depth > maxDepth_) {
        in.Error("", "objects are nested more than " + std::to_string(maxDepth_) + " deep");
        return false;
    }
    in.KnownKeys({"name",  "prefab",    "lane",  "x",      "y",     "z",        "position", "rotation",
                  "scale", "shown",     "layer", "tag",    "look",  "collider", "barrier",  "barrierInfo",
                  "item",  "bonusTile", "light", "effect", "other", "children"});

    std::string prefab;
    if (in.String("prefab", prefab)) {
        // A missing lookup function is treated like an unknown prefab. Reading stops there, since
        // checking overrides without their base would only add misleading errors such as a missing
        // name.
        const TrackNode* base = prefabs_ ? prefabs_(prefab) : nullptr;
        if (!base) {
            in.Error("prefab", "unknown prefab \"" + prefab + "\"");
            return false;
        }
        // Overwrites the whole node, so it must come before any field is read. The prefab name is
        // set after the copy because the copy brings along the base's own `prefab` value.
        node = *base;
        node.prefab = prefab;
    }
    if (in.String("name", node.name) && node.name.empty()) in.Error("name", "must not be empty");
    // Only complains when the key is absent, so an empty "name" is not reported twice. An instance
    // normally passes without a name because it has the prefab's.
    if (node.name.empty() && !in.Has("name")) in.Error("name", "is required (or a prefab)");

    constexpr float kPlace = 200;
    // Later keys win over earlier ones. "position" [1, 2, 3] with "lane" 1 gives x = 5 and keeps y
    // = 2, z = 3; adding "x" 4.5 makes x = 4.5. Lanes -1, 0 and 1 map to x = -5, 0 and 5.
    in.Vec3("position", node.position, -kPlace, kPlace);
    int lane = 0;
    if (in.Int("lane", lane, -1, 1)) node.position.x = 5.0f * static_cast<float>(lane);
    in.Float("x", node.position.x, -kPlace, kPlace);
    in.Float("y", node.position.y, -kPlace, kPlace);
    in.Float("z", node.position.z, -kPlace, kPlace);
    in.Vec3("rotation", node.rotation, -360, 360);
    in.Vec3("scale", node.scale, 0.001f, 100);
    in.Bool("shown", node.shown);
    if (in.String("layer", node.layer) && !KnownLayer(node.layer))
        in.Error("layer", "\"" + node.layer +
                              "\" is not one of Default, QRT-Terrain, QRT-Barrier, QRT-Item, "
                              "QRT-Scenery, QRT-Bonus");
    in.String("tag", node.tag);

    if (const auto* j = in.Object("look")) {
        // A part is created only when the prefab did not supply one. Emplacing unconditionally
        // would reset the inherited fields that the file does not mention. The parts below follow
        // the same pattern.
        if (!node.look) node.look.emplace();
        ReadLook(in.Nested(*j, "look"), *node.look);
    }
    if (const auto* j = in.Object("collider")) {
        if (!node.collider) node.collider.emplace();
        ReadCollider(in.Nested(*j, "collider"), *node.collider);
    }
    if (const auto* j = in.Object("barrier")) {
        if (!node.barrier) node.barrier.emplace();
        // Gets the whole node because some of the keys are stored beside the controller, not in
        // it. The helper dereferences node.barrier, so the emplace above has to come first. The
        // same goes for "item" and "bonusTile".
        ReadBarrier(in.Nested(*j, "barrier"), node);
    }
    if (const auto* j = in.Object("barrierInfo")) {
        if (!node.barrierInfo) node.barrierInfo.emplace();
        ReadBarrierInfo(in.Nested(*j, "barrierInfo"), *node.barrierInfo);
    }
    if (const auto* j = in.Object("item")) {
        if (!node.item) node.item.emplace();
        ReadItem(in.Nested(*j, "item"), node);
    }
    if (const auto* j = in.Object("bonusTile")) {
        if (!node.bonusTile) node.bonusTile.emplace();
        ReadBonusTile(in.Nested(*j, "bonusTile"), node);
    }
    if (const auto* j = in.Object("light")) {
        if (!node.light) node.light.emplace();
        ReadLight(in.Nested(*j, "light"), *node.light);
    }
    if (const auto* j = in.Object("effect")) {
        if (!node.effect) node.effect.emplace();
        ReadEffect(in.Nested(*j, "effect"), *node.effect);
    }
    // Starts from an empty node instead of the inherited one, so a file's "other" replaces the
    // prefab's completely. The assign keeps the list at a single entry.
    if (const auto* j = in.Object("other")) {
        TrackNode other;
        TrackJsonReader sub = in.Nested(*j, "other");
        if (Read(sub, other, depth + 1)) node.other.assign(1, std::move(other));
    }
    // Children are added after the inherited ones and do not replace them: a prefab with two
    // children and a file listing one give three. A child that fails is left out, but the loop
    // goes on so that its siblings' errors are reported in the same run.
    if (const auto* list = in.Array("children", 200)) {
        for (size_t i = 0; i < list->size(); ++i) {
            TrackNode child;
            TrackJsonReader sub = in.Element((*list)[i], "children", i);
            if (Read(sub, child, depth + 1)) node.children.push_back(std::move(child));
        }
    }
    return in.Errors().size() == errorsBefore;
}

// Returns false only when the value is not an object. Bad fields show up in the error list alone,
// so the result must not be taken as "no errors"; the other part readers work the same way.
bool TrackNodeReader::ReadLook(TrackJsonReader in, TrackLook& look) const {
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"shape", "size", "offset", "color", "unlit", "mesh", "turn"});
    ReadEnum(in, "shape", kShapes, look.shape);
    in.Vec3("size", look.size, 0, 400);
    in.Vec3("offset", look.offset, -200, 200);
    in.Color("color", look.color);
    in.Bool("unlit", look.unlit);
    in.String("mesh", look.mesh);
    in.Vec3("turn", look.turn, -360, 360);
    return true;
}

bool TrackNodeReader::ReadCollider(TrackJsonReader in, TrackCollider& collider) const {
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"size", "center", "trigger"});
    // The minimum of 0.01 keeps each side above zero, whereas a look's size may be 0.
    in.Vec3("size", collider.size, 0.01f, 400);
    in.Vec3("center", collider.center, -200, 200);
    in.Bool("trigger", collider.trigger);
    return true;
}

// Needs node.barrier to be set already. The "lights" path and the "horn" sound go to the node
// itself, the remaining keys to the controller.
bool TrackNodeReader::ReadBarrier(TrackJsonReader in, TrackNode& node) const {
    if (!in.ExpectObject()) return false;
    BarrierController& b = *node.barrier;
    in.KnownKeys({"lengthBarrier", "percentShow", "speedMove", "farMoreHide", "lights", "horn", "percentPlay",
                  "distancePlay"});
    in.Float("lengthBarrier", b.lengthBarrier, 0, 400);
    in.Int("percentShow", b.percentShow, 0, 100);
    in.Float("speedMove", b.speedMove, -10, 10);
    in.Float("farMoreHide", b.farMoreHide, 0, 400);
    ReadPath(in, "lights", node.lightsPath);
    in.String("horn", node.hornSound);
    in.Int("percentPlay", b.percentPlay, 0, 100);
    in.Float("distancePlay", b.distancePlay, -400, 400);
    return true;
}

bool TrackNodeReader::ReadBarrierInfo(TrackJsonReader in, BarrierInformation& info) const {
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"supportSkis", "typeBarrier", "typeFalling", "isWallLeft", "isWallRight", "neverDestroy"});
    in.Bool("supportSkis", info.supportSkis);
    ReadEnum(in, "typeBarrier", kBarriers, info.typeBarrier);
    ReadEnum(in, "typeFalling", kFallings, info.typeFalling);
    in.Bool("isWallLeft", info.isWallLeft);
    in.Bool("isWallRight", info.isWallRight);
    in.Bool("neverDestroy", info.neverDestroy);
    return true;
}

// Needs node.item to be set already. The two paths are kept on the node, and the key "pointFllow"
// must be spelled that way in data files.
bool TrackNodeReader::ReadItem(TrackJsonReader in, TrackNode& node) const {
    if (!in.ExpectObject()) return false;
    ItemInformation& item = *node.item;
    in.KnownKeys({"typeItem", "percentShow", "speedRotate", "heightItem", "meshShow", "pointFllow"});
    ReadEnum(in, "typeItem", kItems, item.typeItem);
    in.Int("percentShow", item.percentShow, 0, 100);
    in.Float("speedRotate", item.speedRotate, -3600, 3600);
    in.Bool("heightItem", item.heightItem);
    ReadPath(in, "meshShow", node.meshShowPath);
    ReadPath(in, "pointFllow", node.followPath);
    return true;
}

// Needs node.bonusTile to be set already. "timeFall" is a pair with the smaller number first,
// while the other times are single values; "tile" is stored on the node.
bool TrackNodeReader::ReadBonusTile(TrackJsonReader in, TrackNode& node) const {
    if (!in.ExpectObject()) return false;
    BonusRoadDown& t = *node.bonusTile;
    in.KnownKeys({"tile", "timeFall", "timeDownStart", "speedDownStart", "timeDownEnd", "speedDownEnd",
                  "timeDownTrap", "speedDownTrap", "percentPlay"});
    ReadPath(in, "tile", node.tilePath);
    ReadPair(in, "timeFall", t.timeFall, 0, 60);
    in.Float("timeDownStart", t.timeDownStart, 0, 60);
    in.Float("speedDownStart", t.speedDownStart, 0, 1000);
    in.Float("timeDownEnd", t.timeDownEnd, 0, 60);
    in.Float("speedDownEnd", t.speedDownEnd, 0, 1000);
    in.Float("timeDownTrap", t.timeDownTrap, 0, 60);
    in.Float("speedDownTrap", t.speedDownTrap, 0, 1000);
    in.Int("percentPlay", t.percentPlay, 0, 100);
    return true;
}

bool TrackNodeReader::ReadLight(TrackJsonReader in, TrackLight& light) const {
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"red", "green", "yellow", "noYellow", "timeChange"});
    in.Color("red", light.red);
    in.Color("green", light.green);
    in.Color("yellow", light.yellow);
    // The file states the opposite of the stored flag. The local starts from the inherited value,
    // and hasYellow changes only if the key was read: "noYellow" true gives hasYellow false, and
    // no key keeps the prefab's choice.
    bool noYellow = !light.hasYellow;
    if (in.Bool("noYellow", noYellow)) light.hasYellow = !noYellow;
    ReadPair(in, "timeChange", light.fence.timeChange, 0.1f, 600);
    return true;
}

// Here "look" is a plain string within the effect, unlike the node's own "look", which is an
// object read by ReadLook.
bool TrackNodeReader::ReadEffect(TrackJsonReader in, eng::ParticleEffect& effect) const {
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"look", "color", "duration", "loop", "burst"});
    in.String("look", effect.look);
    in.Color("color", effect.color);
    in.Float("duration", effect.duration, 0, 600);
    in.Bool("loop", effect.loop);
    in.Int("burst", effect.burst, 0, 1000);
    return true;
}

}  // namespace zd
