// The shop's lists built from the catalogue, a skin's conflicts with what is worn, and the sale badges.
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/items/player_store_profile.h"
#include "game/shop/ammo_shop.h"
#include "shop_fixture.h"

namespace {
// Lists the direct children only, in child order, so comparing the result checks sequence as well
// as membership.
std::vector<std::string> Names(const engine::SceneObject& parent) {
    std::vector<std::string> out;
    for (const engine::SceneObject* child : parent.Children()) out.push_back(child->Name());
    return out;
}
}  // namespace

// Builds a small catalogue as a tree: a category is itself a GameItem, and its items hang below it
// as child objects.
class GeneratorTest : public StoreTest {
protected:
    // The isDivision flag is what sets a category apart from an item for sale. The reference is
    // returned so that a test can hang items below it or hide it.
    GameItem& Category(int id, const char* name, ItemsTypes kind) {
        GameItem& c = Item(id, kind, 0);
        c.ShopVariables.isDivision = true;
        c.ShopVariables.Name = name;
        return c;
    }
    // The parent object ties the item to its category. This does not go through Item(), so price
    // and amounts stay at their class defaults.
    GameItem& Under(GameItem& category, int id, const char* name, bool hidden = false) {
        GameItem& item = category.Owner().AddChild(name).Add<GameItem>();
        item.ID = id;
        item.Type = category.Type;
        item.ShopVariables.Name = name;
        item.ShopVariables.HideInShop = hidden;
        return item;
    }
    // Kept out of the common set-up because one test needs the shop without its blanks. The names
    // Viewport and Content matter: entries are looked up under that path.
    void Blanks() {
        shop->Links.Categories = engine->CreateObject("Categories");
        shop->Links.Elements = engine->CreateObject("Elements");
        shop->BlankCategory = engine::Template("Category", [](engine::SceneObject& o) { o.Add<Shop::ShopCategory>(); });
        shop->BlankContainer =
            engine::Template("List", [](engine::SceneObject& o) { o.AddChild("Viewport").AddChild("Content"); });
        shop->BlankElement = engine::Template("Entry", [](engine::SceneObject& o) { o.Add<Shop::ShopItem>(); });
    }
};

// Guns (20) is created before Kits (10), so the expected order can only come from the ids, not
// from creation.
TEST_F(GeneratorTest, GenerateUIListsEveryShownCategoryInIdOrderWithItsShownItems) {
    GameItem& guns = Category(20, "Guns", ItemsTypes::Weapon);
    Under(guns, 21, "Rifle");
    Under(guns, 22, "Secret", true);
    Under(guns, 23, "Pistol");
    GameItem& kits = Category(10, "Kits", ItemsTypes::HealthKit);
    Under(kits, 11, "Kit");
    Category(30, "Hidden", ItemsTypes::Bonus).ShopVariables.HideInShop = true;
    Blanks();
    Start();

    for (int pass = 0; pass < 2; ++pass) {  // a second run replaces the first, it does not add to it
        SCOPED_TRACE(pass);
        shop->GenerateUI();
        engine->Frame(1.0 / 30);
        ASSERT_EQ(Names(*shop->Links.Categories), (std::vector<std::string>{"Kits", "Guns"}));
        ASSERT_EQ(Names(*shop->Links.Elements), (std::vector<std::string>{"Kits", "Guns"}));
        // Child 1 is Guns, since Kits with id 10 sorts ahead of id 20.
        auto* button = shop->Links.Categories->Child(1).Get<Shop::ShopCategory>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GameItem.TryGet(), &guns);
        ASSERT_TRUE(button->Container);
        EXPECT_FALSE(button->Container->ActiveSelf()) << "a list starts hidden";
        const engine::SceneObject& content = *button->Container->Find("Viewport/Content");
        // Secret drops out and its neighbours close up, so child 0 is Rifle, id 21, and child 1 is
        // Pistol.
        EXPECT_EQ(Names(content), (std::vector<std::string>{"Rifle", "Pistol"}));
        EXPECT_EQ(content.Child(0).Get<Shop::ShopItem>()->GameItem->ID, 21);
    }
}

// The parents for both lists are linked here, so the absent templates alone account for the null
// result and the empty category list.
TEST_F(GeneratorTest, WithoutBlanksNothingIsMade) {
    GameItem& kits = Category(10, "Kits", ItemsTypes::HealthKit);
    Under(kits, 11, "Kit");
    shop->Links.Categories = engine->CreateObject("Categories");
    shop->Links.Elements = engine->CreateObject("Elements");
    Start();
    EXPECT_EQ(shop->CreateShopCategory(kits), nullptr);
    shop->GenerateUI();
    EXPECT_EQ(shop->Links.Categories->ChildCount(), 0u);
}

// The suit's first slot, Body, is a plain swap and is not reported. Only wearers of its further
// slots, Arms and Thighs, count as conflicts.
TEST_F(GeneratorTest, ASkinConflictsOnlyWithWhatItsFurtherSlotsWouldPushOut) {
    // The return type is spelled out because a deduced one would drop the reference, and the
    // pointers compared below would then not be those of the registered items.
    auto skin = [&](int id, std::vector<SkinSlot> slots) -> GameItemClothes& {
        auto& item = Item<GameItemClothes>(id, ItemsTypes::Clothes, 10);
        item.OccupiedSlots = std::move(slots);
        return item;
    };
    auto& suit = skin(1, {SkinSlot::Body, SkinSlot::Arms, SkinSlot::Thighs});
    auto& jacket = skin(2, {SkinSlot::Body, SkinSlot::Arms});
    auto& trousers = skin(3, {SkinSlot::Thighs, SkinSlot::Shins});
    auto& sleeves = skin(4, {SkinSlot::Arms});
    Start();
    auto* stuff = StuffManager::Instance();
    stuff->EquipSkin(&sleeves, true);
    stuff->EquipSkin(&trousers, true);
    EXPECT_EQ(StuffManager::GetSkinConflicts(suit), (std::vector<GameItem*>{&sleeves, &trousers}));
    stuff->EquipSkin(&jacket, true);  // takes the sleeves' slot, and its first slot is the suit's own
    // The jacket also sits in Arms, one of the suit's further slots, yet is left out because it
    // starts at Body like the suit. The sleeves are no longer worn, which leaves the trousers in
    // Thighs.
    EXPECT_EQ(StuffManager::GetSkinConflicts(suit), (std::vector<GameItem*>{&trousers}));
    // An item that is not clothing gives an empty list.
    GameItem& gun = Item(5, ItemsTypes::Weapon, 10);
    EXPECT_TRUE(StuffManager::GetSkinConflicts(gun).empty());
}

TEST_F(GeneratorTest, ASaleShowsTheBadgeOfItsPercent) {
    // Each call makes a separate sprite, so comparing pointers tells the badges apart.
    auto badge = [] { return std::make_shared<engine::ui::Sprite>(); };
    Shop::SalesManager::SalesSprites = {badge(), badge(), badge()};
    Start();
    // Set after Start, which empties the sales. Item 3 has no entry and must report 0 percent.
    Shop::SalesManager::currentSales = {{1, 20}, {2, 15}};
    struct Case {
        int id, percent, badge;  ///< badge -1: none of the three
    };
    // 20 percent picks index 1, the second badge. 15 has no badge of its own and 0 means no sale,
    // yet both still hand back a sprite, one that is none of the three.
    for (const Case& c : {Case{1, 20, 1}, Case{2, 15, -1}, Case{3, 0, -1}}) {
        SCOPED_TRACE(c.id);
        std::shared_ptr<engine::ui::Sprite> sprite;
        EXPECT_EQ(Shop::SalesManager::GetSale(c.id, sprite), c.percent);
        ASSERT_TRUE(sprite);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sprite == Shop::SalesManager::SalesSprites[size_t(i)], i == c.badge);
    }
    // The list is static and would otherwise carry these sprites into later tests.
    Shop::SalesManager::SalesSprites.clear();
}

// The gun starts at x 0, and out means x -1. Five frames at 0.1 m give -0.5, with a tolerance just
// wide enough for one frame more or less.
TEST_F(GeneratorTest, AWeaponOnTheCounterSlidesOutAtItsPaceAndBackWhenTheCounterCloses) {
    auto& counter = engine->CreateObject("Counter").Add<Shop::AmmoShop>();
    engine::SceneObject& gun = counter.Owner().AddChild("Gun", {0, 1, 0});
    counter.StartRoutine(counter.MoveWeapon(&gun, true));
    for (int i = 0; i < 5; ++i) engine->Frame(1.0 / 30);
    EXPECT_NEAR(gun.LocalPosition().x, -0.5f, 0.11f) << "0.1 m a frame";
    // Twenty more frames would cover 2 m at that pace, so ending near -1 shows that the slide
    // stops at its end point.
    for (int i = 0; i < 20; ++i) engine->Frame(1.0 / 30);
    EXPECT_NEAR(gun.LocalPosition().x, -1.0f, 0.1f);
    EXPECT_FLOAT_EQ(gun.LocalPosition().y, 1);

    // Both immediate moves take effect without a frame. The second leaves the gun out, ready for
    // the slide back.
    counter.MoveWeaponImmediatly(gun, false);
    EXPECT_FLOAT_EQ(gun.LocalPosition().x, 0);
    counter.MoveWeaponImmediatly(gun, true);
    // Set by hand because no weapon was picked at this counter; closing it slides this object
    // back.
    counter.lastMovableObject = &gun;
    counter.DeInitShop();  // without a game camera only the slide back
    for (int i = 0; i < 20; ++i) engine->Frame(1.0 / 30);
    EXPECT_NEAR(gun.LocalPosition().x, 0.0f, 0.1f);
}
