/*
 * Keeps a snapshot of the frame's input, taken from the platform at the Input stage or handed in
 * earlier through Feed. Update also turns mouse movement into the two look axes. Keyboard reads
 * the snapshot of the module constructed last.
 */
#include "engine/input/input_module.h"

#include "engine/input/virtual_input.h"
#include "engine/platform/platform.h"

namespace engine::input {

namespace {
InputModule* g_current = nullptr;
}

InputModule::InputModule() { g_current = this; }

InputModule::~InputModule() {
    // A newer module may have taken over the pointer, and it must stay current.
    if (g_current == this) g_current = nullptr;
}

InputModule* InputModule::Current() { return g_current; }

void InputModule::Feed(const FrameInput& frame, bool pointerCaptured) {
    m_fed = true;
    Update(frame, pointerCaptured);
}

void InputModule::OnStage(Stage stage) {
    if (stage != Stage::Input) return;
    if (m_fed) {  // a test handed this frame's input in already
        // Feed counts for one Input stage only; the next one reads the platform again.
        m_fed = false;
        return;
    }
    if (Platform* p = Platform::TryCurrent())
        Update(p->Input(), p->PointerCaptured());
    else
        Update(FrameInput{}, false);
}

void InputModule::Update(const FrameInput& frame, bool captured) {
    m_frame = frame;
    m_captured = captured;
    // A registry reset drops the name while the object lives on, so a new axis is made to register
    // it again.
    if (!m_mouseX || !m_mouseX->Registered()) m_mouseX = std::make_unique<VirtualAxis>("Mouse X");
    if (!m_mouseY || !m_mouseY->Registered()) m_mouseY = std::make_unique<VirtualAxis>("Mouse Y");
    // A captured move of 30 pixels at 0.1 gives 3 units; without capture 0 is written, so the last
    // look value does not linger.
    Vec2 look = captured ? frame.mouseDelta * MouseLookSensitivity : Vec2{0};
    m_mouseX->Update(look.x);
    m_mouseY->Update(look.y);
}

bool Keyboard::GetKey(KeyCode key) {
    auto* m = InputModule::Current();
    return m && m->Frame().IsHeld(key);
}
bool Keyboard::GetKeyDown(KeyCode key) {
    auto* m = InputModule::Current();
    return m && m->Frame().WentDown(key);
}
float Keyboard::Wheel() {
    auto* m = InputModule::Current();
    return m ? m->Frame().wheel : 0.0f;
}

}  // namespace engine::input
