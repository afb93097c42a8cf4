#pragma once
// Lays and moves the track. The runner stays at z = 0; every frame, after all other frame
// updates, the shown pieces slide toward it, the piece far enough behind is recycled and the
// next piece of the current scene is laid at the far end. The same step counts the score.
// Also: the speed ramps, the bonus-road scene laid backwards and its reversal, the death
// slide, the best-score pop-up, and where the track may be resumed after a run.
// Lives on the main camera object; every piece is a pooled clone (CreatePoolTerrains).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
struct Sprite;
}

namespace zd {

class CreatePoolTerrains;
class TerrainInformation;

class TerrainController : public eng::Behaviour<TerrainController> {
public:
    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4, originMaxShowBack = 4;
    int runFront = 1;  // 1 normal, -1 reversed (the start of a bonus scene)
    std::vector<eng::Ref<eng::SceneObject>> listShowTerrain;  // on show, oldest first
    int runCodeTerrain = 0;                                   // scene position of the next piece to lay
    float pointCodeTerrain = 0;                               // z of the first piece when none is shown
    std::string listCodeTerrain;  // ";"-joined codes: replayed on laying, or the shown ones
    float numEditSpeed = 0.75f;   // replaced by 35 before the first frame
    float pointBySpeed = 1;
    float timeChangeSpeed = 3;
    float destanShowMore = 15;
    eng::Ref<eng::SceneObject> effectAvatar;         // the best-score pop-up template
    eng::Ref<eng::SceneObject> containEffectAvatar;  // its parent
    eng::Ref<CreatePoolTerrains> poolTerrains;
    float oldSpeedGame = 1;
    int oldIndexScenesNow = -1;
    float pointFirst = 0;
    float distanEffect = 3;
    float speedEffect = 0.25f;
    float oldTimeEffect = 0;
    // How far the track has moved under the runner since the scene began (replays report it).
    double distanceRun = 0;

    // Lays the track at the saved position.
    void ResetTerrain();
    // Replaces the shown track by a normal scene; -1 picks one.
    void SetNewScene(int indexScene);
    // Replaces the shown track by a random bonus-road scene laid backwards.
    void SetBonusScene();
    // (scene, position to lay first or -1, depth of that piece or 0, ground height); leaves
    // the codes of the shown pieces in listCodeTerrain.
    eng::Vec4 GetPointRunTerrain();

    void AddNewTerrain(bool handleSafe);
    void GetListCodeTerrainNow();
    void UpdateSpeedMap();
    void UpdateSpeedBack();
    void CreateEffectAvatar(std::shared_ptr<eng::Sprite> image, std::string_view text);

    // The track of that world (also while its object is hidden), or nullptr.
    static TerrainController* In(const eng::World& world);

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    void EnsureReady();
    TerrainInformation* InfoOf(const eng::Ref<eng::SceneObject>& piece) const;
    float LengthOf(const eng::Ref<eng::SceneObject>& piece) const;
    static float DepthOf(const eng::Ref<eng::SceneObject>& piece);
    const std::vector<eng::Ref<eng::SceneObject>>* SceneClones(int scene) const;
    bool IsNormalScene(int scene) const;
    int DrawOtherNormalScene(int previous) const;
    void CheckSavedPosition();
    void HideAllShown();
    void ReverseBonusRun(bool handleSafe);
    eng::SceneObject* ChooseSubstitute(const std::vector<eng::Ref<eng::SceneObject>>& clones, int k);
    void DeathSlide();
    void MoveAndRecycle(float step);
    void CountScore(float step);
    bool ready_ = false;
};

}  // namespace zd
