#pragma once
// What an arena enemy's graph asks about the player: how far away he is and whether the enemy faces him. While
// he lies knocked down, his ragdoll's wake-up component stands in for him.
#include "engine/scene/object.h"
#include "game/npc/arena/npc_behaviour.h"

namespace engine {
class SceneObject;
}

namespace Game {
class Player;
}

namespace Brekko::AI::NPC {

/// The player as the enemies' one target; shared by every enemy whose graph uses the asset.
Game::Player* ArenaPlayer(engine::Ref<Game::Player>& cache);

class InteractionPlayerDecision : public StateSystem::ProcessedDecision<NPCBehaviour> {
public:
    static constexpr float tryPeriod = 0.1f;  ///< s between searches for the player's ragdoll

    void OnLoad() override;
    /// The player while he stands, else the wake-up component of his ragdoll; null when neither is found.
    engine::SceneObject* PlayerOrRagdollTransform();

protected:
    engine::Ref<Game::Player> m_player;
    engine::Ref<engine::SceneObject> m_ragdollTransform;
    double nextTryTime = 0;
};

class NearPlayerDistanceDecision : public InteractionPlayerDecision {
public:
    float m_Range = 2;  ///< m, straight-line
    bool GetDecision(NPCBehaviour& entity) override;
};

class NearPlayerRotationDecision : public InteractionPlayerDecision {
public:
    float m_ViewingAngle = 30;  ///< degrees either side of the enemy's forward
    bool GetDecision(NPCBehaviour& entity) override;
};

}  // namespace Brekko::AI::NPC
