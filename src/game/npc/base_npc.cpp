/*
 * Keeps at most one pooled controller attached to an NPC and swaps it on demand. Init attaches the
 * quiet controller, OnAlarm switches to the smart one, and DeInit gives back whichever is
 * attached. ChangeController is the one way in: it detaches the old brain, fetches the new one,
 * parents it under the NPC and initialises it. Apart from that, a slow update run from the physics
 * step returns the whole NPC to its pool when it is no longer wanted where it stands.
 */
#include "game/npc/base_npc.h"

#include <stdexcept>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/smart_humanoid_animation_controller.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"

namespace Game {

using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;

std::string_view BaseNPC::TypeName(NPCControllerType type) {
    switch (type) {
        case NPCControllerType::None:
            return "None";
        case NPCControllerType::Simple:
            return "Simple";
        case NPCControllerType::Smart:
            return "Smart";
        case NPCControllerType::Pedestrian:
            return "Pedestrian";
    }
    // Reached only by a value outside the enum, such as one cast from a bad number.
    return "None";
}

void BaseNPC::OnCreate() {
    m_slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SectorCheck(); }, kSectorCheckPeriod);
    if (!WaterSensor) WaterSensor = Owner().GetInChildren<CharacterWaterSensor>(true);
}

void BaseNPC::PhysicsStep() { m_slowUpdateProc.ProceedOnFixedUpdate(); }

// The timer is reset at each hand-out, so a reused NPC gets the same delay before its first sector
// check as a new one.
void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    m_toCheckSectorTimer = kFirstSectorCheck;
}

void BaseNPC::DeInit() { DeInitCurrentController(); }

void BaseNPC::SectorCheck() {
    // The run that brings the timer to zero still returns. With a delta of 1 s the first run takes
    // 1 down to 0, and the second is the first to look at the sector.
    if (m_toCheckSectorTimer > 0) {
        m_toCheckSectorTimer -= m_slowUpdateProc.DeltaTime();
        return;
    }
    auto* sectors = SectorManager::TryInstance();
    auto* pool = PoolManager::TryInstance();
    // Without either manager the NPC stays where it is and is checked again in the next run.
    if (!sectors || !pool) return;
    // Nobody walks the streets unseen while the player rides below them.
    if (sectors->IsInActiveSector(Owner().Position()) && !PlayerInteractionsManager::IsPlayerInMetro()) return;
    pool->ReturnToPool(&Owner());
}

// The first entry wins when a type is listed twice.
const BaseNPC::NPCControllerLink* BaseNPC::FindLink(NPCControllerType type) const {
    for (const auto& link : Controllers)
        if (link.ControllerType == type) return &link;
    return nullptr;
}

BaseControllerNPC* BaseNPC::ChangeController(NPCControllerType type) {
    // Asking for the running type does not initialise the brain again. Asking for None while a
    // brain runs is not a way to detach it: unless None is listed, that ends in the throw below,
    // so use DeInitCurrentController.
    if (type == m_currentType) return CurrentController();
    DeInitCurrentController();
    const NPCControllerLink* link = FindLink(type);
    if (!link || !link->Controller)
        throw std::runtime_error("Controller type '" + std::string(TypeName(type)) + "' for NPC '" + Owner().Name() +
                                 "' not assigned!");
    auto& brain = PoolManager::Instance().GetFromPool<BaseControllerNPC>(link->Controller, Owner().Position(),
                                                                         Owner().Rotation());
    // The brain is reachable through CurrentController during its own Init, but the type is
    // recorded only once Init has returned.
    m_current = &brain;
    brain.Owner().SetParent(&Owner());
    brain.Init(*this);
    m_currentType = type;
    return &brain;
}

void BaseNPC::DeInitCurrentController() {
    if (auto* brain = m_current.TryGet()) {
        // The brain lets go of the NPC before the pool gets it. The fields below are reset even if
        // the brain is already gone, so the next ChangeController starts from None.
        brain->DeInit();
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*brain);
    }
    m_current = {};
    m_currentType = NPCControllerType::None;
}

void BaseNPC::OnAlarm(engine::Ref<HitEntity> disturber) {
    auto* other = disturber.TryGet();
    auto* status = StatusNpc.TryGet();
    if (!other || !status) return;
    // Friendly disturbers are ignored before any switch, so they do not cost the NPC its current
    // controller.
    if (FactionsManager::GetRelations(other->Faction, status->Faction) == Relations::Friendly) return;
    // If the smart controller is already running, the same brain comes back and simply gains
    // another target.
    if (auto* brain = dynamic_cast<SmartHumanoidController*>(ChangeController(NPCControllerType::Smart))) {
        brain->AddPersonalTarget(disturber);
        brain->InitBackToDummyLogic();
    }
}

void BaseNPC::TryTalk(TalkingObject::PhraseType type) {
    if (auto* phrases = NPCPhrases.TryGet()) phrases->TalkPhraseOfType(type);
}

void HumanoidNPC::Smash() {
    // Does nothing unless a smart humanoid brain is attached at the moment the clip's event fires.
    auto* brain = dynamic_cast<SmartHumanoidController*>(CurrentController());
    auto* status = StatusNpc.TryGet();
    if (!brain || !status) return;
    if (auto* animation = brain->AnimationController.TryGet()) animation->Smash(*status, {&Owner()});
}

void BaseControllerNPC::Init(BaseNPC& npc) {
    m_npc = &npc;
    m_inited = true;
    // A controller without a graph leaves the animator on the one it had, possibly set by the
    // previous controller; DeInit does not restore it either.
    if (AnimatorWithController)
        if (auto* animator = npc.NPCAnimator.TryGet()) animator->SetGraph(AnimatorWithController);
}

void BaseControllerNPC::DeInit() {
    m_npc = {};
    m_inited = false;
}

}  // namespace Game
