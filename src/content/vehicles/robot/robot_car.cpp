#include "content/vehicles/robot/robot_car.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/characters/cast.h"
#include "content/kit/body/figure.h"
#include "content/kit/body/rig.h"
#include "content/kit/model.h"
#include "content/kit/shapes.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/vehicle_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/player/animation_controller.h"
#include "game/vehicles/robot/drivable_car_for_transformer.h"
#include "game/vehicles/robot/transformer.h"

namespace Content::Vehicles {

using engine::LayerMask;
using engine::SceneObject;
using engine::Vec3;
using Game::Vehicle::Transformer;
using Kit::Hex;
using Kit::Rect;
using Kit::View;
namespace L = Game::GameLayers;

namespace {

constexpr uint32_t kShell = 0xe4e6e4;      ///< the robot's white plating
constexpr uint32_t kRed = 0xf0622a;        ///< its red plates
constexpr uint32_t kEye = 0x50e8ff;        ///< its glowing eye strip
const Vec3 kCarOffset{0, 0.05f, 0};        ///< m: the car stands where the robot stood, just clear of the ground
constexpr float kFoldedHeight = 0.45f;     ///< m the lying frame's middle rides above the ground
constexpr const char* kFrame = "Frame";    ///< the folding model's moving part
constexpr const char* kUnfold = "Unfold";  ///< the transformation clip, car to robot
constexpr float kHeadSink = 0.3f;          ///< m the head sinks into the chest while folded
constexpr float kLegTuck = 0.45f;          ///< m the legs slide up into the hips
constexpr float kArmTuck = 0.12f;          ///< m the arms press in against the flanks
constexpr float kArmSpread = 65;           ///< degrees the arms swing out as they unfold

CarModel BuildRobotCarModel() {
    CarShape c{.paint = Hex(kShell, 0.6f),
               .roof = Hex(kRed, 0.6f),
               .bumper = Hex(Kit::Palette::Gunmetal, 0.4f),
               .width = 0.98f,
               .tyre = 0.35f,
               .sill = 0.16f,
               .nose = 0.6f,
               .belt = 0.84f,
               .tail = 0.9f,
               .height = 1.24f,
               .cabin = {0.8f, -0.05f, -0.75f, -1.6f},
               .pillars = {-0.45f},
               .rearPillar = 0.15f,
               .lean = 0.25f};
    c.length = 2.25f;
    c.axle = 1.38f;
    CarModel m{
        Game::Vehicle::VehicleList::None, c,
        [](Kit::Stencil& s) {
            // Red flanks and the robot's eye strip across the nose.
            s.Pair(View::Right, {{-1.9f, 0.3f}, {1.7f, 0.3f}, {1.5f, 0.55f}, {-1.9f, 0.62f}}, Hex(kRed, 0.6f));
            s.Print(View::Front, Rect(-0.5f, 0.62f, 0.5f, 0.68f), Hex(kEye, 0, 1));
        },
        [](Kit::Mesh& body) {
            // The chest plate folded into a bonnet ridge.
            Kit::Block(body, {0, 0.86f, 1.3f}, {0.22f, 0.04f, 0.45f}, Hex(Kit::Palette::Gunmetal, 0.4f), {}, {}, 0.8f);
        }};
    m.Mass = 1400;
    m.MaxSpeed = 180;
    m.Acceleration = 1.35f;
    m.Grip = 1.2f;
    m.OwnName = "TransformerCar";
    return m;
}

const CarModel& RobotCarModel() {
    static const CarModel model = BuildRobotCarModel();
    return model;
}

/// The robot's body in the parts that fold away: each part's mesh sits about its own joint, so that it swings there.
struct FoldingPart {
    const char* name;
    std::initializer_list<Kit::Bone> bones;
    Kit::Bone pivot;
};

const FoldingPart kFoldingParts[] = {
    {"Head", {Kit::Bone::Neck, Kit::Bone::Head}, Kit::Bone::Neck},
    {"ArmL", {Kit::Bone::ShoulderL, Kit::Bone::UpperArmL, Kit::Bone::ForearmL, Kit::Bone::HandL}, Kit::Bone::UpperArmL},
    {"ArmR", {Kit::Bone::ShoulderR, Kit::Bone::UpperArmR, Kit::Bone::ForearmR, Kit::Bone::HandR}, Kit::Bone::UpperArmR},
    {"LegL", {Kit::Bone::ThighL, Kit::Bone::ShinL, Kit::Bone::FootL, Kit::Bone::ToeL}, Kit::Bone::ThighL},
    {"LegR", {Kit::Bone::ThighR, Kit::Bone::ShinR, Kit::Bone::FootR, Kit::Bone::ToeR}, Kit::Bone::ThighR},
};
constexpr const char* kTorso = "Torso";

int PartOf(const Kit::Vertex& v) {
    const int bone = v.skin.t >= 0.5f ? v.skin.b : v.skin.a;
    for (int i = 0; i < int(std::size(kFoldingParts)); i++)
        for (Kit::Bone b : kFoldingParts[i].bones)
            if (+b == bone) return i;
    return -1;  // the torso
}

struct FoldingModels {
    Kit::Model torso;
    std::vector<Kit::Model> parts;  ///< in kFoldingParts' order
    std::vector<Vec3> pivots;
};

const FoldingModels& Folding() {
    static const FoldingModels models = [] {
        const Kit::Figure& robot = Characters::Figure(Characters::CastMember::Robot);
        Kit::Mesh torso;
        std::vector<Kit::Mesh> parts(std::size(kFoldingParts));
        const auto& c = robot.mesh.corners;
        for (size_t i = 0; i + 2 < c.size(); i += 3) {
            const int part = PartOf(c[i]);
            Kit::Mesh& into = part < 0 ? torso : parts[size_t(part)];
            into.Triangle(c[i], c[i + 1], c[i + 2]);
        }
        FoldingModels m;
        m.torso = Kit::BuildModel(torso, "TransformerTorso");
        for (size_t i = 0; i < parts.size(); i++) {
            const Vec3 pivot = robot.joints[size_t(+kFoldingParts[i].pivot)];
            Kit::Transform(parts[i], -pivot);
            m.parts.push_back(Kit::BuildModel(parts[i], std::string("Transformer") + kFoldingParts[i].name));
            m.pivots.push_back(pivot);
        }
        return m;
    }();
    return models;
}

std::string PartPath(const char* part) { return std::string(kFrame) + "/" + part; }

/// The limbs' way out of the car: folded into the body at the start, out and into place by the end.
void UnfoldLimbs(engine::Clip& clip, float seconds) {
    const FoldingModels& m = Folding();
    for (size_t i = 0; i < m.parts.size(); i++) {
        const std::string path = PartPath(kFoldingParts[i].name);
        const Vec3 pivot = m.pivots[i];
        const std::string_view name = kFoldingParts[i].name;
        if (name == "Head") {
            // Sunk in the chest until the body stands, then up.
            clip.Move(path, 0, pivot - Vec3(0, kHeadSink, 0))
                .Move(path, seconds * 0.7f, pivot - Vec3(0, kHeadSink, 0))
                .Move(path, seconds * 0.95f, pivot);
        } else if (name[0] == 'L') {
            // Telescoped into the hips, sliding out as the body rises.
            clip.Move(path, 0, pivot + Vec3(0, kLegTuck, 0))
                .Move(path, seconds * 0.3f, pivot + Vec3(0, kLegTuck, 0))
                .Move(path, seconds * 0.75f, pivot);
        } else {
            // Folded flat against the flanks, swung out wide, then down to the sides.
            const float side = name == "ArmL" ? -1.0f : 1.0f;
            const Vec3 tucked = pivot - Vec3(side * kArmTuck, 0, 0);
            clip.Move(path, 0, tucked)
                .Rotate(path, 0, Vec3{0})
                .Move(path, seconds * 0.5f, tucked)
                .Rotate(path, seconds * 0.5f, Vec3{0})
                .Move(path, seconds * 0.7f, pivot)
                .Rotate(path, seconds * 0.7f, Vec3{0, 0, side * kArmSpread})
                .Rotate(path, seconds * 0.95f, Vec3{0});
        }
    }
}

/// One clip serves both ways: forward the frame stands up from lying in the car's place, reversed it lies down.
/// It loops so that a reversed run starts from its end; the model is hidden before a second round.
engine::AnimatorGraphRef FoldingGraph(float seconds) {
    static const engine::AnimatorGraphRef graph = [seconds] {
        auto g = std::make_shared<engine::AnimatorGraph>("TransformerFolding");
        g->Bool(Transformer::TransformatingParameter).Float(Transformer::SpeedParameter, 1);
        auto clip = std::make_shared<engine::Clip>(kUnfold, seconds, true);
        const Vec3 lying{0, kFoldedHeight, -1.1f};
        clip->Rotate(kFrame, 0, Vec3{90, 0, 0})
            .Move(kFrame, 0, lying)
            .Rotate(kFrame, seconds * 0.25f, Vec3{90, 0, 0})
            .Move(kFrame, seconds * 0.25f, lying)
            .Rotate(kFrame, seconds * 0.65f, Vec3{40, 0, 0})
            .Move(kFrame, seconds * 0.65f, Vec3{0, 0.3f, -0.4f})
            .Rotate(kFrame, seconds, Vec3{0})
            .Move(kFrame, seconds, Vec3{0});
        UnfoldLimbs(*clip, seconds);
        auto base = g->Layer("Base");
        auto still = base.State("Still");
        auto unfold = base.State(kUnfold, engine::ClipMotion(clip)).SpeedParameter(Transformer::SpeedParameter);
        still.To(unfold).If(Transformer::TransformatingParameter);
        unfold.To(still).IfNot(Transformer::TransformatingParameter);
        return g;
    }();
    return graph;
}

SceneObject& AddFoldingModel(SceneObject& root, float seconds) {
    const FoldingModels& parts = Folding();
    SceneObject& model = root.AddChild("TransformationModel");
    SceneObject& frame = model.AddChild(kFrame);
    Draw(frame.AddChild(kTorso), parts.torso);
    for (size_t i = 0; i < parts.parts.size(); i++)
        Draw(frame.AddChild(kFoldingParts[i].name, parts.pivots[i]), parts.parts[i]);
    model.Add<engine::Animator>().SetGraph(FoldingGraph(seconds));
    model.SetActive(false);
    return model;
}

/// What stops the robot from unfolding or folding: walls, roofs and other vehicles. The ground is left out by the
/// car's check itself.
LayerMask SpaceBlockers() {
    return LayerMask::Of(L::Default) | LayerMask::Of(L::Terrain) | LayerMask::Of(L::SimpleStaticObject) |
           LayerMask::Of(L::ComplexStaticObject) | LayerMask::Of(L::Roof) | LayerMask::Of(L::BigDynamic);
}

}  // namespace

const engine::Template& RobotCarTemplate() {
    static const engine::Template t =
        CarTemplateOf(RobotCarModel(), [](SceneObject& root) -> Game::Vehicle::DrivableCar& {
            return root.Add<Game::Vehicle::DrivableCarForTransformer>();
        });
    return t;
}

void AddTransformer(SceneObject& robotRoot, bool isPlayer) {
    auto& transformer = robotRoot.Add<Transformer>();
    if (auto* controller = robotRoot.Get<Game::AnimationController>())
        transformer.robotModel = controller->characterModel;
    transformer.transformationModel = AddFoldingModel(robotRoot, transformer.timeToTransformation);
    const CarShape& c = RobotCarModel().Shape;
    SceneObject& box = robotRoot.AddChild("TransformationCollider");
    box.SetLayer(isPlayer ? L::Player : L::Character);
    const Vec3 size(c.width * 2, c.height, c.length * 2);
    transformer.transformationCollider = box.Add<engine::BoxCollider>(size, Vec3(0, c.height / 2 + kCarOffset.y, 0));
    transformer.carPrefab = RobotCarTemplate();
    transformer.carOffset = kCarOffset;
    transformer.isPlayer = isPlayer;
    transformer.SpaceCheckMask = SpaceBlockers();
}

}  // namespace Content::Vehicles
