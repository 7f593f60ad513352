/*
 * Lays a frame, a ripple and an optional text panel on one interface element. Open stores the
 * target, the offset and the chosen pointer set, hides the parts by colour and schedules their
 * placement after POINTER_DELAY; the delayed calls read those members, so they place whatever was
 * opened last. Close cancels the waiting calls before it hides everything. HighLightAnimation
 * drives both: it opens the overlay once from its frame step and closes it when disabled.
 */
#include "game/missions/training/tutorial_view.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/qwest_screens.h"

namespace Tiverlund::Tutorial {

using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

namespace {
engine::Ref<TutorialView> instance;
constexpr float kTiny = 0.00001f;
}  // namespace

const char* ToString(TutorialPointerType type) {
    switch (type) {
        case TutorialPointerType::Default:
            return "Default";
        case TutorialPointerType::ShopBuy:
            return "ShopBuy";
        case TutorialPointerType::ShopExit:
            return "ShopExit";
    }
    return "?";
}

TutorialView* TutorialView::Instance() {
    // Searches again on each call until a view is found. The result is null without an engine or a
    // view in the scene, so callers check it.
    if (!instance)
        if (auto* engine = engine::Engine::TryCurrent()) instance = engine->FindObjectOfType<TutorialView>(true);
    return instance.TryGet();
}

void TutorialView::OnDestroy() {
    if (instance.TryGet() == this) instance = nullptr;
}

void TutorialView::SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (auto* object = o.TryGet()) object->SetActive(on);
}

void TutorialView::SetActive(RectTransform* rect, bool on) {
    if (rect) rect->Owner().SetActive(on);
}

// The action is taken by value: the coroutine keeps its own copy, which must outlive the caller
// during the wait.
engine::Routine TutorialView::After(std::function<void()> action, float time) {
    co_await engine::RealSeconds(time);
    action();
}

void TutorialView::RealtimeInvoke(std::function<void()> action, float time) {
    // Drops finished handles, so the list does not grow with every Open; what remains is what
    // Close has to stop.
    std::erase_if(pending, [](const engine::RoutineHandle& h) { return h.Done(); });
    pending.push_back(StartRoutine(After(std::move(action), time)));
}

// The first match wins. SetPointerArea keeps the address of the result, so `pointers` must not be
// resized while a pointer is current.
TutorialView::Pointer& TutorialView::GetPointerByType(TutorialPointerType pointerType) {
    for (auto& p : pointers)
        if (p.PointerType == pointerType) return p;
    throw std::runtime_error(fmt::format("Not found tutorial pointer for type '{}'.", ToString(pointerType)));
}

// ---------------------------------------------------------------------------------------------------- open, close

void TutorialView::Open(engine::ui::Canvas* targetCanvas, RectTransform* targetTransform,
                        TutorialPointerType pointerType, Vec2 offset, const std::string& msg) {
    Owner().SetActive(true);
    // Over whatever screen holds the target: the shop comes up over the HUD after the overlay was built.
    if (engine::SceneObject* parent = Owner().Parent()) Owner().SetSiblingIndex(int(parent->Children().size()) - 1);
    mOffset = offset;
    // A highlight without words rings its element and shows no empty panel.
    ToggleDescription(!msg.empty());
    // Stored before SetPointerArea, whose delayed call reads the target from here.
    lastTargetCanvas = targetCanvas;
    lastTargetTransform = targetTransform;
    SetPointerArea(pointerType);
    SetAreaDescription(msg);
}

void TutorialView::SetPointerArea(TutorialPointerType pointerType) {
    // The previous set may be of another type, and its panel would otherwise stay on beside the
    // new one.
    if (currentPointer) SetActive(currentPointer->PointerPanel, false);
    currentPointer = &GetPointerByType(pointerType);
    SetActive(currentPointer->PointerPanel, true);
    // A set without a frame has nothing to place, so it gets neither the blocker nor the delayed
    // call.
    if (!currentPointer->PointerImage) return;
    // Hidden during the wait, so the frame is not seen at its former place.
    SetVisiblityOfPointer(false);
    // Stays on until UpdatePointerPosition has run, or until Close, which cancels that call.
    SetActive(clickBlocker, true);
    RealtimeInvoke([this] { UpdatePointerPosition(); }, POINTER_DELAY);
}

void TutorialView::SetAreaDescription(const std::string& description) {
    if (auto* text = descriptionText.TryGet()) text->SetText(description);
    if (auto* fitter = descriptionSizeFitter.TryGet()) {
        fitter->Horizontal = engine::ui::ContentSizeFitter::Fit::PreferredSize;
        fitter->Vertical = engine::ui::ContentSizeFitter::Fit::PreferredSize;
    }
    // The panel is resized to the new text while unseen; the delayed call reads its size, places
    // it and shows it.
    SetVisibilityOfDescription(false);
    RealtimeInvoke([this] { UpdateDescriptionPanelPosition(); }, POINTER_DELAY);
}

// A close before the delayed placement ran must not let it bring the ripple back for good.
void TutorialView::Close() {
    for (const auto& h : pending) StopRoutine(h);
    pending.clear();
    SetActive(clickBlocker, false);
    // currentPointer itself is kept, so TogglePointer still acts on the last set after a close.
    if (currentPointer) SetActive(currentPointer->PointerPanel, false);
    SetActive(rippleTf.TryGet(), false);
    ToggleDescription(false);
}

void TutorialView::ToggleDescription(bool status) {
    SetActive(descriptionPanel, status);
    SetActive(descriptionArrow.TryGet(), status);
}

void TutorialView::TogglePointer(bool status) {
    if (currentPointer) SetActive(currentPointer->PointerPanel, status);
}

void TutorialView::ToggleSkipTutorialButton(bool status) {
    if (auto* b = skipTutorialButton.TryGet()) b->Owner().SetActive(status);
}

void TutorialView::ToggleGameTutorialSkipButton(bool status) {
    if (auto* b = gameTutorialSkipButton.TryGet()) b->Owner().SetActive(status);
}

// ---------------------------------------------------------------------------------------------------- looks

void TutorialView::SetVisiblityOfPointer(bool status) {
    SetActive(rippleTf.TryGet(), status);
    auto* frame = currentPointer ? currentPointer->PointerImage.TryGet() : nullptr;
    if (!frame) return;
    // Recolours only child images that take raycasts, leaving out the frame's own by name. The
    // objects stay active; hidden means zero alpha.
    for (auto* image : frame->Owner().GetAllInChildren<engine::ui::Image>(true))
        if (image->Owner().Name() != frame->Owner().Name() && image->RaycastTarget)
            image->Color = status ? PointerShown : PointerHidden;
}

// Changes colours only. Whether the panel is active is up to ToggleDescription, so a highlight
// without words stays unseen even after this is called with true.
void TutorialView::SetVisibilityOfDescription(bool status) {
    auto* panel = descriptionPanel.TryGet();
    if (!panel) return;
    if (auto* image = panel->Get<engine::ui::Image>()) image->Color = status ? DescriptionShown : DescriptionHidden;
    if (auto* text = panel->GetInChildren<engine::ui::Text>(true))
        text->Color = status ? DescriptionShown : DescriptionHidden;
}

// ---------------------------------------------------------------------------------------------------- placing

void TutorialView::UpdatePointerPosition() {
    auto* frame = currentPointer ? currentPointer->PointerImage.TryGet() : nullptr;
    auto* target = lastTargetTransform.TryGet();
    // The target may have gone during the delay. Placement is then skipped, but the blocker below
    // must still be switched off.
    if (frame && target) {
        // Size first: the centre measured next depends on it.
        frame->SetSize(target->Size());
        // Centre on centre: a target's pivot may lie on its edge, the frame's is in its middle.
        const Vec2 centre = target->ScreenRect().Center() - frame->ScreenRect().Center();
        // With the target's centre at (400, 300) and the frame's at (350, 320), the frame moves by
        // (50, -20).
        frame->SetPosition(frame->Position() + Vec3{centre, 0});
        frame->SetAnchoredPosition(frame->AnchoredPosition() + mOffset);
        // After the offset, so the ripple follows the frame's final place.
        if (auto* ripple = rippleTf.TryGet()) ripple->SetPosition(frame->Position());
    }
    SetVisiblityOfPointer(true);
    SetActive(clickBlocker, false);
}

void TutorialView::UpdateDescriptionPanelPosition() {
    auto* panelObject = descriptionPanel.TryGet();
    auto* panel = panelObject ? &engine::ui::RectOf(*panelObject) : nullptr;
    auto* place = currentPointer ? currentPointer->PlaceForDescription.TryGet() : nullptr;
    if (!panel || !place) return;
    const Vec2 screen = engine::ui::Screen::Size();
    // Sizes are in units of the reference resolution and positions in screen pixels: at 960 by 540
    // the scale is 0.5 and every step below is halved.
    const Vec2 scale{screen.x / StandartResolution.x, screen.y / StandartResolution.y};
    Vec3 at = place->Position();
    const float down = at.y > screen.y / 2 ? -1.0f : 1.0f;  // a panel in the upper half goes below
    const float left = at.x > screen.x / 2 ? -1.0f : 1.0f;  // in the right half, to the left
    const Vec2 panelSize = panel->Size(), placeSize = place->Size();
    // Half of both sizes puts the panel corner to corner with the place. On a 1920 by 1080 screen,
    // a 100 by 100 place at (1500, 800) and a 400 by 200 panel give a panel centre of (1250, 650).
    at.y += down * (panelSize.y / 2 + placeSize.y / 2) * scale.y;
    at.x += left * (panelSize.x / 2 + placeSize.x / 2) * scale.x;
    panel->SetPosition(at);
    if (auto* arrow = descriptionArrow.TryGet()) {
        const Vec2 arrowSize = arrow->Size();
        Vec3 arrowAt = at;
        // Back from the panel's centre towards the place, hence the opposite signs. With a 60 by
        // 40 arrow, the example gives (1480, 770).
        arrowAt.y -= down * (panelSize.y / 2 + arrowSize.y / 2) * scale.y;
        arrowAt.x -= left * (panelSize.x / 2 + arrowSize.x / 2) * scale.x;
        arrow->SetPosition(arrowAt);
        const Vec3 to = place->Position() - arrowAt;
        // A zero vector has no direction; the arrow then keeps its former rotation.
        if (glm::length(Vec2{to.x, to.y}) > kTiny) {
            // atan2 measures from the x axis, while an unrotated arrow is taken to point up, so 90
            // is subtracted. In the example the vector (20, 30) lies at about 56 degrees and the
            // arrow turns to about -34.
            const float degrees = glm::degrees(std::atan2(to.y, to.x)) - 90.0f;
            arrow->Owner().SetLocalRotation(engine::Euler(0, 0, degrees));
        }
    }
    SetVisibilityOfDescription(true);
}

// ---------------------------------------------------------------------------------------------------- highlight

void HighLightAnimation::OnEnable() { isDone = isClicked = false; }

// Tries again each frame while a dialog or reward is showing or no view exists, then opens once
// per enable.
void HighLightAnimation::FrameStep() {
    if (isDone) return;
    auto* dialogs = Game::DialogSystem::DialogManager::TryInstance();
    auto* reward = Game::GlobalComponent::Qwest::QwestCompletePanel::TryInstance();
    if ((dialogs && dialogs->IsDialogVisible()) || (reward && reward->isRewardShowing)) return;
    auto* view = TutorialView::Instance();
    if (!view) return;
    // Set before Open, which throws when no pointer set has this type; the next frame then does
    // not try again.
    isDone = true;
    view->Open(parentCanvas.TryGet(), rectTransform.TryGet(), PointerType, pointerOffset, "");
}

// Closes the shared overlay whoever opened it, so one highlight must be disabled before the next
// one opens.
void HighLightAnimation::OnDisable() {
    if (auto* view = TutorialView::Instance()) view->Close();
}

void HighLightAnimation::OnClicked() {
    // Set before the callback, which can therefore already read it as true.
    isClicked = true;
    if (onButtonClick) onButtonClick();
}

}  // namespace Tiverlund::Tutorial
