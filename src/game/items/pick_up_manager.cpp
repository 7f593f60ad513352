/*
 * Sorts the pickup templates into one table per kind, places pooled copies of them on request and
 * remembers which pickups are lying around or were taken. A Generate method chooses a template,
 * Place fetches a copy from the pool, and RegisterPickup lists it and trims the oldest drop at the
 * cap. A drop leaves the list by being taken, by being trimmed or through ForgetDrop. Because the
 * pool reuses objects, the list and the taken marks have to be brought up to date at each of these
 * steps.
 */
#include "game/items/pick_up_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"

namespace Game::PickUps {

namespace {

engine::Ref<PickUpManager> g_instance;

/// Stands in when the scene has no manager: no templates, so every drop reports what is missing.
PickUpManager& EmptyManager() {
    static const engine::Template holder("PickUpManager", [](engine::SceneObject& o) { o.Add<PickUpManager>(); });
    return *holder.Proto<PickUpManager>();
}

}  // namespace

PickUpManager& PickUpManager::Instance() {
    if (auto* m = g_instance.TryGet()) return *m;
    return EmptyManager();
}

PickUpManager* PickUpManager::TryInstance() { return g_instance.TryGet(); }

void PickUpManager::OnCreate() {
    g_instance = this;
    RegisterTemplates();
}

void PickUpManager::OnDestroy() {
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

// Appends to the tables in the order of Pickups, so that order decides which template a drop uses
// when several fit. Empty templates and those without a PickUp are skipped. Bullets and health
// leave the loop early; the other kinds are tested one after another.
void PickUpManager::RegisterTemplates() {
    for (const engine::Template& prefab : Pickups) {
        PickUp* proto = prefab ? prefab.Proto<PickUp>() : nullptr;
        if (!proto) continue;
        const Entry entry{prefab, proto};
        if (dynamic_cast<BulletsPickup*>(proto)) {
            bulletsTable.push_back(entry);
            continue;
        }
        if (dynamic_cast<HealthPickup*>(proto)) {
            healthTable.push_back(entry);
            continue;
        }
        if (dynamic_cast<MoneyPickup*>(proto)) moneyTable.push_back(entry);
        if (dynamic_cast<EnergyPickup*>(proto)) energyTable.push_back(entry);
        if (dynamic_cast<WeaponPickup*>(proto)) weaponTable.push_back(entry);
        if (dynamic_cast<CollectionPickup*>(proto)) collectionTable.push_back(entry);
        if (dynamic_cast<BodyArmorPickUp*>(proto)) armorTable.push_back(entry);
    }
}

// The result points into the table's own entry, so it holds only as long as that table does not
// change.
template <class Kind, class Match>
const engine::Template* PickUpManager::FindFirst(const std::vector<Entry>& table, Match match) const {
    for (const Entry& e : table)
        if (auto* kind = dynamic_cast<Kind*>(e.proto); kind && match(*kind)) return &e.prefab;
    return nullptr;
}

void PickUpManager::Place(const engine::Template& prefab, const engine::Vec3& position) {
    auto& pool = GlobalComponent::PoolManager::Instance();
    // The new copy is fetched before RegisterPickup trims the oldest drop, so it can never be the
    // very object that is about to be sent back.
    engine::SceneObject& copy = pool.GetFromPool(prefab, position, engine::Quat{1, 0, 0, 0});
    if (auto* pickup = copy.Get<PickUp>()) RegisterPickup(*pickup);
}

void PickUpManager::GenerateMoneyOnPoint(const engine::Vec3& position) {
    if (moneyTable.empty()) return engine::Log::Error("Pickup Money not assigned!");
    Place(moneyTable.front().prefab, position);
}

void PickUpManager::GenerateBulletsOnPoint(const engine::Vec3& position, AmmoTypes kind) {
    const auto* prefab =
        FindFirst<BulletsPickup>(bulletsTable, [&](const BulletsPickup& b) { return b.BulletType == kind; });
    if (!prefab) return engine::Log::Error("Pickup bullets for weapon {} not assigned!", AmmoTypeName(kind));
    Place(*prefab, position);
}

void PickUpManager::GenerateEnergyOnPoint(const engine::Vec3& position) {
    if (energyTable.empty()) return engine::Log::Error("Energy prefab not assigned!");
    // Takes the last listed energy template, whereas money and armour take the first: with A and B
    // listed in that order, B is placed.
    Place(energyTable.back().prefab, position);
}

void PickUpManager::GenerateHealthPackOnPoint(const engine::Vec3& position, HealthPackType size) {
    // The request is kept for the message, which then says Random rather than the size that was
    // drawn. A drawn size without a template is not drawn again; nothing is dropped.
    const HealthPackType asked = size;
    if (size == HealthPackType::Random) size = static_cast<HealthPackType>(engine::Random::Shared().Range(0, 3));
    const auto* prefab =
        FindFirst<HealthPickup>(healthTable, [&](const HealthPickup& h) { return h.HealthPackType == size; });
    if (!prefab) return engine::Log::Error("Pickup for Helathpack type of {} not assigned!", HealthPackName(asked));
    Place(*prefab, position);
}

void PickUpManager::GenerateBodyArmorOnPoint(const engine::Vec3& position) {
    if (armorTable.empty()) return engine::Log::Error("Pickup BodyArmor not assigned!");
    Place(armorTable.front().prefab, position);
}

void PickUpManager::RegisterPickup(PickUp& pickup) {
    if (dropedPickup.size() >= MaxPlacedPickups) {
        // The reference is copied out because erasing the front entry destroys the one in the
        // list. With 20 drops listed, a new one pushes out the oldest and the list is back at 20.
        // An entry whose object is already gone just frees its place.
        engine::Ref<PickUp> oldest = dropedPickup.front();
        dropedPickup.erase(dropedPickup.begin());
        if (auto* old = oldest.TryGet()) {
            takedPickup.insert(old);
            GlobalComponent::PoolManager::Instance().ReturnToPool(*old);
        }
    }
    dropedPickup.emplace_back(&pickup);
    // A reused object may still carry the mark from its last life, and PickupWasTaked would then
    // report a fresh drop as taken.
    takedPickup.erase(&pickup);
}

void PickUpManager::OnTakedPickup(PickUp& pickup) {
    // The clip stays null for the other kinds, which are silent here; weapons and collection items
    // play their sound in their own TakePickUp.
    std::shared_ptr<engine::AudioClip> clip;
    if (dynamic_cast<MoneyPickup*>(&pickup))
        clip = MoneyPickupSound;
    else if (dynamic_cast<BulletsPickup*>(&pickup))
        clip = BulletsPickupSound;
    else if (dynamic_cast<HealthPickup*>(&pickup))
        clip = HealthPackPickupSound;
    else if (dynamic_cast<QuestPickUp*>(&pickup))
        clip = QuestItemPickupSound;
    if (clip)
        if (auto* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(pickup.Owner().Position(), clip, 1);
    // Marks are kept by address and never followed, so one may outlast its object. Leaving the
    // dropped list at the same time keeps the cap from sending a taken pickup back a second time.
    takedPickup.insert(&pickup);
    ForgetDrop(pickup);
}

void PickUpManager::ForgetDrop(const PickUp& pickup) {
    std::erase_if(dropedPickup, [&](const engine::Ref<PickUp>& p) { return p.TryGet() == &pickup; });
}

}  // namespace Game::PickUps
