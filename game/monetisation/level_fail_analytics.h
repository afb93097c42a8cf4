#pragma once
// Sends the level-fail event with the current "level_number" when its object (the save-me
// offer a crash opens) is shown.

#include "engine/core/Component.h"

namespace zd {

class level_fail_analytics : public eng::Behaviour<level_fail_analytics> {
public:
    void OnShow() override;
};

}  // namespace zd
