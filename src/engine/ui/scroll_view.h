#pragma once
// A scroll view: a viewport (usually masked) over a larger content rectangle that a finger drags, with
// inertia, kept inside the viewport. The usual tree is ScrollView/Viewport/Content.
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> Content;
    Ref<RectTransform> Viewport;  ///< the own rectangle when not set
    bool Horizontal = true;
    bool Vertical = true;
    bool Inertia = true;
    float DecelerationRate = 0.135f;  ///< share of the speed left after one second
    UiEvent<Vec2> OnValueChanged;     ///< the normalised position

    /// 0..1 per axis: (0, 0) shows the content's lower-left end, (0, 1) its top.
    Vec2 NormalizedPosition() const;
    Vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = Vec2{0}; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateFrameStep() override;

private:
    RectTransform& ViewRect() const;
    /// How far the content must move to lie inside the viewport.
    Vec2 OutOfBounds(const Vec2& contentPosition) const;
    void MoveContent(const Vec2& anchoredPosition);
    /// Content units per viewport unit.
    float ContentScale() const;

    bool m_dragging = false;
    Vec2 m_pointerStart{0}, m_contentStart{0}, m_velocity{0}, m_lastPosition{0};
};

}  // namespace engine::ui
