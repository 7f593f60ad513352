// A suit bought in the city is worn by the hero and by his ragdoll: he falls in what he wears.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/stuff_helper.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

namespace Ids = Content::Catalogue::Ids;
using play::Hero;
using play::Play;

namespace {

constexpr int kSuitPrice = 30000;

// Returns null for a missing helper as well as for an empty body slot, so one null check by the
// caller covers both.
const engine::SkinnedMeshRenderer* Body(const Game::StuffHelper* stuff) {
    return stuff ? stuff->SlotRenderers.BodyRenderer.TryGet() : nullptr;
}

// Mesh and materials must both match, so a suit that only changes the materials on the same mesh
// still counts as another look.
bool DressedAlike(const engine::SkinnedMeshRenderer& a, const engine::SkinnedMeshRenderer& b) {
    return a.Mesh() == b.Mesh() && a.SharedMaterials() == b.SharedMaterials();
}

}  // namespace

TEST(OutfitPlay, TheSuitHeBuysIsWornByHisRagdollToo) {
    Play p(shop_play::With(kSuitPrice + 500));
    shop_play::IntoCity(p);
    p.Seconds(1);
    auto& players = *Game::PlayerManager::Instance;
    // The renderers compared below come from the default helper, so it has to be the one he is
    // wearing now.
    ASSERT_EQ(players.CurrentStuffHelper.TryGet(), players.DefaultStuffHelper());
    const auto* hero = Body(players.DefaultStuffHelper());
    const auto* ragdoll = Body(players.DefaultRagdollStuffHelper());
    ASSERT_TRUE(hero && ragdoll) << "no clothing anchors on the hero or his ragdoll";
    EXPECT_TRUE(DressedAlike(*hero, *ragdoll)) << "the ragdoll starts in another look";

    shop_play::BuyEquipAndLeave(p, "Suits", Ids::HeroSuit);
    p.Seconds(1);
    // Both pointers were taken before the purchase, so this relies on the suit being put on the
    // same two renderers.
    EXPECT_TRUE(DressedAlike(*hero, *ragdoll)) << "the ragdoll keeps the old look";

    // A fall from the sky: the body on the street wears the suit.
    Game::Player& body = Hero(p);
    body.Teleport(body.Owner().Position() + engine::Vec3{0, 70, 0}, body.Owner().Rotation());
    ASSERT_TRUE(p.Until(8, [&] { return body.Dead && body.CurrentRagdoll(); })) << p.Describe();
    // Read from the ragdoll that replaced him in the fall, not from the default ragdoll helper
    // checked above.
    const auto* lying = Body(body.CurrentRagdoll()->Get<Game::StuffHelper>());
    ASSERT_NE(lying, nullptr);
    EXPECT_TRUE(DressedAlike(*hero, *lying));
    p.Picture("outfit_ragdoll");
}
