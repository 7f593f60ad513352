#pragma once
// The size of the picture the UI covers, in pixels; the UI module keeps it in step with the platform.
#include "engine/math/math.h"

namespace engine::ui {

class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    /// Where the picture starts inside the window, for turning window pixels into screen pixels.
    static Vec2 Origin();
    static void Set(const Vec2& size, const Vec2& origin = Vec2{0});
};

}  // namespace engine::ui
