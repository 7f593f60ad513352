/*
 * Spends, stores and refills the charges of the hero's powers, and rests the cool-down buttons. A
 * press enters through ShowRewardedAd, which either takes a charge and presses the power's virtual
 * button or opens the refill offer with time stopped. From the offer an ad's result comes back to
 * Callback, and a finished ad leads through a short delay to GiveREwardR. powerSelectState carries
 * the chosen power across these steps, so the refill goes to whichever power it names when the
 * delay ends. The cool-down handler shares none of this state and times itself with its own
 * routine.
 */
#include "game/combat/powers/super_power_handler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/button_handler.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/third_person_camera_mode.h"
#include "game/core/on_0_time_scale_handler.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/services/ads_controller.h"

namespace Game {

namespace {
using Tiverlund::Quality::On0TimeScaleHandler;

// Null when there is no current platform: Charges then reads 0 and StoreCharges drops the write.
engine::Store* SettingsStore() {
    auto* platform = engine::Platform::TryCurrent();
    return platform ? &platform->Settings() : nullptr;
}

bool ValidPower(int power) { return power >= 0 && power < SuperPowerHandler::kPowers; }
}  // namespace

// Keys count from 1 while powers count from 0, so power 4 is kept under "P_SuperP_5". Another
// format would lose the charges already stored.
std::string SuperPowerHandler::ChargesKey(int power) { return "P_SuperP_" + std::to_string(power + 1); }

int SuperPowerHandler::Charges(int power) {
    const engine::Store* s = SettingsStore();
    return s ? static_cast<int>(s->GetInt(ChargesKey(power), 0)) : 0;
}

void SuperPowerHandler::StoreCharges(int power, int charges) {
    if (engine::Store* s = SettingsStore()) s->SetInt(ChargesKey(power), charges);
}

void SuperPowerHandler::OnEnable() {
    InputFlag = true;
    ButtonCall = Get<engine::input::ButtonHandler>();
    engine::SceneObject* cameraObject = ThirdPersonCamera.TryGet();
    camoffset = cameraObject ? cameraObject->Get<Character::Modes::ThirdPersonCameraMode>() : nullptr;
    engine::Store* s = SettingsStore();
    // The starting gift is given once per store: a missing key reads 0, so the five powers get 3
    // charges each, and later enables find 1 and leave the counts alone.
    if (s && s->GetInt(FirstTimeKey, 0) == 0) {
        s->SetInt(FirstTimeKey, 1);
        for (int i = 0; i < kPowers; ++i) StoreCharges(i, kFullCharges);
    }
    // Only the two charge powers show their counts at start; the others show theirs once used or refilled.
    for (int i = 0; i < 2; ++i) {
        const int charges = Charges(i);
        // With 0 charges the marker comes on and the count text is left as it was; with 2 the
        // marker goes off and "2" is written.
        ShowMarker(i, charges <= 0);
        if (charges > 0) ShowCount(i, charges);
    }
}

// PowerUps may hold fewer entries than kPowers, and a power beyond its end is simply not shown.
// The index must not be negative, as only the upper end is checked.
void SuperPowerHandler::ShowCount(int power, int charges) {
    if (power >= static_cast<int>(PowerUps.size())) return;
    if (auto* t = PowerUps[static_cast<size_t>(power)].Count.TryGet()) t->SetText(std::to_string(charges));
}

void SuperPowerHandler::ShowMarker(int power, bool on) {
    if (power >= static_cast<int>(PowerUps.size())) return;
    if (auto* m = PowerUps[static_cast<size_t>(power)].Ads.TryGet()) m->SetActive(on);
}

void SuperPowerHandler::ShowRewardedAd(int power) {
    if (!InputFlag) return;
    InputFlag = false;
    // Every accepted press, also one that only opens the offer, blocks the buttons for a while.
    engine::Ref<SuperPowerHandler> self = this;
    // The wait runs on real time, so it also ends while the offer holds the time scale at 0. The
    // camera goes back to rest after each press, whether or not that press moved it.
    On0TimeScaleHandler::Instance().Run(kInputBlock, [self] {
        if (auto* h = self.TryGet()) {
            h->SetCameraOffset(kRestOffset);
            h->InputFlag = true;
        }
    });
    if (!ValidPower(power)) return;
    const int charges = Charges(power);
    // Set before the branch because both ways out need it: InstantGiveREwardR reads it at once,
    // GiveREwardR only after the ad.
    powerSelectState = power;
    if (charges >= 1) {
        // The charge is stored as spent before the power is pressed. From 3 charges 2 remain; from
        // 1 none remain, and the refill marker appears with the same press that fires the power.
        StoreCharges(power, charges - 1);
        if (charges - 1 == 0) ShowMarker(power, true);
        // The three area powers pull the camera back to show their blast; the other two leave it.
        if (power <= 2) SetCameraOffset(kAttackOffset);
        ShowCount(power, charges - 1);
        InstantGiveREwardR();
        return;
    }
    // No charge left: the refill offer, with the game paused behind it.
    if (auto* panel = RewardMessage.TryGet()) panel->SetActive(true);
    // Time stands still until ClosePanel sets the scale back to 1.
    engine::Time::SetTimeScale(0);
}

void SuperPowerHandler::SetCameraOffset(const engine::Vec3& offset) {
    if (auto* mode = camoffset.TryGet()) mode->SetOffset(offset);
}

void SuperPowerHandler::InstantGiveREwardR() { Press(powerSelectState); }

// ButtonString is authored apart from kPowers and may be shorter, so both limits are checked. The
// name is copied, which lets the release find the same button even after this handler is gone.
void SuperPowerHandler::Press(int power) {
    if (!ValidPower(power) || power >= static_cast<int>(ButtonString.size())) return;
    const std::string name = ButtonString[static_cast<size_t>(power)];
    if (auto* presser = ButtonCall.TryGet())
        presser->SetDownState(name);
    else
        engine::input::VirtualInput::SetButtonDown(name);
    // The release runs even when the HUD is gone by then, so no power stays held.
    engine::Ref<engine::input::ButtonHandler> presser = ButtonCall;
    // The release chooses its route anew when it runs: a press made through the HUD's handler is
    // let go through VirtualInput if that handler has been destroyed meanwhile.
    On0TimeScaleHandler::Instance().Run(kPressLength, [presser, name] {
        if (auto* p = presser.TryGet())
            p->SetUpState(name);
        else
            engine::input::VirtualInput::SetButtonUp(name);
    });
}

void SuperPowerHandler::WatchRewadedAdButton() {
    // The ad may outlast this object, so the result is passed on only if the handler still exists.
    engine::Ref<SuperPowerHandler> self = this;
    // The refill asks the controller itself: no rewarded cool-down stands between the offer and its ad.
    Tiverlund::Ads::AdsController::Instance().ShowRewardAd(
        [self](AdsResult result) {
            if (auto* h = self.TryGet()) h->Callback(result);
        },
        false);
}

void SuperPowerHandler::ClosePanel() {
    engine::Time::SetTimeScale(1);
    if (auto* panel = RewardMessage.TryGet()) panel->SetActive(false);
}

void SuperPowerHandler::CloseRewadedMessagePanelButton() { ClosePanel(); }

// The offer closes and time runs again whatever the result, so an ad that was not finished cannot
// leave the game paused.
void SuperPowerHandler::Callback(AdsResult result) {
    ClosePanel();
    if (result == AdsResult::Finished) OnRewardedAdDone();
}

void SuperPowerHandler::OnRewardedAdDone() {
    engine::Log::Error("Super Power Added");
    engine::Ref<SuperPowerHandler> self = this;
    On0TimeScaleHandler::Instance().Run(kGrantDelay, [self] {
        if (auto* h = self.TryGet()) h->GiveREwardR();
    });
}

// Sets the count to 3 rather than adding to it, then presses the power without taking a charge:
// the player gets one use now and still has all 3.
void SuperPowerHandler::GiveREwardR() {
    engine::Log::Error("Super Power Added Yes");
    StoreCharges(powerSelectState, kFullCharges);
    ShowCount(powerSelectState, kFullCharges);
    ShowMarker(powerSelectState, false);
    Press(powerSelectState);
}

void SuperPowerHandler::ResetInputFlag() { InputFlag = true; }

void SuperPowerHandler::playerImmoratalShield() {
    auto* manager = PlayerManager::Instance.TryGet();
    if (Player* player = manager ? manager->Player.TryGet() : nullptr) player->Immortal = true;
}

// Switches the buttons' whole objects on or off, not just their response to presses; entries
// without a button are passed over.
void SuperPowerHandler::SuperPowerButtons(bool active) {
    for (auto& p : PowerUps)
        if (auto* b = p.PowerUpB.TryGet()) b->Owner().SetActive(active);
}

// --- PowerCoolDownHandler

void PowerCoolDownHandler::PowerLaunched() {
    // Switched off before the routine starts, so that clicks on it cannot begin a second cool-down
    // over the first.
    if (auto* b = PowerButton.TryGet()) b->SetInteractable(false);
    engine::input::VirtualInput::SetButtonDown(PowerString);
    m_held = true;
    StartRoutine(CoolDown());
}

// After the 0.1 s press the image fills by 0.1 every 0.2 s, so ten ticks make a rest of about 2 s.
// Without an image the button comes back after a single tick.
engine::Routine PowerCoolDownHandler::CoolDown() {
    co_await engine::Seconds(kPressLength);
    engine::input::VirtualInput::SetButtonUp(PowerString);
    m_held = false;
    auto* fill = LoadingImage.TryGet();
    if (fill) fill->SetFillAmount(0);
    for (;;) {
        co_await engine::Seconds(kTick);
        if (!fill) break;
        fill->SetFillAmount(fill->FillAmount + kFillStep);
        if (fill->FillAmount >= 1) break;
    }
    if (fill) fill->SetFillAmount(0);
    if (auto* b = PowerButton.TryGet()) b->SetInteractable(true);
}

void PowerCoolDownHandler::OnDisable() {
    // Hiding the button ends its routine: it must not stay disabled, nor its power held.
    if (m_held) engine::input::VirtualInput::SetButtonUp(PowerString);
    // Cleared so that a release already sent here is not sent again by the next disable.
    m_held = false;
    if (auto* fill = LoadingImage.TryGet()) fill->SetFillAmount(0);
    if (auto* b = PowerButton.TryGet()) b->SetInteractable(true);
}

}  // namespace Game
