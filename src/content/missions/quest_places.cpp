// The quest places in the world: glowing beacons at start places and task points, and their map marks.
#include "content/missions/quest_places.h"

#include <map>
#include <utility>

#include "content/kit/mesh.h"
#include "content/kit/shapes.h"
#include "content/missions/quest_items.h"
#include "content/screens/hud_sprites.h"
#include "content/screens/map_marks.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
#include "game/core/game_layers.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_mark_manager.h"
#include "game/missions/direction_arrow.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_triggers.h"

namespace Content::Missions {

using engine::Vec3;
using engine::Vec4;
namespace Q = Game::GlobalComponent::Qwest;

namespace {

constexpr float StartTriggerRadius = 1.4f;  ///< m at scale one
constexpr float PointTriggerRadius = 1.2f;  ///< m at scale one
constexpr float BeaconHeight = 3.0f;        ///< m
/// A start's column of light rises this far over its beacon, so a start on a roof shows over the houses round it.
constexpr float StartColumnHeight = 25.0f;    ///< m
constexpr float StartColumnRadius = 0.7f;     ///< m at its foot: some twenty pixels across the street
constexpr float StartColumnTopRadius = 0.2f;  ///< m
constexpr float StartColumnAlpha = 0.55f;     ///< painted over the sky, not added to it, or it fades into its glare
/// The beacon itself is painted over what is behind it too: added to a sunlit roof or wall, its gold went pale.
constexpr float BeaconAlpha = 0.5f;
constexpr int MapMarkCount = 10;           ///< the catalogue's marks run 1..9
constexpr uint32_t StartColor = 0xffa81e;  ///< the HUD's accent: somebody has work for you
constexpr uint32_t PointColor = 0x2e8ef0;  ///< the action blue: go here

enum class BeaconKind { Start, Point };

std::shared_ptr<engine::Mesh> BeaconMesh(float radius, BeaconKind kind) {
    static std::map<std::pair<float, BeaconKind>, std::shared_ptr<engine::Mesh>> meshes;
    auto& mesh = meshes[{radius, kind}];
    if (!mesh) {
        Kit::Mesh m;
        Kit::Rod(m, Vec3{0, 0.05f, 0}, Vec3{0, BeaconHeight, 0}, radius, radius * 0.7f, Kit::Hex(0xffffff, 0, 1), 16);
        Kit::Rod(m, Vec3{0, 0, 0}, Vec3{0, 0.08f, 0}, radius * 1.25f, radius * 1.25f, Kit::Hex(0xffffff, 0, 1), 24, {},
                 true);
        mesh = engine::Mesh::Create(Kit::ToMeshData(m, "QuestBeacon"));
    }
    return mesh;
}

/// A start's column of light over its beacon: a thin additive one was lost in the bright sky from across a street.
void StartColumn(engine::SceneObject& look) {
    static const auto mesh = [] {
        Kit::Mesh m;
        Kit::Rod(m, Vec3{0, BeaconHeight, 0}, Vec3{0, BeaconHeight + StartColumnHeight, 0}, StartColumnRadius,
                 StartColumnTopRadius, Kit::Hex(0xffffff, 0, 1), 12);
        return engine::Mesh::Create(Kit::ToMeshData(m, "QuestStartColumn"));
    }();
    static const auto material = [] {
        auto made = engine::Material::Create("QuestStartColumn", engine::ShadingModel::Unlit,
                                             Kit::LinearWithAlpha(StartColor, StartColumnAlpha));
        made->Blend = engine::BlendMode::Alpha;
        return made;
    }();
    look.AddChild("Column").Add<engine::MeshRenderer>(mesh, material);
}

std::shared_ptr<engine::Material> BeaconMaterial(uint32_t color) {
    static std::map<uint32_t, std::shared_ptr<engine::Material>> materials;
    auto& material = materials[color];
    if (!material) {
        material = engine::Material::Create("QuestBeacon", engine::ShadingModel::Unlit,
                                            Kit::LinearWithAlpha(color, BeaconAlpha));
        material->Blend = engine::BlendMode::Alpha;
    }
    return material;
}

/// A trigger sphere with a see-through glowing column over it.
void Beacon(engine::SceneObject& root, float radius, uint32_t color, BeaconKind kind) {
    root.SetLayer(Game::GameLayers::IgnoreRaycast);
    root.Add<engine::SphereCollider>(radius).SetTrigger(true);
    engine::SceneObject& look = root.AddChild("Beacon", Vec3{0, -0.9f, 0});
    look.Add<engine::MeshRenderer>(BeaconMesh(radius * 0.8f, kind), BeaconMaterial(color));
    if (kind == BeaconKind::Start) StartColumn(look);
}

engine::Sprite MapSprite(const std::shared_ptr<engine::ui::Sprite>& picture) {
    engine::Sprite s;
    s.texture = picture->texture;
    return s;
}

Game::MarkForMiniMap& MapMark(engine::SceneObject& parent, const std::string& name, uint32_t color) {
    engine::SceneObject& o = parent.AddChild(name);
    auto& mark = o.Add<Game::MarkForMiniMap>();
    mark.IconImage = MapSprite(Screens::MapIconSprite());
    mark.ArrowImage = MapSprite(Screens::MapArrowSprite());
    mark.Color = Screens::MapColor(color);
    mark.IconScale = 22;
    mark.ArrowScale = 20;
    mark.SortLayer = 2;
    return mark;
}

engine::SceneObject& Arrow(engine::SceneObject& parent) {
    Kit::Mesh m;
    const auto paint = Kit::Hex(StartColor, 0.2f, 0.6f);
    Kit::Rod(m, Vec3{0, 0, -0.45f}, Vec3{0, 0, 0.1f}, 0.07f, 0.07f, paint, 8, {}, true);
    Kit::Rod(m, Vec3{0, 0, 0.1f}, Vec3{0, 0, 0.5f}, 0.2f, 0.0f, paint, 12, {}, true);
    static auto mesh = engine::Mesh::Create(Kit::ToMeshData(m, "QuestArrow"));
    static auto material = engine::Material::Create("QuestArrow", engine::ShadingModel::Lit);
    engine::SceneObject& arrow = parent.AddChild("DirectionArrow");
    arrow.Add<engine::MeshRenderer>(mesh, material);
    arrow.Add<Q::DirectionArrow>();
    arrow.SetActive(false);  // a marked quest switches it on
    return arrow;
}

/// The on-screen marks the tasks ask for by name, beside the HUD's own.
void AddQuestMarkTypes() {
    auto& list = engine::Engine::Current().Asset<Game::GlobalComponent::MarkListBase>();
    auto add = [&](const char* type, uint32_t color, engine::Vec2 offset) {
        for (const auto& d : list.m_Details)
            if (d.markType == type) return;
        list.m_Details.push_back({type, Screens::DiscSprite(), engine::ui::Rgb(color), Vec3{0.7f}, offset, 0});
    };
    add("Pickup", 0x8ee05a, {0, 0.8f});  // the pickup green
    add("Enter", PointColor, {0, 2.0f});
    add("Race", StartColor, {0, 2.2f});
}

}  // namespace

Q::GameEventManager& BuildQuestManager(engine::Scene& scene) {
    AddQuestMarkTypes();
    engine::SceneObject& root = scene.CreateRoot("QwestManager");
    auto& manager = root.Add<Q::GameEventManager>();
    manager.QwestStartPrefab = engine::Template("QwestStart", [](engine::SceneObject& o) {
        Beacon(o, StartTriggerRadius, StartColor, BeaconKind::Start);
        o.Add<Q::QwestStart>();
    });
    manager.QwestPointPrefab = engine::Template("QwestPoint", [](engine::SceneObject& o) {
        Beacon(o, PointTriggerRadius, PointColor, BeaconKind::Point);
        o.Add<Q::QwestPoint>();
    });
    manager.QwestVehiclePointPrefab = engine::Template("QwestVehiclePoint", [](engine::SceneObject& o) {
        Beacon(o, PointTriggerRadius, PointColor, BeaconKind::Point);
        o.Add<Q::QwestVehiclePoint>();
    });
    manager.questPickUps = QuestItemTemplates();
    ParkQuestVehicles(root);
    engine::SceneObject& marks = root.AddChild("MapMarks");
    for (int i = 0; i < MapMarkCount; ++i) MapMark(marks, "StartMark" + std::to_string(i), StartColor);
    manager.MapMarksListTransform = marks;
    manager.MMMark = MapMark(root, "TargetMark", PointColor);
    manager.DirectionArrow = Arrow(root);
    return manager;
}

}  // namespace Content::Missions
