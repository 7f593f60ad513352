// The mafia's boss waits for the story: nobody stands in the villa's yard until the quest sends the player to kill
// him, and then he is there within a second. A spot whose person is no boss never fills.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "content/people/people.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/object_boss_respawner.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player.h"
#include "play/harness/play.h"

using engine::Vec3;
using Game::GlobalComponent::ObjectBossRespawner;
namespace Q = Game::GlobalComponent::Qwest;

namespace {

constexpr const char* kQuest = "Break down mafia";
constexpr const char* kTask = "Kill mafia and loot";

Q::Qwest& Quest() {
    for (auto& q : Q::GameEventManager::Instance().allQwests)
        if (q->Name == kQuest) return *q;
    throw std::runtime_error("no quest " + std::string(kQuest));
}

/// Puts the quest among the active ones, on its task of that text, as the story before it would have.
void SendToTask(Q::Qwest& quest, const std::string& text) {
    Q::GameEventManager::Instance().ActiveQwests.push_back(&quest);
    quest.Init();
    for (auto& task : quest.TasksList)
        if (task->TaskText == text) return quest.MoveToTask(task.get());
    throw std::runtime_error("no task " + text);
}

}  // namespace

TEST(BossPlay, TheMafiaBossTurnsUpOnlyOnceTheQuestSendsThePlayerAfterHim) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    ObjectBossRespawner* spot = nullptr;
    for (auto* r : p.Engine().FindObjectsOfType<ObjectBossRespawner>(true))
        if (r->QuestName == kQuest) spot = r;
    ASSERT_NE(spot, nullptr) << "a boss spot for the quest";
    EXPECT_LT(glm::length(engine::Flat(spot->Owner().Position() - Content::City::Place("MafiaDen").Point)), 10.0f);

    // A second spot for the same task whose person is a plain gang member.
    auto& plain = p.Engine().ActiveScene().CreateRoot("PlainSpot", spot->Owner().Position() + Vec3{3, 0, 0});
    plain.SetActive(false);
    auto& impostor = plain.Add<ObjectBossRespawner>();
    impostor.ObjectPrefab = Content::People::GangTemplate(0);
    impostor.QuestName = kQuest;
    impostor.TaskName = kTask;
    plain.SetActive(true);

    auto& hero = play::Hero(p);
    hero.Teleport(Content::City::Place("MafiaDenGate").Point + Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    p.Seconds(3);
    EXPECT_EQ(spot->ControlledObject(), nullptr) << "no boss before the job is out on him";

    SendToTask(Quest(), kTask);
    // The task's conversation holds game time until it is read.
    ASSERT_TRUE(p.Until(30, [&] {
        if (!Game::DialogSystem::DialogManager::Instance().IsDialogVisible()) return true;
        p.Press(engine::Key::Return);
        return false;
    }));
    ASSERT_TRUE(p.Until(1.5, [&] { return spot->ControlledObject() != nullptr; })) << "he came within a second";
    const auto* boss = spot->ControlledObject()->GetInChildren<Game::HumanoidStatusNPC>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Faction, Game::Faction::Boss);
    p.Seconds(2);
    EXPECT_EQ(impostor.ControlledObject(), nullptr) << "a spot whose person is no boss stays empty";
}
