/*
 * Loads the track's JSON data into three lists, prefabs, pieces and scenes, and records each
 * problem found in one shared error list instead of throwing. Load runs the stages in a fixed
 * order, because pieces look up prefabs by name and scenes look up pieces by code. Each Parse
 * method works on text already in memory and adds the entries it accepts to its list. Validate
 * then checks the scenes against the substitutes of their pieces, and adds a plain road when a
 * normal or a bonus scene is lacking. Errors are logged last, once every stage has had its say.
 */
#include "content/track/TrackLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/track/StrictJson.h"
#include "content/track/TrackJsonReader.h"
#include "content/track/TrackNodeReader.h"
#include "engine/core/Log.h"

namespace zd {

namespace {

namespace fs = std::filesystem;

// Checks the size on disk before opening, so an oversized file is never read into memory. On
// failure `out` is left alone and `problem` holds a phrase that reads on from the file's name, as
// "cannot be opened".
bool ReadFile(const fs::path& path, std::string& out, std::string& problem) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        problem = "cannot be read (" + ec.message() + ")";
        return false;
    }
    if (size > TrackLibrary::kMaxFileBytes) {
        problem = "is larger than " + std::to_string(TrackLibrary::kMaxFileBytes) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Parses without exceptions; an error names the file (and a repeated key, or where the
// reading stopped).
bool ParseJson(std::string_view text, const std::string& file, std::vector<TrackError>& errors,
               nlohmann::json& out) {
    // Applied again here because a Parse method takes text from whoever calls it, not just text
    // that came through ReadFile.
    if (text.size() > TrackLibrary::kMaxFileBytes) {
        errors.push_back(
            {file, "", "is larger than " + std::to_string(TrackLibrary::kMaxFileBytes) + " bytes"});
        return false;
    }
    return StrictJson::Parse(text, file, out, errors);
}

// Piece codes are three letters or digits, as "A00".
bool ValidCode(const std::string& code) {
    // Capitals only: "A0Z" passes, while "a00" and "A0" do not.
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// `in` is a copy, but Errors() still refers to the caller's list, so comparing its size before and
// after tells whether this row added an error. All fields are read even after a bad one, so a
// single load reports them all.
bool ReadCoinRow(TrackJsonReader in, TrackCoinRow& row) {
    const size_t before = in.Errors().size();
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"lane", "x", "y", "z", "count", "spacing", "arc", "prefab"});
    int lane = 0;
    // Lanes -1, 0 and 1 give x = -5, 0 and 5. "x" is read afterwards, so a row that gives both
    // keeps the explicit x.
    if (in.Int("lane", lane, -1, 1)) row.x = 5.0f * static_cast<float>(lane);
    in.Float("x", row.x, -10, 10);
    in.Float("y", row.y, -10, 60);
    in.Require("z");
    in.Float("z", row.z, -200, 200);
    in.Int("count", row.count, 1, 60);
    in.Float("spacing", row.spacing, 0.5f, 20);
    in.Float("arc", row.arc, 0, 20);
    in.String("prefab", row.prefab);
    return in.Errors().size() == before;
}

}  // namespace

// --- Files

TrackLibrary TrackLibrary::Load(const fs::path& contentDir) {
    TrackLibrary lib;
    const fs::path track = contentDir / "track";
    // Turns one file into one parse call. The parse result can be ignored, since failures are
    // already in lib.errors, and a file that can't be read doesn't stop the others from loading.
    auto readInto = [&](const fs::path& path, auto parse) {
        const std::string name = fs::relative(path, contentDir).generic_string();
        std::string text, problem;
        if (!ReadFile(path, text, problem)) {
            lib.errors.push_back({name, "", problem});
            return;
        }
        (lib.*parse)(text, name);
    };
    readInto(track / "prefabs.json", &TrackLibrary::ParsePrefabs);
    std::vector<fs::path> pieceFiles;
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing. The files listed
    // before a failure are still parsed, and the failure itself is reported below.
    for (fs::directory_iterator it(track / "pieces", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") pieceFiles.push_back(it->path());
    if (ec) lib.errors.push_back({"track/pieces", "", "cannot be listed (" + ec.message() + ")"});
    // Directory order is unspecified. Sorting keeps the order of the pieces, and which of two
    // files with the same code wins, the same on every machine.
    std::sort(pieceFiles.begin(), pieceFiles.end());
    for (const auto& f : pieceFiles)
        readInto(f, &TrackLibrary::ParsePiece);
    readInto(track / "scenes.json", &TrackLibrary::ParseScenes);
    lib.Validate();
    lib.LogErrors();
    return lib;
}

// `logged_` remembers how far the list has been written out, so a later call logs just the errors
// added since.
void TrackLibrary::LogErrors() {
    for (; logged_ < errors.size(); ++logged_)
        eng::Log::Error(errors[logged_].Line());
}

// --- Prefabs

bool TrackLibrary::ParsePrefabs(std::string_view text, const std::string& file) {
    nlohmann::json root;
    if (!ParseJson(text, file, errors, root)) return false;
    TrackJsonReader in(root, file, "", errors);
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"prefabs"});
    const size_t before = errors.size();
    const nlohmann::json* list = in.Array("prefabs", 500);
    // Array gives nullptr both for an absent key and for one of the wrong kind, but reports only
    // the latter. Require adds the error for the absent case, so either way there is one message.
    if (!list) {
        in.Require("prefabs");
        return false;
    }
    // The lookup searches the list while it is being filled, so a prefab can build only on prefabs
    // that stand earlier in the file.
    TrackNodeReader reader([this](std::string_view n) { return FindPrefab(n); }, kMaxDepth);
    for (size_t i = 0; i < list->size(); ++i) {
        TrackNode node;
        TrackJsonReader sub = in.Element((*list)[i], "prefabs", i);
        // A bad entry is skipped and the rest are still read. Prefabs accepted so far stay in the
        // list even when the method returns false.
        if (!reader.Read(sub, node)) continue;
        if (FindPrefab(node.name)) {
            sub.Error("name", "a prefab named \"" + node.name + "\" already exists");
            continue;
        }
        node.prefab.clear();  // a prefab built on another is a definition of its own
        prefabs.push_back(std::move(node));
    }
    return errors.size() == before;
}

// Returns a pointer into the list itself, not to a copy, so don't hold on to it while prefabs may
// still be added. Names are unique because ParsePrefabs rejects repeats.
const TrackNode* TrackLibrary::FindPrefab(std::string_view name) const {
    for (const auto& p : prefabs)
        if (p.name == name) return &p;
    return nullptr;
}

// --- Pieces

bool TrackLibrary::ParsePiece(std::string_view text, const std::string& file) {
    nlohmann::json root;
    if (!ParseJson(text, file, errors, root)) return false;
    const size_t before = errors.size();
    TrackJsonReader in(root, file, "", errors);
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"code", "length", "substitutes", "percentRan", "supportMenu", "road", "scenery", "objects",
                  "coins"});
    TrackPiece piece;
    piece.file = file;
    TerrainInformation& info = *piece.info;
    // The tests short-circuit: the code's form is checked only when the key is present and was
    // read as a string, so one fault gives one message.
    if (in.Require("code") && in.String("code", info.codeTerrain, 3) && !ValidCode(info.codeTerrain))
        in.Error("code", "must be three capital letters or digits, as \"A00\"");
    if (in.Require("length")) in.Float("length", info.lengthTerrain, 10, 400);
    in.StringList("substitutes", info.listTerrainRan, 16, 3);
    for (size_t i = 0; i < info.listTerrainRan.size(); ++i)
        if (!ValidCode(info.listTerrainRan[i]))
            in.Error("substitutes[" + std::to_string(i) + "]", "must be a piece code, as \"A00\"");
    in.Int("percentRan", info.percentRan, 0, 100);
    in.Bool("supportMenu", info.supportMenu);
    in.Bool("road", piece.road);
    in.String("scenery", piece.scenery);

    // Places along a piece are measured from its middle: a length of 60 allows z from -30 to 30.
    // When "length" was bad, the default is used here, so that the objects and coins still get
    // checked.
    const float half = 0.5f * info.lengthTerrain;
    TrackNodeReader reader([this](std::string_view n) { return FindPrefab(n); }, kMaxDepth);
    if (const nlohmann::json* list = in.Array("objects", kMaxObjects)) {
        for (size_t i = 0; i < list->size(); ++i) {
            TrackNode node;
            TrackJsonReader sub = in.Element((*list)[i], "objects", i);
            if (!reader.Read(sub, node)) continue;
            // Only the object's own z is tested, not its size. The object is added even when it
            // fails, which does no harm because any error drops the whole piece below.
            if (std::abs(node.position.z) > half)
                sub.Error("z", "must lie within the piece (-" + std::to_string(half) + " to " +
                                   std::to_string(half) + ")");
            piece.objects.push_back(std::move(node));
        }
    }
    if (const nlohmann::json* list = in.Array("coins", kMaxCoinRows)) {
        for (size_t i = 0; i < list->size(); ++i) {
            TrackCoinRow row;
            TrackJsonReader sub = in.Element((*list)[i], "coins", i);
            if (!ReadCoinRow(sub, row)) continue;
            // The place of the last coin: z -10, spacing 2 and count 6 give -10 + 2 * 5 = 0.
            // Spacing is at least 0.5, so the last coin is never behind the first, and testing the
            // first against the near end and the last against the far end covers the row.
            const float last = row.z + row.spacing * static_cast<float>(row.count - 1);
            if (row.z < -half || last > half) sub.Error("z", "the row must lie within the piece");
            if (!FindPrefab(row.prefab)) sub.Error("prefab", "unknown prefab \"" + row.prefab + "\"");
            piece.coins.push_back(row);
        }
    }
    // A piece is all or nothing, unlike the prefab file: one error anywhere in it keeps it out of
    // `pieces`, and scenes that name its code are then rejected too.
    if (errors.size() != before) return false;
    // The first piece with a code stays and later ones are refused, which keeps FindPiece
    // unambiguous.
    if (FindPiece(info.codeTerrain)) {
        errors.push_back(
            {file, "code", "piece code \"" + info.codeTerrain + "\" is used by another file too"});
        return false;
    }
    pieces.push_back(std::move(piece));
    return true;
}

const TrackPiece* TrackLibrary::FindPiece(std::string_view code) const {
    for (const auto& p : pieces)
        if (p.info->codeTerrain == code) return &p;
    return nullptr;
}

// --- Scenes

bool TrackLibrary::ParseScenes(std::string_view text, const std::string& file) {
    nlohmann::json root;
    if (!ParseJson(text, file, errors, root)) return false;
    const size_t before = errors.size();
    TrackJsonReader in(root, file, "", errors);
    if (!in.ExpectObject()) return false;
    in.KnownKeys({"scenes"});
    const nlohmann::json* list = in.Array("scenes", 64);
    if (!list) {
        in.Require("scenes");
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        TrackJsonReader sub = in.Element((*list)[i], "scenes", i);
        // Counted per scene, so that a faulty scene is left out without taking the sound ones with
        // it.
        const size_t sceneErrors = errors.size();
        if (!sub.ExpectObject()) continue;
        sub.KnownKeys({"name", "kind", "codes"});
        TrackScene scene;
        sub.Require("name");
        sub.String("name", scene.name);
        std::string kind;
        if (sub.Require("kind") && sub.String("kind", kind)) {
            if (kind == "bonus")
                scene.bonus = true;
            else if (kind != "normal")
                sub.Error("kind", "must be \"normal\" or \"bonus\"");
        }
        if (sub.Require("codes")) sub.StringList("codes", scene.codes, 300, 3);
        for (size_t k = 0; k < scene.codes.size(); ++k)
            if (!FindPiece(scene.codes[k]))
                sub.Error("codes[" + std::to_string(k) + "]",
                          "no valid piece has code \"" + scene.codes[k] + "\"");
        // The Has test avoids a second message when "codes" is absent, which Require has already
        // reported.
        if (scene.codes.size() < kMinSceneLength && sub.Has("codes"))
            sub.Error("codes", "must hold at least " + std::to_string(kMinSceneLength) + " codes");
        if (errors.size() == sceneErrors) scenes.push_back(std::move(scene));
    }
    return errors.size() == before;
}

// Gives indices into `scenes`, in list order, not the scenes themselves. They stay right while
// scenes are only appended, as AddFallback does.
std::vector<int> TrackLibrary::NormalScenes() const {
    std::vector<int> out;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (!scenes[i].bonus) out.push_back(static_cast<int>(i));
    return out;
}

std::vector<int> TrackLibrary::BonusScenes() const {
    std::vector<int> out;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].bonus) out.push_back(static_cast<int>(i));
    return out;
}

// --- Checks across files

void TrackLibrary::Validate() {
    // What is found here is only reported: neither the scene nor the piece is removed.
    for (size_t s = 0; s < scenes.size(); ++s) {
        const TrackScene& scene = scenes[s];
        for (const auto& code : scene.codes) {
            const TrackPiece* piece = FindPiece(code);
            if (!piece) continue;
            const auto& subs = piece->info->listTerrainRan;
            for (size_t i = 0; i < subs.size(); ++i)
                if (std::find(scene.codes.begin(), scene.codes.end(), subs[i]) == scene.codes.end())
                    errors.push_back({piece->file, "substitutes[" + std::to_string(i) + "]",
                                      "\"" + subs[i] + "\" is not in scene \"" + scene.name +
                                          "\", so it can never stand in there"});
        }
    }
    // Runs before the fallback is added, so only scenes read from data are examined.
    ValidateSubstituteReach();
    if (NormalScenes().empty() || BonusScenes().empty()) {
        errors.push_back({"track/scenes.json", "scenes",
                          "needs at least one normal and one bonus scene; using the built-in plain road"});
        AddFallback();
    }
}

// Tells whether the substitute has a place in the scene far enough from place k. With 10 codes, k
// = 2 and ahead = 3, places 2 to 4 are ruled out as ahead, and 1 and 0 as one and two behind; a
// substitute at any of 5 to 9 will do.
bool TrackLibrary::SubstituteCanStandIn(const std::vector<std::string>& codes, size_t k,
                                        std::string_view substitute, int ahead) {
    const size_t n = codes.size();
    // Raised to at least 1 before the cast, since a negative int would become a huge size_t. A
    // window of 1 rules out just place k itself.
    const size_t window = static_cast<size_t>(std::max(ahead, 1));
    for (size_t p = 0; p < n; ++p) {
        if (codes[p] != substitute) continue;
        if (p >= k && p < k + window) continue;
        // Behind k, wrapping round the scene's end as the laying does.
        const size_t behind = (k + n - p) % n;
        // Adding n before subtracting p keeps the unsigned sum from dropping below zero: k = 1, p
        // = 9 and n = 10 give a distance of 2. Zero means place k itself, which the test above has
        // already dealt with.
        if (behind >= 1 && behind < window) continue;
        return true;
    }
    return false;
}

void TrackLibrary::ValidateSubstituteReach() {
    for (const TrackScene& scene : scenes) {
        // Bonus scenes are checked with a window one piece wider.
        const int ahead = kPiecesAhead + (scene.bonus ? 1 : 0);
        const auto& codes = scene.codes;
        for (size_t k = 0; k < codes.size(); ++k) {
            const TrackPiece* piece = FindPiece(codes[k]);
            if (!piece || piece->info->percentRan <= 0) continue;
            // Reported once, at the piece's first place, when no place of it can take it.
            if (std::find(codes.begin(), codes.end(), codes[k]) - codes.begin() != static_cast<long>(k))
                continue;
            const auto& subs = piece->info->listTerrainRan;
            for (size_t i = 0; i < subs.size(); ++i) {
                if (std::find(codes.begin(), codes.end(), subs[i]) == codes.end())
                    continue;  // reported above
                // One good place is enough: if the piece stands at places 2 and 9 and the
                // substitute fits at 9 only, nothing is reported.
                bool reached = false;
                for (size_t at = 0; at < codes.size() && !reached; ++at)
                    reached = codes[at] == codes[k] && SubstituteCanStandIn(codes, at, subs[i], ahead);
                if (!reached)
                    errors.push_back(
                        {piece->file, "substitutes[" + std::to_string(i) + "]",
                         "\"" + subs[i] + "\" can never stand in for it in scene \"" + scene.name +
                             "\": its places there are on show or about to be whenever this piece "
                             "is laid"});
            }
        }
    }
}

void TrackLibrary::AddFallback() {
    // A plain road with nothing on it: the game still runs when the library is broken.
    usedFallback = true;
    // A loaded piece that already has this code is used as it is, since codes must stay unique.
    if (!FindPiece("Z00")) {
        TrackPiece plain;
        plain.file = "(built in)";
        plain.info->codeTerrain = "Z00";
        plain.info->lengthTerrain = 60;
        pieces.push_back(std::move(plain));
    }
    // Repeated up to the minimum that ParseScenes demands, so the built-in scenes are as long as
    // the shortest one a file may hold.
    const std::vector<std::string> codes(kMinSceneLength, "Z00");
    // Only the missing kind is added, so loaded scenes of the other kind stay in use and keep
    // their indices.
    if (NormalScenes().empty()) scenes.push_back({"Plain road", false, codes});
    if (BonusScenes().empty()) scenes.push_back({"Plain bonus road", true, codes});
}

}  // namespace zd
