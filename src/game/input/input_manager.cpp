/*
 * Keeps one record per InputType and refills the table each time GameUpdate runs. The manager
 * clears the Valid flags, then the current preset reads the named controls and writes through
 * SetInput, which skips disabled records. Presets are GameInput components on the manager's own
 * object, held as plain pointers. One registered manager serves the static accessors and is
 * forgotten on an engine static reset.
 */
#include "game/input/input_manager.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/camera/camera_utils.h"
#include "game/input/controls.h"
#include "game/input/cursor_locking.h"

namespace Game::Character::Input {

namespace {
InputManager*& Registered() {
    static InputManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}
}  // namespace

InputManager* InputManager::TryInstance() { return Registered(); }

// Creates the manager on first use, whereas TryInstance may return null. Registering the result
// here means the next call finds it even if OnCreate has not run yet.
InputManager& InputManager::Instance() {
    if (InputManager* m = Registered()) return *m;
    InputManager& made = Utils::CameraInstance::CreateInstance<InputManager>("CameraInput");
    Registered() = &made;
    return made;
}

// The records get their types before any preset can write to them. The preset list must be filled
// before SetInputPreset searches it.
void InputManager::OnCreate() {
    Registered() = this;
    for (int i = 0; i < kInputCount; ++i) {
        inputs[static_cast<size_t>(i)] = Input{};
        inputs[static_cast<size_t>(i)].Type = static_cast<InputType>(i);
    }
    GameInputs = Owner().GetAll<GameInput>();
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnDestroy() {
    // A manager that has already been replaced must not clear the registration of its successor.
    if (Registered() == this) Registered() = nullptr;
}

// The field changes only when a matching preset is found. Asking for RTS with just a
// ThirdPersonInput on the object leaves both the current preset and InputPreset as they were.
void InputManager::SetInputPreset(InputPresetKind preset) {
    if (GameInputs.empty()) GameInputs = Owner().GetAll<GameInput>();
    for (GameInput* g : GameInputs)
        if (g->PresetType() == preset) {
            currInput = g;
            InputPreset = preset;
            return;
        }
}

// The zero sample lowers the filtered move but not the Move record, which changes at the next
// UpdateInput. After a long hold at 1, one zero brings the filter to about 0.6.
void InputManager::SetHorizontalInput() {
    if (currInput) currInput->UpdateInputMove();
}

// The ranges are InputType values, both ends included: CameraMove covers Pan to Aim, Character
// covers Fire to Action. Renumbering the enum moves inputs between groups. Group None changes
// nothing.
void InputManager::EnableInputGroup(InputGroup group, bool enabled) {
    int from = 0, to = -1;
    switch (group) {
        case InputGroup::CameraMove:
            from = 0, to = 5;
            break;
        case InputGroup::Character:
            from = 6, to = 17;
            break;
        case InputGroup::All:
            from = 0, to = kInputCount - 1;
            break;
        default:
            return;
    }
    for (int i = from; i <= to; ++i) inputs[static_cast<size_t>(i)].Enabled = enabled;
}

void InputManager::ResetInputArray() {
    // Old values stay stored; only the flag drops, so the GetInput overload with a fallback
    // returns the fallback.
    for (auto& in : inputs) in.Valid = false;
}

void InputManager::GameUpdate() {
    IsValid = true;
    if (!currInput && GameInputs.empty()) SetInputPreset(InputPreset);
    // Clearing must come before the update. SetInput leaves disabled records alone, so without
    // this a button disabled while held would go on reading as pressed.
    if (currInput && currInput->ResetInputArray) ResetInputArray();
    // Catches a direct write to the public InputPreset field, which by itself does not change
    // currInput.
    if (currInput && currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    if (currInput) currInput->UpdateInput(inputs);
}

// The stored variant type matters: a reader asking for a different type gets its fallback even
// though the record is valid.
void GameInput::SetInput(std::array<Input, kInputCount>& inputs, InputType type, Input::Value value) {
    Input& in = inputs[static_cast<size_t>(type)];
    if (!in.Enabled) return;
    in.value = std::move(value);
    in.Valid = true;
}

// On failure, with no main camera or no hit, the output point is left untouched.
bool GameInput::FindWaypointPosition(const engine::Vec2& screenPoint, engine::Vec3& point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vec3{screenPoint, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::kInfiniteDistance)) return false;
    point = hit.point;
    return true;
}

// The threshold is the smallest normal float, so practically only a pad at exact zero hands over
// to the mouse. The two sources are never added together.
engine::Vec2 ThirdPersonInput::LookAxes() {
    engine::Vec2 rotate{Controls::GetAxis(HorizontalRName), Controls::GetAxis(VerticalRName)};
    // The desktop pointer looks around only while it is captured.
    if (glm::dot(rotate, rotate) < std::numeric_limits<float>::min() && CursorLocking::IsLocked())
        rotate = {Controls::GetAxis(MouseXName), Controls::GetAxis(MouseYName)};
    return rotate;
}

void ThirdPersonInput::UpdateInput(std::array<Input, kInputCount>& inputs) {
    SetInput(inputs, InputType::Rotate, LookAxes());
    SetInput(inputs, InputType::Reset, Controls::GetButton(ResetName));
    // Sampled even while Move is disabled, so the filter keeps following the stick. Nine samples
    // count, with weights 1, 0.6, 0.36 and so on, about 2.47 in sum. A stick pushed from 0 to 1
    // thus gives 0.40 on the first update, 0.65 on the second and 1 on the ninth.
    padFilter.AddSample({Controls::GetAxis(HorizontalName), Controls::GetAxis(VerticalName)});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    SetInput(inputs, InputType::Aim, Controls::GetButton(AimName));
    SetInput(inputs, InputType::Fire, Controls::GetButton(FireName));
    SetInput(inputs, InputType::Crouch, Controls::GetButton(CrouchName));
    SetInput(inputs, InputType::Walk, Controls::GetButton(WalkName));
    SetInput(inputs, InputType::Jump, Controls::GetButton(JumpName));
    SetInput(inputs, InputType::Sprint, Controls::GetButton(SprintName));
    SetInput(inputs, InputType::MeleeArm, Controls::GetButton(JabName));
    SetInput(inputs, InputType::MeleeFoot, Controls::GetButton(CrossName));
    SetInput(inputs, InputType::ShootRope, Controls::GetButton(ShootRopeName));
    SetInput(inputs, InputType::Fly, Controls::GetButton(FlyName));
    SetInput(inputs, InputType::Action, Controls::GetButton(ActionName));
}

}  // namespace Game::Character::Input
