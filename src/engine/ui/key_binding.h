#pragma once
// Keys as extra fingers on an on-screen control. A press binding holds a finger on the control while one of its
// keys is down; a drag binding holds a finger and pushes it toward the held direction keys (a stick). The
// control shows its key.
#include <string>
#include <vector>

#include "engine/platform/input_events.h"
#include "engine/scene/component.h"

namespace engine::ui {

/// Mouse buttons as keys, for bindings that act while the pointer is captured (the mouse looks around then,
/// so a click cannot tap the screen).
namespace MouseKey {
inline constexpr KeyCode Left = 0x7FFF0001, Right = 0x7FFF0002, Middle = 0x7FFF0003;
/// The key of a mouse pointer id (-1 left, -2 right, -3 middle).
inline constexpr KeyCode Of(int64_t pointerId) { return KeyCode(0x7FFF0000 - pointerId); }
}  // namespace MouseKey

class KeyBinding : public Component {
public:
    std::vector<KeyCode> Keys;                      ///< press binding: any of these
    KeyCode Up = 0, Down = 0, Left = 0, Right = 0;  ///< drag binding: directions
    float DragDistance = 100;                       ///< canvas units the finger moves from the centre
    bool ShowKey = true;                            ///< a small label with the key's name

    bool IsDrag() const { return Up || Down || Left || Right; }
    /// What the label shows: the first key's name, or the four direction keys.
    std::string Label() const;
    /// The keyboard's name for a key ("Space", "E", "F1").
    static std::string KeyName(KeyCode key);
    /// Enabled bindings in the order they were enabled.
    static std::vector<KeyBinding*> Active();
    /// Shows the current keys on the control (the UI module calls it each frame; cheap when unchanged).
    void RefreshLabel();

    // The finger this binding holds down (driven by the UI module).
    int64_t fingerId = 0;
    bool fingerDown = false;
    Vec2 fingerOffset{0};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_shownLabel;
};

}  // namespace engine::ui
