// Achievements on the event bus, the collectible sets and the pickup service, with their stored progress.
#include <functional>

#include "../missions/quest_fixture.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/core/base_profile.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/hud/in_game_log_manager.h"
#include "game/items/achievements.h"
#include "game/items/collections.h"
#include "game/items/pick_up_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_screens.h"
#include "game/player/player_info_manager.h"

using namespace Game;
namespace Q = Game::GlobalComponent::Qwest;
using Collections = Game::GlobalComponent::CollectionPickUpsManager;
using Set = Collections::CollectionTypes;

namespace {

/// The quest scene's own store and engine per test, with the bus, a container of collectibles and the drops.
class ProgressScene : public QuestScene {
protected:
    // Makes a template for one element of a set: a trigger sphere with a collection pickup marked
    // with that set. The set is captured by value, because the builder runs later, whenever an
    // object is made from the template.
    static engine::Template Collectible(Set set) {
        return engine::Template("Collectible" + std::string(Collections::CollectionName(set)), [set](auto& o) {
            // The parameter's type is deduced, so the word template is needed for the angle
            // bracket to be read as template arguments and not as a comparison.
            o.template Add<engine::SphereCollider>(0.5f).SetTrigger(true);
            o.template Add<PickUps::CollectionPickup>().CollectionType = set;
        });
    }

    /// The bus with the achievements `addAchievements` puts under it, and a container of collectibles, one
    /// respawner per entry of `elements` (an empty template stands for a weapon element).
    void Load(std::function<void(engine::SceneObject&)> addAchievements, std::vector<engine::Template> elements = {},
              std::vector<engine::Template> drops = {}) {
        // The scene builder captures just `this`, so its inputs are kept in members. A second
        // Load() in the same test replaces them and registers the scene under the same name again,
        // which stands for a restart: objects are new, stored progress stays.
        m_achievements = std::move(addAchievements);
        m_elements = std::move(elements);
        m_drops = std::move(drops);
        engine->RegisterScene("Progress", [this](engine::Scene& s) {
            s.CreateRoot("Pools").Add<GlobalComponent::PoolManager>();
            s.CreateRoot("Info").Add<PlayerInfoManager>();
            s.CreateRoot("Feed").Add<GlobalComponent::InGameLogManager>();
            s.CreateRoot("Reward").Add<Q::QwestCompletePanel>();
            s.CreateRoot("PickUps").Add<PickUps::PickUpManager>().Pickups = m_drops;
            auto& container = s.CreateRoot("Collections");
            m_container = &container;
            int i = 0;
            for (const auto& prefab : m_elements) {
                auto& spot = container.AddChild("Spot" + std::to_string(i));
                // The index names the spot in the line before and is raised here, so Spot0 stands
                // at x = 0, Spot1 at 2 and so on. Spacing them keeps the trigger spheres, 0.5 in
                // radius, apart.
                spot.SetPosition({2.0f * i++, 0, 0});
                // Children follow the order of the elements, so a spot's number is its index in
                // that list, weapon elements included.
                spot.Add<GlobalComponent::ObjectRespawner>().ObjectPrefab = prefab ? prefab : WeaponElement();
            }
            s.CreateRoot("CollectionManager").Add<Collections>().collectionsContainer = &container;
            // The bus and its achievements are added last, so the reward panel, the feed, the
            // player's money and the collections are already in the scene.
            auto& bus = s.CreateRoot("QwestManager");
            // An empty catalogue leaves the bus without quests, so what the tests see on it comes
            // from the achievements.
            bus.Add<Q::GameEventManager>().QwestCatalogue = [] { return std::vector<std::unique_ptr<Q::Qwest>>{}; };
            m_achievements(bus);
        });
        engine->LoadScene("Progress");
        // One frame runs before a test looks, so that first-frame work such as placing the
        // elements is done.
        engine->Frame(1.0 / 30);
    }
    static engine::Template WeaponElement() {
        // One static template serves the weapon spots of each load.
        static const engine::Template weapon("WeaponElement", [](auto& o) {
            o.template Add<engine::SphereCollider>(0.5f).SetTrigger(true);
            o.template Add<PickUps::WeaponPickup>().GameItemWeaponId = 999;
        });
        return weapon;
    }

    Q::GameEventManager& Bus() { return Q::GameEventManager::Instance(); }
    template <class T>
    T& Find() {
        // The object has to exist, as the result is used without a null check. Where a scene holds
        // several of a type, the tests list them with FindObjectsOfType instead.
        return *engine->FindObjectOfType<T>();
    }
    // Compares addresses in the bus's active list. An achievement that is done drops out of this
    // list and gets no more events.
    bool Active(Achievement& a) {
        auto& list = Bus().activeAchievements;
        return std::find(list.begin(), list.end(), &a) != list.end();
    }
    // Gives the pickup that the respawner at this spot currently holds, or null if it holds
    // nothing, which is how the tests see that a taken element was not placed again.
    PickUps::CollectionPickup* Placed(int spot) {
        auto* respawner = m_container->Child(spot).Get<GlobalComponent::ObjectRespawner>();
        auto* placed = respawner->ControlledObject();
        return placed ? placed->Get<PickUps::CollectionPickup>() : nullptr;
    }

private:
    std::function<void(engine::SceneObject&)> m_achievements;
    std::vector<engine::Template> m_elements;
    std::vector<engine::Template> m_drops;
    // Points into the scene loaded last; each Load() sets it anew.
    engine::SceneObject* m_container = nullptr;
};

// Shared by two tests and by both loads of the first, so the same names are built each time. An
// achievement's name is also the key of its stored record, so a different name after a reload
// would find no progress.
auto DeathsAndPurchases = [](engine::SceneObject& bus) {
    auto& deaths = bus.AddChild("Deaths").Add<DieAchievment>();
    deaths.achievementName = "Deaths";
    deaths.Rewards.MoneyReward = 500;
    bus.AddChild("Shopper").Add<GetStoreAchievement>().achievementName = "Shopper";
};

TEST_F(ProgressScene, CountersCompleteAtTheirTargetOnceAndStayDoneAfterAReload) {
    Load(DeathsAndPurchases);
    auto& deaths = Find<DieAchievment>();
    const int money = PlayerInfoManager::Money();
    // Stops one short of the target: 19 events of 20, so the next one alone must complete it.
    for (int i = 0; i < DieAchievment::ACHIEVTARGERT - 1; ++i) Bus().Event().PlayerDeadEvent(DethType::Falling);
    EXPECT_FALSE(deaths.IsDone());
    EXPECT_EQ(deaths.achiveParams.achiveCounter, 19);
    Bus().Event().PlayerDeadEvent(DethType::Falling);
    EXPECT_TRUE(deaths.IsDone());
    // Completion takes the achievement off the active list, shows the reward panel and pays the
    // 500, in the same call that sent the event.
    EXPECT_FALSE(Active(deaths));
    EXPECT_TRUE(Q::QwestCompletePanel::Instance().Showing());
    EXPECT_EQ(PlayerInfoManager::Money(), money + 500);
    Bus().Event().PlayerDeadEvent(DethType::Falling);  // done: it hears nothing more and pays once
    EXPECT_EQ(deaths.achiveParams.achiveCounter, DieAchievment::ACHIEVTARGERT);
    EXPECT_EQ(PlayerInfoManager::Money(), money + 500);

    auto& shopper = Find<GetStoreAchievement>();
    for (int i = 0; i < 3; ++i) Bus().Event().GetShopEvent();
    Bus().SaveAchievements();  // what leaving to the menu does

    Load(DeathsAndPurchases);
    EXPECT_TRUE(Find<DieAchievment>().IsDone());
    EXPECT_FALSE(Active(Find<DieAchievment>()));
    // Unfinished progress comes back as well: three purchases counted before the save, three after
    // the load, and the achievement is still listening.
    EXPECT_EQ(Find<GetStoreAchievement>().achiveParams.achiveCounter, 3);
    EXPECT_TRUE(Active(Find<GetStoreAchievement>()));
    (void)shopper;
}

TEST_F(ProgressScene, AnUnreadableRecordStartsAgainAndIsStoredFresh) {
    // Cuts the record off in the middle of a word. The write goes past BaseProfile, so the full
    // key has to be built here, and it has to happen before Load(), when the achievement reads it.
    AppPreferences::SetString(BaseProfile::FullKey("Deaths"), "{\"isDone\":tru");
    Load(DeathsAndPurchases);
    auto& deaths = Find<DieAchievment>();
    EXPECT_FALSE(deaths.IsDone());
    EXPECT_EQ(deaths.achiveParams.achiveTarget, DieAchievment::ACHIEVTARGERT);
    // Nothing in the test has saved, so a readable record here means that loading itself wrote a
    // fresh one.
    auto stored = BaseProfile::Read<Achievement::SaveLoadAchievmentStruct>("Deaths");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->achiveTarget, DieAchievment::ACHIEVTARGERT);
}

TEST_F(ProgressScene, ListsCountEachEntryOnceAndKeepWhatIsLeftAcrossAReload) {
    auto lists = [](engine::SceneObject& bus) {
        auto& dares = bus.AddChild("Dares").Add<SuicideAchievment>();
        dares.achievementName = "Dares";
        // The list doubles as the target: three kinds of death make a target of 3, and each kind
        // is struck off when it happens.
        dares.deathYouNeed = {DethType::Drowing, DethType::Falling, DethType::Explosion};
        bus.AddChild("Nobody").Add<SuicideAchievment>().achievementName = "Nobody";  // an empty list never completes
    };
    Load(lists);
    auto all = engine->FindObjectsOfType<SuicideAchievment>();
    // Relies on the search returning Dares, added first, ahead of Nobody.
    SuicideAchievment& dares = *all[0];
    EXPECT_EQ(dares.achiveParams.achiveTarget, 3);
    Bus().Event().PlayerDeadEvent(DethType::Drowing);
    Bus().Event().PlayerDeadEvent(DethType::Drowing);  // the same kind again counts nothing
    EXPECT_EQ(dares.achiveParams.achiveCounter, 1);
    Bus().SaveAchievements();

    Load(lists);
    SuicideAchievment& again = *engine->FindObjectsOfType<SuicideAchievment>()[0];
    // The scene builder fills in three kinds again, but the stored remainder replaces them: the
    // one already met is gone and the rest keep their order.
    EXPECT_EQ(again.deathYouNeed, (std::vector<DethType>{DethType::Falling, DethType::Explosion}));
    // The kinds may come in another order than listed; 1 kept from before plus these 2 reaches 3.
    Bus().Event().PlayerDeadEvent(DethType::Explosion);
    Bus().Event().PlayerDeadEvent(DethType::Falling);
    EXPECT_TRUE(again.IsDone());
    EXPECT_FALSE(engine->FindObjectsOfType<SuicideAchievment>()[1]->IsDone());
}

TEST_F(ProgressScene, TheLastElementOfASetCompletesItsAchievementAndTheFlagsSurviveAReload) {
    auto ropeHunt = [](engine::SceneObject& bus) {
        bus.AddChild("Ropes").Add<GetSkyvaultCollectionAchievement>().achievementName = "Ropes";
    };
    // Ropes lie at spots 0, 1 and 3 and a hook at 4; the empty entry at 2 becomes a weapon. It
    // takes up a spot without counting in a set, so spot numbers and set counts differ.
    const std::vector<engine::Template> elements{
        Collectible(Set::Rope), Collectible(Set::Rope), {}, Collectible(Set::Rope), Collectible(Set::Hook)};
    Load(ropeHunt, elements);
    auto& collections = *Collections::Instance();
    auto& ropes = Find<GetSkyvaultCollectionAchievement>();
    EXPECT_EQ(collections.Total(Set::Rope), 3);
    EXPECT_EQ(collections.Total(Set::Hook), 1);
    // The target is not written in the scene but follows the number of ropes placed there.
    EXPECT_EQ(ropes.achiveParams.achiveTarget, 3);

    const int moneyBefore = PlayerInfoManager::Money();
    // One take does several things at once: it pays the collection reward, raises the set's count,
    // advances the achievement and empties the spot.
    Placed(0)->TakePickUp();
    EXPECT_EQ(PlayerInfoManager::Money(), moneyBefore + PickUps::CollectionPickup::CollectionReward);
    EXPECT_EQ(collections.Taken(Set::Rope), 1);
    EXPECT_EQ(ropes.achiveParams.achiveCounter, 1);
    EXPECT_EQ(Placed(0), nullptr);  // the respawner places no taken element
    Bus().SaveAchievements();

    Load(ropeHunt, elements);
    auto& again = *Collections::Instance();
    EXPECT_EQ(again.Taken(Set::Rope), 1);
    // The stored flag keeps the spot empty from the start of the new scene, so an element cannot
    // be collected twice.
    EXPECT_EQ(Placed(0), nullptr);
    Placed(1)->TakePickUp();
    // Two of three: the one from before the reload and this one.
    EXPECT_FALSE(Find<GetSkyvaultCollectionAchievement>().IsDone());
    Placed(3)->TakePickUp();
    EXPECT_TRUE(Find<GetSkyvaultCollectionAchievement>().IsDone());
    // Finishing the ropes leaves the hook set's count untouched.
    EXPECT_EQ(again.Taken(Set::Hook), 0);
}

TEST_F(ProgressScene, AStoredFlagArrayOfTheWrongLengthResetsAllProgress) {
    // Two flags for the three elements loaded next. Flags are matched to elements by position, so
    // a list of another length cannot be assigned to them and is dropped whole, even for the first
    // two.
    BaseProfile::StoreArray(std::vector<bool>{true, true}, Collections::StoreKey);
    Load([](engine::SceneObject&) {}, {Collectible(Set::Biceps), Collectible(Set::Biceps), Collectible(Set::Biceps)});
    auto& collections = *Collections::Instance();
    EXPECT_EQ(collections.Taken(Set::Biceps), 0);
    EXPECT_EQ(collections.collectinBools, (std::vector<bool>{false, false, false}));
    // With its flag reset, the first element is placed again.
    EXPECT_NE(Placed(0), nullptr);
}

TEST_F(ProgressScene, DropsKeepTwentyAliveAndMissingTemplatesPlaceNothing) {
    Load([](engine::SceneObject&) {}, {}, {engine::Template("Cash", [](auto& o) {
             o.template Add<engine::SphereCollider>(0.5f).SetTrigger(true);
             o.template Add<PickUps::MoneyPickup>();
         })});
    auto& drops = PickUps::PickUpManager::Instance();
    // Each drop's x is its number, so the check below can tell which one was removed: 21 drops
    // against a cap of 20 lose x = 0 and leave x = 1 in front.
    for (int i = 0; i < 21; ++i) drops.GenerateMoneyOnPoint({float(i), 0, 0});
    // Asserts and does not just expect, as the next line reads the front of the list.
    ASSERT_EQ(drops.DropedPickups().size(), PickUps::PickUpManager::MaxPlacedPickups);
    EXPECT_EQ(drops.DropedPickups().front()->Owner().Position().x, 1.0f);  // the first went back to its pool

    // The scene's one drop template is cash, so there is no health pack to choose from.
    drops.GenerateHealthPackOnPoint({0, 0, 0}, PickUps::HealthPackType::Random);  // logged, nothing placed
    EXPECT_EQ(drops.DropedPickups().size(), PickUps::PickUpManager::MaxPlacedPickups);

    const int before = PlayerInfoManager::Money();
    drops.DropedPickups().back()->TakePickUp();
    // The amount is picked at random, so the test checks the range, both ends included, and not a
    // fixed sum.
    const int gained = PlayerInfoManager::Money() - before;
    EXPECT_GE(gained, PickUps::PickUpManager::MinMoney);
    EXPECT_LE(gained, PickUps::PickUpManager::MaxMoney);
    // Taking a drop removes it from the list, which makes room for one more before the cap applies
    // again.
    EXPECT_EQ(drops.DropedPickups().size(), PickUps::PickUpManager::MaxPlacedPickups - 1);
}

TEST_F(ProgressScene, ADropRetiredFarFromTheViewerLeavesTheDroppedListUntaken) {
    Load([](engine::SceneObject&) {}, {}, {engine::Template("Cash", [](auto& o) {
             o.template Add<engine::SphereCollider>(0.5f).SetTrigger(true);
             o.template Add<PickUps::MoneyPickup>();
         })});
    // Tagged as the main camera, this gives the sector check a viewer near the middle of the map
    // to measure from.
    auto& viewer = engine->CreateObject("Main Camera", {0, 10, 0});
    viewer.SetTag("MainCamera");
    viewer.Add<engine::Camera>();
    engine->CreateObject("SectorManager").Add<GlobalComponent::SectorManager>();
    for (int i = 0; i < 45; ++i) engine->Frame(1.0 / 30);  // the grid knows its sectors

    auto& drops = PickUps::PickUpManager::Instance();
    drops.GenerateMoneyOnPoint({420, 0, 420});  // a corner of the map, far from every active sector
    ASSERT_EQ(drops.DropedPickups().size(), 1u);
    // A plain pointer is kept because the list is about to lose its entry. The object goes back to
    // its pool and is not destroyed, so it can still be read afterwards.
    PickUps::PickUp* far = drops.DropedPickups().front().TryGet();
    for (int i = 0; i < 3; ++i) engine->Frame(1.0 / 30);
    EXPECT_FALSE(far->Owner().ActiveSelf()) << "the sector check sends it back";
    EXPECT_TRUE(drops.DropedPickups().empty());
    // Leaving by distance must not pass for a pickup by the player.
    EXPECT_FALSE(drops.PickupWasTaked(*far));

    // Its object, handed out again and filled to the cap, is a live pickup the cap keeps.
    for (int i = 0; i < int(PickUps::PickUpManager::MaxPlacedPickups); ++i)
        drops.GenerateMoneyOnPoint({float(i), 0, 0});
    // Had the retired drop kept its old entry, that entry would come up first for removal at the
    // cap and send back an object that is live again.
    for (const auto& drop : drops.DropedPickups()) EXPECT_TRUE(drop->Owner().ActiveSelf());
}

TEST_F(ProgressScene, EverySeventhTakeStartsTheCountAgain) {
    Load([](engine::SceneObject&) {},
         {Collectible(Set::Hook), Collectible(Set::Hook), Collectible(Set::Hook), Collectible(Set::Hook),
          Collectible(Set::Hook), Collectible(Set::Hook), Collectible(Set::Hook)});
    auto& settings = platform->Settings();
    // Six takes leave the seventh spot for the step that matters; the count is read straight from
    // the platform settings, where the pickups store it.
    for (int i = 0; i < 6; ++i) Placed(i)->TakePickUp();
    EXPECT_EQ(settings.GetInt(PickUps::PickUp::CountKey), 6);
    Placed(6)->TakePickUp();
    // The seventh take sets the count to 0, so a stored 7 is not seen here.
    EXPECT_EQ(settings.GetInt(PickUps::PickUp::CountKey), 0);
}

}  // namespace
