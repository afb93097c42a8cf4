#pragma once
// Fires an idle animation at random intervals while the main page is on screen. The schedule
// runs on while the page is away, so the animation resumes at once when it comes back.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class StateMachine;
}

namespace zd {

class CallAniRandom : public eng::Behaviour<CallAniRandom> {
public:
    eng::Ref<eng::StateMachine> myAnimator;
    std::string nameTrigger = "TriPlay";
    eng::Vec2 timeRandom{1, 5};  // shortest and longest wait, seconds

    void PlayAnimation();

    void OnStart() override;

private:
    void ScheduleNext();
};

}  // namespace zd
