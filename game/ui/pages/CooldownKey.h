#pragma once
// The free-keys dialog: a key or two for a rewarded video, once per waiting period.

#include "game/ui/pages/CooldownReward.h"

namespace zd {

class CooldownKey : public eng::Behaviour<CooldownKey, CooldownReward> {
public:
    const Kind& Reward() const override {
        static const Kind kKind{"GetKey", "Key", &AllLanguages::menuGetKeys, &AllLanguages::menuNoteKeys};
        return kKind;
    }
};

}  // namespace zd
