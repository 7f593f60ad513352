#include "game/player/player_die_manager.h"
#include "game/missions/game_event_manager.h"

#include <limits>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/factions.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/npc/entity_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/helpful_ads.h"
#include "game/traffic/traffic_manager.h"

namespace Game {

namespace {
engine::Ref<PlayerDieManager> g_instance;
const engine::Template kNoRagdoll;

Player* CurrentPlayer() {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager ? manager->Player.TryGet() : nullptr;
}

/// Where the body lies: the ragdoll has it while he is down.
engine::Vec3 BodyPosition(const Player& player) {
    if (const auto* hips = player.GetRagdollHips()) return hips->Position();
    return player.Owner().Position();
}

/// The police and their friends forget him; the cars already on his trail turn back.
void ForgetThePlayer() {
    if (auto* factions = FactionsManager::TryInstance()) {
        factions->ChangePlayerRelations(Faction::Police, Relations::Neutral);
        factions->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    }
    if (auto* traffic = Traffic::TrafficManager::TryInstance()) traffic->CalmDownCops();
}
}  // namespace

PlayerDieManager* PlayerDieManager::Instance() {
    if (!g_instance) {
        if (auto* e = engine::Engine::TryCurrent()) g_instance = e->FindObjectOfType<PlayerDieManager>();
    }
    return g_instance.TryGet();
}

void PlayerDieManager::OnCreate() { g_instance = this; }

void PlayerDieManager::OnDestroy() {
    AllowQuestions();  // a scene left mid-screen must not keep the menu's questions back
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

void PlayerDieManager::AllowQuestions() {
    if (!std::exchange(m_holdingQuestions, false)) return;
    UI::UniversalYesNoPanel::CanShow = true;
}

void PlayerDieManager::PayRessurectCost(bool watched) {
    if (!watched) AdsManager::ShowFullscreenAd();
}

const engine::Template& PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    for (const auto& c : RagdolChangers)
        if (c.LastHitDamageType == lastDamageType) return c.ChangedRagdoll;
    return kNoRagdoll;
}

void PlayerDieManager::ResetPanel() {
    m_blackAlpha = 0;
    m_message.clear();
    ShowScreen();
}

void PlayerDieManager::ShowScreen() {
    if (auto* black = Links.BlackScreen.TryGet()) black->Color = engine::Vec4{0, 0, 0, m_blackAlpha};
    if (auto* text = Links.DeadMessageText.TryGet()) text->SetText(m_message);
}

void PlayerDieManager::OnPlayerDie() {
    if (deadEventTriggered) return;
    deadEventTriggered = true;
    ResetPanel();
    PlayerDiedEvent.Raise(engine::Time::GameTime());
    if (auto* interactions = PlayerInteractionsManager::Instance.TryGet())
        interactions->SwitchInOutVehicleButtons(false, false, false);
    ForgetThePlayer();
    ++m_deaths;
    if (m_PlayerDieCoroutine) {
        m_defaultRunning = false;
        StartRoutine(m_PlayerDieCoroutine());
    } else {
        m_defaultRunning = true;
        StartRoutine(DefaultDeathRoutine());
    }
}

DethType PlayerDieManager::DeathKind(bool inCar, DamageType lastDamage) {
    if (inCar) return DethType::CarAccident;
    switch (lastDamage) {
        case DamageType::Water:
            return DethType::Drowing;
        case DamageType::Explosion:
            return DethType::Explosion;
        case DamageType::Collision:
            return DethType::Falling;
        case DamageType::Bullet:
            return DethType::Shooting;
        default:
            return DethType::None;
    }
}

engine::Routine PlayerDieManager::DefaultDeathRoutine() {
    const uint64_t death = m_deaths;
    auto* menu = Links.MenuManager.TryGet();
    // A death during the last one's fade-out finds the death panel still open: the panel before it comes back.
    if (!m_panelOpen) m_panelBeforeDeath = menu ? menu->GetCurrentPanel() : nullptr;
    if (menu) menu->OpenPanel(Links.DeadPanel.TryGet());
    m_panelOpen = true;
    while (m_blackAlpha < BlackScreenLevel) {
        m_blackAlpha += FadeSpeed;
        ShowScreen();
        co_await engine::FrameEnd();
    }
    // Behind the black screen: questions wait for the message, so the offer comes once it is gone.
    UI::UniversalYesNoPanel::CanShow = false;
    m_holdingQuestions = true;
    GlobalComponent::HelpfulAds::HelpfullAdsManager::Offer(GlobalComponent::HelpfulAds::HelpfullAdsType::Ressurect,
                                                           &PlayerDieManager::PayRessurectCost);
    // He wakes to a quiet street. The street is emptied once he is up and away: a car he died in may still hold
    // him mid-jump, and must not go back to its pool with him inside.
    const Player* body = CurrentPlayer();
    const engine::Vec3 lying = body ? BodyPosition(*body) : engine::Vec3{0};
    RessurectPlayer();
    if (body) EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(lying, ClearAroundRadius);
    for (char c : DeadMessage) {
        m_message.push_back(c);
        ShowScreen();
        co_await engine::RealSeconds(TextTypingDelay);
    }
    co_await engine::RealSeconds(WaitingTime);
    while (!m_message.empty()) {
        m_message.pop_back();
        ShowScreen();
        co_await engine::RealSeconds(TextTypingDelay * 0.5f);
    }
    AllowQuestions();
    deadEventTriggered = false;
    // A death from here on starts its own screen: this one gives way, or the two fades would hold each other up
    // for good and he would never come back.
    while (m_blackAlpha > 0 && death == m_deaths) {
        m_blackAlpha = std::max(0.0f, m_blackAlpha - 2 * FadeSpeed);
        ShowScreen();
        co_await engine::FrameEnd();
    }
    if (death == m_deaths) {
        m_panelOpen = false;
        if (menu && Links.MenuManager) menu->OpenPanel(m_panelBeforeDeath.TryGet());
    }
    co_await engine::Seconds(DeadEventDelay);

    auto* player = CurrentPlayer();
    const DethType kind = DeathKind(dieInCar, player ? player->LastDamageType : DamageType::Instant);
    dieInCar = false;
    PlayerDeadEvent.Raise(kind);
    if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance()) quests->Event().PlayerDeadEvent(kind);
    m_defaultRunning = false;
    // A death while the guard was still up started nothing: take it up now rather than leave him dead.
    if (player && player->Dead) OnPlayerDie();
}

engine::SceneObject* PlayerDieManager::ResurrectionPlace(const Player& player) const {
    if (player.LastDamageType == DamageType::Water && !Ports.empty()) {
        engine::SceneObject* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const auto& port : Ports) {
            auto* p = port.TryGet();
            if (!p) continue;
            const float d = engine::Distance(p->Position(), player.Owner().Position());
            if (d < best) {
                best = d;
                nearest = p;
            }
        }
        return nearest;
    }
    const auto* killer = player.LastHitOwner.TryGet();
    if (killer && killer->Faction == Faction::Police) return PoliceRessurectPoint.TryGet();
    return HospitalRessurectPoint.TryGet();
}

void PlayerDieManager::RessurectPlayer() {
    auto* player = CurrentPlayer();
    if (!player) return;
    player->Resurrect();
    const bool lost = player->LastDamageType == DamageType::Water ||
                      (player->LastHitOwner && player->LastHitOwner->Faction == Faction::Police);
    if (lost && LostWeaponAfterDead) player->LostCurrentWeapon();
    if (auto* place = ResurrectionPlace(*player)) player->Teleport(place->Position(), place->Rotation());
    PlayerResurrectEvent.Raise(engine::Time::GameTime());
}

}  // namespace Game
