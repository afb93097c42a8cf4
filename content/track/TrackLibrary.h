#pragma once
// Our piece library: the obstacle and item prefabs, the track pieces and the track scenes,
// read from the JSON files under content/track/ and checked on load. Every problem is a
// TrackError naming the file and the field, logged as one "TRACK: " line; a file or entry
// with a problem is left out, and a library left without a normal or a bonus-road scene
// falls back to a plain built-in road so the game still runs.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/track/TrackError.h"
#include "content/track/TrackNode.h"
#include "content/track/TrackPiece.h"

namespace zd {

class TrackLibrary {
public:
    static constexpr size_t kMaxFileBytes = 1 << 20;
    static constexpr int kMaxDepth = 12;
    static constexpr size_t kMaxChildren = 200;
    static constexpr size_t kMaxObjects = 400;
    static constexpr size_t kMaxCoinRows = 100;
    // A scene must outlast what is on show at once (five pieces at the start of a bonus road).
    static constexpr size_t kMinSceneLength = 6;
    // Pieces the track controller has laid ahead (its maxShowTerrainFront); on a bonus road
    // one more. A substitute is searched for outside them and outside those still on show.
    static constexpr int kPiecesAhead = 4;

    std::vector<TrackNode> prefabs;
    std::vector<TrackPiece> pieces;
    std::vector<TrackScene> scenes;
    std::vector<TrackError> errors;
    bool usedFallback = false;

    // Reads contentDir/track/prefabs.json, every contentDir/track/pieces/*.json (in name
    // order) and contentDir/track/scenes.json, then checks them together.
    static TrackLibrary Load(const std::filesystem::path& contentDir);

    // The parts of Load, for one text each; `file` names it in errors. Each returns false
    // when the text was rejected (whole or in part).
    bool ParsePrefabs(std::string_view text, const std::string& file);
    bool ParsePiece(std::string_view text, const std::string& file);
    bool ParseScenes(std::string_view text, const std::string& file);
    // Cross-checks: scene codes name pieces, substitutes can stand in, a normal and a bonus
    // scene exist (else the built-in road is added).
    void Validate();
    // Part of Validate: every substitute of a scene can be chosen somewhere in it.
    void ValidateSubstituteReach();

    const TrackNode* FindPrefab(std::string_view name) const;
    const TrackPiece* FindPiece(std::string_view code) const;

    // Whether the track controller, laying place k of a scene of these codes with `ahead`
    // pieces laid ahead, could find a clone of `substitute` to stand in: a place of that code
    // outside k to k + ahead - 1 (laid or about to be) and outside the ahead - 1 places before
    // k (still on show).
    static bool SubstituteCanStandIn(const std::vector<std::string>& codes, size_t k,
                                     std::string_view substitute, int ahead);
    std::vector<int> NormalScenes() const;
    std::vector<int> BonusScenes() const;

    // Every error not logged yet as a "TRACK: " line through eng::Log (Load logs its own).
    void LogErrors();

private:
    void AddFallback();
    size_t logged_ = 0;
};

}  // namespace zd
