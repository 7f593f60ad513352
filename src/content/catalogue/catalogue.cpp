/*
 * Builds the game's item tree under one "Items" root: the managers sit on the root, categories are
 * its children and items are children of their category. Category and Add fill in the shared shop
 * data, and the section functions then set what is particular to their kind of item, by hand or
 * from a table. BuildCatalogue fixes the order: managers first, because Powers looks one of them
 * up on the root, then the sections, and last the previews and icons, which work on finished
 * items.
 */
#include "content/catalogue/catalogue.h"

#include <string>

#include "content/catalogue/item_icons.h"
#include "content/catalogue/item_previews.h"
#include "content/catalogue/suit_colours.h"
#include "content/characters/player_changers.h"
#include "content/vehicles/vehicle_table.h"
#include "content/weapons/hero_weapons.h"
#include "content/weapons/weapon_table.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/kits.h"
#include "game/items/power_ups.h"
#include "game/items/stuff_manager.h"

namespace Content::Catalogue {

using namespace Game::Items;

namespace {

// The shop data of one item, passed as a braced list, so the order of the fields matters and
// trailing ones may be left out. The bat's {"Bat", "...", 0} becomes a free item with an amount
// limit of 1, one per stack, priced in coins and open from level 1.
struct Listing {
    const char* name;
    const char* description;
    // Counted in gems when `gems` is set and in coins otherwise: the coin pouch's 5 means five
    // gems.
    int price = 0;
    // Ammo, kits, the coin pouch and the exchange pass 0 here, as things bought again and again;
    // the other items have 1.
    int maxAmount = 1;
    int perStack = 1;
    bool gems = false;
    int level = 1;
};

// Makes a child object named after the listing, puts a component of type T on it and copies the
// listing into its shop data. T must have the members of a GameItem used here. The caller gets the
// new component back by reference and sets the rest of its fields through it, since nothing beyond
// the listing, ID and type is filled in.
template <class T>
T& Add(engine::SceneObject& category, int id, ItemsTypes type, const Listing& l) {
    engine::SceneObject& object = category.AddChild(l.name);
    T& item = object.Add<T>();
    item.ID = id;
    item.Type = type;
    auto& v = item.ShopVariables;
    v.Name = l.name;
    v.Description = l.description;
    v.price = l.price;
    v.MaxAmount = l.maxAmount;
    v.PerStackAmount = l.perStack;
    v.gemPrice = l.gems;
    v.playerLvl = l.level;
    return item;
}

// A category is itself a GameItem, marked as a division so that code walking the tree can tell it
// from goods; AddIcons skips it by that flag. The returned object is the parent to pass to Add.
engine::SceneObject& Category(engine::SceneObject& root, int id, const char* name, ItemsTypes type) {
    engine::SceneObject& object = root.AddChild(name);
    GameItem& item = object.Add<GameItem>();
    item.ID = id;
    item.Type = type;
    item.ShopVariables.isDivision = true;
    item.ShopVariables.Name = name;
    return object;
}

// Stamina and Energy weapons share one damage type. A kind without its own case counts as Bullet,
// so a new kind that should hurt in another way needs a case here.
Game::DamageType DamageOf(Weapons::WeaponKind kind) {
    switch (kind) {
        case Weapons::WeaponKind::Melee:
            return Game::DamageType::MeleeHit;
        case Weapons::WeaponKind::Launcher:
            return Game::DamageType::Explosion;
        case Weapons::WeaponKind::Stamina:
        case Weapons::WeaponKind::Energy:
            return Game::DamageType::Energy;
        default:
            return Game::DamageType::Bullet;
    }
}

// Prices follow the first quests' pay: the start job pays 30, rope practice 50,000 and the first shooting 20,000,
// so a kit is always in reach, a first gun after the early jobs and flight after a few more.
void Weapons(engine::SceneObject& root) {
    auto& c = Category(root, 100, "Weapons", ItemsTypes::Weapon);
    // The hero starts with these two: free, so a new player owns them on a look.
    auto& bat =
        Add<GameItemWeapon>(c, Ids::Bat, ItemsTypes::Weapon, {"Bat", "A heavy swing that knocks people down.", 0});
    // The bat and the pistol are set up by hand, while the guns after them come from the weapon
    // table. Fields not set here, such as DefenceIgnorence, keep the component's defaults.
    bat.Weapon = Game::WeaponNameList::Bat;
    bat.WeaponPrefab = Weapons::BatTemplate();
    bat.SlotType = Game::WeaponSlotTypes::Melee;
    bat.Damage = 25;
    bat.AttackDelay = 0.7f;
    bat.DamageType = Game::DamageType::MeleeHit;
    auto& pistol = Add<GameItemWeapon>(c, Ids::Pistol, ItemsTypes::Weapon,
                                       {"Pistol", "A light sidearm. Quick to draw, quick to fire.", 0});
    pistol.Weapon = Game::WeaponNameList::Glock;
    pistol.WeaponPrefab = Weapons::PistolTemplate();
    pistol.SlotType = Game::WeaponSlotTypes::Additional;
    pistol.Damage = 20;
    pistol.AttackDelay = 0.3f;
    // The item keeps its ammo type as a plain int, hence the cast. The ammo packs store theirs the
    // same way, so the two numbers can be compared.
    pistol.AmmoType = static_cast<int>(Game::AmmoTypes::mm9);
    // One table row gives one shop item: the listing takes the row's title, text, price and level,
    // with a limit of 1 and a coin price, and the fight values are copied below. A weapon added to
    // the table therefore appears in the shop without a change here.
    for (const Weapons::WeaponRecord& r : Weapons::WeaponTable()) {
        auto& item = Add<GameItemWeapon>(c, r.ItemId, ItemsTypes::Weapon,
                                         {r.Title, r.Description, r.Price, 1, 1, false, r.Level});
        item.Weapon = r.Name;
        item.WeaponPrefab = Weapons::WeaponTemplate(r.Name);
        item.SlotType = r.Slot;
        item.Damage = r.Damage;
        item.AttackDelay = r.Delay;
        item.DefenceIgnorence = r.DefenceIgnorence;
        item.AmmoType = static_cast<int>(r.Ammo);
        item.DamageType = DamageOf(r.Kind);
    }
}

void Ammo(engine::SceneObject& root) {
    auto& c = Category(root, 105, "Ammo", ItemsTypes::PatronContainer);
    for (const Weapons::AmmoStock& a : Weapons::AmmoStocks()) {
        auto& item =
            Add<GameItemAmmo>(c, a.ItemId, ItemsTypes::PatronContainer,
                              {a.Title, "One pack of rounds for the guns that take them.", a.Price, 0, a.PerStack});
        // IconOf casts this number back to AmmoTypes to choose the pack's shape, so it must be a
        // value of that enum.
        item.AmmoType = static_cast<int>(a.Type);
        item.ShopVariables.InstantEquip = true;  // the rounds go straight to the guns' reserve
    }
}

/// The movement powers and their variants. A variant is worn beside its base power in a passive slot and changes
/// how that power plays; the base powers take the active slots and show their buttons.
void Powers(engine::SceneObject& root) {
    auto& c = Category(root, 101, "Powers", ItemsTypes::Ability);
    auto& rope =
        Add<GameItemRope>(c, Ids::Rope, ItemsTypes::Ability, {"Rope", "Shoot a line to a wall and swing up to it.", 0});
    // The rope, the super kick and flight set this flag. Wall climbing, the landings and the
    // variants leave it at its default.
    rope.IsActive = true;
    // A reference into the StuffManager on the root, so the assignment to `kit` further down
    // changes the manager itself. The manager must already be on the root when this runs, because
    // the result of Get is used without a check. The assignment waits until both the rope and the
    // wall climb exist, as it stores their addresses.
    auto& kit = root.Get<StuffManager>()->StartingKit;
    auto& flyingRope = Add<GameItemRope>(
        c, Ids::FlyingRope, ItemsTypes::Ability,
        {"Flying rope", "Shoot your line in mid-flight too and reel yourself to a roof.", 15000, 1, 1, false, 2});
    // The variant has the same class as the base rope and differs by this flag, which also picks
    // its icon. The landing and flight variants below work the same way.
    flyingRope.UseInFly = true;
    auto& climb = Add<GameItemWallClimb>(c, Ids::WallClimb, ItemsTypes::Ability,
                                         {"Wall climbing", "Run straight up the side of a building.", 0});
    // The first jobs send the hero up walls and onto roofs; his fists are always in hand.
    kit = {&rope, &climb};
    auto& kick = Add<GameItemSuperKick>(c, Ids::SuperKick, ItemsTypes::Ability,
                                        {"Super kick", "One kick that sends a car flying.", 8000});
    kick.IsActive = true;
    Add<GameItemSuperLanding>(c, Ids::SuperLanding, ItemsTypes::Ability,
                              {"Hero landing", "Land from any height on your feet.", 12000});
    auto& shockwave = Add<GameItemSuperLanding>(
        c, Ids::ShockwaveLanding, ItemsTypes::Ability,
        {"Shockwave landing", "Worn with hero landing: a hard landing knocks everyone near you down.", 25000, 1, 1,
         false, 2});
    shockwave.SuperLandingExplosion = true;
    auto& fly = Add<GameItemFly>(c, Ids::Fly, ItemsTypes::Ability,
                                 {"Flight", "Take off and fly over the city.", 40000, 1, 1, false, 2});
    fly.IsActive = true;
    auto& blastProof = Add<GameItemFly>(
        c, Ids::BlastProofFlight, ItemsTypes::Ability,
        {"Blast-proof flight", "Explosions no longer knock you out of the sky.", 30000, 1, 1, false, 3});
    // Blast-proof and ram flight set one flag apiece, so protection from explosions and from
    // collisions are sold separately.
    blastProof.ExplosionInvulnerInFly = true;
    auto& ram = Add<GameItemFly>(
        c, Ids::RamFlight, ItemsTypes::Ability,
        {"Ram flight", "Crash into walls, cars and people in flight and keep flying.", 35000, 1, 1, false, 3});
    ram.CollisionInvulnerInFly = true;
}

/// Bodies the hero turns into for a few minutes, then a rest before the next run.
void PowerUps(engine::SceneObject& root) {
    auto& c = Category(root, 106, "Power-ups", ItemsTypes::PowerUp);
    constexpr int kChangerRun = 180;  ///< s of one run
    // One row of the table below. The icon is kept as a function pointer and called in the loop,
    // so a row names its drawing without holding a finished sprite.
    struct Changer {
        int id;
        Listing listing;
        const engine::Template& body;
        std::shared_ptr<engine::ui::Sprite> (*icon)();
        engine::Vec3 room;  ///< m of free space the body needs to the side, up and ahead
    };
    // The last three numbers are the free space a body needs, not its exact size: the robot asks
    // for 1 m to the side, 2.5 m up and 1 m ahead, the smasher for 1.2, 2.7 and 1.2.
    const Changer changers[] = {
        {Ids::TransformerRobot,
         {"Robot frame", "Become a plated robot: tougher hide, heavier blows.", 6000, 1, 1, false, 1},
         Characters::TransformerRobotTemplate(),
         Characters::TransformerRobotIcon,
         {1, 2.5f, 1}},
        {Ids::Smasher,
         {"Smasher", "Become a towering brawler whose every blow shakes the ground.", 9000, 1, 1, false, 3},
         Characters::SmasherTemplate(),
         Characters::SmasherIcon,
         {1.2f, 2.7f, 1.2f}},
    };
    for (const Changer& ch : changers) {
        auto& item = Add<GameItemPlayerChanger>(c, ch.id, ItemsTypes::PowerUp, ch.listing);
        item.NewPlayerPrefab = ch.body;
        item.ModelSizeVector = ch.room;
        item.Duration = kChangerRun;
        // Setting the icon here makes AddIcons pass these items by, so they keep their characters'
        // own pictures.
        item.ShopVariables.ItemIcon = ch.icon();
    }
}

void Kits(engine::SceneObject& root) {
    auto& c = Category(root, 102, "Kits", ItemsTypes::HealthKit);
    auto& health = Add<GameItemHealth>(c, Ids::HealthKit, ItemsTypes::HealthKit,
                                       {"Health kit", "Heals you fully. Use it from the screen when hurt.", 300, 0});
    // The armour shares the kits' category but has its own item type, so code that sorts by type
    // must not take the category's type for it.
    auto& armour = Add<GameItemBodyArmor>(c, Ids::BodyArmor, ItemsTypes::BodyArmor,
                                          {"Body armour", "A plate vest that soaks up damage.", 500, 0});
    // The manager holds on to the two items just made, so both must exist first. The daily bonus
    // panel later finds the health kit through this component on the root.
    auto& manager = root.Add<Game::PowerShield::BodyArmorManager>();
    manager.HealthKitGameItem = &health;
    manager.BodyArmorGameItem = &armour;
}

void Suits(engine::SceneObject& root) {
    auto& c = Category(root, 103, "Suits", ItemsTypes::Clothes);
    auto& suit = Add<GameItemClothes>(c, Ids::HeroSuit, ItemsTypes::Clothes,
                                      {"Night suit", "A dark suit with a bright stripe.", 30000});
    // Both suits claim the same three slots. A suit that covers other parts of the body must list
    // its own.
    suit.OccupiedSlots = {SkinSlot::Body, SkinSlot::Arms, SkinSlot::Thighs};
    auto& gilded = Add<GameItemClothes>(c, Ids::GildedSuit, ItemsTypes::Clothes,
                                        {"Gilded suit", "Gold thread on black. For VIP members.", 45000});
    // Asks for VIP level 2 besides the coin price; that is the level the Vip2 bonus carries as its
    // BonusValue.
    gilded.ShopVariables.VipLvl = 2;
    gilded.OccupiedSlots = {SkinSlot::Body, SkinSlot::Arms, SkinSlot::Thighs};
}

/// A VIP level per level an item asks for: gem-priced, taken at once.
void VipBonuses(engine::SceneObject& category) {
    struct Vip {
        int id, level, gems;
    };
    for (const Vip& v : {Vip{Ids::Vip1, 1, 40}, Vip{Ids::Vip2, 2, 120}, Vip{Ids::Vip3, 3, 300}}) {
        // The name is put together at run time, so it is set after Add, on the shop data and on
        // the scene object alike. Level 2 gives "VIP 2" in both places.
        const std::string name = "VIP " + std::to_string(v.level);
        auto& vip =
            Add<GameItemBonus>(category, v.id, ItemsTypes::Bonus,
                               {"", "More money and experience from every reward, for good.", v.gems, 1, 1, true});
        vip.ShopVariables.Name = name;
        vip.Owner().SetName(name);
        vip.BonusType = BonusTypes::VIP;
        // The value is the level itself, not an amount. VipStar reads it to choose the star's
        // tone.
        vip.BonusValue = v.level;
        vip.ShopVariables.InstantEquip = true;
    }
}

void Bonuses(engine::SceneObject& root) {
    auto& c = Category(root, 104, "Bonuses", ItemsTypes::Bonus);
    auto& pouch = Add<GameItemBonus>(c, Ids::CoinPouch, ItemsTypes::Bonus,
                                     {"Coin pouch", "Five hundred coins for five gems.", 5, 0, 1, true});
    pouch.BonusType = BonusTypes::Money;
    // The coins paid out, while the listing's 5 is the cost in gems.
    pouch.BonusValue = 500;
    pouch.ShopVariables.InstantEquip = true;
    // Bought through the exchange panel only: its price and value are set per exchange.
    auto& exchange =
        Add<GameItemBonus>(c, Ids::Exchange, ItemsTypes::Bonus, {"Exchange", "Gems for coins.", 0, 0, 1, true});
    exchange.BonusType = BonusTypes::Money;
    exchange.ShopVariables.InstantEquip = true;
    // Keeps the exchange off the shelves; AddIcons also leaves hidden items without a picture.
    exchange.ShopVariables.HideInShop = true;
    VipBonuses(c);
    auto& slot = Add<GameItemBonus>(c, Weapons::kUniversalSlotItemId, ItemsTypes::Bonus,
                                    {"Extra weapon slot", "A slot that takes a weapon of any kind.", 50, 1, 1, true});
    slot.BonusType = BonusTypes::WeaponSlot;
    slot.ShopVariables.InstantEquip = true;
}

/// The garage's choices: top speed, acceleration and armour are read from each vehicle itself.
void GarageVehicles(engine::SceneObject& root) {
    // The table below pairs an item ID with a vehicle model. The template found for the model
    // serves both as the vehicle to place and as the subject of the item's icon.
    auto& c = Category(root, 108, "Vehicles", ItemsTypes::Vehicle);
    struct Car {
        int id;
        Game::Vehicle::VehicleList model;
        const char* name;
        const char* description;
        int price;
        int level;
        const char* feature;
    };
    using V = Game::Vehicle::VehicleList;
    const Car cars[] = {
        {Ids::GarageSteelSnake, V::SteelSnake, "Steel Snake", "The garage's first car: long, low and loud.", 0, 1,
         "Waits in your garage"},
        {Ids::GarageCervo, V::Cervo, "Cervo", "A light city car that slips through traffic.", 8000, 1,
         "Turns on a coin"},
        {Ids::GarageJeep, V::Jeep, "Jeep", "High wheels for kerbs, parks and beaches.", 18000, 2, "Climbs kerbs"},
        {Ids::GarageAlpine, V::Alpine, "Alpine", "The fastest car in the city, and it knows it.", 60000, 3,
         "Top speed of the city"},
    };
    for (const Car& car : cars) {
        auto& item = Add<GameItemVehicle>(c, car.id, ItemsTypes::Vehicle,
                                          {car.name, car.description, car.price, 1, 1, false, car.level});
        item.VehiclePrefab = Vehicles::VehicleTemplate(car.model);
        // The zeros are placeholders for the three stats the card lists; the numbers themselves
        // come from the vehicle.
        item.StatAttributes = {{Game::StatsList::DrivingMaxSpeed, 0},
                               {Game::StatsList::CarAcceleration, 0},
                               {Game::StatsList::CarHealth, 0}};
        item.AdditionalFeatures = {{nullptr, car.feature}};
    }
}

}  // namespace

// Creates the root and runs the sections. A new section belongs after the two managers and before
// AddPreviews, or its items miss their previews and icons.
engine::SceneObject& BuildCatalogue(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("Items");
    WearStoredSuitColour();  // the suit in the colour last chosen, before anyone is dressed
    root.Add<ItemsManager>();
    root.Add<StuffManager>();
    Weapons(root);
    Ammo(root);
    Powers(root);
    PowerUps(root);
    Kits(root);
    Suits(root);
    GarageVehicles(root);
    Bonuses(root);
    AddPreviews(root);
    AddIcons(root);  // after the previews: a weapon is drawn from its preview model
    return root;
}

}  // namespace Content::Catalogue
