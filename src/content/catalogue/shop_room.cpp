/*
 * Builds the shop's preview room in code as a scene of its own: a closed box with three turning
 * stands and a counter, a dummy that takes one pose per animation number, fixed camera stations,
 * one camera and three lamps. Registration ties the builder to the scene's name. The builder makes
 * the stands first, because the position tables and the dummy refer to their tops, then hands the
 * finished objects to the preview manager, the rotator and the dummy's helper, which work with
 * them from then on. Meshes are kept in function statics, so building the room again reuses them.
 */
#include "content/catalogue/shop_room.h"

#include "content/catalogue/suit_colours.h"

#include <array>
#include <string>

#include "content/characters/cast.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/key_poses.h"
#include "content/kit/body/stances.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/items/item_kinds.h"
#include "game/items/stuff_helper.h"
#include "game/shop/preview_manager.h"
#include "game/shop/shop_manager.h"

namespace Content::Catalogue {

using engine::SceneObject;
using engine::Vec3;
using Game::PrevewAnimationController;
using Game::Shop::PreviewCameraPositions;
using Game::Shop::PreviewDummyPositions;
using Game::Shop::PreviewItemPositions;
using Anim = PrevewAnimationController::PreviewAnimType;

namespace {

// The floor lies at y 0 and the ceiling at twice the half height, so the inside measures 18 by 8
// by 12 m.
constexpr Vec3 kRoomHalf{9, 4, 6};      ///< m: half the room's inside
constexpr float kStandRadius = 0.8f;    ///< m
constexpr float kStandHeight = 0.18f;   ///< m
constexpr float kCounterHeight = 1.0f;  ///< m
constexpr float kPoseFade = 0.25f;      ///< s between the dummy's poses
// The room's inner diagonal is about 23 m, so 40 m covers it from any spot inside.
constexpr float kPreviewFarClip = 40;   ///< m: the room and nothing beyond
constexpr float kLampIntensity = 1.6f;
constexpr float kLampRange = 14;  ///< m

// Stand centres on the floor, room-local.
constexpr Vec3 kWeaponryAt{-3.2f, 0, 1.5f};
// The camera stations are given as offsets from these centres, so moving a stand takes its cameras
// along.
constexpr Vec3 kWardrobeAt{0, 0, 1.5f};
constexpr Vec3 kGarageAt{4.2f, 0, 1.5f};
constexpr Vec3 kCounterAt{-6.6f, 0, 2.0f};

// Built on the first call and kept; later calls return the same model.
const Kit::Model& RoomModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint floor = Kit::Hex(0x26334a, 0.25f);
        const Kit::Paint wall = Kit::Hex(0x3b4d6e);
        const Kit::Paint stripe = Kit::Hex(0xffa81e, 0.2f, 0.6f);
        const Kit::Paint ceiling = Kit::Hex(0x1b2536);
        const Vec3 h = kRoomHalf;
        // A block is given by its centre and half extents. The floor's centre at -0.05 with a half
        // thickness of 0.05 puts its upper face exactly at y 0; walls and ceiling are pushed
        // outwards in the same way, so the inner faces lie at kRoomHalf.
        Kit::Block(m, {0, -0.05f, 0}, {h.x, 0.05f, h.z}, floor);
        Kit::Block(m, {0, h.y * 2 + 0.05f, 0}, {h.x, 0.05f, h.z}, ceiling);
        Kit::Block(m, {0, h.y, h.z + 0.05f}, {h.x, h.y, 0.05f}, wall);
        Kit::Block(m, {0, h.y, -h.z - 0.05f}, {h.x, h.y, 0.05f}, wall);
        Kit::Block(m, {h.x + 0.05f, h.y, 0}, {0.05f, h.y, h.z}, wall);
        Kit::Block(m, {-h.x - 0.05f, h.y, 0}, {0.05f, h.y, h.z}, wall);
        // A glowing band along the back wall: the room reads as a showroom, not a box.
        Kit::Block(m, {0, 2.6f, h.z - 0.01f}, {h.x, 0.04f, 0.02f}, stripe);
        // Centred at z 5.99 with a half depth of 0.02, the band runs from 5.97 to 6.01: it stands
        // 3 cm out of the wall and its back is sunk in it, so the two faces never share a plane
        // and flicker.
        Kit::Block(m, {0, 0.1f, h.z - 0.01f}, {h.x, 0.04f, 0.02f}, stripe);
        // The counter the small items stand on.
        Kit::BevelBox(m, kCounterAt + Vec3{0, kCounterHeight / 2, 0}, {0.9f, kCounterHeight / 2, 0.6f}, 0.04f,
                      Kit::Hex(0x5a6b88, 0.3f));
        return Kit::BuildModel(m, "ShopRoom");
    }();
    return model;
}

// One model serves the three stands; like the room's it is built once and kept.
const Kit::Model& StandModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint top = Kit::Hex(0xc9d0d8, 0.5f);
        const Kit::Paint rim = Kit::Hex(0x1e90ff, 0.3f, 0.5f);
        // The profile is a list of radius, height and paint. It starts on the axis at the floor,
        // runs out and up and returns to the axis on top, which closes the solid. The upper edge
        // draws in to 0.96 of 0.8 m, about 0.77 m.
        Kit::Lathe(m,
                   {{0, 0, top},
                    {kStandRadius, 0, rim},
                    {kStandRadius, kStandHeight * 0.5f, rim},
                    {kStandRadius * 0.96f, kStandHeight, top},
                    {0, kStandHeight, top}},
                   32);
        // A mark on the rim shows the stand turning.
        Kit::Block(m, {0, kStandHeight + 0.005f, kStandRadius * 0.8f}, {0.05f, 0.005f, 0.1f}, rim);
        return Kit::BuildModel(m, "ShopStand");
    }();
    return model;
}

void Show(SceneObject& at, const Kit::Model& model) { at.Add<engine::MeshRenderer>(model.mesh, model.materials); }

/// A turning stand; what stands on it hangs under the returned top.
SceneObject& Stand(SceneObject& room, const char* name, const Vec3& at, Game::PreviewRotator& rotator) {
    SceneObject& stand = room.AddChild(name, at);
    Show(stand, StandModel());
    // The stand itself is listed, not its top, so the disc, its mark and whatever hangs under the
    // top turn as one.
    rotator.RotatableTransforms.push_back(stand);
    // The top node lies on the disc's upper face, so a child at local zero stands on the disc and
    // not in it.
    return stand.AddChild(std::string(name) + "Top", {0, kStandHeight, 0});
}

/// One pose per preview animation, in the enumeration's order.
engine::AnimatorGraphRef DummyGraph(const Kit::Figure& figure) {
    namespace K = Kit::KeyPoses;
    const Kit::Pose stand = Kit::Stand(Kit::Side::Left);
    // The place in this list is the animation's number: entry 0 is Idle, entry 3 Melee. A new
    // animation must go in at the place it has in the enumeration. An entry too many does not
    // compile, but one too few leaves a null name and an empty clip at the end.
    const std::array<std::pair<const char*, engine::ClipRef>, PrevewAnimationController::PreviewAnimCount> poses{{
        {"Idle", Kit::IdleClip("DummyIdle", figure)},
        {"Rifle", Kit::PoseClip("DummyRifle", figure, K::Aim())},
        {"Pistol", Kit::PoseClip("DummyPistol", figure, K::Aim())},
        {"Melee", Kit::PoseClip("DummyMelee", figure, K::Punch())},
        {"Shotgun", Kit::PoseClip("DummyShotgun", figure, K::Aim())},
        {"Minigun", Kit::PoseClip("DummyMinigun", figure, K::Aim())},
        {"RPG", Kit::PoseClip("DummyRPG", figure, K::Aim())},
        {"Braslet", Kit::PoseClip("DummyBraslet", figure, K::Punch())},
        {"Body", Kit::PoseClip("DummyBody", figure, stand)},
        {"Hands", Kit::PoseClip("DummyHands", figure, K::Punch())},
        {"Legs", Kit::PoseClip("DummyLegs", figure, K::Kick())},
        {"Knife", Kit::PoseClip("DummyKnife", figure, K::Punch())},
        {"BaseBoll", Kit::PoseClip("DummyBaseBoll", figure, K::Punch())},
        {"ShowOff", Kit::PoseClip("DummyShowOff", figure, K::Jump())},
        {"AXE", Kit::PoseClip("DummyAXE", figure, K::Punch())},
        {"IronFly", Kit::PoseClip("DummyIronFly", figure, K::Hover(0))},
        {"ShootRope", Kit::PoseClip("DummyShootRope", figure, K::Swing())},
        {"SuperLanding", Kit::PoseClip("DummySuperLanding", figure, K::Land())},
        {"ClimbWalls", Kit::PoseClip("DummyClimbWalls", figure, K::Climb(0))},
        {"SuperKick", Kit::PoseClip("DummySuperKick", figure, K::Kick())},
    }};
    auto g = std::make_shared<engine::AnimatorGraph>("PreviewDummy");
    // The parameter starts at 0, the number of the Idle entry.
    g->Int(PrevewAnimationController::AnimationTypeParameter, 0);
    auto base = g->Layer("Base");
    // Turns on the layer's IK pass; the dummy carries a PreviewIKHandler with a target and a hint
    // for the left hand.
    base.IKPass(true);
    for (int i = 0; i < int(poses.size()); ++i) {
        auto state = base.State(poses[i].first, engine::ClipMotion(poses[i].second));
        // Each pose can be reached from whichever one is playing: setting the parameter to 7 fades
        // to Braslet in a quarter of a second. NoSelf keeps a pose from starting over while its
        // number stays set.
        base.FromAny(state).Equals(PrevewAnimationController::AnimationTypeParameter, i).Fade(kPoseFade).NoSelf();
    }
    return g;
}

// Gives the helper its attachment points. Worn items get new child nodes under the bones, so they
// follow the pose; arms and hands are passed as the bones themselves.
void AddPlaceholders(Game::PreviewStuffHelper& helper, const Kit::SkeletonObjects& bones) {
    using Kit::Bone;
    // The return type has to be written out: a deduced one would drop the reference and return the
    // object by value.
    auto at = [&](Bone bone, const char* name) -> SceneObject& { return bones.Bone(bone).AddChild(name); };
    helper.HatPlaceholder = at(Bone::Head, "HatPlaceholder");
    helper.GlassPlaceholder = at(Bone::Head, "GlassPlaceholder");
    helper.MaskPlaceholder = at(Bone::Head, "MaskPlaceholder");
    helper.LeftBraceletPlaceholder = at(Bone::ForearmL, "LeftBraceletPlaceholder");
    helper.RightBraceletPlaceholder = at(Bone::ForearmR, "RightBraceletPlaceholder");
    // Huckle and palm nodes hang on the same hand bone but are separate objects, so each can hold
    // its own item.
    helper.LeftHucklePlaceholder = at(Bone::HandL, "LeftHucklePlaceholder");
    helper.RightHucklePlaceholder = at(Bone::HandR, "RightHucklePlaceholder");
    helper.LeftPalmPlaceholder = at(Bone::HandL, "LeftPalmPlaceholder");
    helper.RightPalmPlaceholder = at(Bone::HandR, "RightPalmPlaceholder");
    helper.LeftToePlaceholder = at(Bone::ToeL, "LeftToePlaceholder");
    helper.RightToePlaceholder = at(Bone::ToeR, "RightToePlaceholder");
    // From here on nothing is created; the helper refers to the skeleton's own bones.
    helper.LeftUpperArm = bones.Bone(Bone::UpperArmL);
    helper.LeftForeArm = bones.Bone(Bone::ForearmL);
    helper.RightUpperArm = bones.Bone(Bone::UpperArmR);
    helper.RightForeArm = bones.Bone(Bone::ForearmR);
    helper.LeftHand = bones.Bone(Bone::HandL);
    helper.RightHand = bones.Bone(Bone::HandR);
}

/// The hero's figure on a plain body: no capsule, no brain, only what shows and poses.
SceneObject& Dummy(SceneObject& parent) {
    const Kit::Figure& figure = Characters::Figure(Characters::CastMember::Hero);
    // Kept for the whole run, so a room built again reuses the mesh. Its materials come from the
    // shared SuitMaterials, and that is how a colour worn there reaches the dummy.
    static const Kit::Model model = SuitColourModel(figure, "PreviewDummy");  // in the suit colour worn
    SceneObject& root = parent.AddChild("PreviewDummy");
    auto dressed = Kit::Dress(root, figure, model);
    auto& animator = root.Add<engine::Animator>();
    animator.SetAvatar(Kit::RigSkeleton(figure));
    animator.SetGraph(DummyGraph(figure));
    root.Add<PrevewAnimationController>();
    auto& helper = root.Add<Game::PreviewStuffHelper>();
    helper.SlotRenderers.BodyRenderer = dressed.renderer;
    // The dummy's own look, put back wherever a tried-on suit comes off.
    auto& own = root.Add<Game::Items::GameItemClothes>();
    // The look is described as an ordinary garment for the Body slot, with the same mesh and
    // materials the dummy was dressed in.
    own.Type = Game::Items::ItemsTypes::Clothes;
    own.OccupiedSlots = {Game::Items::SkinSlot::Body};
    own.SkinMesh = model.mesh;
    own.SkinMaterials = model.materials;
    helper.DefaultClotheses.push_back(own);
    helper.PreviewWeaponPlaceholder = dressed.skeleton.rightWeapon;
    AddPlaceholders(helper, dressed.skeleton);
    auto& hands = root.Add<Game::PreviewIKHandler>();
    // Target and hint hang under the root and not under a bone, so a pose that moves the arms does
    // not carry them along.
    hands.leftIKHandTarget = root.AddChild("LeftHandIKTarget", {0, 1.3f, 0.45f});
    hands.leftIKHandHint = root.AddChild("LeftHandIKHint", {-0.4f, 1.1f, 0.1f});
    return root;
}

/// A camera station: where the camera stands, looking at a point.
void CameraStation(Game::Shop::PreviewManager& manager, SceneObject& room, PreviewCameraPositions position,
                   const Vec3& from, const Vec3& lookAt) {
    SceneObject& station = room.AddChild("Camera" + std::to_string(int(position)), from);
    // Both points are room-local. Neither the room nor its root is turned, so the direction
    // between them holds in the world as well.
    station.SetRotation(engine::LookRotation(lookAt - from));
    manager.CamPositionsToTransforms.push_back({position, station});
}

void Lamp(SceneObject& room, const Vec3& at) {
    auto& light = room.AddChild("Lamp", at).Add<engine::Light>(engine::LightType::Point);
    light.Intensity = kLampIntensity;
    light.Range = kLampRange;
}

}  // namespace

void BuildShopRoom(engine::Scene& scene) {
    SceneObject& root = scene.CreateRoot("ShopRoomRoot");
    // Everything below is placed room-local; this one offset carries the whole room out of the
    // city.
    root.SetPosition({kShopRoomX, 0, kShopRoomZ});
    SceneObject& room = root.AddChild("ShopObject");
    Show(room, RoomModel());
    // Rotator and manager sit on the root and not on the room, so switching ShopObject off leaves
    // them active.
    auto& rotator = root.Add<Game::PreviewRotator>();
    auto& manager = root.Add<Game::Shop::PreviewManager>();
    manager.ShopObject = room;

    SceneObject& weaponry = Stand(room, "WeaponryStand", kWeaponryAt, rotator);
    SceneObject& wardrobe = Stand(room, "WardrobeStand", kWardrobeAt, rotator);
    SceneObject& garage = Stand(room, "GarageStand", kGarageAt, rotator);
    // The counter is not given to the rotator, so what lies on it stands still.
    SceneObject& counter = room.AddChild("CounterTop", kCounterAt + Vec3{0, kCounterHeight, 0});
    manager.DummyPositionsToTransforms = {{PreviewDummyPositions::Wardrobe, wardrobe},
                                          {PreviewDummyPositions::Weaponry, weaponry},
                                          {PreviewDummyPositions::Garage, garage}};
    // The garage top is in both tables: the dummy and an item can each be shown there.
    manager.ItemPositionsToTransforms = {{PreviewItemPositions::Counter, counter},
                                         {PreviewItemPositions::Garage, garage}};

    // Heights in the stations count from the floor, while the dummy's feet are at 0.18 m on the
    // stand.
    const Vec3 chest{0, 1.2f, 0};
    CameraStation(manager, room, PreviewCameraPositions::Counter, kCounterAt + Vec3{1.4f, 1.7f, -2.2f},
                  kCounterAt + Vec3{0, kCounterHeight + 0.2f, 0});
    CameraStation(manager, room, PreviewCameraPositions::CounterHigh, kCounterAt + Vec3{1.2f, 2.6f, -2.4f},
                  kCounterAt + Vec3{0, kCounterHeight, 0});
    CameraStation(manager, room, PreviewCameraPositions::Wardrobe, kWardrobeAt + Vec3{0.9f, 1.5f, -3.6f},
                  kWardrobeAt + chest - Vec3{0, 0.2f, 0});
    CameraStation(manager, room, PreviewCameraPositions::WardrobeHead, kWardrobeAt + Vec3{0.3f, 1.85f, -1.5f},
                  kWardrobeAt + Vec3{0, 1.7f, 0});
    CameraStation(manager, room, PreviewCameraPositions::WardrobeLegs, kWardrobeAt + Vec3{0.5f, 0.8f, -2.2f},
                  kWardrobeAt + Vec3{0, 0.5f, 0});
    CameraStation(manager, room, PreviewCameraPositions::Weaponry, kWeaponryAt + Vec3{1.0f, 1.5f, -3.0f},
                  kWeaponryAt + chest);
    CameraStation(manager, room, PreviewCameraPositions::Garage, kGarageAt + Vec3{-1.5f, 2.2f, -5.0f},
                  kGarageAt + Vec3{0, 0.7f, 0});
    // Stations have to stay inside the walls. This one stands farthest forward, at z 1.5 - 5.2 =
    // -3.7, with the wall at -6.
    CameraStation(manager, room, PreviewCameraPositions::GarageRobot, kGarageAt + Vec3{-1.2f, 2.6f, -5.2f},
                  kGarageAt + Vec3{0, 1.5f, 0});

    // The dummy starts on the wardrobe stand, in view of the camera's first position.
    manager.PreviewDummy = Dummy(wardrobe);
    // The camera lives in the room, so a closed shop draws nothing here at all.
    SceneObject& eye = room.AddChild("PreviewCamera", kWardrobeAt + Vec3{0.9f, 1.5f, -3.6f});
    // Position and direction repeat the Wardrobe station: from (0.9, 1.5, -3.6) to the point 1 m
    // above the stand's centre is (-0.9, -0.5, 3.6). Change them together.
    eye.SetRotation(engine::LookRotation(Vec3{-0.9f, -0.5f, 3.6f}));
    auto& camera = eye.Add<engine::Camera>();
    // The room is built in the closed state, so the camera starts with the manager's depth for a
    // closed shop.
    camera.Depth = Game::Shop::PreviewManager::ClosedDepth;
    camera.FarClip = kPreviewFarClip;
    camera.BackgroundColor = {0.06f, 0.08f, 0.13f, 1};
    // Interface and minimap objects are left out, so they do not turn up in the preview.
    camera.CullingMask = engine::LayerMask::Everything() & ~engine::LayerMask::Of(Game::GameLayers::UI) &
                         ~engine::LayerMask::Of(Game::GameLayers::MiniMap);
    manager.PreviewCamera = camera;
    // Every floor corner is within 10 m of one of the three lamps, inside their 14 m range.
    Lamp(room, {-3, 3.5f, -1});
    Lamp(room, {3, 3.5f, -1});
    Lamp(room, {0, 3.5f, 3});
}

// Has to run before the shop asks for the scene by this name.
void RegisterShopRoom(engine::Engine& engine) {
    engine.RegisterScene(Game::ShopManager::PreviewRoomScene, BuildShopRoom);
}

}  // namespace Content::Catalogue
