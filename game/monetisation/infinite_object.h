#pragma once
// The first object carrying it survives scene loads; later ones are left alone.

#include "engine/core/Component.h"

namespace zd {

class infinite_object : public eng::Behaviour<infinite_object> {
public:
    static inline bool kept = false;
    void OnCreate() override;
};

}  // namespace zd
