#pragma once
// Fighting as a player does: the view turned onto a target by dragging the look pad, closing in on foot, and the
// fire key held while the sight's auto-aim holds him.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/combat/factions.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/items/item_kinds.h"
#include "game/missions/qwest_screens.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/ragdoll_status.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/animation_controller.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/shop/ammo_counter.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/vehicle_status.h"
#include "quest_play.h"
#include "quest_route.h"

namespace quests {

using Game::HitEntity;

/// Which living people a fight is after.
using TargetFilter = std::function<bool(const HitEntity&)>;

/// What dealt the hero's last hit: its kind and damage, and whose it was and how far off, when anyone's.
inline std::string LastHit(const HitEntity& hero) {
    static constexpr const char* kKinds[] = {"instant", "melee", "bullet", "explosion", "water", "collision", "energy"};
    const auto kind = static_cast<size_t>(hero.LastDamageType);
    std::string line =
        fmt::format("last hit {} {:.0f}", kind < std::size(kKinds) ? kKinds[kind] : "?", hero.LastDamage);
    if (const HitEntity* owner = hero.LastHitOwner.TryGet())
        line += fmt::format(" by {} {:.0f} m off", owner->Owner().Name(),
                            glm::length(owner->Owner().Position() - hero.Owner().Position()));
    return line;
}

/// What hurt the hero lately, for the log of his death: each kind of damage and whoever dealt it, added up, with
/// how far off the dealer stood at the last of his hits and whether a wall stood between.
class HurtLog {
public:
    void Hit(float damage, Game::DamageType type, const HitEntity* owner, const Vec3& at, bool ragdoll = false) {
        const double now = engine::Time::GameTime();
        std::erase_if(m_hits, [&](const Entry& e) { return now - e.time > kSeconds; });
        std::string who = "nobody";
        if (owner) {
            const Vec3 from = owner->Owner().Position();
            who = fmt::format("{} {:.0f} m{}", owner->Owner().Name(), FlatDistance(from, at),
                              Walled(from, at) ? " behind a wall" : "");
        }
        if (ragdoll) who += " on his ragdoll";
        m_hits.push_back({now, damage, type, std::move(who)});
    }
    /// True the first time a body is named: its hits are then followed.
    bool Follow(const void* body) { return m_followed.insert(body).second; }
    std::string Summary() const {
        std::map<std::pair<int, std::string>, float> total;
        for (const Entry& e : m_hits) total[{static_cast<int>(e.type), e.who.substr(0, e.who.find(' '))}] += e.damage;
        std::string out;
        for (const auto& [key, damage] : total) {
            // The dealer's last hit of that kind tells where he stood.
            const auto last = std::find_if(m_hits.rbegin(), m_hits.rend(), [&](const Entry& e) {
                return static_cast<int>(e.type) == key.first && e.who.starts_with(key.second);
            });
            out +=
                fmt::format("{}{} {:.0f} from {}", out.empty() ? "" : ", ", kTypeNames[key.first], damage, last->who);
        }
        return out.empty() ? "nothing" : out;
    }
    void Clear() { m_hits.clear(); }

    static bool Walled(const Vec3& a, const Vec3& b) {
        namespace L = Game::GameLayers;
        static const engine::LayerMask kWalls = engine::LayerMask::Of(L::Default) | engine::LayerMask::Of(L::Terrain) |
                                                engine::LayerMask::Of(L::SimpleStaticObject) |
                                                engine::LayerMask::Of(L::ComplexStaticObject);
        const Vec3 from = a + Vec3{0, 1.4f, 0}, to = b + Vec3{0, 1.4f, 0};
        engine::RaycastHit hit;
        return engine::Physics::Raycast(from, engine::Normalized(to - from), hit, glm::length(to - from), kWalls,
                                        engine::QueryTriggers::Ignore);
    }

private:
    static constexpr double kSeconds = 20;  ///< s of hits kept before a death
    static constexpr const char* kTypeNames[] = {"instant", "blows",  "bullets", "explosions",
                                                 "water",   "knocks", "energy"};
    struct Entry {
        double time;
        float damage;
        Game::DamageType type;
        std::string who;
    };
    std::vector<Entry> m_hits;
    std::set<const void*> m_followed;
};

/// The fight's log names each death of the hero, where he fell, who was at him (how far, and whether a wall stood
/// between) and what hurt him in the last seconds. A game started again has a new death screen, which is watched
/// in turn.
inline void WatchDeaths(Play& p) {
    static constexpr int kFoesNamed = 6;
    static const void* watched = nullptr;
    static HurtLog hurt;
    auto* deaths = Game::PlayerDieManager::Instance();
    if (!deaths || deaths == watched) return;
    watched = deaths;
    hurt.Clear();
    Game::Player& player = Hero(p);
    player.DamageEvent.AddUnowned([&player](float damage, engine::Ref<HitEntity> owner) {
        hurt.Hit(damage, player.LastDamageType, owner.TryGet(), player.Owner().Position());
    });
    // Knocked down, his ragdoll takes the hits and hands them on to his health without a hit of his own.
    auto ragdollStatus = [&player]() -> Game::RagdollStatus* {
        auto* body = player.CurrentRagdoll();
        return body ? body->GetInChildren<Game::RagdollStatus>(true) : nullptr;
    };
    player.OnRagdoll.AddUnowned([ragdollStatus](engine::Ref<Game::RagdollWakeUper>) {
        Game::RagdollStatus* status = ragdollStatus();
        if (!status || !hurt.Follow(status)) return;
        status->DamageEvent.AddUnowned([ragdollStatus, status](float damage, engine::Ref<HitEntity> owner) {
            // A pooled ragdoll may lie under somebody else by now.
            if (ragdollStatus() == status)
                hurt.Hit(damage, status->LastDamageType, owner.TryGet(), status->Owner().Position(), true);
        });
    });
    deaths->PlayerDiedEvent.AddUnowned([&p](double) {
        const engine::SceneObject& hero = Hero(p).Owner();
        const Vec3 at = hero.Position();
        std::string foes;
        int count = 0;
        for (auto* brain : p.Engine().FindObjectsOfType<Game::SmartHumanoidController>()) {
            const HitEntity* target = brain->IsInited() ? brain->EnemyTarget() : nullptr;
            if (!target || target->Faction != Game::Faction::Player) continue;
            const engine::SceneObject* npc = brain->Owner().Parent();
            if (!npc) continue;
            if (++count <= kFoesNamed)
                foes += fmt::format("{}{} {:.0f} m{}", foes.empty() ? "" : ", ", npc->Name(),
                                    glm::length(npc->Position() - at),
                                    HurtLog::Walled(npc->Position(), at) ? " behind a wall" : "");
        }
        std::fprintf(stderr, "Fight: he died at (%.0f, %.0f) at %.0f s; %d at him%s%s; %s; hurt by %s\n", at.x, at.z,
                     engine::Time::GameTime(), count, count ? ": " : "", foes.c_str(), LastHit(Hero(p)).c_str(),
                     hurt.Summary().c_str());
        hurt.Clear();
    });
}

/// Whether one stands at a post of the quests' crews, which hold their people under the scene's "QuestCrews".
inline bool InAQuestCrew(const HitEntity& e) {
    for (const engine::SceneObject* at = &e.Owner(); at; at = at->Parent())
        if (at->Name() == "QuestCrews") return true;
    return false;
}

class Gunner {
public:
    Gunner(Play& p, Route& route) : m_play(p), m_route(route) { WatchDeaths(p); }

    static constexpr float kFiringRange = 25.0f;  ///< m from which he opens fire
    static constexpr float kSearchRange = 90.0f;  ///< m round him where targets are looked for

    /// The nearest living target round `at` that `fits`, or null: people on foot, not vehicles or their drivers,
    /// whom the car's body shields from the sight.
    HitEntity* Nearest(const Vec3& at, float within, const TargetFilter& fits) const {
        HitEntity* best = nullptr;
        float nearest = within;
        for (auto* entity : m_play.Engine().FindObjectsOfType<HitEntity>()) {
            if (entity->IsDead() || !entity->Owner().ActiveInHierarchy() || !fits(*entity)) continue;
            // A hazard or a prop takes hits too, but stands for no side.
            if (entity->Faction == Game::Faction::Player || entity->Faction == Game::Faction::NoneFaction) continue;
            if (!OnFoot(*entity) || !WholeBody(*entity)) continue;
            const float d = FlatDistance(entity->Owner().Position(), at);
            if (d < nearest) best = entity, nearest = d;
        }
        return best;
    }

    /// Takes the next weapon by its button's key until a gun is in hand, if he owns one; true when armed.
    bool Arm() {
        for (int presses = 0; presses < kMostWeapons && !Armed(); ++presses) {
            m_play.Press(Key::Z);
            m_play.Frames(3);
        }
        return Armed();
    }

    /// Takes the next weapon by its button's key until his hands are free of a gun, unless a job holds his set;
    /// true when they are.
    bool Disarm() {
        auto* weapons = Hero(m_play).Owner().Get<Game::WeaponController>();
        if (!weapons || weapons->WeaponSet.Locked) return false;
        for (int presses = 0; presses < kMostWeapons && Armed(); ++presses) {
            m_play.Press(Key::Z);
            m_play.Frames(3);
        }
        return !Armed();
    }

    /// An emptied gun is loaded as a player loads it, by a press of the fire key: the press starts its reload.
    /// Released after a last shot, the key is not held again while the target is out of sight, and an empty
    /// gun would stay empty.
    void Reload() {
        const Game::RangedWeapon* gun = Gun();
        if (!gun || gun->IsRecharging || gun->AmmoInCartridgeCount() > 0 || gun->Reserve() <= 0) return;
        m_play.HoldUntil(Key::F, kReloadPress, [&] { return !Gun() || Gun()->IsRecharging; });
    }

    /// Closes in on the target and fires at it until it falls, `done` holds or `seconds` pass. A target that
    /// stays behind a wall after he has closed in, or keeps running, is left: false, and `Left()` says so.
    bool Kill(HitEntity& target, double seconds, const std::function<bool()>& done = {}) {
        engine::Ref<HitEntity> held = target;
        const std::string name = target.Owner().Name();
        // One who falls goes back to his pool a while later, where he stands alive again, waiting.
        auto over = [&] { return !held || held->IsDead() || !held->Owner().ActiveInHierarchy() || (done && done()); };
        const double started = engine::Time::GameTime(), until = started + seconds;
        m_left = false;
        const int roundsAtFirst = Rounds();
        const float healthAtFirst = target.Health.Current;
        int blockedLooks = 0, missedAims = 0, chases = 0, backOffs = 0;
        Arm();
        // A panel that holds the game (a death's offer) stops its clock, so the frames bound the fight too.
        const int64_t lastFrame = engine::Time::FrameCount() + static_cast<int64_t>(seconds * m_play.Fps() * 2);
        while (!over() && engine::Time::GameTime() < until && engine::Time::FrameCount() < lastFrame) {
            Reload();
            if (over()) break;
            const Vec3 at = held->Owner().Position();
            // Fists and blades reach no further than an arm; a wall in the way asks for a closer look.
            // So does a sight that keeps sliding off him: a rail or a kerb between the gun and him, below the view.
            const bool closer = blockedLooks > 0 || missedAims > kMissedAims / 2;
            const float range = Armed() ? (closer ? kCloseRange : kFiringRange) : kArmsLength;
            // With a clear view he stops short of the street guns' reach, so that he fires first.
            const float approach = Armed() && !closer ? kKeepOff : range * 0.7f;
            if (FlatDistance(Hero(m_play).Owner().Position(), at) > range) {
                // One who keeps running is left for another.
                if (++chases > kMostChases) {
                    m_left = true;
                    break;
                }
                const double chaseUntil = std::min(until, engine::Time::GameTime() + kChaseSeconds);
                m_route.Walk(at, approach, [&] {
                    return over() || engine::Time::GameTime() > chaseUntil ||
                           FlatDistance(Hero(m_play).Owner().Position(), held->Owner().Position()) < approach;
                });
                continue;
            }
            // Turning and looking take frames, in which the target may fall and go back to its pool.
            TurnTowards(at);
            if (over()) break;
            if (!Armed() || !InSight(*held)) Face(Chest(*held), [&] { return over() || (Armed() && InSight(*held)); });
            if (over()) break;
            // A wall between them asks for a closer look; a sight that slid off him as he moved, another turn.
            if (Armed() && !InView(*held)) {
                if (blockedLooks == 0)
                    std::fprintf(stderr, "Fight: the view on %s is blocked by %s\n", name.c_str(),
                                 WhatHides(*held).c_str());
                if (++blockedLooks > kBlockedLooks) {
                    m_left = true;
                    break;
                }
                // Close by with a wall still between them, he is on its other side: the way to him goes round it,
                // and he walks it until he shows.
                if (FlatDistance(Hero(m_play).Owner().Position(), at) < kCloseRange) {
                    const double roundUntil = std::min(until, engine::Time::GameTime() + kRoundSeconds);
                    m_route.Walk(at, kArmsLength,
                                 [&] { return over() || engine::Time::GameTime() > roundUntil || InView(*held); });
                }
                continue;
            }
            if (Armed() && !InSight(*held)) {
                // The view looks down over his shoulder and cannot tip far enough for one at his elbow: a step
                // back.
                if (FlatDistance(Hero(m_play).Owner().Position(), held->Owner().Position()) < kTooClose) {
                    // One who keeps up with him as he steps back is fought with the fists, as a player would.
                    if (backOffs >= kBackOffsBeforeFists && Disarm()) continue;
                    if (backOffs < kMostBackOffs) {
                        ++backOffs;
                        BackOff(*held, over);
                        continue;
                    }
                }
                if (++missedAims > kMissedAims) {
                    m_left = true;
                    break;
                }
                continue;
            }
            const float before = held->Health.Current;
            const int rounds = Rounds();
            m_play.HoldUntil(Key::F, kBurst, over);
            // A burst that did him no harm from close by went past him, as the view looks over a man at his
            // elbow: a step back, as for one out of the sight.
            if (!over() && Rounds() < rounds && held->Health.Current >= before && backOffs < kMostBackOffs &&
                FlatDistance(Hero(m_play).Owner().Position(), held->Owner().Position()) < kHarmlessClose) {
                ++backOffs;
                BackOff(*held, over);
            }
        }
        const bool dead = !held || held->IsDead(), gone = !dead && !held->Owner().ActiveInHierarchy();
        const float off = dead || gone ? 0.0f : FlatDistance(Hero(m_play).Owner().Position(), held->Owner().Position());
        const std::string his =
            dead || gone ? "" : fmt::format(", his health {:.0f} of {:.0f}", held->Health.Current, healthAtFirst);
        std::fprintf(
            stderr,
            "Fight: %s %s after %.1f s, %.0f m off, %d chases, %d looks at a wall, %d aims slid off, %d rounds "
            "left, health %.0f, police %.1f%s%s\n",
            name.c_str(),
            dead     ? "down"
            : gone   ? (KnockedDown(*held) ? "knocked down" : "gone")
            : m_left ? "left"
                     : "not down",
            engine::Time::GameTime() - started, off, chases, blockedLooks, missedAims, Rounds(), Health(), Police(),
            his.c_str(), Armed() && !dead && !gone && Rounds() == roundsAtFirst ? GunState().c_str() : "");
        // One who stood his ground is seen as the fight left him.
        if (!dead && !gone) m_play.Picture(fmt::format("fight_{}_{}", name, ++pictures));
        // Knocked down, he lies there a while and gets up again: the body on the ground is shot, as it takes his
        // hits for him.
        if (gone && !(done && done()) && engine::Time::GameTime() < until)
            if (HitEntity* body = Body(*held)) return Kill(*body, until - engine::Time::GameTime(), done);
        return dead;
    }
    /// What holds a gun that fired nothing: its rounds, its reload, and whether his hands are free to use it.
    std::string GunState() const {
        const Game::RangedWeapon* gun = Gun();
        if (!gun) return "; no gun in hand";
        const Game::Player& hero = Hero(m_play);
        const auto* body = hero.Owner().Get<Game::AnimationController>();
        return fmt::format(
            "; the gun fired nothing: {} in it, {} carried, reloading {}, in a vehicle {}, fire key {}, "
            "move state {}, body state {}, on the ground {}, flying {}, may shoot {}, to a car {}",
            gun->AmmoInCartridgeCount(), gun->Reserve(), gun->IsRecharging, Interactions().inVehicle,
            engine::ui::LocateControl("Fire").visible ? "shown" : "hidden", static_cast<int>(hero.CurrentMoveState()),
            body ? static_cast<int>(body->CurAnimState()) : -1, body && body->AnimOnGround(),
            body && body->IsSuperFlying(), body && body->CanShootInCurrentState(), hero.MoveToCar);
    }
    /// The ragdoll's own hit entity standing for a person knocked down, or null.
    static HitEntity* Body(const HitEntity& entity) {
        const auto* npc = dynamic_cast<const Game::HumanoidStatusNPC*>(&entity);
        engine::SceneObject* ragdoll = npc ? npc->CurrentRagdoll() : nullptr;
        auto* body = ragdoll ? ragdoll->GetInChildren<Game::RagdollStatus>() : nullptr;
        return body && !body->IsDead() ? body : nullptr;
    }
    /// His standing with the police: below 0 they are after him.
    static float Police() {
        auto* factions = Game::FactionsManager::TryInstance();
        return factions ? factions->GetPlayerRelationsValue(Game::Faction::Police) : 0.0f;
    }
    /// His health now.
    float Health() const { return Hero(m_play).Health.Current; }
    /// Whether a person lies knocked down: his body is a ragdoll for a while, and he stands up again.
    static bool KnockedDown(const HitEntity& entity) {
        const auto* npc = dynamic_cast<const Game::HumanoidStatusNPC*>(&entity);
        return npc && npc->CurrentRagdoll();
    }
    /// Whether the last target was left, for a wall between them or a lead he kept.
    bool Left() const { return m_left; }

    /// Rounds for the gun he carries, bought at the counter by the start as a player tops up before a fight: up
    /// to `wanted`, as far as the money goes. False when he has no gun or could not buy.
    bool Restock(int wanted) {
        auto* counter = m_play.Engine().FindObjectOfType<Game::Shop::AmmoCounter>(true);
        if (!counter || !Arm()) return false;
        const int before = Rounds();
        const int kind = static_cast<int>(Gun()->AmmoType);
        auto here = [&] { return counter->HeroHere(); };
        const Vec3 zone = counter->Owner().Position();
        m_route.To(zone, kAtTheCounter, here);
        m_route.Feet().To(zone, kCounterSteps, kAtTheCounter, here);
        m_route.Feet().Release();
        if (!here() || !m_play.Until(3, [] { return Showing("CounterButton"); })) return false;
        m_play.Tap("CounterButton");
        m_play.Seconds(kCounterTurns);
        auto onShow = [&] { return counter->RoundsOnShow() && counter->RoundsOnShow()->AmmoType == kind; };
        for (int guns = 0; guns < kMostGunsOnShow && !onShow(); ++guns) {
            m_play.Tap("CounterNext");
            m_play.Seconds(kCounterTurns);
        }
        for (int packs = 0; packs < kMostPacks && onShow() && Rounds() < wanted; ++packs) {
            if (!counter->BuyButton || !counter->BuyButton->Interactable()) break;
            ContinueAfterAReward();
            m_play.Tap("CounterBuy");
            m_play.Frames(2);
        }
        ContinueAfterAReward();
        m_play.Tap("CounterLeave");
        m_play.Seconds(1);
        std::fprintf(stderr, "Fight: rounds bought at the counter, %d to %d\n", before, Rounds());
        return Rounds() > before;
    }
    /// A task done at the counter brings its reward panel up over it, at any tap: on with the panel first.
    void ContinueAfterAReward() {
        m_play.Until(5, [&] {
            if (!Q::QwestCompletePanel::Instance().Showing()) return true;
            if (Showing("Continue")) m_play.Tap("Continue");
            m_play.Frames(3);
            return false;
        });
    }
    /// The gun in his hand, if it is one.
    Game::RangedWeapon* Gun() const {
        auto* weapons = Hero(m_play).Owner().Get<Game::WeaponController>();
        return weapons ? dynamic_cast<Game::RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    }
    bool Armed() const { return Gun() != nullptr; }
    /// Rounds of the gun in his hand, in it and carried.
    int Rounds() const {
        const Game::RangedWeapon* gun = Gun();
        return gun ? gun->AmmoCount() : 0;
    }

    /// Turns the view by dragging the look pad until the sight looks at `at` within a few degrees, both across
    /// and up or down.
    bool Face(const Vec3& at, const std::function<bool()>& enough = {}) {
        for (int drags = 0; drags < kMostDrags; ++drags) {
            const Off off = OffSight(at);
            if (off.OnTarget() || (enough && enough())) return true;
            const float dx = std::clamp(off.yaw * m_pixelsPerDegree.x, -kLongestDrag, kLongestDrag);
            const float dy = std::clamp(off.pitch * m_pixelsPerDegree.y, -kLongestDrag, kLongestDrag);
            m_play.Drag(kLookPad, kLookPad + engine::Vec2{dx, dy}, kDragSeconds, kLookFinger);
            m_play.Frames(2);
            // Learns how far a drag turns the view, and which way, on each axis.
            const Off now = OffSight(at);
            Learn(m_pixelsPerDegree.x, dx, off.yaw - now.yaw);
            Learn(m_pixelsPerDegree.y, dy, off.pitch - now.pitch);
        }
        return OffSight(at).OnTarget();
    }

    /// Turns the view a little by the look pad, as a player looks round for someone to fight.
    void LookAround() { m_play.Drag(kLookPad, kLookPad + engine::Vec2{kLookRound, 0}, kDragSeconds, kLookFinger); }

    /// Walks straight away from the target to a few metres off it, for a while.
    void BackOff(const HitEntity& target, const std::function<bool()>& over) {
        const Vec3 from = target.Owner().Position(), at = Hero(m_play).Owner().Position();
        Vec3 away = engine::Flat(at - from);
        away = glm::length(away) > 0.1f ? engine::Normalized(away)
                                        : -engine::Normalized(engine::Flat(Hero(m_play).Owner().Forward()));
        m_route.Feet().To(from + away * kStandOff, kBackOffSeconds, 0.8f, over);
        m_route.Feet().Release();
    }

    /// Turns his body to the target with a short step at it: the camera swings back behind him a second after
    /// the last look, so a body turned away would take the sight off the target mid-burst.
    void TurnTowards(const Vec3& at) {
        const engine::SceneObject& body = Hero(m_play).Owner();
        const Vec3 to = engine::Normalized(engine::Flat(at - body.Position()));
        if (glm::dot(to, engine::Normalized(engine::Flat(body.Forward()))) > kFacing) return;
        Face(at);
        m_play.KeyDown(Key::W);
        m_play.Seconds(kTurnStep);
        m_play.KeyUp(Key::W);
    }

    /// A person, not one of the hit zones that hand their hits on to him: a head's sphere rides a bone, so his
    /// chest would be looked for above his head.
    static bool WholeBody(const HitEntity& entity) {
        return !dynamic_cast<const Game::BodyPartDamageReciever*>(&entity) &&
               !dynamic_cast<const Game::RagdollDamageReciever*>(&entity);
    }

    static bool OnFoot(const HitEntity& entity) {
        const engine::SceneObject& body = entity.Owner();
        return !dynamic_cast<const Game::Vehicle::VehicleStatus*>(&entity) &&
               !body.GetInParent<Game::Vehicle::DrivableVehicle>() && !body.GetInParent<Game::Vehicle::DummyDriver>();
    }

    /// Whether a shot fired now would meet the target: the auto-aim's lock on him, or the shot's own path, from
    /// the gun in his hand to what the sight looks at. Close up the sight passes over the target's head to the
    /// ground behind him, and the shot down to it goes through his chest.
    bool InSight(const HitEntity& target) const {
        auto* targets = Game::Combat::TargetManager::Instance();
        if (targets && targets->UseAutoAim && targets->AutoAimTarget.TryGet() == &target.Owner()) return true;
        const engine::Ray sight = SightLine();
        const engine::LayerMask solid = targets ? targets->ShootingLayerMask : engine::LayerMask::Everything();
        Vec3 aim = sight.origin + engine::Normalized(sight.direction) * kFarSight;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(sight.origin, engine::Normalized(sight.direction), hit, kFarSight, solid,
                                     engine::QueryTriggers::Ignore)) {
            if (Hits(hit.Object(), target)) return true;
            aim = hit.point;
        }
        const Vec3 from = ShotOrigin();
        return FirstHit(from, aim - from, glm::length(aim - from), target);
    }
    /// Whether nothing solid stands between the view and his chest.
    static bool InView(const HitEntity& target) {
        const Vec3 from = SightLine().origin, to = Chest(target);
        return FirstHit(from, to - from, glm::length(to - from), target);
    }
    /// What stands between the view and his chest, and how far from the view, for the log.
    static std::string WhatHides(const HitEntity& target) {
        auto* targets = Game::Combat::TargetManager::Instance();
        const engine::LayerMask solid = targets ? targets->ShootingLayerMask : engine::LayerMask::Everything();
        const Vec3 from = SightLine().origin, to = Chest(target);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, engine::Normalized(to - from), hit, glm::length(to - from), solid,
                                      engine::QueryTriggers::Ignore) ||
            !hit.Object())
            return "nothing";
        return fmt::format("{} on layer {} {:.1f} m from the view, {:.1f} to him", hit.Object()->Name(),
                           hit.Object()->Layer(), hit.distance, glm::length(to - from));
    }

    /// Where a shot at him is aimed: his body's shooting point, a little above the middle.
    static Vec3 Chest(const HitEntity& target) {
        // A body lying on the ground is shot where it lies.
        if (dynamic_cast<const Game::RagdollStatus*>(&target)) return target.Owner().Position();
        const Vec3 offset = target.NPCShootVectorOffset();
        return target.Owner().Position() + (glm::length(offset) > 0.1f ? offset : Vec3{0, kChestHeight, 0});
    }

private:
    /// Whether a shot that meets this object hurts the target: his own body, or a bone of the ragdoll that stands
    /// for him and hands its hits on.
    static bool Hits(const engine::SceneObject* object, const HitEntity& target) {
        const HitEntity* hit = object ? object->GetInParent<HitEntity>() : nullptr;
        if (const auto* bone = dynamic_cast<const Game::RagdollDamageReciever*>(hit))
            return bone->RdStatus.TryGet() == &target;
        return hit == &target;
    }
    /// Whether a ray meets the target before anything solid, within `distance` and a body's depth.
    static bool FirstHit(const Vec3& from, const Vec3& direction, float distance, const HitEntity& target) {
        auto* targets = Game::Combat::TargetManager::Instance();
        const engine::LayerMask solid = targets ? targets->ShootingLayerMask : engine::LayerMask::Everything();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, engine::Normalized(direction), hit, distance + kBodyDepth, solid,
                                      engine::QueryTriggers::Ignore))
            return false;
        return Hits(hit.Object(), target);
    }

    static constexpr float kChestHeight = 1.3f;    ///< m above the feet, when the body names no shooting point
    static constexpr int kMissedAims = 6;          ///< turns onto a target in view whose sight slid off him
    static constexpr float kCloseRange = 6.0f;     ///< m he closes in to when a wall hides the target
    static constexpr float kKeepOff = 21.0f;       ///< m he closes in to: past the 18 m a street gun fires from
    static constexpr int kBlockedLooks = 3;        ///< looks at a hidden target before he leaves it
    static constexpr double kRoundSeconds = 8;     ///< s of a walk round a wall to a target close by
    static constexpr int kMostChases = 4;          ///< walks after a target before he leaves it
    static constexpr double kChaseSeconds = 10;    ///< s of one walk after a target
    static constexpr float kBodyDepth = 1.0f;      ///< m past the chest the sight may meet the body
    static constexpr float kArmsLength = 1.6f;     ///< m
    static constexpr float kTooClose = 3.5f;       ///< m from the target within which the view cannot look at him
    static constexpr float kStandOff = 6.0f;       ///< m off the target he steps back to
    static constexpr float kHarmlessClose = 5.0f;  ///< m within which a burst that does no harm asks for a step back
    static constexpr double kBackOffSeconds = 2.5;
    static constexpr int kMostBackOffs = 6;         ///< steps back from one target; then he fires as he stands
    static constexpr int kBackOffsBeforeFists = 2;  ///< steps back from one at his elbow before he puts the gun away

    static constexpr float kFarSight = 500.0f;  ///< m the sight is followed for what it looks at

    /// Where his shots start: beside him at the height a gun is held, on the side of the gun in his hand.
    Vec3 ShotOrigin() const {
        const engine::SceneObject& body = Hero(m_play).Owner();
        auto* targets = Game::Combat::TargetManager::Instance();
        const float height = targets ? targets->HumanoidWeaponHoldPosition.y : kChestHeight;
        const Game::RangedWeapon* gun = Gun();
        const engine::SceneObject* muzzle = gun ? gun->Muzzle.TryGet() : nullptr;
        const float side = muzzle ? glm::dot(muzzle->Position() - body.Position(), body.Right()) : 0.0f;
        return body.Position() + body.Right() * side + Vec3{0, height, 0};
    }

    static constexpr float kAtTheCounter = 0.5f;  ///< m from the middle of the place before the counter
    static constexpr double kCounterSteps = 10;   ///< s of the last steps up to it
    static constexpr double kCounterTurns = 1.5;  ///< s the counter's camera takes to show the next gun
    static constexpr int kMostGunsOnShow = 8;
    static constexpr int kMostPacks = 12;

    static constexpr int kMostDrags = 8;
    static constexpr float kFacing = 0.94f;        ///< cosine of the angle, 20 degrees, within which he faces a target
    static constexpr double kTurnStep = 0.15;      ///< s of walking that turns him round
    static constexpr int kMostWeapons = 6;         ///< presses of the weapon key that go once round the set
    static constexpr float kOnTarget = 5.0f;       ///< degrees off the view's centre that still count as on it
    static constexpr float kFinestAim = 1.0f;      ///< degrees, for a target far off
    static constexpr float kBodyHalfWidth = 0.2f;  ///< m either side of a body's middle that a shot still hits
    static constexpr float kLongestDrag = 320.0f;  ///< px of one drag
    static constexpr float kLookRound = 160.0f;    ///< px of a drag that looks round
    static constexpr double kDragSeconds = 0.15;
    static constexpr double kBurst = 0.8;        ///< s the fire key is held between looks
    static constexpr double kReloadPress = 0.2;  ///< s of a press that starts a reload
    static constexpr int64_t kLookFinger = 7;
    static constexpr engine::Vec2 kLookPad{900, 360};  ///< px, the right half of the screen turns the view

    /// Degrees from the sight's line to a point: positive to the right and upwards.
    struct Off {
        float yaw, pitch;
        float within = kOnTarget;  ///< degrees: the body's half width seen from the sight, at most kOnTarget
        bool OnTarget() const { return std::abs(yaw) < within && std::abs(pitch) < within; }
    };
    static Off OffSight(const Vec3& at) {
        const engine::Ray sight = SightLine();
        const Vec3 f = engine::Normalized(engine::Flat(sight.direction));
        const Vec3 to = engine::Normalized(at - sight.origin);
        const Vec3 flat = engine::Normalized(engine::Flat(to));
        const Vec3 right{f.z, 0, -f.x};
        const float yaw = glm::degrees(std::atan2(glm::dot(flat, right), glm::dot(flat, f)));
        const float pitch = glm::degrees(std::asin(std::clamp(to.y, -1.0f, 1.0f)) -
                                         std::asin(std::clamp(engine::Normalized(sight.direction).y, -1.0f, 1.0f)));
        const float across = glm::degrees(std::atan2(kBodyHalfWidth, glm::length(at - sight.origin)));
        return {yaw, pitch, std::clamp(across, kFinestAim, kOnTarget)};
    }
    /// The line the crosshair's resting place looks along, the one the weapons' auto-aim tests.
    static engine::Ray SightLine() {
        if (auto* targets = Game::Combat::TargetManager::Instance()) return targets->GetCameraScreenPointToRay();
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return {};
        return {camera->Owner().Position(), camera->Owner().Forward()};
    }
    static void Learn(float& pixelsPerDegree, float dragged, float turned) {
        if (std::abs(turned) > 1) pixelsPerDegree = std::clamp(dragged / turned, -40.0f, 40.0f);
    }

    Play& m_play;
    Route& m_route;
    bool m_left = false;
    static inline int pictures = 0;               // numbers the pictures of one run
    engine::Vec2 m_pixelsPerDegree{4.0f, -4.0f};  ///< drag upwards looks up
};

}  // namespace quests
