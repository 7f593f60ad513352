/*
 * Appends quads and triangles to UI meshes and runs the fades of a graphic's tint and alpha.
 * Starting a timed fade puts the graphic on a shared list; AdvanceFades steps what is listed and
 * keeps the graphics still changing. Tint and alpha run separately and meet again in RenderColor,
 * which DrawnColor combines with the authored colour and the group alpha.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
std::vector<Ref<Graphic>>& FadingGraphics() {
    static std::vector<Ref<Graphic>> list;
    static bool reset = [] {
        Engine::RegisterStaticReset([] { FadingGraphics().clear(); });
        return true;
    }();
    (void)reset;
    return list;
}
}  // namespace

void UiMesh::Quad(const Vec2& lo, const Vec2& hi, const Vec2& uvLo, const Vec2& uvHi, const Vec4& color) {
    // Indices count from the vertices already present: a second quad has base 4 and adds 4, 5, 6
    // and 4, 6, 7.
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{lo.x, lo.y}, {uvLo.x, uvLo.y}, color});
    vertices.push_back({{lo.x, hi.y}, {uvLo.x, uvHi.y}, color});
    vertices.push_back({{hi.x, hi.y}, {uvHi.x, uvHi.y}, color});
    vertices.push_back({{hi.x, lo.y}, {uvHi.x, uvLo.y}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void UiMesh::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (uint32_t i : {0u, 1u, 2u}) indices.push_back(base + i);
}

void Graphic::OnCreate() { RectOf(Owner()).MarkCarries(RectTransform::kGraphic); }

RectTransform& Graphic::Rect() const { return RectOf(Owner()); }

template <class T>
void Graphic::Fading<T>::Start(const T& target, float seconds, bool ignoreTimeScale) {
    from = value;
    to = target;
    duration = seconds;
    elapsed = 0;
    realTime = ignoreTimeScale;
    // Zero or negative seconds jump to the target at once, which also keeps Step from dividing by
    // zero.
    running = seconds > 0;
    if (!running) value = target;
}

template <class T>
bool Graphic::Fading<T>::Step(float dt, float unscaledDt) {
    if (!running) return false;
    elapsed += realTime ? unscaledDt : dt;
    float t = Clamp01(elapsed / duration);
    value = t >= 1.0f ? to : from + (to - from) * t;
    running = t < 1.0f;
    return running;
}

void Graphic::Track() {
    // One list entry per graphic, however many fades it runs; a second entry would step it twice a
    // frame.
    if (m_tracked || !(m_alpha.running || m_tintFade.running)) return;
    m_tracked = true;
    FadingGraphics().push_back(Ref<Graphic>(this));
}

void Graphic::SetRenderAlpha(float alpha) { m_alpha.Start(alpha, 0, false); }

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    m_alpha.Start(alpha, Owner().ActiveInHierarchy() ? duration : 0.0f, ignoreTimeScale);
    Track();
}

void Graphic::CrossFadeColor(const Vec4& color, float duration, bool ignoreTimeScale, bool useAlpha) {
    m_tintFade.value = m_tint;
    Vec4 to = useAlpha ? color : Vec4{color.x, color.y, color.z, m_tint.w};
    m_tintFade.Start(to, Owner().ActiveInHierarchy() ? duration : 0.0f, ignoreTimeScale);
    // A fade of zero length has already jumped and is not tracked, so the result must be copied
    // here.
    m_tint = m_tintFade.value;
    Track();
}

bool Graphic::StepFades(float dt, float unscaledDt) {
    // Both fades step before the results are combined; a short-circuiting || would hold the tint
    // still while alpha runs.
    bool alpha = m_alpha.Step(dt, unscaledDt);
    bool tint = m_tintFade.Step(dt, unscaledDt);
    m_tint = m_tintFade.value;
    m_tracked = alpha || tint;
    return m_tracked;
}

void Graphic::AdvanceFades(float deltaTime, float unscaledDeltaTime) {
    // The list is moved out so that survivors can be pushed onto the shared one during the loop.
    auto list = std::move(FadingGraphics());
    FadingGraphics().clear();
    for (auto& g : list)
        if (g && g->StepFades(deltaTime, unscaledDeltaTime)) FadingGraphics().push_back(g);
}

Vec4 Graphic::DrawnColor() const {
    Vec4 c = Color * RenderColor();
    c.w *= GroupStateOf(Owner()).alpha;
    return c;
}

}  // namespace engine::ui
