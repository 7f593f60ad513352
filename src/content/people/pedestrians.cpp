#include "content/people/pedestrians.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/city/city_plan.h"
#include "content/city/road_graph.h"
#include "content/people/people.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"

namespace Content::People {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kSpawnSpacing = 6;    ///< m at least between two passers-by placed together
constexpr float kDrop = 0.05f;        ///< m above the sidewalk they are put down
constexpr float kAheadOfViewer = 15;  ///< m
constexpr float kSettleSeconds = 0.5f;
constexpr int kPoliceEvery = 5;  ///< one passer-by in this many is an officer on his beat

/// Sidewalk points nearest to a place, none two closer together than the spacing.
std::vector<int> SpawnPoints(const Vec3& around, int count) {
    const auto& points = City::CitySidewalks().Nodes;
    std::vector<int> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    auto distance = [&](int i) { return glm::length(engine::Flat(points[size_t(i)].Point - around)); };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return distance(a) < distance(b); });
    std::vector<int> chosen;
    for (int i : order) {
        if (int(chosen.size()) >= count) break;
        const bool spaced = std::all_of(chosen.begin(), chosen.end(), [&](int c) {
            return glm::length(points[size_t(c)].Point - points[size_t(i)].Point) >= kSpawnSpacing;
        });
        if (spaced && !points[size_t(i)].Links.empty()) chosen.push_back(i);
    }
    return chosen;
}

}  // namespace

const engine::Template& PedestrianTemplate(int index) {
    return index % kPoliceEvery == kPoliceEvery - 1 ? PoliceTemplate() : CivilianTemplate(index);
}

namespace {

/// Hands the passers-by out once the scene runs, when the pools are up.
class PedestrianPlacement : public engine::Component {
public:
    engine::Ref<SceneObject> Viewer;
    int Count = 0;

protected:
    void OnStart() override { StartRoutine(Place()); }

private:
    engine::Routine Place() {
        // The hero is put at his start point in the first steps: the street is the one he stands in after them.
        co_await engine::Seconds(kSettleSeconds);
        auto* pool = Game::GlobalComponent::PoolManager::TryInstance();
        auto* viewer = Viewer.TryGet();
        if (!pool || !viewer) co_return;
        // Round the place the player looks at first, so the street he sees is not empty.
        const Vec3 around = viewer->Position() + engine::Flat(viewer->Forward()) * kAheadOfViewer;
        const auto& points = City::CitySidewalks().Nodes;
        const std::vector<int> spots = SpawnPoints(around, Count);
        for (size_t i = 0; i < spots.size(); ++i) {
            const City::GraphNode& at = points[size_t(spots[i])];
            const Vec3 ahead = engine::Flat(points[size_t(at.Links.front().To)].Point - at.Point);
            const engine::Quat facing =
                glm::length(ahead) > 0.01f ? engine::LookRotation(glm::normalize(ahead)) : engine::Quat{1, 0, 0, 0};
            pool->GetFromPool(PedestrianTemplate(int(i)), at.Point + Vec3{0, kDrop, 0}, facing);
        }
    }
};

}  // namespace

void PlacePedestrians(engine::Scene& scene, SceneObject& viewer, int count) {
    auto& root = scene.CreateRoot("Sidewalks");
    auto& placement = root.Add<PedestrianPlacement>();
    placement.Viewer = viewer;
    placement.Count = count;
}

namespace {

enum class Duty { Stand, Guard, Maniac };

/// One respawner's spot: offset from a named place (or from the origin without one), the way he faces (degrees of
/// yaw) and his duty.
struct Post {
    const char* name;
    const char* place;
    Vec3 offset;
    float yaw;
    Duty duty;
    int look = 0;  ///< the stander's look, or the guard's variant
};

constexpr float kGuardSpread = 2.5f;  ///< m between guards of one post and the post's middle

/// Two crews: one at the hangout by the park, one in the yards of Blacktown.
std::vector<Post> GuardPosts() {
    struct Crew {
        const char* place;
        int guards;
    };
    constexpr Crew crews[] = {{"GangHangout", 4}, {"Blacktown", 3}};
    std::vector<Post> out;
    int variant = 0;
    for (const Crew& crew : crews)
        for (int i = 0; i < crew.guards; ++i, ++variant) {
            const float angle = 360.0f * float(i) / float(crew.guards);
            const float rad = glm::radians(angle);
            // Each looks outward, away from the middle: together they watch every side.
            out.push_back({"Guard", crew.place, Vec3{std::cos(rad), 0, std::sin(rad)} * kGuardSpread, 90 - angle,
                           Duty::Guard, variant});
        }
    return out;
}

/// People who keep their spot: a doorman at the arcade, a regular outside the pizzeria, someone waiting at the
/// metro's stair, and the madman of an old-town back street, far from the shops and the crews.
std::vector<Post> Posts() {
    std::vector<Post> out = GuardPosts();
    out.push_back({"Stander", "Arcade", {-6.0f, 0, 6.0f}, 90, Duty::Stand, 4});
    out.push_back({"Stander", "Pizzeria", {-9.0f, 0, 2.0f}, 180, Duty::Stand, 9});
    out.push_back({"Stander", "MetroTowers", {-1.0f, 0, -3.5f}, 270, Duty::Stand, 6});
    // At the mouth of an alley between two houses, looking out at the street.
    out.push_back({"Maniac", nullptr, {-459.5f, City::SidewalkY, 116.2f}, 0, Duty::Maniac});
    return out;
}

const engine::Template& PostTemplate(const Post& post) {
    switch (post.duty) {
        case Duty::Guard:
            return GangTemplate(post.look);
        case Duty::Maniac:
            return ManiacTemplate();
        case Duty::Stand:
            break;
    }
    return StanderTemplate(post.look);
}

}  // namespace

void PlacePosts(engine::Scene& scene) {
    auto& root = scene.CreateRoot("Posts");
    int index = 0;
    for (const Post& post : Posts()) {
        const Vec3 at = (post.place ? City::Place(post.place).Point : Vec3{0}) + post.offset + Vec3{0, kDrop, 0};
        auto& spot = root.AddChild(std::string(post.place ? post.place : "") + post.name + std::to_string(index++), at);
        spot.SetRotation(engine::Euler({0, post.yaw, 0}));
        auto& respawner = spot.Add<Game::GlobalComponent::ObjectRespawner>();
        respawner.ObjectPrefab = PostTemplate(post);
        respawner.SpawnGuardNpc = post.duty == Duty::Guard;
        respawner.SpawnManiacNpc = post.duty == Duty::Maniac;
    }
}

}  // namespace Content::People
