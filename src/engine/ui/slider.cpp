/*
 * Keeps a value in a range and mirrors it into the anchors of a fill and a handle. Pointer input
 * becomes a 0..1 share of the track, then a value, and ends in Set like the calls from code do.
 * Set clamps, stores, redraws and notifies, in that order, so listeners see visuals that already
 * match.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

float Slider::Clamped(float v) const {
    // The ends may be given in reverse, as in 10 to 0, while std::clamp needs them ordered.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = std::clamp(v, lo, hi);
    if (m_wholeNumbers) v = Round(v);
    return v;
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // When the value itself survives the new range, Set returns early, and the shifted fill and
    // handle follow in the next LateFrameStep.
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    float v = Clamped(value);
    if (v == m_value) return;
    m_value = v;
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
    if (m_max == m_min) return 0;
    return InverseLerp(m_min, m_max, m_value);
}

void Slider::SetNormalizedValue(float t) { SetValue(m_min + (m_max - m_min) * Clamp01(t)); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::LateFrameStep() { UpdateVisuals(); }

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(const Vec2& screenPoint) {
    // The track is the rectangle the fill or handle moves in.
    RectTransform* track = nullptr;
    if (RectTransform* f = FillRect.TryGet()) track = f->ParentRect();
    if (!track)
        if (RectTransform* h = HandleRect.TryGet()) track = h->ParentRect();
    if (!track) track = &RectOf(Owner());
    Rect r = track->LocalRect();
    Vec2 p = track->ScreenToLocal(screenPoint);
    bool horizontal = Dir == Direction::LeftToRight || Dir == Direction::RightToLeft;
    int axis = horizontal ? 0 : 1;
    float t = r.size[axis] > 0 ? (p[axis] - r.min[axis]) / r.size[axis] : 0;
    // Right to left, a pointer at 150 on a track from 0 to 200 gives 0.75 and becomes 0.25.
    if (Dir == Direction::RightToLeft || Dir == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool horizontal = Dir == Direction::LeftToRight || Dir == Direction::RightToLeft;
    bool reversed = Dir == Direction::RightToLeft || Dir == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = FillRect.TryGet()) {
        Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        // Only the slider's own axis is rewritten. At t = 0.25 the fill spans 0 to 0.25, or 0.75
        // to 1 when reversed.
        lo[axis] = reversed ? 1 - t : 0;
        hi[axis] = reversed ? 1 : t;
        // This runs every frame, so anchors are set only when they differ.
        if (lo != fill->AnchorMin() || hi != fill->AnchorMax()) fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = HandleRect.TryGet()) {
        Vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        if (lo != handle->AnchorMin() || hi != handle->AnchorMax()) handle->SetAnchors(lo, hi);
    }
}

}  // namespace engine::ui
