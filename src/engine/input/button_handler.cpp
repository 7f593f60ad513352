/*
 * Passes presses on to VirtualInput and remembers the last pressed name, so that disabling the
 * component in mid-press does not leave that button held.
 */
#include "engine/input/button_handler.h"

#include "engine/input/virtual_input.h"

namespace engine::input {

void ButtonHandler::SetDownState(const std::string& name) {
    VirtualInput::SetButtonDown(name);
    m_pressed = name;
}

void ButtonHandler::SetUpState(const std::string& name) {
    VirtualInput::SetButtonUp(name);
    if (m_pressed == name) m_pressed.clear();
}

void ButtonHandler::OnDisable() {
    if (m_pressed.empty()) return;
    VirtualInput::SetButtonUp(m_pressed);
    m_pressed.clear();
}

}  // namespace engine::input
