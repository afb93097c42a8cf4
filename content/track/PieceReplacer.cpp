#include "content/track/PieceReplacer.h"

#include <cmath>

#include "content/track/StrictJson.h"
#include "content/track/TrackBuilder.h"
#include "content/track/TrackJsonReader.h"
#include "content/track/TrackJsonWriter.h"
#include "content/track/TrackNodeReader.h"
#include "engine/core/World.h"
#include "game/tools/LevelChangerAutomation.h"

namespace zd {

namespace {

using Ordered = nlohmann::ordered_json;

// Keys of a placeholder that travel with it: its components other than its look, whether it
// starts shown (as the in-game replacement keeps it), and the alternative it has in the piece.
// Layer and tag are the prefab's, as a copy of it has them.
// Its children stay below it (a child that is a placeholder is replaced in turn).
constexpr std::string_view kCarried[] = {"collider", "barrier", "barrierInfo", "item",  "bonusTile",
                                         "light",    "effect",  "shown",       "other", "children"};

// A number as the files write it: whole numbers without a fraction, others to 4 decimals.
Ordered Number(float v) {
    const double r = std::nearbyint(static_cast<double>(v) * 10000.0) / 10000.0;
    if (r == std::floor(r) && std::abs(r) < 1e6) return static_cast<int>(r);
    return r;
}

Ordered Triple(eng::Vec3 v) {
    return Ordered::array({Number(v.x), Number(v.y), Number(v.z)});
}

// "/objects/3/children/0" as the data files' field paths write it: "objects[3].children[0]".
std::string FieldPath(const std::string& pointer) {
    std::string out;
    size_t at = 1;
    while (at <= pointer.size()) {
        const size_t next = std::min(pointer.find('/', at), pointer.size());
        const std::string part = pointer.substr(at, next - at);
        const bool index = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
        out += index ? "[" + part + "]" : (out.empty() ? "" : ".") + part;
        at = next + 1;
    }
    return out;
}

bool Same(eng::Vec3 a, eng::Vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

bool SameTurn(eng::Quat a, eng::Quat b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

// The stand-in for an instance of a prefab, whose name no placeholder has.
constexpr const char* kInstance = "<prefab instance>";

// Objects built from the file, with where each came from (a JSON pointer into it).
struct Built {
    eng::SceneObject* object;
    std::string pointer;
};

class Replacement {
public:
    Replacement(const TrackLibrary& library, Ordered& doc, const std::string& file,
                PieceReplaceResult& result)
        : library_(library), builder_(library), doc_(doc), file_(file), result_(result) {}

    bool Run() {
        eng::World world;  // of its own: the game's world is never touched
        eng::SceneObject* templates = world.CreateObject("Templates");
        templates->SetShown(false);
        eng::SceneObject* piece = world.CreateObject("Piece");
        auto* tool = piece->AddComponent<LevelChangerAutomation>();
        eng::SceneObject* objects = world.CreateObject("Objects", piece);
        if (doc_.contains("objects") && doc_["objects"].is_array())
            for (size_t i = 0; i < doc_["objects"].size(); ++i)
                if (!BuildPlaceholders(world, doc_["objects"][i], objects, "/objects/" + std::to_string(i)))
                    return false;
        for (const auto& p : LevelChangerAutomation::Placeholders())
            if (eng::SceneObject* t = builder_.BuildPrefab(world, p.name, templates)) tool->*p.field = t;
        tool->GetListsFilled(piece);
        tool->ReplaceIt();
        for (size_t i = 0; i < tool->AllObjs.size(); ++i) {
            const std::string pointer = PointerOf(tool->AllObjs[i].Get());
            eng::SceneObject* copy = tool->AllReplacements[i].Get();
            if (!copy) {
                result_.skipped.push_back(tool->AllObjs[i] ? tool->AllObjs[i]->name : "?");
                continue;
            }
            Rewrite(doc_[Ordered::json_pointer(pointer)], *copy);
            ++result_.replaced;
        }
        return true;
    }

private:
    // Builds a file object that may be or hold placeholders (in its children or its
    // alternative). Instances of prefabs are final models already: they stand in the world
    // under a name no placeholder has.
    bool BuildPlaceholders(eng::World& world, const Ordered& node, eng::SceneObject* parent,
                           const std::string& pointer) {
        if (!node.is_object()) return Fail(pointer, "must be an object");
        eng::SceneObject* obj = nullptr;
        if (node.contains("prefab")) {
            // Only what it holds can be a placeholder: a plain stand-in carries that.
            obj = world.CreateObject(kInstance, parent);
        } else {
            // The object without its children (built one by one below) and its alternative.
            nlohmann::json own = nlohmann::json::parse(node.dump(), nullptr, false);
            own.erase("children");
            own.erase("other");
            std::vector<TrackError> errors;
            TrackJsonReader in(own, file_, FieldPath(pointer), errors);
            TrackNode shallow;
            TrackNodeReader(nullptr, TrackLibrary::kMaxDepth).Read(in, shallow);
            if (!errors.empty()) return Fail(errors.front().Line());
            obj = builder_.BuildNode(world, shallow, parent);
            built_.push_back({obj, pointer});
        }
        if (node.contains("children") && node["children"].is_array())
            for (size_t i = 0; i < node["children"].size(); ++i)
                if (!BuildPlaceholders(world, node["children"][i], obj,
                                       pointer + "/children/" + std::to_string(i)))
                    return false;
        // The alternative stands where the object stands, in its place among the siblings.
        if (node.contains("other") && node["other"].is_object())
            return BuildPlaceholders(world, node["other"], parent, pointer + "/other");
        return true;
    }

    std::string PointerOf(const eng::SceneObject* o) const {
        for (const auto& b : built_)
            if (b.object == o) return b.pointer;
        return {};
    }

    void Rewrite(Ordered& node, const eng::SceneObject& copy) {
        const TrackNode* prefab = library_.FindPrefab(copy.name);
        Ordered out = Ordered::object();
        out["prefab"] = copy.name;
        const eng::Vec3 p = copy.LocalPosition();
        if (p.x == -5 || p.x == 0 || p.x == 5)
            out["lane"] = static_cast<int>(p.x / 5);
        else
            out["x"] = Number(p.x);
        out["y"] = Number(p.y);
        out["z"] = Number(p.z);
        if (!SameTurn(copy.LocalRotation(), eng::EulerToQuat(prefab->rotation)))
            out["rotation"] = Triple(copy.LocalEuler());
        if (!Same(copy.LocalScale(), prefab->scale)) out["scale"] = Triple(copy.LocalScale());
        for (auto key : kCarried)
            if (node.contains(key)) out[std::string(key)] = node[std::string(key)];
        node = std::move(out);
    }

    bool Fail(const std::string& pointer, const std::string& message) {
        return Fail(TrackError{file_, FieldPath(pointer), message}.Line());
    }
    bool Fail(std::string line) {
        result_.errors.push_back(std::move(line));
        return false;
    }

    const TrackLibrary& library_;
    TrackBuilder builder_;
    Ordered& doc_;
    const std::string& file_;
    PieceReplaceResult& result_;
    std::vector<Built> built_;
};

}  // namespace

PieceReplaceResult PieceReplacer::Replace(std::string_view pieceText, const std::string& file) const {
    PieceReplaceResult result;
    if (pieceText.size() > TrackLibrary::kMaxFileBytes) {
        result.errors.push_back(TrackError{file, "", "is too large"}.Line());
        return result;
    }
    Ordered doc;
    std::vector<TrackError> errors;
    if (!StrictJson::Parse(pieceText, file, doc, errors)) {
        result.errors.push_back(errors.front().Line());
        return result;
    }
    if (!doc.is_object()) {
        result.errors.push_back(TrackError{file, "", "is not a JSON object"}.Line());
        return result;
    }
    Replacement replacement(library_, doc, file, result);
    if (!replacement.Run()) return result;
    // The result must read back as a valid piece against the same prefabs.
    TrackLibrary check;
    check.prefabs = library_.prefabs;
    result.text = WriteTrackJson(doc);
    if (!check.ParsePiece(result.text, file)) {
        for (const auto& e : check.errors)
            result.errors.push_back(e.Line());
        result.text.clear();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace zd
