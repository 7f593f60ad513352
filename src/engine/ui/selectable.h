#pragma once
// The base of controls: interactable apart from enabled, a colour tint per state on a target graphic, and the
// pointer state that buttons, toggles and sliders share.
#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Vec4 normal{1};
    Vec4 highlighted{0.96f, 0.96f, 0.96f, 1};
    Vec4 pressed{0.78f, 0.78f, 0.78f, 1};
    Vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  ///< seconds, real time
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    Ref<Graphic> TargetGraphic;  ///< tinted by state; the object's own graphic when not set
    ColorBlock Colors;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    /// Interactable, enabled, active and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyState(bool instant);

private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
};

}  // namespace engine::ui
