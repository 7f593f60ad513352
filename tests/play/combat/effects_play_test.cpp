// The looks of a fight and of moving fast, in the city: the flight glow and speed lines, the drifting clouds, the
// pen-stroke pass, a blast and blood.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/city/city_plan.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "game/combat/crosshatch.h"
#include "game/combat/explosion.h"
#include "game/combat/hit_effects.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/combat/scene_decorations.h"
#include "game/core/pool_manager.h"
#include "game/core/quality_manager.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "play/combat/combat_fixture.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Hero;
using play::InGame;
using play::Play;

namespace {
// One running system is enough. Null entries are skipped and an empty list gives false, so the
// check for true in mid-flight is what shows that the glow has systems to play at all.
bool AnyPlaying(const Game::TriggerableVFX& vfx) {
    for (const auto& p : vfx.ParticleSystems)
        if (p && p->IsPlaying()) return true;
    return false;
}

// Looks at this moment only: a source counts while it is playing a clip with "Landing" in its
// name. The caller has to ask again frame by frame, or a short thud could start and end between
// two looks.
bool LandingHeard(Play& p) {
    for (const auto* source : p.Engine().FindObjectsOfType<engine::AudioSource>())
        if (source->IsPlaying() && source->Clip() && source->Clip()->Name().find("Landing") != std::string::npos)
            return true;
    return false;
}
}  // namespace

TEST(EffectsPlay, FlyingFastShowsTheGlowAndSpeedLinesWhichGoWhenHeLandsWithAThud) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    // On the pavement a few steps down the street, turned up it: 50 m clear for a long, low flight.
    const engine::Vec3 downTheStreet{1, 0.05f, -7.7f};
    hero.Teleport(Content::City::Place("HeroStart").Point + downTheStreet, engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1);
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    auto* glow = p.Engine().FindObjectOfType<Game::VFXTriggerableOnFly>();
    auto* lines = p.Engine().FindObjectOfType<Game::SpeedEffect>();
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(AnyPlaying(*glow));
    // The local z of the lines is the measure throughout: exactly minZPos at rest, more than 1
    // beyond it at speed, and exactly minZPos again at the end.
    EXPECT_FLOAT_EQ(lines->Owner().LocalPosition().z, lines->minZPos) << "standing: the lines wait out of view";

    // The play owns the flying power, worn in an active slot as the shop's equip puts it: it shows the fly button.
    auto* flight = dynamic_cast<Game::Items::GameItemAbility*>(
        Game::Items::ItemsManager::Instance()->GetItem(Content::Catalogue::Ids::Fly));
    // A missing item and an item of another kind both come out of the cast as null, so this one
    // check guards the dereference below.
    ASSERT_NE(flight, nullptr);
    Game::PlayerAbilityManager::AddAbility(*flight, 0);
    p.Press(Key::X);
    p.Seconds(0.5);
    ASSERT_TRUE(controller->IsSuperFlying()) << p.Describe();
    EXPECT_TRUE(AnyPlaying(*glow));
    // Both keys stay down until the z has been read and the picture taken; letting go earlier
    // would measure the lines while he slows.
    p.KeyDown(Key::W);
    p.KeyDown(Key::LeftShift);
    p.Seconds(2);
    EXPECT_GT(lines->Owner().LocalPosition().z, lines->minZPos + 1) << "at full flight the lines close in";
    p.Picture("effects_flight_speed_lines");
    p.KeyUp(Key::LeftShift);
    p.KeyUp(Key::W);
    p.Press(Key::X);
    p.Seconds(0.5);
    EXPECT_FALSE(AnyPlaying(*glow));
    // The jump below needs him standing, and the descent has no fixed length, hence a wait on the
    // ground state instead of a set time.
    ASSERT_TRUE(p.Until(10, [&] { return controller->AnimOnGround(); })) << p.Describe();
    p.Seconds(0.5);
    // A plain jump lands through the landing state, which sounds its thud.
    p.Press(Key::Space);
    bool thud = false;
    // Steps a single frame at a time for at most 90 frames and stops at the first thud.
    for (int i = 0; i < 90 && !thud; ++i) {
        p.Frames(1);
        thud = LandingHeard(p);
    }
    EXPECT_TRUE(thud) << "the landing state sounds its thud";
    p.Seconds(0.5);
    EXPECT_FLOAT_EQ(lines->Owner().LocalPosition().z, lines->minZPos);
}

TEST(EffectsPlay, TheCloudsDriftWithTheGameClockAndThePenStrokePassRedrawsTheStreet) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(2);
    const auto& sky = engine::RenderSettings::Sky();
    ASSERT_NE(sky, nullptr);
    const float turned = sky->GetFloat(engine::MaterialSlot::Rotation);
    p.Seconds(4);
    // Four seconds at 0.35 per second make 1.4, so a turn between 1.3 and 1.5 passes. The starting
    // angle is subtracted because the sky has already been turning before the first reading.
    EXPECT_NEAR(sky->GetFloat(engine::MaterialSlot::Rotation) - turned, 4 * 0.35f, 0.1f);
    p.Picture("effects_clouds");

    // Searched for with true, so that a pass that is switched off is found too.
    auto* hatch = p.Engine().FindObjectOfType<Game::PostEffect::PostEffectDrawingCrosshatch>(true);
    ASSERT_NE(hatch, nullptr);
    EXPECT_FALSE(hatch->Enabled()) << "off in normal play";
    hatch->SetEnabled(true);
    // The pass gets a few frames to run before its shader and clock are read.
    p.Frames(3);
    EXPECT_NE(hatch->ScShader, nullptr);
    EXPECT_LE(hatch->timeX, Game::PostEffect::PostEffectDrawingCrosshatch::TimeWrap);
    p.Picture("effects_crosshatch");
    hatch->SetEnabled(false);
    // One frame must go by after switching off before the material is looked at; the component
    // itself stays and can still be asked.
    p.Frames(1);
    EXPECT_EQ(hatch->PassMaterial, nullptr) << "the material goes with the pass";
}

TEST(EffectsPlay, ABlastAndABloodyFistFightShowTheirEffects) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    combat_play::OutInTheOpen(p, hero);
    // Set before the first punch, so that the blood and the blast are both shown at the same
    // level.
    Game::QualityManager::SetQualityLevel(Game::QualityManager::HighQualityLevelIndex);

    Game::HitEntity& target = combat_play::PlaceTarget(hero, hero.Owner().Forward(), 0.75f);
    p.Seconds(0.2);
    // Each round takes half a second, 0.3 s with the key down and 0.2 s up. The picture is taken
    // in the second round before the key is released.
    for (int punch = 0; punch < 2; ++punch) {
        p.KeyDown(Key::F);
        p.Seconds(0.3);
        if (punch == 1) p.Picture("effects_blood");
        p.KeyUp(Key::F);
        p.Seconds(0.2);
    }
    EXPECT_LT(target.Health.Current, combat_play::kTargetHealth);
    auto& pools = Game::GlobalComponent::PoolManager::Instance();
    // Counts particle systems, not splats: a system counts when its root object is in use in the
    // pool and its name begins with that of a blood template. One splat built of two systems adds
    // 2, so only "more than none" can be read from the sum.
    int splats = 0;
    for (const auto* effect : p.Engine().FindObjectsOfType<Game::BloodHitEffect>())
        for (const auto& t : effect->BloodSFXPrefabs)
            for (auto* o : p.Engine().FindObjectsOfType<engine::ParticleSystem>())
                if (pools.InUse(o->Owner().Root()) && o->Owner().Root().Name().starts_with(t.Name())) ++splats;
    EXPECT_GT(splats, 0) << "a splat shows at each body hit";

    auto* sfx = Game::ExplosionSFX::Instance();
    ASSERT_NE(sfx, nullptr);
    const engine::Vec3 at = hero.Owner().Position() + hero.Owner().Forward() * 7.0f;
    sfx->Emit(at, {});
    // Kept short so that the particles are counted while the blast is still burning.
    p.Seconds(0.12);
    int burning = 0;
    // Sums over all emitters, an empty entry adding 0; the limit of 20 is for the blast as a
    // whole, not for each emitter.
    for (const auto& e : sfx->emmiters) burning += e ? e->ParticleCount() : 0;
    EXPECT_GT(burning, 20);
    p.Picture("effects_explosion");
}

TEST(EffectsPlay, TheBeltCharmSwingsOnItsStrapAtTheHipAndKeepsUpWithARunAndATeleport) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    combat_play::OutInTheOpen(p, hero);
    engine::SceneObject* hips = hero.Owner().FindDeep("hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(hero.Owner().FindDeep("BeltCharm"), nullptr) << "not one of the hero's parts";
    engine::SceneObject* charm = nullptr;
    // Since the charm does not hang under the hero, it is looked up across the whole scene, by its
    // component and then by its name.
    for (auto* t : p.Engine().FindObjectsOfType<Game::RigidBodySlowDown>())
        if (t->Owner().Name() == "BeltCharm") charm = &t->Owner();
    ASSERT_NE(charm, nullptr);
    constexpr float kNear = 0.5f;  ///< m from the hips: on the strap, give or take a swing
    // Reads both positions afresh at each call, so the same check serves before the run and after
    // the teleport. Both pointers must have passed their null checks first.
    const auto nearHip = [&] { return glm::length(charm->Position() - hips->Position()) < kNear; };
    EXPECT_TRUE(nearHip());

    const engine::Vec3 start = hero.Owner().Position();
    p.KeyDown(Key::W);
    float farthest = 0;
    // Keeps the greatest distance of all 45 frames: a charm that trailed behind and caught up by
    // the end would still fail.
    for (int i = 0; i < 45; ++i) {
        p.Frames(1);
        farthest = std::max(farthest, glm::length(charm->Position() - hips->Position()));
    }
    p.KeyUp(Key::W);
    // Without real ground covered, the next check would say nothing about keeping up.
    EXPECT_GT(glm::length(hero.Owner().Position() - start), 3) << "he ran";
    EXPECT_LT(farthest, kNear) << "the charm kept up";

    // Measured from where the run began, not from where it ended. A charm left behind would be
    // tens of metres away, far beyond kNear.
    hero.Teleport(start + engine::Vec3{40, 0, 0}, hero.Owner().Rotation());
    p.Seconds(0.5);
    EXPECT_TRUE(nearHip()) << "and went with him";
    p.Picture("effects_belt_charm");
}
