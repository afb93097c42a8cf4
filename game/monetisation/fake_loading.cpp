/*
 * Drives the start-up bar by frame time and hands over once.
 */
#include "game/monetisation/fake_loading.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/monetisation/preloadingscene.h"

namespace zd {

void fake_loading::OnFrame() {
    if (finished_) return;
    elapsed_ += eng::Time::Delta();
    // At 3.5 of 7 seconds the fill is 0.5; the cap absorbs the last frame's overshoot.
    if (eng::Image* image = radial.Get()) image->fillAmount = std::min(1.0f, elapsed_ / timeToLoad);
    if (elapsed_ <= timeToLoad) return;
    finished_ = true;
    if (auto* scene = preloader ? preloader->GetComponent<preloadingscene>() : nullptr) scene->now_start();
}

}  // namespace zd
