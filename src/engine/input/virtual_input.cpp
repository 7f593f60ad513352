/*
 * Maps names to axes and buttons for the controls that write them and the gameplay that reads
 * them. Axes are owned elsewhere and held here as plain pointers, which the VirtualAxis destructor
 * takes out again; buttons are stored by value and created on first use. Presses and releases are
 * stamped with the frame number, so nothing has to be cleared between frames.
 */
#include "engine/input/virtual_input.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::input {

struct VirtualInput::State {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, VirtualAxis*, std::less<>> axes;
    std::map<std::string, Button, std::less<>> buttons;
};

VirtualInput::State& VirtualInput::Get() {
    static State state;
    // The static initialiser runs once, so the reset is registered a single time, on first use of
    // the registry.
    static bool resetRegistered = [] {
        Engine::RegisterStaticReset([] { Reset(); });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

void VirtualInput::Reset() {
    auto& s = Get();
    // Drops the pointers only; surviving axis objects then report Registered() as false.
    s.axes.clear();
    s.buttons.clear();
}

// ---------------------------------------------------------------- axes

VirtualAxis::VirtualAxis(std::string name) : m_name(std::move(name)) { VirtualInput::RegisterAxis(*this); }

VirtualAxis::~VirtualAxis() { Remove(); }

// Compares the object, not just the name, so an axis refused for a taken name gets false.
bool VirtualAxis::Registered() const { return VirtualInput::FindAxis(m_name) == this; }

void VirtualAxis::Remove() {
    // Without this check, destroying a refused axis would unregister the one that holds the name.
    if (Registered()) VirtualInput::UnregisterAxis(m_name);
}

bool VirtualInput::RegisterAxis(VirtualAxis& axis) {
    auto& axes = Get().axes;
    if (axes.count(axis.Name())) {
        // Registering the same object twice also returns false, but logs nothing.
        if (axes.find(axis.Name())->second != &axis)
            Log::Error("There is already a virtual axis named {} registered.", axis.Name());
        return false;
    }
    axes.emplace(axis.Name(), &axis);
    return true;
}

void VirtualInput::UnregisterAxis(std::string_view name) {
    auto& axes = Get().axes;
    if (auto it = axes.find(name); it != axes.end()) axes.erase(it);
}

bool VirtualInput::AxisExists(std::string_view name) { return FindAxis(name) != nullptr; }

VirtualAxis* VirtualInput::FindAxis(std::string_view name) {
    auto& axes = Get().axes;
    auto it = axes.find(name);
    return it == axes.end() ? nullptr : it->second;
}

float VirtualInput::GetAxis(std::string_view name) {
    VirtualAxis* axis = FindAxis(name);
    return axis ? axis->Value() : 0.0f;
}

// ---------------------------------------------------------------- buttons

namespace {
int64_t CurrentFrame() {
    Engine* e = Engine::TryCurrent();
    // Without an engine, frame 0 stands in, so buttons can still be written and read.
    return e ? Time::FrameCount() : 0;
}
}  // namespace

VirtualInput::Button& VirtualInput::ButtonNamed(std::string_view name) {
    auto& buttons = Get().buttons;
    auto it = buttons.find(name);
    // A new button has -1 in both frame fields, which matches no frame counted from 0.
    if (it == buttons.end()) it = buttons.emplace(std::string(name), Button{}).first;
    return it->second;
}

bool VirtualInput::ButtonExists(std::string_view name) { return Get().buttons.count(name) > 0; }

void VirtualInput::SetButtonDown(std::string_view name) {
    Button& b = ButtonNamed(name);
    // Pressed in frame 10 and again in 12 while held, it keeps 10, so GetButtonDown does not fire
    // twice.
    if (b.held) return;  // a press while held records nothing
    b.held = true;
    b.downFrame = CurrentFrame();
}

void VirtualInput::SetButtonUp(std::string_view name) {
    Button& b = ButtonNamed(name);
    if (!b.held) return;
    b.held = false;
    b.upFrame = CurrentFrame();
}

// Reading an unknown name adds it, so ButtonExists is true afterwards.
bool VirtualInput::GetButton(std::string_view name) { return ButtonNamed(name).held; }
// After a press and release both in frame 10, GetButtonDown and GetButtonUp are true for that
// frame while GetButton is false.
bool VirtualInput::GetButtonDown(std::string_view name) { return ButtonNamed(name).downFrame == CurrentFrame(); }
bool VirtualInput::GetButtonUp(std::string_view name) { return ButtonNamed(name).upFrame == CurrentFrame(); }

}  // namespace engine::input
