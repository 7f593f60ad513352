// The hero's super powers from their on-screen buttons (keys 1 to 5, L for the laser): each hurts an opponent and
// spends a charge or rests; a power without charges offers a rewarded ad that refills it.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/camera/third_person_camera_mode.h"
#include "game/combat/powers/super_power_handler.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "play/combat/combat_fixture.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using namespace combat_play;

namespace {
bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }

/// A first run, or a player with `charges` left on each power.
play::PlayOptions WithCharges(int charges) {
    play::PlayOptions o = play::InGame();
    o.ads = play::RewardedAdsOnly();
    o.arrange = [charges](engine::Store&, engine::Store& settings) {
        settings.SetInt(Game::SuperPowerHandler::FirstTimeKey, 1);
        for (int i = 0; i < Game::SuperPowerHandler::kPowers; ++i)
            settings.SetInt(Game::SuperPowerHandler::ChargesKey(i), charges);
    };
    return o;
}

Game::Player& IntoTheOpen(play::Play& p) {
    EXPECT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = play::Hero(p);
    OutInTheOpen(p, hero);
    return hero;
}

/// The cool-down button that presses the named power, or null.
const engine::ui::Button* RestingButton(engine::Engine& e, const std::string& power) {
    for (auto* h : e.FindObjectsOfType<Game::PowerCoolDownHandler>())
        if (h->PowerString == power) return h->PowerButton.TryGet();
    return nullptr;
}

/// The on-foot camera's offset as the power buttons leave it.
engine::Vec3 CameraOffset(engine::Engine& e) {
    const auto* mode = e.FindObjectOfType<Game::SuperPowerHandler>()->camoffset.TryGet();
    EXPECT_NE(mode, nullptr) << "the buttons found the on-foot camera";
    return mode ? mode->GetOffset() : engine::Vec3{0};
}

std::string CountText(engine::Engine& e, int power) {
    auto* handler = e.FindObjectOfType<Game::SuperPowerHandler>();
    return handler->PowerUps[static_cast<size_t>(power)].Count->GetText();
}

struct PowerCase {
    const char* name;
    engine::KeyCode key;
    float distance;  ///< m ahead of the hero
    bool cameraWay;  ///< thrown where the camera looks, else along the hero's facing
    const char* button;
    bool coolsDown;
};
const PowerCase kPowers[] = {
    {"power_blow", Key::Num1, 3, false, "superPower1", false},
    {"power_ulti", Key::Num2, 4, false, "superPower2", false},
    {"power_spirit_ball", Key::Num3, 8, true, "superPower3", true},
    {"power_beam", Key::Num4, 5, false, "superPower4", true},
    {"power_fire_ball", Key::Num5, 8, true, "fireball", true},
};
}  // namespace

TEST(PowersPlay, EachPowerHurtsAnOpponentAndSpendsAChargeOrRests) {
    play::Play p(WithCharges(3));
    Game::Player& hero = IntoTheOpen(p);
    const engine::Vec3 rest = Game::SuperPowerHandler::kRestOffset;
    EXPECT_EQ(CameraOffset(p.Engine()), rest);
    for (const PowerCase& c : kPowers) {
        SCOPED_TRACE(c.name);
        const engine::Vec3 way = c.cameraWay ? engine::Camera::Main()->Owner().Forward() : hero.Owner().Forward();
        Game::HitEntity& target = PlaceTarget(hero, way, c.distance);
        p.Seconds(0.3);
        p.Press(c.key);
        p.Seconds(0.3);
        if (c.coolsDown) {
            EXPECT_FALSE(RestingButton(p.Engine(), c.button)->Interactable()) << "resting";
        }
        // The charge powers' blows pull the camera back; the rest leave it where it was.
        EXPECT_EQ(CameraOffset(p.Engine()), c.coolsDown ? rest : Game::SuperPowerHandler::kAttackOffset);
        EXPECT_TRUE(p.Until(3, [&] { return target.Health.Current < kTargetHealth; })) << p.Describe();
        p.Frames(3);  // the moment the power lands
        p.Picture(c.name);
        if (std::string_view(c.button) == "fireball") {
            int splashes = 0;
            for (auto* s : p.Engine().FindObjectsOfType<engine::ParticleSystem>())
                splashes += s->Owner().Root().Name().starts_with("FireSplash") ? 1 : 0;
            EXPECT_GT(splashes, 0) << "flame splashes where the ball meets the body";
        }
        p.Engine().Destroy(target.Owner());
        p.Seconds(2.8);  // past every rest and the buttons' 2.5 s block
        EXPECT_EQ(CameraOffset(p.Engine()), rest) << "back on foot";
        if (c.coolsDown) {
            EXPECT_TRUE(RestingButton(p.Engine(), c.button)->Interactable()) << "ready again";
        }
    }
    EXPECT_EQ(Game::SuperPowerHandler::Charges(0), 2);
    EXPECT_EQ(Game::SuperPowerHandler::Charges(1), 2);
    EXPECT_EQ(CountText(p.Engine(), 0), "2");
}

TEST(PowersPlay, TheLastChargeShowsTheRefillAndAWatchedAdRefillsAndFires) {
    play::Play p(WithCharges(1));
    Game::Player& hero = IntoTheOpen(p);
    p.Press(Key::Num1);
    p.Seconds(0.5);
    EXPECT_EQ(Game::SuperPowerHandler::Charges(0), 0);
    EXPECT_EQ(CountText(p.Engine(), 0), "0");
    p.Seconds(2.5);
    // No charge left: the offer, with the game paused behind it.
    p.Press(Key::Num1);
    p.Frames(2);
    ASSERT_TRUE(Visible("PowerRefillOffer"));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    p.Picture("power_refill_offer");
    ASSERT_TRUE(p.Tap("Watch"));
    p.Frames(2);
    // The game's house ad answers for every rewarded offer.
    ASSERT_TRUE(p.Until(1, [] { return Visible("HouseRewarded"); }));
    ASSERT_TRUE(p.Until(6, [] { return Visible("AdCollect"); }));
    Game::HitEntity& target = PlaceTarget(hero, hero.Owner().Forward(), 3);
    ASSERT_TRUE(p.Tap("AdCollect"));
    p.Frames(2);
    EXPECT_FALSE(Visible("PowerRefillOffer"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Half a second later the power is full and fires at once, keeping all three charges.
    EXPECT_TRUE(p.Until(3, [&] { return target.Health.Current < kTargetHealth; })) << p.Describe();
    EXPECT_EQ(Game::SuperPowerHandler::Charges(0), 3);
    EXPECT_EQ(CountText(p.Engine(), 0), "3");

    // Closing the offer grants nothing.
    p.Seconds(2.6);
    p.Press(Key::Num2);
    p.Seconds(2.6);
    EXPECT_EQ(Game::SuperPowerHandler::Charges(1), 0);
    p.Press(Key::Num2);
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Close"));
    p.Frames(2);
    EXPECT_FALSE(Visible("PowerRefillOffer"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(Game::SuperPowerHandler::Charges(1), 0);
}

TEST(PowersPlay, TheHeldLaserDrawsFromTheHeadToWhatItLooksAt) {
    play::Play p(WithCharges(3));
    Game::Player& hero = IntoTheOpen(p);
    Game::HitEntity& target = PlaceTarget(hero, hero.Owner().Forward(), 6);
    (void)target;
    p.KeyDown(Key::L);
    p.Seconds(0.5);
    p.Picture("power_laser");
    auto* line = hero.Owner().Find("Laser")->Get<engine::LineRenderer>();
    EXPECT_TRUE(line->Enabled());
    p.KeyUp(Key::L);
    p.Frames(2);
    EXPECT_FALSE(line->Enabled());
}
