/*
 * Turns the short calls of the story lines into quest records. NewQuest puts a record in the list,
 * a QuestBuilder on it adds tasks through Add, which links each to the one before, and FollowUp
 * joins finished quests into a tree. The functions hand back references so that callers can set
 * timers and talks afterwards. The quest list owns the quests, and the tree links are plain
 * pointers into it.
 */
#include "game/missions/catalogue/quest_builder.h"

#include "game/core/pelko_serializier.h"
#include "game/missions/dialog_manager.h"

namespace Game::Catalogue {

// Keeps the lines in the order given and returns the whole dialog as JSON text. With no lines the
// result still holds the name.
std::string Talk(const char* name, std::initializer_list<Line> lines) {
    DialogSystem::Dialog d;
    d.DialogName = name;
    for (const auto& [actor, text] : lines) d.Replics.push_back({actor, text});
    return GlobalComponent::PelkoSerializier::JSONSerialize(d);
}

std::string Say(const char* name, const char* text) { return Talk(name, {{Narrator, text}}); }

// Sets just these fields; timers, talks and item rewards are left to the caller. The reference
// survives later appends, as the vector moves unique_ptrs and not quests.
Qwest& NewQuest(Quests& list, const char* name, const char* title, Vec3 start, int mark, int xp, int money) {
    auto& q = *list.emplace_back(std::make_unique<Qwest>());
    q.Name = name;
    q.QwestTitle = title;
    q.StartPosition = start;
    q.MMMarkId = mark;
    q.Rewards.ExperienceReward = xp;
    q.Rewards.MoneyReward = money;
    return q;
}

// Call once for a child: a second call would list it again and overwrite ParentQwest.
void FollowUp(Qwest& parent, Qwest& child) {
    parent.QwestTree.push_back(&child);
    child.ParentQwest = &parent;
}

Q::ReachPointTask& QuestBuilder::Reach(const char* text, Vec3 point, float radius) {
    auto& t = Add<Q::ReachPointTask>();
    t.TaskText = text;
    t.PointPosition = point;
    t.AdditionalPointRadius = radius;
    return t;
}

Q::StealAVehicleTask& QuestBuilder::Steal(const char* text, VehicleType type, VehicleList name) {
    auto& t = Add<Q::StealAVehicleTask>();
    t.TaskText = text;
    t.VehicleType = type;
    t.SpecificVehicleName = name;
    return t;
}

namespace {
/// A task to bring a vehicle of a kind to a point.
template <class Task>
Task& Bring(Task& t, const char* text, Vec3 point, float radius, VehicleType type, VehicleList name) {
    // Works for both task types because they share these five field names.
    t.TaskText = text;
    t.PointPosition = point;
    t.PointRadius = radius;
    t.VehicleType = type;
    t.SpecificVehicleName = name;
    return t;
}
}  // namespace

Q::DriveToPointTask& QuestBuilder::Drive(const char* text, Vec3 point, float radius, VehicleType type,
                                         VehicleList name) {
    return Bring(Add<Q::DriveToPointTask>(), text, point, radius, type, name);
}

Q::LeaveACarAtPointTask& QuestBuilder::Leave(const char* text, Vec3 point, float radius, VehicleType type,
                                             VehicleList name) {
    return Bring(Add<Q::LeaveACarAtPointTask>(), text, point, radius, type, name);
}

Q::CollectItemsTask& QuestBuilder::Collect(const char* text, int count, Q::QwestPickupType item, Faction from) {
    auto& t = Add<Q::CollectItemsTask>();
    t.TaskText = text;
    t.InitialCountToCollect = count;
    t.PickupType = item;
    t.TargetFaction = from;
    return t;
}

Q::MassacreTask& QuestBuilder::Massacre(const char* text, int weaponItem, int victims) {
    auto& t = Add<Q::MassacreTask>();
    t.TaskText = text;
    t.WeaponItemID = weaponItem;
    t.RequiredVictimsCount = victims;
    return t;
}

// Every leg is for a car, Drive's default type. An empty list adds nothing.
void QuestBuilder::Route(const char* text, std::initializer_list<std::pair<Vec3, float>> points) {
    for (const auto& [point, radius] : points) Drive(text, point, radius);
}

}  // namespace Game::Catalogue
