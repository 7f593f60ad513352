/*
 * Runs, stores and ends timed power-ups, including the kind that swaps the player's body. Activate
 * enters the item in StuffManager::ActivePowerUps, PhysicsStep counts it down and stores the rest,
 * and Deactivate starts the cool-down and takes it off the list. UpdateItem reads both times back
 * from the profile and refills the duration once the cool-down is over. The body changer adds a
 * test for free room and ends other running changers before it switches the player.
 */
#include "game/items/power_ups.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/core/base_profile.h"
#include "game/core/time_manager.h"
#include "game/items/stuff_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/shop/shop_manager.h"

namespace Game::Items {

// Every power-up holds its countdown while the shop is open. The catalogue is built before the shop, so the
// listening starts with the first run.
void GameItemPowerUp::ListenToShop() {
    // Creation and every activation call this, so the flag keeps the handlers from being added
    // twice. With no shop yet it stays false and the next call tries again.
    if (m_listening) return;
    if (auto* shop = ShopManager::Instance()) {
        shop->ShopOpeningEvent.Add(*this, &GameItemPowerUp::Pause);
        shop->ShopCloseningEvent.Add(*this, &GameItemPowerUp::Continue);
        m_listening = true;
    }
}

void GameItemPowerUp::OnDestroy() {
    if (!m_listening) return;
    if (auto* shop = ShopManager::Instance()) {
        shop->ShopOpeningEvent.Remove(*this, &GameItemPowerUp::Pause);
        shop->ShopCloseningEvent.Remove(*this, &GameItemPowerUp::Continue);
    }
}

int GameItemPowerUp::OwnedCount() const { return ShopManager::GetBIValue(ID, ShopVariables.gemPrice); }

void GameItemPowerUp::Store() const {
    BaseProfile::StoreValue(cdStartTime, CoolDownKey());
    BaseProfile::StoreValue(static_cast<int32_t>(m_remainingDuration), DurationKey());
}

bool GameItemPowerUp::CanBeEquiped() const {
    // A run stopped early keeps its remaining time and may be resumed during the cool-down; only a
    // used-up one has to wait.
    return m_remainingDuration > 0 || !TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

void GameItemPowerUp::ResetDuration() {
    // Three owned stacks of 60 s give 180 s; with none owned the result is 0.
    m_remainingDuration = Duration * OwnedCount();
    BaseProfile::StoreValue(static_cast<int32_t>(m_remainingDuration), DurationKey());
}

void GameItemPowerUp::UpdateItem() {
    if (OwnedCount() <= 0) return;
    // The cool-down start must be read before the two cool-down calculations below. The current
    // members serve as defaults for missing values.
    cdStartTime = BaseProfile::ResolveValue<int64_t>(CoolDownKey(), cdStartTime);
    m_remainingDuration = BaseProfile::ResolveValue<int32_t>(DurationKey(), m_remainingDuration);
    m_remainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // A running item is left out, or every update would refill it. A stopped one gets the full
    // time back, even if some was left.
    if (!m_active && !TimeManager::OnCoolDown(cdStartTime, Cooldawn)) ResetDuration();
}

void GameItemPowerUp::OnBuy() {
    // Puts the start one full cool-down into the past, so a purchase also ends a rest in progress:
    // with 600 s the start lies 600 s ago.
    cdStartTime = TimeManager::Now() - Cooldawn * TimeManager::TicksPerSecond;
    ResetDuration();
    Store();
}

void GameItemPowerUp::OnCreate() { ListenToShop(); }

void GameItemPowerUp::Activate() {
    // Keeps the item from entering the active list twice.
    if (m_active) return;
    ListenToShop();
    m_active = true;
    StuffManager::ActivePowerUps.push_back(this);
}

void GameItemPowerUp::Deactivate() {
    if (!m_active) return;
    // The rest starts at any stop, also one with running time left, and Store keeps both values.
    cdStartTime = TimeManager::Now();
    Store();
    m_active = false;
    std::erase(StuffManager::ActivePowerUps, this);
}

void GameItemPowerUp::PhysicsStep() {
    // Returning before the tick timer is touched makes a pause hold the countdown exactly where it
    // was.
    if (!m_active || m_paused) return;
    remainingUpdateCD -= engine::Time::DeltaTime();
    if (remainingUpdateCD > 0) return;
    remainingUpdateCD = updateCD;
    // A 60 s run takes 20 ticks. One of 61 s ends at -2 after 21, which is why the end is tested
    // as zero or less.
    m_remainingDuration -= static_cast<int>(updateCD);
    BaseProfile::StoreValue(static_cast<int32_t>(m_remainingDuration), DurationKey());
    if (m_remainingDuration <= 0) Deactivate();
}

// ---------------------------------------------------------------- the body swap

bool GameItemPlayerChanger::RoomForNewBody() const {
    auto* manager = PlayerManager::Instance.TryGet();
    Player* player = manager ? manager->Player.TryGet() : nullptr;
    Player* hero = manager ? manager->DefaulPlayer() : nullptr;
    if (!player || !hero || player->Dead) return false;
    const auto* driver = hero->Owner().Get<AnimationController>();
    // The mask comes from the default hero even while another body plays. Without his controller
    // every layer counts as a wall.
    const engine::LayerMask walls = driver ? driver->obstaclesLayerMask : engine::LayerMask::Everything();
    const engine::SceneObject& body = player->Owner();
    // Lifted slightly so that the rays do not start at floor level.
    const engine::Vec3 p = body.Position() + body.Up() * 0.05f;
    engine::RaycastHit hit;
    auto blocked = [&](engine::Vec3 from, engine::Vec3 dir, float length) {
        return engine::Physics::Raycast(from, dir, hit, length, walls, engine::QueryTriggers::Ignore);
    };
    // The side and forward rays start one unit to the left of the body and one unit behind it, and
    // run towards it: a length of 1 ends at its middle, 2 reaches one unit past it.
    return !blocked(p - body.Right(), body.Right(), ModelSizeVector.x) && !blocked(p, body.Up(), ModelSizeVector.y) &&
           !blocked(p - body.Forward(), body.Forward(), ModelSizeVector.z);
}

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (RemainingDuration() <= 0 && TimeManager::OnCoolDown(cdStartTime, Cooldawn)) return false;
    // The room matters only for the swap, which a running changer has already made.
    if (isActive()) return true;
    return RoomForNewBody();
}

void GameItemPlayerChanger::Activate() {
    if (isActive()) return;
    GameItemPowerUp::Activate();
    // A copy, because each Deactivate erases from the active list during the loop. The other
    // changers reset the player as they end, so the switch to the new body has to come after them.
    const auto running = StuffManager::ActivePowerUps;
    for (auto* other : running)
        if (other != this)
            if (auto* changer = dynamic_cast<GameItemPlayerChanger*>(other)) changer->Deactivate();
    if (auto* manager = PlayerManager::Instance.TryGet(); manager && NewPlayerPrefab)
        manager->SwitchPlayer(NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate() {
    if (!isActive()) return;
    GameItemPowerUp::Deactivate();
    if (auto* manager = PlayerManager::Instance.TryGet()) manager->ResetPlayer();
}

bool GameItemPlayerChanger::SameParametrWithOther(const std::vector<std::any>& parameters) const {
    if (parameters.empty()) return false;
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // such parameters count as no match.
    const auto* prefab = std::any_cast<engine::Template>(&parameters.front());
    return prefab && *prefab == NewPlayerPrefab;
}

}  // namespace Game::Items
