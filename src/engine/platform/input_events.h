#pragma once
// Input as the platform delivers it, once a frame. Positions are window pixels with the origin bottom left.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Key codes; the values are those of the window system so that injected and real keys agree.
using KeyCode = int32_t;
namespace Key {
inline constexpr KeyCode Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = ' ';
inline constexpr KeyCode Num0 = '0', Num1 = '1', Num2 = '2', Num3 = '3', Num4 = '4', Num5 = '5', Num6 = '6', Num7 = '7',
                         Num8 = '8', Num9 = '9';
inline constexpr KeyCode A = 'a', B = 'b', C = 'c', D = 'd', E = 'e', F = 'f', G = 'g', H = 'h', I = 'i', J = 'j',
                         K = 'k', L = 'l', M = 'm', N = 'n', O = 'o', P = 'p', Q = 'q', R = 'r', S = 's', T = 't',
                         U = 'u', V = 'v', W = 'w', X = 'x', Y = 'y', Z = 'z';
inline constexpr KeyCode F1 = 0x4000003A, F2 = 0x4000003B, F3 = 0x4000003C, F4 = 0x4000003D, F5 = 0x4000003E,
                         F6 = 0x4000003F, F7 = 0x40000040, F8 = 0x40000041, F9 = 0x40000042, F10 = 0x40000043,
                         F11 = 0x40000044, F12 = 0x40000045;
inline constexpr KeyCode Right = 0x4000004F, Left = 0x40000050, Down = 0x40000051, Up = 0x40000052;
inline constexpr KeyCode LeftCtrl = 0x400000E0, LeftShift = 0x400000E1, LeftAlt = 0x400000E2, RightCtrl = 0x400000E4,
                         RightShift = 0x400000E5, RightAlt = 0x400000E6;
}  // namespace Key

enum class PointerPhase { Down, Move, Up };

/// A finger or the mouse; the left mouse button is pointer id -1, others -2 and -3.
struct PointerEvent {
    int64_t id = -1;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0};
};

struct KeyEvent {
    KeyCode key = 0;
    bool down = true;
    bool repeat = false;
};

struct FrameInput {
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    Vec2 mouseDelta{0};  ///< pixels moved while the pointer is captured
    float wheel = 0;     ///< wheel steps this frame, positive away from the user
    Vec2 mousePosition{0};
    std::vector<KeyCode> held;  ///< keys held at the frame's end
    bool IsHeld(KeyCode k) const;
    bool WentDown(KeyCode k) const;
    bool WentUp(KeyCode k) const;
};

}  // namespace engine
