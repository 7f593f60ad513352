#include "game/tools/samples/demo_controllers.h"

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

namespace Game::Character {
namespace {
using engine::DebugGui;
using engine::Vec3;
using engine::input::Keyboard;
namespace Key = engine::Key;

constexpr float kArrived = 1;  ///< m from the waypoint at which the walk ends

Vec3 CameraFlat(const Vec3& fallback, bool right) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return fallback;
    Vec3 v = engine::Flat(right ? camera->Owner().Right() : camera->Owner().Forward());
    return glm::length(v) > 1e-4f ? glm::normalize(v) : fallback;
}

void PointerCaptured(bool on) {
    if (auto* platform = engine::Platform::TryCurrent()) platform->SetPointerCaptured(on);
}

struct ModeButton {
    const char* label;
    Modes::Type type;
    bool capturesPointer;
};
constexpr ModeButton kModes[] = {
    {"ThirdPerson", Modes::Type::ThirdPerson, true},
    {"Dead", Modes::Type::Dead, false},
};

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
        if (e.phase != engine::PointerPhase::Down || DebugGui::WantsPointer()) continue;
        const engine::Ray ray = camera->ScreenPointToRay(Vec3{e.position, 0});
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::kInfiniteDistance)) {
            waypoint = hit.point;
            hasWaypoint = true;
        }
    }
}

void DummyPlayer::PhysicsStep() {
    if (!Controlled) return;
    ClickToMove ? WaypointStep() : ThirdPersonStep();
}

void DummyPlayer::ThirdPersonStep() {
    const float x = (Keyboard::GetKey(Key::D) ? 1.0f : 0.0f) - (Keyboard::GetKey(Key::A) ? 1.0f : 0.0f);
    const float z = (Keyboard::GetKey(Key::W) ? 1.0f : 0.0f) - (Keyboard::GetKey(Key::S) ? 1.0f : 0.0f);
    Vec3 move = CameraFlat({1, 0, 0}, true) * x + CameraFlat({0, 0, 1}, false) * z;
    if (glm::length(move) > 1) move = glm::normalize(move);
    const bool sprint = Keyboard::GetKey(Key::LeftShift) && glm::length(move) > 0.5f;
    if (Keyboard::GetKey(Key::C)) move *= WalkFactor;
    if (sprint) move *= SprintFactor;
    if (auto* manager = CameraManager::Instance())
        if (auto* mode = manager->GetCurrentCameraMode()) mode->SetCameraConfigMode(sprint ? "Sprint" : "Default");
    if (glm::length(move) < 1e-3f) return;
    Owner().SetPosition(Owner().Position() + move * Step);
    Owner().SetRotation(engine::LookRotation(glm::normalize(move)));
}

void DummyPlayer::WaypointStep() {
    if (!hasWaypoint) return;
    const Vec3 to = engine::Flat(waypoint - Owner().Position());
    if (glm::length(to) < kArrived) {
        hasWaypoint = false;
        return;
    }
    const Vec3 dir = glm::normalize(to);
    Owner().SetPosition(Owner().Position() + dir * Step);
    Owner().SetRotation(engine::LookRotation(dir));
}

bool DemoMain::PlayEffect(const char* name) {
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
    return true;
}

void DemoMain::OnStart() {
    for (size_t i = 0; i < Players.size(); ++i)
        if (Players[i]) Players[i]->Controlled = int(i) == current;
}

void DemoMain::SwitchPlayer() {
    if (Players.empty()) return;
    current = (current + 1) % int(Players.size());
    OnStart();
    if (auto* manager = CameraManager::Instance(); manager && Players[size_t(current)])
        manager->SetCameraTarget(&Players[size_t(current)]->Owner());
}

void DemoMain::OnEnable() {
    m_windows.push_back(DebugGui::AddWindow("Game modes", [this] {
        for (const ModeButton& m : kModes) {
            if (m.type == Modes::Type::Dead && !OfferDead) continue;
            if (!DebugGui::Button(m.label)) continue;
            if (auto* manager = CameraManager::Instance()) manager->SetMode(m.type);
            PointerCaptured(m.capturesPointer);
        }
        if (Players.size() > 1 && DebugGui::Button("Next player")) SwitchPlayer();
        if (!Players.empty() && Players[size_t(current)]) {
            bool click = Players[size_t(current)]->ClickToMove;
            if (DebugGui::Checkbox("Click to move", click)) Players[size_t(current)]->ClickToMove = click;
        }
    }));
    m_windows.push_back(DebugGui::AddWindow("Camera effects", [] {
        for (const char* name : {"Sprint", "Stomp", "Explosion", "FireKick", "Fall", "Yes", "No", "Earthquake"})
            if (DebugGui::Button(name)) PlayEffect(name);
    }));
}

void DemoMain::OnDisable() {
    for (int id : m_windows) DebugGui::RemoveWindow(id);
    m_windows.clear();
}

const char* HelpScreen::HelpText() {
    return "WASD - move around the scene\n"
           "LShift - Sprint\n"
           "C - crouch\n"
           "Right mouse button - Aim\n"
           "Left mouse button - walk to a point (click to move)\n"
           "Press 'R' to resurect player.";
}

void HelpScreen::OnEnable() {
    m_windows.push_back(DebugGui::AddWindow("Help", [] { DebugGui::Text(HelpText()); }));
    m_windows.push_back(DebugGui::AddWindow("Live configuration", [] {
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

void TestCustomInput::FrameStep() { Zoom += engine::input::Keyboard::Wheel(); }

}  // namespace Game::Character
