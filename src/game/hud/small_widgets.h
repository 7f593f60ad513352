#pragma once
// Small HUD widgets: a marquee, star rows, a self-closing panel, model hiders (in a vehicle, by control set), frame
// animations, scaling elements, the attack button's picture, the weapon-choice panel and the bonus info panel.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/input/input_types.h"
#include "game/player/upgrade_manager.h"

namespace Game {

class AnimSmoothMove : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> tfObject;
    float speed = 150;   ///< canvas units a second
    float duration = 5;  ///< seconds before it jumps back
    float insialPosition = 0;

protected:
    void FrameStep() override;

private:
    float elapsedTime = 0;
    double resetCheck = 0;
};

class WinnerStarsController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Stars;
    void SetStarts(int count);

protected:
    void OnCreate() override;
};

/// Closes its own object after a few seconds of game time (five, whatever the name says).
class TurnOffIn10sec : public engine::Component {
public:
    float timeDelay = 5;  ///< seconds

protected:
    void OnEnable() override;
    void FrameStep() override;

private:
    bool isTimerOn = false;
    float timer = 0;
};

/// Hides models while the player sits in a vehicle.
class HideMe : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Models;

protected:
    void FrameStep() override;

private:
    bool isHiden = false;
};

/// Shows its models only while one of its control sets is open: the gun sight and its switch go in a car, where
/// nothing aims, and stay in a tank, a helicopter or a mech, whose guns fire through the sight.
class ShowWithControlSets : public engine::Component {
public:
    std::vector<ControlsType> Sets;
    std::vector<engine::Ref<engine::SceneObject>> Models;

protected:
    void FrameStep() override;

private:
    int m_shown = -1;  ///< -1 before the first frame, then 0 or 1
};

class MyOnEnable : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Character;

protected:
    void OnEnable() override {
        if (Character) Character->SetActive(false);
    }
    void OnDisable() override {
        if (Character) Character->SetActive(true);
    }
};

class Mylevels : public engine::Component {
public:
    engine::Ref<engine::SceneObject> StartPoint;
};

/// The upgrade tabs of this HUD, handed to the upgrade screen whenever a player is set up.
class UISetUpHelper : public engine::Component {
public:
    std::vector<UpgradePanel> Panels;
};

struct GifImage {
    std::shared_ptr<engine::ui::Sprite> Frame;
    float Delay = 0.1f;  ///< seconds
};

class GifAnimator : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_TargetImage;
    std::vector<GifImage> m_Images;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Frames();
    engine::RoutineHandle m_routine;
};

/// Grows to its selected scale and back, on unscaled time.
class ScalableElement : public engine::Component {
public:
    bool m_StartedSelectStatus = false;
    engine::Vec3 m_SelectedScale{1.1f};
    engine::Vec3 m_UnselecredScale{1};
    float ScaleTime = 0.2f;  ///< seconds

    void SetSelectStatus(bool value);
    bool SelectStatus() const { return m_selectStatus; }

protected:
    void OnCreate() override;
    void FrameStep() override;

private:
    engine::Vec3 ScaleSpeed{0};
    bool scaleChanging = false;
    bool m_selectStatus = false;
    bool m_asked = false;
};

/// The attack button's picture says what the attack is: a fist while the hero fights with his hands or a hand
/// weapon, a crosshair while he holds a gun. A bolt there read as one of his powers.
class AttackButtonIcon : public engine::Component {
public:
    engine::Ref<engine::SceneObject> BlowIcon;
    engine::Ref<engine::SceneObject> ShotIcon;

protected:
    void FrameStep() override;
};

class ChooseWeaponPanel : public engine::Component {
public:
    void OpenPanel();
    void ClosePanel();
};

class BonusInfoPrimitive : public engine::Component {
public:
    engine::Ref<engine::ui::Image> IconImage;
    engine::Ref<engine::SceneObject> InfoText;
};

class BonusInfoPanelManager : public engine::Component {
public:
    engine::Template InfoPrimitivePrefab;
    engine::Ref<engine::SceneObject> GetBonusButton;
    engine::Ref<engine::SceneObject> ContentContainer;
    static BonusInfoPanelManager* Instance();
    /// Clears the rows; the daily bonus screen fills its own.
    void ShowInfo();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

struct ExtensionMethods {
    /// Detaches each child and destroys it at the frame's end.
    static void DestroyChildrens(engine::SceneObject& parent);
};

}  // namespace Game
