// The hidden sets lie where a player can stand, spread over the city, and each set where its kind belongs.
#include <gtest/gtest.h>

#include "content/catalogue/pickups.h"
#include "content/city/city_layout.h"

using Set = Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes;

TEST(CollectibleSpots, EverySetHasItsTenPlacesOnOpenGroundFarApart) {
    const auto& city = Content::City::CityLayout();
    constexpr float kApart = 30;  // m: no two of a set within sight of each other
    for (Set set : Game::GlobalComponent::CollectionPickUpsManager::AllTypes) {
        SCOPED_TRACE(Game::GlobalComponent::CollectionPickUpsManager::CollectionName(set));
        const auto spots = Content::Catalogue::CollectibleSpots(set);
        ASSERT_EQ(spots.size(), static_cast<size_t>(Content::Catalogue::kCollectiblesPerSet));
        for (size_t i = 0; i < spots.size(); ++i) {
            const engine::Vec3 at = spots[i];
            EXPECT_NEAR(city.SurfaceBelow(at + engine::Vec3{0, 0.2f, 0}), at.y - 0.1f, 0.05f) << i;
            EXPECT_FALSE(city.Obstructed(at, 0.4f, 1.8f)) << i;
            for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::length(engine::Flat(at - spots[j])), kApart) << i << " " << j;
        }
        if (set == Set::Rope) {
            for (const auto& at : spots) EXPECT_GT(at.y, 14) << "a roof worth a swing";
        }
    }
}
