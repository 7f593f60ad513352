// The hero in the city, played by keys alone.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/city/city_plan.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Hero;
using play::InGame;
using play::Play;

TEST(HeroPlay, HeRunsDownTheStreetSprintsAndJumpsByKeys) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    ASSERT_TRUE(controller->AnimOnGround()) << p.Describe();
    const engine::Vec3 start = hero.Owner().Position();
    p.Picture("hero_city_start");

    p.KeyDown(Key::W);
    p.Seconds(2);
    p.Picture("hero_city_run");
    // More than 4 m in 2 s, so he has to average over 2 m/s from a standing start.
    const float ran = glm::length(engine::Flat(hero.Owner().Position() - start));
    EXPECT_GT(ran, 4) << p.Describe();
    EXPECT_TRUE(controller->AnimOnGround()) << p.Describe();

    // W is still down from the run, so Shift turns the run into a sprint. The state is read before
    // either key goes up.
    p.KeyDown(Key::LeftShift);
    p.Seconds(1);
    EXPECT_EQ(hero.CurrentMoveState(), Game::Player::MoveState::Sprint) << p.Describe();
    p.KeyUp(Key::LeftShift);
    p.KeyUp(Key::W);
    p.Seconds(0.5);

    // Taken after the run and a short pause to stop, since the street here need not be as high as
    // at the start. The jump and the landing are both measured from it.
    const float groundY = hero.Owner().Position().y;
    EXPECT_TRUE(engine::ui::LocateControl("superPower1").visible) << "a power is cast from the ground";
    p.KeyDown(Key::Space);
    // Nine frames at the default 30 fps, short enough to catch him still in the air.
    p.Seconds(0.3);
    p.KeyUp(Key::Space);
    p.Picture("hero_city_jump");
    EXPECT_GT(hero.Owner().Position().y, groundY + 0.5f) << p.Describe();
    EXPECT_FALSE(engine::ui::LocateControl("superPower1").visible) << "and its button goes while he is in the air";
    p.Seconds(2);
    EXPECT_TRUE(controller->AnimOnGround()) << p.Describe();
    EXPECT_TRUE(engine::ui::LocateControl("superPower1").visible);
    EXPECT_NEAR(hero.Owner().Position().y, groundY, 0.3f) << p.Describe();
    EXPECT_FALSE(hero.Dead);
}

TEST(HeroPlay, AFallFromTheSkyKillsHimAndHeComesBackAtTheHospital) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    const engine::Vec3 start = hero.Owner().Position();
    // The one arranged step; from here no key is pressed, and the fall alone has to kill him.
    hero.Teleport(start + engine::Vec3{0, 70, 0}, hero.Owner().Rotation());  // the play starts in the sky
    ASSERT_TRUE(p.Until(8, [&] { return hero.Dead; })) << p.Describe();
    // Tells a death by impact from one by some other harm on the way.
    EXPECT_EQ(hero.LastDamageType, Game::DamageType::Collision);
    EXPECT_FALSE(hero.Owner().ActiveInHierarchy()) << "he lies as a ragdoll";
    EXPECT_EQ(&Hero(p), &hero) << "and the harness still finds him";
    p.Seconds(0.5);
    p.Picture("hero_city_dead");
    auto* screen = p.Engine().FindObjectOfType<Game::PlayerDieManager>();
    ASSERT_NE(screen, nullptr);
    // Waits for a length, not for certain words, so the message may be reworded as long as it has
    // six characters or more.
    ASSERT_TRUE(p.Until(4, [&] { return screen->MessageText().size() >= 6; })) << p.Describe();
    EXPECT_GE(screen->BlackScreenAlpha(), screen->BlackScreenLevel);
    p.Picture("hero_city_death_screen");
    // Both are needed: his object is inactive while the ragdoll lies there, so being alive again
    // is not enough to show he is back.
    ASSERT_TRUE(p.Until(10, [&] { return !hero.Dead && hero.Owner().ActiveInHierarchy(); })) << p.Describe();
    const engine::Vec3 hospital = Content::City::Place("Hospital").Point;
    EXPECT_LT(glm::length(engine::Flat(hero.Owner().Position() - hospital)), 3) << p.Describe();
    EXPECT_FLOAT_EQ(hero.Health.Current, hero.Health.Max);
    p.Seconds(6);  // the screen clears and he stands
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    EXPECT_TRUE(controller->AnimOnGround()) << p.Describe();
    p.Picture("hero_city_resurrected");
}

TEST(HeroPlay, HeWadesIntoTheSeaSwimsAndWalksOut) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    // Down the beach, out of reach of the crew that keeps it.
    const engine::Vec3 beach = Content::City::Place("SouthBeach").Point;
    // Ten metres in from the island's low z edge and facing up z, which is inland. That makes S
    // the way to the water and W the way out.
    hero.Teleport({beach.x, beach.y + 0.1f, Content::City::IslandMinZ + 10},
                  engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1);
    p.KeyDown(Key::S);  // away from the camera's view: down the beach into the sea
    auto* weapons = hero.Owner().Get<Game::WeaponController>();
    ASSERT_NE(weapons, nullptr);
    // None means no current weapon and differs from Fists. The loop below tries slots only while
    // he has his fists up and stops at the first that changes that. No frame is stepped between
    // tries.
    auto held = [&] {
        return weapons->CurrentWeapon() ? weapons->CurrentWeapon()->WeaponNameInList : Game::WeaponNameList::None;
    };
    // Arranged: he wades in with a weapon of his slots in hand.
    for (int slot = 0;
         slot < static_cast<int>(weapons->WeaponSet.Slots.size()) && held() == Game::WeaponNameList::Fists; ++slot)
        weapons->ChooseSlot(slot);
    // Without a weapon in hand first, finding fists in the water later would prove nothing.
    ASSERT_NE(held(), Game::WeaponNameList::Fists);
    ASSERT_TRUE(p.Until(20, [&] { return hero.IsSwiming; })) << p.Describe();
    // A second in the water gives the splash time to put out particles before they are counted.
    p.Seconds(1);
    p.Picture("hero_city_swim");
    auto* splash = hero.WaterEffect.TryGet();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->IsPlaying()) << "the water splashes round him";
    EXPECT_EQ(held(), Game::WeaponNameList::Fists) << "a swimmer holds no weapon";
    EXPECT_GT(splash->ParticleCount(), 0);
    // S goes up before W goes down, so the two never pull against each other.
    p.KeyUp(Key::S);
    p.KeyDown(Key::W);
    // Both flags must clear, as he may have stopped swimming and still be standing in the water.
    ASSERT_TRUE(p.Until(25, [&] { return !hero.IsSwiming && !hero.IsInWater; })) << p.Describe();
    p.KeyUp(Key::W);
    EXPECT_FALSE(splash->IsPlaying()) << "and stops once he is out";
    EXPECT_FALSE(hero.Dead);
}

TEST(HeroPlay, HeCrouchesAndWithTheFlyingPowerTakesOffAndFlies) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    // On the pavement a few steps down the street, turned up it: 50 m clear for a low flight.
    hero.Teleport(Content::City::Place("HeroStart").Point + engine::Vec3{1, 0.05f, -7.7f},
                  engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1);
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    p.KeyDown(Key::C);
    p.Seconds(0.5);
    // Read while C is still held. The key is released before the flight part begins, so that
    // starts from standing.
    EXPECT_EQ(hero.CurrentMoveState(), Game::Player::MoveState::Crouch) << p.Describe();
    EXPECT_EQ(controller->CurAnimState(), Game::AnimState::Crouch);
    p.Picture("hero_city_crouch");
    p.KeyUp(Key::C);
    p.Seconds(0.5);

    // The play owns the flying power, worn in an active slot as the shop's equip puts it: it shows the fly button.
    auto* flight = dynamic_cast<Game::Items::GameItemAbility*>(
        Game::Items::ItemsManager::Instance()->GetItem(Content::Catalogue::Ids::Fly));
    // The cast gives null when the item is missing or is not an ability, and the next step
    // dereferences it.
    ASSERT_NE(flight, nullptr);
    Game::PlayerAbilityManager::AddAbility(*flight, 0);
    // Street height before take-off, the floor that the low flight is checked against.
    const float groundY = hero.Owner().Position().y;
    // X works as a switch: this press takes off, and the same key further down ends the flight.
    p.Press(engine::Key::X);
    p.Seconds(0.5);
    ASSERT_TRUE(controller->IsSuperFlying()) << p.Describe();
    EXPECT_FALSE(engine::ui::LocateControl("Jump").visible) << "the flying controls take the on-foot ones' place";
    p.KeyDown(Key::W);
    p.KeyDown(Key::LeftShift);
    p.Seconds(2);
    p.Picture("hero_city_fly");
    EXPECT_EQ(hero.CurrentMoveState(), Game::Player::MoveState::FlySprint) << p.Describe();
    EXPECT_GT(glm::length(engine::Flat(hero.Owner().Position())), 1);
    p.KeyUp(Key::LeftShift);
    p.KeyUp(Key::W);
    // The half metre is slack for small differences in the ground along the way.
    EXPECT_GE(hero.Owner().Position().y, groundY - 0.5f) << p.Describe();  // never under the street
    p.Press(engine::Key::X);
    p.Seconds(0.5);
    EXPECT_FALSE(controller->IsSuperFlying()) << p.Describe();
    // Leaving flight and standing are two steps: he first has to come down, for which he gets up
    // to 10 s.
    ASSERT_TRUE(p.Until(10, [&] { return controller->AnimOnGround(); })) << p.Describe();
    EXPECT_FALSE(hero.Dead);
    // Given a second of its own, since the controls may follow the landing by some frames.
    EXPECT_TRUE(p.Until(1, [] { return engine::ui::LocateControl("Jump").visible; }))
        << "the on-foot controls are back";
}

TEST(HeroPlay, RunningAboutTheStreetsHeStaysOnTheGround) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    // Along the street: the start faces the passage to the mentor's outside stair, whose foot lies across the way.
    hero.Teleport(hero.Owner().Position() + engine::Vec3{0, 0.05f, 0}, engine::LookRotation(engine::Vec3{0, 0, 1}));
    p.Seconds(1);
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    const float streetY = hero.Owner().Position().y;
    p.KeyDown(Key::W);
    // W stays down throughout, so each of these bends the run instead of stopping it. At 30 fps a
    // turn holds its key for 18 frames, then 60 frames of straight running follow.
    const engine::KeyCode turns[] = {Key::A, Key::D, Key::D, Key::A, Key::A};
    // Both begin at street height and widen with every second frame of the straight parts. A brief
    // dip or climb is therefore kept even if he ends level with the start.
    float lowest = streetY, highest = streetY;
    for (engine::KeyCode turn : turns) {
        p.Hold(turn, 0.6);
        for (int i = 0; i < 30; ++i) {
            p.Frames(2);
            lowest = std::min(lowest, hero.Owner().Position().y);
            highest = std::max(highest, hero.Owner().Position().y);
        }
    }
    p.KeyUp(Key::W);
    p.Seconds(1);
    p.Picture("hero_city_after_run");
    EXPECT_GT(lowest, streetY - 0.5f) << p.Describe();  // never under the street
    // The upper limit is looser than the lower one: he may climb up to 3 m on his way, but hardly
    // sink.
    EXPECT_LT(highest, streetY + 3) << p.Describe();
    EXPECT_TRUE(controller->AnimOnGround()) << p.Describe();
    EXPECT_TRUE(hero.Owner().ActiveInHierarchy());
    EXPECT_FALSE(hero.Dead);
}

TEST(HeroPlay, TheSightGoesThroughAPunchAndComesBackAfterIt) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    auto* targets = Game::Combat::TargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    auto* sight = targets->CrosshairImage.TryGet();
    ASSERT_NE(sight, nullptr);
    // Without this, a sight that was off from the beginning would pass for one hidden by the
    // punch.
    ASSERT_TRUE(sight->Enabled()) << "the sight shows with his fists up";
    bool hidden = false;
    p.KeyDown(Key::F);
    // Looked at after each of ten frames and remembered, because the sight may be gone for only
    // part of that time.
    for (int i = 0; i < 10; ++i) {
        p.Frames(1);
        hidden = hidden || !sight->Enabled();
    }
    p.KeyUp(Key::F);
    EXPECT_TRUE(hidden) << "a blow has no use for a gun sight";
    EXPECT_TRUE(p.Until(3, [&] { return sight->Enabled(); })) << "and it is back once the blow is over";
}

TEST(HeroPlay, AHeartbeatWarnsOfLowStaminaUntilItRefills) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* warning = hero.StaminaAduioSource.TryGet();
    ASSERT_NE(warning, nullptr);
    // Silent before stamina is touched, so the sound heard below comes from the drop.
    EXPECT_FALSE(warning->IsPlaying());
    auto& stamina = hero.stats.stamina;
    // Sets the current value to a twentieth and leaves the maximum alone: with a maximum of 100 he
    // is left with 5.
    stamina.Setup(stamina.Max * 0.05f, stamina.Max);  // arranged: run down by a long sprint
    p.Frames(2);
    EXPECT_TRUE(warning->IsPlaying()) << "stamina " << stamina.Current << " of " << stamina.Max;
    // No key is held, so stamina can refill. The wait ends at the game's own low-stamina share,
    // which keeps the test in step if that share is changed.
    ASSERT_TRUE(p.Until(60, [&] { return stamina.Current >= stamina.Max * Game::Player::LowStaminaShare; }))
        << "stamina " << stamina.Current;
    // The value has only just passed the mark; two more frames let the game act on it before the
    // sound is checked.
    p.Frames(2);
    EXPECT_FALSE(warning->IsPlaying()) << "quiet again once he has his breath";
}
