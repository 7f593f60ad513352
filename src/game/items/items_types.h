#pragma once
// Item kinds and the authored shop settings every catalogue item carries. The numbers are stored, so they are fixed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::ui {
struct Sprite;
}

namespace Game::Items {

enum class ItemsTypes : int32_t {
    None = -1,
    Weapon = 0,
    PatronContainer = 1,
    Clothes = 2,
    Accessory = 3,
    Ability = 4,
    Pack = 5,
    Bonus = 6,
    PowerUp = 7,
    Vehicle = 8,
    Money = 9,  ///< the kind of the shop's money category only
    HealthKit = 20,
    BodyArmor = 21,
};

enum class BonusTypes : int32_t { VIP = 0, Money = 1, WeaponSlot = 2 };

enum class SkinSlot : int32_t {
    Head = 0,
    Face = 1,
    Body = 2,
    Arms = 3,
    Forearms = 4,
    Hands = 5,
    Thighs = 6,
    Shins = 7,
    Foots = 8,
    ExternalBody = 9,
    ExternalFoots = 10,
    ExternalForearms = 11,
    Hat = 100,
    Glass = 101,
    Mask = 102,
    LeftBracelet = 103,
    RightBracelet = 104,
    LeftHuckle = 105,
    RightHuckle = 106,
    LeftPalm = 107,
    RightPalm = 108,
    LeftToe = 109,
    RightToe = 110,
};

class GameItemHider;

struct ShopVariables {
    bool isDivision = false;  ///< a shop category: the items below it are its entries
    bool HideInShop = false;
    int price = 0;  ///< coins, or gems when gemPrice; 0 is free
    bool gemPrice = false;
    bool InstantEquip = false;  ///< equipped on receipt; no equip button
    std::string Name;
    std::shared_ptr<engine::ui::Sprite> ItemIcon;
    std::string Description;
    int MaxAmount = 1;       ///< 0: no limit; 1: bought once
    int PerStackAmount = 1;  ///< units one purchase or gift adds
    int playerLvl = 1;       ///< needed for the first purchase
    int VipLvl = 0;
    const GameItemHider* Hider = nullptr;
};

}  // namespace Game::Items
