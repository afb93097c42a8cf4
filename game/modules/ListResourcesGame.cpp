/*
 * Copies the asset lists, icons, clips and sound players held by one scene component into the
 * static fields of Modules, and the language flags into AllLanguages, so that code with no
 * reference to the component can reach them. The static helpers then read those fields:
 * PlayAudioClipFree walks audioSource for an idle player, and the mission code looks up icons in
 * listMissions and listIconBonus by index. OnStart also writes the localised wait text and sets
 * the frame pacing. Code that reads the fields before OnStart sees whatever they held earlier.
 */
#include "game/modules/ListResourcesGame.h"

#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/CurrentLanguage.h"

namespace zd {

void ListResourcesGame::OnStart() {
    AllLanguages::listIconLang = listIconLang;
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    Modules::audioSource = audioSource;

    Modules::audioBackgrond = audioBackgrond;
    Modules::audioRoadBonus = audioRoadBonus;
    Modules::audioButton = audioButton;
    Modules::audioTapPlay = audioTapPlay;
    Modules::audioOpenBox = audioOpenBox;
    Modules::audioSwipeMove = audioSwipeMove;
    Modules::audioSwipeUp = audioSwipeUp;
    Modules::audioSwipeDown = audioSwipeDown;
    Modules::audioUpSkis = audioUpSkis;
    Modules::audioCollider = audioCollider;
    Modules::audioColliderDie = audioColliderDie;
    Modules::audioSurprise = audioSurprise;
    Modules::audioShowMessage = audioShowMessage;
    Modules::audioRocket = audioRocket;
    Modules::audioCable = audioCable;
    Modules::audioTrapoline = audioTrapoline;
    Modules::audioBrokenGlass = audioBrokenGlass;
    Modules::audioParReborn = audioParReborn;
    Modules::audioParColSkis = audioParColSkis;
    Modules::audioBonusText = audioBonusText;
    Modules::audioEatBonusBox = audioEatBonusBox;
    Modules::audioPoStart = audioPoStart;
    Modules::audioPoNear = audioPoNear;
    Modules::audioPoFar = audioPoFar;
    Modules::audioPowerEnd = audioPowerEnd;

    // A reference that resolves to nothing skips just this text; the frame settings below still
    // apply.
    if (eng::Text* text = textWaitAMoment.Get()) {
        text->text = LocalText(AllLanguages::menuWaitMoment);
    }
    // The cap paces the frames, not the display's refresh.
    eng::Device::SetTargetFrameRate(60);
    eng::Device::SetVerticalSync(false);
}

}  // namespace zd
