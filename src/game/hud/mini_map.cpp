/*
 * Runs a map seen by a camera looking straight down on a generated plane. MiniMap keeps one shared
 * instance, builds the plane, and in FrameStep either follows the target or, on the full map,
 * reads the scroll and zoom axes. Marks look that instance up in Init, then keep an icon and an
 * arrow of their own under the map's world. TouchPadForUserMark turns a press into an offset in
 * metres from the camera, which MiniMap uses to place the user mark or to find a MarkButton under
 * the finger. ZoomPinch writes the axis that FullMapControl reads.
 */
#include "game/hud/mini_map.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"

namespace Game {

using engine::Vec2;
using engine::Vec3;

namespace {
// Holds the shared pointer in a function static and hands it out by reference, so callers can
// assign to it. The reset hook is registered once and clears the pointer on the engine's static
// reset, so no stale map outlives its scene.
MiniMap*& Registered() {
    static MiniMap* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}

/// The map's own layer: the named one, or the number icons go on when the game has not named its layers.
int MiniMapLayer() {
    // A failed lookup leaves the number negative, so the name is tried again on the next call and
    // MMLayer serves meanwhile.
    if (MiniMap::miniMapLayerNumber < 0) MiniMap::miniMapLayerNumber = engine::Layers::Index(MiniMap::MiniMapLayerName);
    return MiniMap::miniMapLayerNumber < 0 ? MarkForMiniMap::MMLayer : MiniMap::miniMapLayerNumber;
}

float Yaw(const engine::SceneObject& o) { return engine::EulerAngles(o.Rotation()).y; }

/// A 10 x 10 square in the x-z plane facing up.
engine::MeshData Square() {
    engine::MeshData m;
    m.name = "MapPlane";
    m.positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    m.normals.assign(4, Vec3{0, 1, 0});
    m.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m.colors.assign(4, engine::Vec4{1});
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}
}  // namespace

int MiniMap::miniMapLayerNumber = -1;

Vec3 WorldSpaceForMiniMap::Centre() const { return Owner().Position(); }

// Height is ignored and Size.y is measured along z. With the default 1000 x 560 around the origin,
// x = 500 is still inside and z = 281 is outside.
bool WorldSpaceForMiniMap::Covers(const Vec3& p) const {
    Vec3 local = p - Centre();
    return std::fabs(local.x) <= Size.x / 2 && std::fabs(local.z) <= Size.y / 2;
}

void WorldSpaceForMiniMap::DrawGizmo() const {
    Vec3 c = Centre();
    float hx = Size.x / 2, hz = Size.y / 2;
    const Vec3 corners[4] = {
        {c.x - hx, 0, c.z - hz}, {c.x + hx, 0, c.z - hz}, {c.x + hx, 0, c.z + hz}, {c.x - hx, 0, c.z + hz}};
    // The outline is drawn at half of GizmoHeight below and above the centre; the loop after it
    // joins the two rectangles with four uprights.
    for (float y : {c.y - GizmoHeight / 2, c.y + GizmoHeight / 2})
        for (int i = 0; i < 4; ++i) {
            Vec3 a = corners[i], b = corners[(i + 1) % 4];
            engine::DebugLines::Line({a.x, y, a.z}, {b.x, y, b.z}, GizmoColor);
        }
    for (const Vec3& corner : corners)
        engine::DebugLines::Line({corner.x, c.y - GizmoHeight / 2, corner.z},
                                 {corner.x, c.y + GizmoHeight / 2, corner.z}, GizmoColor);
}

// Looks through the scene when no map has registered yet, so a caller that runs before OnCreate
// can still get one. The result may be null.
MiniMap* MiniMap::Instance() {
    if (!Registered())
        if (auto* e = engine::Engine::TryCurrent()) Registered() = e->FindObjectOfType<MiniMap>(true);
    return Registered();
}
bool MiniMap::HasInstance() { return Registered() != nullptr; }

void MiniMap::OnCreate() {
    MiniMapLayer();
    // The first map to register stays the shared one; a later one still sets up its own camera and
    // plane.
    if (!Registered()) Registered() = this;
    if (MiniMapCamera) {
        MiniMapCamera->Orthographic = true;
        MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
        // The camera draws the map layer alone, and RayDown reuses this mask, so its rays meet
        // nothing of the city itself.
        MiniMapCamera->CullingMask = engine::LayerMask::Of(MiniMapLayer());
    }
    if (PlayerMark) PlayerMark->SetActive(false);
    BuildPlane();
}

void MiniMap::OnDestroy() {
    if (Registered() == this) Registered() = nullptr;
}

void MiniMap::BuildPlane() {
    // The weak pointer lets several maps share one square without this static keeping the mesh
    // alive after its last owner goes.
    static std::weak_ptr<engine::Mesh> shared;
    auto mesh = shared.lock();
    if (!mesh) shared = mesh = engine::Mesh::Create(Square());
    engine::SceneObject& plane = engine::Engine::Current().CreateObject("MapPlane");
    plane.SetPosition(WorldSpaceCentre());
    plane.SetRotation(engine::Euler(0, 180, 0));
    Vec2 size = WorldSpaceSize();
    // The square is 10 units wide, so a world 1000 m wide needs a scale of 100. The collider below
    // is given in the same unscaled units and grows with the plane.
    plane.SetLocalScale({size.x / 10, 0.1f, size.y / 10});
    plane.SetLayer(MiniMapLayer());
    plane.Add<engine::MeshRenderer>(
        mesh, mapMaterial ? mapMaterial : engine::Material::Create("MapPlain", engine::ShadingModel::Unlit));
    plane.Add<engine::BoxCollider>(Vec3{10, 0.01f, 10});
}

// Without a target or a signal the map stands still, and on the full map the player no longer
// moves it. Back on the small map, the first step snaps the view to the target again.
void MiniMap::FrameStep() {
    engine::SceneObject* target = Target.TryGet();
    if (!target || !m_hasSignal) return;
    if (m_fullScreen) {
        FullMapControl();
        return;
    }
    Vec3 p = target->Position();
    Owner().SetPosition({p.x, 0, p.z});
    // The map stays north-up, so the player's icon turns instead of the picture: a yaw of 90
    // becomes a turn of -90 about the icon's z axis.
    if (auto* icon = PlayerIcon.TryGet()) icon->Owner().SetLocalRotation(engine::Euler(0, 0, -Yaw(*target)));
    if (auto* cone = VisibleAreaImage.TryGet(); cone && GameCamera)
        cone->Owner().SetLocalRotation(engine::Euler(0, 0, -Yaw(*GameCamera)));
}

// Scrolls and zooms the full map while keeping the view inside a circle around the map's centre.
// The limits come from the world's width: 1000 m gives a largest size of 1000 * 0.5 + 1000 = 1500.
void MiniMap::FullMapControl() {
    engine::Camera* cam = MiniMapCamera.TryGet();
    if (!cam) return;
    float h = engine::input::VirtualInput::GetAxisRaw(HorizontalScrollAxis);
    float v = engine::input::VirtualInput::GetAxisRaw(VerticalScrollAxis);
    float z = engine::input::VirtualInput::GetAxis(ZoomAxis);
    float s = cam->OrthographicSize;
    Vec3 pos = Owner().Position();
    // The step grows with the view size, so a drag covers a like share of the picture at any zoom.
    // An axis value of 0.01 at size 550 moves the view 0.01 * 2 * 550 = 11 m, against the axis's
    // sign.
    Vec3 proposed{pos.x - h * ScrollSpeed * s, 0, pos.z - v * ScrollSpeed * s};
    float largest = WorldSpaceSize().x * 0.5f + AdditionalBorderSize;
    float n = engine::Clamp(s + z * ZoomSpeed, MinOrthographicSize, largest);
    Vec3 centre = engine::Flat(WorldSpaceCentre());
    // The wider the view, the less it may stray: at size 550 with a limit of 1500 the centre may
    // lie 950 m off. A scroll past that is dropped, but zooming out there draws the view toward
    // the centre, since the allowed distance is shrinking.
    if (engine::Distance(engine::Flat(proposed), engine::Flat(centre)) > largest - n) {
        if (z > 0 && n < largest) Owner().SetPosition(engine::MoveTowards(engine::Flat(pos), centre, z * ZoomSpeed));
    } else {
        Owner().SetPosition(proposed);
    }
    cam->OrthographicSize = n;
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    m_fullScreen = fullScreen;
    if (engine::Camera* cam = MiniMapCamera.TryGet())
        cam->OrthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    if (engine::SceneObject* mark = PlayerMark.TryGet()) {
        mark->SetActive(fullScreen);
        if (fullScreen && Target) {
            // The player's mark is placed once, on opening, and is not moved here while the full
            // map stays open.
            mark->SetPosition(Target->Position());
            if (auto* m = mark->Get<MarkForMiniMap>()) m->RotateIcon(Target->EulerAngles());
        }
    }
}

// Repeating the current value does nothing, so listeners hear of real changes alone.
void MiniMap::SetHasSignal(bool value) {
    if (value == m_hasSignal) return;
    m_hasSignal = value;
    if (engine::Camera* cam = MiniMapCamera.TryGet()) {
        if (!value) {
            // One empty picture, so the frame goes blank.
            float nearClip = cam->NearClip, farClip = cam->FarClip;
            // A depth range of 1 cm just in front of the camera leaves out the plane and the
            // icons. The picture must be taken before the camera's object is switched off, and the
            // old planes are put back because FarClip also sets the reach of RayDown and
            // LocateUserMark.
            cam->NearClip = 0;
            cam->FarClip = 0.01f;
            cam->Render();
            cam->NearClip = nearClip;
            cam->FarClip = farClip;
        }
        cam->Owner().SetActive(value);
    }
    if (engine::SceneObject* panel = m_NoSignalPanel.TryGet()) panel->SetActive(!value);
    OnChangeSignal.Raise(value);
}

// The offset is in world metres from the camera, and the ray reaches as far as the camera sees. On
// a miss the result is null and hitPoint keeps its old value.
engine::SceneObject* MiniMap::RayDown(const Vec3& offset, Vec3& hitPoint) const {
    engine::Camera* cam = MiniMapCamera.TryGet();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->Owner().Position() + offset, -engine::Axis::Up, hit, cam->FarClip,
                                  cam->CullingMask))
        return nullptr;
    hitPoint = hit.point;
    return hit.Object();
}

void MiniMap::LocateUserMark(const Vec3& offset) {
    engine::Camera* cam = MiniMapCamera.TryGet();
    WorldSpaceForMiniMap* world = WorldSpace.TryGet();
    if (!cam || !UserMark || !world) return;
    // Straight down from the camera, the only thing on the map layer that a mark can stand on is the plane.
    Vec3 from = cam->Owner().Position() + offset;
    float plane = world->Centre().y;
    // The point must lie over the rectangle, with the plane below the camera and no deeper than
    // FarClip. Otherwise the user mark stays where it was.
    bool onPlane = world->Covers(from) && from.y > plane && from.y - plane <= cam->FarClip;
    if (!onPlane) return;
    Vec3 point{from.x, plane, from.z};
    UserMark->SetPosition(point);
    UserMark->SetActive(true);
}

void MiniMap::MarkOnClick(const Vec3& offset) {
    Vec3 point;
    // The ray may well meet the map plane, which carries no MarkButton, so a tap beside the icons
    // does nothing.
    if (engine::SceneObject* o = RayDown(offset, point))
        if (auto* button = o->Get<MarkButton>()) button->OnMarkClick();
}

// ------------------------------------------------------------------ marks

void MarkForMiniMap::Init() {
    miniMap = MiniMap::Instance();
    WorldSpaceForMiniMap* world = miniMap ? miniMap->WorldSpace.TryGet() : nullptr;
    parent = world ? &world->Owner() : nullptr;
    float mapSize = miniMap ? miniMap->MiniMapOrthographicSize : 120;
    // The offset keeps the arrow a little inside the small map's edge: 120 - 13 = 107 m from the
    // target. Without a map the same 120 is assumed.
    visibleRange = mapSize - MarkVisibleOffset;
    // One metre above the plane plus SortLayer, so a mark with a higher SortLayer lies over its
    // neighbours.
    iconY = SortLayer + (world ? world->Centre().y : 0) + 1;
    DrawIcon();
}

// Builds the object for an icon or an arrow and hands its sprite renderer back through the last
// argument, so that SetAlpha and the tints can reach it later. Without a map world it is created
// with no parent.
engine::SceneObject& MarkForMiniMap::MapObject(const char* name, const Vec3& euler, float scale,
                                               const engine::Sprite& sprite,
                                               engine::Ref<engine::SpriteRenderer>& renderer) {
    engine::SceneObject& o = parent ? parent->AddChild(name) : engine::Engine::Current().CreateObject(name);
    o.SetEulerAngles(euler);
    o.SetLocalScale(Vec3{scale});
    o.SetLayer(MMLayer);
    renderer = o.Add<engine::SpriteRenderer>(sprite);
    renderer->Color = Color;
    return o;
}

void MarkForMiniMap::DrawIcon() {
    // Init can run more than once, and a second icon would leave the first with no owner to
    // destroy it.
    if (drawedIcon) return;
    Vec3 p = Owner().Position();
    engine::SceneObject& icon = MapObject("MapIcon", {90, 0, 0}, IconScale, IconImage, drawedIconSprite);
    icon.SetPosition({p.x, iconY, p.z});
    drawedIcon = icon;
    drawing = true;
}

void MarkForMiniMap::OnEnable() {
    if (ArrowImage.texture) m_arrow = StartRoutine(ArrowRoutine());
    ShowIcon();
}

void MarkForMiniMap::OnDisable() {
    // The icon hangs under the map's world and not under this object, so disabling the mark does
    // not switch it off; its alpha is set to 0 instead. For the same reason OnDestroy removes both
    // objects by hand.
    HideIcon();
    if (m_arrow) StopRoutine(m_arrow);
}

void MarkForMiniMap::OnDestroy() {
    if (engine::SceneObject* icon = drawedIcon.TryGet()) engine::Engine::Current().Destroy(*icon);
    if (engine::SceneObject* arrow = drawedArrow.TryGet()) engine::Engine::Current().Destroy(*arrow);
}

void MarkForMiniMap::FrameStep() {
    engine::SceneObject* icon = drawedIcon.TryGet();
    if (!icon) return;
    if (drawing) {
        Vec3 p = Owner().Position();
        icon->SetPosition({p.x, iconY, p.z});
    }
    float scale = IconScale;
    // Icons grow with the view on the full map so that they stay readable: 20 + 550 / 8 = 88.75 at
    // the default sizes.
    if (miniMap && miniMap->IsFullScreen() && miniMap->MiniMapCamera)
        scale += miniMap->MiniMapCamera->OrthographicSize / ScaleCounterReduction;
    icon->SetLocalScale(Vec3{scale});
}

engine::Routine MarkForMiniMap::ArrowRoutine() {
    for (;;) {
        // Waiting for the end of the frame lets the target and the mark finish moving before they
        // are compared.
        co_await engine::FrameEnd();
        engine::SceneObject* target = miniMap ? miniMap->Target.TryGet() : nullptr;
        if (!target) continue;
        Vec3 from{target->Position().x, iconY, target->Position().z};
        Vec3 mark{Owner().Position().x, iconY, Owner().Position().z};
        float d = engine::Distance(from, mark);
        // The arrow stands in for a mark beyond the small map's range. With FullMapArrow off it
        // also needs the mark to be nearer than NotFullMapVisibleRange. Both points share iconY,
        // so the distance is a flat one.
        bool wanted = d > visibleRange && !miniMap->IsFullScreen() && (FullMapArrow || d < NotFullMapVisibleRange);
        // The arrow sits on the circle of visibleRange around the target: a mark 300 m to the east
        // puts it 107 m to the east.
        DrawArrow(wanted, from + engine::Normalized(mark - from) * visibleRange);
        co_await engine::NextFrame();
    }
}

void MarkForMiniMap::DrawArrow(bool wanted, const Vec3& at) {
    if (!drawing) return;
    // The arrow is created on the first pass that finds the mark drawn, even if it is not wanted
    // yet, and is reused from then on.
    if (!drawedArrow) drawedArrow = MapObject("ArrowIcon", {-90, 0, 0}, ArrowScale, ArrowImage, drawedArrowSprite);
    engine::SceneObject& arrow = *drawedArrow;
    if (wanted) {
        arrow.SetPosition(at);
        if (RotateArrow) {
            Vec3 mark{Owner().Position().x, iconY, Owner().Position().z};
            arrow.LookAt(mark);
            Vec3 e = arrow.EulerAngles();
            // LookAt supplies the heading, and x is then forced to 90 so the sprite lies flat for
            // the camera above.
            arrow.SetEulerAngles({90, e.y, e.z});
        }
    }
    arrow.SetActive(wanted);
    // Icon and arrow take turns: showing one hides the other.
    if (engine::SceneObject* icon = drawedIcon.TryGet()) icon->SetActive(!wanted);
}

void MarkForMiniMap::SetAlpha(float alpha) {
    // The given alpha replaces the one in Color on the renderers, while the field itself keeps its
    // value.
    engine::Vec4 c{Color.x, Color.y, Color.z, alpha};
    for (engine::SpriteRenderer* s : {drawedIconSprite.TryGet(), drawedArrowSprite.TryGet()})
        if (s) s->Color = c;
}

void MarkForMiniMap::ShowIcon() {
    if (blinkIcon) {
        double now = engine::Time::GameTime();
        // A call flips the state at most once, and only after blinkTime has passed. lastBlinkTime
        // starts far in the past, so the first call already flips it from visible to hidden.
        if (now >= lastBlinkTime + blinkTime) {
            isBlinkVisible = !isBlinkVisible;
            lastBlinkTime = now;
        }
        drawing = isBlinkVisible;
        if (engine::SceneObject* icon = drawedIcon.TryGet()) icon->SetActive(isBlinkVisible);
    } else {
        drawing = true;
    }
    SetAlpha(1);
}

void MarkForMiniMap::HideIcon() {
    drawing = false;
    SetAlpha(0);
}

void MarkForMiniMap::RotateIcon(const Vec3& euler) {
    // ChangeMapSize can ask for a turn before this mark has drawn its icon, so the icon is made
    // here if needed.
    if (!drawedIcon) Init();
    if (engine::SceneObject* icon = drawedIcon.TryGet()) icon->SetLocalRotation(engine::Euler(0, 180, euler.y));
}

// ------------------------------------------------------------------ full-map touches

Vec3 TouchPadForUserMark::Offset(const Vec2& p) const {
    MiniMap* map = MiniMap::Instance();
    engine::ui::RectTransform* rect = MainRect.TryGet();
    if (!map || !map->MiniMapCamera || !rect) return Vec3{0};
    float k = 2 * map->MiniMapCamera->OrthographicSize;
    // The view's size on screen already carries the canvas's scale: dividing by the screen's share of the
    // reference size again put the mark half as far out again as the press, in a window of 1280.
    engine::ui::Rect r = rect->ScreenRect();
    Vec2 centre = r.Center();
    float x = (p.x - centre.x) * k / std::max(r.size.x, 1.0f);
    float z = (p.y - centre.y) * k / std::max(r.size.y, 1.0f);
    return {x, 0, z};
}

void TouchPadForUserMark::OnPointerDown(engine::ui::PointerEventData& e) {
    // Sharing ownership keeps the event alive after this call, so FrameStep can compare its
    // position with where the press began.
    m_event = e.shared_from_this();
    lastPointerPosition = e.position;
    lastMarkPosition = Offset(e.position);
    touching = true;
}

void TouchPadForUserMark::OnPointerUp(engine::ui::PointerEventData& e) {
    if (MiniMap* map = MiniMap::Instance()) map->MarkOnClick(Offset(e.position));
    touchTimer = 0;
    touching = false;
    m_event.reset();
}

void TouchPadForUserMark::FrameStep() {
    if (!touching) return;
    // Moving more than 10 pixels makes the press a drag, which can no longer place a mark until
    // the next press.
    if (m_event && glm::distance(m_event->position, lastPointerPosition) > DraggingTolerance) {
        touching = false;
        touchTimer = 0;
        return;
    }
    if (touchTimer < TouchTime) {
        // The timer counts steps and not seconds: a TouchTime of 1 takes about a hundred of them.
        touchTimer += 0.01f;
        return;
    }
    // The offset dates from the press, so small drift of the finger does not shift the mark.
    // Clearing touching below limits a hold to one mark.
    if (MiniMap* map = MiniMap::Instance()) map->LocateUserMark(lastMarkPosition);
    touchTimer = 0;
    touching = false;
}

// The axis exists only while this component is enabled.
void ZoomPinch::OnEnable() { zoomAxis = std::make_unique<engine::input::VirtualAxis>(AxisName); }
void ZoomPinch::OnDisable() { zoomAxis.reset(); }

void ZoomPinch::FrameStep() {
    deltaMagnitudeDiff = 0;
    auto* events = engine::ui::EventSystem::Current();
    if (touching && events) {
        auto pointers = events->Pointers();
        if (pointers.size() == 2) {
            Vec2 a = pointers[0]->position, b = pointers[1]->position;
            // Taking off each pointer's delta gives last frame's positions. Fingers closing from
            // 200 to 180 px give +20, which FullMapControl takes as zooming out.
            float before = glm::distance(a - pointers[0]->delta, b - pointers[1]->delta);
            deltaMagnitudeDiff = before - glm::distance(a, b);
        }
    }
    // Written on each step, zero included, so the zoom stops when the pinch ends.
    if (zoomAxis) zoomAxis->Update(deltaMagnitudeDiff);
}

}  // namespace Game
