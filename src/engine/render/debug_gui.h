#pragma once
// Debug windows for development builds, drawn over everything else. Add a window with a body that calls the
// widgets below; bodies run once per drawn frame while the windows are shown.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class DebugGui {
public:
    /// Returns an id for RemoveWindow.
    static int AddWindow(std::string title, std::function<void()> body);
    static void RemoveWindow(int id);
    static void SetVisible(bool visible);
    static bool Visible();
    /// True while the pointer is over a debug window: the game should not take that touch.
    static bool WantsPointer();

    // --- widgets, inside a window body only
    static void Text(std::string_view text);
    static bool Button(std::string_view label);
    static bool Checkbox(std::string_view label, bool& value);
    static bool Slider(std::string_view label, float& value, float min, float max);
    static bool Slider(std::string_view label, int& value, int min, int max);
    static void SameLine();
    static void Separator();
};

}  // namespace engine
