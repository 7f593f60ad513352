/*
 * Assembles swinging doors and the cutscene pieces that go with them. A door gets its frame and
 * hinged leaves first, then an animator whose clips turn those leaves by name, then a trigger box,
 * and last the door component the caller chose. The clips also write the open and shut flags, so
 * the animation itself tells when a swing has finished. The cutscene helpers attach their
 * components to a holder, or to a child of it, and return the one to wire further.
 */
#include "content/missions/animated_doors.h"

#include <memory>
#include <vector>

#include "content/kit/shapes.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip.h"
#include "engine/math/curve.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/doors/animatable_doors.h"
#include "game/core/game_layers.h"
#include "game/missions/cutscene_camera.h"
#include "game/missions/cutscene_manager.h"
#include "game/missions/cutscene_steps.h"

namespace Content::Missions {

using engine::Vec3;
namespace G = Game::GlobalComponent;

namespace {

constexpr float kFrameDepth = 0.25f;  ///< m
constexpr float kLeafDepth = 0.08f;   ///< m
constexpr float kWalkArrived = 0.6f;  ///< m from the walk's end that counts as there

// The clips address the leaves by this name and the hinges are created with it; if the two
// differed, the leaves would not turn.
std::string LeafName(int i) { return "Leaf" + std::to_string(i); }

/// Which way a leaf swings: out towards the street, since the doors stand against solid walls.
float Swing(const DoorShape& shape, int leaf) { return leaf == 0 ? -shape.SwingDegrees : shape.SwingDegrees; }

/// A clip that swings every leaf from `from` to `to` of its swing and writes the door's pose flags: the end pose
/// raises its own flag on the clip's last key, the other flag drops at once.
std::shared_ptr<engine::Clip> SwingClip(const DoorShape& shape, const char* name, float from, float to, bool opens) {
    const float t = shape.SwingSeconds;
    auto clip = std::make_shared<engine::Clip>(name, t, false);
    for (int i = 0; i < shape.Leaves; ++i) {
        // With two leaves and 100 degrees, opening takes leaf 0 from 0 to -100 and leaf 1 from 0
        // to 100; closing runs the same arc back.
        const float swing = Swing(shape, i);
        clip->Rotate(LeafName(i), 0, Vec3{0, swing * from, 0}).Rotate(LeafName(i), t, Vec3{0, swing * to, 0});
    }
    // The late middle key keeps the flag down during the swing: with 0.8 s it is still 0 at 0.7992
    // s and 1 at the end, so it passes the 0.5 threshold only as the leaves arrive.
    const engine::Curve reached{{0, 0}, {t * 0.999f, 0}, {t, 1}};
    const engine::Curve gone = engine::Curve::Constant(0, t, 0);
    clip->Property<Game::DoorAnimator>("", "fullOpen", opens ? reached : gone,
                                       [](Game::DoorAnimator& d, float v) { d.m_IsFullOpen = v > 0.5f; });
    clip->Property<Game::DoorAnimator>("", "fullClose", opens ? gone : reached,
                                       [](Game::DoorAnimator& d, float v) { d.m_IsFullClose = v > 0.5f; });
    return clip;
}

engine::AnimatorGraphRef DoorGraph(const DoorShape& shape) {
    auto g = std::make_shared<engine::AnimatorGraph>("Door");
    g->Bool("Open").Bool("Close");
    auto base = g->Layer("Base");
    // The door stands shut from the start: its first frame reports the shut pose.
    auto shut = base.State("Shut", engine::ClipMotion(SwingClip(shape, "Shut", 0, 0, false)));
    auto opening = base.State("Opening", engine::ClipMotion(SwingClip(shape, "Opening", 0, 1, true)));
    auto closing = base.State("Closing", engine::ClipMotion(SwingClip(shape, "Closing", 1, 0, false)));
    // Shut is only the starting state and no transition leads back to it: after the first opening
    // the door alternates between Opening and Closing. Zero fades switch clips without blending.
    shut.To(opening).If("Open").Fade(0);
    opening.To(closing).If("Close").Fade(0);
    closing.To(opening).If("Open").Fade(0);
    return g;
}

void BuildLook(engine::SceneObject& door, const DoorShape& shape) {
    const float w = shape.Width, h = shape.Height;
    Kit::Mesh frame;
    // The dark of the room behind, seen once the leaves swing away.
    Kit::Block(frame, {0, h / 2, -kLeafDepth}, {w / 2, h / 2, 0.02f}, Kit::Hex(0x0b0d12, 0.9f));
    if (shape.Frame) {
        const Kit::Paint paint = Kit::Hex(shape.FrameColour, 0.1f);
        Kit::Block(frame, {-w / 2 - 0.1f, h / 2, 0}, {0.1f, h / 2, kFrameDepth / 2}, paint);
        Kit::Block(frame, {w / 2 + 0.1f, h / 2, 0}, {0.1f, h / 2, kFrameDepth / 2}, paint);
        Kit::Block(frame, {0, h + 0.1f, 0}, {w / 2 + 0.2f, 0.1f, kFrameDepth / 2}, paint);
    }
    const Kit::Model frameModel = Kit::BuildModel(frame, "DoorFrame");
    door.AddChild("Frame").Add<engine::MeshRenderer>(frameModel.mesh, frameModel.materials);

    const float leafWidth = w / float(shape.Leaves);
    const Kit::Paint leafPaint = Kit::Hex(shape.LeafColour, 0.25f), handle = Kit::Hex(0xd8c27a, 0.8f);
    // Only leaf 0 hangs from the -x edge and any other from the +x edge, so this suits one or two
    // leaves.
    for (int i = 0; i < shape.Leaves; ++i) {
        // Hinged at the opening's outer edge: the leaf hangs from its hinge towards the middle.
        const float side = i == 0 ? -1.0f : 1.0f;
        Kit::Mesh leaf;
        // Positions are relative to the hinge, so turning the hinge swings the leaf about its
        // edge. A single leaf 1.2 wide hangs at x = -0.6 and is centred 0.6 further in, at the
        // middle of the opening.
        Kit::Block(leaf, {-side * leafWidth / 2, h / 2, 0}, {leafWidth / 2 - 0.01f, h / 2 - 0.01f, kLeafDepth / 2},
                   leafPaint);
        Kit::Block(leaf, {-side * (leafWidth - 0.12f), h * 0.45f, kLeafDepth}, {0.03f, 0.09f, 0.03f}, handle);
        const Kit::Model model = Kit::BuildModel(leaf, "DoorLeaf");
        engine::SceneObject& hinge = door.AddChild(LeafName(i), Vec3{side * w / 2, 0, 0});
        hinge.Add<engine::MeshRenderer>(model.mesh, model.materials);
    }
}

}  // namespace

template <class T>
T& AnimatedDoor(engine::SceneObject& door, const DoorShape& shape) {
    BuildLook(door, shape);
    door.Add<engine::Animator>().SetGraph(DoorGraph(shape));
    door.SetLayer(Game::GameLayers::IgnoreRaycast);
    const Vec3 step = shape.StepUp;
    // The box rises from the door's base and reaches forward from its plane: the default 2.4 x 2.6
    // x 2.2 is centred at (0, 1.3, 1.1). As a trigger it detects without blocking the way.
    door.Add<engine::BoxCollider>(step, Vec3{0, step.y / 2, step.z / 2}).SetTrigger(true);
    return door.Add<T>();
}

// The template's body is in this source file, so a door type used from other files needs its own
// instantiation here, or the program fails to link.
template Game::DoorOpenerAnimatablePlayer& AnimatedDoor<Game::DoorOpenerAnimatablePlayer>(engine::SceneObject&,
                                                                                          const DoorShape&);
template Game::RoomAnimatableDoor& AnimatedDoor<Game::RoomAnimatableDoor>(engine::SceneObject&, const DoorShape&);
template Game::DoorOpenerOnlyPlayer& AnimatedDoor<Game::DoorOpenerOnlyPlayer>(engine::SceneObject&, const DoorShape&);

const engine::Template& CutsceneCameraTemplate() {
    static const engine::Template t("CutsceneCamera", [](engine::SceneObject& o) { o.Add<G::CutsceneCameraMode>(); });
    return t;
}

G::AnimatePanel& FadeStep(engine::SceneObject& holder, const char* name, engine::Vec4 from, engine::Vec4 to,
                          float seconds) {
    auto& fade = holder.Add<G::AnimatePanel>();
    fade.Name = name;
    fade.StartColor = from;
    fade.EndColor = to;
    fade.TimeOut = seconds;
    // Shorter fades need a much higher speed: 2 s gives 1.5 and 0.5 s gives 24. The time must be
    // above zero, since it divides.
    fade.Speed = 6 / (seconds * seconds);  // the step's easing all but arrives within its time
    return fade;
}

G::CutsceneManager& WalkCutscene(engine::SceneObject& holder, const std::string& name, engine::SceneObject& to,
                                 engine::SceneObject& camera, float seconds) {
    // A child of its own lets several cutscenes share one holder without mixing their steps.
    engine::SceneObject& root = holder.AddChild(name);
    auto& cutscene = root.Add<G::CutsceneManager>();
    auto& view = root.Add<G::CustscenCameraControl>();
    view.Name = "Camera";
    view.CameraMode = CutsceneCameraTemplate();
    view.CameraPosition = camera;
    auto& walk = root.Add<G::CutscenePlayerMoveToPoint>();
    walk.Name = "Walk";
    walk.IsMainAction = true;
    walk.EndPosition = to;
    walk.DistanceToPoint = kWalkArrived;
    cutscene.Scenes.push_back({name, {view, walk}, seconds, true});
    return cutscene;
}

}  // namespace Content::Missions
