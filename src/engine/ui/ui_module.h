#pragma once
// The UI service. Before the frame's steps it lays out every canvas and routes this frame's pointers (fingers,
// the mouse, key bindings' fingers, and the wheel as a pinch); before drawing it advances fades, lays out
// again and draws every canvas through the 2D batch.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_mesh.h"

namespace engine::ui {

class UiPainterBridge;

class UiModule : public Module {
public:
    float WheelPinchStep = 24.0f;    ///< screen pixels the pinch fingers part per wheel step
    float WheelPinchStart = 120.0f;  ///< screen pixels between the pinch fingers when a wheel turn starts
    int WheelPinchIdleFrames = 8;    ///< frames without wheel before the pinch fingers lift

    UiModule();
    ~UiModule() override;
    static UiModule* Current();

    void OnStage(Stage stage) override;

    EventSystem& Events() { return m_events; }
    /// The triangles of every canvas, as the last draw (or the last call) built them.
    const UiDrawList& DrawList() const { return m_drawList; }
    /// Lays out and builds the draw list now.
    const UiDrawList& BuildDrawList();

private:
    void Input();
    void Draw();
    void RouteKeyBindings();
    void RouteWheelPinch();
    void PublishTouches();

    bool m_minimized = false;
    std::vector<KeyCode> m_mouseHeld;  ///< mouse buttons held while captured, as keys
    std::vector<KeyCode> m_mouseDown;  ///< pressed this frame
    EventSystem m_events;
    UiDrawList m_drawList;
    std::unique_ptr<UiPainterBridge> m_painter;
    struct Pinch {
        bool active = false;
        Vec2 centre{0};
        float separation = 0;
        int idleFrames = 0;
    } m_pinch;
};

}  // namespace engine::ui
