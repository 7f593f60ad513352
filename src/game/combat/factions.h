#pragma once
// Who is friendly, neutral or hostile to whom: the table between the city's sides, and the player's standing with
// each, which crimes, rewards and time move. The police standing is the wanted level.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/player/damage_types.h"

namespace engine::ui {
class Slider;
}

namespace Game {

class HitEntity;

enum class Relations : int32_t { Friendly = 0, Neutral = 1, Hostile = 2 };

struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10;
    static constexpr float FriendlyRelationsTreshold = 10;
    static constexpr float OneStarWeight = 2;  ///< relation points a wanted star

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;

    Relations CurrentRelations() const;
    void SetCurrentRelations(Relations r);
    void ChangeRelationValue(float amount) { RelationValue += amount; }
    /// The value a class stands for; none for a number outside the three.
    static bool AnchorOf(Relations r, float& value);
};

struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

class FactionsManager : public engine::Component {
public:
    static constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20;          ///< s of quiet before the police calm down
    static constexpr float PoliceRelationWarmingValue = 0.5f;  ///< points a calm-down step
    static constexpr float SlowUpdatePeriod = 1;               ///< s
    static constexpr float MaxStars = 5;
    static constexpr float MaxSubValue = 10;

    std::vector<PlayerRelations> PlayerDefaultRelations;
    std::vector<NpcRelations> NpcRelationsList;
    engine::Ref<engine::ui::Slider> CopRelationSlider;
    engine::Ref<engine::ui::Slider> CopRelationSubSlider;
    std::vector<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};

    /// Throws "FactionsManager is not initialized" without one in the scene.
    static FactionsManager& Instance();
    static FactionsManager* TryInstance();
    /// Any two sides; without a manager in the scene, a side is friendly only to itself.
    static Relations GetRelations(Faction entity, Faction target);

    Relations Relation(Faction entity, Faction target);
    Relations GetPlayerRelations(Faction faction);
    Relations GetNpcRelations(Faction first, Faction second);
    float GetPlayerRelationsValue(Faction faction);
    float GetPlayerRelationNormalized(Faction faction) { return GetPlayerRelationsValue(faction) / 10; }
    void ChangePlayerRelations(Faction faction, float amount);
    void ChangePlayerRelations(Faction faction, Relations relation);
    void ChangeFriendlyFactionsRelation(Faction root, float amount);
    void ChangeFriendlyFactionsRelation(Faction root, Relations relation);
    void CommitedACrime();
    void PlayerAttackHuman(HitEntity& victim);
    void SavePlayerRelations() const;
    static void ClearPlayerRelations();
    /// The calm-down step, run once a second.
    void SlowUpdate();
    /// Stars shown for a police value: none while the police are not after the player.
    static float StarsFor(float policeValue);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    PlayerRelations& Record(Faction faction);
    template <class F>
    void ForFriendsOf(Faction root, F&& change);
    void LoadPlayerRelations();
    void ShowWanted();

    std::vector<PlayerRelations> playerRelationsList;
    std::vector<engine::Ref<HitEntity>> victimsList;
    double lastCrimeTime = 0;
    double m_nextSlowUpdate = 0;
};

}  // namespace Game
