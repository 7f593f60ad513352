#pragma once
// Routes pointers to UI objects. A press goes to the topmost graphic that catches pointers; its drags and its
// release go to the pressed object even when the pointer has left it. Every pointer routes on its own, so any
// number of fingers work any number of controls at once.
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/input_events.h"
#include "engine/ui/events.h"

namespace engine::ui {

class EventSystem {
public:
    float DragThreshold = 10.0f;  ///< screen pixels a press moves before it becomes a drag

    EventSystem();
    ~EventSystem();
    static EventSystem* Current();

    /// Routes one pointer event (screen pixels). `target`, when set, takes the press instead of the ray cast
    /// (a key binding's finger on its control).
    void Route(const PointerEvent& event, SceneObject* target = nullptr, bool fromKey = false);
    /// Starts a new frame: the deltas of pointers that stay down go back to zero.
    void BeginFrame();
    /// Releases every pointer (focus lost, scene change): ups and drag ends are sent.
    void ReleaseAll();

    /// The live event of a pointer that is down, or null.
    std::shared_ptr<PointerEventData> Pointer(int64_t id) const;
    std::vector<std::shared_ptr<PointerEventData>> Pointers() const;

    /// Every graphic under a screen point that catches pointers, topmost first.
    static std::vector<RaycastResult> RaycastAll(const Vec2& screenPoint);

private:
    void Down(std::shared_ptr<PointerEventData> data, SceneObject* target);
    void Move(PointerEventData& data, const Vec2& position);
    void Up(PointerEventData& data, const Vec2& position);
    void UpdateEnter(PointerEventData& data, SceneObject* hit);
    RaycastResult TopHit(const Vec2& position) const;

    std::map<int64_t, std::shared_ptr<PointerEventData>> m_pointers;
};

}  // namespace engine::ui
