/*
 * Runs the modal yes/no question and the tooltip, each reached through a single registered
 * instance. DisplayOffer fills in the texts and stores both actions, then shows the panel or
 * leaves a routine waiting until MayShow agrees. Show pauses the game; a click runs its action and
 * ends in HidePanel, which undoes that pause and drops both actions. UIDescriptor attaches itself
 * to the element it explains, moves to the side nearer the screen centre and hides on a timer.
 */
#include "game/hud/universal_yes_no_panel.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/covering_screen.h"
#include "engine/ui/screen.h"
#include "game/core/gameplay_utils.h"

namespace Game::UI {

namespace {
// Each T gets its own pointer and flag. The pointer is returned by reference, so OnCreate and
// OnDestroy can assign to it.
template <class T>
T*& Registered() {
    static T* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // These statics outlive the objects they point to, so the reset clears the pointer and
        // lifts a CanShow left at false.
        engine::Engine::RegisterStaticReset([] {
            Registered<T>() = nullptr;
            UniversalYesNoPanel::CanShow = true;
        });
    }
    return instance;
}
}  // namespace

bool UniversalYesNoPanel::CanShow = true;

UniversalYesNoPanel* UniversalYesNoPanel::Instance() { return Registered<UniversalYesNoPanel>(); }

void UniversalYesNoPanel::OnCreate() { Registered<UniversalYesNoPanel>() = this; }

void UniversalYesNoPanel::OnDestroy() {
    // If a newer panel has already registered, the old one must not wipe its entry when it is
    // destroyed.
    if (Registered<UniversalYesNoPanel>() == this) Registered<UniversalYesNoPanel>() = nullptr;
}

// False for a question that is still waiting in ShowWhenAllowed.
bool UniversalYesNoPanel::Shown() const { return Content && Content->ActiveSelf(); }

void UniversalYesNoPanel::DisplayOffer(std::optional<std::string> header, const std::string& message,
                                       std::function<void()> onYesAction, std::function<void()> onNoAction,
                                       bool disableYesBitton) {
    if (HeaderContent) HeaderContent->SetActive(header.has_value());
    if (header && HeaderText) HeaderText->SetText(*header);
    if (MessageText) MessageText->SetText(message);
    // A new question replaces the one on screen or waiting, and the earlier actions are dropped
    // without being run.
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    if (YesButton) YesButton->SetInteractable(!disableYesBitton);
    if (MayShow()) {
        Show();
        return;
    }
    // One waiting routine is enough: it shows whatever texts and actions are stored when it wakes,
    // so the latest question wins.
    if (!delayedShowCoroutine || delayedShowCoroutine.Done()) delayedShowCoroutine = StartRoutine(ShowWhenAllowed());
}

// A full-screen ad owns the player's attention as the death screen does. A question shown beneath it would pause
// the game out of sight, and the offers of help come unasked, so it waits for the ad to close.
bool UniversalYesNoPanel::MayShow() const {
    const engine::ui::CoveringScreen* top = engine::ui::CoveringScreen::Top();
    // A covering screen that belongs to this panel does not count; otherwise the panel would hold
    // itself back.
    return CanShow && (!top || top->Owner().IsChildOf(Owner()));
}

engine::Routine UniversalYesNoPanel::ShowWhenAllowed() {
    while (!MayShow()) co_await engine::NextFrame();
    Show();
    delayedShowCoroutine = {};
}

void UniversalYesNoPanel::Show() {
    // A question held back may come up after another panel opened over it; it takes every press, so it goes on top.
    if (engine::SceneObject* parent = Owner().Parent()) Owner().SetSiblingIndex(parent->ChildCount() - 1);
    if (Content) Content->SetActive(true);
    // Pauses only a running game and remembers having done so. A question opened over a game that
    // was already paused leaves it paused when it closes.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFrozen = true;
    }
}

void UniversalYesNoPanel::YesClick() {
    // Works on a copy, so the running function stays alive even if the action replaces or clears
    // the stored one.
    if (auto action = currentYesAction) action();
    HidePanel();
}

void UniversalYesNoPanel::NoClick() {
    if (auto action = currentNoAction) action();
    HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    if (timeWasFrozen) GameplayUtils::ResumeGame();
    if (Content) Content->SetActive(false);
    currentYesAction = nullptr;
    currentNoAction = nullptr;
    timeWasFrozen = false;
}

void UniversalYesNoPanel::SetSprite(engine::ui::Button* button, const std::shared_ptr<engine::ui::Sprite>& sprite) {
    if (!button) return;
    if (auto* image = button->Owner().Get<engine::ui::Image>()) image->Sprite = sprite;
}

void UniversalYesNoPanel::SetAdsOrMoneySprites() {
    // DisplayOffer leaves the sprites alone, so this pair stays until SetDefaultSprites is called.
    if (auto* p = Instance()) {
        SetSprite(p->YesButton.TryGet(), p->ShowAdsSprite);
        SetSprite(p->NoButton.TryGet(), p->LoseMoneySprite);
    }
}

void UniversalYesNoPanel::SetDefaultSprites() {
    if (auto* p = Instance()) {
        SetSprite(p->YesButton.TryGet(), p->yesSprite);
        SetSprite(p->NoButton.TryGet(), p->noSprite);
    }
}

// ------------------------------------------------------------------ tooltip

UIDescriptor* UIDescriptor::Instance() { return Registered<UIDescriptor>(); }

void UIDescriptor::OnCreate() {
    Registered<UIDescriptor>() = this;
    // ShowInfo relies on this pointer, so the tooltip can be used only after it has been created.
    myRectTransform = &engine::ui::RectOf(Owner());
}

void UIDescriptor::OnDestroy() {
    if (Registered<UIDescriptor>() == this) Registered<UIDescriptor>() = nullptr;
}

void UIDescriptor::ShowInfo(engine::ui::RectTransform& target, const std::string& description, float showedTime) {
    if (Container) Container->SetActive(true);
    // Attached to the target and moved to its origin first, so that the position read next tells
    // which part of the screen the target is in.
    Owner().SetParent(&target.Owner(), true);
    myRectTransform->SetLocalPosition(engine::Vec2{0});
    engine::Vec2 screen = engine::Vec2(myRectTransform->Position());
    engine::Vec2 half = engine::ui::Screen::Size() * 0.5f;
    // On a 1920x1080 screen a target at (300, 200) is below and left of the middle, so both signs
    // are +1. A 200x100 tooltip by an 80x40 target then moves by 100 + 40 = 140 across and 50 + 20
    // = 70 up. A point exactly on the middle also counts as low or left.
    float up = screen.y <= half.y ? 1.0f : -1.0f;
    float right = screen.x <= half.x ? 1.0f : -1.0f;
    engine::Vec2 local{0};
    local.y += up * (myRectTransform->Size().y * 0.5f + target.Size().y * 0.5f);
    local.x += right * (myRectTransform->Size().x * 0.5f + target.Size().x * 0.5f);
    myRectTransform->SetLocalPosition(local);
    Owner().SetLocalScale(engine::Vec3{1});
    if (DescriptionText) DescriptionText->SetText(description);
    // Drops the timer of the previous tooltip. Shown for 3 s at 0 and again at 2, it would
    // otherwise vanish at 3 instead of 5.
    StopAllRoutines();
    StartRoutine(HideAfter(showedTime));
}

engine::Routine UIDescriptor::HideAfter(float seconds) {
    // Real time, so the tooltip goes away even while the game is paused.
    co_await engine::RealSeconds(seconds);
    HideInfo();
}

void UIDescriptor::HideInfo() {
    if (Container) Container->SetActive(false);
    StopAllRoutines();
}

}  // namespace Game::UI
