#pragma once
// The start-up loading bar: fills its radial picture over `timeToLoad` seconds of frame time,
// then tells the start-up scene to put the main scene in place.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/state/Modules.h"

namespace zd {

class fake_loading : public eng::Behaviour<fake_loading> {
public:
    float timeToLoad = 7;
    eng::Ref<eng::Image> radial;
    ObjectRef preloader;  // the object with preloadingscene

    float Elapsed() const { return elapsed_; }
    void OnFrame() override;

private:
    float elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace zd
