/*
 * Moves a demo player and switches the camera round him from keys and debug windows. SelectMode
 * sets the camera mode, input preset and pointer capture together, and the mode then decides in
 * PhysicsStep which way of walking applies. Clicks are gathered in the frame step and walked off
 * in the physics step, the two meeting in waypoint and hasWaypoint. Windows are registered on
 * enabling and must be removed by their ids on disabling.
 */
#include "game/tools/samples/demo_controllers.h"
#include "game/tools/samples/demo_parts.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "engine/input/input_module.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "game/camera/camera_effects.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"
#include "game/input/input_manager.h"
#include "game/tools/samples/sample_inputs.h"

namespace Game::Character {
namespace {
using engine::DebugGui;
using engine::Vec3;
using engine::input::Keyboard;
namespace Key = engine::Key;

constexpr float kArrived = 1;  ///< m from the waypoint at which the walk ends

// The fallback also serves when the camera looks straight up or down and its flattened axis has no
// length to normalise. Callers pass unit axes, so they get a unit vector either way.
Vec3 CameraFlat(const Vec3& fallback, bool right) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return fallback;
    Vec3 v = engine::Flat(right ? camera->Owner().Right() : camera->Owner().Forward());
    return glm::length(v) > 1e-4f ? glm::normalize(v) : fallback;
}

void PointerCaptured(bool on) {
    if (auto* platform = engine::Platform::TryCurrent()) platform->SetPointerCaptured(on);
}

/// The modes the windows offer, in the order of their number keys 1 to 7.
struct ModeButton {
    const char* label;
    Modes::Type type;
    Input::InputPreset preset;
    bool capturesPointer;
};
// The position in this table gives a mode both its key and the number on its button, so a mode put
// in the middle shifts those after it.
constexpr ModeButton kModes[] = {
    {"ThirdPerson", Modes::Type::ThirdPerson, Input::InputPreset::ThirdPerson, true},
    {"RPG", Modes::Type::RPG, Input::InputPreset::RPG, false},
    {"RTS", Modes::Type::RTS, Input::InputPreset::RTS, false},
    {"Orbit", Modes::Type::Orbit, Input::InputPreset::Orbit, false},
    {"LookAt", Modes::Type::LookAt, Input::InputPreset::ThirdPerson, false},
    {"FPS", Modes::Type::FPS, Input::InputPreset::FPS, true},
    {"Dead", Modes::Type::Dead, Input::InputPreset::ThirdPerson, false},
};
// Needs at least as many entries as kModes, because the frame step runs over that table's size and
// indexes this one with it.
constexpr engine::KeyCode kModeKeys[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6, Key::Num7};
constexpr float kStickWaypoint = 10;   ///< m ahead that a move input sends the player in the role-playing view
constexpr float kSameWaypoint = 0.1f;  ///< m within which a clicked point is the one already marked

// None when there is no manager or no mode. PhysicsStep then takes its default branch, so the
// player can still be walked without a camera mode.
Modes::Type CurrentModeType() {
    auto* manager = CameraManager::Instance();
    auto* mode = manager ? manager->GetCurrentCameraMode() : nullptr;
    return mode ? mode->GetType() : Modes::Type::None;
}

// Without an effect manager nothing is played and the caller is not told.
template <class T>
void Play() {
    if (auto* effects = CameraEffects::EffectManager::Instance()) effects->Create<T>().Play();
}

}  // namespace

void DummyPlayer::FrameStep() {
    if (!Controlled || !ClickToMove) return;
    auto* input = engine::input::InputModule::Current();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera) return;
    for (const engine::PointerEvent& e : input->Frame().pointers) {
        // Presses meant for a debug window are skipped, or pressing a button there would also send
        // the player to the ground behind it.
        if (e.phase != engine::PointerPhase::Down || DebugGui::WantsPointer()) continue;
        const engine::Ray ray = camera->ScreenPointToRay(Vec3{e.position, 0});
        engine::RaycastHit hit;
        // A press that hits nothing leaves the earlier waypoint in force. Of several presses in
        // one frame the last hit wins.
        if (engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::kInfiniteDistance)) {
            ClickedWaypoint(hit.point);
        }
    }
}

// In RTS and RPG the player walks to waypoints whatever ClickToMove says; that flag counts only in
// the default branch.
void DummyPlayer::PhysicsStep() {
    if (!Controlled) return;
    switch (CurrentModeType()) {
        case Modes::Type::RTS:
        case Modes::Type::RPG:
            WaypointInput();
            WaypointStep();
            break;
        case Modes::Type::Orbit:  // the keys turn the view round a player who stands
            break;
        case Modes::Type::FPS:
            // In first person the keys move him without turning him, so a sidestep or a step back
            // keeps his facing.
            ThirdPersonStep(false);
            break;
        default:
            ClickToMove ? WaypointStep() : ThirdPersonStep(true);
    }
}

void DummyPlayer::ClickedWaypoint(const Vec3& point) {
    // The same ground ring as the click-to-move controller's, once a click: the record lasts several steps.
    const bool fresh = !hasWaypoint || glm::distance(point, waypoint) > kSameWaypoint;
    waypoint = point;
    hasWaypoint = true;
    if (auto* marker = Extras::RTSProjector::Instance; marker && fresh) marker->Project(point, engine::Vec4{1});
}

void DummyPlayer::WaypointInput() {
    auto* input = Input::InputManager::TryInstance();
    if (!input || !input->IsValid) return;
    // NaN is handed in as the answer for no waypoint, so a click at the world's origin still
    // counts.
    const auto clicked = input->GetInput(Input::InputType::WaypointPos, engine::Vec3{std::nanf("")});
    if (!std::isnan(clicked.x)) {
        ClickedWaypoint(clicked);
        return;
    }
    // A move input in the role-playing view walks toward a point ahead along it, relative to the camera.
    const engine::Vec2 stick = input->GetInput(Input::InputType::Move, engine::Vec2{0});
    if (glm::length(stick) < 0.5f) return;
    const Vec3 dir = CameraFlat({1, 0, 0}, true) * stick.x + CameraFlat({0, 0, 1}, false) * stick.y;
    // Written directly and not through ClickedWaypoint, so steering draws no rings. The waypoint
    // outlives the input: after the stick is released he walks on until he is within kArrived of
    // it.
    waypoint = Owner().Position() + glm::normalize(dir) * kStickWaypoint;
    hasWaypoint = true;
}

void DummyPlayer::ThirdPersonStep(bool faceMove) {
    // Opposite keys cancel out, here and on the other axis.
    const float x = (Keyboard::GetKey(Key::D) ? 1.0f : 0.0f) - (Keyboard::GetKey(Key::A) ? 1.0f : 0.0f);
    const float z = (Keyboard::GetKey(Key::W) ? 1.0f : 0.0f) - (Keyboard::GetKey(Key::S) ? 1.0f : 0.0f);
    Vec3 move = CameraFlat({1, 0, 0}, true) * x + CameraFlat({0, 0, 1}, false) * z;
    // W and D together give a length of about 1.41, which is cut to 1 so that diagonals are no
    // faster.
    if (glm::length(move) > 1) move = glm::normalize(move);
    // Judged before the walk key shortens the move, so both keys may apply at once: 0.5 times 1.5
    // gives 0.75, or 0.075 m a step with the default Step.
    const bool sprint = Keyboard::GetKey(Key::LeftShift) && glm::length(move) > 0.5f;
    if (Keyboard::GetKey(Key::C)) move *= WalkFactor;
    if (sprint) move *= SprintFactor;
    // Only on a change, so a camera event's set stays while the player walks through its volume.
    if (sprint != m_sprinting)
        if (auto* manager = CameraManager::Instance())
            if (auto* mode = manager->GetCurrentCameraMode()) mode->SetCameraConfigMode(sprint ? "Sprint" : "Default");
    // Recorded before the return for a standing player, so that letting go of the move keys while
    // shift is held still ends the sprint set.
    m_sprinting = sprint;
    // A move of no length could not be normalised for the rotation below.
    if (glm::length(move) < 1e-3f) return;
    Owner().SetPosition(Owner().Position() + move * Step);
    if (faceMove) Owner().SetRotation(engine::LookRotation(glm::normalize(move)));
}

void DummyPlayer::WaypointStep() {
    if (!hasWaypoint) return;
    // Only the flat distance counts, so a waypoint on higher or lower ground can still be reached
    // although the walk never changes his height.
    const Vec3 to = engine::Flat(waypoint - Owner().Position());
    if (glm::length(to) < kArrived) {
        hasWaypoint = false;
        return;
    }
    const Vec3 dir = glm::normalize(to);
    // The default step of 0.1 m is far below the arrival radius of 1 m, so he cannot jump back and
    // forth across the waypoint. A much larger Step would lose that.
    Owner().SetPosition(Owner().Position() + dir * Step);
    Owner().SetRotation(engine::LookRotation(dir));
}

bool DemoMain::PlayEffect(const char* name) {
    // The view makes the comparisons below go by characters; comparing the bare pointers would
    // not.
    const std::string_view n = name;
    if (n == "Sprint")
        Play<CameraEffects::SprintShake>();
    else if (n == "Stomp")
        Play<CameraEffects::Stomp>();
    else if (n == "Explosion")
        Play<CameraEffects::ExplosionCFX>();
    else if (n == "FireKick")
        Play<CameraEffects::FireKick>();
    else if (n == "Fall")
        Play<CameraEffects::Fall>();
    else if (n == "Yes")
        Play<CameraEffects::Yes>();
    else if (n == "No")
        Play<CameraEffects::No>();
    else if (n == "Earthquake")
        Play<CameraEffects::Earthquake>();
    else
        return false;
    // True means the name is known, even if no effect manager was there to play it.
    return true;
}

// Also called by SwitchPlayer to hand over control. It writes the flag of each player present, so
// the former one is released in the same pass.
void DemoMain::OnStart() {
    for (size_t i = 0; i < Players.size(); ++i)
        if (Players[i]) Players[i]->Controlled = int(i) == current;
}

void DemoMain::SwitchPlayer() {
    if (Players.empty()) return;
    // Wraps round: with three players, index 2 is followed by 0.
    current = (current + 1) % int(Players.size());
    OnStart();
    if (auto* manager = CameraManager::Instance(); manager && Players[size_t(current)])
        manager->SetCameraTarget(&Players[size_t(current)]->Owner());
}

bool DemoMain::SelectMode(Modes::Type type) {
    // Checked here as well as in the window, because the number key reaches this method without
    // passing the button.
    if (type == Modes::Type::Dead && !OfferDead) return false;
    auto* manager = CameraManager::Instance();
    for (const ModeButton& m : kModes) {
        // Without a camera manager no entry matches, so the input preset and the pointer stay as
        // they were and the result is false.
        if (m.type != type || !manager) continue;
        manager->SetMode(m.type);
        Input::InputManager::Instance().SetInputPreset(m.preset);
        PointerCaptured(m.capturesPointer);
        return true;
    }
    return false;
}

void DemoMain::FrameStep() {
    for (size_t i = 0; i < std::size(kModes); ++i)
        if (Keyboard::GetKeyDown(kModeKeys[i])) SelectMode(kModes[i].type);
}

void DemoMain::OnEnable() {
    // The callback holds this object's pointer, so the window must not outlive it; the id kept
    // here lets OnDisable remove it.
    m_windows.push_back(DebugGui::AddWindow("Game modes", [this] {
        for (size_t i = 0; i < std::size(kModes); ++i) {
            const ModeButton& m = kModes[i];
            if (m.type == Modes::Type::Dead && !OfferDead) continue;
            // The number comes from the table index and not from a count of the buttons shown, so
            // it agrees with the key even when an entry is left out.
            if (DebugGui::Button(std::to_string(i + 1) + " " + m.label)) SelectMode(m.type);
        }
        if (Players.size() > 1 && DebugGui::Button("Next player")) SwitchPlayer();
        if (!Players.empty() && Players[size_t(current)]) {
            // The checkbox edits a local copy, which is written back only when it reports a
            // change.
            bool click = Players[size_t(current)]->ClickToMove;
            if (DebugGui::Checkbox("Click to move", click)) Players[size_t(current)]->ClickToMove = click;
        }
    }));
    m_windows.push_back(DebugGui::AddWindow("Camera effects", [] {
        // These names must match the ones PlayEffect compares with; one it does not know would
        // give a button that does nothing.
        for (const char* name : {"Sprint", "Stomp", "Explosion", "FireKick", "Fall", "Yes", "No", "Earthquake"})
            if (DebugGui::Button(name)) PlayEffect(name);
    }));
}

void DemoMain::OnDisable() {
    for (int id : m_windows) DebugGui::RemoveWindow(id);
    // Emptied so that enabling again starts a new list and the old ids are not removed twice.
    m_windows.clear();
}

const char* HelpScreen::HelpText() {
    return "WASD - move around the scene\n"
           "LShift - Sprint\n"
           "C - crouch\n"
           "Right mouse button - Aim\n"
           "Left mouse button - walk to a point (click to move)\n"
           "1 to 7 - camera modes: third person, RPG, RTS, orbit, look-at, first person, dead\n"
           "RTS: WASD pan, Q E turn, Z X zoom. Orbit: WASD orbit, arrows pan, R reset. FPS: Q E R F look\n"
           "Press 'R' to resurect player.";
}

void HelpScreen::OnEnable() {
    m_windows.push_back(DebugGui::AddWindow("Help", [] { DebugGui::Text(HelpText()); }));
    m_windows.push_back(DebugGui::AddWindow("Live configuration", [] {
        // Looked up at each drawing, so the text follows a change of mode. Neither callback here
        // captures the object.
        auto* manager = CameraManager::Instance();
        auto* mode = manager ? manager->GetCurrentCameraMode() : nullptr;
        DebugGui::Text(mode ? std::string("Mode: ") + Modes::TypeName(mode->GetType()) : std::string("No camera mode"));
        if (mode) DebugGui::Text("Configuration: " + mode->DefaultConfiguration);
    }));
}

void HelpScreen::OnDisable() {
    for (int id : m_windows) DebugGui::RemoveWindow(id);
    m_windows.clear();
}

void SpawnDespawn::Spawn() {
    // One character at a time: a second call while one stands does nothing, and neither does an
    // empty prefab.
    if (spawned || !Prefab) return;
    spawned = engine::Instantiate(Prefab, SpawnPoint);
}

void SpawnDespawn::Despawn() {
    if (engine::SceneObject* o = spawned.TryGet()) engine::Engine::Current().Destroy(*o);
    // Cleared at once, so the next key press spawns again without depending on when the
    // destruction takes effect.
    spawned = nullptr;
}

void SpawnDespawn::FrameStep() {
    if (!Keyboard::GetKeyDown(ToggleKey)) return;
    spawned ? Despawn() : Spawn();
}

void TestCustomInput::FrameStep() {
    const float wheel = Keyboard::Wheel();
    // The sum is kept whichever preset is active; only the forwarding below needs the custom one.
    Zoom += wheel;
    auto* manager = Input::InputManager::TryInstance();
    auto* custom = manager ? dynamic_cast<Input::CustomInput*>(manager->GetInputPresetCurrent()) : nullptr;
    // The sign is turned, so a wheel step of 1 is sent as -1. A still wheel sends nothing and so
    // writes no zero zoom.
    if (custom && wheel != 0) custom->OnCustomInput(Input::InputType::Zoom, engine::Vec2{-wheel, 0});
}

}  // namespace Game::Character
