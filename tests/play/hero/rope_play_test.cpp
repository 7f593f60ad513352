// The rope thrown at a passer-by, played by its key with the camera on him.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Hero;
using play::Play;

namespace {

constexpr float kRopeReach = 9;  ///< m from the camera to the one roped

Game::BaseNPC* NearestPasserBy(Play& p, const engine::Vec3& to) {
    Game::BaseNPC* best = nullptr;
    float range = 1e9f;
    for (auto* npc : p.Engine().FindObjectsOfType<Game::BaseNPC>()) {
        auto* status = dynamic_cast<Game::HumanoidStatusNPC*>(npc->StatusNpc.TryGet());
        if (!status || status->IsDead() || status->Faction != Game::Faction::Civilian || status->CurrentRagdoll())
            continue;
        const float d = glm::length(npc->Owner().Position() - to);
        if (d < range) range = d, best = npc;
    }
    return best;
}

/// Puts the hero where his camera's middle looks at the man's chest from a few metres, as a player lines it up.
void LineUp(Play& p, Game::Player& hero, const engine::SceneObject& man) {
    for (int i = 0; i < 3; ++i) {
        const engine::SceneObject* cam = Game::CameraRequests::CameraObject();
        ASSERT_NE(cam, nullptr);
        const engine::Vec3 offset = cam->Position() - hero.Owner().Position();
        const engine::Vec3 chest = man.Position() + engine::Vec3{0, 1.2f, 0};
        hero.Teleport(chest - cam->Forward() * kRopeReach - offset, hero.Owner().Rotation());
        p.Frames(2);
    }
}

}  // namespace

TEST(RopePlay, APasserByRopedIsPulledOffHisFeetAndTurnsOnTheHero) {
    Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    controller->SetUseRope(true);  // the rope item, worn
    Game::BaseNPC* man = nullptr;
    ASSERT_TRUE(p.Until(5, [&] { return (man = NearestPasserBy(p, hero.Owner().Position())) != nullptr; }));
    auto& status = dynamic_cast<Game::HumanoidStatusNPC&>(*man->StatusNpc);
    bool fell = false;
    for (int attempt = 0; attempt < 4 && !fell; ++attempt) {
        LineUp(p, hero, man->Owner());
        p.Hold(Key::Q, 0.1);
        fell = p.Until(1.5, [&] { return status.CurrentRagdoll() != nullptr; });
        p.Seconds(1.2);  // the rope's cool-down
    }
    p.Picture("hero_rope_passer_by");
    ASSERT_TRUE(fell) << "the rope yanks him down" << p.Describe();
    EXPECT_EQ(man->CurrentControllerType(), Game::BaseNPC::NPCControllerType::Smart) << "and he is out for the hero";
}
