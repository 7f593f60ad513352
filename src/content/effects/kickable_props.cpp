#include "content/effects/kickable_props.h"

#include "content/city/city_plan.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pseudo_dynamic_object.h"

namespace Content::Effects {

namespace {
using engine::Vec3;

enum class PropShape { Crate, Bin, Drum };

struct PropLook {
    Kit::Model model;
    Vec3 size;  ///< m, the collider's box
    int mass;   ///< kg
};

const PropLook& LookOf(PropShape shape) {
    static const PropLook crate = [] {
        Kit::Mesh m;
        const Kit::Paint wood = Kit::Hex(0xc08a4a), slat = Kit::Hex(0x8a5a2e);
        Kit::BevelBox(m, {0, 0.35f, 0}, {0.35f, 0.35f, 0.35f}, 0.03f, wood);
        for (float y : {0.12f, 0.58f}) Kit::BevelBox(m, {0, y, 0}, {0.37f, 0.05f, 0.37f}, 0.01f, slat);
        return PropLook{Kit::BuildModel(m, "Crate"), {0.74f, 0.7f, 0.74f}, 25};
    }();
    static const PropLook bin = [] {
        Kit::Mesh m;
        const Kit::Paint body = Kit::Hex(Kit::Palette::AccentTeal, 0.2f), lid = Kit::Hex(Kit::Palette::Iron, 0.3f);
        Kit::Lathe(m,
                   {{0, 0, body},
                    {0.24f, 0, body},
                    {0.28f, 0.85f, lid},
                    {0.3f, 0.9f, lid},
                    {0.26f, 0.95f, lid},
                    {0, 0.97f, lid}},
                   12);
        return PropLook{Kit::BuildModel(m, "Bin"), {0.58f, 0.97f, 0.58f}, 15};
    }();
    static const PropLook drum = [] {
        Kit::Mesh m;
        const Kit::Paint red = Kit::Hex(Kit::Palette::AccentRed, 0.35f), rim = Kit::Hex(Kit::Palette::Iron, 0.4f);
        Kit::Lathe(m,
                   {{0, 0, rim},
                    {0.3f, 0, rim},
                    {0.3f, 0.04f, red},
                    {0.3f, 0.4f, rim},
                    {0.31f, 0.44f, red},
                    {0.3f, 0.84f, rim},
                    {0.3f, 0.88f, rim},
                    {0, 0.88f, rim}},
                   14);
        return PropLook{Kit::BuildModel(m, "OilDrum"), {0.6f, 0.88f, 0.6f}, 40};
    }();
    switch (shape) {
        case PropShape::Bin:
            return bin;
        case PropShape::Drum:
            return drum;
        default:
            return crate;
    }
}

struct Spot {
    PropShape shape;
    float x, z;  ///< m from the square's middle
    float yaw;   ///< degrees
};

// A gardener's corner in the middle of the park, inside the patch its paths keep clear.
constexpr Spot kSpots[] = {{PropShape::Crate, -1.2f, 0.9f, 10},
                           {PropShape::Crate, -0.5f, 1.5f, -25},
                           {PropShape::Bin, 1.1f, 1.1f, 0},
                           {PropShape::Drum, 1.3f, -0.9f, 30}};

void PlaceProp(engine::SceneObject& parent, const Spot& s, const Vec3& origin) {
    const PropLook& look = LookOf(s.shape);
    auto& prop = parent.AddChild(look.model.mesh->Name(), origin + Vec3{s.x, 0, s.z});
    prop.SetLocalEulerAngles({0, s.yaw, 0});
    prop.SetLayer(Game::GameLayers::SmallDynamic);
    prop.Add<engine::MeshRenderer>(look.model.mesh, look.model.materials);
    prop.Add<engine::BoxCollider>(look.size, Vec3{0, look.size.y / 2, 0});
    auto& loose = prop.Add<Game::GlobalComponent::PseudoDynamicObject>();
    loose.BodyMass = look.mass;
}
}  // namespace

void PlaceKickableProps(engine::Scene& scene) {
    const City::NamedPlace& park = City::Place("Park");
    auto& root = scene.CreateRoot("KickableProps");
    for (const Spot& s : kSpots) PlaceProp(root, s, park.Point);
}

}  // namespace Content::Effects
