#pragma once
// Scenes built from engine parts only, standing for the game's four looks in the golden
// image tests (a menu, a run, the bonus road in the sky, a dialog), so the pictures change
// when the renderer changes, not when the game's content does. Also the offscreen view the
// renderer tests draw into.

#include <memory>
#include <string>

#include "engine/core/ImageData.h"
#include "engine/core/World.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/Window.h"

namespace desktoptest {

constexpr int kWidth = 270, kHeight = 480;  // half the window: small goldens, same layout

// An offscreen window and renderer, opened once per test binary.
struct View {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;
    static View& Get();
    static void Close();
    // Draws the world and reads it back (the interface laid out for the view's size).
    eng::ImageData Draw(eng::World& world);

private:
    static View& Instance();
};

void BuildMenuScene(eng::World& world);
void BuildRunScene(eng::World& world);
void BuildBonusRoadScene(eng::World& world);
void BuildDialogScene(eng::World& world);

}  // namespace desktoptest
