/*
 * Runs a fallen body from the moment Init binds it until DeInitRagdoll destroys this component's
 * owner. A granted wake-up takes the state from Ragdolled to BlendToAnim, where LateFrameStep
 * mixes the stored ragdoll pose into the clip frame by frame. When the mix is done the state is
 * Animated and a timed routine waits to call DeInitRagdoll; a new fall in that time cancels the
 * routine and returns to Ragdolled. Init must come first, as the other steps work on the
 * references and the bone list it fills.
 */
#include "game/player/ragdoll_wake_uper.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/human.h"
#include "game/player/player.h"

namespace Game {

namespace {
constexpr const char* kUntweakable = "Untweakable";
constexpr const char* kFromBack = "GetUpFromBack";
constexpr const char* kFromChest = "GetUpFromChest";
constexpr float kGroundProbeRaise = 0.2f;  ///< m
constexpr float kLoosen = 0.5f;            ///< share of a joint's turn taken back
}  // namespace

// True when Init found a Human on the main object, whatever kind of Human it is; false before
// Init.
bool RagdollWakeUper::IsPlayer() const { return static_cast<bool>(mainHuman); }

void RagdollWakeUper::SetupRagdollMark(engine::SceneObject& objectForAttaching) {
    if (!objectForAttaching.Has<RagdollMark>()) objectForAttaching.Add<RagdollMark>();
}

void RagdollWakeUper::ClearRagdollMark(engine::SceneObject* hips) {
    if (!hips) return;
    if (auto* mark = hips->Get<RagdollMark>()) engine::Engine::Current().Destroy(*mark);
}

// Null once the animator is gone, so callers have to cope with a missing bone.
engine::SceneObject* RagdollWakeUper::Bone(engine::HumanBone bone) const {
    auto* a = anim.TryGet();
    return a ? a->GetBoneTransform(bone) : nullptr;
}

void RagdollWakeUper::Init(engine::SceneObject& rootObject, float maxHp, float currentHp, const Defence& newDefence,
                           Faction newFaction) {
    anim = Owner().GetInParent<engine::Animator>(true);
    if (auto* a = anim.TryGet()) {
        if (WakeUpAnimController) a->SetGraph(WakeUpAnimController);
        a->Rebind();
        // The animator stays off while the body is a ragdoll, since a running clip would write
        // over the bones that physics moves.
        a->SetEnabled(false);
        rootTransform = a->Owner();
    } else {
        // Without an animator the top of the hierarchy stands in as root; bone lookups then give
        // null and the steps that need bones are skipped.
        rootTransform = Owner().Parent() ? &Owner().Parent()->Root() : &Owner();
    }
    ClearRagdollMark(Owner().Parent());
    mainObject = rootObject;
    mainHitEntity = rootObject.Get<HitEntity>();
    mainHuman = rootObject.Get<Human>();
    // Zero, also used when there is no Human, means DeInitRagdoll sets no time for destroying the
    // ragdoll.
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : 0.0f;
    CurrentState = RagdollState::Ragdolled;
    rdStatus = Owner().Get<RagdollStatus>();
    if (!rdStatus) rdStatus = Owner().Add<RagdollStatus>();
    rdStatus->Init(maxHp, currentHp, newDefence, *rootTransform, newFaction);
    rdStatus->CheckWakeUpAbility();
    knockdownTime = engine::Time::GameTime();

    // Lists the hierarchy depth first with each parent ahead of its children. BlendToAnimation
    // needs that order: it writes world rotations, and turning a parent afterwards would move
    // children already set.
    bodyParts.clear();
    std::vector<engine::SceneObject*> stack{rootTransform.TryGet()};
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        // A tagged object is left out of the blend, but its children are still visited.
        if (!o->CompareTag(kUntweakable)) bodyParts.push_back({*o, o->Position(), o->Rotation()});
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(*it);
    }
}

void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!wakeUp) {
        // A fall counts only after the blend has finished; during BlendToAnim the request is
        // dropped.
        if (CurrentState != RagdollState::Animated) return;
        // Cancels the pending HandBackAfter, which would otherwise hand back a body that is lying
        // down again.
        StopAllRoutines();
        if (auto* s = rdStatus.TryGet()) s->CheckWakeUpAbility();
        if (auto* a = anim.TryGet()) a->SetEnabled(false);
        CurrentState = RagdollState::Ragdolled;
        return;
    }
    if (CurrentState != RagdollState::Ragdolled) return;
    rdEndTime = engine::Time::GameTime();
    auto* a = anim.TryGet();
    if (a) a->SetEnabled(true);
    CurrentState = RagdollState::BlendToAnim;
    // The pose as physics left it is the starting side of the blend, so it is stored before the
    // clip can change the bones.
    for (auto& part : bodyParts) {
        if (auto* t = part.Transform.TryGet()) {
            part.StoredRotation = t->Rotation();
            part.StoredPosition = t->Position();
        }
    }
    auto* leftFoot = Bone(engine::HumanBone::LeftFoot);
    auto* rightFoot = Bone(engine::HumanBone::RightFoot);
    if (leftFoot && rightFoot) rdFeetPosition = (leftFoot->Position() + rightFoot->Position()) * 0.5f;
    if (auto* head = Bone(engine::HumanBone::Head)) rdHeadPosition = head->Position();
    auto* hips = Bone(engine::HumanBone::Hips);
    if (hips) rdHipPosition = hips->Position();
    // Hips whose forward axis points upward mean the body lies on its back; with no hips bone the
    // chest clip is used.
    const bool onBack = hips && hips->Forward().y > 0;
    if (a) a->SetBool(onBack ? kFromBack : kFromChest, true);
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    knockdownTime = engine::Time::GameTime();
}

// A Player takes the amount, with its sign turned, on his own health and his ragdoll state is left
// alone; for others the change knocks a risen body down again.
void RagdollWakeUper::OnHealthChange(float amount) {
    if (auto* p = dynamic_cast<Player*>(mainHitEntity.TryGet())) {
        p->Health.Change(-amount);
        return;
    }
    SetRagdollWakeUpStatus(false);
}

void RagdollWakeUper::TryWakeup() {
    // Help starts more than 8 s after the last knock-down or wake-up. The time is not reset here,
    // so from then on each call pushes and damages again.
    if (!mainHuman || engine::Time::GameTime() - knockdownTime <= ForceWakeupTime) return;
    const engine::Vec3 here = Owner().Position();
    for (auto* c :
         engine::Physics::OverlapSphere(here, PushRigidbodiesRadius, engine::LayerMask::Of(GameLayers::BigDynamic))) {
        if (auto* body = c->Owner().GetInParent<engine::Rigidbody>())
            body->AddExplosionForce(PushForce, here, PushRigidbodiesRadius);
    }
    if (auto* s = rdStatus.TryGet()) s->OnHit(DamageType::Instant, nullptr, PeriodicDamage, here, engine::Vec3{0}, 0);
    // The loosening has its own pause of 2.5 s; resistTime starts at -100 so that the first call
    // is not held back.
    if (engine::Time::GameTime() - resistTime > ResistTimeout) {
        for (auto& part : bodyParts) {
            auto* t = part.Transform.TryGet();
            // Only bones with a rigidbody are turned. With a share of 0.5, a joint bent 40 degrees
            // from its neutral local rotation goes to 20, then to 10 the next time.
            if (t && t->Has<engine::Rigidbody>())
                t->SetLocalRotation(engine::Slerp(t->LocalRotation(), engine::kIdentity, kLoosen));
        }
        resistTime = engine::Time::GameTime();
    }
}

// ---------------------------------------------------------------- getting up

void RagdollWakeUper::LateFrameStep() {
    if (CurrentState == RagdollState::BlendToAnim) BlendToAnimation();
}

void RagdollWakeUper::PlaceRootOnGround() {
    auto* root = rootTransform.TryGet();
    auto* hips = Bone(engine::HumanBone::Hips);
    if (!root || !hips) return;
    // Shifts the root by the gap between the ragdoll's stored hips and the clip's hips, so the two
    // meet. With the root at x 10, stored hips at 12 and clip hips at 10.5, the root goes to 11.5.
    const engine::Vec3 candidate = root->Position() + (rdHipPosition - hips->Position());
    float ground = NoGroundHeight;
    bool found = false;
    // The ray starts 0.2 m above the candidate to catch ground slightly higher than it. The body's
    // own colliders are skipped, and the highest remaining hit wins whatever order the hits come
    // in.
    for (const auto& hit :
         engine::Physics::RaycastAll(candidate + engine::Vec3{0, kGroundProbeRaise, 0}, engine::Vec3{0, -1, 0},
                                     engine::kInfiniteDistance, RayLayerMask, engine::QueryTriggers::Ignore)) {
        auto* o = hit.Object();
        if (!o || o->IsChildOf(*root)) continue;
        if (!found || hit.point.y > ground) ground = hit.point.y;
        found = true;
    }
    // With nothing below, the body keeps its height rather than dropping out of the world.
    root->SetPosition({candidate.x, found ? ground : candidate.y, candidate.z});

    auto flatDir = [](engine::Vec3 v) {
        v.y = 0;
        return engine::Normalized(v);
    };
    // Headings run from the middle of the feet to the head, flattened so that only the direction
    // on the ground counts. The root is turned by the angle between the clip's heading and the
    // ragdoll's.
    const engine::Vec3 ragdollHeading = flatDir(rdHeadPosition - rdFeetPosition);
    auto* head = Bone(engine::HumanBone::Head);
    auto* lf = Bone(engine::HumanBone::LeftFoot);
    auto* rf = Bone(engine::HumanBone::RightFoot);
    if (!head || !lf || !rf) return;
    const engine::Vec3 animHeading = flatDir(head->Position() - (lf->Position() + rf->Position()) * 0.5f);
    root->SetRotation(root->Rotation() * engine::FromToRotation(animHeading, ragdollHeading));
}

void RagdollWakeUper::BlendToAnimation() {
    const double now = engine::Time::GameTime();
    if (now <= rdEndTime + getUpTransTime) PlaceRootOnGround();
    // Stays at 1 for the first 0.05 s, while the root is being placed, then falls to 0 over
    // BlendTime. With 0.5 s, a moment 0.3 s after the wake-up gives 1 - 0.25 / 0.5 = 0.5.
    const float blend = engine::Clamp01(1 - static_cast<float>(now - rdEndTime - getUpTransTime) / BlendTime);
    auto* root = rootTransform.TryGet();
    auto* hips = Bone(engine::HumanBone::Hips);
    for (auto& part : bodyParts) {
        auto* t = part.Transform.TryGet();
        // The root is left out because PlaceRootOnGround sets it; blending it to its stored pose
        // would undo that.
        if (!t || t == root) continue;
        // Only the hips blend their position; the other bones follow their parents and need just
        // the rotation.
        if (t == hips) t->SetPosition(engine::Lerp(t->Position(), part.StoredPosition, blend));
        t->SetRotation(engine::Slerp(t->Rotation(), part.StoredRotation, blend));
    }
    if (blend > 0) return;
    // Drops any tilt and keeps the turn about the vertical axis, so the body is handed back
    // upright.
    if (root) root->SetRotation(engine::Euler(0, root->EulerAngles().y, 0));
    if (auto* a = anim.TryGet()) {
        // Both flags are cleared so that the next wake-up has just one of them set.
        a->SetBool(kFromBack, false);
        a->SetBool(kFromChest, false);
    }
    CurrentState = RagdollState::Animated;
    // The wait begins when the blend ends, so getting up from the back takes about 0.55 + 1.8 =
    // 2.35 s in all by default.
    StartRoutine(HandBackAfter(currentReplaceTime));
}

engine::Routine RagdollWakeUper::HandBackAfter(float seconds) {
    co_await engine::Seconds(seconds);
    // The die event flag has no effect here, because DeInitRagdoll reads it only for a dead body.
    DeInitRagdoll(false, true, false);
}

// ---------------------------------------------------------------- hand-back

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    auto* main = mainObject.TryGet();
    // mainObject is cleared at the end of a hand-back, so a second call does nothing.
    if (!main) return;
    auto* root = rootTransform.TryGet();
    auto* hips = Bone(engine::HumanBone::Hips);
    // A dead or instantly returned body is placed at the hips, where the ragdoll really lies; one
    // that got up uses the root, which was set on the ground.
    engine::SceneObject* place = (mainObjectDead || instantly) && hips ? hips : root;
    if (place && root) main->SetPose(place->Position(), root->Rotation());
    if (root && place == hips) main->SetRotation(engine::Euler(0, root->EulerAngles().y, 0));
    if (auto* a = anim.TryGet()) a->SetEnabled(false);
    if (auto* s = rdStatus.TryGet()) s->DeInit();

    auto* entity = mainHitEntity.TryGet();
    if (mainObjectDead) {
        if (callOnDieEvent && entity) entity->OnDieEventCaller();
        if (ragDollDestroyTime > 0 && mainHuman)
            mainHuman->DestroyRagdollTimeAt(engine::Time::GameTime() + ragDollDestroyTime);
    } else {
        if (entity && rdStatus) entity->Health.Current = rdStatus->Health.Current;
        if (auto* human = mainHuman.TryGet()) {
            human->ClearCurrentRagdoll();
            if (auto* p = dynamic_cast<Player*>(human)) p->OnGotUp();
            // A reload the fall cut short is done by the time he stands.
            if (auto* weapons = main->Get<WeaponController>()) weapons->CheckReloadOnWakeUp();
        }
        main->SetActive(true);
    }
    // Only a body that stays dead is marked: the hero's ragdoll lies down again at his next knock-down.
    if (mainObjectDead && Owner().Parent()) SetupRagdollMark(*Owner().Parent());
    // Cleared before the event, so a listener that calls back into DeInitRagdoll returns at once.
    mainObject = nullptr;
    OnDeInit.Raise();
    engine::Engine::Current().Destroy(Owner());
}

}  // namespace Game
