#pragma once
// The input service: this frame's keys, touches and wheel as the game reads them, and the mouse-look axes
// "Mouse X" and "Mouse Y", which carry the mouse's movement while the pointer is captured.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/input_events.h"

namespace engine::input {

class VirtualAxis;

struct Touch {
    int64_t id = 0;
    Vec2 position{0};  ///< screen pixels
    Vec2 delta{0};     ///< moved during this frame
};

class InputModule : public Module {
public:
    float MouseLookSensitivity = 0.1f;  ///< axis units per pixel of captured mouse movement

    InputModule();
    ~InputModule() override;
    static InputModule* Current();

    void OnStage(Stage stage) override;
    /// Takes this frame's input from `frame` instead of the platform (tests).
    void Feed(const FrameInput& frame, bool pointerCaptured = false);

    const FrameInput& Frame() const { return m_frame; }
    bool PointerCaptured() const { return m_captured; }
    /// Touches down now; written by the UI's pointer routing, fingers of key bindings left out.
    const std::vector<Touch>& Touches() const { return m_touches; }
    void SetTouches(std::vector<Touch> touches) { m_touches = std::move(touches); }

private:
    void Update(const FrameInput& frame, bool captured);

    FrameInput m_frame;
    bool m_captured = false;
    bool m_fed = false;
    std::vector<Touch> m_touches;
    std::unique_ptr<VirtualAxis> m_mouseX, m_mouseY;
};

/// Keys of this frame, from the input service (false without one).
class Keyboard {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    /// The device's back key: Escape.
    static bool BackKeyDown() { return GetKeyDown(Key::Escape); }
    static float Wheel();
};

}  // namespace engine::input
