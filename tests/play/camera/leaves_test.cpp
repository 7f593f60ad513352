// The camera stops short of a street tree's leaves when the player looks down at the hero beneath it.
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
#include "street_props.h"

namespace City = Content::City;
using engine::Vec3;
using play::Play;

namespace {
/// How deep inside the tree's drawn lumps the point is: below 1 is inside one (1 on its surface).
float DepthIn(const City::TreeCrown& crown, const Vec3& point) {
    float least = std::numeric_limits<float>::max();
    for (const auto& lump : crown.Lumps)
        least = std::min(least, glm::length((point - lump.HullCentre()) / lump.HullRadii()));
    return least;
}
}  // namespace

TEST(Camera, LookingDownUnderAStreetTreeKeepsTheCameraOutOfItsLeaves) {
    Play p(play::InGame());
    p.Seconds(1);
    Game::Player& hero = play::Hero(p);
    const City::Prop& tree = play::NearestProp(City::PropKind::Tree, hero.Owner().Position());
    const City::TreeCrown crown = City::CrownOf(tree);
    // Beside the trunk, under the crown, walking away from the street so the camera backs under the lower lumps.
    play::Walker walk(p);
    ASSERT_TRUE(walk.To(tree.At + Vec3(1.0f, 0, 0), 40, 0.5f)) << walk.Where();
    walk.Release();
    p.Seconds(1.5);
    engine::SceneObject& cam = Game::Character::CameraManager::Instance()->ViewCamera->Owner();
    float deepest = std::numeric_limits<float>::max();
    // The look pad pulled up tilts the view down, so the camera climbs behind the hero toward the crown.
    // The camera closes in at its clip speed, so it is judged once it has settled after each pull.
    for (int drag = 0; drag < 12; ++drag) {
        p.Drag({800, 420}, {800, 360}, 0.15);
        p.Seconds(0.6);
        deepest = std::min(deepest, DepthIn(crown, cam.Position()));
    }
    p.Picture("camera_under_tree");
    EXPECT_GE(deepest, 1.0f) << "the camera went into the leaves; it stood at " << cam.Position().x << ","
                             << cam.Position().y << "," << cam.Position().z << " by the tree at " << tree.At.x << ","
                             << tree.At.z;
}
