/*
 * Keeps the screen rectangle and the list of enabled canvases, and works out how canvas units map
 * to pixels. Screen::Set stores the size, ScaleFactor turns it into a scale, and PlaceOnScreen
 * writes that scale and the pivot position to the canvas's object. Canvases join the list when
 * enabled and leave it when disabled; Active hands out a sorted copy. GroupStateOf walks up from
 * an object and combines the canvas groups it meets.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine::ui {

namespace {
struct ScreenState {
    Vec2 size{1280, 720};
    Vec2 origin{0};
};
ScreenState& TheScreen() {
    static ScreenState s;
    return s;
}

struct CanvasList {
    std::vector<Canvas*> active;
    uint64_t sequence = 0;
};
CanvasList& Canvases() {
    static CanvasList list;
    // Registers the reset once, on first use. The callback may call Canvases() itself because it
    // runs later, when both statics exist.
    static bool reset = [] {
        Engine::RegisterStaticReset([] {
            Canvases().active.clear();
            TheScreen() = {};
        });
        return true;
    }();
    (void)reset;
    return list;
}
}  // namespace

Vec2 Screen::Size() { return TheScreen().size; }
Vec2 Screen::Origin() { return TheScreen().origin; }
void Screen::Set(const Vec2& size, const Vec2& origin) {
    // Called for its side effect: it registers the reset, so the screen is restored even if no
    // canvas was ever enabled.
    Canvases();
    // At least one pixel a side, since ScaleFactor takes the logarithm of the size.
    TheScreen().size = glm::max(size, Vec2{1});
    TheScreen().origin = origin;
}

float Canvas::ScaleFactor() const {
    if (Mode == ScaleMode::ConstantPixelSize) return ConstantScale;
    Vec2 screen = Screen::Size();
    Vec4 with{ReferenceResolution, MatchWidthOrHeight, 0};
    if (screen == m_scaledFor && with == m_scaledWith) return m_scale;
    float w = std::log2(screen.x / ReferenceResolution.x);
    float h = std::log2(screen.y / ReferenceResolution.y);
    // Blending logarithms makes halving and doubling cancel out. A 1920x540 screen against
    // 1920x1080 gives w = 0 and h = -1; at a match of 0.5 the scale is 2^-0.5, about 0.71.
    m_scale = std::exp2(w + (h - w) * Clamp01(MatchWidthOrHeight));
    m_scaledFor = screen;
    m_scaledWith = with;
    return m_scale;
}

Vec2 Canvas::CanvasSize() const { return Screen::Size() / ScaleFactor(); }

void Canvas::PlaceOnScreen() {
    auto& rt = RectOf(Owner());
    Vec2 size = Screen::Size();
    // The object's position is its pivot point: a pivot of 0.5, 0.5 on 1280x720 lands at 640, 360.
    Vec3 pos{size * rt.Pivot(), 0};
    float s = ScaleFactor();
    if (Owner().LocalScale() != Vec3{s, s, 1}) Owner().SetLocalScale(Vec3{s, s, 1});
    if (Owner().LocalPosition() != pos) Owner().SetLocalPosition(pos);
}

void Canvas::OnCreate() {
    RectOf(Owner()).m_rootCanvas = this;
    m_sequence = ++Canvases().sequence;
}

void Canvas::OnDestroy() {
    // Clears the link only if it still names this canvas, as another one on the object may have
    // replaced it.
    if (auto* rt = Owner().Get<RectTransform>(); rt && rt->m_rootCanvas == this) rt->m_rootCanvas = nullptr;
}

void CanvasGroup::OnCreate() { RectOf(Owner()).MarkCarries(RectTransform::kCanvasGroup); }

void Canvas::OnEnable() {
    auto& list = Canvases().active;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() { std::erase(Canvases().active, this); }

std::vector<Canvas*> Canvas::Active() {
    auto list = Canvases().active;
    std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) {
        if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
        // The list is in enabling order, so the creation number keeps ties steady when a canvas is
        // switched off and on.
        return a->m_sequence < b->m_sequence;
    });
    return list;
}

GroupState GroupStateOf(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (auto* g : o->GetAll<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            state.alpha *= g->Alpha;
            state.interactable = state.interactable && g->Interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts;
            // Returns at once: this group still counts, but nothing above it does.
            if (g->IgnoreParentGroups) return state;
        }
        // The nearest canvas ends the walk, after the groups on its own object have counted.
        if (o->Get<Canvas>()) break;
    }
    return state;
}

}  // namespace engine::ui
