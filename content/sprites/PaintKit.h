#pragma once
// Colours and small shape helpers the icon drawings share.

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/sprites/Painter.h"
#include "engine/core/Math.h"

namespace zd::paint {

// 0xRRGGBB as a colour.
inline eng::Color Rgb(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

inline eng::Color Mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline eng::Color Darker(eng::Color c, float f = 0.7f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
inline eng::Color Lighter(eng::Color c, float t = 0.4f) {
    return Mix(c, {1, 1, 1, c.a}, t);
}
inline eng::Color Alpha(eng::Color c, float a) {
    return {c.r, c.g, c.b, a};
}

inline Brush Flat(eng::Color c) {
    return Brush::Flat(c);
}
inline Brush Flat(uint32_t rgb, float alpha = 1) {
    return Brush::Flat(Rgb(rgb, alpha));
}
// Lighter at the top edge `top`, the colour itself at `bottom`.
inline Brush Lit(eng::Color c, float top, float bottom, float light = 0.35f) {
    return Brush::Linear(Lighter(c, light), {0, top}, c, {0, bottom});
}
inline Brush Shadow(float alpha = 0.28f) {
    return Brush::Flat({0, 0, 0, alpha});
}

inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kInk{0.1f, 0.1f, 0.13f, 1};

// A rectangle of `size` centred at `centre`, turned by `degrees` (anticlockwise as seen).
inline std::vector<eng::Vec2> TurnedRect(eng::Vec2 centre, eng::Vec2 size, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    const eng::Vec2 u{c * size.x / 2, -s * size.x / 2}, v{s * size.y / 2, c * size.y / 2};
    return {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
}

// A round-ended bar from a to b (a board's deck seen from above).
inline std::vector<eng::Vec2> Stadium(eng::Vec2 a, eng::Vec2 b, float radius, int steps = 10) {
    const eng::Vec2 d = glm::normalize(b - a);
    const float base = std::atan2(-d.y, d.x);  // the angle of a->b, anticlockwise as seen
    std::vector<eng::Vec2> v;
    auto cap = [&](eng::Vec2 c, float from) {
        for (int i = 0; i <= steps; ++i) {
            const float t = from + 3.14159265f * static_cast<float>(i) / static_cast<float>(steps);
            v.push_back(c + radius * eng::Vec2(std::cos(t), -std::sin(t)));
        }
    };
    cap(b, base - 1.5707963f);
    cap(a, base + 1.5707963f);
    return v;
}

// The outline of a rounded rectangle, for strokes along it.
inline std::vector<eng::Vec2> RoundRectPoints(eng::Vec2 min, eng::Vec2 max, float r, int steps = 6) {
    std::vector<eng::Vec2> v;
    const eng::Vec2 corners[] = {
        {max.x - r, min.y + r}, {min.x + r, min.y + r}, {min.x + r, max.y - r}, {max.x - r, max.y - r}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= steps; ++i) {
            const float t =
                (static_cast<float>(c) + static_cast<float>(i) / static_cast<float>(steps)) * 1.5707963f;
            v.push_back(corners[c] + r * eng::Vec2(std::cos(t), -std::sin(t)));
        }
    return v;
}

}  // namespace zd::paint
