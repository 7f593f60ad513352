/*
 * Holds a set of independent HUD components, most of which poll game state or a clock in their
 * frame step and change scene objects to match. The marquee and the scaling element run on
 * unscaled time, while the self-closing panel counts scaled time. The weapon panel pauses and
 * resumes play through UIGame. The bonus panel is reached through one registered pointer and
 * empties its rows with the child-destroying helper at the end.
 */
#include "game/hud/small_widgets.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/hud/ui_game.h"
#include "game/input/control_panels.h"
#include "game/player/player_interactions_manager.h"

namespace Game {

void AnimSmoothMove::FrameStep() {
    double now = engine::Time::UnscaledTime();
    // resetCheck starts at 0, so the first frame already passes this test and puts the object at
    // its start. With speed 150 and duration 5 it then travels about 750 units before each jump
    // back.
    if (now >= resetCheck) {
        elapsedTime = 0;
        resetCheck = now + duration;
        if (tfObject) {
            engine::Vec3 p = tfObject->Owner().LocalPosition();
            tfObject->Owner().SetLocalPosition({insialPosition, p.y, 0});
        }
    }
    elapsedTime += engine::Time::UnscaledDeltaTime();
    if (tfObject) {
        engine::Vec3 p = tfObject->Owner().LocalPosition();
        // The x is worked out from the start and the elapsed time, not added up frame by frame.
        // The y is read back each time, so something else may move the object vertically.
        tfObject->Owner().SetLocalPosition({insialPosition + elapsedTime * speed, p.y, 0});
    }
}

void WinnerStarsController::OnCreate() {
    for (auto& s : Stars)
        if (s) s->SetActive(false);
}

// A count of 2 on a row of three lights stars 0 and 1 and turns off star 2. Zero or less turns off
// the whole row, and a count above the row's length lights it all.
void WinnerStarsController::SetStarts(int count) {
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
        if (auto* s = Stars[static_cast<size_t>(i)].TryGet()) s->SetActive(i < count);
}

// Each enabling starts a full countdown, so a panel reopened early does not inherit the time left
// from before.
void TurnOffIn10sec::OnEnable() {
    isTimerOn = true;
    timer = timeDelay;
}

void TurnOffIn10sec::FrameStep() {
    if (!isTimerOn) return;
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    isTimerOn = false;
    timer = timeDelay;
    Owner().SetActive(false);
}

void HideMe::FrameStep() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    bool hide = interactions && interactions->sitInVehicle;
    // Models are touched only when the state flips, so nothing here overrides their active state
    // between changes. Without an interactions manager the player counts as being on foot.
    if (hide == isHiden) return;
    isHiden = hide;
    for (auto& m : Models)
        if (auto* o = m.TryGet()) o->SetActive(!hide);
}

void ShowWithControlSets::FrameStep() {
    auto* manager = UI::ControlsPanelManager::Instance();
    UI::ControlPanel* open = manager ? manager->ActivePanel() : nullptr;
    // With no manager or no open panel the models are shown; the list of sets matters only while a
    // panel is open.
    const bool show = !open || std::find(Sets.begin(), Sets.end(), open->GetPanelType()) != Sets.end();
    // The initial -1 equals neither 0 nor 1, so the first frame always applies the state.
    if (static_cast<int>(show) == m_shown) return;
    m_shown = show;
    for (auto& m : Models)
        if (auto* o = m.TryGet()) o->SetActive(show);
}

// A new routine begins at the first image, so the animation restarts on every enabling.
void GifAnimator::OnEnable() { m_routine = StartRoutine(Frames()); }
void GifAnimator::OnDisable() {
    if (m_routine) StopRoutine(m_routine);
}

engine::Routine GifAnimator::Frames() {
    for (;;) {
        for (const GifImage& frame : m_Images) {
            if (m_TargetImage) m_TargetImage->Sprite = frame.Frame;
            co_await engine::RealSeconds(frame.Delay);
        }
        // Without this wait an empty image list would spin here forever and never hand control
        // back.
        co_await engine::NextFrame();
    }
}

void ScalableElement::OnCreate() {
    // Speed is per axis: from 1 to 1.1 in 0.2 seconds gives 0.5 a second. A zero time would divide
    // by zero, so it gets a speed large enough to finish at once.
    ScaleSpeed = ScaleTime > 0 ? (m_SelectedScale - m_UnselecredScale) / ScaleTime : engine::Vec3{1e6f};
    if (!m_asked) m_selectStatus = m_StartedSelectStatus;
    Owner().SetLocalScale(m_selectStatus ? m_SelectedScale : m_UnselecredScale);
}

void ScalableElement::SetSelectStatus(bool value) {
    // Set even when the value does not change, so a request for false made before OnCreate still
    // wins over a starting status of true.
    m_asked = true;
    if (value == m_selectStatus) return;
    m_selectStatus = value;
    scaleChanging = true;
}

void ScalableElement::FrameStep() {
    if (!scaleChanging) return;
    engine::Vec3 target = m_selectStatus ? m_SelectedScale : m_UnselecredScale;
    engine::Vec3 s = Owner().LocalScale();
    float dt = engine::Time::UnscaledDeltaTime();
    // The speed is negative when the selected scale is the smaller one, hence the absolute value.
    // A change of mind halfway turns back from the current scale without a jump.
    for (int i = 0; i < 3; ++i) s[i] = engine::MoveTowards(s[i], target[i], std::fabs(ScaleSpeed[i]) * dt);
    Owner().SetLocalScale(s);
    if (engine::SqrMagnitude(s - target) < 9.9999994e-11f) scaleChanging = false;
}

void AttackButtonIcon::FrameStep() {
    const WeaponController* controller = WeaponController::PlayerController();
    const Weapon* weapon = controller ? controller->CurrentWeapon() : nullptr;
    // No controller, no weapon and a melee weapon all count as a blow.
    const bool shot = weapon && !dynamic_cast<const MeleeWeapon*>(weapon);
    if (auto* blow = BlowIcon.TryGet(); blow && blow->ActiveSelf() == shot) blow->SetActive(!shot);
    if (auto* aim = ShotIcon.TryGet(); aim && aim->ActiveSelf() != shot) aim->SetActive(shot);
}

void ChooseWeaponPanel::OpenPanel() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (interactions && interactions->inVehicle) return;
    Owner().SetActive(true);
    if (auto* ui = UI::UIGame::Instance()) ui->Pause();
}

void ChooseWeaponPanel::ClosePanel() {
    Owner().SetActive(false);
    if (auto* ui = UI::UIGame::Instance()) ui->Resume();
}

namespace {
BonusInfoPanelManager*& RegisteredBonus() {
    static BonusInfoPanelManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The hook is registered once and clears the pointer on an engine reset, so it does not
        // outlive the scene objects it pointed to.
        engine::Engine::RegisterStaticReset([] { RegisteredBonus() = nullptr; });
    }
    return instance;
}
}  // namespace

BonusInfoPanelManager* BonusInfoPanelManager::Instance() {
    // The search covers calls made before the panel's own OnCreate has registered it.
    if (!RegisteredBonus())
        if (auto* e = engine::Engine::TryCurrent())
            RegisteredBonus() = e->FindObjectOfType<BonusInfoPanelManager>(true);
    return RegisteredBonus();
}
void BonusInfoPanelManager::OnCreate() { RegisteredBonus() = this; }
void BonusInfoPanelManager::OnDestroy() {
    // Only the registered panel clears the pointer, so a late destruction of an old one leaves its
    // successor in place.
    if (RegisteredBonus() == this) RegisteredBonus() = nullptr;
}
void BonusInfoPanelManager::ShowInfo() {
    if (auto* c = ContentContainer.TryGet()) ExtensionMethods::DestroyChildrens(*c);
}

void ExtensionMethods::DestroyChildrens(engine::SceneObject& parent) {
    while (parent.ChildCount() > 0) {
        engine::SceneObject& child = parent.Child(0);
        // Destruction waits for the frame's end, so it is the detaching that lowers the child
        // count and lets this loop finish.
        child.SetParent(nullptr);
        engine::Engine::Current().Destroy(child);
    }
}

}  // namespace Game
