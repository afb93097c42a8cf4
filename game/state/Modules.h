#pragma once
// Modules: the game's shared state. Every script of the main scene reads and writes these
// members directly, on the main thread; there is no other shared state. The members, their
// types and their starting values are listed once, in ModulesMembers.inc.
//
// Scene references start empty and are set when the main scene is created; a reader checks
// them before use (a Ref is empty once its target is gone). A scene object may carry a
// Modules component, which holds nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/device/LocalDateTime.h"
#include "game/state/GameSettings.h"

namespace eng {
struct Sprite;
struct AudioClip;
class SoundPlayer;
class Text;
}  // namespace eng

namespace zd {

namespace kinds {
// The game status; every per-frame script checks it.
enum StatusGame : int {
    menu = 0,
    start = 1,
    play = 2,
    pause = 3,
    flyScene = 4,
    over = 5,
    bonusEffect = 6,
    stop = 7,
};

// Kinds of collectable and usable things. (Modules::listIconItem holds the item panels' icons
// in the power-ups' own order: hoverboard, sneakers, magnet, jetpack, multiplier, hoverbike.)
enum TypeItems : int {
    coin = 0,
    key = 1,
    sneaker = 2,
    magnet = 3,
    jetpack = 4,
    trampoline = 5,
    xpoint = 6,
    hoverboard = 7,
    scoreBooster = 8,
    headStart = 9,
    mysteryBox = 10,
    hoverbike = 11,
    balloon = 12,
    missions = 13,
    challenge = 14,
    nextGate = 15,
    roadBonus = 16,
    boxBonus = 17,
    startTunner = 18,
    endTunner = 19,
};
}  // namespace kinds
// Read as StatusGame::play and TypeItems::magnet; the enumerators stay out of namespace zd.
using kinds::StatusGame;
using kinds::TypeItems;

// The status's name as the code spells it ("bonusEffect"); "unknown" outside the enumeration.
const char* StatusGameName(StatusGame status);

using StringList = std::vector<std::string>;
using FloatList = std::vector<float>;
using IntList = std::vector<int>;
using SpritePtr = std::shared_ptr<eng::Sprite>;
using ClipPtr = std::shared_ptr<const eng::AudioClip>;
using ObjectRef = eng::Ref<eng::SceneObject>;
using TextRef = eng::Ref<eng::Text>;

// A mission item kind: its icon on the panels and its model on the track.
struct ListMissionsClass {
    SpritePtr icon;
    ObjectRef model;
    ListMissionsClass() = default;
    ListMissionsClass(SpritePtr iconInput, ObjectRef modelInput)
        : icon(std::move(iconInput)), model(modelInput) {}
};

// A challenge letter and the track model that shows it.
struct ListChallengeClass {
    std::string value;
    ObjectRef model;
    ListChallengeClass() = default;
    ListChallengeClass(std::string valueInput, ObjectRef modelInput)
        : value(std::move(valueInput)), model(modelInput) {}
};

struct Modules : eng::Behaviour<Modules> {
#define ZD_VALUE(type, name, initial) static inline type name = initial;
#define ZD_RUN(type, name, initial) ZD_VALUE(type, name, initial)
#define ZD_SCENE(type, name) static inline type name{};
#include "game/state/ModulesMembers.inc"
#undef ZD_VALUE
#undef ZD_RUN
#undef ZD_SCENE

    // The plain members' starting values, worked out when asked, for code that wants one
    // whatever the member holds now (the autopilot's defaults): Modules::Initial::speedGame().
    struct Initial {
#define ZD_VALUE(type, name, initial) \
    static type name() {              \
        return initial;               \
    }
#define ZD_RUN(type, name, initial) ZD_VALUE(type, name, initial)
#define ZD_SCENE(type, name)
#include "game/state/ModulesMembers.inc"
#undef ZD_VALUE
#undef ZD_RUN
#undef ZD_SCENE
    };

    // Every member back to its starting value, scene references emptied. The game never does
    // this as a whole; tests and a restart of the headless program do.
    static void ResetToInitialValues();
    // The members a run reset puts back (ZD_RUN in the table) to their starting values: the
    // values ResetGame sets before it tidies the scene.
    static void ResetRunValues();

    // --- The game status
    // Every move of statusGame goes through here, `by` naming the mover ("Modules::ResetGame");
    // a debug build logs each change in one line: "STATUS: play -> over (by)".
    static void SetStatusGame(StatusGame status, std::string_view by);

    // --- Run lifecycle
    static void ResetGame();
    static void RebornGame();
    // Obstacles and items within rangeReborn x speedGame of the point go (reset and hidden), so
    // a run that starts or revives there does not crash at once; gates, tunnel ends and
    // obstacles marked to stay are left where they are.
    static void ClearAroundRunner(eng::Vec3 center);
    // False, changing nothing, when the player has too few keys for this revive.
    static bool HandleReborn();
    static void ReBornGameAfterVid();
    static void ShowBonusFirst();
    static void HandleGameOver();
    static void RewardKeysSkis();
    static void UpdateIndexRunTerrain();

    // --- Saved progress
    static void LoadDataSave();
    static void SaveSettingValue();
    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveBonusChallenge();
    static void SaveNetworkNameRoom();
    // The player's name on the boards (fbName), chosen in the settings: cleaned, at most
    // kPlayerNameLength characters, saved under "NetworkNamePlay". An empty name changes nothing.
    static constexpr size_t kPlayerNameLength = 24;
    static std::string CleanPlayerName(std::string_view name);
    static void SavePlayerName(std::string_view name);
    static void SaveBonusWinFirst();
    // The current local moment under firstSave + "Year", "Month", ... "Second".
    static void SaveNewDateTime(std::string_view firstSave);
    // The moment saved under firstSave; each missing part is taken from the current moment.
    static eng::LocalDateTime LoadOldDateTime(std::string_view firstSave);

    // --- Item panels and messages
    static void SetPanelShowItem(TypeItems codeItem, SpritePtr icon);
    static void ShowPanelEffectAddPoint(int pointAdd, eng::Vec3 location, eng::SceneObject* parent,
                                        float timeDestroy);
    static void ShowMessageBonusRoad(int typeMessage);
    // typeMessage 0 is a win, 1 a loss.
    static void ShowMessageWinLose(int typeMessage, std::string_view textTitle, int valueBonus);

    // --- Scene and sound helpers
    // The duration range of a power-up in seconds, after its upgrades.
    static eng::Vec2 GetTimeItemUse(TypeItems codeItem);
    // Physics steps in that many seconds, rounded up.
    static int SecondsToTimePerFrame(int seconds);
    static int SecondsToTimePerFrame(int seconds, float stepLength);
    // Digits only, no validation, 32-bit wrap-around; a leading "-" negates.
    static int IntParseFast(std::string_view value);
    static eng::SceneObject* GetChildGameObject(eng::SceneObject* obj, std::string_view name);
    static eng::SceneObject* SetModelUseItem(eng::SceneObject* tran, std::string_view codeBody,
                                             eng::SceneObject* itemAdd, std::string_view nameItem,
                                             bool autoScale);
    static void RemoveModelUseItem(eng::SceneObject* tran, std::string_view nameItem);
    static eng::SceneObject* HideModelUseItem(eng::SceneObject* tran, std::string_view nameItem);
    static void SetLayer(eng::SceneObject* parent, std::string_view layerName, bool includeChildren);
    static void UpdateValueSensitivity();
    static void SetAllowHoverbike(bool valueSet);
    static void PlayAudioClipFree(const ClipPtr& audio, bool typeCoin = false);
    static void PlayAudioClipLoop(const ClipPtr& audio, eng::SceneObject* tran);

    // --- Missions and challenges
    static void ResetMissions();
    static void ResetChallenge();
    // The accepted challenge changed (accepted anew, cancelled, completed): its reward is
    // drawn again at the next ResetChallenge.
    static void ForgetBonusChallenge();
    static void UpdateValueMissions();
    static void UpdateValueChallenge();
    // pointShow is not used.
    static void BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus,
                                       eng::Vec3 pointShow = eng::Vec3(0.0f));
    // The runner picked up a mission item.
    static void CollectItemMissions();
    // The runner picked up a letter placed when `indexText` letters had been collected.
    static void CollectItemChallenge(std::string_view valueText, int indexText);
    // The in-run buy buttons again, after the head starts or score boosters in stock changed.
    static void RebuildButtonItemBuys();
};

}  // namespace zd
