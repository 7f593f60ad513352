// The hints on the game canvas: a frame round the control, a line of text, and a dim tap area for tap hints.
#include "content/missions/hint_screens.h"

#include "content/screens/hud_sprites.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/missions/training/training_manager.h"

namespace Content::Missions {

using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace T = Game::GlobalComponent::Training;

namespace {

constexpr const char* kMoveStickPath = "Controls/Character/OnGroundControls/MoveStick";
constexpr const char* kJumpPath = "Controls/Character/OnGroundControls/Jump";

T::TrainingInput& InputHint(const Ui& panel, const char* name, engine::SceneObject& element, const char* text,
                            std::vector<T::TrainingInput::TestAxis> tests) {
    Ui holder = panel.Child(name);
    auto& hint = holder.Object().Add<T::TrainingInput>();
    hint.TrainingName = name;
    hint.ObjectForActive = engine::ui::RectOf(element);
    hint.ObjectDescription = text;
    hint.AdditionalPointerScalling = 0.1f;
    hint.TestableAxis = std::move(tests);
    holder.Object().SetActive(false);
    return hint;
}

}  // namespace

void BuildHintScreens(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    // The manager stays up; its overlay shows only while a hint runs.
    Ui root = game.Child("Training").Fill().ClickThrough();
    auto& manager = root.Object().Add<T::TrainingManager>();
    Ui panel = root.Child("TrainingPanel").Fill().ClickThrough();
    Ui blocker = panel.Panel("Blocker", Rgb(0x000000, 0.45f)).Fill();
    blocker.Object().Add<engine::ui::Button>().OnClick.AddAuthored(manager, &T::TrainingManager::ClickOnBlockerPanel);
    Ui frame = panel.Picture("Pointer", Screens::RingSprite()).Color(Rgb(0xffa81e)).ClickThrough();
    Ui box = panel.Panel("Box", Rgb(0x0f1b30, 0.88f)).Place(Anchor::Top, {-60, -150}, {760, 150}).ClickThrough();
    Ui message = box.Label("Message", "", 38).Place(Anchor::Top, {0, -18}, {720, 80}).ClickThrough();
    message.Align(TextAnchor::MiddleCenter).Bold();
    Ui toContinue = box.Label("ToContinue", "", 28).Place(Anchor::Bottom, {0, 12}, {720, 44}).ClickThrough();
    toContinue.Align(TextAnchor::MiddleCenter).TextColor(Rgb(0xb8c7db));
    manager.TrainingPanel = panel.Object();
    manager.Blocker = blocker.Get<engine::ui::Image>();
    manager.MessageText = message.Get<engine::ui::Text>();
    manager.ToContinueMessageText = toContinue.Get<engine::ui::Text>();
    manager.Pointers = {engine::ui::RectOf(frame.Object())};

    engine::SceneObject* stick = canvasGame.Find(kMoveStickPath);
    engine::SceneObject* jump = canvasGame.Find(kJumpPath);
    if (stick)
        manager.StartTrainings.emplace_back(
            InputHint(root, "MoveHint", *stick, "Drag the stick, or hold W A S D, to run.",
                      {{.AxisName = "Horizontal", .HoldTime = 0.5f, .CanBeNegative = true},
                       {.AxisName = "Vertical", .HoldTime = 0.5f, .CanBeNegative = true}}));
    if (jump)
        manager.StartTrainings.emplace_back(InputHint(root, "JumpHint", *jump, "Tap here, or press Space, to jump.",
                                                      {{.AxisName = "Jump", .HoldTime = 0.03f, .IsButton = true}}));
    panel.Object().SetActive(false);
}

}  // namespace Content::Missions
