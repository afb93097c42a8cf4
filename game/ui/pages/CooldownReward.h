#pragma once
// A free-reward dialog of the main page (CooldownKey, CooldownSkis): once per waiting period
// the player may watch a rewarded video for free keys or hoverboards. The bar fills as the
// period passes; when it is full the view button asks for a video, and the reward is paid
// when the video was watched to the end, which is also when the next period starts. A video
// skipped or failed leaves the period over and the button ready.
//
// The period is measured from a saved moment on the UTC clock (SavedMoment), so it goes on
// while the game is closed, and a clock set back restarts the wait without taking anything.
// The component is on the dialog's root, which is the object the video reports to.

#include <string_view>

#include "engine/core/Component.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

namespace eng {
class Image;
}

namespace zd {

class CooldownReward : public eng::Component {
public:
    // What tells the two dialogs apart.
    struct Kind {
        std::string_view prefix;      // of the saved moment
        std::string_view rewardKind;  // Modules::itemBonusViewAds
        const LanguageTable* title;
        const LanguageTable* note;
    };

    int secondsCooldown = 15;
    eng::Ref<eng::Image> runProgress;  // filled by the part of the period that has passed
    TextRef textNumMenu;
    ObjectRef messageBox;  // carries the open and close animation
    TextRef textTitle, textInfo, textStatus;
    ObjectRef buttonView;  // on view only while a rewarded video is ready

    virtual const Kind& Reward() const = 0;
    bool AllowClick() const { return allowClick; }

    void ShowMessageBox();
    void ButtonCloseClick();
    void ButtonViewAdsClick();
    void CallReward(bool finished);
    void UpdateTime();

    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void ShowViewButton();
    bool allowClick = false;
    bool waitingForVideo_ = false;
};

}  // namespace zd
