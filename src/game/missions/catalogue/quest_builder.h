#pragma once
// The pieces every story line of the catalogue is written with: a quest record, its chained tasks and its talks.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/missions/hunt_tasks.h"
#include "game/missions/qwest.h"
#include "game/missions/tasks.h"

namespace Game::Catalogue {

using engine::Vec3;
using GlobalComponent::Qwest::Qwest;
using Quests = std::vector<std::unique_ptr<Qwest>>;
namespace Q = GlobalComponent::Qwest;
using Vehicle::VehicleList;
using Vehicle::VehicleType;

using Line = std::pair<const char*, const char*>;

inline constexpr const char* Narrator = "--";
inline constexpr const char* Hero = "You";

/// A conversation in its stored text form.
std::string Talk(const char* name, std::initializer_list<Line> lines);
/// The narrator's one-line instruction.
std::string Say(const char* name, const char* text);

/// A quest appended to `list`: one giver's job with its reward and start mark.
Qwest& NewQuest(Quests& list, const char* name, const char* title, Vec3 start, int mark, int xp, int money);
void FollowUp(Qwest& parent, Qwest& child);

/// Appends tasks to a quest, each linked to the one before it.
class QuestBuilder {
public:
    explicit QuestBuilder(Qwest& q) : m_q(q) {}

    Q::ReachPointTask& Reach(const char* text, Vec3 point, float radius = 0);
    Q::StealAVehicleTask& Steal(const char* text, VehicleType type = VehicleType::Car,
                                VehicleList name = VehicleList::None);
    Q::DriveToPointTask& Drive(const char* text, Vec3 point, float radius, VehicleType type = VehicleType::Car,
                               VehicleList name = VehicleList::None);
    Q::LeaveACarAtPointTask& Leave(const char* text, Vec3 point, float radius, VehicleType type = VehicleType::Car,
                                   VehicleList name = VehicleList::None);
    Q::CollectItemsTask& Collect(const char* text, int count, Q::QwestPickupType item, Faction from);
    Q::MassacreTask& Massacre(const char* text, int weaponItem, int victims);
    /// One drive task per point, in order, with the radii given.
    void Route(const char* text, std::initializer_list<std::pair<Vec3, float>> points);

    /// The task added last.
    Q::BaseTask& Last() { return *m_q.TasksList.back(); }

    template <class T>
    T& Add() {
        auto task = std::make_shared<T>();
        T& ref = *task;
        if (!m_q.TasksList.empty()) {
            Q::BaseTask* prev = m_q.TasksList.back().get();
            prev->NextTask = &ref;
            ref.PrevTask = prev;
        }
        m_q.TasksList.push_back(std::move(task));
        return ref;
    }

private:
    Qwest& m_q;
};

// Weapons lent by the massacre tasks.
inline constexpr int AssaultRifleItem = -168118;
inline constexpr int LaserGunItem = -1488988;
inline constexpr int SuitItem = -10560604;
inline constexpr int RaceRewardItem = 30;

// One builder per story line; each appends its quests to the list and links them to their parents.
/// The race club's four real races, a chain head of its own; they share one race task.
void RaceClubLine(Quests& list);
void MentorLine(Quests& list, Qwest& jumpingTesting);
void ContractLine(Quests& list, Qwest& massacre1);
void NeighbourLine(Quests& list, Qwest& jumpingTesting);
void StreetRacingLine(Quests& list, Qwest& jumpingTesting);
void JumpLine(Quests& list, Qwest& race4);
void DealerLine(Quests& list, Qwest& streetracing);
void DeliveryLine(Quests& list, Qwest& streetracing);
/// The arena's introduction, a chain head of its own.
void ArenaLine(Quests& list);

}  // namespace Game::Catalogue
