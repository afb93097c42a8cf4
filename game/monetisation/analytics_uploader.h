#pragma once
// Lets the analytics service send what it holds, once a frame; on the persistent advertising
// object, so uploads carry on across scene loads.

#include "engine/core/Component.h"

namespace zd {

class analytics_uploader : public eng::Behaviour<analytics_uploader> {
public:
    void OnFrame() override;
};

}  // namespace zd
