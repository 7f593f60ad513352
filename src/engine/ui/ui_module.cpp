/*
 * Drives the UI through the frame's stages: input, fades and drawing. Input updates the screen
 * rectangle, lays out the canvases, and then turns the pointers, bound keys and wheel into finger
 * events that all go through one EventSystem. Keys and the wheel act as pretend fingers with ids
 * of their own, so controls receive them by the same route as a touch. The order matters: raycasts
 * need a fresh layout, key bindings read the mouse buttons gathered in the pointer loop, and
 * touches are published after the routing.
 */
#include "engine/ui/ui_module.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/time.h"
#include "engine/input/input_module.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/covering_screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {

namespace {
UiModule* g_current = nullptr;
constexpr int64_t kPinchFingerA = -900, kPinchFingerB = -901;  ///< the wheel's two pretend fingers
bool IsMouse(int64_t id) { return id >= -3 && id <= -1; }

/// Whether a press there lands on the covering screen, when one is shown: beside it, it must not reach the game.
bool Reaches(const Vec2& position) {
    // With a covering screen shown, a press that hits nothing is refused too, not just one that
    // hits an object outside that screen.
    if (!CoveringScreen::Top()) return true;
    const auto hits = EventSystem::RaycastAll(position);
    return !hits.empty() && hits.front().object && CoveringScreen::Admits(hits.front().object.Get());
}
}  // namespace

UiModule::UiModule() : m_painter(std::make_unique<UiPainterBridge>()) { g_current = this; }

UiModule::~UiModule() {
    // A newer module may have taken over the pointer in its constructor; destroying the older one
    // must not clear it.
    if (g_current == this) g_current = nullptr;
}

UiModule* UiModule::Current() { return g_current; }

void UiModule::OnStage(Stage stage) {
    if (stage == Stage::Input)
        Input();
    else if (stage == Stage::Animate)
        Graphic::AdvanceFades(Time::DeltaTime(), Time::UnscaledDeltaTime());
    else if (stage == Stage::Draw)
        Draw();
}

void UiModule::Input() {
    if (Platform* p = Platform::TryCurrent()) {
        Vec4 pic = p->PictureRect();
        Screen::Set({pic.z, pic.w}, {pic.x, pic.y});
        // Going to the background lifts every finger, so no stick stays pushed.
        if (p->Minimized() && !m_minimized) m_events.ReleaseAll();
        m_minimized = p->Minimized();
    }
    // Reaches and Covered raycast against the rectangles this sets, so it has to come before the
    // routing below.
    LayOutCanvases();
    if (CoveringScreen::TakeOpened()) m_events.ReleaseAll();
    m_events.BeginFrame();
    auto* input = input::InputModule::Current();
    if (input) {
        const FrameInput& frame = input->Frame();
        Vec2 origin = Screen::Origin();
        m_mouseDown.clear();
        // Held buttons carry over from frame to frame, since a captured mouse sends an event only
        // when something happens. They are dropped once capture ends, so no button stays held as a
        // key.
        if (!input->PointerCaptured()) m_mouseHeld.clear();
        for (const PointerEvent& e : frame.pointers) {
            if (IsMouse(e.id) && input->PointerCaptured()) {  // the mouse looks around; its buttons act as keys
                KeyCode k = MouseKey::Of(e.id);
                // Erasing first keeps a button in the list at most once, whatever phases arrive;
                // after an Up it is simply not put back.
                std::erase(m_mouseHeld, k);
                if (e.phase != PointerPhase::Up) m_mouseHeld.push_back(k);
                if (e.phase == PointerPhase::Down) m_mouseDown.push_back(k);
                continue;
            }
            PointerEvent local = e;
            local.position -= origin;
            // Only the press is tested. Moves and lifts always go on, so a finger that is already
            // down can still be followed and released.
            if (local.phase == PointerPhase::Down && !Reaches(local.position)) continue;
            m_events.Route(local);
        }
        RouteKeyBindings();
        if (!CoveringScreen::Top()) RouteWheelPinch();
    }
    PublishTouches();
}

namespace {

/// Whether another screen lies over the control where its key's finger would press.
bool Covered(SceneObject& control, const Vec2& centre) {
    const auto hits = EventSystem::RaycastAll(centre);
    if (hits.empty() || !hits.front().object) return false;
    SceneObject& top = hits.front().object.Get();
    return !top.IsChildOf(control) && !control.IsChildOf(top);
}

}  // namespace

// Gives each binding's pretend finger a press, move or lift according to its keys. It needs a
// current InputModule, which Input has checked before calling.
void UiModule::RouteKeyBindings() {
    const FrameInput& frame = input::InputModule::Current()->Frame();
    auto has = [](const std::vector<KeyCode>& list, KeyCode k) {
        return std::find(list.begin(), list.end(), k) != list.end();
    };
    // Key 0 counts as not held, so a drag direction left at 0 adds nothing.
    auto held = [&](KeyCode k) { return k != 0 && (frame.IsHeld(k) || has(m_mouseHeld, k)); };
    auto wentDown = [&](KeyCode k) { return frame.WentDown(k) || has(m_mouseDown, k); };
    // A key that goes down and up within one frame is no longer held, but wentDown still reports
    // it; the control gets its press now and its lift on a later frame.
    auto pressed = [&](KeyCode k) { return held(k) || wentDown(k); };

    // A key that several shown controls answer presses only those no other screen covers, as a finger would:
    // Escape on the open map closes the map and not also the pause button beneath it.
    std::map<KeyCode, std::vector<KeyBinding*>> claims;
    for (KeyBinding* b : KeyBinding::Active())
        if (!b->IsDrag() && b->Owner().ActiveInHierarchy())
            for (KeyCode k : b->Keys)
                if (pressed(k)) claims[k].push_back(b);
    std::set<std::pair<const KeyBinding*, KeyCode>> beneath;
    for (const auto& [key, claimants] : claims) {
        // A key with a single claimant is not tested for cover here; the admitted check below
        // still applies to it.
        if (claimants.size() < 2) continue;
        std::vector<const KeyBinding*> open;
        for (KeyBinding* b : claimants)
            if (!Covered(b->Owner(), Vec2{RectOf(b->Owner()).ScreenRect().Center()})) open.push_back(b);
        // When every claimant is covered, none is marked, so cover does not decide between them.
        if (open.empty()) continue;
        for (KeyBinding* b : claimants)
            if (std::find(open.begin(), open.end(), b) == open.end()) beneath.insert({b, key});
    }

    for (KeyBinding* b : KeyBinding::Active()) {
        SceneObject& control = b->Owner();
        if (!control.ActiveInHierarchy()) continue;
        b->RefreshLabel();
        const bool admitted = CoveringScreen::Admits(control);
        Vec2 centre = Vec2{RectOf(control).ScreenRect().Center()};
        Vec2 offset{0};
        bool want = false;
        if (b->IsDrag()) {
            // Opposite keys cancel out, which leaves no direction and lifts the finger.
            Vec2 dir{float(held(b->Right)) - float(held(b->Left)), float(held(b->Up)) - float(held(b->Down))};
            want = admitted && dir != Vec2{0};
            // Normalizing keeps a diagonal as long as a straight push: right and up with a
            // DragDistance of 100 at scale 1 give about 71 pixels on each axis, not 100.
            if (want) offset = glm::normalize(dir) * b->DragDistance * std::abs(control.LossyScale().x);
        } else {
            for (KeyCode k : b->Keys) want = want || (admitted && pressed(k) && !beneath.count({b, k}));
        }
        // A drag presses at the centre first and moves in the next step of the same pass, so the
        // control sees where the drag began.
        if (want && !b->fingerDown) {
            m_events.Route({b->fingerId, PointerPhase::Down, centre}, &control, true);
            b->fingerDown = true;
            b->fingerOffset = Vec2{0};
        }
        // For a press binding both offsets stay zero, so this sends moves for drags alone, and
        // only when the direction or reach has changed.
        if (want && offset != b->fingerOffset) {
            m_events.Route({b->fingerId, PointerPhase::Move, centre + offset}, nullptr, true);
            b->fingerOffset = offset;
        }
        // The lift comes at the last offset sent, so the finger does not jump back to the centre
        // as it goes up.
        if (!want && b->fingerDown) {
            m_events.Route({b->fingerId, PointerPhase::Up, centre + b->fingerOffset}, nullptr, true);
            b->fingerDown = false;
        }
    }
}

void UiModule::RouteWheelPinch() {
    auto* input = input::InputModule::Current();
    float wheel = input->Frame().wheel;
    if (wheel == 0) {
        // Wheel steps arrive with gaps, so the fingers stay down for a while. With the default of
        // 8, the eighth frame in a row without wheel lifts them, and any wheel step before that
        // restarts the count.
        if (m_pinch.active && ++m_pinch.idleFrames >= WheelPinchIdleFrames) {
            Vec2 half{m_pinch.separation * 0.5f, 0};
            m_events.Route({kPinchFingerA, PointerPhase::Up, m_pinch.centre - half});
            m_events.Route({kPinchFingerB, PointerPhase::Up, m_pinch.centre + half});
            m_pinch.active = false;
        }
        return;
    }
    // Wheel away from the user spreads the fingers, as a pinch that zooms in.
    if (!m_pinch.active) {
        // The centre is fixed at the mouse position where the turn starts; later mouse movement
        // does not drag the pinch along.
        m_pinch = {true, input->Frame().mousePosition - Screen::Origin(), WheelPinchStart, 0};
        Vec2 half{m_pinch.separation * 0.5f, 0};
        m_events.Route({kPinchFingerA, PointerPhase::Down, m_pinch.centre - half});
        m_events.Route({kPinchFingerB, PointerPhase::Down, m_pinch.centre + half});
    }
    m_pinch.idleFrames = 0;
    // From 120, one step of 24 parts the fingers to 144, so each moves from 60 to 72 pixels off
    // the centre. The floor of 1 keeps them from meeting or changing sides when the wheel turns
    // far the other way.
    m_pinch.separation = std::max(1.0f, m_pinch.separation + wheel * WheelPinchStep);
    Vec2 half{m_pinch.separation * 0.5f, 0};
    m_events.Route({kPinchFingerA, PointerPhase::Move, m_pinch.centre - half});
    m_events.Route({kPinchFingerB, PointerPhase::Move, m_pinch.centre + half});
}

void UiModule::PublishTouches() {
    auto* input = input::InputModule::Current();
    if (!input) return;
    std::vector<input::Touch> touches;
    // Fingers that come from keys are left out, so game code that reads touches does not take a
    // bound key for a finger on the screen.
    for (auto& p : m_events.Pointers())
        if (!p->fromKey) touches.push_back({p->pointerId, p->position, p->delta});
    input->SetTouches(std::move(touches));
}

const UiDrawList& UiModule::BuildDrawList() {
    LayOutCanvases();
    BuildUiDrawList(m_drawList);
    return m_drawList;
}

void UiModule::Draw() {
    // Nothing to paint without a picture; the layout still re-flows, so positions never depend on drawing.
    Platform* p = Platform::TryCurrent();
    // When the platform does draw, UiPainterBridge::Paint lays out through BuildDrawList instead.
    if (!p || !p->Draws()) LayOutCanvases();
}

}  // namespace engine::ui
