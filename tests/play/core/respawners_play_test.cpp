// The people respawners keep: guards at their posts spawn with their combat brain and go for anyone not of their side,
// anyone else starts idle and calms down after a fight, and a copy back from the pool starts from its own duty, not
// from its last fight.
#include <gtest/gtest.h>

#include <string>

#include "content/city/city_plan.h"
#include "content/people/people.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/player.h"
#include "play/harness/play.h"

using engine::Vec3;
using Game::BaseNPC;
using Game::GlobalComponent::ObjectRespawner;
using Kind = Game::BaseNPC::NPCControllerType;

namespace {

struct Posts : ::testing::Test {
    play::Play p{play::InGame()};
    void SetUp() override {
        ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
        p.Seconds(1);
    }
    /// A respawner of the person beside the hero, as a builder would place it.
    ObjectRespawner& Post(const engine::Template& person, bool guard, bool maniac) {
        const Vec3 at = play::Hero(p).Owner().Position() + Vec3{4, 0.1f, 0};
        auto& spot = p.Engine().ActiveScene().CreateRoot("TestPost", at);
        spot.SetActive(false);
        auto& r = spot.Add<ObjectRespawner>();
        r.ObjectPrefab = person;
        r.SpawnGuardNpc = guard;
        r.SpawnManiacNpc = maniac;
        spot.SetActive(true);
        return r;
    }
    static BaseNPC& Npc(const ObjectRespawner& r) { return *r.ControlledObject()->Get<BaseNPC>(); }
};

}  // namespace

TEST_F(Posts, EachPostSetsUpItsPersonForItsDuty) {
    struct Case {
        const char* duty;
        bool guard, maniac;
        Kind controller;
        bool mad;  ///< goes for anyone not of his side
    };
    for (const Case& c :
         {Case{"guard", true, false, Kind::Smart, true}, Case{"local", false, false, Kind::Simple, false},
          Case{"loner", false, true, Kind::Simple, true}}) {
        ObjectRespawner& r = Post(Content::People::GangTemplate(0), c.guard, c.maniac);
        ASSERT_NE(r.ControlledObject(), nullptr) << c.duty;
        const BaseNPC& npc = Npc(r);
        EXPECT_EQ(npc.CurrentControllerType(), c.controller) << c.duty;
        EXPECT_EQ(npc.QuietControllerType, Kind::Simple) << c.duty;
        if (const auto* brain = dynamic_cast<const Game::SmartHumanoidController*>(npc.CurrentController())) {
            EXPECT_EQ(brain->IsManiac, c.mad) << c.duty;
        }
    }
    // The city's own guards at the gang posts awake round the start.
    int guards = 0;
    for (auto* r : p.Engine().FindObjectsOfType<ObjectRespawner>()) {
        if (r->Owner().Name().find("Guard") == std::string::npos || !r->ControlledObject()) continue;
        EXPECT_EQ(Npc(*r).CurrentControllerType(), Kind::Smart) << r->Owner().Name();
        ++guards;
    }
    EXPECT_GT(guards, 0) << "no gang post is awake round the start";
}

TEST_F(Posts, ALocalPooledAwayMidFightComesBackIdle) {
    ObjectRespawner& r = Post(Content::People::CivilianTemplate(0), false, false);
    ASSERT_NE(r.ControlledObject(), nullptr);
    Npc(r).ChangeController(Kind::Smart);  // he was in a fight when his sector went to sleep
    Game::GlobalComponent::PoolManager::Instance().ReturnToPool(r.ControlledObject());
    r.Owner().SetActive(false);
    r.Owner().SetActive(true);
    ASSERT_NE(r.ControlledObject(), nullptr) << "pooled alive: back at once";
    EXPECT_EQ(Npc(r).CurrentControllerType(), Kind::Simple);
}
