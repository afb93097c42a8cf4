#pragma once
// When the menu, back after a run, offers the rating prompt: on every few returns, and never
// again once the player has pressed the dialog's rate button. A prompt after each run would
// stand between the player and the next run.

#include "engine/core/Component.h"

namespace zd::scene {

class RatePromptPacer : public eng::Behaviour<RatePromptPacer> {
public:
    int everyReturns = 3;

    // "OfferRatePrompt", sent when the menu has settled after a run.
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    int returns_ = 0;
};

}  // namespace zd::scene
