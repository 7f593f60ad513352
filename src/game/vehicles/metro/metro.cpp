/*
 * Takes the player into a metro station and out of the same or another one. Triggers on stations
 * and entrances report the walking player to a single MetroManager, which keeps the current
 * station, the chosen terminus and the InMetro flag. Entering sets the flag, runs the station's
 * cutscene if it has one and opens the panel; from there TakeTheSubway or ExitMetro leads to a
 * station's ExitFromMetro, which moves the player and clears the flag. InMetro guards the whole
 * visit against being entered twice.
 */
#include "game/vehicles/metro/metro.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/hud/metro_mark_for_mini_map.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_game.h"
#include "game/missions/cutscene_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/services/ads_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Game {

engine::Ref<MetroManager> MetroManager::instance;

namespace {
Player* CurrentPlayer() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->Player.TryGet() : nullptr;
}
/// The current player when that collider is his and he is on foot: the metro takes no one in flight or at a wheel.
Player* WalkerOf(engine::Collider& collider) {
    // A true answer means there is a current player, so the pointer fetched next can be used
    // without a null test.
    if (!IsCurrentPlayer(collider)) return nullptr;
    Player* player = CurrentPlayer();
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (player->IsFlying() || (interactions && interactions->inVehicle)) return nullptr;
    return player;
}
}  // namespace

// Matches either the object owning the collider's rigidbody or a collider lying under the player
// in the scene tree, so limbs with bodies of their own count too.
bool IsCurrentPlayer(engine::Collider& collider) {
    Player* player = CurrentPlayer();
    if (!player) return false;
    auto* body = collider.AttachedRigidbody();
    engine::SceneObject& object = body ? body->Owner() : collider.Owner();
    return &object == &player->Owner() || collider.Owner().IsChildOf(player->Owner());
}

// ------------------------------------------------------------------ station

void Metro::OnStart() {
    if (!MetroMark) MetroMark = Owner().GetInChildren<MetroMarkForMiniMap>();
    if (auto* mark = MetroMark.TryGet()) mark->MainMetro = *this;
    // A station that starts while no manager exists is not listed.
    if (MetroManager::InstanceExists()) MetroManager::Instance().RegisterMetro(*this);
}

void Metro::OnTriggerEnter(engine::Collider& other) {
    Player* player = MetroManager::InstanceExists() ? WalkerOf(other) : nullptr;
    if (!player) return;
    // Someone passing over the station at MetroHight or more above its origin is not taken in.
    if (!(player->Owner().Position().y - Owner().Position().y < MetroHight)) return;
    MetroManager& manager = MetroManager::Instance();
    // Deep in the station is near it too, so a hero who drops in rather than taking the stair still enters.
    if (!manager.InMetro) manager.CurrentMetro = *this;
    manager.GetInMetro();
}

// The first callback continues the entry and the second clears InMetro when the cutscene stops
// instead. With no cutscene the entry continues at once.
void Metro::EnterInMetro(Callback callback) {
    MetroManager::Instance().CurrentMetro = *this;
    if (auto* cutscene = MainEnterCutsceneManager.TryGet())
        cutscene->Init(std::move(callback), [this] { ExitMetroCallback(); });
    else if (callback)
        callback();
}

// Called on the station where the player comes out, which becomes the current one. The terminus is
// cleared so that an old choice is not used on the next visit. The player is moved before the exit
// cutscene starts, through the interactions manager when there is one and directly otherwise.
void Metro::ExitFromMetro() {
    MetroManager& manager = MetroManager::Instance();
    manager.CurrentMetro = *this;
    manager.TerminusMetro = {};
    if (auto* point = EnterPoint.TryGet()) {
        if (auto* interactions = PlayerInteractionsManager::Instance.TryGet())
            interactions->TeleportPlayerToPosition(point->Position(), point->Rotation());
        else if (Player* player = CurrentPlayer())
            player->Teleport(point->Position(), point->Rotation());
    }
    if (auto* cutscene = MainExitCutsceneManager.TryGet())
        cutscene->Init([this] { ExitMetroCallback(); }, [this] { ExitMetroCallback(); });
    else
        ExitMetroCallback();
}

void Metro::ExitMetroCallback() {
    // A cutscene may call back after the manager is gone, and Instance would then throw.
    if (MetroManager::InstanceExists()) MetroManager::Instance().InMetro = false;
}

// Destroys the vehicles touching the station's DeathBox. A vehicle with several colliders turns up
// several times in the overlap, so bodies are gathered without repeats first and each is destroyed
// once. Bodies without a DrivableVehicle are left alone.
void Metro::RemoveObstructive() {
    std::vector<engine::Collider*> touching;
    const engine::Vec3 centre = Owner().TransformPoint(DeathBox.center);
    engine::Physics::OverlapBox(centre, DeathBox.extents, touching, Owner().Rotation());
    m_ObstructiveRigids.clear();
    for (engine::Collider* collider : touching)
        if (engine::Rigidbody* body = collider->AttachedRigidbody();
            body &&
            std::find(m_ObstructiveRigids.begin(), m_ObstructiveRigids.end(), body) == m_ObstructiveRigids.end())
            m_ObstructiveRigids.push_back(body);
    for (engine::Rigidbody* body : m_ObstructiveRigids)
        if (auto* vehicle = body->Owner().Get<Vehicle::DrivableVehicle>()) vehicle->DestroyVehicle();
    m_ObstructiveRigids.clear();
}

void MetroEntrance::OnTriggerStay(engine::Collider& other) {
    // Repeats for as long as the player stays inside, so the button comes back if he gets out of a
    // vehicle within the trigger.
    if (Station && MetroManager::InstanceExists() && WalkerOf(other)) MetroManager::Instance().NearStation(*Station);
}

// ------------------------------------------------------------------ manager

MetroManager& MetroManager::Instance() {
    // Throws when there is no manager, so code that may run without one asks InstanceExists first.
    if (!instance) throw std::runtime_error("Metro Manager not find");
    return *instance;
}

bool MetroManager::InstanceExists() { return static_cast<bool>(instance); }

void MetroManager::OnCreate() { instance = *this; }

void MetroManager::OnDestroy() {
    // Only the registered manager clears the pointer; destroying an older one must not drop its
    // successor.
    if (instance == this) instance = {};
}

void MetroManager::OnStart() {
    // The player's object is looked up once, here; if there is none yet, CheckDistance does
    // nothing.
    if (Player* hero = CurrentPlayer()) player = hero->Owner();
    if (auto* interactions = PlayerInteractionsManager::Instance.TryGet()) getInButton = interactions->GetInMetroButton;
    if (auto* button = getInButton.TryGet()) button->SetActive(false);
}

void MetroManager::RegisterMetro(Metro& metro) {
    // Registering the same station twice keeps one entry.
    if (std::find(Metros.begin(), Metros.end(), &metro) == Metros.end()) Metros.emplace_back(metro);
}

// Does nothing during a visit or without a current station, so the button and the station trigger
// can both lead here.
void MetroManager::GetInMetro() {
    if (InMetro || !CurrentMetro) return;
    // Set before the entry starts: a cutscene that cannot run stops at once and clears it again.
    InMetro = true;
    if (auto* button = getInButton.TryGet()) button->SetActive(false);
    CurrentMetro->EnterInMetro([this] { OnEntryCutsceneDone(); });
}

// Runs after the entry cutscene, or straight away when the station has none.
void MetroManager::OnEntryCutsceneDone() {
    ChangePoliceRelationOnEnter();
    if (MiniMap* map = MiniMap::Instance()) map->ChangeMapSize(true);
    AdsManager::ShowFullscreenAd();
    if (auto* panel = MetroPanel.TryGet()) panel->Open();
}

void MetroManager::ChangePoliceRelationOnEnter() {
    auto* factions = FactionsManager::TryInstance();
    if (!factions) return;
    // Half the size of the relation, cut to a whole number: -1.9 gives 0 stars and nothing
    // happens, -3 gives 1 and -4 gives 2. More stars than MaxCopStarsToLostAttention also get no
    // relief.
    const int stars = int(std::fabs(factions->GetPlayerRelationsValue(Faction::Police)) * 0.5f);
    if (stars < 1 || stars > MaxCopStarsToLostAttention) return;
    factions->ChangePlayerRelations(Faction::Police, PoliceReliefStep);
    factions->ChangePlayerRelations(Faction::Police, PoliceReliefStep);
}

// Needs a chosen terminus. The local pointer matters, as ExitFromMetro clears TerminusMetro while
// it runs. The game is resumed before the exit begins.
void MetroManager::TakeTheSubway() {
    Metro* destination = TerminusMetro.TryGet();
    if (!CurrentMetro || !destination) return;
    if (auto* game = UI::UIGame::Instance()) game->Resume();
    destination->ExitFromMetro();
}

// Leaves by the station the player came in through, without a ride.
void MetroManager::ExitMetro() {
    if (auto* metro = CurrentMetro.TryGet()) metro->ExitFromMetro();
}

// Only hides the button; NearStation is what shows it. CurrentMetro stays set after the player
// walks away.
void MetroManager::CheckDistance() {
    auto* button = getInButton.TryGet();
    auto* metro = CurrentMetro.TryGet();
    if (!button || !player || !metro) return;
    if (glm::distance(player->Position(), metro->Owner().Position()) > DistanceToDisableButton)
        button->SetActive(false);
}

void MetroManager::NearStation(Metro& metro) {
    // During a visit the current station must not change, since ExitMetro brings the player out
    // there.
    if (InMetro) return;
    CurrentMetro = metro;
    if (auto* button = getInButton.TryGet()) button->SetActive(true);
}

}  // namespace Game
