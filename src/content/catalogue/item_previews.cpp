#include "content/catalogue/item_previews.h"

#include <map>
#include <string>

#include "content/characters/cast.h"
#include "content/kit/body/dress.h"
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
    return engine::Template(std::string(r.Title) + "Preview", [&r](engine::SceneObject& root) {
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
        auto copy = m->Clone(name);
        const engine::Vec4 c = m->Color();
        copy->SetColor({c.x * tint.x, c.y * tint.y, c.z * tint.z, c.w});
        out.push_back(std::move(copy));
    }
    return out;
}

void SuitPreview(Game::Items::GameItemClothes& suit, const engine::Vec4& tint) {
    auto& v = suit.PreviewVariables;
    v.CameraPosition = PreviewCameraPositions::Wardrobe;
    v.DummyPosition = PreviewDummyPositions::Wardrobe;
    v.PreviewAnimation = Anim::Body;
    suit.SkinMaterials = SuitLook(suit.ShopVariables.Name, tint);
}

void AbilityPreview(GameItem& item) {
    auto& v = item.PreviewVariables;
    v.CameraPosition = PreviewCameraPositions::Wardrobe;
    v.DummyPosition = PreviewDummyPositions::Wardrobe;
    v.PreviewAnimation = Anim::ShowOff;
}

constexpr engine::Vec4 kNightTint{0.45f, 0.5f, 0.75f, 1};
constexpr engine::Vec4 kGildedTint{1.25f, 0.95f, 0.45f, 1};

}  // namespace

void AddPreviews(engine::SceneObject& catalogue) {
    int suits = 0;
    for (GameItem* item : catalogue.GetAllInChildren<GameItem>(true)) {
        if (auto* weapon = dynamic_cast<Game::Items::GameItemWeapon*>(item))
            WeaponPreview(*weapon);
        else if (auto* clothes = dynamic_cast<Game::Items::GameItemClothes*>(item))
            SuitPreview(*clothes, suits++ % 2 == 0 ? kNightTint : kGildedTint);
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
