#pragma once
// Pointer events. Each pointer (finger, mouse button, key finger) has one live event object for as long as it is
// down; controls may keep it and poll its position in their steps. Handlers are interfaces a component
// implements; an event goes to the first object up the hierarchy that handles it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Graphic;

struct RaycastResult {
    Ref<SceneObject> object;  ///< the graphic's object
    Graphic* graphic = nullptr;
    int depth = 0;  ///< drawing order; higher is on top
    Vec2 screenPosition{0};
};

class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
public:
    int64_t pointerId = -1;
    Vec2 position{0};  ///< screen pixels, bottom left origin
    Vec2 delta{0};     ///< moved since the last frame
    Vec2 pressPosition{0};
    bool pressed = false;  ///< still down; false once released (the object stays readable)
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool fromKey = false;  ///< a key binding's finger
    int clickCount = 0;
    double clickTime = 0;

    Ref<SceneObject> pointerEnter;     ///< the handler object under the pointer
    Ref<SceneObject> pointerPress;     ///< the object that took the press
    Ref<SceneObject> rawPointerPress;  ///< the object hit at the press
    Ref<SceneObject> pointerDrag;      ///< the object that takes drags
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta != Vec2{0}; }
};

enum class EventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData&) = 0;
};

/// Sends the event to every active, enabled component of `target` that handles it; returns how many did.
int Send(SceneObject& target, EventType type, PointerEventData& data);
/// Whether `target` has a component that handles the event.
bool Handles(const SceneObject& target, EventType type);
/// The first object from `start` up the hierarchy that handles the event, or null.
SceneObject* HandlerOf(SceneObject* start, EventType type);
/// Sends to HandlerOf(start); returns the object that took it, or null.
SceneObject* SendUp(SceneObject& start, EventType type, PointerEventData& data);

}  // namespace engine::ui
