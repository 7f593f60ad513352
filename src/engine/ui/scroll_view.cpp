/*
 * Moves a content rectangle behind a viewport, first by dragging and then by a decaying speed. The
 * start of a drag records where pointer and content are, each drag event places the content
 * relative to that record, and the late frame step measures the speed during the drag and spends
 * it afterwards. Both paths write through MoveContent, which corrects the position against the
 * viewport and raises the event only on a real change. Bounds are compared in the viewport's
 * space, so ContentScale converts corrections back into anchored units.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = Viewport.TryGet()) return *v;
    return RectOf(Owner());
}

namespace {
/// The content's rectangle in the viewport's space, were its anchored position `p`.
Rect ContentInView(RectTransform& view, RectTransform& content, const Vec2& p) {
    Vec2 now = content.AnchoredPosition();
    Rect r = content.LocalRect();
    Vec3 pivot = content.Owner().Position();
    Vec2 local = view.ScreenToLocal(Vec2{pivot});
    float scale = std::abs(content.Owner().LossyScale().x / std::max(std::abs(view.Owner().LossyScale().x), 1e-6f));
    // The rectangle hangs off the content's pivot, so the pivot's place in the view is the base; p
    // - now then shifts it to where it would be without moving anything.
    return {local + r.min * scale + (p - now) * scale, r.size * scale};
}
}  // namespace

float ScrollRect::ContentScale() const {
    RectTransform* content = Content.TryGet();
    if (!content) return 1.0f;
    float view = std::abs(ViewRect().Owner().LossyScale().x);
    return std::abs(content->Owner().LossyScale().x) / std::max(view, 1e-6f);
}

Vec2 ScrollRect::OutOfBounds(const Vec2& p) const {
    RectTransform* content = Content.TryGet();
    if (!content) return Vec2{0};
    Rect view = ViewRect().LocalRect();
    Rect c = ContentInView(ViewRect(), *content, p);
    Vec2 offset{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (c.size[axis] <= view.size[axis]) {
            // Shorter than the view: it sits at the top (or the left).
            offset[axis] = axis == 1 ? view.Max().y - c.Max().y : view.min.x - c.min.x;
        } else if (c.min[axis] > view.min[axis]) {
            // For a view from 0 to 100 and a longer content starting at 20, the gap closes with an
            // offset of -20.
            offset[axis] = view.min[axis] - c.min[axis];
        } else if (c.Max()[axis] < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - c.Max()[axis];
        }
    }
    return offset;
}

void ScrollRect::MoveContent(const Vec2& anchoredPosition) {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    Vec2 p = anchoredPosition;
    if (!Horizontal) p.x = content->AnchoredPosition().x;
    if (!Vertical) p.y = content->AnchoredPosition().y;
    p += OutOfBounds(p) / ContentScale();
    // The correction may have touched a locked axis too, so that axis is put back a second time.
    if (!Horizontal) p.x = content->AnchoredPosition().x;
    if (!Vertical) p.y = content->AnchoredPosition().y;
    if (p == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(p);
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_velocity = Vec2{0}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    m_dragging = true;
    m_pointerStart = ViewRect().ScreenToLocal(data.position);
    m_contentStart = content->AnchoredPosition();
    m_lastPosition = m_contentStart;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = Content.TryGet();
    if (!m_dragging || !content) return;
    Vec2 moved = ViewRect().ScreenToLocal(data.position) - m_pointerStart;
    // Measured from the drag's start rather than summed per event, so corrections at an edge do
    // not pile up as drift.
    MoveContent(m_contentStart + moved);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::LateFrameStep() {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    if (m_dragging) {
        // Blends in a share of the newest speed, 20% at dt = 0.02, so one jerky frame does not
        // decide the release speed; a zero dt would divide by zero.
        if (dt > 0) m_velocity = Lerp(m_velocity, (content->AnchoredPosition() - m_lastPosition) / dt, dt * 10);
    } else if (Inertia && m_velocity != Vec2{0}) {
        // The power of dt makes the decay independent of the frame rate.
        m_velocity *= std::pow(DecelerationRate, dt);
        if (glm::length(m_velocity) < 1) m_velocity = Vec2{0};
        MoveContent(content->AnchoredPosition() + m_velocity * dt);
    } else {
        MoveContent(content->AnchoredPosition());  // a content that changed size stays in view
    }
    m_lastPosition = content->AnchoredPosition();
}

Vec2 ScrollRect::NormalizedPosition() const {
    RectTransform* content = Content.TryGet();
    if (!content) return Vec2{0};
    Rect view = ViewRect().LocalRect();
    Rect c = ContentInView(ViewRect(), *content, content->AnchoredPosition());
    Vec2 out{0};
    for (int axis = 0; axis < 2; ++axis) {
        float travel = c.size[axis] - view.size[axis];
        // With 200 units of travel and the content's start 50 before the view's, this gives 0.25;
        // content that fits reports 0.
        out[axis] = travel > 0 ? Clamp01((view.min[axis] - c.min[axis]) / travel) : 0.0f;
    }
    return out;
}

}  // namespace engine::ui
