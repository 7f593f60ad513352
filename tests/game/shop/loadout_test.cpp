// The loadout's stored form and equipping clothes into body slots.
#include "game/combat/powers/player_ability_manager.h"
#include "game/core/app_preferences.h"
#include "game/core/base_profile.h"
#include "wardrobe_fixture.h"

using namespace Game;
using namespace Game::Items;
using Game::Shop::Loadout;

namespace {

// Slots are compared by item id, where 0 stands for an empty slot.
class LoadoutTest : public WardrobeFixture {
protected:
    // CurrentLoadout is static and outlives a test, so it is emptied after the base set-up to keep
    // one test's outfit out of the next.
    void SetUp() override {
        WardrobeFixture::SetUp();
        PlayerStoreProfile::CurrentLoadout.reset();
    }
    int Slot(SkinSlot s) { return StuffManager::IDInSkinSlot(s); }
};

}  // namespace

// The checks are on pieces of the raw text, so they pin key spelling, key order and the lack of
// spaces, which a mere round trip would not notice.
TEST_F(LoadoutTest, IsStoredAsOneCompactRecordAndReadBack) {
    Loadout l;
    l.Weapons.Set(Loadout::KeyFromWeaponSlot(0), 17);
    PlayerStoreProfile::CurrentLoadout = l;
    PlayerStoreProfile::SaveLoadout();
    const std::string stored = AppPreferences::GetString(BaseProfile::FullKey("Loadout"));
    EXPECT_NE(stored.find(R"("Weapons":{"WeaponSlot0":17})"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("Skin":{"HeadID":0,"FaceID":0,"BodyID":0)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("ExternalFootsID":0})"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("ActiveSuperpowers":[0,0,0],"PasiveSuperpowers":[0,0,0,0,0])"), std::string::npos);
    EXPECT_NE(stored.find(R"("$type":"Game.Shop.Loadout)"), std::string::npos) << stored;

    // With the copy in memory gone, the 17 read below can only come from the stored record.
    PlayerStoreProfile::CurrentLoadout.reset();
    PlayerStoreProfile::LoadLoadout();
    ASSERT_TRUE(PlayerStoreProfile::CurrentLoadout);
    EXPECT_EQ(*PlayerStoreProfile::CurrentLoadout->Weapons.Find("WeaponSlot0"), 17);

    // The loadout in memory still holds weapon 17 here, so the empty weapon map below shows that a
    // failed read replaces it rather than leaving it.
    AppPreferences::SetString(BaseProfile::FullKey("Loadout"), "{not json");
    PlayerStoreProfile::LoadLoadout();  // unreadable: a new, empty loadout
    EXPECT_TRUE(PlayerStoreProfile::CurrentLoadout->Weapons.Empty());
    // Even a new loadout has all its skin entries; only the weapon map starts empty.
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout->Skin.Count(), 23);
}

// A key with no digits, with anything after the digits, or with another prefix gives nullopt
// rather than a partial number.
TEST_F(LoadoutTest, WeaponSlotKeysParseOnlyTheirOwnForm) {
    EXPECT_EQ(Loadout::WeaponSlotFromKey("WeaponSlot12"), 12);
    EXPECT_EQ(Loadout::WeaponSlotFromKey("WeaponSlot"), std::nullopt);
    EXPECT_EQ(Loadout::WeaponSlotFromKey("WeaponSlot1x"), std::nullopt);
    EXPECT_EQ(Loadout::WeaponSlotFromKey("BodyID"), std::nullopt);
    // The stored key and the enum name differ here, so one cannot be derived from the other.
    EXPECT_EQ(Loadout::SkinSlotFromKey("UpperLegsID"), SkinSlot::Thighs);
}

TEST_F(LoadoutTest, ASuitPushesOutTheJacketAndItsAccessoryAndTogglesOff) {
    auto& gloves = Skin<GameItemAccessory>(3, {SkinSlot::LeftPalm});
    auto& jacket = Skin<GameItemClothes>(1, {SkinSlot::Body, SkinSlot::Arms});
    // The gloves are never equipped directly; this link alone brings them on and off with the
    // jacket.
    jacket.RelatedAccesories = {engine::Ref<GameItemAccessory>(&gloves)};
    auto& suit = Skin<GameItemClothes>(2, {SkinSlot::Body, SkinSlot::Arms, SkinSlot::Thighs});
    auto& power = root->AddChild("Power").Add<GameItemAbility>();
    power.ID = 4;
    power.Type = ItemsTypes::Ability;
    jacket.RelatedAbilitys = {engine::Ref<GameItemAbility>(&power)};
    registry->Init();
    stuff->Init();

    stuff->EquipItem(&jacket, true);
    // The power is put into its slot by a call of its own, after the jacket is on.
    stuff->EquipAbility(power, 0);
    EXPECT_EQ(Slot(SkinSlot::Body), 1);
    EXPECT_EQ(Slot(SkinSlot::LeftPalm), 3);
    stuff->EquipItem(&suit, true);
    for (SkinSlot s : {SkinSlot::Body, SkinSlot::Arms, SkinSlot::Thighs}) EXPECT_EQ(Slot(s), 2);
    // The suit does not cover LeftPalm, so the slot empties only because the gloves leave with
    // their jacket.
    EXPECT_EQ(Slot(SkinSlot::LeftPalm), 0);
    // The jacket's power leaves its slot with it, in the save too.
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(power));
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout->PasiveSuperpowers[0], 0);
    EXPECT_TRUE(StuffManager::AlredyEquiped(suit));
    EXPECT_FALSE(StuffManager::AlredyEquiped(jacket));

    stuff->EquipItem(&suit, false);  // the equip button again takes it off
    EXPECT_EQ(Slot(SkinSlot::Body), 0);

    stuff->EquipItem(&suit, true);
    // Dropping the copy in memory makes the last check depend on the save, which EquipItem must
    // have written itself, as the test never calls SaveLoadout.
    PlayerStoreProfile::CurrentLoadout.reset();
    stuff->Init();  // a restart reads it back
    EXPECT_EQ(Slot(SkinSlot::Thighs), 2);
}
