#pragma once
// The game's application icon, as the desktop's menus and docks show it: three lanes running
// into the distance on a dusk sky, a coin above them. Drawn at any size from one drawing, so
// every icon size of the desktop theme is sharp.

#include "engine/core/ImageData.h"

namespace zd {

class AppIcon {
public:
    static eng::ImageData Paint(int side);
};

}  // namespace zd
