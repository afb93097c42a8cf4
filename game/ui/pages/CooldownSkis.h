#pragma once
// The free-hoverboard dialog: hoverboards for a rewarded video, once per waiting period.

#include "game/ui/pages/CooldownReward.h"

namespace zd {

class CooldownSkis : public eng::Behaviour<CooldownSkis, CooldownReward> {
public:
    const Kind& Reward() const override {
        static const Kind kKind{"GetSkis", "Skis", &AllLanguages::menuGetHoverboard,
                                &AllLanguages::menuNoteHoverboard};
        return kKind;
    }
};

}  // namespace zd
