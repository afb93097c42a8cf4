#pragma once
// A rewarded-video offer: a button (or a panel with one) that asks for a rewarded video and
// grants what it is configured for once the video was watched to the end: double the run's
// coins, a revive, or a coin gift. The offer is on view only while the service has a rewarded
// video ready; while its video plays, and whenever none is ready, it is hidden, and it comes
// back when a video was skipped or failed.
//
// The component sits on a holder object that stays shown; `offer` (a child, usually the
// button) is what appears and disappears. Without an `offer` the holder itself is shown or
// hidden when it starts and whenever it is shown, and then stays as it was left.

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class reward_video_interface : public eng::Behaviour<reward_video_interface> {
public:
    static constexpr int kPanelCoins = 500;

    TextRef HeaderCoinText_LevelComplete;  // the coins owned, after a coin gift
    bool is_double_coins = false;
    bool is_any_panel_to_enable = false;
    bool IsVidForLife = false;
    ObjectRef PanelToOff;  // hidden when the revive or the coin gift is granted
    bool random_coins_or_not = false;
    int random_range_start = 0, random_range_end = 0;
    ObjectRef panel_to_enable_for_reward;
    TextRef coins_text;  // the random gift
    ObjectRef ads_obj;
    ObjectRef offer;  // shown only while a rewarded video is ready

    // The reward this offer asks for, as the request carries it ("DoubleCoins", "Life",
    // "Coins").
    const char* RewardKind() const;

    void double_coins_pressed();
    void CompleteMethod(bool completed);
    void panel_close_button();
    // Shows or hides the offer by whether a rewarded video is ready now.
    void RefreshAvailability();

    void OnStart() override;
    void OnShow() override;
    void OnFrame() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    class kiru_ads* Ads();
    bool PayCoinGift();
    bool waiting_ = false;  // our video is playing
};

}  // namespace zd
