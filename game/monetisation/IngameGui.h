#pragma once
// The main interface's advertising side. For now only its count of finished runs, which the
// end of a run raises; its buttons, banner and advertisement calls arrive with the
// advertising and are reached by message meanwhile ("show_ads", "Show_Banner", "Hide_Banner").

#include "engine/core/Component.h"

namespace zd {

class IngameGui : public eng::Behaviour<IngameGui> {
public:
    // The number of the next level start to report; shared by every copy of the interface.
    static inline int level_start_count = 1;

    void OnStart() override;
};

}  // namespace zd
