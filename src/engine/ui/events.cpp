/*
 * Finds which objects handle a pointer event and calls their components. Dispatch links each
 * EventType to its handler interface; called without data it only answers whether a component
 * implements it, and both Handles and Send build on that. HandlerOf climbs the parents to the
 * nearest object that handles the type, and SendUp delivers there and no further.
 */
#include "engine/ui/events.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

namespace {
/// Calls the handler of `type` on `c`; false when `c` does not handle it.
bool Dispatch(Component& c, EventType type, PointerEventData* data) {
    // Casts across from Component to the interface give null when the component lacks it. Null
    // data makes this a pure query: true, with no handler called.
    auto call = [&](auto* handler, auto member) {
        if (!handler) return false;
        if (data) (handler->*member)(*data);
        return true;
    };
    switch (type) {
        case EventType::PointerEnter:
            return call(dynamic_cast<IPointerEnterHandler*>(&c), &IPointerEnterHandler::OnPointerEnter);
        case EventType::PointerExit:
            return call(dynamic_cast<IPointerExitHandler*>(&c), &IPointerExitHandler::OnPointerExit);
        case EventType::PointerDown:
            return call(dynamic_cast<IPointerDownHandler*>(&c), &IPointerDownHandler::OnPointerDown);
        case EventType::PointerUp:
            return call(dynamic_cast<IPointerUpHandler*>(&c), &IPointerUpHandler::OnPointerUp);
        case EventType::PointerClick:
            return call(dynamic_cast<IPointerClickHandler*>(&c), &IPointerClickHandler::OnPointerClick);
        case EventType::InitializePotentialDrag:
            return call(dynamic_cast<IInitializePotentialDragHandler*>(&c),
                        &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        case EventType::BeginDrag:
            return call(dynamic_cast<IBeginDragHandler*>(&c), &IBeginDragHandler::OnBeginDrag);
        case EventType::Drag:
            return call(dynamic_cast<IDragHandler*>(&c), &IDragHandler::OnDrag);
        case EventType::EndDrag:
            return call(dynamic_cast<IEndDragHandler*>(&c), &IEndDragHandler::OnEndDrag);
    }
    return false;
}
}  // namespace

bool Handles(const SceneObject& target, EventType type) {
    for (auto& c : target.Components())
        if (!c->IsDestroying() && c->IsActiveAndEnabled() && Dispatch(*c, type, nullptr)) return true;
    return false;
}

int Send(SceneObject& target, EventType type, PointerEventData& data) {
    // A snapshot: handlers may add or remove components.
    std::vector<Ref<Component>> targets;
    for (auto& c : target.Components())
        if (!c->IsDestroying() && c->IsActiveAndEnabled() && Dispatch(*c, type, nullptr)) targets.emplace_back(c.get());
    int sent = 0;
    for (auto& c : targets) {
        // Checked again, since an earlier handler in this loop may have destroyed or disabled this
        // component.
        if (!c || !c->IsActiveAndEnabled()) continue;
        // One throwing handler does not keep the rest from getting the event, and it still counts
        // as sent.
        try {
            Dispatch(*c, type, &data);
        } catch (const std::exception& e) {
            // The component is looked up afresh, as it may have been destroyed before it threw.
            // Without a running engine the exception is dropped.
            if (auto* engine = Engine::TryCurrent()) engine->ReportException(c.TryGet(), e.what());
        }
        ++sent;
    }
    return sent;
}

SceneObject* HandlerOf(SceneObject* start, EventType type) {
    // The search starts with the object itself; a null start gives null.
    for (SceneObject* o = start; o; o = o->Parent())
        if (Handles(*o, type)) return o;
    return nullptr;
}

SceneObject* SendUp(SceneObject& start, EventType type, PointerEventData& data) {
    // Only the nearest handling object receives the event; its parents do not, even if they handle
    // it too.
    SceneObject* target = HandlerOf(&start, type);
    if (target) Send(*target, type, data);
    return target;
}

}  // namespace engine::ui
