#pragma once
// Lets touches on an overlay reach what lies under it: presses, clicks and drags are cast through the overlay
// and handed to every component below that handles them.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/events.h"

namespace Game::GlobalComponent::Training {

class ClickableReverse : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler,
                         public engine::ui::IPointerClickHandler,
                         public engine::ui::IPointerExitHandler,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    void OnPointerExit(engine::ui::PointerEventData& data) override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    /// Every component of the objects under the pointer, the overlay's own object left out.
    std::vector<engine::Ref<engine::Component>> Below(const engine::ui::PointerEventData& data) const;
    template <class Handler, class Call>
    std::vector<engine::Ref<engine::Component>> Pass(engine::ui::PointerEventData& data, Call call) const;
    void FinishPress();
    void FinishDrag();

    std::vector<engine::Ref<engine::Component>> downPressedComponents;
    std::vector<engine::Ref<engine::Component>> dragedComponents;
    std::shared_ptr<engine::ui::PointerEventData> downEventData;
    std::shared_ptr<engine::ui::PointerEventData> dragEventData;
};

}  // namespace Game::GlobalComponent::Training
