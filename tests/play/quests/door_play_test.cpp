// The pizza round's first door: it swings open as the hero steps up, a cutscene walks him onto the doorstep
// and hands him back his controls, and it shuts behind him when he walks off.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "game/core/doors/animatable_doors.h"
#include "game/missions/cutscene_manager.h"
#include "game/player/player_interactions_manager.h"
#include "quest_play.h"

using namespace quests;
using State = Game::DoorAnimator::DoorState;

TEST(DoorPlay, TheDeliveryDoorOpensWalksTheHeroToItsStepAndShutsBehindHim) {
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto* door = p.Engine().FindObjectOfType<Game::DoorOpenerAnimatablePlayer>();
    ASSERT_NE(door, nullptr);
    engine::SceneObject& front = door->Owner();
    const Vec3 out = engine::Normalized(engine::Flat(front.Forward()));
    const Vec3 street = front.Position() + out * 7.0f;
    Game::PlayerInteractionsManager::Instance->TeleportPlayerToPosition(street, engine::LookRotation(-out));
    p.Seconds(1);
    EXPECT_EQ(door->State(), State::FullClose)
        << front.Position().x << " " << front.Position().z << " out " << out.x << " " << out.z;

    Walker walk(p);
    auto* cutscene = door->m_EnterCutsceneManager.TryGet();
    ASSERT_NE(cutscene, nullptr);
    ASSERT_TRUE(walk.To(front.Position() + out * 1.5f, 8, 0.5f, [&] { return cutscene->Inited(); }))
        << walk.Where() << p.Describe();
    p.Seconds(0.8);
    p.Picture("quests_door_cutscene");
    ASSERT_TRUE(p.Until(8, [&] { return !cutscene->Inited(); })) << p.Describe();
    EXPECT_TRUE(Hero(p).Enabled());  // his own controls again
    EXPECT_LT(glm::length(engine::Flat(Hero(p).Owner().Position() - front.Position())), 1.6f);

    ASSERT_TRUE(walk.To(street, 10, 1.0f)) << walk.Where() << p.Describe();
    ASSERT_TRUE(p.Until(3, [&] { return door->State() == State::FullClose; })) << int(door->State());
}
