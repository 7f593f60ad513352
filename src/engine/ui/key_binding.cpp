/*
 * Keeps the list of enabled key bindings, gives each a finger id, and builds the small label that
 * shows its keys. Enabling registers the binding and refreshes the label; disabling removes it and
 * lifts a finger it still holds. The finger state itself is driven from outside, through the list
 * that Active returns.
 */
#include "engine/ui/key_binding.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shapes.h"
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
constexpr Vec4 kPillColor{0.06f, 0.106f, 0.19f, 0.9f};
}  // namespace

// Returns a copy, so enabling or disabling bindings while walking it does not disturb the loop.
// The pointers do not own the bindings.
std::vector<KeyBinding*> KeyBinding::Active() { return TheBindings().active; }

void KeyBinding::OnEnable() {
    auto& b = TheBindings();
    // Zero means no id yet. The first binding gets -1000, the next -1001, and a binding keeps its
    // id when it is enabled again.
    if (fingerId == 0) fingerId = kKeyFingerBase - b.nextFinger++;
    if (std::find(b.active.begin(), b.active.end(), this) == b.active.end()) b.active.push_back(this);
    RefreshLabel();
}

void KeyBinding::OnDisable() {
    std::erase(TheBindings().active, this);
    // Its finger lifts with it, or the pointer would stay down for good.
    if (fingerDown)
        if (auto* events = EventSystem::Current()) events->Route({fingerId, PointerPhase::Up, Vec2{0}}, nullptr, true);
    // Cleared even when there is no event system to route to, so a later enable starts with the
    // finger up.
    fingerDown = false;
}

std::string KeyBinding::KeyName(KeyCode key) {
    static const std::pair<KeyCode, const char*> kNames[] = {
        {Key::Space, "SPACE"},    {Key::Return, "ENTER"},    {Key::Escape, "ESC"},       {Key::Tab, "TAB"},
        {Key::Backspace, "BACK"}, {Key::LeftShift, "SHIFT"}, {Key::RightShift, "SHIFT"}, {Key::LeftCtrl, "CTRL"},
        {Key::RightCtrl, "CTRL"}, {Key::LeftAlt, "ALT"},     {Key::RightAlt, "ALT"},     {Key::Up, "\u2191"},
        {Key::Down, "\u2193"},    {Key::Left, "\u2190"},     {Key::Right, "\u2192"},     {MouseKey::Left, "LMB"},
        {MouseKey::Right, "RMB"}, {MouseKey::Middle, "MMB"},
    };
    // Named keys are looked up first; after them come function keys, letters in upper case ('e'
    // gives "E"), other printable ASCII as it is, and "?" for the rest.
    for (auto& [k, name] : kNames)
        if (k == key) return name;
    if (key >= Key::F1 && key <= Key::F12) return "F" + std::to_string(key - Key::F1 + 1);
    if (key >= 'a' && key <= 'z') return std::string(1, char(key - 'a' + 'A'));
    if (key > ' ' && key < 127) return std::string(1, char(key));
    return "?";
}

std::string KeyBinding::Label() const {
    if (IsDrag()) {
        std::string s;
        // In this order W, A, S, D bound to up, left, down, right read "WASD"; unset directions
        // are left out.
        for (KeyCode k : {Up, Left, Down, Right})
            if (k) s += KeyName(k);
        return s;
    }
    return Keys.empty() ? std::string() : KeyName(Keys.front());
}

void KeyBinding::RefreshLabel() {
    std::string label = ShowKey ? Label() : std::string();
    // Unchanged text ends here, which keeps the per-frame call cheap. A control that has had no
    // label yet also stops here while its text is empty, so no pill is built for it.
    if (label == m_shownLabel) return;
    m_shownLabel = label;
    if (label.empty()) {
        if (SceneObject* hint = Owner().Find("KeyHint")) hint->SetActive(false);
        return;
    }
    SceneObject* hint = Owner().Find("KeyHint");
    if (!hint) {
        // A small dark pill across the control's lower edge.
        hint = &Owner().AddChild("KeyHint");
        auto& rt = RectOf(*hint);
        rt.SetAnchors({0.5f, 0}, {0.5f, 0});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetAnchoredPosition(Vec2{0});
        auto& pill = hint->Add<Image>();
        pill.Color = kPillColor;
        // Neither pill nor text catches pointers, so a press on the label does not stop at it.
        pill.RaycastTarget = false;
        MakeRounded(pill, kLabelSize * 0.5f);
        // This name hides the string of the same name inside the block; the string is used again
        // after it.
        auto& label = hint->AddChild("Label");
        RectOf(label).Stretch();
        auto& text = label.Add<Text>();
        text.FontSize = kLabelSize;
        text.Style = FontStyle::Bold;
        text.Alignment = TextAnchor::MiddleCenter;
        text.Wrap = false;
        text.RaycastTarget = false;
    }
    auto* text = hint->Find("Label") ? hint->Find("Label")->Get<Text>() : nullptr;
    if (text) {
        text->SetText(label);
        // The pill follows its text: the text's width plus 22 units, by 33 high.
        RectOf(*hint).SetSizeDelta({text->PreferredWidth() + kLabelSize, kLabelSize * 1.5f});
    }
    hint->SetActive(true);
}

}  // namespace engine::ui
