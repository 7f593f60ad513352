#include "content/effects/kickable_props.h"

#include <map>
#include <memory>
#include <string>

#include "content/city/city_plan.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/animation/clip.h"
#include "engine/animation/legacy_animation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/level_objects.h"
#include "game/core/pseudo_dynamic_object.h"

namespace Content::Effects {

namespace {
using engine::Vec3;

enum class PropShape { Crate, Bin, Drum, Sign };

struct PropLook {
    Kit::Model model;
    Vec3 size;  ///< m, the collider's box
    int mass;   ///< kg
};

constexpr float kSignArm = 0.7f;     ///< m the post's arm reaches out
constexpr float kSignHook = 2.1f;    ///< m up to the arm, where the board hangs
constexpr float kSignSway = 6;       ///< degrees the board swings either way
constexpr float kSignPeriod = 2.6f;  ///< s of one swing and back

/// The board that hangs from the sign's arm, pivoted at its top edge.
const Kit::Model& SignBoard() {
    static const Kit::Model board = [] {
        Kit::Mesh m;
        const Kit::Paint face = Kit::Hex(0x2f8a57, 0.3f), rim = Kit::Hex(0xe8dcc8),
                         chain = Kit::Hex(Kit::Palette::Iron);
        for (float x : {-0.22f, 0.22f}) Kit::BevelBox(m, {x, -0.06f, 0}, {0.01f, 0.06f, 0.01f}, 0.0f, chain);
        Kit::BevelBox(m, {0, -0.38f, 0}, {0.3f, 0.26f, 0.025f}, 0.01f, rim);
        Kit::BevelBox(m, {0, -0.38f, 0}, {0.26f, 0.22f, 0.03f}, 0.005f, face);
        return Kit::BuildModel(m, "ParkSignBoard");
    }();
    return board;
}

/// A gentle swing of the board, round and round while the sign stands.
engine::ClipRef SignSway() {
    static const engine::ClipRef clip = [] {
        auto c = std::make_shared<engine::Clip>("SignSway", kSignPeriod, true);
        c->Rotate("Board", 0, Vec3{-kSignSway, 0, 0})
            .Rotate("Board", kSignPeriod / 2, Vec3{kSignSway, 0, 0})
            .Rotate("Board", kSignPeriod, Vec3{-kSignSway, 0, 0});
        return c;
    }();
    return clip;
}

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
    static const PropLook sign = [] {
        Kit::Mesh m;
        const Kit::Paint iron = Kit::Hex(Kit::Palette::Iron, 0.3f);
        Kit::BevelBox(m, {0, 1.2f, 0}, {0.05f, 1.2f, 0.05f}, 0.01f, iron);
        Kit::BevelBox(m, {kSignArm / 2, kSignHook + 0.03f, 0}, {kSignArm / 2, 0.03f, 0.03f}, 0.005f, iron);
        return PropLook{Kit::BuildModel(m, "ParkSign"), {0.3f, 2.4f, 0.3f}, 30};
    }();
    switch (shape) {
        case PropShape::Sign:
            return sign;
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
    float x, z;  ///< m from the place's middle
    float yaw;   ///< degrees
};
// A gardener's corner in the middle of the park, inside the patch its paths keep clear.
constexpr Spot kParkSpots[] = {{PropShape::Crate, -1.2f, 0.9f, 10},
                               {PropShape::Crate, -0.5f, 1.5f, -25},
                               {PropShape::Bin, 1.1f, 1.1f, 0},
                               {PropShape::Drum, 1.3f, -0.9f, 30}};
// Bins beside Blacktown's row of dumpsters, where the dealers' bags are dumped; the way in front stays clear.
constexpr Spot kTrashSpots[] = {
    {PropShape::Bin, -4.9f, 5.2f, 0}, {PropShape::Bin, -5.7f, 4.4f, 15}, {PropShape::Bin, 4.7f, 5.2f, -10}};
// Crates and a drum the gardeners left across the park's middle, and its swinging sign, standing from the start.
constexpr Spot kStandingSpots[] = {{PropShape::Crate, -4.0f, -2.5f, 5},
                                   {PropShape::Crate, -4.7f, -1.5f, -15},
                                   {PropShape::Drum, -3.2f, -3.5f, 0},
                                   {PropShape::Sign, -3.0f, 3.4f, 180}};

constexpr float kShownWithin = 60;  ///< m from the hero within which the standing props are shown

const char* NameOf(PropShape shape) { return LookOf(shape).model.mesh->Name().c_str(); }

/// A loose prop: still until a kick or a crash frees it, marked with the name its handler makes it by.
const engine::Template& PropTemplate(PropShape shape) {
    static std::map<PropShape, engine::Template> built;
    auto it = built.find(shape);
    if (it != built.end()) return it->second;
    engine::Template t(NameOf(shape), [shape](engine::SceneObject& prop) {
        const PropLook& look = LookOf(shape);
        prop.SetLayer(Game::GameLayers::SmallDynamic);
        prop.Add<engine::MeshRenderer>(look.model.mesh, look.model.materials);
        prop.Add<engine::BoxCollider>(look.size, Vec3{0, look.size.y / 2, 0});
        auto& loose = prop.Add<Game::GlobalComponent::PseudoDynamicObject>();
        loose.BodyMass = look.mass;
        prop.Add<Game::GlobalComponent::RunTimeGenObj>().prefabName = NameOf(shape);
        if (shape != PropShape::Sign) return;
        auto& board = prop.AddChild("Board", Vec3{kSignArm - 0.05f, kSignHook, 0});
        board.Add<engine::MeshRenderer>(SignBoard().mesh, SignBoard().materials);
        auto& sway = prop.Add<engine::LegacyAnimation>();
        sway.AddClip(SignSway());
        loose.isAnimated = true;
        loose.animation = sway;
    });
    return built.emplace(shape, std::move(t)).first->second;
}

template <size_t N>
std::shared_ptr<const Game::GlobalComponent::LevelObjectsData> PropList(const Spot (&spots)[N], const Vec3& origin) {
    auto data = std::make_shared<Game::GlobalComponent::LevelObjectsData>();
    int n = 0;
    for (const Spot& s : spots)
        data->list.push_back({origin + Vec3{s.x, 0, s.z}, Vec3{1}, engine::Euler({0, s.yaw, 0}), NameOf(s.shape),
                              std::string(NameOf(s.shape)) + std::to_string(++n)});
    return data;
}

Game::GlobalComponent::LevelObjectsHandler& Handler(
    engine::SceneObject& parent, const char* name,
    std::shared_ptr<const Game::GlobalComponent::LevelObjectsData> list) {
    auto& handler = parent.AddChild(name).Add<Game::GlobalComponent::LevelObjectsHandler>();
    handler.listData = std::move(list);
    handler.prefabsToGenerate = {PropTemplate(PropShape::Crate), PropTemplate(PropShape::Bin),
                                 PropTemplate(PropShape::Drum)};
    return handler;
}

}  // namespace

void PlaceKickableProps(engine::SceneObject& city, engine::SceneObject& hero) {
    namespace G = Game::GlobalComponent;
    const Vec3 park = City::Place("Park").Point;
    // Under the city, so that the stash files them by sector once they are made.
    auto& root = city.AddChild("LevelObjects");
    auto& corner = Handler(root, "ParkCorner", PropList(kParkSpots, park));
    auto& trash = Handler(root, "TrashCans", PropList(kTrashSpots, City::Place("TrashCans").Point));
    // Apart from the handlers: it switches its own object off once they have run.
    city.AddChild("LevelObjectsManager").Add<G::LevelObjectsManager>().levelObjectsHandlers = {corner, trash};

    auto& standing = city.AddChild("StandingProps");
    int n = 0;
    for (const Spot& s : kStandingSpots) {
        auto& prop = engine::Instantiate(PropTemplate(s.shape), &standing, park + Vec3{s.x, 0, s.z},
                                         engine::Euler({0, s.yaw, 0}));
        prop.SetName("Standing" + std::string(NameOf(s.shape)) + std::to_string(++n));
    }
    // Shows the standing props near the hero only. Switched on after them, so that it lists them.
    auto& appearance = city.AddChild("PropAppearance");
    appearance.SetActive(false);
    auto& shown = appearance.Add<G::ObjAppearanceManager>();
    shown.player = hero;
    shown.distanceFromPlayer = kShownWithin;
    city.AddChild("LevelObjectsSwitch").Add<G::SceneEnableObjs>().gameObjects = {appearance};
}

}  // namespace Content::Effects
