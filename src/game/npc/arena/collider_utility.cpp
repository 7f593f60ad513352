/*
 * Works out which ground directions colliders cover as seen from a point, and which stay free.
 * Each collider becomes a sector between two ground angles, taken from the corners of a box, and
 * sectors that overlap at an end are joined as a list is built. Contains tests an angle against
 * such a list, and Inverse subtracts its sectors one by one to get the gaps. A sector runs from
 * Left through growing angles to Right and may cross the jump from 180 to -180, so Left can be the
 * larger number.
 */
#include "game/npc/arena/collider_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Brekko::AI {

namespace {
constexpr float kHalfTurn = 180;
}

// Degrees from -180 to 180, with +x at 0 and +z at 90; (-1, 0, -1) gives -135. Height is ignored.
float ColliderUtility::GroundAngle(const engine::Vec3& v) {
    if (v.x == 0 && v.z == 0) return 0;
    return glm::degrees(std::atan2(v.z, v.x));
}

bool ColliderUtility::BorderInfo::SectorContains(float angle) const {
    const float a = std::fmod(angle, kHalfTurn);  // keeps the sign, so +-180 tests as 0
    const float l = Left->AngleNorm;
    const float r = Right->AngleNorm;
    // Both ends are excluded. With Left 170 and Right -170 the second test applies: 175 and -175
    // are inside, 0 is not.
    if (l < r) return l < a && a < r;
    return a > l || a < r;
}

ColliderUtility::Border ColliderUtility::SectorOfBox(const engine::Vec3& position, const engine::Quat& rotation,
                                                     const engine::Vec3& boundsCentre, const engine::Vec3& halfExtents,
                                                     const engine::Vec3& point, engine::Collider* collider) {
    const engine::Vec3 reference = engine::Flat(boundsCentre - point);
    Side left, right;
    float smallest = 0, largest = 0;
    for (float sx : {1.0f, -1.0f})
        for (float sy : {1.0f, -1.0f})
            for (float sz : {1.0f, -1.0f}) {
                // All eight corners are tried, because in a tilted box the upper and lower ones
                // land on different ground points.
                engine::Vec3 corner = position + rotation * (halfExtents * engine::Vec3{sx, sy, sz});
                corner.y = 0;
                const engine::Vec3 toCorner = engine::Flat(corner - point);
                float angle = engine::Angle(reference, toCorner);
                // Signed angles around the reference avoid the jump at 180. Corners at 170 and
                // -170 seen along 180 measure -10 and 10, so 170 becomes Left and -170 Right.
                if (reference.x * toCorner.z - reference.z * toCorner.x < 0) angle = -angle;
                auto side = std::make_shared<SideInfo>(SideInfo{collider, corner, GroundAngle(toCorner)});
                // A later corner wins a tie. When every corner lies on one side, the extremes still bound it.
                if (!left || angle <= smallest) {
                    smallest = angle;
                    left = side;
                }
                if (!right || angle >= largest) {
                    largest = angle;
                    right = side;
                }
            }
    return std::make_shared<BorderInfo>(left, right);
}

ColliderUtility::Border ColliderUtility::GetBorderInfo(engine::Collider& collider, const engine::Vec3& point) {
    const engine::Bounds bounds = collider.WorldBounds();
    const auto& object = collider.Owner();
    return SectorOfBox(object.Position(), object.Rotation(), bounds.center, bounds.extents, point, &collider);
}

ColliderUtility::Borders ColliderUtility::GetBorderInfo(const std::vector<engine::Collider*>& colliders,
                                                        const engine::Vec3& point) {
    Borders list;
    for (auto* c : colliders)
        if (c) list.push_back(GetBorderInfo(*c, point));
    BorderInfoMeneger::Instance().SortBorderInfos(list);
    return list;
}

bool ColliderUtility::Contains(const Borders& list, float angle) {
    return std::any_of(list.begin(), list.end(), [&](const Border& b) { return b->SectorContains(angle); });
}

ColliderUtility::Borders ColliderUtility::Inverse(const Borders& list) {
    if (list.empty()) return {};
    // Starts from everything outside the first sector, as a new border, because Subtract edits its
    // first argument and the listed borders must stay unchanged. With 10..40 and 90..120 the start
    // is 40..10, and the result is 40..90 and 120..10.
    Borders free{std::make_shared<BorderInfo>(list[0]->Right, list[0]->Left)};
    auto& meneger = BorderInfoMeneger::Instance();
    for (const Border& s : list) {
        Borders next;
        for (const Border& m : free) {
            Borders part = meneger.Subtract(m, s);
            next.insert(next.end(), part.begin(), part.end());
        }
        free = std::move(next);
    }
    return free;
}

// ---------------------------------------------------------------- list operations

ColliderUtility::BorderInfoMeneger& ColliderUtility::BorderInfoMeneger::Instance() {
    static BorderInfoMeneger instance;
    return instance;
}

// Does not order anything: it rebuilds the list by adding the borders one at a time, and may widen
// the border objects it was given.
void ColliderUtility::BorderInfoMeneger::SortBorderInfos(Borders& list) {
    Borders merged;
    for (const Border& b : list) AddBorderInfo(b, merged);
    list = std::move(merged);
}

void ColliderUtility::BorderInfoMeneger::AddBorderInfo(Border added, Borders& list) {
    auto listed = [&list](const Border& b) { return std::find(list.begin(), list.end(), b) != list.end(); };
    for (size_t i = 0; i < list.size();) {
        const Border e = list[i];
        const bool inside = e->SectorContains(added->Left->AngleNorm) && e->SectorContains(added->Right->AngleNorm);
        if (e == added || inside) {
            ++i;
            continue;
        }
        if (e->SectorContains(added->Left->AngleNorm)) {
            // Adding 30..60 to a listed 10..40 widens it to 10..60.
            e->Right = added->Right;
        } else if (e->SectorContains(added->Right->AngleNorm)) {
            e->Left = added->Left;
        } else if (added->SectorContains(e->Right->AngleNorm)) {
            e->Left = added->Left;
            e->Right = added->Right;
        } else {
            ++i;
            continue;
        }
        // The widened border takes over as the added one and the scan restarts, since it may now
        // reach entries already passed. If the previous one was listed, it has been absorbed and
        // must go.
        list.erase(std::remove(list.begin(), list.end(), added), list.end());
        added = e;
        i = 0;
    }
    if (!listed(added)) list.push_back(added);
}

ColliderUtility::Borders ColliderUtility::BorderInfoMeneger::Subtract(const Border& m, const Border& s) {
    const bool cL = m->SectorContains(s->Left->AngleNorm);
    const bool cR = m->SectorContains(s->Right->AngleNorm);
    // From 10..60, taking 0..30 leaves 30..60, taking 50..80 leaves 10..50, and taking 20..30
    // leaves 10..20 and 30..60.
    if (cR && !cL) {
        m->Left = s->Right;
        return {m};
    }
    if (cL && !cR) {
        m->Right = s->Left;
        return {m};
    }
    if (cL && cR)
        return {std::make_shared<BorderInfo>(m->Left, s->Left), std::make_shared<BorderInfo>(s->Right, m->Right)};
    if (s->SectorContains(m->Right->AngleNorm)) return {};
    return {m};
}

}  // namespace Brekko::AI
