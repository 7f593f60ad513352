#pragma once
// A button: a click (a release over the pressed button) or a press from code raises OnClick.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> OnClick;

    /// Clicks it from code, as a tap would (nothing while not interactable).
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
