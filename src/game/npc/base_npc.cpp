#include "game/npc/base_npc.h"

#include <stdexcept>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc/base_status_npc.h"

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
    return "None";
}

void BaseNPC::OnCreate() {
    m_slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SectorCheck(); }, kSectorCheckPeriod);
}

void BaseNPC::PhysicsStep() { m_slowUpdateProc.ProceedOnFixedUpdate(); }

void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    m_toCheckSectorTimer = kFirstSectorCheck;
}

void BaseNPC::DeInit() { DeInitCurrentController(); }

void BaseNPC::SectorCheck() {
    if (m_toCheckSectorTimer > 0) {
        m_toCheckSectorTimer -= m_slowUpdateProc.DeltaTime();
        return;
    }
    auto* sectors = SectorManager::TryInstance();
    auto* pool = PoolManager::TryInstance();
    if (!sectors || !pool || sectors->IsInActiveSector(Owner().Position())) return;
    pool->ReturnToPool(&Owner());
}

const BaseNPC::NPCControllerLink* BaseNPC::FindLink(NPCControllerType type) const {
    for (const auto& link : Controllers)
        if (link.ControllerType == type) return &link;
    return nullptr;
}

BaseControllerNPC* BaseNPC::ChangeController(NPCControllerType type) {
    if (type == m_currentType) return CurrentController();
    DeInitCurrentController();
    const NPCControllerLink* link = FindLink(type);
    if (!link || !link->Controller)
        throw std::runtime_error("Controller type '" + std::string(TypeName(type)) + "' for NPC '" + Owner().Name() +
                                 "' not assigned!");
    auto& brain = PoolManager::Instance().GetFromPool<BaseControllerNPC>(link->Controller, Owner().Position(),
                                                                         Owner().Rotation());
    m_current = &brain;
    brain.Owner().SetParent(&Owner());
    brain.Init(*this);
    m_currentType = type;
    return &brain;
}

void BaseNPC::DeInitCurrentController() {
    if (auto* brain = m_current.TryGet()) {
        brain->DeInit();
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*brain);
    }
    m_current = {};
    m_currentType = NPCControllerType::None;
}

void BaseNPC::OnAlarm(engine::Ref<HitEntity> disturber) {
    auto* other = disturber.TryGet();
    auto* status = StatusNpc.TryGet();
    // One side never alarms its own people.
    if (!other || (status && other->Faction == status->Faction)) return;
    ChangeController(NPCControllerType::Smart);
}

void BaseControllerNPC::Init(BaseNPC& npc) {
    m_npc = &npc;
    m_inited = true;
    if (AnimatorWithController)
        if (auto* animator = npc.NPCAnimator.TryGet()) animator->SetGraph(AnimatorWithController);
}

void BaseControllerNPC::DeInit() {
    m_npc = {};
    m_inited = false;
}

}  // namespace Game
