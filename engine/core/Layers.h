#pragma once
// Named scene layers (up to 32) and masks made of them. "Default" is layer 0.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;

class Layers {
public:
    // The layer's number, registering the name on first use.
    static int Get(std::string_view name);
    // -1 when the name was never registered.
    static int Find(std::string_view name);
    static std::string Name(int layer);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static LayerMask MaskOf(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
};

}  // namespace eng
