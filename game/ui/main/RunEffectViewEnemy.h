#pragma once
// The opponent view of an online race: a banner that announces the outcome once per race,
// counts race wins and pays a bonus when they reach 3, 10 and 30, then stops the run on a win
// and hands over to the online result dialog.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace eng {
class Image;
}

namespace zd {

class RunEffectViewEnemy : public eng::Behaviour<RunEffectViewEnemy> {
public:
    // Wins counted toward the bonus stop here.
    static constexpr int kMaxCountedWins = 100;

    TextRef textMessage;
    eng::Color colorWin{0, 1, 0, 1};
    eng::Color colorLose{1, 0, 0, 1};
    ClipPtr audioEffect;
    eng::Ref<eng::Image> avatarEnemy;
    eng::Ref<eng::Image> imageCheck;
    ObjectRef imageLoading;
    bool statusRun = false;  // the outcome of this race has been shown
    ObjectRef modelResultOnline;
    bool mesWin = true;
    std::string stringTitle;
    int bonusCoins = 0;

    struct WinBonus {
        int coins = 0;  // 0: none
        int tier = 0;   // bonusWin after paying
        int wins = 0;   // the number in the title
    };
    // The bonus due when the wins reach `totalWin` with tiers up to `bonusWin` already paid.
    static WinBonus BonusFor(int totalWin, int bonusWin);

    void ResetView();
    void StartView(bool gameWin);
    void HideEffect();

    // "ResetView", "StartView" (bool), "HideEffect".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void SetTriggers(const char* fire, const char* clearA, const char* clearB);
    void CountWin();
};

}  // namespace zd
