#include "content/traffic/traffic_lights.h"

#include <cmath>
#include <memory>
#include <vector>

#include <fmt/core.h>

#include "content/kit/mesh.h"
#include "content/kit/shapes.h"
#include "content/traffic/road_map_files.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/traffic/road_map_text.h"
#include "game/traffic/road_node_holder.h"
#include "game/traffic/traffic_light.h"
#include "game/traffic/traffic_lights_generator.h"
#include "game/traffic/traffic_manager.h"

namespace Content::Traffic {

using engine::SceneObject;
using engine::Vec3;
using Color = Game::Traffic::TrafficLight::TrafficLightColor;
namespace T = Game::Traffic;

namespace {

constexpr float kSameJunction = 0.5f;  ///< m
constexpr float kStopBoxDepth = 1.5f;  ///< m along the lane
constexpr float kStopBoxHeight = 3;    ///< m, from under the lanes' lift to above a car's look-ahead
constexpr float kLensHalf = 0.11f;     ///< m
constexpr float kLensProud = 0.18f;    ///< m in front of the housing
constexpr float kSideShare = 0.5f;     ///< the stop box's width beyond the lanes, a share of a lane

/// The lens centres of a light pole, both heads, top (red) to bottom (green).
struct Pole {
    Vec3 Face{0};  ///< towards the traffic it stops
    std::vector<Vec3> Lenses[3];
};

Pole PoleOf(const City::Prop& prop) {
    const float yaw = prop.Yaw * engine::kDeg2Rad;
    const Vec3 fwd(std::sin(yaw), 0, std::cos(yaw)), right(std::cos(yaw), 0, -std::sin(yaw));
    Pole pole;
    pole.Face = glm::normalize(glm::cross(Vec3(0, 1, 0), right));
    const Vec3 arm = prop.At + Vec3(0, 5.8f, 0) + fwd * 5.0f;
    for (Vec3 head : {arm - Vec3(0, 0.7f, 0), prop.At + Vec3(0, 2.8f, 0) + right * 0.3f})
        for (int i = 0; i < 3; ++i)
            pole.Lenses[i].push_back(head + Vec3(0, 0.38f - float(i) * 0.38f, 0) + pole.Face * kLensProud);
    return pole;
}

std::shared_ptr<engine::Mesh> LensMesh(uint32_t hex) {
    Kit::Mesh m;
    Kit::Block(m, Vec3{0}, Vec3{kLensHalf, kLensHalf, 0.01f}, Kit::Hex(hex, 0, 1));
    return engine::Mesh::Create(Kit::ToMeshData(m, "TrafficLens"));
}

void AddLens(SceneObject& parent, Color color, const Vec3& at, const Vec3& face) {
    static const std::shared_ptr<engine::Mesh> meshes[3] = {LensMesh(0xff3b2f), LensMesh(0xffc21a), LensMesh(0x2ee67a)};
    static const auto material = engine::Material::Create("TrafficLens", engine::ShadingModel::Unlit);
    auto& lens = parent.AddChild("Lens");
    lens.SetPosition(at);
    lens.SetRotation(engine::LookRotation(face));
    lens.Add<engine::MeshRenderer>(meshes[int(color)], material).CastShadows = false;
}

/// A box across the lanes that enter the junction from `from`, at their end.
void AddStopBox(SceneObject& parent, const T::RoadPoint& from, const T::RoadPoint& junction) {
    const int count = std::max(junction.LineCount, 1);
    Vec3 mid{0};
    for (int lane = 1; lane <= count; ++lane)
        mid += T::TrafficManager::RoadLaneEnds(from, junction, lane, City::LaneWidth).End;
    mid /= float(count);
    const Vec3 along = engine::Flat(junction.Point - from.Point);
    if (glm::length(along) < 1e-3f) return;
    const Vec3 u = glm::normalize(along);
    auto& box = parent.AddChild("StopBox");
    box.SetPosition(mid + u * (kStopBoxDepth / 2) + Vec3{0, kStopBoxHeight / 2 - 1, 0});
    box.SetRotation(engine::LookRotation(u));
    box.SetLayer(Game::GameLayers::TrafficPseudoObstacles);
    const float width = (float(count) + kSideShare) * City::LaneWidth;
    auto& collider = box.Add<engine::BoxCollider>(Vec3{width, kStopBoxHeight, kStopBoxDepth});
    collider.SetTrigger(true);
    // Every light in the city changes on the same step: the boxes are set aside, not taken out and put back.
    collider.SetKeptInWorldWhileInactive(true);
}

/// The objects of one light, for the traffic along an axis of the junction: one for each colour, in colour order.
struct LightParts {
    SceneObject* Object = nullptr;
    SceneObject* Phases[3] = {};
};

LightParts AddLightParts(SceneObject& parent, bool redFirst) {
    static const char* names[] = {"Red", "Yellow", "Green"};
    LightParts parts;
    parts.Object = &parent.AddChild(redFirst ? "AlongZ" : "AlongX");
    for (int i = 0; i < 3; ++i) parts.Phases[i] = &parts.Object->AddChild(names[i]);
    return parts;
}

/// The light goes on last: it switches its phases off as it is made, and the stop boxes are then already in the
/// world, so they are set aside there instead of being added at their first red.
void AddLight(const LightParts& parts, bool redFirst) {
    auto& light = parts.Object->Add<T::TrafficLight>();
    light.RedFirst = redFirst;
    light.LightAndObjects = {{Color::Red, RedTime, {}}, {Color::Yellow, YellowTime, {}}, {Color::Green, GreenTime, {}}};
    for (auto& phase : light.LightAndObjects) phase.Objects.emplace_back(parts.Phases[int(phase.TrafficLight)]);
}

bool AlongZ(const Vec3& direction) { return std::fabs(direction.z) >= std::fabs(direction.x); }

/// The city's road points, read once from the stored text; empty when the text is damaged.
const T::RoadPointList& CityRoadPoints() {
    static const T::RoadPointList points = [] {
        auto read = T::RoadMapText::Read(CityRoadMapText());
        return read ? std::move(*read) : T::RoadPointList{};
    }();
    return points;
}

const T::RoadPoint* JunctionAt(const Vec3& at) {
    for (const auto& p : CityRoadPoints().Points())
        if (glm::length(p->Point - at) < kSameJunction) return p.get();
    return nullptr;
}

/// The light poles standing round the junction at that spot.
std::vector<const City::Prop*> PolesAt(const Vec3& at) {
    const City::Graph& roads = City::CityRoads();
    std::vector<const City::Prop*> out;
    for (const City::LightedJunction& lit : City::LightedJunctions(City::CityLayout(), roads)) {
        if (glm::length(roads.Nodes[size_t(lit.Node)].Point - at) >= kSameJunction) continue;
        for (const City::Prop& prop : City::CityLayout().Props)
            if (prop.Kind == City::PropKind::TrafficLight)
                for (const Vec3& standing : lit.Lights)
                    if (glm::length(prop.At - standing) <= kSameJunction) out.push_back(&prop);
    }
    return out;
}

/// A pack fits itself to the junction it is placed on: a light for each axis, lamps on the poles standing round
/// it and a stop box across every lane that enters it. The lanes and poles are known in the world, and the pack
/// stands at its junction, so its parts are placed by their world positions. A junction without poles stops nobody: a
/// driver would see nothing there to stop for.
void BuildPack(SceneObject& pack) {
    const Vec3 at = pack.Position();
    const T::RoadPoint* junction = JunctionAt(at);
    const std::vector<const City::Prop*> poles = PolesAt(at);
    // Crossing roads take turns: the light for traffic along z starts red, the one along x green.
    const LightParts lights[2] = {AddLightParts(pack, true), AddLightParts(pack, false)};
    auto phaseObject = [&](bool alongZ, Color color) -> SceneObject& {
        return *lights[alongZ ? 0 : 1].Phases[int(color)];
    };
    if (junction && !poles.empty()) {
        for (const T::RoadLink& link : junction->RoadLinks) {
            if (!link.Link) continue;
            const bool alongZ = AlongZ(junction->Point - link.Link->Point);
            for (Color stopping : {Color::Red, Color::Yellow})
                AddStopBox(phaseObject(alongZ, stopping), *link.Link, *junction);
        }
        for (const City::Prop* prop : poles) {
            const Pole pole = PoleOf(*prop);
            for (Color color : {Color::Red, Color::Yellow, Color::Green})
                for (const Vec3& lens : pole.Lenses[int(color)])
                    AddLens(phaseObject(AlongZ(pole.Face), color), color, lens, pole.Face);
        }
    }
    AddLight(lights[0], true);
    AddLight(lights[1], false);
}

}  // namespace

const engine::Template& TripleTrafficLightsTemplate() {
    static const engine::Template t("TripleTrafficLights", BuildPack);
    return t;
}

const engine::Template& FourthTrafficLightsTemplate() {
    static const engine::Template t("FourthTrafficLights", BuildPack);
    return t;
}

void PlaceRoadNodes(SceneObject& container, const City::Graph& roads) {
    std::vector<Game::RoadNodeHolder*> holders;
    for (size_t i = 0; i < roads.Nodes.size(); ++i)
        holders.push_back(
            &container.AddChild(fmt::format("Node{}", i), roads.Nodes[i].Point).Add<Game::RoadNodeHolder>());
    std::vector<T::Node*> nodes;
    for (Game::RoadNodeHolder* holder : holders) nodes.push_back(&holder->node);
    FillNodes(roads, nodes);
}

T::TrafficLightsGenerator& BuildTrafficLights(SceneObject& parent) {
    auto& nodes = parent.AddChild("VehicleNodes");
    PlaceRoadNodes(nodes, City::CityRoads());
    auto& generator = parent.Add<T::TrafficLightsGenerator>();
    generator.VehicleNodesContainer = nodes;
    generator.TripleTrafficLights = TripleTrafficLightsTemplate();
    generator.FourthTrafficLights = FourthTrafficLightsTemplate();
    generator.GenerateTrafficLightsPacks();
    return generator;
}

}  // namespace Content::Traffic
