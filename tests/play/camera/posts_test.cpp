// The street's thin posts do not pull the camera in: they stand every few metres along each sidewalk, and a camera
// that jumped to the hero's back at each one as he walked by was hard to watch. Walls still stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/city/city_layout.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"
#include "game/player/player.h"
#include "play/harness/play.h"
#include "street_props.h"

namespace City = Content::City;
using engine::Vec3;
using play::Play;

namespace {
/// How far back the camera may stand from a head at `head` looking along `look`, wanting `wanted` metres.
float FreeDistance(const Vec3& head, const Vec3& look, float wanted) {
    float pivotFraction = 0, free = 0;
    // The pivot a little over the head, as the modes hold it.
    Game::Character::CameraCollision::Instance()->ProcessCollision(head + Vec3{0, 0.05f, 0}, head, look, wanted,
                                                                   pivotFraction, free);
    return free;
}
}  // namespace

TEST(Camera, AStreetsLampPostOrTrunkBehindTheHeroDoesNotPullTheCameraInAWallDoes) {
    Play p(play::InGame());
    p.Seconds(1);
    constexpr float kWanted = 4.0f, kBehind = 2.0f;
    const Vec3 from = play::Hero(p).Owner().Position();
    for (City::PropKind kind : {City::PropKind::Lamp, City::PropKind::Tree}) {
        const City::Prop& post = play::NearestProp(kind, from);
        // The sidewalk's posts stand in a line: along x when the post faces along z.
        const Vec3 along = std::lround(post.Yaw / 90.0f) % 2 == 0 ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
        const Vec3 head = post.At + along * kBehind + Vec3{0, 1.6f, 0};
        EXPECT_GT(FreeDistance(head, along, kWanted), kWanted - 0.1f)
            << "a post of kind " << int(kind) << " at " << post.At.x << "," << post.At.z << " pulled the camera in";
    }
    // A building's wall still stops it: the hero's back to the shop fronts across the sidewalk.
    const City::Prop& lamp = play::NearestProp(City::PropKind::Lamp, from);
    const Vec3 across = std::lround(lamp.Yaw / 90.0f) % 2 == 0 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    float shortest = std::numeric_limits<float>::max();
    for (float side : {-1.0f, 1.0f})
        shortest = std::min(shortest, FreeDistance(lamp.At + Vec3{0, 1.6f, 0}, across * side, 40.0f));
    EXPECT_LT(shortest, 30.0f) << "nothing stopped the view across the street by the lamp at " << lamp.At.x << ","
                               << lamp.At.z;
}
