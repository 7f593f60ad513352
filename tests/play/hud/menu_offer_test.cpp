// The menu's free coins: the offer asks first; a refusal pays nothing and a watched video pays.
#include <gtest/gtest.h>

#include "play/harness/play.h"
#include "play/services/house_ads.h"

using namespace house;

TEST(MenuOffer, FreeCoinsAskFirstAndPayOnlyForAWatchedVideo) {
    play::Play p(HouseAds(play::RewardedAdsOnly()));
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Menu") && Visible("FreeCoinsButton"); })) << p.Describe();
    p.Seconds(1);  // the first video has loaded

    const int before = Money();
    ASSERT_TRUE(p.Tap("FreeCoinsButton"));
    p.Frames(2);
    ASSERT_TRUE(Visible("No"));
    ASSERT_TRUE(p.Tap("No"));
    p.Seconds(1);
    EXPECT_EQ(Money(), before);

    p.Restart();  // the offers rest between two questions
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Menu") && Visible("FreeCoinsButton"); })) << p.Describe();
    p.Seconds(1);
    const int money = Money();
    ASSERT_TRUE(p.Tap("FreeCoinsButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(6, [] { return Visible("AdCollect"); }));
    ASSERT_TRUE(p.Tap("AdCollect"));
    ASSERT_TRUE(p.Until(2, [&] { return Money() == money + 300; })) << p.Describe();
}
