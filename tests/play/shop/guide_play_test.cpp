// The shop guide of a buy-this-item task: marks lead from the shop button to the item's category, its entry and
// the buy button, with only that category and the money ones in the list.
#include <gtest/gtest.h>

#include <cmath>

#include "content/catalogue/catalogue.h"
#include "game/items/items_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/ui_highlights_manager.h"
#include "shop_play.h"

using namespace shop_play;
namespace Ids = Content::Catalogue::Ids;

namespace {
bool MarkOn(const engine::Ref<engine::SceneObject>& mark) { return mark && mark->ActiveInHierarchy(); }
}  // namespace

TEST(ShopGuide, TheMarksLeadToTheTargetsCategoryEntryAndBuyButton) {
    Play p(With(30000));
    IntoCity(p);
    // Arranged as a quest's buy task would start: no quest of the catalogue asks for a purchase yet.
    auto* guide = Game::UIHighlightsManager::Instance();
    ASSERT_NE(guide, nullptr);
    guide->SetTargetItem(Game::Items::ItemsManager::Instance()->GetItem(Ids::GarageCervo));
    guide->ActivateShopButtonsHighlights(true);
    p.Frames(1);
    EXPECT_TRUE(MarkOn(guide->m_ShopButtons.front()));
    p.Picture("guide_shop_button");

    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(2);
    EXPECT_FALSE(Visible("CategoryWeapons"));
    EXPECT_FALSE(Visible("CategorySuits"));
    EXPECT_TRUE(Visible("CategoryVehicles"));
    EXPECT_TRUE(Visible("CategoryBonuses"));
    ASSERT_TRUE(MarkOn(guide->m_DinamicHighLights));
    auto near = [&](const char* control) {
        const engine::Vec2 mark = engine::ui::LocateControl("GuideHand").point;
        const engine::Vec2 at = engine::ui::LocateControl(control).point;
        return std::abs(mark.x - at.x) < 5 && std::abs(mark.y - at.y) < 5;
    };
    EXPECT_TRUE(near("CategoryVehicles"));
    p.Picture("guide_category");
    ASSERT_TRUE(p.Tap("CategoryVehicles"));
    p.Frames(2);
    EXPECT_TRUE(near(Entry(Ids::GarageCervo).c_str()));
    ASSERT_TRUE(TapEntry(p, Ids::GarageCervo));
    p.Frames(2);
    EXPECT_FALSE(MarkOn(guide->m_DinamicHighLights));
    EXPECT_TRUE(MarkOn(guide->m_BuyShopButton));
    p.Picture("guide_buy");
}
