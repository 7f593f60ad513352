#pragma once
// The hero's power buttons: charge buttons, whose charges are kept across runs and refilled by a rewarded ad, and
// cool-down buttons, which rest for a while after each use. A button never fires a power itself: it holds a named
// virtual button for a moment, and the hero's attacks read it.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/services/ads_result.h"

namespace engine {
namespace input {
class ButtonHandler;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game::Character::Modes {
class ThirdPersonCameraMode;
}

namespace Game {

/// One charge button as authored on the HUD.
struct ButtonPowerup {
    engine::Ref<engine::ui::Button> PowerUpB;
    engine::Ref<engine::SceneObject> Ads;  ///< the refill marker, shown while no charge is left
    engine::Ref<engine::ui::Text> Count;
    std::string ButtonString;  ///< a label
};

class SuperPowerHandler : public engine::Component {
public:
    static constexpr int kPowers = 5;
    static constexpr int kFullCharges = 3;
    static constexpr float kInputBlock = 2.5f;   ///< s of real time after any accepted press
    static constexpr float kPressLength = 0.1f;  ///< s of real time a power's virtual button is held
    static constexpr float kGrantDelay = 0.5f;   ///< s from a finished ad to the refill
    static constexpr const char* FirstTimeKey = "P_SuperP_FirstTime";

    std::vector<std::string> ButtonString;  ///< entry i: the virtual button power i presses
    int powerSelectState = 0;
    std::vector<ButtonPowerup> PowerUps;
    engine::Ref<engine::SceneObject> RewardMessage;  ///< the refill offer panel
    engine::Ref<engine::input::ButtonHandler> ButtonCall;
    bool InputFlag = true;
    engine::Ref<engine::SceneObject> ThirdPersonCamera;  ///< carries the on-foot camera mode
    engine::Ref<Character::Modes::ThirdPersonCameraMode> camoffset;
    static constexpr engine::Vec3 kRestOffset{0.5f, 2, 0};     ///< m: the on-foot view
    static constexpr engine::Vec3 kAttackOffset{0.5f, 3, -4};  ///< m: pulled back and up over a power's blast

    /// The key of power i's charges: "P_SuperP_1" for power 0.
    static std::string ChargesKey(int power);
    static int Charges(int power);

    void ShowRewardedAd(int power);
    void WatchRewadedAdButton();
    void CloseRewadedMessagePanelButton();
    void playerImmoratalShield();
    void SuperPowerButtons(bool active);

    void Callback(AdsResult result);
    void OnRewardedAdDone();
    void GiveREwardR();
    void InstantGiveREwardR();
    void ResetInputFlag();

protected:
    void OnCreate() override { InputFlag = true; }
    void OnEnable() override;
    void OnDisable() override { InputFlag = true; }

private:
    void ShowCount(int power, int charges);
    void ShowMarker(int power, bool on);
    void ClosePanel();
    /// Holds the power's virtual button now and lets go of it shortly after.
    void Press(int power);
    static void StoreCharges(int power, int charges);
    void SetCameraOffset(const engine::Vec3& offset);
};

class PowerCoolDownHandler : public engine::Component {
public:
    static constexpr float kPressLength = 0.1f;  ///< s
    static constexpr float kFillStep = 0.1f;     ///< of the fill image a tick
    static constexpr float kTick = 0.2f;         ///< s

    engine::Ref<engine::ui::Button> PowerButton;
    engine::Ref<engine::ui::Image> LoadingImage;
    std::string PowerString;

    void PowerLaunched();

protected:
    void OnDisable() override;

private:
    engine::Routine CoolDown();
    bool m_held = false;
};

}  // namespace Game
