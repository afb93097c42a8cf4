#pragma once
// A pop-up panel that plays its opening animation when it appears and removes itself a
// moment later.

#include "engine/core/Component.h"

namespace zd {

class RunEffectPanel : public eng::Behaviour<RunEffectPanel> {
public:
    bool startOpen = true;
    float timeRun = 1.1f;

    void CallClose();

    void OnStart() override;
    // "CallClose".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
