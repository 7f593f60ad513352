/*
 * Turns raw pointer events into calls on UI objects. Route keeps one PointerEventData per pointer
 * id from its down to its up and passes it to Down, Move or Up. Down picks the object that takes
 * the press and the one that may take drags; Move and Up then send to those two, wherever the
 * pointer is, while enter and exit follow what lies under it. BeginFrame has to run before a
 * frame's events, because Move adds to the delta.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {

namespace {
EventSystem* g_current = nullptr;
constexpr double kDoubleClickSeconds = 0.3;
}  // namespace

EventSystem::EventSystem() { g_current = this; }

EventSystem::~EventSystem() {
    // A newer system may have taken over as current; destroying an older one leaves it in place.
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() { return g_current; }

std::vector<RaycastResult> EventSystem::RaycastAll(const Vec2& screenPoint) {
    std::vector<RaycastResult> hits;
    for (const TreeGraphic& t : CollectGraphics()) {
        if (!t.graphic->RaycastTarget || !t.group.blocksRaycasts) continue;
        // A clipped graphic catches pointers only inside its clip area, even where its own
        // rectangle reaches further.
        if (t.clipped && !t.clip.Contains(screenPoint)) continue;
        if (!t.graphic->Rect().ContainsScreenPoint(screenPoint)) continue;
        hits.push_back({Ref<SceneObject>(t.graphic->Owner()), t.graphic, t.depth, screenPoint});
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    return hits;
}

RaycastResult EventSystem::TopHit(const Vec2& position) const {
    auto hits = RaycastAll(position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

std::shared_ptr<PointerEventData> EventSystem::Pointer(int64_t id) const {
    auto it = m_pointers.find(id);
    return it == m_pointers.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<PointerEventData>> EventSystem::Pointers() const {
    std::vector<std::shared_ptr<PointerEventData>> out;
    for (auto& [id, p] : m_pointers) out.push_back(p);
    return out;
}

void EventSystem::BeginFrame() {
    for (auto& [id, p] : m_pointers) p->delta = Vec2{0};
}

void EventSystem::Route(const PointerEvent& event, SceneObject* target, bool fromKey) {
    auto it = m_pointers.find(event.id);
    switch (event.phase) {
        case PointerPhase::Down: {
            // Finishes the old press at its last known position, so its object gets its up and
            // drag end before the new press starts.
            if (it != m_pointers.end()) Up(*it->second, it->second->position);  // a lost release
            auto data = std::make_shared<PointerEventData>();
            data->pointerId = event.id;
            data->position = data->pressPosition = event.position;
            data->fromKey = fromKey;
            // Stored before Down runs, so handlers of the press can already find it through
            // Pointer().
            m_pointers[event.id] = data;
            Down(data, target);
            break;
        }
        case PointerPhase::Move:
            if (it != m_pointers.end()) Move(*it->second, event.position);
            break;
        case PointerPhase::Up:
            if (it != m_pointers.end()) {
                auto data = it->second;
                // Removed before the handlers run, so they no longer see this pointer as down; the
                // local shared pointer keeps the data alive meanwhile.
                m_pointers.erase(it);
                Up(*data, event.position);
            }
            break;
    }
}

void EventSystem::ReleaseAll() {
    // Works on a moved-out map, so a handler that routes events or calls ReleaseAll again cannot
    // disturb this loop.
    auto pointers = std::move(m_pointers);
    m_pointers.clear();
    for (auto& [id, p] : pointers) Up(*p, p->position);
}

void EventSystem::UpdateEnter(PointerEventData& data, SceneObject* hit) {
    // Compares handlers, not the graphics hit: moving between two children of one handling parent
    // sends neither exit nor enter.
    SceneObject* now = HandlerOf(hit, EventType::PointerEnter);
    SceneObject* before = data.pointerEnter.TryGet();
    if (now == before) return;
    if (before) {
        if (SceneObject* exit = HandlerOf(before, EventType::PointerExit)) Send(*exit, EventType::PointerExit, data);
    }
    data.pointerEnter = Ref<SceneObject>(now);
    if (now) Send(*now, EventType::PointerEnter, data);
}

void EventSystem::Down(std::shared_ptr<PointerEventData> data, SceneObject* target) {
    // A given target skips the ray cast and yields a hit without a graphic.
    RaycastResult hit =
        target ? RaycastResult{Ref<SceneObject>(target), nullptr, 0, data->position} : TopHit(data->position);
    data->pointerCurrentRaycast = data->pointerPressRaycast = hit;
    data->pressed = true;
    data->eligibleForClick = true;
    data->delta = Vec2{0};
    SceneObject* object = hit.object.TryGet();
    // A press on empty space stays registered without a press or drag object, so its later moves
    // only update enter and exit.
    if (!object) return;
    UpdateEnter(*data, object);
    SceneObject* press = SendUp(*object, EventType::PointerDown, *data);
    // When nothing up the hierarchy handles the down, the click handler becomes the pressed
    // object, so that Up can still click it.
    if (!press) press = HandlerOf(object, EventType::PointerClick);
    double now = Engine::TryCurrent() ? Time::UnscaledTime() : 0.0;
    if (press && press == data->pointerPress.TryGet() && now - data->clickTime < kDoubleClickSeconds)
        ++data->clickCount;
    else
        data->clickCount = 1;
    data->clickTime = now;
    data->pointerPress = Ref<SceneObject>(press);
    data->rawPointerPress = Ref<SceneObject>(object);
    SceneObject* drag = HandlerOf(object, EventType::Drag);
    data->pointerDrag = Ref<SceneObject>(drag);
    // Sent before any movement, so the handler can still clear useDragThreshold and have the drag
    // start on the first move.
    if (drag) Send(*drag, EventType::InitializePotentialDrag, *data);
}

void EventSystem::Move(PointerEventData& data, const Vec2& position) {
    // Adds up, since several moves can arrive between two BeginFrame calls.
    data.delta += position - data.position;
    data.position = position;
    // A key's pointer stays with its control, whatever graphic lies under its position.
    if (!data.fromKey) {
        data.pointerCurrentRaycast = TopHit(position);
        UpdateEnter(data, data.pointerCurrentRaycast.object.TryGet());
    }
    SceneObject* drag = data.pointerDrag.TryGet();
    if (!drag) return;
    if (!data.dragging) {
        float moved = glm::length(position - data.pressPosition);
        // Measured in a straight line from the press, not along the path: with a threshold of 10,
        // going from 100, 100 to 106, 108 is exactly 10 and starts the drag.
        if (data.useDragThreshold && !data.fromKey && moved < DragThreshold) return;
        Send(*drag, EventType::BeginDrag, data);
        data.dragging = true;
        // Dragging an object other than the pressed one cancels the click, as when a list is
        // scrolled by a button inside it.
        if (data.pointerPress.TryGet() != drag) data.eligibleForClick = false;
    }
    // Looked up again because the BeginDrag handler may have destroyed the object. The move that
    // starts a drag also sends its first Drag.
    if ((drag = data.pointerDrag.TryGet())) Send(*drag, EventType::Drag, data);
}

void EventSystem::Up(PointerEventData& data, const Vec2& position) {
    data.delta += position - data.position;
    data.position = position;
    if (!data.fromKey) data.pointerCurrentRaycast = TopHit(position);
    // A key's release counts as being over the pressed object, so it can click wherever its
    // position is.
    SceneObject* over = data.fromKey ? data.pointerPress.TryGet() : data.pointerCurrentRaycast.object.TryGet();
    data.pressed = false;
    if (SceneObject* press = data.pointerPress.TryGet()) {
        Send(*press, EventType::PointerUp, data);
        // A click needs the nearest click handler under the release to be the pressed object
        // itself. If the press went to a child that handles only the down, a parent's click
        // handler is not called.
        if (data.eligibleForClick && HandlerOf(over, EventType::PointerClick) == press)
            Send(*press, EventType::PointerClick, data);
    }
    if (data.dragging) {
        if (SceneObject* drag = data.pointerDrag.TryGet()) Send(*drag, EventType::EndDrag, data);
    }
    data.dragging = false;
    data.eligibleForClick = false;
    // Sends the exit last, after the up, click and drag end.
    UpdateEnter(data, nullptr);
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
}

}  // namespace engine::ui
