#include "content/missions/quest_crews.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/characters/cast.h"
#include "content/city/city_plan.h"
#include "content/people/brains.h"
#include "content/people/people.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/missions/object_boss_respawner.h"

namespace Content::Missions {

using engine::Vec3;
using Game::Faction;
using Cast = Characters::CastMember;

namespace {

constexpr float kSpread = 3;        ///< m between two of one crew
constexpr float kDrop = 0.05f;      ///< m above the ground they are put down
constexpr float kCrewRespawn = 30;  ///< s of game time before a fallen one's spot is filled again
constexpr float kBossHealth = 400;  ///< he takes a magazine or two
constexpr float kCrewHealth = 90;

enum class Arms { Fists, Pistol, PistolAndBat };
/// A guard goes for anyone not of his side who comes by; the law stands by until a shot or a blow lands on or near
/// him, and then goes for whoever dealt it.
enum class Duty { Guard, Law };

const engine::Template& ArmsTemplate(Arms arms) {
    switch (arms) {
        case Arms::Pistol:
            return People::PistolSetTemplate();
        case Arms::PistolAndBat:
            return People::PistolAndBatSetTemplate();
        case Arms::Fists:
            break;
    }
    return People::FistsSetTemplate();
}

const engine::Template& Fighter(const char* name, Cast figure, Faction faction, Arms arms, float health) {
    People::PersonRole role{.Faction = faction,
                            .Action = Game::ActionType::Agressive,
                            .Quiet = Game::BaseNPC::NPCControllerType::Simple,
                            .Health = health};
    return People::PersonTemplate(name, Characters::Figure(figure), role, ArmsTemplate(arms));
}

struct Crew {
    const char* place;
    int count;
    const char* name;
    Cast figure;
    Faction faction;
    Arms arms;
    Vec3 offset{0};  ///< m from the place's point to the middle of the crew
    Duty duty = Duty::Guard;
};

/// A beach crew lounges along the sand from the spot the job sends the player to, so that he arrives in sight of
/// them rather than in their midst: eight of them round him at once shot him down before he could start.
constexpr float kDownTheBeach = 25;  ///< m
/// The station's officers stand along its front yard east of the door the job sends the player to, away from the
/// street he comes and goes by.
constexpr float kAlongTheStation = 14;  ///< m

// Enough of each crew for its job: four bags in Blacktown, three guards and more at the base, eight
// officers at the big police station, seven of them bought, and a boss with ten friends on the eastern beach, whose
// last contract wants ten down. The officers are the law, not guards: an arrested hero is put down at their door.
constexpr Crew kCrews[] = {
    {"BlacktownYard", 5, "Yakuza", Cast::Gang, Faction::Yakuza, Arms::PistolAndBat},
    {"MafiaDenGate", 3, "Mafioso", Cast::Man, Faction::Mafia, Arms::Pistol},
    {"MilitaryBase", 4, "BaseGuard", Cast::Soldier, Faction::Military, Arms::Pistol},
    {"PoliceStation", 8, "Officer", Cast::Police, Faction::Police, Arms::Pistol, {kAlongTheStation, 0, 0}, Duty::Law},
    {"SouthBeach", 6, "BeachCrew", Cast::Gang, Faction::Rednecks, Arms::PistolAndBat, {kDownTheBeach, 0, 0}},
    {"SouthwesternBeach", 6, "BeachCrew", Cast::Gang, Faction::Rednecks, Arms::PistolAndBat, {kDownTheBeach, 0, 0}},
    {"EasternBeach", 11, "BeachCrew", Cast::Gang, Faction::Rednecks, Arms::PistolAndBat, {0, 0, -kDownTheBeach}},
};

Vec3 CrewCentre(const Crew& crew) { return City::Place(crew.place).Point + crew.offset; }

engine::SceneObject& Spot(engine::SceneObject& root, const std::string& name, Vec3 centre, int i, int count) {
    const float angle = 6.2831853f * float(i) / float(count);
    const Vec3 out{std::cos(angle), 0, std::sin(angle)};
    auto& spot = root.AddChild(name + std::to_string(i), centre + out * kSpread + Vec3{0, kDrop, 0});
    spot.SetRotation(engine::LookRotation(out));
    return spot;
}

}  // namespace

std::vector<Vec3> QuestCrewCentres() {
    std::vector<Vec3> centres;
    for (const Crew& crew : kCrews) centres.push_back(CrewCentre(crew));
    return centres;
}

void PlaceQuestCrews(engine::Scene& scene) {
    auto& root = scene.CreateRoot("QuestCrews");
    for (const Crew& crew : kCrews) {
        const Vec3 centre = CrewCentre(crew);
        const auto& person = Fighter(crew.name, crew.figure, crew.faction, crew.arms, kCrewHealth);
        for (int i = 0; i < crew.count; ++i) {
            auto& respawner = Spot(root, std::string(crew.place) + crew.name, centre, i, crew.count)
                                  .Add<Game::GlobalComponent::ObjectRespawner>();
            respawner.ObjectPrefab = person;
            respawner.RespawnTime = kCrewRespawn;
            respawner.SpawnGuardNpc = crew.duty == Duty::Guard;
        }
    }
    // The family's boss shows himself only when a job is out on him, in the villa's yard.
    auto& boss =
        Spot(root, "MafiaBoss", City::Place("MafiaDen").Point, 0, 1).Add<Game::GlobalComponent::ObjectBossRespawner>();
    boss.ObjectPrefab = Fighter("MafiaBoss", Cast::Man, Faction::Boss, Arms::Pistol, kBossHealth);
    boss.SpawnGuardNpc = true;
    boss.QuestName = "Break down mafia";
    boss.TaskName = "Kill mafia and loot";
}

}  // namespace Content::Missions
