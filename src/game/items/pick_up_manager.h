#pragma once
// The scene's pickup service: templates by kind, drops at points (at most 20 alive), take sounds, and the two
// catalogue items that stand for the health and body-armour kits.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/combat/ammo_types.h"
#include "game/items/pickups.h"

namespace engine {
class AudioClip;
}
namespace Game::Items {
class GameItem;
}

namespace Game::PickUps {

class PickUpManager : public engine::Component {
public:
    using HealthPackType = PickUps::HealthPackType;
    static constexpr size_t MaxPlacedPickups = 20;
    static inline int MinMoney = 90;
    static inline int MaxMoney = 130;

    std::vector<engine::Template> Pickups;
    std::shared_ptr<engine::AudioClip> MoneyPickupSound, BulletsPickupSound, HealthPackPickupSound,
        QuestItemPickupSound, WeaponItemPickupSound;
    Items::GameItem* HealthKitGameItem = nullptr;
    Items::GameItem* BodyArmorGameItem = nullptr;

    /// The registered manager; without one, an empty manager on which every drop fails with its message.
    static PickUpManager& Instance();
    static PickUpManager* TryInstance();

    void GenerateMoneyOnPoint(const engine::Vec3& position);
    void GenerateBulletsOnPoint(const engine::Vec3& position, AmmoTypes kind);
    void GenerateEnergyOnPoint(const engine::Vec3& position);
    void GenerateHealthPackOnPoint(const engine::Vec3& position, HealthPackType size);
    void GenerateBodyArmorOnPoint(const engine::Vec3& position);

    void RegisterPickup(PickUp& pickup);
    void OnTakedPickup(PickUp& pickup);
    /// A drop its sector check sent back leaves the dropped list, untaken: left there, the cap would later trim
    /// the pool's next use of the same object.
    void ForgetDrop(const PickUp& pickup);
    bool PickupWasTaked(const PickUp& pickup) const { return takedPickup.contains(&pickup); }
    const std::vector<engine::Ref<PickUp>>& DropedPickups() const { return dropedPickup; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::Template prefab;
        PickUp* proto = nullptr;
    };
    void RegisterTemplates();
    void Place(const engine::Template& prefab, const engine::Vec3& position);
    template <class Kind, class Match>
    const engine::Template* FindFirst(const std::vector<Entry>& table, Match match) const;

    std::vector<Entry> moneyTable, bulletsTable, healthTable, energyTable, weaponTable, collectionTable, armorTable;
    std::vector<engine::Ref<PickUp>> dropedPickup;
    std::set<const PickUp*> takedPickup;
};

}  // namespace Game::PickUps
