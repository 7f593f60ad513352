// A loose prop in play: a heavy cart running into the park's bin knocks it flying, the bin becoming a body of its own,
// and goes on through it instead of stopping dead as against a post.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pseudo_dynamic_object.h"
#include "game/player/player.h"
#include "play/harness/play.h"

using engine::Vec3;
using Game::GlobalComponent::PseudoDynamicObject;

namespace {
constexpr float kCartMass = 900;  ///< kg
constexpr float kSpeed = 12.5f;   ///< m/s
constexpr float kParkCorner = 5;  ///< m round the park's middle where its loose props stand
}  // namespace

TEST(PropsPlay, AHeavyBodyRunningIntoABinKnocksItFlyingAndGoesOn) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    const Vec3 park = Content::City::Place("Park").Point;
    auto& hero = play::Hero(p);
    hero.Teleport(park + Vec3{-8, 0.1f, -8}, hero.Owner().Rotation());
    // The park's props are made once the level runs, filed by sector, and wake with the park's.
    auto* maker = p.Engine().ActiveScene().Find("GameRoot/City/LevelObjectsManager");
    ASSERT_TRUE(maker && p.Until(3, [&] { return !maker->ActiveSelf(); }));
    PseudoDynamicObject* bin = nullptr;
    auto findBin = [&] {
        for (auto* prop : p.Engine().FindObjectsOfType<PseudoDynamicObject>())
            if (prop->Owner().Name().find("Bin") != std::string::npos &&
                glm::distance(prop->Owner().Position(), park) < kParkCorner)
                bin = prop;
        return bin != nullptr;
    };
    ASSERT_TRUE(p.Until(4, findBin)) << "a loose bin stands in the park";
    p.Seconds(0.5);
    ASSERT_FALSE(bin->AlreadyDynamic());
    const Vec3 at = bin->Owner().Position();

    // A runaway cart, as heavy as a small car, coming at it down the park's patch at 45 km/h.
    auto& cart = p.Engine().ActiveScene().CreateRoot("Cart", at + Vec3{0, 0.6f, 6});
    cart.SetLayer(Game::GameLayers::BigDynamic);
    cart.Add<engine::BoxCollider>(Vec3{1.6f, 1.0f, 2.4f});
    auto* body = &cart.Add<engine::Rigidbody>();
    body->SetUseGravity(false);  // it slides along the patch, clear of its grass
    body->SetMass(kCartMass);
    body->SetVelocity(Vec3{0, 0, -kSpeed});
    ASSERT_TRUE(p.Until(2, [&] { return bin->AlreadyDynamic(); })) << "the bin was freed by the blow";
    EXPECT_GT(glm::length(body->Velocity()), kSpeed * 0.5f) << "the cart went on through it";
    p.Seconds(1);
    EXPECT_GT(glm::length(bin->Owner().Position() - at), 2.0f) << "the bin flew";
}

// The level's props: the handlers make theirs once the level runs and switch themselves off; the props that stand
// from the start show only while the hero is near them.
TEST(PropsPlay, LevelPropsAreMadeAfterTheStartAndStandingOnesShowOnlyNearTheHero) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    auto* manager = p.Engine().ActiveScene().Find("GameRoot/City/LevelObjectsManager");
    auto* levelObjects = p.Engine().ActiveScene().Find("GameRoot/City/LevelObjects");
    ASSERT_TRUE(manager && levelObjects);
    ASSERT_TRUE(p.Until(3, [&] { return !manager->ActiveSelf(); })) << "every handler ran";
    EXPECT_EQ(levelObjects->Find("ParkCorner")->ChildCount(), 4);
    EXPECT_EQ(levelObjects->Find("TrashCans")->ChildCount(), 3);
    EXPECT_TRUE(levelObjects->ActiveInHierarchy()) << "the props stay when their maker is done";

    auto* standing = p.Engine().ActiveScene().Find("GameRoot/City/StandingProps");
    ASSERT_NE(standing, nullptr);
    auto shown = [&] {
        int n = 0;
        for (int i = 0; i < standing->ChildCount(); ++i) n += standing->Child(i).ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0) << "the hero starts far from the park";
    auto& hero = play::Hero(p);
    hero.Teleport(Content::City::Place("Park").Point + Vec3{-8, 0.1f, -8}, hero.Owner().Rotation());
    EXPECT_TRUE(p.Until(3, [&] { return shown() == standing->ChildCount(); })) << "near them, all stand";
}
