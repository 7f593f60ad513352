#pragma once
// The control sets of the game canvas: one panel per way of moving, exactly one open. Opening a set enables its
// controls, closing disables them, and so the named axes change hands.
#include <map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/button_handler.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "game/input/controls.h"
#include "game/input/input_types.h"
#include "game/input/steering_controls.h"
#include "game/input/touch_controls.h"

namespace engine::ui {
class Image;
}

namespace Game {
class MenuPanelManager;
}

namespace Game::UI {

class ControlPanel : public engine::Component {
public:
    Game::ControlsType ControlsType = Game::ControlsType::None;
    virtual void OnOpen() {}
    virtual void OnClose() {}
    Game::ControlsType GetPanelType() const { return ControlsType; }
    engine::Animator* GetPanelAnimator();

private:
    engine::Ref<engine::Animator> panelAnimator;
};

/// A sub-panel of a set; the manager does not register it as a set of its own.
class SubPanel : public ControlPanel {};

/// Move stick, look pad and aim pad: the aim pad starts off.
struct CharacterControls {
    engine::Ref<JoyPad> AimJoystick;
    engine::Ref<TouchPad> RotatePad;
    engine::Ref<Joystick> MoveJoystick;
    void Open();
    void Close();
};

class CharacterControlPanel : public ControlPanel, public CharacterControls {
public:
    void OnOpen() override { Open(); }
    void OnClose() override { Close(); }
};
class CharacterFlyControlPanel : public ControlPanel, public CharacterControls {
public:
    void OnOpen() override { Open(); }
    void OnClose() override { Close(); }
};
class SubCharacterPanel : public SubPanel, public CharacterControls {
public:
    void OnOpen() override { Open(); }
    void OnClose() override { Close(); }
};

/// Every stick and pad below it, inactive ones too.
class CarControlPanel : public ControlPanel {
public:
    void OnOpen() override { SetSticks(true); }
    void OnClose() override { SetSticks(false); }

private:
    void SetSticks(bool enabled);
};

class BikeControlPanel : public ControlPanel {
public:
    std::vector<engine::Ref<Joystick>> Joysticks;
    engine::Ref<ControlButtonManager> ButtonManager;
    engine::Ref<engine::SceneObject> GetOutButton;
    float GetInAnimationLength = 1;  ///< seconds before the get-out button shows
    void OnOpen() override;
    void OnClose() override;

private:
    engine::CallId m_showGetOut = 0;
};

class TankControlPanel : public BikeControlPanel {
public:
    engine::Ref<engine::Component> ReloadIndicator;  ///< a fill image the gun sets
    static TankControlPanel* Instance();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class MechControlPanel : public ControlPanel, public CharacterControls {
public:
    engine::Ref<engine::Component> ReloadIndicator;
    engine::Ref<engine::SceneObject> GetOutButton;
    engine::Ref<engine::SceneObject> RotateRight;
    engine::Ref<engine::SceneObject> RotateLeft;
    bool isBigFoot = false;
    float GetInAnimationLength = 1;  ///< seconds

    /// Throws "MechControlPanel is not initialized" when none has registered.
    static MechControlPanel& Instance();
    /// The registered panel, or none.
    static MechControlPanel* Find();
    void EnableToSideRotationButtons();
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The helicopter's set: look pad and stick while flying, the aim pad off, the get-out button once boarded.
class HelicopterControlPanel : public ControlPanel, public CharacterControls {
public:
    static constexpr float GetInAnimationLength = 5;  ///< s, the boarding before the get-out button shows

    engine::Ref<engine::ui::Image> ReloadIndicator;  ///< the launcher's fill image
    engine::Ref<engine::SceneObject> GetOutButton;

    /// Throws "HelicopterControlPanel is not initialized" when none has registered.
    static HelicopterControlPanel& Instance();
    /// The registered panel, or none.
    static HelicopterControlPanel* Find();
    void SetComponentActiveStatus(bool status);
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::CallId showGetOut = 0;
};

/// The on-foot set: sub-panel 0 the ground controls, 1 the super-fly controls.
class SubPanelsController : public ControlPanel {
public:
    std::vector<engine::Ref<engine::SceneObject>> ControlPanels;
    int IndexForFirstPanel = 0;
    int currentPanelIndex = 0;
    void OnOpen(int index);
};

class ControlsPanelManager : public engine::Component {
public:
    static ControlsPanelManager* Instance();
    void SwitchPanel(Game::ControlsType type);
    void SwitchSubPanel(Game::ControlsType type, int index);
    engine::SceneObject* GetControlPanel(Game::ControlsType type);
    static ControlPanel& GetControlPanel(MenuPanelManager& manager);
    ControlPanel* ActivePanel() const { return activePanel.TryGet(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BuildTable();
    MenuPanelManager* PanelManager();
    std::map<Game::ControlsType, engine::Ref<ControlPanel>> panels;
    engine::Ref<ControlPanel> activePanel;
};

/// Two switches that nothing reads.
class TempToggleControls : public engine::Component {
public:
    bool mobileControl = false;
    bool IsMobileControl = false;
};

/// While the aim area is held, the aim pad replaces the look pad and "Aim" and "Fire" are held.
class LookControlsSwitcher : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler {
public:
    engine::Ref<Game::UI::TouchPad> TouchPad;
    engine::Ref<Game::UI::JoyPad> JoyPad;
    std::vector<std::string> InputButtons{"Aim", "Fire"};

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Release();
    engine::Ref<engine::input::ButtonHandler> m_handler;
    bool m_held = false;
};

}  // namespace Game::UI
