#pragma once
// The frame-rate display and the debug text panel, off by default. One switch for the whole
// program (F3 on the desktop, a command-line flag): while it is on, the overlay's canvas shows
// the frame rate (averaged over a quarter second of real time, so a paused game still counts)
// and a panel with the game's state and the last lines of the log.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace zd {

class DebugOverlay : public eng::Behaviour<DebugOverlay> {
public:
    eng::Ref<eng::SceneObject> canvas;  // shown while the overlay is on
    eng::Ref<eng::Text> textFrameRate;
    eng::Ref<eng::Text> textDebug;
    int logLines = 6;
    // The first line of the panel: what the game is doing now (the scene that builds the
    // overlay knows the game; the overlay only shows it).
    std::function<std::string()> describe;

    static void SetEnabled(bool on);
    static void Toggle();
    static bool Enabled();

    void OnFrame() override;

    // "60 FPS  16.7 ms" for frames averaging that many seconds.
    static std::string FrameRateText(float averageSeconds);

private:
    void Refresh();

    float sampleTime_ = 0;
    int sampleFrames_ = 0;
};

}  // namespace zd
