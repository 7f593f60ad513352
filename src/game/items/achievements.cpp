/*
 * Tracks achievement progress, stores it in the profile and hands out the reward on completion.
 * Each kind reacts to game events by changing a counter, a timer or a list of things still needed,
 * and finishes through AchievComplite. Init has to run before LoadAchiev, because on a first start
 * the values it set are what gets stored. Saving is virtual, so the shared load and completion
 * steps also store the extra lists of the kinds that have them.
 */
#include "game/items/achievements.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/base_profile.h"
#include "game/core/point_sound_manager.h"
#include "game/hud/ui_game.h"
#include "game/items/collections.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_screens.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

// A specialisation must be declared before the first use that would instantiate the template, so
// it stands ahead of the code that stores lists of this enum. The pairs are written by hand, so a
// new enumerator needs its own entry.
template <>
struct Game::GlobalComponent::JsonEnum<Game::Achievement::DethType> {
    using E = Game::Achievement::DethType;
    static constexpr const char* TypeName = "SuicideAchievment+DethType";
    static constexpr std::pair<E, const char*> Names[] = {
        {E::None, "None"},           {E::Drowing, "Drowing"},         {E::Falling, "Falling"},
        {E::Explosion, "Explosion"}, {E::CarAccident, "CarAccident"}, {E::Shooting, "Shooting"}};
};

// Like the table above, this has to precede its first use and be extended along with the enum.
template <>
struct Game::GlobalComponent::JsonEnum<Game::Vehicle::VehicleList> {
    using E = Game::Vehicle::VehicleList;
    static constexpr const char* TypeName = "Game.Vehicle.VehicleList";
    static constexpr std::pair<E, const char*> Names[] = {
        {E::None, "None"},
        {E::F80Guard, "F80Guard"},
        {E::Pregunta, "Pregunta"},
        {E::Alpine, "Alpine"},
        {E::SteelSnake, "SteelSnake"},
        {E::ZBird, "ZBird"},
        {E::Arancione, "Arancione"},
        {E::SkyRay, "SkyRay"},
        {E::Cervo, "Cervo"},
        {E::Bike, "Bike"},
        {E::MamasCar, "MamasCar"},
        {E::Jeep, "Jeep"},
        {E::Van, "Van"},
        {E::Universal, "Universal"},
        {E::Ambulance, "Ambulance"},
        {E::Police, "Police"},
        {E::Helicopter, "Helicopter"},
        {E::MotoCrosser, "MotoCrosser"},
        {E::ShadowFighter, "ShadowFighter"},
        {E::RateSpacer, "RateSpacer"},
        {E::Avalanche, "Avalanche"},
        {E::Longcarr, "Longcarr"},
        {E::Hammster, "Hammster"},
        {E::Taxi, "Taxi"},
        {E::Bigfoot, "Bigfoot"},
        {E::Dazavo, "Dazavo"},
        {E::Steam, "Steam"},
        {E::Skull, "Skull"},
        {E::NimbusOver9K, "NimbusOver9K"},
        {E::HoneyBadger, "HoneyBadger"},
        {E::Ombrix, "Ombrix"},
        {E::MisterSmall, "MisterSmall"},
    };
};

namespace Game {

namespace {

// Added to the achievement's name to give its list a profile key of its own. Changing a suffix
// would leave lists already stored under the old key unread.
constexpr const char* kCarsListSuffix = "CarsList";
constexpr const char* kDeathListSuffix = "deathYouNeed";

// Gives None both for no vehicle and for a vehicle without specific data.
Vehicle::VehicleList ModelOf(const Vehicle::DrivableVehicle* vehicle) {
    const auto* specific = vehicle ? vehicle->SpecificPrefab() : nullptr;
    return specific ? specific->Name : Vehicle::VehicleList::None;
}

// Compares identity with the current player; a null entity is not the hero.
bool IsHero(const HitEntity* entity) {
    auto* manager = PlayerManager::Instance.TryGet();
    return entity && manager && manager->Player.TryGet() == entity;
}

// Falls back to the origin when there is no player, so the caller needs no check.
engine::Vec3 HeroPosition() {
    auto* manager = PlayerManager::Instance.TryGet();
    auto* player = manager ? manager->Player.TryGet() : nullptr;
    return player ? player->Owner().Position() : engine::Vec3{0};
}

// Finds the parts by child name, so renaming "Picture" or "AchevmentNameText" in the HUD makes
// that part silently stay unfilled. An achievement without a picture hides the image, so the
// previous one does not remain.
void ShowNotice(const Achievement& achievement) {
    auto* ui = UI::UIGame::Instance();
    auto* notice = ui ? ui->achievmentUI.TryGet() : nullptr;
    if (!notice) return;
    notice->SetActive(true);
    if (auto* picture = notice->Find("Picture")) {
        picture->SetActive(achievement.achievementPicture != nullptr);
        if (auto* image = picture->Get<engine::ui::Image>(); image && achievement.achievementPicture)
            image->Sprite = achievement.achievementPicture;
    }
    if (auto* name = notice->Find("AchevmentNameText"))
        if (auto* text = name->Get<engine::ui::Text>()) text->SetText(achievement.achievementName);
}

// Takes out one copy only: a value listed twice has to be matched twice. The result tells the
// caller whether anything counted.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- base

void Achievement::Init() { achiveParams = {}; }

void Achievement::SaveAchiev() { BaseProfile::StoreValue(achiveParams, achievementName); }

// Returns false only when a record exists but cannot be read; it is then replaced by a fresh one.
// Init and SaveAchiev are virtual here, so a derived kind also resets and stores its own list or
// timer.
bool Achievement::LoadRecord() {
    if (auto stored = BaseProfile::Read<SaveLoadAchievmentStruct>(achievementName)) {
        achiveParams = *stored;
        return true;
    }
    if (!BaseProfile::HasKey(achievementName)) {
        SaveAchiev();  // a first start: the initial record is written back
        return true;
    }
    Init();
    SaveAchiev();
    return false;
}

void Achievement::LoadAchiev() { LoadRecord(); }

// Changes the counter in memory; the record is written here only when the target is reached.
void Achievement::CountUp() {
    ++achiveParams.achiveCounter;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

// The done flag is set before saving so that the record contains it, and the save comes before the
// reward is given. The notice, sound and panel are each skipped when their owner is absent,
// without holding back the reward.
void Achievement::AchievComplite() {
    achiveParams.isDone = true;
    if (auto* bus = GlobalComponent::Qwest::GameEventManager::TryInstance()) std::erase(bus->activeAchievements, this);
    SaveAchiev();
    ShowNotice(*this);
    if (auto* sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(HeroPosition(), TypeOfSound::GetAchievment);
    Rewards.GiveReward();
    if (auto* panel = GlobalComponent::Qwest::QwestCompletePanel::TryInstance())
        panel->ShowCompletedQwestInfo(UnlockedTitle, Rewards);
}

// ---------------------------------------------------------------- counting kinds

void DieAchievment::Init() {
    Achievement::Init();
    // The base Init clears all the parameters, so the target has to be set after it.
    achiveParams.achiveTarget = ACHIEVTARGERT;
}
void DieAchievment::PlayerDeadEvent(DethType) { CountUp(); }

void KillAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}
void KillAchievement::NpcKilledEvent(const engine::Vec3&, Faction, HitEntity* victim, HitEntity* killer) {
    // Vehicles do not count as kills, and neither do victims of anyone but the player.
    if (dynamic_cast<Vehicle::VehicleStatus*>(victim) || !IsHero(killer)) return;
    CountUp();
}

void GetStoreAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}
void GetStoreAchievement::GetShopEvent() { CountUp(); }

void GetLevellAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}
void GetLevellAchievement::GetLevelEvent(int level) {
    // The level replaces the counter instead of adding to it, so a repeated or skipped level event
    // does no harm.
    achiveParams.achiveCounter = level;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

// ---------------------------------------------------------------- taxi

void TaxiDriverAchievement::Init() {
    Achievement::Init();
    // The target is the full time in whole seconds, which lets the common counter show time
    // driven.
    achiveParams.achiveTarget = static_cast<int32_t>(StartTime);
    timeLeft = StartTime;
    isTimerOn = false;
}

// Turns the time left into the counter just before storing; between saves timeLeft holds the real
// progress. With a StartTime of 600 and 412.7 left, the counter becomes 600 - 412 = 188.
void TaxiDriverAchievement::SaveAchiev() {
    achiveParams.achiveCounter = static_cast<int32_t>(StartTime - std::trunc(timeLeft));
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    // Reverses the conversion made on saving. A counter of 188 out of 600 gives 412 left, so the
    // fraction of a second is dropped.
    timeLeft = StartTime - static_cast<float>(achiveParams.achiveCounter);
}

void TaxiDriverAchievement::GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) {
    if (ModelOf(vehicle) == Vehicle::VehicleList::Taxi) isTimerOn = true;
}
// Leaving a vehicle pauses the timer without resetting it, so time in taxis adds up over several
// rides.
void TaxiDriverAchievement::GetOutVehicleEvent(Vehicle::DrivableVehicle*) { isTimerOn = false; }
void TaxiDriverAchievement::PlayerDeadEvent(DethType) { isTimerOn = false; }

void TaxiDriverAchievement::LateFrameStep() {
    // The done check matters after loading a finished record: no time is left then, and entering a
    // taxi would otherwise complete it again.
    if (!isTimerOn || IsDone()) return;
    timeLeft -= engine::Time::DeltaTime();
    if (timeLeft > 0) return;
    isTimerOn = false;
    AchievComplite();
}

// ---------------------------------------------------------------- lists of models and deaths

void CarThiefAchievement::Init() {
    Achievement::Init();
    // The first Init keeps the configured list as a master copy, and later calls restore from it.
    // If two of three cars are already taken, another Init brings back all three and a target of
    // 3.
    if (vehicleList.empty()) vehicleList = carsYouNeed;
    carsYouNeed = vehicleList;
    achiveParams.achiveTarget = static_cast<int32_t>(carsYouNeed.size());
}

void CarThiefAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(carsYouNeed, achievementName + kCarsListSuffix);
}

void CarThiefAchievement::LoadAchiev() {
    if (!LoadRecord()) engine::Log::Warning("Oops achiveParams");
    // A finished achievement needs no remaining cars, so its list is not read.
    if (IsDone()) return;
    if (auto stored = BaseProfile::ResolveArray<Vehicle::VehicleList>(achievementName + kCarsListSuffix))
        carsYouNeed = *stored;
}

// Progress is the shrinking list, and the counter follows it for display. A model not on the list,
// or already taken off it, changes nothing, so an empty list cannot complete again.
void CarThiefAchievement::GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) {
    if (!RemoveFirst(carsYouNeed, ModelOf(vehicle))) return;
    ++achiveParams.achiveCounter;
    if (carsYouNeed.empty()) AchievComplite();
}

void SuicideAchievment::Init() {
    Achievement::Init();
    // Same master copy scheme as for the cars: DeathList stays full while deathYouNeed shrinks.
    if (DeathList.empty()) DeathList = deathYouNeed;
    deathYouNeed = DeathList;
    achiveParams.achiveTarget = static_cast<int32_t>(deathYouNeed.size());
}

void SuicideAchievment::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(deathYouNeed, achievementName + kDeathListSuffix);
}

void SuicideAchievment::LoadAchiev() {
    if (!LoadRecord()) engine::Log::Warning("Oops achiveParams");
    // On a first start LoadRecord has already stored the full list through the virtual save, so
    // this normally finds one. Otherwise the current list is kept.
    if (auto stored = BaseProfile::ResolveArray<DethType>(achievementName + kDeathListSuffix))
        deathYouNeed = *stored;
    else
        engine::Log::Warning("Oops, No dethYouNeed");
}

// Each listed way of dying counts once; repeating one that is already off the list is ignored.
void SuicideAchievment::PlayerDeadEvent(DethType type) {
    if (!RemoveFirst(deathYouNeed, type)) return;
    ++achiveParams.achiveCounter;
    if (deathYouNeed.empty()) AchievComplite();
}

// Needs no counter: the first drowned tank completes it.
void DrownTankAchievement::VehicleDrawingEvent(Vehicle::DrivableVehicle* vehicle) {
    if (vehicle && vehicle->GetVehicleType() == Vehicle::VehicleType::Tank) AchievComplite();
}

// ---------------------------------------------------------------- collections

void CollectionAchievement::Init() {
    Achievement::Init();
    auto* manager = GlobalComponent::CollectionPickUpsManager::Instance();
    // Subscribing twice would count each item twice, hence the flag. Without a manager the flag
    // stays false, so a later Init can try again.
    if (!manager || m_subscribed) return;
    m_subscribed = true;
    manager->OnManagerInitAction.Add(*this, &CollectionAchievement::OnCollectionsReady);
    manager->OnElementTakenEvent.Add(*this, &CollectionAchievement::OnElementTaken);
    // The manager may have become ready before this subscription, and its init event would then be
    // missed.
    if (manager->Initialized()) OnCollectionsReady();
}

void CollectionAchievement::OnCollectionsReady() {
    auto* manager = GlobalComponent::CollectionPickUpsManager::Instance();
    if (!manager) return;
    achiveParams.achiveTarget = manager->Total(collectionType);
    // The manager's own count of taken items replaces the counter, whatever was there before.
    achiveParams.achiveCounter = manager->Taken(collectionType);
}

// Only advances the counter; completion comes separately, through the event that names the whole
// collection.
void CollectionAchievement::OnElementTaken(CollectionTypes type) {
    if (type == collectionType) ++achiveParams.achiveCounter;
}

void CollectionAchievement::PickUpCollectionEvent(const std::string& collectionName) {
    if (collectionName == GlobalComponent::CollectionPickUpsManager::CollectionName(collectionType)) AchievComplite();
}

}  // namespace Game
