#include "engine/ui/key_binding.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
struct Bindings {
    std::vector<KeyBinding*> active;
    int64_t nextFinger = 0;
};
Bindings& TheBindings() {
    static Bindings b;
    static bool reset = [] {
        Engine::RegisterStaticReset([] { TheBindings() = {}; });
        return true;
    }();
    (void)reset;
    return b;
}
constexpr int64_t kKeyFingerBase = -1000;  ///< key fingers count down from here, clear of mouse and touch ids
constexpr float kLabelSize = 22;           ///< canvas units
}  // namespace

std::vector<KeyBinding*> KeyBinding::Active() { return TheBindings().active; }

void KeyBinding::OnEnable() {
    auto& b = TheBindings();
    if (fingerId == 0) fingerId = kKeyFingerBase - b.nextFinger++;
    if (std::find(b.active.begin(), b.active.end(), this) == b.active.end()) b.active.push_back(this);
    RefreshLabel();
}

void KeyBinding::OnDisable() { std::erase(TheBindings().active, this); }

std::string KeyBinding::KeyName(KeyCode key) {
    switch (key) {
        case Key::Space:
            return "Space";
        case Key::Return:
            return "Enter";
        case Key::Escape:
            return "Esc";
        case Key::Tab:
            return "Tab";
        case Key::Backspace:
            return "Back";
        case Key::LeftShift:
        case Key::RightShift:
            return "Shift";
        case Key::LeftCtrl:
        case Key::RightCtrl:
            return "Ctrl";
        case Key::LeftAlt:
        case Key::RightAlt:
            return "Alt";
        case Key::Up:
            return "\u2191";
        case Key::Down:
            return "\u2193";
        case Key::Left:
            return "\u2190";
        case Key::Right:
            return "\u2192";
        default:
            break;
    }
    if (key >= Key::F1 && key <= Key::F12) return "F" + std::to_string(key - Key::F1 + 1);
    if (key >= 'a' && key <= 'z') return std::string(1, char(key - 'a' + 'A'));
    if (key > ' ' && key < 127) return std::string(1, char(key));
    return "?";
}

std::string KeyBinding::Label() const {
    if (IsDrag()) {
        std::string s;
        for (KeyCode k : {Up, Left, Down, Right})
            if (k) s += KeyName(k);
        return s;
    }
    return Keys.empty() ? std::string() : KeyName(Keys.front());
}

void KeyBinding::RefreshLabel() {
    std::string label = ShowKey ? Label() : std::string();
    if (label == m_shownLabel) return;
    m_shownLabel = label;
    if (label.empty()) {
        if (SceneObject* hint = Owner().Find("KeyHint")) hint->SetActive(false);
        return;
    }
    SceneObject* hint = Owner().Find("KeyHint");
    if (!hint) {
        hint = &Owner().AddChild("KeyHint");
        auto& rt = RectOf(*hint);
        rt.SetAnchors(Vec2{1}, Vec2{1});
        rt.SetPivot(Vec2{1});
        rt.SetSizeDelta({kLabelSize * 4, kLabelSize * 1.3f});
        rt.SetAnchoredPosition(Vec2{0});
        auto& text = hint->Add<Text>();
        text.FontSize = kLabelSize;
        text.Style = FontStyle::Bold;
        text.Alignment = TextAnchor::UpperRight;
        text.Wrap = false;
        text.RaycastTarget = false;
        text.Color = Vec4{1, 1, 1, 0.85f};
    }
    hint->SetActive(true);
    if (auto* text = hint->Get<Text>()) text->SetText(label);
}

}  // namespace engine::ui
