// The tools' click-to-move: "i" hands the hero to the AI controller, a click on the street ahead walks him there
// along the navigation mesh under a ring that marks the place, a click by someone makes that one his enemy, and
// "i" again gives him back his own controls.
#include <gtest/gtest.h>

#include "content/people/people.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player.h"
#include "game/tools/samples/ai_controller.h"
#include "play/harness/play.h"

namespace {
using engine::Vec3;
using Game::Character::CharacterController::AIController;
}  // namespace

TEST(ClickToMovePlay, AClickWalksTheHeroThereAndTheKeyGivesHimBack) {
    play::PlayOptions o = play::InGame();
    o.scene = "Tools";
    play::Play p(o);
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Tools"); }));
    p.Seconds(1);
    Game::Player& hero = play::Hero(p);
    // Turned up the pavement, flat for the 6 m ahead that he is sent.
    hero.Teleport(hero.Owner().Position() + Vec3{0, 0.05f, 0}, engine::LookRotation(Vec3{0, 0, 1}));
    p.Seconds(0.5);
    auto* walker = hero.Owner().Get<AIController>();
    ASSERT_NE(walker, nullptr);
    p.Press(walker->ActivateKey);
    p.Frames(2);
    ASSERT_TRUE(walker->Active());
    EXPECT_FALSE(hero.Enabled()) << "his own step rests";

    const Vec3 goal = hero.Owner().Position() + engine::Normalized(engine::Flat(hero.Owner().Forward())) * 6.0f;
    const Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(goal);
    p.TapAt({screen.x, screen.y});
    p.Frames(2);
    EXPECT_LT(glm::distance(engine::Flat(walker->Target()), engine::Flat(goal)), 0.5f) << "the click is his target";
    const engine::Projector* marker = engine::Projector::Active();
    ASSERT_NE(marker, nullptr) << "a ring marks the clicked place";
    EXPECT_NE(marker->Picture, nullptr);
    EXPECT_LT(glm::distance(engine::Flat(marker->Owner().Position()), engine::Flat(goal)), 0.5f);
    EXPECT_GT(marker->Owner().Position().y, goal.y) << "it looks down on the place";
    EXPECT_LT(marker->Owner().Forward().y, -0.99f);
    p.Picture("tools_click_marker");
    ASSERT_TRUE(p.Until(8, [&] { return glm::length(engine::Flat(hero.Owner().Position() - goal)) < 1.5f; }))
        << p.Describe();

    p.Press(walker->ActivateKey);
    p.Frames(2);
    EXPECT_FALSE(walker->Active());
    EXPECT_TRUE(hero.Enabled());
}

TEST(ClickToMovePlay, AClickBySomeoneMakesHimTheEnemyAndTheHeroWalksUpAndHitsHim) {
    play::PlayOptions o = play::InGame();
    o.scene = "Tools";
    play::Play p(o);
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Tools"); }));
    p.Seconds(1);
    Game::Player& hero = play::Hero(p);
    // Turned up the pavement, flat for the 6 m ahead that he is sent.
    hero.Teleport(hero.Owner().Position() + Vec3{0, 0.05f, 0}, engine::LookRotation(Vec3{0, 0, 1}));
    p.Seconds(0.5);
    auto* walker = hero.Owner().Get<AIController>();
    ASSERT_NE(walker, nullptr);
    const Vec3 ahead = engine::Normalized(engine::Flat(hero.Owner().Forward()));
    auto& body = Game::GlobalComponent::PoolManager::Instance().GetFromPool(Content::People::CivilianTemplate(0),
                                                                            hero.Owner().Position() + ahead * 9.0f);
    auto& npc = *body.Get<Game::BaseNPC>();
    npc.ChangeController(Game::BaseNPC::NPCControllerType::Simple);  // he stands where he is put
    Game::BaseStatusNPC& status = *npc.StatusNpc;
    const float health = status.Health.Current;
    walker->AttackDistance = 1.2f;  // his fists reach no farther
    p.Press(walker->ActivateKey);
    p.Frames(2);
    ASSERT_TRUE(walker->Active());

    const Vec3 screen =
        engine::Camera::Main()->WorldToScreenPoint(body.Position() + engine::Axis::Up * 1.0f);  // on his chest
    p.TapAt({screen.x, screen.y});
    p.Frames(2);
    ASSERT_EQ(walker->Enemy(), &status) << "a click by him picks him";
    ASSERT_TRUE(p.Until(8, [&] {
        return glm::length(engine::Flat(body.Position() - hero.Owner().Position())) < walker->AttackDistance;
    })) << p.Describe();
    ASSERT_TRUE(p.Until(8, [&] { return status.Health.Current < health; })) << "he strikes once in reach";
    p.Picture("tools_click_attack");
}
