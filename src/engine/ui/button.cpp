/*
 * Raises OnClick for pointer clicks and presses from code alike, while interactable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Press() {
    if (!IsInteractable()) return;
    OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine::ui
