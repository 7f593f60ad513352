/*
 * Turns pointer events and enabled or interactable changes into flags, from which ApplyState picks
 * one tint and fades the target graphic to it.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void Selectable::OnCreate() {
    if (!TargetGraphic)
        if (auto* g = Owner().Get<Graphic>()) TargetGraphic = Ref<Graphic>(g);
}

void Selectable::SetInteractable(bool value) {
    if (m_interactable == value) return;
    m_interactable = value;
    // Only the press is dropped; the hover flag survives, so a control made interactable again
    // under the pointer is highlighted.
    if (!value) m_pressed = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && GroupStateOf(Owner()).interactable;
}

void Selectable::ApplyState(bool instant) {
    Graphic* g = TargetGraphic.TryGet();
    if (!g) return;
    // The order is the priority: disabled beats pressed, and pressed beats hovered.
    Vec4 tint = !IsInteractable() ? Colors.disabled
                : m_pressed       ? Colors.pressed
                : m_hovered       ? Colors.highlighted
                                  : Colors.normal;
    g->CrossFadeColor(tint, instant ? 0.0f : Colors.fadeDuration, true, true);
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    m_pressed = m_hovered = false;
    ApplyState(true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a control blocked in mid-press does not stay
    // pressed.
    m_pressed = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    ApplyState(false);
}

}  // namespace engine::ui
