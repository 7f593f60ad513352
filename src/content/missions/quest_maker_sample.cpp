/*
 * Builds a small tree of quest objects under the given manager and returns its top. Nesting
 * carries the structure: tasks are children of their quest, and the race quest is a child of the
 * drill quest rather than of the container. The drill's four tasks are created first and then
 * chained, since a link needs both nodes to exist.
 */
#include "content/missions/quest_maker_sample.h"

#include "engine/scene/scene_object.h"
#include "game/missions/qwest_maker.h"

namespace Content::Missions {

namespace Q = Game::GlobalComponent::Qwest;
using engine::Vec3;

namespace {

constexpr Vec3 kTrainingYard{-400, 1.66f, -40};  ///< the landing square
constexpr Vec3 kRaceClub{474.2f, 2.26f, 110.23f};
constexpr int kComboLength = 5;
constexpr int kRounds = 2;
constexpr int kFirstAidKit = 30;

template <class T>
T& Task(engine::SceneObject& quest, const char* name, const char* text) {
    auto& node = quest.AddChild(name).Add<T>();
    node.TaskText = text;
    return node;
}

// Sets both directions at once so the chain cannot disagree with itself. The first task's PrevTask
// and the last one's NextTask are left at their defaults.
void Link(Q::TaskNode& from, Q::TaskNode& to) {
    from.NextTask = to;
    to.PrevTask = from;
}

}  // namespace

engine::SceneObject& PlaceQuestMakerSample(engine::SceneObject& questManager) {
    engine::SceneObject& maker = questManager.AddChild("QwestMaker");
    maker.Add<Q::QwestMaker>();
    engine::SceneObject& container = maker.AddChild("QwestContainer");

    engine::SceneObject& drill = container.AddChild("Combo drill");
    drill.SetPosition(kTrainingYard);
    auto& quest = drill.Add<Q::QwestNode>();
    quest.QwestTitle = "Combo drill";
    quest.Rewards.MoneyReward = 300;
    auto& combo = Task<Q::ComboTaskNode>(drill, "Combo", "Chain five takedowns");
    combo.RequiredComboCount = kComboLength;
    combo.WeaponDependent = false;
    auto& again = Task<Q::CounterTaskNode>(drill, "Again", "Once more");
    again.Counts = kRounds;
    // A second way out beside NextTask: this one points back to the combo, while the link below
    // leads on to the kit.
    again.ReturnTask = combo;
    auto& kit = Task<Q::BuyGameItemTaskNode>(drill, "Kit", "Buy a first-aid kit");
    kit.ItemID = kFirstAidKit;
    kit.AddMoneyBeforeStartTask = 100;
    auto& home = Task<Q::TeleportPlayerToPositionTaskNode>(drill, "Home", "Back to the square");
    // The same point as the drill's start, so the chain ends where it began.
    home.m_TargetPositon = kTrainingYard;
    Link(combo, again);
    Link(again, kit);
    Link(kit, home);

    engine::SceneObject& race = drill.AddChild("Club race");
    race.SetPosition(kRaceClub);
    race.Add<Q::QwestNode>().QwestTitle = "Club race";
    Task<Q::RaceTaskNode>(race, "Race", "Get to the point").raceNumber = 0;
    return maker;
}

}  // namespace Content::Missions
