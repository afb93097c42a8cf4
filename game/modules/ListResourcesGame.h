#pragma once
// On the main scene: hands the scene's sprites, sound clips and sound players to Modules (and
// the language flags to AllLanguages) before the first frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class ListResourcesGame : public eng::Behaviour<ListResourcesGame> {
public:
    std::vector<SpritePtr> listIconLang;
    std::vector<SpritePtr> listIconItem;
    std::vector<SpritePtr> listIconBonus;
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    SpritePtr iconHeadStart;
    SpritePtr iconScoreBooster;
    SpritePtr iconAvatarNull;
    TextRef textWaitAMoment;
    std::vector<eng::Ref<eng::SoundPlayer>> audioSource;

    ClipPtr audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox, audioSwipeMove,
        audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie, audioSurprise,
        audioShowMessage, audioRocket, audioCable, audioTrapoline, audioBrokenGlass, audioParReborn,
        audioParColSkis, audioBonusText, audioEatBonusBox, audioPoStart, audioPoNear, audioPoFar,
        audioPowerEnd;

    void OnStart() override;
};

}  // namespace zd
