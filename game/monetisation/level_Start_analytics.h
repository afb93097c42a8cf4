#pragma once
// Sends the level-start event when its object (the in-run display) is shown, once per level:
// only while "level_start_count" has not passed the current "level_number".

#include "engine/core/Component.h"

namespace zd {

class level_Start_analytics : public eng::Behaviour<level_Start_analytics> {
public:
    void OnShow() override;
};

}  // namespace zd
