#pragma once
// The counting effect of the resume countdown. Its animation, running in real time, calls
// UpdateValueCount once per step; at 0 the game's clock runs again, the countdown dialog
// hides and the effect goes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class UpdateCountTime : public eng::Behaviour<UpdateCountTime> {
public:
    ObjectRef parentMe;  // the countdown dialog
    int timeBegin = 3;   // the number shown

    void UpdateValueCount();

    void OnStart() override;
    // "UpdateValueCount".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void ShowValue();
    TextRef text_;
};

}  // namespace zd
