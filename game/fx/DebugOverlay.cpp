/*
 * Shows or hides the overlay's canvas to match one program-wide switch, and while it is on
 * averages frame times over short samples. When a sample is full, OnFrame formats the rate and
 * rebuilds the panel together, then starts a new one.
 */
#include "game/fx/DebugOverlay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace zd {

namespace {
bool gEnabled = false;
constexpr float kSampleSeconds = 0.25f;
}  // namespace

void DebugOverlay::SetEnabled(bool on) {
    gEnabled = on;
}

void DebugOverlay::Toggle() {
    gEnabled = !gEnabled;
}

bool DebugOverlay::Enabled() {
    return gEnabled;
}

std::string DebugOverlay::FrameRateText(float averageSeconds) {
    // Written as a negation so that NaN lands here too, along with zero and negatives, before the
    // division.
    if (!(averageSeconds > 0)) return "-- FPS";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.0f FPS  %.1f ms", std::round(1.0f / averageSeconds),
                  averageSeconds * 1000.0f);
    return buffer;
}

void DebugOverlay::OnFrame() {
    eng::SceneObject* shown = canvas.Get();
    if (!shown) return;
    // The sample restarts on each switch, so the first reading isn't mixed with frames from before
    // the overlay was hidden.
    if (shown->ShownSelf() != gEnabled) {
        shown->SetShown(gEnabled);
        sampleTime_ = 0;
        sampleFrames_ = 0;
    }
    if (!gEnabled) return;
    sampleTime_ += eng::Time::UnscaledDelta();
    ++sampleFrames_;
    if (sampleTime_ < kSampleSeconds) return;
    if (eng::Text* fps = textFrameRate.Get())
        fps->text = FrameRateText(sampleTime_ / static_cast<float>(sampleFrames_));
    Refresh();
    sampleTime_ = 0;
    sampleFrames_ = 0;
}

void DebugOverlay::Refresh() {
    eng::Text* panel = textDebug.Get();
    if (!panel) return;
    char screen[48];
    std::snprintf(screen, sizeof screen, "screen %dx%d", eng::Input::ScreenWidth(),
                  eng::Input::ScreenHeight());
    std::string text = describe ? describe() + "\n" + screen : std::string(screen);
    const std::vector<std::string> recent = eng::Log::Recent();
    // With 10 recent lines and logLines at 6, first is 4; with no more lines than logLines, all
    // are shown.
    const size_t first = recent.size() > static_cast<size_t>(logLines) ? recent.size() - logLines : 0;
    for (size_t i = first; i < recent.size(); ++i)
        text += "\n" + recent[i];
    panel->text = std::move(text);
}

}  // namespace zd
