#pragma once
// Draws a world. The desktop front end draws with OpenGL; NullRenderer only counts.

namespace eng {

class World;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(World& world) = 0;
};

}  // namespace eng
