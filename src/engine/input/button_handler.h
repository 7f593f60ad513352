#pragma once
// Presses and releases a named virtual button for a UI control; releases what it pressed when disabled.
#include <string>

#include "engine/scene/component.h"

namespace engine::input {

class ButtonHandler : public Component {
public:
    std::string Name;  ///< the button pressed by SetDownState without an argument

    void SetDownState() { SetDownState(Name); }
    void SetUpState() { SetUpState(Name); }
    void SetDownState(const std::string& name);
    void SetUpState(const std::string& name);

protected:
    void OnDisable() override;

private:
    std::string m_pressed;  ///< the button this handler holds down, if any
};

}  // namespace engine::input
