#pragma once
// A value between a minimum and a maximum, set by dragging along its track or from code. Setting it raises
// OnValueChanged only when the (clamped, possibly rounded) value really changes.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> OnValueChanged;
    Ref<RectTransform> FillRect;    ///< stretched from the start to the value
    Ref<RectTransform> HandleRect;  ///< placed at the value
    Direction Dir = Direction::LeftToRight;

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void LateFrameStep() override;

private:
    float Clamped(float v) const;
    void Set(float value, bool notify);
    void SetFromPointer(const Vec2& screenPoint);
    void UpdateVisuals();

    float m_min = 0, m_max = 1, m_value = 0;
    bool m_wholeNumbers = false;
};

}  // namespace engine::ui
