#pragma once
// The development build's cheats: experience, health, stamina, money, gems, the next quest task and a jump to the
// minimap's mark.
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace Game {

class Player;
class MiniMap;

class CheatManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cheatPanel;
    int expForAdd = 1000000;
    int healthForAdd = 1000000;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;
    engine::LayerMask m_StaticMask;  ///< what Teleport lands on
    engine::Ref<Player> player;
    engine::Ref<MiniMap> miniMap;

    static constexpr float kTeleportHeight = 800.0f;  ///< m above the mark the ray starts

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void GetWeapon() { AddMoney(); }
    void AddGems();
    void CompleteTask();
    /// Puts the hero on the static world under the minimap's mark; nothing happens when the ray finds none.
    void Teleport();

protected:
    void OnStart() override;
};

}  // namespace Game
