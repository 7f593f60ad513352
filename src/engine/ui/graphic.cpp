#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
std::vector<Ref<Graphic>>& Fading() {
    static std::vector<Ref<Graphic>> list;
    static bool reset = [] {
        Engine::RegisterStaticReset([] { Fading().clear(); });
        return true;
    }();
    (void)reset;
    return list;
}
}  // namespace

void UiMesh::Quad(const Vec2& lo, const Vec2& hi, const Vec2& uvLo, const Vec2& uvHi, const Vec4& color) {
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

void Graphic::OnCreate() { RectOf(Owner()); }

RectTransform& Graphic::Rect() const { return RectOf(Owner()); }

void Graphic::SetRenderAlpha(float alpha) {
    m_fading = false;
    m_renderColor.w = alpha;
}

void Graphic::SetRenderColor(const Vec4& color) {
    m_fading = false;
    m_renderColor = color;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(Vec4{m_renderColor.x, m_renderColor.y, m_renderColor.z, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::CrossFadeColor(const Vec4& color, float duration, bool ignoreTimeScale, bool useAlpha) {
    Vec4 to = useAlpha ? color : Vec4{color.x, color.y, color.z, m_renderColor.w};
    StartFade(to, duration, ignoreTimeScale, false, !useAlpha);
}

void Graphic::StartFade(const Vec4& to, float duration, bool ignoreTimeScale, bool alpha, bool color) {
    if (duration <= 0 || !Owner().ActiveInHierarchy()) {
        m_fading = false;
        m_renderColor = to;
        return;
    }
    m_fade = {m_renderColor, to, duration, 0, ignoreTimeScale, alpha, color};
    if (!m_fading) Fading().push_back(Ref<Graphic>(this));
    m_fading = true;
}

bool Graphic::StepFade(float dt, float unscaledDt) {
    if (!m_fading) return false;
    m_fade.elapsed += m_fade.realTime ? unscaledDt : dt;
    float t = Clamp01(m_fade.elapsed / m_fade.duration);
    Vec4 c = t >= 1.0f ? m_fade.to : m_fade.from + (m_fade.to - m_fade.from) * t;
    if (m_fade.alphaOnly)
        m_renderColor.w = c.w;
    else if (m_fade.colorOnly)
        m_renderColor = Vec4{c.x, c.y, c.z, m_renderColor.w};
    else
        m_renderColor = c;
    if (t >= 1.0f) m_fading = false;
    return m_fading;
}

void Graphic::AdvanceFades(float deltaTime, float unscaledDeltaTime) {
    auto list = std::move(Fading());
    Fading().clear();
    for (auto& g : list)
        if (g && g->StepFade(deltaTime, unscaledDeltaTime)) Fading().push_back(g);
}

Vec4 Graphic::DrawnColor() const {
    Vec4 c = Color * m_renderColor;
    c.w *= GroupStateOf(Owner()).alpha;
    return c;
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    Canvas* canvas = Rect().GetCanvas();
    return canvas && canvas->IsActiveAndEnabled();
}

}  // namespace engine::ui
