/*
 * Forwards pointer events from an overlay to the components beneath it by raycasting at the
 * pointer and calling those that implement the matching handler. Down and begin-drag remember who
 * was reached and the event data, so that later drags and the closing calls go to the same
 * components wherever the pointer is by then. A normal release goes to what lies under the pointer
 * at that moment.
 */
#include "game/missions/training/clickable_reverse.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"

namespace Game::GlobalComponent::Training {

using engine::ui::PointerEventData;

std::vector<engine::Ref<engine::Component>> ClickableReverse::Below(const PointerEventData& data) const {
    std::vector<engine::Ref<engine::Component>> found;
    for (const auto& hit : engine::ui::EventSystem::RaycastAll(data.position)) {
        auto* object = hit.object.TryGet();
        // The overlay's object carries this component too; passing events to it would recurse
        // without end.
        if (!object || object == &Owner()) continue;
        for (auto* c : object->GetAll<engine::Component>()) found.emplace_back(c);
    }
    return found;
}

template <class Handler, class Call>
std::vector<engine::Ref<engine::Component>> ClickableReverse::Pass(PointerEventData& data, Call call) const {
    std::vector<engine::Ref<engine::Component>> reached;
    // Below is gathered before the first call, and refs let a component destroyed by an earlier
    // handler be skipped.
    for (const auto& ref : Below(data))
        if (auto* handler = dynamic_cast<Handler*>(ref.TryGet())) {
            call(*handler);
            reached.push_back(ref);
        }
    return reached;
}

void ClickableReverse::OnPointerDown(PointerEventData& data) {
    downPressedComponents = Pass<engine::ui::IPointerDownHandler>(data, [&](auto& h) { h.OnPointerDown(data); });
    // Keeps the event data alive for FinishPress; data must be owned by a shared_ptr.
    downEventData = data.shared_from_this();
}

void ClickableReverse::OnPointerUp(PointerEventData& data) {
    Pass<engine::ui::IPointerUpHandler>(data, [&](auto& h) { h.OnPointerUp(data); });
    // Cleared so that a later exit or disable does not send a second up.
    downPressedComponents.clear();
    downEventData = nullptr;
}

void ClickableReverse::OnPointerClick(PointerEventData& data) {
    Pass<engine::ui::IPointerClickHandler>(data, [&](auto& h) { h.OnPointerClick(data); });
}

void ClickableReverse::OnPointerExit(PointerEventData&) { FinishPress(); }

void ClickableReverse::OnBeginDrag(PointerEventData& data) {
    dragedComponents = Pass<engine::ui::IBeginDragHandler>(data, [&](auto& h) { h.OnBeginDrag(data); });
    dragEventData = data.shared_from_this();
}

void ClickableReverse::OnDrag(PointerEventData& data) {
    for (const auto& ref : dragedComponents)
        if (auto* handler = dynamic_cast<engine::ui::IDragHandler*>(ref.TryGet())) handler->OnDrag(data);
}

// Ends with the data stored at the begin, not the argument.
void ClickableReverse::OnEndDrag(PointerEventData&) { FinishDrag(); }

// A press still held when the pointer leaves, or when the overlay goes, is let go where it was made.
void ClickableReverse::FinishPress() {
    if (downEventData)
        for (const auto& ref : downPressedComponents)
            if (auto* handler = dynamic_cast<engine::ui::IPointerUpHandler*>(ref.TryGet()))
                handler->OnPointerUp(*downEventData);
    downPressedComponents.clear();
    downEventData = nullptr;
}

void ClickableReverse::FinishDrag() {
    if (dragEventData)
        for (const auto& ref : dragedComponents)
            if (auto* handler = dynamic_cast<engine::ui::IEndDragHandler*>(ref.TryGet()))
                handler->OnEndDrag(*dragEventData);
    dragedComponents.clear();
    dragEventData = nullptr;
}

// Without this, components below would stay pressed or dragged once the overlay stops getting
// events.
void ClickableReverse::OnDisable() {
    FinishPress();
    FinishDrag();
}

}  // namespace Game::GlobalComponent::Training
