#pragma once
// The save-me offer after a crash: a three-second countdown, counted in physics steps so it
// lasts the same at any frame rate, during which the player may revive with keys. Without
// enough keys the revive button brings up the video panel instead (a rewarded video revives
// for free), or the buy-keys dialog when no video is ready; letting the time run out, tapping
// outside the box or going home ends the run.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace eng {
class Image;
}

namespace zd {

class MessageSaveMe : public eng::Behaviour<MessageSaveMe> {
public:
    ObjectRef Show_VidPanelNotEnough_Keys;  // offers a video when the keys are short
    eng::Ref<eng::Image> iconCooldown;      // radial countdown, full to empty
    TextRef textKey;                        // keys this revive costs
    TextRef totalTextKey;                   // keys the player has
    int timeCooldown = 3;                   // seconds
    bool mesShow = false;                   // the countdown is running
    int totalTime = 0;                      // countdown length in physics steps
    int tunTime = 0;                        // steps counted so far
    ObjectRef butShareVideo;
    TextRef textSaveMe, textButUpVideo;

    void StartShowMessage();
    void ButtonSaveMeClick();
    void PanelOutsideClick();
    void GoHome();
    // The run was left for the menu: the offer and its video panel close without ending it.
    void CloseWithRun();
    // The countdown runs and the player has not chosen yet.
    bool OfferOpen() const;

    void OnPhysicsStep() override;
    // "StartShowMessage", "ButtonSaveMeClick", "PanelOutsideClick", "GoHome".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void OfferAnotherWay();
};

}  // namespace zd
