#pragma once
// Sends the level-complete event for the level a finished run completed (the results page
// carries it; the run's end calls push_level_complete_data).

#include "engine/core/Component.h"

namespace zd {

class level_complete_analytics : public eng::Behaviour<level_complete_analytics> {
public:
    void push_level_complete_data(int level);
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
