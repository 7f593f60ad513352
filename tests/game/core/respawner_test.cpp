// Respawners keep one pooled object at their place; only a counted loss restarts the delay.
#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/items/pickups.h"
#include "game/npc/entity_manager.h"
#include "game/player/hit_entity.h"

using namespace Game::GlobalComponent;

namespace {
class Respawners : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pools = &engine->CreateObject("PoolManager").Add<PoolManager>();
    }
    // The object stays inactive until its prefab is set, because activation is what makes the
    // respawner spawn. The placeholder child is there to show that spawning clears it.
    ObjectRespawner& Make() {
        auto& o = engine->CreateObject("Respawner", {5, 0, 5});
        o.AddChild("Placeholder");
        o.SetActive(false);
        auto& r = o.Add<ObjectRespawner>();
        r.ObjectPrefab = walker;
        o.SetActive(true);
        return r;
    }
    // Runs by the game clock and not by a frame count, since the respawn delay is in seconds; it
    // may overshoot by part of a frame.
    void Run(double seconds) {
        double end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) Frames(1);
    }
    // The HitEntity is what lets a death be reported for the spawned object.
    engine::Template walker{"Walker", [](engine::SceneObject& root) { root.Add<Game::HitEntity>(); }};
    PoolManager* pools = nullptr;
};
}  // namespace

TEST_F(Respawners, AKilledNpcComesBackSixtySecondsLaterAndAStrayOneAtOnce) {
    auto& r = Make();
    ASSERT_NE(r.ControlledObject(), nullptr);
    EXPECT_EQ(r.Owner().ChildCount(), 0);  // the placeholder went
    EXPECT_EQ(r.ControlledObject()->Position(), (engine::Vec3{5, 0, 5}));

    // Pooled away alive (its sector went): back at the next enable.
    pools->ReturnToPool(r.ControlledObject());
    EXPECT_EQ(r.ControlledObject(), nullptr);
    // Returning the object does not spawn a new one by itself. Switching the owner off and on
    // makes the respawner look again, and as no death was reported there is no delay.
    r.Owner().SetActive(false);
    r.Owner().SetActive(true);
    ASSERT_NE(r.ControlledObject(), nullptr);

    // Killed, then pooled: the delay counts from the return.
    auto* victim = r.ControlledObject()->Get<Game::HitEntity>();
    // The death has to be reported before the return to the pool; without it the loss would count
    // as a stray and be made good at the next enable.
    Game::EntityManager::Instance().OnDeath(*victim);
    pools->ReturnToPool(r.ControlledObject());
    Run(30);
    r.Owner().SetActive(false);
    r.Owner().SetActive(true);
    // Only 30 of the 60 seconds have passed, so this enable brings nothing.
    EXPECT_EQ(r.ControlledObject(), nullptr);
    // 30 + 31 = 61 seconds since the return, just past the delay.
    Run(31);
    r.Owner().SetActive(false);
    r.Owner().SetActive(true);
    EXPECT_NE(r.ControlledObject(), nullptr);
}

TEST_F(Respawners, ATakenCollectibleNeverReturnsAndASwappedTemplateSpawnsAtOnce) {
    auto& o = engine->CreateObject("Collectible");
    o.SetActive(false);
    auto& r = o.Add<ObjectRespawner>();
    r.ObjectPrefab = walker;
    r.SetCollectionRespawner();
    // Both marks are set while the object is inactive, so that the first activation already sees
    // them.
    r.SetIsTaken(true);
    o.SetActive(true);
    EXPECT_EQ(r.ControlledObject(), nullptr);
    // A collectible's template makes its respawner one on its own.
    auto& own = engine->CreateObject("OwnCollectible");
    own.SetActive(false);
    auto& byTemplate = own.Add<ObjectRespawner>();
    byTemplate.ObjectPrefab =
        engine::Template("Biceps", [](engine::SceneObject& root) { root.Add<Game::PickUps::CollectionPickup>(); });
    // SetCollectionRespawner is not called here: the CollectionPickup on the template's root is
    // enough to turn the type into CollectionItem on activation.
    byTemplate.SetIsTaken(true);
    own.SetActive(true);
    EXPECT_EQ(byTemplate.ObjectType, RespawnedObjectType::CollectionItem);
    EXPECT_EQ(byTemplate.ControlledObject(), nullptr);

    auto& g = engine->CreateObject("Garage");
    g.SetActive(false);
    auto& garage = g.Add<ControlableObjectRespawner>();
    garage.ObjectPrefab = walker;
    garage.ObjectType = RespawnedObjectType::Pickup;
    g.SetActive(true);
    auto* first = garage.GetControlledObject();
    ASSERT_NE(first, nullptr);
    engine::Template car{"Car", [](engine::SceneObject&) {}};
    // No switching off and on follows, so the swap itself must spawn the car, without waiting for
    // a delay.
    garage.SetNewObject(car, RespawnedObjectType::None, true);
    ASSERT_NE(garage.GetControlledObject(), nullptr);
    EXPECT_NE(garage.GetControlledObject(), first);
    // The pool knows which template an instance came from, which proves the new object is a car
    // and not another walker.
    EXPECT_EQ(pools->PrefabOf(*garage.GetControlledObject())->Name(), "Car");
    // The replaced walker is switched off, not left standing beside the car.
    EXPECT_FALSE(first->ActiveSelf());
}

#include "game/core/utils.h"

TEST_F(Respawners, PlacementsCopyBetweenHierarchiesMatchedByName) {
    auto& from = engine->CreateObject("From");
    from.AddChild("Arm", {1, 2, 3}).AddChild("Hand", {0, 1, 0});
    from.AddChild("Leg", {4, 0, 0});
    auto& to = engine->CreateObject("To", {9, 9, 9});
    // Leg and Arm are added in the opposite order to the source, so copying by child index would
    // give each the other's placement.
    to.AddChild("Leg");
    to.AddChild("Arm").AddChild("Hand");
    Game::GlobalComponent::Utils::CopyTransforms(from, to);
    // The root takes part too: its own 9, 9, 9 is replaced by the source's zero.
    EXPECT_EQ(to.Position(), engine::Vec3{0});
    EXPECT_EQ(to.Child(0).LocalPosition(), (engine::Vec3{4, 0, 0}));
    EXPECT_EQ(to.Child(1).LocalPosition(), (engine::Vec3{1, 2, 3}));
    // Hand sits two levels down, so the copy has to descend into matched children.
    EXPECT_EQ(to.Child(1).Child(0).LocalPosition(), (engine::Vec3{0, 1, 0}));
}
