// Contacts and trigger overlaps, read from the solver's manifolds and delivered after the solve.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The engine's door to the protected contact callbacks.
class ComponentCalls {
public:
    enum class Kind { ContactBegin, ContactStay, ContactEnd, TriggerEnter, TriggerStay, TriggerExit };

    static void Deliver(SceneObject& target, Kind kind, const Contact* contact, Collider* other) {
        const auto& all = target.Components();
        const uint8_t unheard = UnheardBit(kind);
        if (!Hears(target, kind)) return;
        // Held by Ref, as a callback may destroy the others; most objects have few, so no allocation for them.
        constexpr size_t kInPlace = 12;
        std::array<Ref<Component>, kInPlace> inPlace;
        std::vector<Ref<Component>> spilled;
        if (all.size() > kInPlace) spilled.reserve(all.size());
        for (size_t i = 0; i < all.size(); ++i)
            if (i < kInPlace)
                inPlace[i] = Ref<Component>(*all[i]);
            else
                spilled.emplace_back(*all[i]);
        const size_t count = all.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = (i < kInPlace ? inPlace[i] : spilled[i - kInPlace]).TryGet();
            // An object switched off by an earlier callback of this step hears no more.
            if (!c || c->IsDestroying() || !target.ActiveInHierarchy() || (c->m_unusedSteps & unheard)) continue;
            try {
                switch (kind) {
                    case Kind::ContactBegin:
                        c->OnContactBegin(*contact);
                        break;
                    case Kind::ContactStay:
                        c->OnContactStay(*contact);
                        break;
                    case Kind::ContactEnd:
                        c->OnContactEnd(*contact);
                        break;
                    case Kind::TriggerEnter:
                        c->OnTriggerEnter(*other);
                        break;
                    case Kind::TriggerStay:
                        c->OnTriggerStay(*other);
                        break;
                    case Kind::TriggerExit:
                        c->OnTriggerExit(*other);
                        break;
                }
            } catch (const std::exception& ex) {
                if (Engine* e = Engine::TryCurrent()) e->ReportException(c, ex.what());
            }
        }
    }

    /// Whether some component of the object may hear this kind of call.
    static bool Hears(const SceneObject& target, Kind kind) {
        const uint8_t unheard = UnheardBit(kind);
        const auto& all = target.Components();
        return !unheard ||
               !std::all_of(all.begin(), all.end(), [&](const auto& c) { return c->m_unusedSteps & unheard; });
    }

private:
    /// The bit a component sets when it turns out not to hear this kind of call; 0 for calls always made.
    static uint8_t UnheardBit(Kind kind) {
        if (kind == Kind::ContactStay) return Component::kContactStayBit;
        if (kind == Kind::TriggerStay) return Component::kTriggerStayBit;
        return 0;
    }
};

namespace physics_detail {

namespace {

using Kind = ComponentCalls::Kind;

bool IsTriggerState(const ColliderState& cs) { return cs.trigger; }

/// Whether anything on the object could hear a contact: the physics components themselves never do.
bool MayListen(const SceneObject& o) {
    for (auto& c : o.Components()) {
        const Component* p = c.get();
        if (!dynamic_cast<const Collider*>(p) && !dynamic_cast<const Rigidbody*>(p) && !dynamic_cast<const Joint*>(p) &&
            !dynamic_cast<const WheelCollider*>(p))
            return true;
    }
    return false;
}

/// Whether the object may hear a call of this kind, from what is known of it, learnt afresh once its components
/// changed.
bool MayHear(const SceneObject* o, Hearing* known, Kind kind) {
    if (!o) return false;
    Hearing scratch;
    Hearing& h = known ? *known : scratch;
    if (h.components != o->ComponentsVersion()) {
        h.components = o->ComponentsVersion();
        h.listens = MayListen(*o);
        h.hearsTriggerStays = h.listens && ComponentCalls::Hears(*o, Kind::TriggerStay);
    }
    return kind == Kind::TriggerStay ? h.hearsTriggerStays : h.listens;
}

/// Delivers a trigger call, then notes when the stays it brought turned the object's last listener of them deaf.
void DeliverTrigger(SceneObject& o, Hearing* known, Kind kind, Collider* other) {
    ComponentCalls::Deliver(o, kind, nullptr, other);
    if (known && kind == Kind::TriggerStay) known->hearsTriggerStays = ComponentCalls::Hears(o, Kind::TriggerStay);
}

Vec3 VelocityOf(const ColliderState& cs) { return cs.body ? cs.body->preVelocity : Vec3{0}; }

using TouchList = std::vector<std::pair<PairKey, Touch>>;

/// Sorts by pair and joins the points of a pair met in several manifolds (a compound against a mesh), each pair's
/// points then lying together in `joined` in the order they were met.
void SortAndJoin(TouchList& list, const std::vector<TouchPoint>& points, std::vector<TouchPoint>& joined) {
    std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    joined.clear();
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Touch more = list[i].second;
        const auto from = points.begin() + more.firstPoint;
        if (out > 0 && list[out - 1].first == list[i].first) {
            Touch& kept = list[out - 1].second;
            kept.points += more.points;
            kept.impulseOnB += more.impulseOnB;
        } else {
            list[out] = list[i];
            list[out].second.firstPoint = uint32_t(joined.size());
            ++out;
        }
        joined.insert(joined.end(), from, from + more.points);
    }
    list.resize(out);
}

/// The pairs of the last step, kept by key alone, in order: callbacks may destroy colliders while the next are
/// delivered.
std::vector<PairKey> KeysOf(const TouchList& list) {
    std::vector<PairKey> keys;
    keys.reserve(list.size());
    for (const auto& [key, t] : list) keys.push_back(key);
    return keys;
}

}  // namespace

ColliderState* World::Alive(uint64_t serial) const {
    auto it = std::lower_bound(m_colliderSerials.begin(), m_colliderSerials.end(), serial);
    return it != m_colliderSerials.end() && *it == serial ? m_colliderList[it - m_colliderSerials.begin()] : nullptr;
}

void World::ReceiversOf(ColliderState& cs, SceneObject*& first, Hearing*& firstHearing, SceneObject*& second,
                        Hearing*& secondHearing) {
    // A callback that moves a collider to another body is heard from the next step on.
    if (cs.receiversAt != m_stepCount) {
        cs.receiversAt = m_stepCount;
        Rigidbody* rb = cs.collider->AttachedRigidbody();
        cs.receiver = rb ? &rb->Owner() : &cs.collider->Owner();
        cs.alsoReceiver = &cs.collider->Owner() == cs.receiver ? nullptr : &cs.collider->Owner();
    }
    first = cs.receiver;
    second = cs.alsoReceiver;
    secondHearing = second ? &cs.hearing : nullptr;
    // The body's object: the body's state keeps what is known of it when the collider is one of its parts.
    if (!second)
        firstHearing = &cs.hearing;
    else
        firstHearing = cs.body && &cs.body->rb->Owner() == first ? &cs.body->hearing : nullptr;
}

void World::DropPairsOf(uint64_t serial) {
    for (auto* pairs : {&m_contacts, &m_triggers})
        std::erase_if(*pairs, [serial](const PairKey& key) { return key.first == serial || key.second == serial; });
}

void World::GatherAndDeliverContacts() {
    TouchList& contacts = m_touches;
    contacts.clear();
    m_touchPoints.clear();
    const int manifolds = m_dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        ColliderState* lastA = nullptr;
        ColliderState* lastB = nullptr;
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > kTouchDistance) continue;
            ColliderState* c0 = StateOfHit(m->getBody0(), p.m_index0);
            ColliderState* c1 = StateOfHit(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool swap = c0->serial > c1->serial;
            ColliderState* a = swap ? c1 : c0;
            ColliderState* b = swap ? c0 : c1;
            const PairKey key{a->serial, b->serial};
            if (IsTriggerState(*a) || IsTriggerState(*b)) {
                // A car's sensors ride on it: its own hull is never in their way. Dropped here, not in the broad
                // phase, so that the pairs, and with them the whole simulation, stay as they were.
                if ((m_sensed.empty() || m_sensed.back().key != key) && !RidesOn(*a, *b) && !RidesOn(*b, *a))
                    m_sensed.push_back(SensedPair{key, a, b});
                continue;
            }
            // Points of one manifold and pair run together; another pair starts another entry.
            if (a != lastA || b != lastB || contacts.empty() || contacts.back().first != key)
                contacts.push_back({key, Touch{a, b, uint32_t(m_touchPoints.size()), 0, Vec3{0}}});
            lastA = a;
            lastB = b;
            Touch& t = contacts.back().second;
            // Bullet's normal points at body 0; keep it pointing at b.
            const Vec3 n0 = ToVec(p.m_normalWorldOnB);
            const Vec3 normalAtB = swap ? n0 : -n0;
            m_touchPoints.push_back(
                {ToVec((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f), normalAtB, p.getDistance()});
            ++t.points;
            t.impulseOnB += normalAtB * p.m_appliedImpulse;
        }
    }
    SortAndJoin(contacts, m_touchPoints, m_joinedPoints);
    std::vector<SensedPair>& triggers = m_sensed;
    std::sort(triggers.begin(), triggers.end());
    triggers.erase(std::unique(triggers.begin(), triggers.end()), triggers.end());
    const uint64_t removalsAtGather = m_removals;

    auto contactFor = [&](const Touch& t, bool forB) {
        Contact k;
        ColliderState* own = forB ? t.b : t.a;
        ColliderState* other = forB ? t.a : t.b;
        k.collider = Ref<Collider>(other->collider);
        Rigidbody* otherBody = other->collider->AttachedRigidbody();
        k.body = Ref<Rigidbody>(otherBody);
        k.object = Ref<SceneObject>(otherBody ? &otherBody->Owner() : &other->collider->Owner());
        k.points.reserve(t.points);
        for (uint32_t i = 0; i < t.points; ++i) {
            const TouchPoint& p = m_joinedPoints[t.firstPoint + i];
            k.points.push_back(ContactPoint{p.point, forB ? p.normal : -p.normal, p.separation,
                                            Ref<Collider>(own->collider), Ref<Collider>(other->collider)});
        }
        k.impulse = forB ? t.impulseOnB : -t.impulseOnB;
        k.relativeVelocity = VelocityOf(*other) - VelocityOf(*own);
        return k;
    };

    auto alive = [&](uint64_t serial) { return Alive(serial); };

    auto deliverContact = [&](const PairKey& key, Touch t, Kind kind) {
        for (int side = 0; side < 2; ++side) {
            // The colliders gathered stand until a callback takes one out of the world; an end has none gathered.
            if (!t.a || !t.b || m_removals != removalsAtGather) {
                t.a = alive(key.first);
                t.b = alive(key.second);
            }
            if (!t.a || !t.b) return;
            ColliderState* own = side == 0 ? t.a : t.b;
            if (!own->collider->Owner().ActiveInHierarchy()) continue;
            SceneObject *first, *second;
            Hearing *firstHearing, *secondHearing;
            ReceiversOf(*own, first, firstHearing, second, secondHearing);
            if (!MayHear(first, firstHearing, kind) && !MayHear(second, secondHearing, kind)) continue;
            Contact k = contactFor(t, side == 1);
            ComponentCalls::Deliver(*first, kind, &k, nullptr);
            if (second) ComponentCalls::Deliver(*second, kind, &k, nullptr);
        }
    };

    auto deliverTrigger = [&](const SensedPair& pair, Kind kind) {
        // The colliders found in the pair pass stand until a callback takes one out of the world.
        ColliderState* a = pair.a;
        ColliderState* b = pair.b;
        for (int side = 0; side < 2; ++side) {
            if (m_removals != removalsAtGather) {
                a = alive(pair.key.first);
                b = alive(pair.key.second);
            }
            if (!a || !b) return;
            ColliderState* own = side == 0 ? a : b;
            ColliderState* other = side == 0 ? b : a;
            if (!own->Hears(*other)) continue;
            // A trigger hears on its own object; a plain collider also on its body's.
            SceneObject *first = &own->collider->Owner(), *second = nullptr;
            Hearing *firstHearing = &own->hearing, *secondHearing = nullptr;
            if (!IsTriggerState(*own)) ReceiversOf(*own, first, firstHearing, second, secondHearing);
            const bool firstHears = MayHear(first, firstHearing, kind);
            const bool secondHears = second && MayHear(second, secondHearing, kind);
            if (!firstHears && !secondHears) continue;
            if (!own->collider->Owner().ActiveInHierarchy() || !other->collider->Owner().ActiveInHierarchy()) continue;
            if (firstHears) DeliverTrigger(*first, firstHearing, kind, other->collider);
            if (secondHears) DeliverTrigger(*second, secondHearing, kind, other->collider);
        }
    };

    auto previousContacts = std::move(m_contacts);
    auto previousTriggers = std::move(m_triggers);
    m_contacts = KeysOf(contacts);
    m_triggers.clear();
    m_triggers.reserve(triggers.size());
    for (const SensedPair& pair : triggers) m_triggers.push_back(pair.key);
    auto among = [](const std::vector<PairKey>& before, const PairKey& key) {
        return std::binary_search(before.begin(), before.end(), key);
    };
    auto has = [](const TouchList& now, const PairKey& key) {
        return std::binary_search(now.begin(), now.end(), std::pair<PairKey, Touch>{key, Touch{}},
                                  [](const auto& x, const auto& y) { return x.first < y.first; });
    };

    for (auto& [key, t] : contacts)
        deliverContact(key, t, among(previousContacts, key) ? Kind::ContactStay : Kind::ContactBegin);
    for (const PairKey& key : previousContacts)
        if (!has(contacts, key)) deliverContact(key, Touch{}, Kind::ContactEnd);
    // Both lists are sorted: each overlap is looked for where the last one was found.
    auto before = previousTriggers.begin();
    for (const SensedPair& pair : triggers) {
        before = std::lower_bound(before, previousTriggers.end(), pair.key);
        const bool stays = before != previousTriggers.end() && *before == pair.key;
        deliverTrigger(pair, stays ? Kind::TriggerStay : Kind::TriggerEnter);
    }
    // The same walk the other way finds the exits: a search in the whole list for each of a battle's thousands of
    // overlaps cost more than the stays.
    auto now = triggers.begin();
    for (const PairKey& key : previousTriggers) {
        while (now != triggers.end() && now->key < key) ++now;
        if (now == triggers.end() || now->key != key)
            deliverTrigger(SensedPair{key, alive(key.first), alive(key.second)}, Kind::TriggerExit);
    }
}

}  // namespace physics_detail
}  // namespace engine
