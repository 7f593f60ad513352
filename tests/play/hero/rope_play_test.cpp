// The rope thrown at a passer-by, played by its key with the camera on him.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/combat/target_manager.h"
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

constexpr float kRopeReach = 9;      ///< m from the camera to the one roped
constexpr float kOnTheChest = 0.2f;  ///< m off his chest the aim may pass

std::vector<Game::BaseNPC*> PassersBy(Play& p) {
    std::vector<Game::BaseNPC*> out;
    for (auto* npc : p.Engine().FindObjectsOfType<Game::BaseNPC>()) {
        auto* status = dynamic_cast<Game::HumanoidStatusNPC*>(npc->StatusNpc.TryGet());
        if (status && !status->IsDead() && status->Faction == Game::Faction::Civilian && !status->CurrentRagdoll())
            out.push_back(npc);
    }
    return out;
}

Game::BaseNPC* NearestPasserBy(Play& p, const engine::Vec3& to) {
    Game::BaseNPC* best = nullptr;
    float range = 1e9f;
    for (auto* npc : PassersBy(p)) {
        const float d = glm::length(npc->Owner().Position() - to);
        if (d < range) range = d, best = npc;
    }
    return best;
}

/// The one of `standing` whose body now lies as a ragdoll.
Game::BaseNPC* KnockedDown(const std::vector<Game::BaseNPC*>& standing) {
    for (auto* npc : standing)
        if (auto* status = dynamic_cast<Game::HumanoidStatusNPC*>(npc->StatusNpc.TryGet());
            status && status->CurrentRagdoll())
            return npc;
    return nullptr;
}

/// The rope's aim: the crosshair's ray from the camera.
engine::Ray RopeAim() {
    const engine::SceneObject* cam = Game::CameraRequests::CameraObject();
    engine::Ray aim{cam->Position(), cam->Forward()};
    if (auto* targets = Game::Combat::TargetManager::Instance()) targets->RopeAimRay(aim);
    aim.direction = engine::Normalized(aim.direction);
    return aim;
}

/// Puts the hero where the rope's aim meets the man's chest a few metres off, and keeps putting him there until
/// it does, as a player lines it up while the crosshair settles.
void LineUp(Play& p, Game::Player& hero, const engine::SceneObject& man) {
    ASSERT_NE(Game::CameraRequests::CameraObject(), nullptr);
    for (int i = 0; i < 30; ++i) {
        const engine::Ray aim = RopeAim();
        const engine::Vec3 chest = man.Position() + engine::Vec3{0, 1.2f, 0};
        const engine::Vec3 across = chest - aim.origin - aim.direction * glm::dot(chest - aim.origin, aim.direction);
        if (i >= 3 && glm::length(across) < kOnTheChest) return;
        const engine::Vec3 offset = aim.origin - hero.Owner().Position();
        hero.Teleport(chest - aim.direction * kRopeReach - offset, hero.Owner().Rotation());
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
    // Aimed at him; another walker who steps into the line as the rope flies is roped as a player's would be.
    Game::BaseNPC* roped = nullptr;
    for (int attempt = 0; attempt < 4 && !roped; ++attempt) {
        if (!man->Owner().ActiveInHierarchy()) man = NearestPasserBy(p, hero.Owner().Position());
        ASSERT_NE(man, nullptr);
        const std::vector<Game::BaseNPC*> standing = PassersBy(p);
        LineUp(p, hero, man->Owner());
        p.Hold(Key::Q, 0.1);
        p.Until(1.5, [&] { return (roped = KnockedDown(standing)) != nullptr; });
        p.Seconds(1.2);  // the rope's cool-down
    }
    p.Picture("hero_rope_passer_by");
    ASSERT_NE(roped, nullptr) << "the rope yanks him down" << p.Describe();
    EXPECT_EQ(roped->CurrentControllerType(), Game::BaseNPC::NPCControllerType::Smart) << "and he is out for the hero";
}
