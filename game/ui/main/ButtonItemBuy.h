#pragma once
// An in-run button that spends one bought head start ("headStart": a hoverbike ride) or score
// booster ("scoreBooster") during play. The main page makes these from a template; each has a
// child "Number" with the count left and an animation state machine ("TriOpen", "TriClose").
// During the first-run guide only the head start works, and only at the guide's step 5, where
// pressing it ends the guide.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace zd {

class ButtonItemBuy : public eng::Behaviour<ButtonItemBuy> {
public:
    static constexpr const char* kHeadStart = "headStart";
    static constexpr const char* kScoreBooster = "scoreBooster";
    static constexpr int kGuideStep = 5;
    static constexpr float kRemoveGuideSeconds = 1.0f;
    static constexpr float kHideChallengeSeconds = 2.0f;

    std::string codeItem;

    void ClickButton();
    // Pushes the other in-run buttons off the column.
    void AddForeDown();

    // "ClickButton", "AddForeDown".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void UseHeadStart();
    void UseScoreBooster();
    void EndGuideAtStep5();
    // Shows the count left and closes the button once none is left.
    void SpendOne(int& total);
    void RemoveGuide();
};

}  // namespace zd
