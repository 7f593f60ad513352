#include "content/city/city_builder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/city/city_bake.h"
#include "content/city/city_meshes.h"
#include "content/city/city_palette.h"
#include "content/city/city_sea.h"
#include "content/city/city_sky.h"
#include "content/city/mesh_writer.h"
#include "content/kit/palette.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"
#include "game/camera/view_blockers.h"
#include "game/core/game_layers.h"

namespace Content::City {

namespace {

namespace L = Game::GameLayers;
using engine::SceneObject;

constexpr float WallHeight = 150.0f;        ///< the world's invisible walls reach past the flight ceiling
constexpr float DetailReach = 170.0f;       ///< m from which a sector's furniture is no longer drawn
constexpr float DistantReach = 400.0f;      ///< m from which the road's paint is no longer drawn
constexpr float ThinPostHalfWidth = 0.35f;  ///< m: a solid no wider than this (posts, trunks) never blocks the view

/// Accent of each facade material (blinds, shutters), in CityMaterial order from Stucco on; the shop fronts' accent
/// is the lamplight inside their windows, a deep amber because the sun lights it too: a pale one washed out.
constexpr uint32_t FacadeAccents[] = {0x27548f, 0x168c8c, 0xf7efdf, 0x2f8a57, 0x5aa6d0, 0xeb9a22, 0x2f8a57, 0xb0642a};

/// Painted again for each context rather than kept: eight layers are 8 MB.
std::shared_ptr<engine::Texture> FacadeLayers() {
    return engine::Texture::FromPainter("CityFacades", Kit::kFacadeSize, Kit::kFacadeSize, FacadeLayerCount, [] {
        std::vector<uint8_t> texels;
        for (const Kit::Image& layer : PaintFacadeLayers())
            texels.insert(texels.end(), layer.Pixels().begin(), layer.Pixels().end());
        return texels;
    });
}

/// The city's materials, made once and shared by every sector.
const std::vector<std::shared_ptr<engine::Material>>& Materials() {
    static const std::vector<std::shared_ptr<engine::Material>> materials = [] {
        std::vector<std::shared_ptr<engine::Material>> m;
        m.push_back(engine::Material::Create("CityPlain"));
        auto layers = FacadeLayers();
        for (size_t k = 1; k < size_t(CityMaterial::Detail); k++) {
            auto wall = engine::Material::Create("CityWall" + std::to_string(k), engine::ShadingModel::Facade);
            wall->SetTexture(engine::MaterialSlot::Layers, layers);
            wall->SetFloat(engine::MaterialSlot::Layer, float(k - 1));
            wall->SetVector(engine::MaterialSlot::Trim, {Kit::Linear(0xf7efdf), 1});
            wall->SetVector(engine::MaterialSlot::Accent, {Kit::Linear(FacadeAccents[k - 1]), 1});
            if (CityMaterial(k) == CityMaterial::Shopfront)
                wall->SetVector(engine::MaterialSlot::GlassGlow, {0.3f, 0.2f, 0.07f, 0});
            m.push_back(wall);
        }
        m.push_back(m[0]);  // the detail shares the plain paint
        return m;
    }();
    return materials;
}

/// One drawn piece of a sector.
struct LookPart {
    std::shared_ptr<engine::Mesh> Mesh;
    CityMaterial Material;
    bool CastsShadows = true;
};

/// A sector's pieces: its plain paint, a wall part per facade, a near detail part per cell, and its far detail.
std::vector<LookPart> SectorLooks(SectorMeshes& sector) {
    std::vector<LookPart> out;
    for (size_t k = 0; k < sector.Parts.size(); k++)
        if (!sector.Parts[k].Empty())
            out.push_back({engine::Mesh::Create(std::move(sector.Parts[k])), CityMaterial(k)});
    // Furniture and paint are drawn in full out to the middle distance, past it only their far forms, and past the
    // distant reach no paint on the road. The near parts throw every shadow: the far one's lumps would double them.
    for (engine::MeshData& cell : sector.NearDetail) {
        auto mesh = engine::Mesh::Create(std::move(cell));
        mesh->AddAuthoredLevel(DetailReach, {});
        out.push_back({std::move(mesh), CityMaterial::Detail});
    }
    if (!sector.FarDetail.Empty()) {
        auto mesh = engine::Mesh::Create(std::move(sector.FarDetail));
        mesh->SetDrawnFrom(DetailReach);
        mesh->AddAuthoredLevel(DistantReach, std::move(sector.DistantDetail));
        out.push_back({std::move(mesh), CityMaterial::Detail, false});
    }
    // The city is the biggest thing the game draws and nothing reads its meshes back: the GPU alone keeps them.
    for (LookPart& part : out) part.Mesh->KeepOnGpuOnly();
    return out;
}

/// The sectors' meshes, built once for the run.
const std::vector<std::pair<int, std::vector<LookPart>>>& SectorMeshList() {
    static const auto meshes = [] {
        std::vector<std::pair<int, std::vector<LookPart>>> out;
        for (SectorMeshes& sector : BuildCityMeshes(CityLayout())) out.emplace_back(sector.Sector, SectorLooks(sector));
        return out;
    }();
    return meshes;
}

void AddSunAndSea(SceneObject& looks) {
    // The sun stands behind the viewer's left shoulder on the main avenue, a third of the way up the sky.
    SceneObject& sun = looks.AddChild("Sun");
    sun.SetLocalEulerAngles({33, 140, 0});
    sun.Add<engine::Light>(engine::LightType::Directional);
    auto& sea = looks.AddChild("Sea").Add<engine::MeshRenderer>(SeaMesh(), SeaMaterial());
    sea.CastShadows = false;
    sea.IsStatic = true;
}

void AddLooks(SceneObject& city) {
    SceneObject& looks = city.AddChild("Looks");
    AddSunAndSea(looks);
    UseCloudSky();
    const auto& materials = Materials();
    for (const auto& [sector, parts] : SectorMeshList()) {
        SceneObject& s = looks.AddChild("Sector" + std::to_string(sector));
        for (const LookPart& part : parts) {
            auto& r =
                s.AddChild(part.Mesh->Name()).Add<engine::MeshRenderer>(part.Mesh, materials[size_t(part.Material)]);
            r.IsStatic = true;
            r.CastShadows = part.CastsShadows;
        }
    }
}

SceneObject& Box(SceneObject& parent, const char* name, Vec3 centre, Vec3 half, engine::Quat rotation, int layer,
                 bool trigger = false) {
    SceneObject& o = parent.AddChild(name, centre);
    o.SetLocalRotation(rotation);
    o.SetLayer(layer);
    auto& box = o.Add<engine::BoxCollider>(half * 2.0f);
    if (trigger) box.SetTrigger(true);
    return o;
}

/// A ground slab: level pieces are boxes, slopes tilted boxes along their axis.
void AddGroundCollider(SceneObject& parent, const Surface& s) {
    Vec2 c = s.Area.Centre(), half = s.Area.Size() * 0.5f;
    if (s.Rise == 0) {
        Box(parent, "Ground", {c.x, s.Height - s.Thickness / 2, c.y}, {half.x, s.Thickness / 2, half.y},
            engine::kIdentity, L::Terrain);
        return;
    }
    float run = s.Axis == 0 ? s.Area.Size().x : s.Area.Size().y;
    float angle = std::atan2(s.Rise, run) * engine::kRad2Deg;
    // Tilt about the other horizontal axis so the top climbs the way the surface does.
    float sign = s.RiseTowardsMin ? -1.0f : 1.0f;
    engine::Quat tilt = s.Axis == 0 ? engine::AngleAxis(sign * angle, engine::Axis::Forward)
                                    : engine::AngleAxis(-sign * angle, engine::Axis::Right);
    Vec3 up = tilt * engine::Axis::Up;
    float length = std::hypot(run, s.Rise);
    Vec3 top{c.x, s.Height + s.Rise / 2, c.y};
    Vec3 extent = s.Axis == 0 ? Vec3(length / 2, s.Thickness / 2, half.y) : Vec3(half.x, s.Thickness / 2, length / 2);
    Box(parent, "Slope", top - up * (s.Thickness / 2), extent, tilt, L::Terrain);
}

void AddColliders(SceneObject& city) {
    const Layout& layout = CityLayout();
    SceneObject& ground = city.AddChild("Ground");
    for (const Surface& s : layout.Ground) AddGroundCollider(ground, s);
    SceneObject& solids = city.AddChild("Solids");
    for (const SolidBox& s : layout.Solids) {
        SceneObject& box = Box(solids, "Solid", s.Centre, s.Half, s.Rotation, s.Layer);
        // A lamp post, trunk or bollard the view passes is gone again in a moment: the camera stays where it is
        // rather than jumping to the hero's back at every post along a sidewalk.
        if (std::max(s.Half.x, s.Half.z) <= ThinPostHalfWidth) box.Add<Game::Character::IgnoreCollision>();
    }
    // The trees' leaves stop the camera alone: a collider there would catch ropes, shots and fallers.
    auto& leaves = city.AddChild("Leaves").Add<Game::Character::ViewBlockers>();
    for (const Prop& p : layout.Props)
        if (p.Kind == PropKind::Tree)
            for (const TreeCrown::Lump& lump : CrownOf(p).Lumps) leaves.Add({lump.HullCentre(), lump.HullRadii()});
    // So do the shops' awnings: a camera backing under one saw nothing but its cloth.
    for (const Building& b : layout.Buildings)
        for (const AwningBox& awning : AwningsOf(b)) leaves.AddBox({awning.Min, awning.Max});
    // The sea bed, the channel's floor and the walls round the world.
    SceneObject& edge = city.AddChild("WorldEdge");
    Vec3 mid{(WorldMinX + WorldMaxX) / 2, 0, (WorldMinZ + WorldMaxZ) / 2};
    Vec3 size{(WorldMaxX - WorldMinX) / 2, 0, (WorldMaxZ - WorldMinZ) / 2};
    Box(edge, "SeaBed", {mid.x, SeaBedY - 2, mid.z}, {size.x, 2, size.z}, engine::kIdentity, L::Terrain);
    const Rect& ch = CityPlan().Channel;
    Box(edge, "ChannelBed", {ch.Centre().x, ChannelBedY - 1, ch.Centre().y}, {ch.Size().x / 2, 1, ch.Size().y / 2},
        engine::kIdentity, L::Terrain);
    const float h = WallHeight / 2;
    Box(edge, "WallWest", {WorldMinX - 1, h, mid.z}, {1, h + 20, size.z + 2}, engine::kIdentity, L::Default);
    Box(edge, "WallEast", {WorldMaxX + 1, h, mid.z}, {1, h + 20, size.z + 2}, engine::kIdentity, L::Default);
    Box(edge, "WallSouth", {mid.x, h, WorldMinZ - 1}, {size.x + 2, h + 20, 1}, engine::kIdentity, L::Default);
    Box(edge, "WallNorth", {mid.x, h, WorldMaxZ + 1}, {size.x + 2, h + 20, 1}, engine::kIdentity, L::Default);
    // The water: the volume's object stands at the surface, the box reaches down to the bed.
    SceneObject& water = city.AddChild("Water", {mid.x, SeaLevel, mid.z});
    water.SetLayer(L::Water);
    auto& volume = water.Add<engine::BoxCollider>(Vec3(size.x * 2, SeaLevel - SeaBedY, size.z * 2),
                                                  Vec3(0, (SeaBedY - SeaLevel) / 2, 0));
    volume.SetTrigger(true);
}

}  // namespace

SceneObject& BuildCityLooks(SceneObject& parent) {
    SceneObject& city = parent.AddChild(RootName);
    AddLooks(city);
    return city;
}

SceneObject& BuildCity(SceneObject& parent) {
    SceneObject& city = BuildCityLooks(parent);
    AddColliders(city);
    city.Add<engine::NavSurface>().SetData(CityNavMesh());
    return city;
}

}  // namespace Content::City
