#pragma once
// The interface's own pictures: button and dialog backgrounds (light, so the widget colours
// that tint them show), the pause button, the guide arrow, the save-me key and countdown
// dial, the loading spinner, the lock over an in-run button, the cracked screen, the bonus
// road's cover and the empty avatar.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ImageData.h"

namespace zd {

class WidgetIcons {
public:
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // An unknown name gives an empty picture.
    static eng::ImageData Paint(std::string_view name);
};

}  // namespace zd
