/*
 * Builds the kiosk that sells rounds: its model, the guns and packs on its rack, the trigger zone
 * in front and the screen for browsing and buying. The catalogue supplies both goods and prices:
 * one gun for each kind of rounds goes into the shop's Weapons, and a second pass fills in what
 * its rounds cost. PlaceAmmoCounter runs the steps in order, kiosk and shop first, then the
 * counter on the zone, then the screen, whose buttons call that counter. Rack, zone and standing
 * spot hang under the kiosk, so they follow its place and facing.
 */
#include "content/catalogue/ammo_counter.h"

#include <set>
#include <string>

#include "content/catalogue/item_icons.h"
#include "content/catalogue/shine.h"
#include "content/city/ammo_kiosk.h"
#include "content/city/city_plan.h"
#include "content/kit/mesh.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_layers.h"
#include "game/items/item_kinds.h"
#include "game/shop/ammo_counter.h"
#include "game/shop/ammo_shop.h"

namespace Content::Catalogue {

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Rgb;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Pal = Kit::Palette;
namespace Key = engine::Key;

// The kiosk's own frame: its open front looks down -x, onto the street.
constexpr Vec3 kKioskHalf = City::AmmoKiosk::Half;
// Measured along the kiosk's +x, away from the street, so the guns hang just before the back
// board, whose near face is at 0.64.
constexpr float kRackX = 0.55f;              ///< m behind the counter's front
constexpr float kGunHeight = 1.45f;          ///< m, where the guns hang
constexpr float kPackHeight = 1.0f;          ///< m, the shelf of their rounds
constexpr float kGunSpacing = 0.36f;         ///< m between two guns: the row stays inside the kiosk in view
constexpr int kGunsOnShow = 5;               ///< one a kind of rounds
constexpr Vec3 kZoneSize{1.8f, 2.4f, 2.8f};  ///< m: the hero steps up to the counter
constexpr float kZoneAhead = 1.7f;           ///< m in front of the kiosk's middle
// The zone reaches from 0.8 to 2.6 m ahead (1.7 less and plus half of 1.8), so a hero standing at
// 2.4 is still inside it. Keep that true when changing any of the three.
constexpr float kStandAhead = 2.4f;          ///< m: the hero waits here, behind the camera's view of the rack
constexpr float kFacing = City::AmmoKiosk::Facing;

// Built once and shared. Boxes are given by centre and half size with the ground at y = 0: the
// floor slab, centred at 0.05 with half height 0.05, spans 0 to 0.1.
const Kit::Model& KioskModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint wall = Kit::Hex(Pal::AccentBlue, 0.1f);
        const Kit::Paint trim = Kit::Hex(Pal::CreamTrim);
        const Kit::Paint iron = Kit::Hex(Pal::Iron, 0.2f);
        const Kit::Paint awning = Kit::Hex(Pal::HeroAmber, 0.1f);
        const Kit::Paint red = Kit::Hex(Pal::AccentRed, 0.1f);
        Kit::BevelBox(m, {0, 0.05f, 0}, {0.82f, 0.05f, 1.42f}, 0.02f, iron);
        Kit::BevelBox(m, {0.75f, 1.35f, 0}, {0.05f, 1.3f, 1.4f}, 0.02f, wall);
        // The two sides mirror each other across z = 0. The street side, -x, gets no wall, only
        // the counter.
        for (float side : {-1.0f, 1.0f}) Kit::BevelBox(m, {0, 1.35f, side * 1.37f}, {0.8f, 1.3f, 0.04f}, 0.02f, wall);
        // A poster on each side: a big round on cream, seen by those who walk along the sidewalk.
        for (float side : {-1.0f, 1.0f}) {
            // The side wall's outer face is at 1.41 and the poster is 0.02 thick around 1.42, so
            // it lies on the wall without sharing a face with its front.
            Kit::BevelBox(m, {0, 1.55f, side * 1.42f}, {0.5f, 0.65f, 0.01f}, 0.005f, trim);
            const Vec3 base{0, 1.1f, side * 1.44f};
            // A straight rod makes the case, and a second one narrowing from 0.18 to 0.05 the tip.
            // Their axis is close to the poster's face, so about half of the round stands out.
            Kit::Rod(m, base, base + Vec3{0, 0.6f, 0}, 0.18f, 0.18f, Kit::Hex(Pal::Gold, 0.5f), 12, {}, true);
            Kit::Rod(m, base + Vec3{0, 0.6f, 0}, base + Vec3{0, 0.92f, 0}, 0.18f, 0.05f, Kit::Hex(0xb87333, 0.5f), 12,
                     {}, true);
        }
        Kit::BevelBox(m, {-0.6f, 0.55f, 0}, {0.2f, 0.5f, 1.33f}, 0.03f, trim);
        // The top spans 1.05 to 1.11 and rests on the counter's body, which ends at 1.05.
        Kit::BevelBox(m, {-0.62f, 1.08f, 0}, {0.24f, 0.03f, 1.38f}, 0.01f, iron);
        Kit::BevelBox(m, {0.66f, 1.45f, 0}, {0.02f, 0.75f, 1.3f}, 0.01f, Kit::Hex(Pal::Gunmetal, 0.1f));
        // The shelf follows kPackHeight: its upper face is 2 cm below the packs' origin. Its
        // centre, x = 0.45, is also where FillRack puts them, at kRackX - 0.1.
        Kit::BevelBox(m, {0.45f, kPackHeight - 0.04f, 0}, {0.22f, 0.02f, 1.3f}, 0.01f, iron);
        Kit::BevelBox(m, {0, 2.72f, 0}, {0.86f, 0.06f, 1.46f}, 0.02f, iron);
        // A striped awning over the counter and a red board above it with three big rounds.
        for (int i = 0; i < 6; ++i)
            Kit::BevelBox(m, {-1.05f, 2.55f, -1.2f + 0.48f * float(i)}, {0.3f, 0.03f, 0.24f}, 0.005f,
                          i % 2 ? trim : awning);
        Kit::BevelBox(m, {-0.8f, 3.02f, 0}, {0.05f, 0.24f, 1.1f}, 0.02f, red);
        // Three rounds at z = -0.32, 0 and 0.32, rising from 2.84 to 3.2 and so within the board,
        // which spans 2.78 to 3.26.
        for (int i = -1; i <= 1; ++i) {
            const Vec3 base{-0.86f, 2.84f, 0.32f * float(i)};
            Kit::Rod(m, base, base + Vec3{0, 0.24f, 0}, 0.07f, 0.07f, Kit::Hex(Pal::Gold, 0.5f), 10, {}, true);
            Kit::Rod(m, base + Vec3{0, 0.24f, 0}, base + Vec3{0, 0.36f, 0}, 0.07f, 0.02f, Kit::Hex(0xb87333, 0.5f), 10,
                     {}, true);
        }
        return Kit::BuildModel(m, "AmmoKiosk");
    }();
    return model;
}

/// One gun of each kind of rounds that the catalogue sells, in catalogue order.
std::vector<const Game::Items::GameItemWeapon*> GunsOnShow(SceneObject& catalogue) {
    std::vector<const Game::Items::GameItemWeapon*> out;
    std::set<int> kinds;
    for (auto* gun : catalogue.GetAllInChildren<Game::Items::GameItemWeapon>(true)) {
        // The insert comes last on purpose of order: a gun without a preview model is skipped
        // before its kind is marked as seen, so a later gun of the same kind can still take the
        // place.
        if (gun->AmmoType < 0 || !gun->PreviewVariables.PreviewModel || !kinds.insert(gun->AmmoType).second) continue;
        out.push_back(gun);
        if (static_cast<int>(out.size()) == kGunsOnShow) break;
    }
    return out;
}

// Hangs a copy of each gun's preview model, sets a pack of its rounds below, and adds the matching
// entry to shop.Weapons, so entries run in the order of the rack.
void FillRack(SceneObject& kiosk, Game::Shop::AmmoShop& shop, SceneObject& catalogue) {
    SceneObject& rack = kiosk.AddChild("Rack", {kRackX, 0, 0});
    const auto guns = GunsOnShow(catalogue);
    // Centres the row on z = 0: five guns run from -0.72 to 0.72, a single gun hangs at 0. With no
    // guns the loop does not run and this value is not used.
    const float first = -kGunSpacing * float(guns.size() - 1) / 2;
    for (size_t i = 0; i < guns.size(); ++i) {
        const Game::Items::GameItemWeapon& gun = *guns[i];
        const float z = first + kGunSpacing * float(i);
        SceneObject& model = engine::Instantiate(gun.PreviewVariables.PreviewModel, &rack);
        model.SetLocalPosition({0, kGunHeight, z});
        // The pack is a child of the kiosk and not of the rack, hence the full x here. The rack
        // has no offset in z, so gun and pack line up.
        SceneObject& pack = kiosk.AddChild("Rounds" + std::to_string(i), {kRackX - 0.1f, kPackHeight, z});
        const Kit::Model& look = AmmoPackModel(static_cast<Game::AmmoTypes>(gun.AmmoType));
        pack.Add<engine::MeshRenderer>(look.mesh, look.materials);
        // AttackSpeed is blows per second, the inverse of the delay: 0.25 s gives 4, and a delay
        // of 0 gives 0 instead of a division by zero. BulletPrice stays 0 until PriceRounds fills
        // it.
        shop.Weapons.push_back({.WeaponName = gun.Weapon,
                                .WeaponArchetype = Game::WeaponArchetype::Ranged,
                                .WeaponObject = model,
                                .BulletsObject = pack,
                                .Damage = gun.Damage,
                                .AttackSpeed = gun.AttackDelay > 0 ? 1 / gun.AttackDelay : 0,
                                .Price = gun.ShopVariables.price,
                                .BulletPrice = 0});
    }
}

/// Rounds prices are the catalogue's: each gun's rounds item is found by its kind.
void PriceRounds(Game::Shop::AmmoShop& shop, SceneObject& catalogue) {
    // The shop entry does not record the kind of rounds, so the way goes from its weapon name back
    // to the catalogue's gun, and from that gun's AmmoType to the rounds item. If several items
    // match, the last one sets the price; if none does, it stays 0.
    for (auto& w : shop.Weapons)
        for (auto* gun : catalogue.GetAllInChildren<Game::Items::GameItemWeapon>(true)) {
            if (gun->Weapon != w.WeaponName) continue;
            for (auto* rounds : catalogue.GetAllInChildren<Game::Items::GameItemAmmo>(true))
                if (rounds->AmmoType == gun->AmmoType) w.BulletPrice = rounds->ShopVariables.price;
        }
}

Game::Shop::AmmoShop& BuildKiosk(SceneObject& root, SceneObject& catalogue) {
    SceneObject& kiosk = root.AddChild("AmmoCounter", City::Place("AmmoCounter").Point);
    kiosk.SetLocalEulerAngles({0, kFacing, 0});
    kiosk.SetLayer(Game::GameLayers::SimpleStaticObject);
    const Kit::Model& model = KioskModel();
    kiosk.Add<engine::MeshRenderer>(model.mesh, model.materials);
    // The collider takes full sizes, hence the doubling, and is raised by half its height so that
    // it stands on the ground.
    kiosk.Add<engine::BoxCollider>(kKioskHalf * 2.0f, Vec3{0, kKioskHalf.y, 0});
    auto& shop = kiosk.Add<Game::Shop::AmmoShop>();
    FillRack(kiosk, shop, catalogue);
    // Must follow FillRack, since it walks the entries that FillRack adds.
    PriceRounds(shop, catalogue);
    return shop;
}

// Makes an empty centred label and returns its text, which the counter keeps to write into as the
// choice changes.
engine::ui::Text& Line(const Ui& panel, const char* name, float size, Vec2 at, Vec2 box) {
    Ui label = panel.Label(name, "", size).Place(Anchor::Top, at, box);
    label.Align(engine::ui::TextAnchor::MiddleCenter);
    return label.Get<engine::ui::Text>();
}

// Builds the offer button and the counter's panel and gives the counter the parts it works with.
// The handlers hold the counter by reference, so it must live as long as these buttons.
void BuildScreen(SceneObject& canvasGame, Game::Shop::AmmoCounter& counter) {
    Ui canvas(canvasGame);
    Ui offer = canvas.Button("CounterButton", "Rounds", [&counter] { counter.Open(); });
    offer.Place(Anchor::BottomRight, {-560, 200}, {240, 96}).Color(Rgb(Pal::HeroAmber)).Key(Key::E);
    // Hidden at first, like the panel below. This button and "Leave" share the E key, so the two
    // should not be shown together.
    offer.Object().SetActive(false);
    counter.OfferButton = offer.Object();

    Ui panel = canvas.Panel("AmmoCounterPanel", Rgb(Pal::HudNavy, 0.92f)).Place(Anchor::Bottom, {0, 40}, {1240, 330});
    panel.Round(28);
    counter.WeaponName = Line(panel, "WeaponName", 56, {0, -44}, {760, 66});
    counter.WeaponStats = Line(panel, "WeaponStats", 34, {0, -98}, {760, 44});
    counter.RoundsPrice = Line(panel, "RoundsPrice", 42, {0, -148}, {760, 52});
    counter.RoundsOwned = Line(panel, "RoundsOwned", 30, {0, -194}, {760, 40});
    panel.RoundButton("CounterPrevious", 0xe5cb, [&counter] { counter.Previous(); })
        .Place(Anchor::Left, {90, 40}, {120, 120})
        .Key(Key::Left);
    panel.RoundButton("CounterNext", 0xe5cc, [&counter] { counter.Next(); })
        .Place(Anchor::Right, {-90, 40}, {120, 120})
        .Key(Key::Right);
    Ui buy = panel.Button("CounterBuy", "Buy rounds", [&counter] { counter.BuyRounds(); });
    buy.Place(Anchor::BottomRight, {-200, 22}, {320, 86}).Color(Rgb(Pal::HeroTeal)).Key(Key::Return);
    // The counter gets the button itself and not just its object, so it can act on its state.
    counter.BuyButton = buy.Get<engine::ui::Button>();
    AddShine(buy.Object());
    panel.Button("CounterLeave", "Leave", [&counter] { counter.Close(); })
        .Place(Anchor::BottomLeft, {160, 22}, {260, 86})
        .Key(Key::E);
    panel.Object().SetActive(false);
    counter.Panel = panel.Object();
    // Optional: on a canvas without "Controls" the counter's GameControls is left unset.
    if (SceneObject* controls = canvasGame.Find("Controls")) counter.GameControls = controls;
}

}  // namespace

void PlaceAmmoCounter(SceneObject& root, SceneObject& canvasGame, SceneObject& catalogue) {
    Game::Shop::AmmoShop& shop = BuildKiosk(root, catalogue);
    // Raised by half its height, 1.2 m, so the zone starts at the ground; being a trigger, it does
    // not block the hero.
    SceneObject& zone = shop.Owner().AddChild("CounterZone", {-kZoneAhead, kZoneSize.y / 2, 0});
    zone.Add<engine::BoxCollider>(kZoneSize).SetTrigger(true);
    auto& counter = zone.Add<Game::Shop::AmmoCounter>();
    counter.Shop = shop;
    // Facing the counter (down +x), so the camera's way back to his shoulder is short.
    counter.StandingSpot = shop.Owner().AddChild("StandingSpot", {-kStandAhead, 0.05f, 0});
    counter.StandingSpot->SetLocalRotation(engine::LookRotation({1, 0, 0}));
    // Last, because it stores its widgets in the counter and its buttons call it.
    BuildScreen(canvasGame, counter);
}

}  // namespace Content::Catalogue
