#pragma once
// Cameras and small switches for looking round a tools scene by keyboard and mouse: a fly camera, a capturing
// fly camera, an orbit-pan-zoom camera, an orbit holder, a camera switcher, a shown-object stepper, a frame-rate
// text and a scene reload (the pointer lock is the camera input's own).
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/platform/input_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Game {

/// The mouse as the tools read it: held buttons and the pointer's movement since the last frame.
struct ToolMouse {
    bool left = false, right = false;
    engine::Vec2 position{0}, delta{0};
    float wheel = 0;
    bool doubleClick = false;
    double lastClick = -1e9;
    void Update(float doubleClickWindow = 0.2f);
};

/// Fly camera: A/D, W/S, Q/E, R/F or the arrows and page keys move; the right button held turns; the wheel zooms.
class FreeCam : public engine::Component {
public:
    float movementSpeed = 10;        ///< m/s
    float fastMovementSpeed = 100;   ///< m/s with shift
    float freeLookSensitivity = 3;   ///< degrees a pixel
    float zoomSensitivity = 10;      ///< m a wheel step
    float fastZoomSensitivity = 50;  ///< m a wheel step with shift

protected:
    void FrameStep() override;

private:
    ToolMouse m_mouse;
};

/// Fly camera that captures the pointer on a click and lets it go on Escape (or when the right button is let go).
class FreeCamera : public engine::Component {
public:
    bool enableInputCapture = true;
    bool holdRightMouseCapture = false;
    float lookSpeed = 5;     ///< degrees a pixel of captured movement
    float moveSpeed = 5;     ///< m/s
    float sprintSpeed = 50;  ///< m/s with left shift
    bool captured = false;

protected:
    void FrameStep() override;
    void OnDisable() override;

private:
    void Capture(bool on);
    ToolMouse m_mouse;
    engine::Vec2 m_angles{0};
};

/// Orbits a pivot with the left button, pans with the right, zooms with the wheel; a double click re-centres on
/// the pivot and Space resets.
class SuperCamera : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pivot;
    float delayDoubleClic = 0.2f;  ///< s
    engine::KeyCode resetShortcut = engine::Key::Space;
    float rotationSensitivity = 10;
    float panSensitivity = 10;
    float zoomSensitivity = 10;
    float minDistance = 2;   ///< m
    float maxDistance = 20;  ///< m

protected:
    void OnStart() override;
    void FrameStep() override;

private:
    void Place();
    ToolMouse m_mouse;
    engine::Vec3 m_centre{0};
    engine::Vec2 m_angles{20, 0};
    float m_distance = 10;
    engine::Vec3 m_startCentre{0};
    float m_startDistance = 10;
};

/// Orbits `Holder` by mouse drag at a wheel-changed distance.
class CameraHolder : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Holder;
    float currDistance = 5;  ///< m
    float xRotate = 250;     ///< degrees a second at full drag
    float yRotate = 120;
    float yMinLimit = -20;  ///< degrees
    float yMaxLimit = 80;
    float zoomStep = 1;  ///< m a wheel step
    float x = 0, y = 20;

protected:
    void LateFrameStep() override;

private:
    ToolMouse m_mouse;
};

class CameraSwitch : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Ref<engine::ui::Text> text;
    int current = 0;
    void NextCamera();
};

class UIButton_ShowNext : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    int current = 0;
    void Next() { Show(current + 1); }
    void Previous() { Show(current - 1); }
    void Show(int index);

protected:
    void OnStart() override { Show(current); }
};

class FPSCounter : public engine::Component {
public:
    float fpsMeasurePeriod = 0.5f;  ///< s of real time
    engine::Ref<engine::ui::Text> text;
    int currentFps = 0;

protected:
    void FrameStep() override;

private:
    int m_frames = 0;
    double m_nextPeriod = 0;
};

class LevelReset : public engine::Component {
public:
    /// Loads the active scene again, in the background.
    void Click();
};

}  // namespace Game
