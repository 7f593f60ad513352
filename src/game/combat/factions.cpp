/*
 * Keeps how factions stand to each other and to the player, and turns crimes into a wanted level.
 * Relation answers for a pair: fixed rules first, then the player's numeric records or the list of
 * NPC pairs, both of which gain a neutral entry when asked about something unlisted. An attack on
 * a friend of the police lowers the police value and that of the police's friends; SlowUpdate
 * raises them again after a quiet spell. Changes to the police value also redraw the sliders.
 */
#include "game/combat/factions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "game/core/base_profile.h"
#include "game/core/pool_manager.h"
#include "game/player/hit_entity.h"

namespace Game {

namespace {
FactionsManager*& Registered() {
    static FactionsManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        // Set before registering, so that a callback that comes back in here cannot register a
        // second time.
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}

bool Ignored(const std::vector<Faction>& list, Faction f) {
    return std::find(list.begin(), list.end(), f) != list.end();
}
}  // namespace

// ---------------------------------------------------------------- records

Relations PlayerRelations::CurrentRelations() const {
    // Both thresholds are inclusive, so a value set through AnchorOf reads back as the relation it
    // came from; from a threshold, the smallest step towards zero already makes it neutral.
    if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
    if (RelationValue >= FriendlyRelationsTreshold) return Relations::Friendly;
    return Relations::Neutral;
}

bool PlayerRelations::AnchorOf(Relations r, float& value) {
    switch (r) {
        case Relations::Friendly:
            value = FriendlyRelationsTreshold;
            return true;
        case Relations::Neutral:
            value = 0;
            return true;
        case Relations::Hostile:
            value = HostileRelationsTreshold;
            return true;
    }
    return false;
}

void PlayerRelations::SetCurrentRelations(Relations r) { AnchorOf(r, RelationValue); }

// ---------------------------------------------------------------- the manager

FactionsManager* FactionsManager::TryInstance() { return Registered(); }

FactionsManager& FactionsManager::Instance() {
    if (!Registered()) throw std::runtime_error("FactionsManager is not initialized");
    return *Registered();
}

Relations FactionsManager::GetRelations(Faction entity, Faction target) {
    if (FactionsManager* m = TryInstance()) return m->Relation(entity, target);
    // Without a manager only the fixed rules hold, so the player is neutral to every other
    // faction.
    if (entity == Faction::NoneFaction || target == Faction::NoneFaction) return Relations::Neutral;
    return entity == target ? Relations::Friendly : Relations::Neutral;
}

void FactionsManager::OnCreate() { Registered() = this; }

void FactionsManager::OnStart() {
    // After the authored lists and sliders are in place.
    if (auto* sub = CopRelationSubSlider.TryGet()) sub->SetRange(0, MaxSubValue), sub->SetValueWithoutNotify(0);
    if (auto* stars = CopRelationSlider.TryGet()) stars->SetRange(0, MaxStars), stars->SetValueWithoutNotify(0);
    LoadPlayerRelations();
}

void FactionsManager::OnDestroy() {
    // A newer manager may have registered since, so only this one's own entry is cleared.
    if (Registered() == this) Registered() = nullptr;
}

void FactionsManager::PhysicsStep() {
    const double now = engine::Time::GameTime();
    if (now < m_nextSlowUpdate) return;
    // Counted from now rather than from the missed time, so a long pause leads to one update, not
    // a burst.
    m_nextSlowUpdate = now + SlowUpdatePeriod;
    SlowUpdate();
}

Relations FactionsManager::Relation(Faction entity, Faction target) {
    if (entity == Faction::NoneFaction || target == Faction::NoneFaction) return Relations::Neutral;
    // Tested before the player branches, so the player against itself is friendly and leaves no
    // record.
    if (entity == target) return Relations::Friendly;
    if (entity == Faction::Player) return GetPlayerRelations(target);
    if (target == Faction::Player) return GetPlayerRelations(entity);
    return GetNpcRelations(entity, target);
}

// Unknown factions start at 0. The returned reference points into the vector and may dangle once
// another lookup adds a record, so use it at once.
PlayerRelations& FactionsManager::Record(Faction faction) {
    for (auto& r : playerRelationsList)
        if (r.NpcFaction == faction) return r;
    playerRelationsList.push_back({faction, 0});
    return playerRelationsList.back();
}

Relations FactionsManager::GetPlayerRelations(Faction faction) { return Record(faction).CurrentRelations(); }

float FactionsManager::GetPlayerRelationsValue(Faction faction) { return Record(faction).RelationValue; }

Relations FactionsManager::GetNpcRelations(Faction first, Faction second) {
    for (const auto& row : NpcRelationsList) {
        const bool match = (row.FirstFaction == first && row.SecondFaction == second) ||
                           (row.FirstFaction == second && row.SecondFaction == first);
        if (match) return row.TheirRelations;
    }
    NpcRelationsList.push_back({first, second, Relations::Neutral});
    return Relations::Neutral;
}

void FactionsManager::ChangePlayerRelations(Faction faction, float amount) {
    Record(faction).RelationValue += amount;
    if (faction == Faction::Police) ShowWanted();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations relation) {
    float anchor = 0;
    if (!PlayerRelations::AnchorOf(relation, anchor)) return;
    Record(faction).RelationValue = anchor;
    if (faction == Faction::Police) ShowWanted();
}

template <class F>
void FactionsManager::ForFriendsOf(Faction root, F&& change) {
    // The rows may grow while friends change (a lookup adds unlisted pairs): walk by index over what is there now.
    const size_t rows = NpcRelationsList.size();
    for (size_t i = 0; i < rows; ++i) {
        const NpcRelations row = NpcRelationsList[i];
        // A row that pairs a faction with itself is skipped: CommitedACrime has already changed
        // the police, and such a row would count the crime twice.
        if (row.TheirRelations != Relations::Friendly || row.FirstFaction == row.SecondFaction) continue;
        Faction other = Faction::NoneFaction;
        if (row.FirstFaction == root)
            other = row.SecondFaction;
        else if (row.SecondFaction == root)
            other = row.FirstFaction;
        if (other == Faction::NoneFaction) continue;
        change(other);
    }
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction root, float amount) {
    ForFriendsOf(root, [&](Faction f) { ChangePlayerRelations(f, amount); });
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction root, Relations relation) {
    ForFriendsOf(root, [&](Faction f) { ChangePlayerRelations(f, relation); });
}

void FactionsManager::CommitedACrime() {
    // Once the police are hostile, further crimes cost no more standing, but each one still
    // restarts the waiting time below.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangePlayerRelations(Faction::Police, -1.0f);
        ChangeFriendlyFactionsRelation(Faction::Police, -1.0f);
    }
    lastCrimeTime = engine::Time::GameTime();
}

void FactionsManager::PlayerAttackHuman(HitEntity& victim) {
    // A victim is charged once, however many hits it takes, until its body goes back to the pool.
    for (auto& v : victimsList)
        if (v.TryGet() == &victim) return;
    // This lookup bypasses Relation's same-faction answer, so police victims count only through a
    // row that pairs the police with themselves as friendly.
    if (GetNpcRelations(victim.Faction, Faction::Police) != Relations::Friendly) return;
    victimsList.emplace_back(&victim);
    CommitedACrime();
    // A pooled body that comes back as someone else may be charged again.
    engine::Ref<HitEntity> charged(&victim);
    if (auto* pool = GlobalComponent::PoolManager::TryInstance())
        pool->AddBeforeReturnEvent(&victim.Owner(), *this, [this, charged](engine::SceneObject&) {
            std::erase_if(victimsList, [&](const engine::Ref<HitEntity>& v) { return v == charged; });
        });
}

void FactionsManager::SlowUpdate() {
    if (engine::Time::GameTime() <= lastCrimeTime + PolliceAttentionTime) return;
    // The police value alone decides: once it reaches 0 the friends stop recovering too, even if
    // their own values are still negative.
    if (GetPlayerRelationsValue(Faction::Police) >= 0) return;
    ChangePlayerRelations(Faction::Police, PoliceRelationWarmingValue);
    ChangeFriendlyFactionsRelation(Faction::Police, PoliceRelationWarmingValue);
}

float FactionsManager::StarsFor(float policeValue) {
    // A positive standing (a reward, the metro) is no wanted level.
    if (policeValue > 0) return 0;
    // Only full stars count: with a weight of 2 per star, a value of -5 gives 2.5 and shows 2.
    return std::trunc(-policeValue / PlayerRelations::OneStarWeight);
}

void FactionsManager::ShowWanted() {
    const float value = Record(Faction::Police).RelationValue;
    // The sub slider gets the whole shortfall as a positive number: -5 is passed as 5.
    if (auto* sub = CopRelationSubSlider.TryGet()) sub->SetValue(value > 0 ? 0 : -value);
    if (auto* stars = CopRelationSlider.TryGet()) stars->SetValue(StarsFor(value));
}

void FactionsManager::LoadPlayerRelations() {
    const auto factions = BaseProfile::ResolveArray<int32_t>(PlayerRelationsFactionsArrayName);
    // With nothing stored the list stays as authored; otherwise the stored records replace it
    // before the defaults fill the gaps.
    if (factions && !factions->empty()) {
        const auto values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
        playerRelationsList.clear();
        for (size_t i = 0; i < factions->size(); ++i) {
            const auto f = static_cast<Faction>((*factions)[i]);
            // Stored data may be short or torn: a faction without its value is left out.
            if (Ignored(ignoredFactionsToSave, f) || !values || i >= values->size()) continue;
            // If factions 2 and 5 are stored with the single value 1.5 and neither is ignored, 2
            // gets a record and 5 is left to the defaults.
            playerRelationsList.push_back({f, (*values)[i]});
        }
    }
    for (const auto& d : PlayerDefaultRelations) {
        const bool present = std::any_of(playerRelationsList.begin(), playerRelationsList.end(),
                                         [&](const PlayerRelations& r) { return r.NpcFaction == d.NpcFaction; });
        if (!present) playerRelationsList.push_back(d);
    }
}

void FactionsManager::SavePlayerRelations() const {
    std::vector<int32_t> factions;
    std::vector<float> values;
    for (const auto& r : playerRelationsList) {
        // Skipping drops both the faction and its value, since loading pairs the two arrays by
        // index.
        if (Ignored(ignoredFactionsToSave, r.NpcFaction)) continue;
        factions.push_back(static_cast<int32_t>(r.NpcFaction));
        values.push_back(r.RelationValue);
    }
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::ClearPlayerRelations() {
    // Only the stored arrays are cleared; the records in memory stay, and a later save writes them
    // out again.
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace Game
