#pragma once
// An on/off switch, optionally one of a group. Setting it from code raises OnValueChanged only on a real change.
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> OnValueChanged;
    Ref<Graphic> Checkmark;  ///< shown while on
    Ref<ToggleGroup> Group;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckmark(bool instant);
    bool m_isOn = false;
};

/// At most one toggle of the group is on; with AllowSwitchOff false, one always is.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;
    void NotifyOn(Toggle& toggle);
    void Register(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine::ui
