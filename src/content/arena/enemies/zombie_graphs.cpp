#include "content/arena/enemies/zombie_graphs.h"

#include <array>
#include <vector>

#include "engine/core/engine.h"
#include "game/npc/arena/behaviour_graph_builder.h"
#include "game/npc/arena/npc_actions.h"
#include "game/npc/arena/npc_decisions.h"

namespace Content::Arena::Enemies {

namespace NPC = Brekko::AI::NPC;
using Builder = Game::BehaviourGraphBuilder<NPC::NPCBehaviourGraph, NPC::NPCBehaviourState>;

namespace {

constexpr float kKeepMargin = 0.5f;   ///< m past the reach at which an attack goes on
constexpr float kFacing = 30;         ///< degrees: turned far enough to strike
constexpr float kKeepFacing = 70;     ///< degrees: a strike goes on while the hero is this far round
constexpr float kLosesInterest = 60;  ///< m beyond which a zombie stands and sways
constexpr float kBomberReach = 2.2f;  ///< m at which a bomber bursts

/// m between the bodies' middles at which a kind strikes: its hands on the hero.
float Reach(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::Runner:
            return 1.15f;
        case ZombieKind::Brute:
            return 1.5f;
        case ZombieKind::Walker:
        case ZombieKind::Bomber:
            break;
    }
    return 1.25f;
}

/// Every asset the graphs share, so that a new run can forget what the last one cached.
std::vector<std::shared_ptr<engine::ConfigAsset>>& Assets() {
    static std::vector<std::shared_ptr<engine::ConfigAsset>> assets;
    static const bool registered = [] {
        engine::Engine::RegisterStaticReset([] {
            for (const auto& a : Assets()) a->OnLoad();
        });
        return true;
    }();
    (void)registered;
    return assets;
}

template <class T>
std::shared_ptr<T> Asset(std::shared_ptr<T> asset) {
    asset->OnLoad();
    Assets().push_back(asset);
    return asset;
}

std::shared_ptr<NPC::NearPlayerDistanceDecision> Near(float range) {
    auto d = Asset(std::make_shared<NPC::NearPlayerDistanceDecision>());
    d->m_Range = range;
    return d;
}

std::shared_ptr<NPC::NearPlayerRotationDecision> Facing(float degrees) {
    auto d = Asset(std::make_shared<NPC::NearPlayerRotationDecision>());
    d->m_ViewingAngle = degrees;
    return d;
}

/// Follow (start) -> Turn within reach -> Attack once facing; back through the false ports when the hero gets
/// away or round. Far off, a zombie loses interest and waits.
std::shared_ptr<NPC::NPCBehaviourGraph> Chaser(ZombieKind kind) {
    auto move = Asset(std::make_shared<NPC::NPCMoveToPlayerAction>());
    auto turn = Asset(std::make_shared<NPC::NPCRotateToPlayerAction>());
    auto strike = Asset(std::make_shared<NPC::NPCAttackPlayerAction>());
    auto wander = Asset(std::make_shared<NPC::NPCWanderAction>());
    strike->AttackIndex = 0;
    auto near = Near(Reach(kind));
    auto stillNear = Near(Reach(kind) + kKeepMargin);
    auto inSight = Near(kLosesInterest);

    Builder b("Zombie");
    auto& following = b.State("Follow", {move});
    auto& turning = b.State("Turn", {turn});
    auto& attacking = b.State("Attack", {strike});
    auto& waiting = b.State("Wander", {wander});
    b.Start(following);
    b.When(following, {near}).Then(turning);
    b.When(following, {inSight}).Else(waiting);
    b.When(turning, {near}).Else(following);
    b.When(turning, {Facing(kFacing)}).Then(attacking);
    b.When(attacking, {stillNear, Facing(kKeepFacing)}).Else(following);
    b.When(waiting, {inSight}).Then(following);
    return b.Build();
}

/// Follow (start) -> Dead beside the hero. A pooled bomber comes back in Dead, which leads straight out.
std::shared_ptr<NPC::NPCBehaviourGraph> Bomber() {
    auto move = Asset(std::make_shared<NPC::NPCMoveToPlayerAction>());
    auto burst = Asset(std::make_shared<NPC::NPCDeadAction>());
    Builder b("Bomber");
    auto& following = b.State("Follow", {move});
    auto& dead = b.State("Dead", {burst});
    b.Start(following);
    b.When(following, {Near(kBomberReach)}).Then(dead);
    b.When(dead, {}).Then(following);
    return b.Build();
}

}  // namespace

std::shared_ptr<NPC::NPCBehaviourGraph> ZombieGraph(ZombieKind kind) {
    static const auto graphs = [] {
        std::array<std::shared_ptr<NPC::NPCBehaviourGraph>, kZombieKinds> g;
        for (int k = 0; k < kZombieKinds; ++k)
            g[size_t(k)] = ZombieKind(k) == ZombieKind::Bomber ? Bomber() : Chaser(ZombieKind(k));
        return g;
    }();
    return graphs[size_t(kind)];
}

}  // namespace Content::Arena::Enemies
