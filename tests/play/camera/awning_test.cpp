// The camera stops short of a shop's awning when the hero walks out from under it to the street.
#include <gtest/gtest.h>

#include <limits>

#include "content/city/city_layout.h"
#include "content/city/city_meshes.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/player/player.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace City = Content::City;
using engine::Vec3;
using play::Play;

namespace {
bool Inside(const City::AwningBox& box, const Vec3& p) {
    return glm::all(glm::greaterThanEqual(p, box.Min)) && glm::all(glm::lessThanEqual(p, box.Max));
}

/// The awning nearest `from` with a street in front of it.
City::AwningBox NearestAwning(const Vec3& from) {
    City::AwningBox best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const City::Building& b : City::CityLayout().Buildings)
        for (const City::AwningBox& a : City::AwningsOf(b)) {
            const float d = engine::Distance(engine::Flat((a.Min + a.Max) * 0.5f), engine::Flat(from));
            if (d < bestDistance) bestDistance = d, best = a;
        }
    return best;
}
}  // namespace

TEST(Camera, WalkingOutFromUnderAnAwningKeepsTheCameraOutOfItsCloth) {
    Play p(play::InGame());
    p.Seconds(1);
    Game::Player& hero = play::Hero(p);
    const City::AwningBox awning = NearestAwning(hero.Owner().Position());
    const Vec3 middle = engine::Flat((awning.Min + awning.Max) * 0.5f);
    // Up to the shop's door under the cloth, then a few steps out across the pavement.
    play::Walker walk(p);
    ASSERT_TRUE(walk.To(middle - awning.Outward * 0.2f, 40, 0.5f)) << walk.Where();
    ASSERT_TRUE(walk.To(middle + awning.Outward * 3.0f, 10, 0.5f)) << walk.Where();
    walk.Release();
    p.Seconds(0.5);
    // The player turns the view to look out at the street past him, which backs the camera toward the shop.
    engine::SceneObject& cam = Game::Character::CameraManager::Instance()->ViewCamera->Owner();
    const auto facingOut = [&] { return glm::dot(engine::Normalized(engine::Flat(cam.Forward())), awning.Outward); };
    for (int turn = 0; turn < 80 && facingOut() < 0.97f; ++turn) p.Drag({700, 420}, {730, 420}, 0.05);
    ASSERT_GT(facingOut(), 0.9f);
    bool inside = false;
    // Level, then tilted down, which lifts the camera toward the cloth; judged before it swings back behind him.
    for (int tilt = 0; tilt < 4; ++tilt) {
        p.Drag({800, 420}, {800, 395}, 0.1);
        p.Seconds(0.3);
        inside = inside || Inside(awning, cam.Position());
        if (tilt == 1) p.Picture("camera_by_awning");
    }
    EXPECT_FALSE(inside) << "the camera went into the awning; it stood at " << cam.Position().x << ","
                         << cam.Position().y << "," << cam.Position().z;
}
