/*
 * Keeps an on/off state and, in a group, switches the other members off when one comes on. Both
 * public setters end in Set, which stores the state, tells the group, fades the checkmark and
 * raises the event last.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    ToggleGroup* group = Group.TryGet();
    m_isOn = on;
    // The state is stored first, and NotifyOn turns the others off through Set with false, which
    // skips this step. With A on, switching B on raises A's event before B's.
    if (on && group) group->NotifyOn(*this);
    ShowCheckmark(false);
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* group = Group.TryGet();
    if (m_isOn && group && !group->AllowSwitchOff) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = Group.TryGet()) group->Register(*this);
    ShowCheckmark(true);
}

void Toggle::ShowCheckmark(bool instant) {
    if (Graphic* g = Checkmark.TryGet()) g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void ToggleGroup::Register(Toggle& toggle) {
    for (auto& t : m_toggles)
        if (t == &toggle) return;
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    Register(toggle);
    for (auto& t : m_toggles)
        if (t && t.TryGet() != &toggle && t->IsOn()) t->SetIsOn(false);
}

}  // namespace engine::ui
