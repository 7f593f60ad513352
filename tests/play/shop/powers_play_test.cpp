// The movement powers and their variants: each is bought and worn through the shop's own buttons, goes into a
// slot of its kind, is kept across a restart, and changes how the hero plays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/catalogue/catalogue.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/npc/base_status_npc.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"
#include "shop_play.h"

using namespace shop_play;
namespace Ids = Content::Catalogue::Ids;
namespace Key = engine::Key;

namespace {
constexpr const char* kOnFoot = "UI/Canvas/Game/Controls/Character/OnGroundControls/";

bool Shown(Play& p, const std::string& path) {
    engine::SceneObject* o = p.Engine().ActiveScene().Find(path);
    return o && o->ActiveSelf();
}

Game::AnimationController& Driver(Play& p) { return *play::Hero(p).Owner().Get<Game::AnimationController>(); }

/// Bought with the buy button, worn with the equip button in the named slot of the power dialog, shop closed.
void BuyAndWear(Play& p, int id, const char* slot) {
    OpenShopAt(p, "Powers", id);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(1);
    ASSERT_TRUE(Visible("PowerDialog"));
    ASSERT_TRUE(p.Tap(slot));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(2);
}

Game::Items::GameItemAbility& Power(int id) {
    return dynamic_cast<Game::Items::GameItemAbility&>(*Game::Items::ItemsManager::Instance()->GetItem(id));
}
/// Arranged as the shop's equip leaves it, for the plays that are about the power, not the buying.
void Wear(int id, int slot) { Game::PlayerAbilityManager::AddAbility(Power(id), slot); }

/// Whether anyone who might fight him stands within reach of a spot: a crew's guard goes for whoever is not of his
/// side.
bool OnlyPassersByNear(Play& p, const engine::Vec3& at) {
    constexpr float kClear = 40;  ///< m: past a guard's sight and a short chase
    for (auto* npc : p.Engine().FindObjectsOfType<Game::HumanoidStatusNPC>()) {
        const bool peaceful = npc->Faction == Game::Faction::Civilian || npc->Faction == Game::Faction::Police;
        if (!peaceful && npc->Owner().ActiveInHierarchy() && glm::distance(npc->Owner().Position(), at) < kClear)
            return false;
    }
    return true;
}

/// A passer-by, well away from the crews, with nothing but sky above a spot that far beside him: where the hero
/// drops from that height.
Game::HumanoidStatusNPC* OpenSkyBeside(Play& p, float beside, float height, engine::Vec3& drop) {
    const engine::Vec3 sides[] = {{beside, 0, 0}, {-beside, 0, 0}, {0, 0, beside}, {0, 0, -beside}};
    for (auto* npc : p.Engine().FindObjectsOfType<Game::HumanoidStatusNPC>()) {
        if (!npc->Owner().ActiveInHierarchy() || npc->IsDead() || npc->Faction != Game::Faction::Civilian) continue;
        if (!OnlyPassersByNear(p, npc->Owner().Position())) continue;
        const engine::Vec3 feet = npc->Owner().Position();
        for (const engine::Vec3& side : sides) {
            engine::RaycastHit hit;
            const engine::Vec3 from = feet + side + engine::Vec3{0, height, 0};
            if (!engine::Physics::Raycast(from, {0, -1, 0}, hit, height + 1)) continue;
            if (std::abs(hit.point.y - feet.y) > 0.5f) continue;  // a roof, a tree or a car in the way
            drop = from;
            return npc;
        }
    }
    return nullptr;
}

struct Variant {
    int id;
    const char* slot;
    bool (*worn)(Game::AnimationController&, Game::Player&);  ///< the switch the power sets on the hero
};
// In the list's order: a reopened shop keeps where its list was scrolled to.
const Variant kVariants[] = {
    {Ids::FlyingRope, "PassiveSlot0", [](Game::AnimationController& c, Game::Player&) { return c.useRopeWhileFlying; }},
    {Ids::SuperLanding, "PassiveSlot1",
     [](Game::AnimationController& c, Game::Player&) { return c.UseSuperheroLandings; }},
    {Ids::ShockwaveLanding, "PassiveSlot2",
     [](Game::AnimationController&, Game::Player& h) { return h.UseSuperLandingExplosion; }},
    {Ids::Fly, "ActiveSlot1", [](Game::AnimationController& c, Game::Player&) { return c.useSuperFly; }},
    {Ids::BlastProofFlight, "PassiveSlot3",
     [](Game::AnimationController& c, Game::Player&) { return c.rdExpInvulOnFly; }},
    {Ids::RamFlight, "PassiveSlot4", [](Game::AnimationController& c, Game::Player&) { return c.rdCollInvulOnFly; }},
};
constexpr int kEnoughForAll = 200000;
constexpr int kVariantsLevel = 3;  ///< the highest any variant asks for
}  // namespace

TEST(ShopPowers, EachVariantIsBoughtWornInASlotOfItsKindAndKeptAfterARestart) {
    Play p(With(kEnoughForAll));
    IntoCity(p);
    Game::PlayerInfoManager::SetLevel(kVariantsLevel);
    EXPECT_FALSE(Shown(p, std::string(kOnFoot) + "Fly")) << "no flight worn, no fly button";
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(Entry(v.id));
        EXPECT_FALSE(v.worn(Driver(p), play::Hero(p)));
        const int before = Game::PlayerInfoManager::Money();
        BuyAndWear(p, v.id, v.slot);
        EXPECT_EQ(before - Game::PlayerInfoManager::Money(), Power(v.id).ShopVariables.price);
        EXPECT_TRUE(v.worn(Driver(p), play::Hero(p)));
    }
    EXPECT_TRUE(Shown(p, std::string(kOnFoot) + "Fly"));
    p.Restart();
    IntoCity(p);
    for (const Variant& v : kVariants) EXPECT_TRUE(v.worn(Driver(p), play::Hero(p))) << Entry(v.id);
    EXPECT_TRUE(Shown(p, std::string(kOnFoot) + "Fly"));
}

TEST(ShopPowers, TheFlightVariantsHoldTheHeroInTheAirOnlyWhileHeFlies) {
    struct Case {
        int variant;  ///< worn beside the flight; 0 none
        bool blastProof, ramming;
    };
    for (const Case& c :
         {Case{0, false, false}, Case{Ids::BlastProofFlight, true, false}, Case{Ids::RamFlight, false, true}}) {
        SCOPED_TRACE(c.variant);
        Play p(With(0));
        IntoCity(p);
        Wear(Ids::Fly, 0);
        if (c.variant) Wear(c.variant, 0);
        Game::Player& hero = play::Hero(p);
        p.Press(Key::X);
        p.Seconds(0.5);
        ASSERT_TRUE(Driver(p).IsSuperFlying()) << p.Describe();
        EXPECT_EQ(hero.RDExpInvul(), c.blastProof);
        EXPECT_EQ(hero.RDCollInvul(), c.ramming);
        p.Press(Key::X);
        p.Seconds(0.5);
        EXPECT_FALSE(Driver(p).IsSuperFlying());
        EXPECT_FALSE(hero.RDExpInvul() || hero.RDCollInvul()) << "on foot he tumbles as anyone";
    }
}

TEST(ShopPowers, InFlightTheRopeButtonShowsOnlyWithARopeThatWorksInTheAir) {
    for (const bool flyingRope : {false, true}) {
        SCOPED_TRACE(flyingRope);
        Play p(With(0));
        IntoCity(p);
        Wear(Ids::Fly, 0);
        if (flyingRope) Wear(Ids::FlyingRope, 0);
        p.Press(Key::X);
        p.Seconds(0.5);
        ASSERT_TRUE(Driver(p).IsSuperFlying());
        EXPECT_EQ(Shown(p, std::string(kOnFoot) + "ShootRope"), flyingRope);
        if (flyingRope) p.Picture("powers_flying_rope_button");
        p.Press(Key::X);
        ASSERT_TRUE(p.Until(10, [&] { return Driver(p).AnimOnGround(); }));
        p.Frames(2);
        EXPECT_FALSE(Shown(p, std::string(kOnFoot) + "ShootRope")) << "on foot the flying rope has no use";
    }
}

TEST(ShopPowers, AShockwaveLandingKnocksDownThoseAroundAndLeavesTheHeroStanding) {
    constexpr float kBeside = 1.5f;  ///< m from the passer-by where the hero lands
    constexpr float kHeight = 12;    ///< m he drops from: hard enough for a hero landing
    for (const bool shockwave : {false, true}) {
        SCOPED_TRACE(shockwave);
        Play p(With(0));
        IntoCity(p);
        p.Seconds(2);  // a landing in the first seconds of a level makes no blast
        Wear(Ids::SuperLanding, 0);
        if (shockwave) Wear(Ids::ShockwaveLanding, 1);
        Game::Player& hero = play::Hero(p);
        engine::Vec3 drop{0};
        Game::HumanoidStatusNPC* near = OpenSkyBeside(p, kBeside, kHeight, drop);
        ASSERT_NE(near, nullptr) << "a passer-by with open sky beside him";
        engine::Ref<Game::HumanoidStatusNPC> victim(near);
        const float health = victim->Health.Current;
        const float heroHealth = hero.Health.Current;
        int blasts = 0;
        hero.LandingExplosionEvent.AddUnowned([&] { ++blasts; });
        hero.Teleport(drop, engine::Quat{1, 0, 0, 0});
        ASSERT_TRUE(p.Until(2, [&] { return !Driver(p).AnimOnGround(); }));
        ASSERT_TRUE(p.Until(6, [&] { return Driver(p).AnimOnGround(); })) << p.Describe();
        p.Seconds(0.5);
        const bool hurt = !victim || victim->IsDead() || victim->Health.Current < health;
        EXPECT_EQ(hurt, shockwave);
        EXPECT_EQ(blasts, shockwave ? 1 : 0);
        EXPECT_FALSE(hero.Dead);
        EXPECT_EQ(hero.Health.Current, heroHealth) << "his own blast spares him";
        if (shockwave) p.Picture("powers_shockwave_landing");
    }
}

TEST(ShopPowers, EveryPowerEntryCanBeReachedAndChosenOnALargeAndASmallScreen) {
    const int kEntries[] = {Ids::Rope,      Ids::FlyingRope,       Ids::WallClimb,
                            Ids::SuperKick, Ids::SuperLanding,     Ids::ShockwaveLanding,
                            Ids::Fly,       Ids::BlastProofFlight, Ids::RamFlight};
    for (const engine::Vec2i size : {engine::Vec2i{1280, 720}, engine::Vec2i{800, 480}}) {
        SCOPED_TRACE(size.x);
        play::PlayOptions o = With(0);
        o.size = size;
        o.draws = true;
        Play p(o);
        IntoCity(p);
        OpenShopAt(p, "Powers", Ids::Rope);
        for (const int id : kEntries) {
            ASSERT_TRUE(TapEntry(p, id));
            p.Frames(1);
            EXPECT_EQ(ShownName(), Power(id).ShopVariables.Name);
            if (id == Ids::ShockwaveLanding) p.Picture("shop_powers_variants_" + std::to_string(size.x));
        }
        p.Picture("shop_powers_flight_variants_" + std::to_string(size.x));
    }
}
