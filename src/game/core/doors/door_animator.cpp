/*
 * Drives a door through two animator flags and the end-pose flags that its clips write back.
 * OpenDoor and CloseDoor set the animator flags and the state, then LateFrameStep notices the end
 * pose and raises the matching event. The player's variant adds a trigger: vehicles inside it are
 * remembered and block both movements, while the player's entry asks for opening and his exit for
 * closing.
 */
#include "game/core/doors/door_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game {

namespace {
constexpr const char* kOpen = "Open";
constexpr const char* kClose = "Close";
}  // namespace

// Has to run before the first OpenDoor or CloseDoor, which pass these hashes on; an override of
// OnCreate must call it.
void DoorAnimator::OnCreate() {
    OpenDoorHash = engine::Animator::StringToHash(kOpen);
    CloseDoorHash = engine::Animator::StringToHash(kClose);
}

engine::Animator* DoorAnimator::DoorAnimatorComponent() {
    // Looked up again while none is found; without an animator the door still changes its state.
    if (!m_animator) m_animator = Get<engine::Animator>();
    return m_animator.TryGet();
}

void DoorAnimator::OpenDoor() {
    if (auto* a = DoorAnimatorComponent()) {
        if (!a->Enabled()) a->SetEnabled(true);
        a->SetBool(OpenDoorHash, true);
        a->SetBool(CloseDoorHash, false);
    }
    // A door already at its open pose goes straight to FullOpen, so LateFrameStep sees no change
    // and raises no second event.
    m_State = m_IsFullOpen ? DoorState::FullOpen : DoorState::Opening;
}

void DoorAnimator::CloseDoor() {
    if (auto* a = DoorAnimatorComponent()) {
        if (!a->Enabled()) a->SetEnabled(true);
        a->SetBool(OpenDoorHash, false);
        a->SetBool(CloseDoorHash, true);
    }
    m_State = m_IsFullClose ? DoorState::FullClose : DoorState::Closing;
}

void DoorAnimator::LateFrameStep() {
    // The state check makes the event fire once per arrival. After CloseDoor the clip must have
    // cleared m_IsFullOpen before this runs, or the state returns to FullOpen and the event is
    // raised again. A door still Stopped reports its first end pose too.
    if (m_IsFullOpen && m_State != DoorState::FullOpen) {
        m_State = DoorState::FullOpen;
        if (auto* a = DoorAnimatorComponent()) a->SetBool(OpenDoorHash, false);
        OnDoorOpen.Raise();
    }
    if (m_IsFullClose && m_State != DoorState::FullClose) {
        m_State = DoorState::FullClose;
        if (auto* a = DoorAnimatorComponent()) a->SetBool(CloseDoorHash, false);
        OnDoorClose.Raise();
    }
}

bool DoorOpenerOnlyPlayer::NoVehicleInTheWay() {
    // A vehicle pooled or destroyed in the doorway sends no exit: drop what is gone or inactive.
    std::erase_if(m_bigDynamicColliders, [](const engine::Ref<engine::Collider>& c) {
        auto* collider = c.TryGet();
        return !collider || collider->IsDestroying() || !collider->IsActiveAndEnabled();
    });
    return m_bigDynamicColliders.empty();
}

bool DoorOpenerOnlyPlayer::CanOpen() { return DoorAnimator::CanOpen() && NoVehicleInTheWay(); }
bool DoorOpenerOnlyPlayer::CanClose() { return DoorAnimator::CanClose() && NoVehicleInTheWay(); }

bool DoorOpenerOnlyPlayer::CheckPlayerCollider(engine::Collider& collider) {
    auto* manager = PlayerManager::Instance.TryGet();
    auto* player = manager ? manager->Player.TryGet() : nullptr;
    // With no player registered, the tag on the collider's own object decides.
    if (!player) return collider.Owner().CompareTag(Tags::Player);
    auto* body = collider.AttachedRigidbody();
    engine::SceneObject& object = body ? body->Owner() : collider.Owner();
    return &object == &player->Owner() || collider.Owner().IsChildOf(player->Owner());
}

void DoorOpenerOnlyPlayer::OnTriggerEnter(engine::Collider& other) {
    if (IsDebug) engine::Log::Info("Enter {}", other.Owner().Path());
    if (other.Owner().Layer() == GameLayers::BigDynamic) {
        bool listed = false;
        // Listed once even if the entry is reported twice. The list is updated before CanOpen is
        // asked, so the answer includes this collider.
        for (const auto& c : m_bigDynamicColliders) listed |= c == &other;
        if (!listed) m_bigDynamicColliders.emplace_back(other);
    }
    if (CheckPlayerCollider(other) && CanOpen()) OpenDoor();
}

void DoorOpenerOnlyPlayer::OnTriggerExit(engine::Collider& other) {
    if (IsDebug) engine::Log::Info("Exit {}", other.Owner().Path());
    if (other.Owner().Layer() == GameLayers::BigDynamic)
        std::erase_if(m_bigDynamicColliders, [&other](const engine::Ref<engine::Collider>& c) { return c == &other; });
    // A vehicle driving off moves nothing by itself: the door waits for the player's next crossing
    // or a direct call.
    if (CheckPlayerCollider(other) && CanClose()) CloseDoor();
}

void DoorOpenerOnlyPlayer::TurnSoundOn() {
    auto* manager = PlayerManager::Instance.TryGet();
    auto* player = manager ? manager->Player.TryGet() : nullptr;
    // Falls back to the door's own position when there is no player.
    engine::Vec3 at = player ? player->Owner().Position() : Owner().Position();
    if (auto* points = PointSoundManager::Instance()) points->PlaySoundAtPoint(at, TypeOfSound::OpenDoorSound);
}

}  // namespace Game
