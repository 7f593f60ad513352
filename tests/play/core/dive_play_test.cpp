// Under the water in play: swimming in the sea, the hero looks up at the sky, the camera dips under the surface and
// the fog closes in, blue-green, and his strokes splash; out on the beach the city's fog and his steps return.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/city/city_plan.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "game/core/radio_and_water.h"
#include "game/player/player.h"
#include "play/harness/play.h"

using engine::Vec3;
namespace Key = engine::Key;

namespace {
/// Whether one of these clips is playing anywhere: the hero's own source or a one-shot at his place.
bool Playing(play::Play& p, const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    for (auto* source : p.Engine().FindObjectsOfType<engine::AudioSource>())
        if (source->IsPlaying() && std::find(clips.begin(), clips.end(), source->Clip()) != clips.end()) return true;
    return false;
}
}  // namespace

TEST(DivePlay, UnderTheSurfaceTheFogTurnsToWaterAndAboveItTheCitysFogReturns) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(2.5);  // past the far clip's settling
    auto* water = Game::UnderwaterEffect::Instance();
    ASSERT_NE(water, nullptr);
    const Vec3 cityFog = engine::RenderSettings::Fog().color;
    ASSERT_FALSE(water->EffectEnabled());

    // Off the south beach, where the bed lies far below the surface.
    auto& hero = play::Hero(p);
    const Vec3 beach = Content::City::Place("SouthBeach").Point;
    hero.Teleport({beach.x, Content::City::SeaLevel + 25, Content::City::WorldMinZ + 20}, hero.Owner().Rotation());
    p.Seconds(4);  // in the water, swimming at the surface
    // Looking up at the sky from the water puts the camera under the surface, at the hero's feet.
    for (int i = 0; i < 4 && !water->EffectEnabled(); ++i) p.Drag({960, 300}, {960, 650}, 0.4);
    ASSERT_TRUE(p.Until(2, [&] { return water->EffectEnabled(); })) << p.Describe();
    EXPECT_EQ(engine::RenderSettings::Fog().color, water->FogColor);
    EXPECT_FLOAT_EQ(engine::RenderSettings::Fog().end, water->FogStartDistance);
    p.Picture("dive_under_the_surface");
    // Swimming on, his strokes splash where his feet would step.
    EXPECT_TRUE(p.HoldUntil(Key::W, 6, [&] { return Playing(p, hero.SwimSplashes); })) << p.Describe();

    // Out on the beach the camera is dry again.
    hero.Teleport(beach + Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(2, [&] { return !water->EffectEnabled(); }));
    EXPECT_EQ(engine::RenderSettings::Fog().color, cityFog);
    // On the sand he steps again, without a splash.
    p.Seconds(1);  // the last stroke's splash dies away
    EXPECT_TRUE(p.HoldUntil(Key::W, 4, [&] { return Playing(p, hero.footsteps); })) << p.Describe();
    EXPECT_FALSE(Playing(p, hero.SwimSplashes));
}
