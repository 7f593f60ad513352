/*
 * Walks the item objects under the catalogue and writes into each one where the preview camera and
 * dummy stand, plus, by kind, a pose, a model or a skin. Weapons get a template that adds a mesh
 * renderer when it is instantiated; clothes get a mesh and materials at once. Items must already
 * carry their weapon, ID, type and shop name, since these pick the branch and name the materials.
 * Built models sit in function statics, so each is made once and shared by later calls.
 */
#include "content/catalogue/item_previews.h"

#include <algorithm>
#include <map>
#include <string>

#include "content/catalogue/catalogue.h"
#include "content/characters/cast.h"
#include "content/kit/body/dress.h"
#include "content/kit/palette.h"
#include "content/weapons/weapon_models.h"
#include "content/weapons/weapon_table.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/item_kinds.h"

namespace Content::Catalogue {

using Game::Items::GameItem;
using Game::Items::ItemsTypes;
using Game::Shop::PreviewCameraPositions;
using Game::Shop::PreviewDummyPositions;
using Game::Shop::PreviewItemPositions;
using Anim = Game::PrevewAnimationController::PreviewAnimType;

namespace {

// Picks the dummy's pose in two steps: weapon kind first, then ranged type. Melee weapons other
// than the knife and battle axe share the bat's swing pose, and ranged types without a case of
// their own are held like a rifle.
Anim GunPose(const Weapons::WeaponRecord& r) {
    using Game::RangedWeaponType;
    switch (r.Kind) {
        case Weapons::WeaponKind::Melee:
            return r.Melee == Game::MeleeWeaponType::Knife       ? Anim::Knife
                   : r.Melee == Game::MeleeWeaponType::BattleAxe ? Anim::AXE
                                                                 : Anim::BaseBoll;
        case Weapons::WeaponKind::Minigun:
            return Anim::Minigun;
        case Weapons::WeaponKind::Launcher:
            return Anim::RPG;
        default:
            break;
    }
    // Reached only by kinds the first switch passes over, so a minigun or launcher keeps its own
    // pose whatever its ranged type says.
    switch (r.Ranged) {
        case RangedWeaponType::Pistol:
        case RangedWeaponType::Revolver:
            return Anim::Pistol;
        case RangedWeaponType::Shotgun:
            return Anim::Shotgun;
        default:
            return Anim::Rifle;
    }
}

/// A look only: the model's mesh, no weapon behaviour.
engine::Template ModelOnly(std::string name, const Kit::Model& (*model)()) {
    return engine::Template(std::move(name), [model](engine::SceneObject& root) {
        const Kit::Model& m = model();
        root.Add<engine::MeshRenderer>(m.mesh, m.materials);
    });
}

engine::Template RecordModel(const Weapons::WeaponRecord& r) {
    // The closure keeps a reference to the record, not a copy, so the record must outlive the
    // template.
    return engine::Template(std::string(r.Title) + "Preview", [&r](engine::SceneObject& root) {
        // Shared by the templates of all records and keyed by record address: a gun is built on
        // its first showing, and later showings reuse that mesh.
        static std::map<const Weapons::WeaponRecord*, Kit::Model> built;
        auto it = built.find(&r);
        if (it == built.end()) {
            const std::string name = std::string(r.Title) + "Preview";
            Weapons::WeaponModel look = r.Kind == Weapons::WeaponKind::Melee ? Weapons::BuildMelee(r.Blade, name)
                                                                             : Weapons::BuildGun(r.Gun, name);
            it = built.emplace(&r, std::move(look.Model)).first;
        }
        root.Add<engine::MeshRenderer>(it->second.mesh, it->second.materials);
    });
}

void WeaponPreview(Game::Items::GameItemWeapon& item) {
    auto& v = item.PreviewVariables;
    v.CameraPosition = PreviewCameraPositions::Weaponry;
    v.DummyPosition = PreviewDummyPositions::Weaponry;
    // The bat and the Glock have model functions of their own and return before the table lookup
    // below.
    switch (item.Weapon) {
        case Game::WeaponNameList::Bat:
            v.PreviewModel = ModelOnly("BatPreview", &Weapons::BatModel);
            v.PreviewAnimation = Anim::BaseBoll;
            return;
        case Game::WeaponNameList::Glock:
            v.PreviewModel = ModelOnly("PistolPreview", &Weapons::PistolModel);
            v.PreviewAnimation = Anim::Pistol;
            return;
        default:
            break;
    }
    // A weapon with no record keeps whatever model and pose it had; only its stations have been
    // set.
    if (const Weapons::WeaponRecord* r = Weapons::FindWeapon(item.Weapon)) {
        v.PreviewModel = RecordModel(*r);
        v.PreviewAnimation = GunPose(*r);
    }
}

/// The hero's own look recoloured: the suit is the whole body's finish.
std::vector<std::shared_ptr<engine::Material>> SuitLook(const std::string& name, const engine::Vec4& tint) {
    static const Kit::Model hero = Kit::FigureModel(Characters::Figure(Characters::CastMember::Hero), "HeroSuitLook");
    std::vector<std::shared_ptr<engine::Material>> out;
    for (const auto& m : hero.materials) {
        // Cloned because the hero model is static: colouring its own materials would stack one
        // suit's tint on the next.
        auto copy = m->Clone(name);
        const engine::Vec4 c = m->Color();
        // Channels multiply and alpha stays: under a tint of 0.45, 0.5, 0.75, a colour of 0.8,
        // 0.8, 0.4 becomes 0.36, 0.4, 0.3.
        copy->SetColor({c.x * tint.x, c.y * tint.y, c.z * tint.z, c.w});
        out.push_back(std::move(copy));
    }
    return out;
}

/// The hero's mesh painted as built: a suit brings its own finish, not the suit-colour palette.
const std::shared_ptr<engine::Mesh>& PlainHeroMesh() {
    static const Kit::Model hero = Kit::FigureModel(Characters::Figure(Characters::CastMember::Hero), "HeroPlain");
    return hero.mesh;
}

void SuitPreview(Game::Items::GameItemClothes& suit, const engine::Vec4& tint) {
    auto& v = suit.PreviewVariables;
    v.CameraPosition = PreviewCameraPositions::Wardrobe;
    v.DummyPosition = PreviewDummyPositions::Wardrobe;
    v.PreviewAnimation = Anim::Body;
    if (suit.ID == Ids::GildedSuit) {
        // Re-dyed, not tinted: a gold tint over the teal suit would turn it green.
        static const Kit::Model gilded = Kit::FigureModel(GildedHero(), "GildedSuitLook");
        suit.SkinMesh = gilded.mesh;
        suit.SkinMaterials = gilded.materials;
        return;
    }
    // Mesh and materials come from two separate builds of the same figure; change the figure in
    // one and the other must follow.
    suit.SkinMesh = PlainHeroMesh();
    suit.SkinMaterials = SuitLook(suit.ShopVariables.Name, tint);
}

/// A paint's colour scaled to its brightest channel: shades of one paint share it.
engine::Vec3 Hue(const engine::Vec3& rgb) { return rgb / std::max({rgb.x, rgb.y, rgb.z, 1e-4f}); }

/// `from` re-dyed to `to`, keeping how much darker or lighter than its paint the corner was shaded.
bool Redye(Kit::Paint& paint, uint32_t from, uint32_t to, float gloss) {
    constexpr float kSameHue = 0.08f;
    const engine::Vec3 source = Kit::Linear(from);
    // Compares hue without brightness: a corner of 0.05, 0.2, 0.2 and a source of 0.1, 0.4, 0.4
    // both scale to 0.25, 1, 1 and match. A corner that fails is left untouched.
    if (glm::length(Hue(paint.rgb) - Hue(source)) > kSameHue) return false;
    // Ratio of brightest channels: a corner at 0.2 on a source at 0.4 gives 0.5, so it gets half
    // the new colour. `from` must not be pure black, as its brightest channel is the divisor.
    const float shade = std::max({paint.rgb.x, paint.rgb.y, paint.rgb.z}) / std::max({source.x, source.y, source.z});
    paint.rgb = Kit::Linear(to) * shade;
    paint.gloss = gloss;
    return true;
}

void AbilityPreview(GameItem& item) {
    auto& v = item.PreviewVariables;
    v.CameraPosition = PreviewCameraPositions::Wardrobe;
    v.DummyPosition = PreviewDummyPositions::Wardrobe;
    v.PreviewAnimation = Anim::ShowOff;
}

constexpr engine::Vec4 kNightTint{0.45f, 0.5f, 0.75f, 1};
constexpr uint32_t kGold = 0xe8b23a;
constexpr uint32_t kDeepGold = 0xb8862a;
constexpr uint32_t kBlack = 0x16171b;

}  // namespace

const Kit::Figure& GildedHero() {
    static const Kit::Figure figure = [] {
        Kit::Figure f = Characters::Figure(Characters::CastMember::Hero);
        // Each corner is dyed at most once, as the first match ends the chain. Tested separately,
        // a corner just turned gold could be matched again as amber.
        for (Kit::Vertex& v : f.mesh.corners)
            if (!Redye(v.paint, Kit::Palette::HeroTeal, kGold, 0.6f) &&
                !Redye(v.paint, Kit::Palette::HeroAmber, kDeepGold, 0.6f))
                Redye(v.paint, Kit::Palette::HeroGraphite, kBlack, 0.35f);
        return f;
    }();
    return figure;
}

void AddPreviews(engine::SceneObject& catalogue) {
    // Subclass is tested before type, so a weapon or clothes item never reaches the type checks.
    // Vehicles and the remaining items get stations only, with pose and model left as they were.
    for (GameItem* item : catalogue.GetAllInChildren<GameItem>(true)) {
        if (auto* weapon = dynamic_cast<Game::Items::GameItemWeapon*>(item))
            WeaponPreview(*weapon);
        else if (auto* clothes = dynamic_cast<Game::Items::GameItemClothes*>(item))
            SuitPreview(*clothes, kNightTint);
        else if (item->Type == ItemsTypes::Ability)
            AbilityPreview(*item);
        else if (item->Type == ItemsTypes::Vehicle) {
            item->PreviewVariables.CameraPosition = PreviewCameraPositions::Garage;
            item->PreviewVariables.DummyPosition = PreviewDummyPositions::Wardrobe;
        } else {
            item->PreviewVariables.CameraPosition = PreviewCameraPositions::Counter;
            item->PreviewVariables.DummyPosition = PreviewDummyPositions::Wardrobe;
        }
    }
}

}  // namespace Content::Catalogue
