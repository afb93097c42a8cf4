/*
 * Keeps the layer names in one table of 32, where an empty string marks a free number. Numbers of
 * registered names depend on the order of first use.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::Find(std::string_view name) {
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[i] == name) return i;
    return -1;
}

int Layers::Get(std::string_view name) {
    int found = Find(name);
    if (found >= 0) return found;
    auto& n = Names();
    // New names take the lowest free number from 8 up, so 24 of them fit.
    for (int i = 8; i < 32; ++i)
        if (n[i].empty()) {
            n[i] = std::string(name);
            return i;
        }
    ZD_ASSERT(false, "more than 32 layers");
    return 0;
}

std::string Layers::Name(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

// Unknown names are registered on the way, through Get. "Default" and "UI" give 1 | 32 = 33.
LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask m = 0;
    for (auto n : names)
        m |= MaskOf(Get(n));
    return m;
}

}  // namespace eng
