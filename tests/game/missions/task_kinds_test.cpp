// The task kinds that hear fights and purchases: loot dropped by a faction's people, counted until death, and
// kill combos.
#include "quest_fixture.h"

#include "game/combat/combo_manager.h"
#include "game/items/pickups.h"
#include "game/missions/combo_task.h"
#include "game/missions/hunt_tasks.h"
#include "game/missions/object_boss_respawner.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player_die_manager.h"

namespace {

// Drives tasks by raising the events they listen to, with no real fights. The loot tests raise a
// kill, look for the pickups it leaves under the quest manager and take them to move the count.
// The boss tests run a respawner beside a quest of two tasks and follow the boss's health through
// the pool. The combo test raises finished chains of different weapons and lengths. In each, the
// scene is loaded first, then the quest is started and its talk skipped, before the events that
// matter.
class TaskKindsTest : public QuestScene {
protected:
    static Quests Loot() {
        Quests list;
        auto& q = *list.emplace_back(std::make_unique<Q::Qwest>());
        q.Name = q.QwestTitle = "Loot";
        q.ShowQwestCompletePanel = false;
        auto collect = std::make_shared<Q::CollectItemsTask>();
        collect->TaskText = "Kill dealers";
        collect->InitialCountToCollect = 3;
        collect->PickupType = Q::QwestPickupType::Drug;
        collect->TargetFaction = Game::Faction::Gang;
        q.TasksList.push_back(collect);
        return list;
    }
    void LoadWithItems() {
        Load(Loot);
        // Case stands first, so a task that simply took the first template would drop the wrong
        // kind. The list is set after Load because it belongs to the loaded scene's manager.
        Manager().questPickUps = {DropTemplate(Q::QwestPickupType::Case), DropTemplate(Q::QwestPickupType::Drug)};
    }
    static engine::Template DropTemplate(Q::QwestPickupType type) {
        // The kind is captured by value, because the template builds its object later, when this
        // function has already returned.
        return engine::Template(std::string("Item") + Q::ToString(type), [type](engine::SceneObject& o) {
            o.Add<engine::SphereCollider>(0.5f).SetTrigger(true);
            o.Add<Game::PickUps::QuestPickUp>().type = type;
        });
    }
    void Kill(Game::Faction faction, engine::Vec3 at = {5, 0, 5}) {
        Manager().Event().NpcKilledEvent(at, faction, nullptr, nullptr);
    }
    std::vector<Game::PickUps::QuestPickUp*> Dropped() {
        std::vector<Game::PickUps::QuestPickUp*> out;
        // Drops are looked for below the manager's own object. The copy keeps the pointers in a
        // list of their own, so callers can take items while going through it.
        for (auto* item : Manager().Owner().GetAllInChildren<Game::PickUps::QuestPickUp>()) out.push_back(item);
        return out;
    }
    // Use it only while the quest is on its task. The cast is unchecked and relies on Loot's
    // single task being a CollectItemsTask.
    Q::CollectItemsTask& Task() { return static_cast<Q::CollectItemsTask&>(*Quest("Loot").GetCurrentTask()); }
};

TEST_F(TaskKindsTest, OnlyTheTargetFactionDropsItsKindAndDeathRestartsTheCountButNotTheItemsOnTheGround) {
    LoadWithItems();
    Manager().StartQwest(Quest("Loot"));
    SkipTalk();
    Kill(Game::Faction::Civilian);
    EXPECT_TRUE(Dropped().empty());
    // Three bodies well apart, so that each drop can be matched to the kill that caused it.
    Kill(Game::Faction::Gang, {5, 0, 5});
    Kill(Game::Faction::Gang, {9, 0, 9});
    Kill(Game::Faction::Gang, {12, 0, 12});
    auto items = Dropped();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->type, Q::QwestPickupType::Drug);
    EXPECT_NEAR(items[0]->Owner().Position().y, 1.0f, 1e-4f);  // dropped a metre over the body
    // Flat leaves height out of it: across the ground an item may land up to one unit from the
    // body.
    EXPECT_LE(engine::Distance(engine::Flat(items[0]->Owner().Position()), {5, 0, 5}), 1.0f);

    items[0]->TakePickUp();
    items[1]->TakePickUp();
    EXPECT_EQ(Task().ItemsCollected(), 2);
    EXPECT_EQ(Task().TaskStatus(), "Kill dealers\nItem collected 2/3");
    Manager().Event().PlayerDeadEvent(Game::DethType::None);
    EXPECT_EQ(Task().ItemsCollected(), 0);
    // Death set the count to 0 but left this item alone, so it makes 1. The two kills below add
    // two more, which reaches the 3 required and ends the quest.
    items[2]->TakePickUp();  // the one still lying there counts
    EXPECT_EQ(Task().ItemsCollected(), 1);
    Kill(Game::Faction::Gang);
    Kill(Game::Faction::Gang);
    for (auto* item : Dropped()) item->TakePickUp();
    EXPECT_FALSE(Manager().IsActive(Quest("Loot")));
}

TEST_F(TaskKindsTest, WithoutATemplateOfItsKindNothingIsDroppedAndTheTaskWaits) {
    Load(Loot);
    // Only a Case template is offered while the task wants Drug. The kill must not fall back on
    // the wrong kind, nor may the missing template fail the quest.
    Manager().questPickUps = {DropTemplate(Q::QwestPickupType::Case)};
    Manager().StartQwest(Quest("Loot"));
    SkipTalk();
    Kill(Game::Faction::Gang);
    EXPECT_TRUE(Dropped().empty());
    EXPECT_TRUE(Manager().IsActive(Quest("Loot")));
}

}  // namespace

namespace {

class BossTest : public QuestScene {
protected:
    static Quests Hunt() {
        Quests list;
        auto& q = Add(list, "Hunt", 2);
        q.ShowQwestCompletePanel = false;
        // The respawner is given this same text as its TaskName, so the second task has to carry
        // it for the boss to appear.
        q.TasksList[1]->TaskText = "Kill the boss";
        return list;
    }
};

TEST_F(BossTest, TheBossTurnsUpOnlyWhileHisQuestIsOnItsTask) {
    Load(Hunt);
    auto& spot = engine->ActiveScene().CreateRoot("BossSpot", {3, 0, 3});
    auto& boss = spot.Add<Game::GlobalComponent::ObjectBossRespawner>();
    // The prefab is kept bare: a status component with its faction is enough for the respawner and
    // for reading health.
    boss.ObjectPrefab = engine::Template(
        "Boss", [](engine::SceneObject& root) { root.Add<Game::HumanoidStatusNPC>().Faction = Game::Faction::Boss; });
    boss.QuestName = "Hunt";
    boss.TaskName = "Kill the boss";
    // Without the quest running nothing may appear. The wait is longer than the 1.5 seconds that
    // suffice further down, so the empty spot isn't just a matter of timing.
    Seconds(2);
    EXPECT_EQ(boss.ControlledObject(), nullptr);
    Q::Qwest& hunt = Quest("Hunt");
    Manager().StartQwest(hunt);
    SkipTalk();
    Seconds(2);
    EXPECT_EQ(boss.ControlledObject(), nullptr);  // still on the first task
    ReachCurrentPoint(hunt);
    // Reaching the point moves the quest to its second task, which opens with a talk of its own.
    SkipTalk();
    Seconds(1.5);
    ASSERT_NE(boss.ControlledObject(), nullptr);
    EXPECT_NEAR(engine::Distance(boss.ControlledObject()->Position(), {3, 0, 3}), 0, 1e-4f);

    // Left hurt: the player goes off to buy rounds, out of the yard's sector, which takes the boss back to his
    // pool and puts the spot away; back there, the boss has what he had left.
    auto* hurt = boss.ControlledObject()->GetInChildren<Game::HitEntity>(true);
    hurt->Health.Current = 26;
    // The boss goes back to the pool while the spot is still active, and only then is the spot
    // switched off. The respawner has to keep the 26 itself if the next boss is to have it.
    Game::GlobalComponent::PoolManager::Instance().ReturnToPool(boss.ControlledObject());
    spot.SetActive(false);
    Seconds(1);
    spot.SetActive(true);
    Seconds(1.5);
    ASSERT_NE(boss.ControlledObject(), nullptr);
    EXPECT_FLOAT_EQ(boss.ControlledObject()->GetInChildren<Game::HitEntity>(true)->Health.Current, 26);

    // Left hurt again, and the job fails while he is away: the next run of it meets him fresh.
    boss.ControlledObject()->GetInChildren<Game::HitEntity>(true)->Health.Current = 26;
    Game::GlobalComponent::PoolManager::Instance().ReturnToPool(boss.ControlledObject());
    spot.SetActive(false);
    // The spot is inactive when the quest fails, so the health kept for the boss has to be
    // forgotten although the respawner isn't running.
    Manager().QwestFailed(hunt);
    Seconds(1);
    spot.SetActive(true);
    Seconds(1.5);
    EXPECT_EQ(boss.ControlledObject(), nullptr);
    Manager().StartQwest(hunt);
    SkipTalk();
    // The new run starts at the first task again, so its point must be reached before the boss is
    // due.
    ReachCurrentPoint(hunt);
    SkipTalk();
    Seconds(1.5);
    ASSERT_NE(boss.ControlledObject(), nullptr);
    const auto& health = boss.ControlledObject()->GetInChildren<Game::HitEntity>(true)->Health;
    EXPECT_FLOAT_EQ(health.Current, health.Max);
}

}  // namespace

TEST_F(QuestScene, AComboTaskTakesAChainOfExactlyItsCountWithItsWeapon) {
    // Static, so the captureless lambda passed to Load can reach it.
    static auto combo = std::make_shared<Q::ComboTask>();
    combo->RequiredWeapon = Game::WeaponNameList::Shotgun;
    combo->RequiredComboCount = 3;
    combo->maxComboAchieved = 5;  // a longer chain in an earlier run does not count
    m_extra = [](engine::Scene& s) { s.CreateRoot("Combos").Add<Game::ComboManager>(); };
    Load([] {
        Quests list;
        auto& q = *list.emplace_back(std::make_unique<Q::Qwest>());
        q.Name = "Combo";
        q.TasksList.push_back(combo);
        return list;
    });
    auto& quest = Quest("Combo");
    Manager().StartQwest(quest);
    SkipTalk();
    auto& events = Game::ComboManager::Instance()->WeaponComboEvent;
    using Info = Game::ComboManager::ComboInfo;
    // The right length with the wrong weapon, then the right weapon one kill short: neither may
    // finish the task.
    events.Raise(Info{Game::WeaponNameList::Uzi, 3, {}});
    events.Raise(Info{Game::WeaponNameList::Shotgun, 2, {}});
    EXPECT_TRUE(Manager().IsActive(quest));
    // The record of 5 is above the 3 required, yet the quest still runs, so the record is for show
    // only. The text opens with a line break because this task has no TaskText.
    EXPECT_EQ(combo->TaskStatus(), "\nMax combo achieved with Shotgun: X5/3");
    events.Raise(Info{Game::WeaponNameList::Shotgun, 3, {}});
    EXPECT_FALSE(Manager().IsActive(quest));
    // The finished task has taken its handler off the event; otherwise later chains would still
    // reach it.
    EXPECT_EQ(events.Count(), 0);
}
