#pragma once
// A humanoid city NPC's root. It holds no behaviour of its own: a pooled controller (its "brain") is attached
// under it for whatever it is doing now, and swapped when that changes. The root also hands the whole NPC back to
// its pool once it stands outside the streamed part of the city.
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/initable.h"
#include "game/core/slow_update_proc.h"

#include "game/npc/talking_object.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace Game {

class HitEntity;
class BaseControllerNPC;
class BaseStatusNPC;
class CharacterWaterSensor;
class SpecificNPCLinks;

class BaseNPC : public engine::Component, public GlobalComponent::IInitable {
public:
    enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        engine::Template Controller;  ///< a template whose root carries a BaseControllerNPC
    };

    static constexpr float kSectorCheckPeriod = 1;  ///< s
    static constexpr float kFirstSectorCheck = 1;   ///< s after a hand-out before the first check

    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    std::vector<NPCControllerLink> Controllers;
    engine::Ref<engine::Rigidbody> NPCRigidbody;
    engine::Ref<engine::Animator> NPCAnimator;
    engine::Ref<engine::SceneObject> RootModel;  ///< the visible model; its collider is the main collider
    engine::Ref<SpecificNPCLinks> SpecificNpcLinks;
    engine::Ref<BaseStatusNPC> StatusNpc;
    engine::Ref<TalkingObject> NPCPhrases;
    engine::Ref<CharacterWaterSensor> WaterSensor;  ///< found among the children when not set

    virtual void OnAlarm(engine::Ref<HitEntity> disturber);
    void Init() override;
    void DeInit() override;
    /// Switches to the controller of that type and gives it back (the current one when the type is unchanged).
    /// Throws when the type is not listed in Controllers; the old controller is gone by then.
    virtual BaseControllerNPC* ChangeController(NPCControllerType type);
    void DeInitCurrentController();
    void TryTalk(TalkingObject::PhraseType type);

    BaseControllerNPC* CurrentController() const { return m_current.TryGet(); }
    NPCControllerType CurrentControllerType() const { return m_currentType; }

    static std::string_view TypeName(NPCControllerType type);

protected:
    void OnCreate() override;
    void PhysicsStep() override;

private:
    void SectorCheck();
    const NPCControllerLink* FindLink(NPCControllerType type) const;

    GlobalComponent::SlowUpdateProc m_slowUpdateProc;
    float m_toCheckSectorTimer = kFirstSectorCheck;  ///< s
    engine::Ref<BaseControllerNPC> m_current;
    NPCControllerType m_currentType = NPCControllerType::None;
};

/// The class on the humanoid NPC templates.
class HumanoidNPC : public BaseNPC {
public:
    /// The smash clip's event: a robot's blow that bursts in front of it.
    void Smash();
};

/// A brain: attached under one NPC at a time, taken from and returned to its own pool.
class BaseControllerNPC : public engine::Component {
public:
    /// The animator graph the NPC takes over while this controller runs; may be empty.
    engine::AnimatorGraphRef AnimatorWithController;

    bool IsInited() const { return m_inited; }
    BaseNPC* CurrentControlledNpc() const { return m_npc.TryGet(); }

    virtual void Init(BaseNPC& npc);
    virtual void DeInit();

private:
    bool m_inited = false;
    engine::Ref<BaseNPC> m_npc;
};

}  // namespace Game
