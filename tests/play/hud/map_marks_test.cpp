// Marks live in the map's world: a near place off the small map shows as an arrow on its rim, and the full map
// shows the place's own icon, grown so it reads when zoomed out. Both are checked in the map camera's picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/hud/mini_map.h"
#include "play/harness/play.h"

namespace {
using engine::Vec3;
namespace Key = engine::Key;

/// The mark of a named place of the map, which the city builds.
Game::MarkForMiniMap* PlaceMark(play::Play& p, const char* place) {
    engine::SceneObject* o = p.Engine().ActiveScene().Find(std::string("MapPlaces/") + place + "/MapMark");
    return o ? o->Get<Game::MarkForMiniMap>() : nullptr;
}

float Encoded(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

/// How much the map camera's last picture at a world point looks like a world sprite's linear `color` (1: the same).
float Likeness(const engine::Camera& camera, const Vec3& world, const engine::Vec4& color) {
    engine::Vec2i size;
    std::vector<uint8_t> rgba = camera.ReadPixels(size);
    if (rgba.empty()) return 0;
    Vec3 v = camera.WorldToViewportPoint(world);
    int x = int(v.x * float(size.x)), y = int((1 - v.y) * float(size.y));
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return 0;
    const uint8_t* px = &rgba[(size_t(y) * size_t(size.x) + size_t(x)) * 4];
    float d = 0;
    for (int c = 0; c < 3; ++c) d += std::fabs(float(px[c]) / 255 - Encoded(color[c]));
    return 1 - d / 3;
}
}  // namespace

TEST(MapMarks, ANearPlaceShowsAnArrowOnTheSmallMapAndItsIconOnTheFullMap) {
    play::PlayOptions o = play::InGame();
    o.draws = true;
    play::Play p(o);
    p.Frames(5);
    Game::MiniMap* map = Game::MiniMap::Instance();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->WorldSpace);
    Game::MarkForMiniMap* arcade = PlaceMark(p, "Arcade");
    ASSERT_NE(arcade, nullptr);
    engine::SceneObject* icon = arcade->Icon();
    engine::SceneObject* arrow = arcade->Arrow();
    ASSERT_TRUE(icon && arrow);
    // Drawn in the map's world, on the map's layer, over its plane.
    for (engine::SceneObject* drawn : {icon, arrow}) {
        EXPECT_EQ(drawn->Parent(), &map->WorldSpace->Owner());
        EXPECT_EQ(drawn->Layer(), Game::MarkForMiniMap::MMLayer);
        EXPECT_GT(drawn->Position().y, map->WorldSpace->Centre().y);
    }

    // The hero starts some 270 m from the arcade: beyond the small map, within the place's arrow range.
    const Vec3 hero = engine::Flat(map->Target->Position());
    const Vec3 place = engine::Flat(arcade->Owner().Position());
    ASSERT_GT(engine::Distance(hero, place), 107.0f);
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_FALSE(icon->ActiveSelf());
    const Vec3 rim = engine::Flat(arrow->Position());
    EXPECT_NEAR(engine::Distance(hero, rim), 107.0f, 0.5f);
    EXPECT_GT(glm::dot(glm::normalize(rim - hero), glm::normalize(place - hero)), 0.999f);
    engine::Camera& camera = *map->MiniMapCamera;
    const engine::Vec4 colour = arcade->Color;
    EXPECT_GT(Likeness(camera, arrow->Position(), colour), 0.85f) << "the arrow is not in the small map's picture";
    // Its tip toward the place, the notch of its base away from it.
    const Vec3 toward = glm::normalize(place - hero) * arcade->ArrowScale * 0.28f;
    EXPECT_GT(Likeness(camera, arrow->Position() + toward, colour), 0.85f) << "the arrow's tip is not toward it";
    EXPECT_LT(Likeness(camera, arrow->Position() - toward, colour), 0.75f) << "the arrow points away";
    p.Picture("hud_map_arrow");

    p.Press(Key::M);
    p.Frames(3);
    ASSERT_TRUE(map->IsFullScreen());
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FLOAT_EQ(icon->LocalScale().x, arcade->IconScale + map->FullMapOrthographicSize / 8);
    // West of its centre: a quest's mark stands just east of the arcade and is drawn above it.
    const Vec3 inside = icon->Position() - Vec3{icon->LocalScale().x / 4, 0, 0};
    EXPECT_GT(Likeness(camera, inside, colour), 0.85f) << "the icon is not in the full map's picture";
    p.Picture("hud_map_marks_full");
    // The player's own mark is an arrow pointing where he faces: its tip ahead, the notch of its base behind.
    engine::SceneObject* arrowMark = map->PlayerMark->Get<Game::MarkForMiniMap>()->Icon();
    const Vec3 faces = glm::normalize(engine::Flat(map->Target->Forward()));
    const float size = arrowMark->LocalScale().x;
    const engine::Vec4 white{1, 1, 1, 1};
    EXPECT_GT(Likeness(camera, arrowMark->Position() + faces * size * 0.28f, white), 0.97f) << "no tip ahead";
    EXPECT_LT(Likeness(camera, arrowMark->Position() - faces * size * 0.28f, white), 0.95f) << "a tip behind";
    p.Press(Key::Escape);
    p.Frames(3);
    EXPECT_TRUE(arrow->ActiveSelf());
}

// On the small map, north up, the player's arrow points where the hero faces and the view cone where the camera
// looks: each is checked against where a point ahead of him lands in the map camera's picture.
TEST(MapMarks, TheSmallMapsArrowAndViewConePointWhereTheHeroAndTheCameraFace) {
    play::Play p(play::InGame());
    p.Frames(5);
    Game::MiniMap* map = Game::MiniMap::Instance();
    ASSERT_NE(map, nullptr);
    engine::SceneObject& hero = *map->Target;
    engine::Camera& mapCamera = *map->MiniMapCamera;
    // Screen direction of a world direction on the map: from the map's middle toward the point ahead.
    auto onMap = [&](Vec3 direction) {
        const Vec3 a = mapCamera.WorldToViewportPoint(hero.Position());
        const Vec3 b = mapCamera.WorldToViewportPoint(hero.Position() + direction * 10.0f);
        return glm::normalize(engine::Vec2{b.x - a.x, b.y - a.y});
    };
    // Which way a picture turned by its local rotation points, its own up being its arrow's tip.
    auto pointing = [](const engine::SceneObject& picture) {
        const Vec3 up = picture.LocalRotation() * Vec3{0, 1, 0};
        return glm::normalize(engine::Vec2{up.x, up.y});
    };
    for (float yaw : {0.0f, 90.0f, 200.0f}) {
        hero.SetRotation(engine::Euler(0, yaw, 0));
        p.Frames(2);
        const engine::Vec2 faces = onMap(hero.Forward());
        EXPECT_GT(glm::dot(pointing(map->PlayerIcon->Owner()), faces), 0.98f) << "hero turned to " << yaw;
        const Vec3 look = map->GameCamera->Forward();
        EXPECT_GT(glm::dot(pointing(map->VisibleAreaImage->Owner()), onMap(glm::normalize(Vec3{look.x, 0, look.z}))),
                  0.98f)
            << "camera looking along " << look.x << ", " << look.z;
    }
}
