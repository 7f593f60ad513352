// The hints on the game canvas: a frame round the control, a line of text, and a dim tap area for tap hints.
#include "content/missions/hint_screens.h"

#include "content/screens/hud_sprites.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/missions/training/clickable_reverse.h"
#include "game/missions/training/highlight_lesson.h"
#include "game/missions/training/training_manager.h"
#include "game/missions/training/tutorial_view.h"

namespace Content::Missions {

using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace T = Game::GlobalComponent::Training;

namespace {

// The stick's ring, not its touch area: a frame round the area lay over the buttons beside it and their keys.
constexpr const char* kMoveStickPath = "Controls/Character/OnGroundControls/MoveStick/Base";
constexpr const char* kJumpPath = "Controls/Character/OnGroundControls/Jump";
constexpr float kShade = 4000;  ///< canvas units each dark piece reaches past the frame
namespace Tut = Tiverlund::Tutorial;

/// Where a hint's text box goes and how large its lines are, in canvas units.
struct BoxPlace {
    engine::Vec2 anchor, position, size;
    float message = 38, toContinue = 28;
};

// A tap hint holds the game still: its box sits up top between the side columns, clear of every control.
constexpr BoxPlace kTapBox{Anchor::Top, {-80, -340}, {760, 150}};
// The game runs behind an input hint, so its box sits beside the control it frames: mid-screen it hid the way
// ahead, the passage to the first quest among it, until he had run and jumped.
constexpr BoxPlace kMoveBox{Anchor::TopLeft, {30, -488}, {640, 96}, 28, 22};  ///< above the stick, under the map
// Right of the hero, whose legs the box covered when it reached further left: under the aim, over F, left of Shift.
constexpr BoxPlace kJumpBox{Anchor::TopRight, {-225, -783}, {595, 87}, 30, 22};

void PlaceBox(const Ui& box, const BoxPlace& place) {
    box.Place(place.anchor, place.position, place.size);
    box.Find("Message").FontSize(place.message);
    box.Find("ToContinue").FontSize(place.toContinue);
}

/// On a hint's own object, which is active only while the hint runs: moves the shared text box to the hint's
/// place, and back to the tap hints' place after.
class HintBoxPlacer final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Box;
    BoxPlace Place;

protected:
    void OnEnable() override {
        if (engine::SceneObject* box = Box.TryGet()) PlaceBox(Ui(*box), Place);
    }
    void OnDisable() override {
        if (engine::SceneObject* box = Box.TryGet()) PlaceBox(Ui(*box), kTapBox);
    }
};

T::TrainingInput& InputHint(const Ui& panel, const char* name, engine::SceneObject& element, const char* text,
                            std::vector<T::TrainingInput::TestAxis> tests, const Ui& box, const BoxPlace& place) {
    Ui holder = panel.Child(name);
    auto& placer = holder.Object().Add<HintBoxPlacer>();
    placer.Box = box.Object();
    placer.Place = place;
    auto& hint = holder.Object().Add<T::TrainingInput>();
    hint.TrainingName = name;
    hint.ObjectForActive = engine::ui::RectOf(element);
    hint.ObjectDescription = text;
    hint.AdditionalPointerScalling = 0.1f;
    hint.TestableAxis = std::move(tests);
    holder.Object().SetActive(false);
    return hint;
}

/// A ring on `control` for one step of a lesson, on an object of its own that the lesson switches on.
Tut::HighLightAnimation& LessonStep(engine::SceneObject& control, engine::ui::Canvas* canvas,
                                    Tut::TutorialPointerType type, Tut::HighlightLesson& lesson) {
    Ui holder = Ui(control).Child(std::string("Highlight") + Tut::ToString(type)).ClickThrough();
    auto& step = holder.Object().Add<Tut::HighLightAnimation>();
    step.PointerType = type;
    step.parentCanvas = canvas;
    step.rectTransform = engine::ui::RectOf(control);
    step.onButtonClick = [&lesson, &step] { lesson.StepUsed(step); };
    control.Get<engine::ui::Button>()->OnClick.AddAuthored(step, &Tut::HighLightAnimation::OnClicked);
    holder.Object().SetActive(false);
    return step;
}

/// Once the shop shows its Buy button, a tap hint frames it; the hint's text stays up top, clear of the button.
/// After it, on that first visit, a ring stays on Buy until he buys, then on Exit until he leaves.
void ShopBuyHint(engine::SceneObject& canvasGame) {
    engine::SceneObject* shop = canvasGame.FindDeep("ShopPanel");
    engine::SceneObject* buy = shop ? shop->FindDeep("Buy") : nullptr;
    engine::SceneObject* exit = shop ? shop->FindDeep("ShopExit") : nullptr;
    if (!buy) return;
    // It lives with the shop: it registers each time the shop comes up, until it has been seen.
    Ui holder = Ui(*shop).Child("ShopBuyHint");
    auto& hint = holder.Object().Add<T::TrainingOffSceneObject>();
    hint.TrainingName = "ShopBuyHint";
    hint.ObjectForActive = engine::ui::RectOf(*buy);
    hint.ObjectDescription = "Like it? Tap Buy to make it yours.";
    hint.AdditionalPointerScalling = 0.15f;
    if (!exit) return;

    // With the shop too, so leaving the shop ends the lesson.
    auto& lesson = Ui(*shop).Child("ShopLesson").Object().Add<Tut::HighlightLesson>();
    lesson.LessonName = "ShopLesson";
    lesson.AfterTraining = hint.TrainingName;
    auto* canvas = canvasGame.Get<engine::ui::Canvas>();
    lesson.Steps = {LessonStep(*buy, canvas, Tut::TutorialPointerType::ShopBuy, lesson),
                    LessonStep(*exit, canvas, Tut::TutorialPointerType::ShopExit, lesson)};
}

/// One pointer set: a ring on the target, dark pieces round it for the sets that shade the rest, and where the
/// text panel goes.
Tut::TutorialView::Pointer PointerSet(const Ui& view, Tut::TutorialPointerType type, bool shade,
                                      engine::Vec2 descriptionAt) {
    Ui root = view.Child(std::string("Pointer") + Tut::ToString(type)).Fill().ClickThrough();
    Ui frame = root.Picture("PointerImage", Screens::RingSprite()).Color(Rgb(0xffa81e)).ClickThrough();
    frame.Place(Anchor::Center, {0, 0}, {200, 200});
    // Stretched round the target, whatever its shape.
    frame.Get<engine::ui::Image>().PreserveAspect = false;
    if (shade) {
        const engine::Vec2 sides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        for (auto side : sides) {
            Ui piece = frame.Panel("Shade", Rgb(0x000000, 0.92f));
            piece.Place(Anchor::Center + side * 0.5f, side * (kShade / 2),
                        {side.x != 0 ? kShade : kShade * 2, side.y != 0 ? kShade : 200});
        }
    }
    Ui place = root.Child("PlaceForDescription").Place(Anchor::Center, descriptionAt, {40, 40});
    root.Object().SetActive(false);
    return {type, root.Object(), engine::ui::RectOf(frame.Object()), engine::ui::RectOf(place.Object())};
}

/// The pointer overlay the highlights open.
Tut::TutorialView& BuildTutorialView(const Ui& game) {
    Ui view = game.Child("TutorialView").Fill().ClickThrough();
    auto& tutorial = view.Object().Add<Tut::TutorialView>();
    Ui blocker = view.Panel("ClickBlocker", Rgb(0x000000, 0.01f)).Fill();
    tutorial.clickBlocker = blocker.Object();
    tutorial.pointers = {PointerSet(view, Tut::TutorialPointerType::Default, true, {0, 260}),
                         PointerSet(view, Tut::TutorialPointerType::ShopBuy, false, {-300, 0}),
                         PointerSet(view, Tut::TutorialPointerType::ShopExit, false, {-200, -200})};
    Ui ripple = view.Picture("Ripple", Screens::RingSprite()).Color(Rgb(0xffffff, 0.7f)).ClickThrough();
    ripple.Place(Anchor::Center, {0, 0}, {140, 140});
    tutorial.rippleTf = engine::ui::RectOf(ripple.Object());
    Ui panel = view.Panel("Description", Rgb(0xffffff)).Place(Anchor::Center, {0, 0}, {520, 120}).ClickThrough();
    Ui text = panel.Label("Text", "", 36).Fill(16).Align(TextAnchor::MiddleCenter).TextColor(Rgb(0x0f1b30));
    text.ClickThrough();
    tutorial.descriptionPanel = panel.Object();
    tutorial.descriptionText = text.Get<engine::ui::Text>();
    tutorial.descriptionSizeFitter = panel.Object().Add<engine::ui::ContentSizeFitter>();
    Ui arrow = view.Icon("Arrow", 0xe5c7, 64).Place(Anchor::Center, {0, 0}, {64, 64}).ClickThrough();
    tutorial.descriptionArrow = engine::ui::RectOf(arrow.Object());
    tutorial.Close();
    return tutorial;
}

}  // namespace

void BuildHintScreens(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    // The manager stays up; its overlay shows only while a hint runs.
    Ui root = game.Child("Training").Fill().ClickThrough();
    auto& manager = root.Object().Add<T::TrainingManager>();
    Ui panel = root.Child("TrainingPanel").Fill().ClickThrough();
    Ui blocker = panel.Panel("Blocker", Rgb(0x000000, 0.45f)).Fill();
    // Touches on the overlay reach the controls under it, and before the tap that ends a hint closes the overlay:
    // the Buy its hint asks him to tap then buys, where that tap went nowhere.
    blocker.Object().Add<T::ClickableReverse>();
    blocker.Object().Add<engine::ui::Button>().OnClick.AddAuthored(manager, &T::TrainingManager::ClickOnBlockerPanel);
    Ui frame = panel.Picture("Pointer", Screens::RingSprite()).Color(Rgb(0xffa81e)).ClickThrough();
    // Below the top rows of buttons and between the side columns, so no control and no shop button lies under it.
    Ui box = panel.Panel("Box", Rgb(0x0f1b30, 0.88f)).ClickThrough();
    // The lines share the box, whatever its size: the message its upper part, how to go on the lower.
    Ui message = box.Label("Message", "").ClickThrough();
    message.Rect().SetAnchors({0, 0.4f}, {1, 1});
    message.Rect().SetOffsets({20, 0}, {-20, -8});
    message.Align(TextAnchor::MiddleCenter).Bold();
    Ui toContinue = box.Label("ToContinue", "").ClickThrough();
    toContinue.Rect().SetAnchors({0, 0}, {1, 0.4f});
    toContinue.Rect().SetOffsets({20, 6}, {-20, 0});
    toContinue.Align(TextAnchor::MiddleCenter).TextColor(Rgb(0xb8c7db));
    PlaceBox(box, kTapBox);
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
                       {.AxisName = "Vertical", .HoldTime = 0.5f, .CanBeNegative = true}},
                      box, kMoveBox));
    if (jump)
        manager.StartTrainings.emplace_back(InputHint(root, "JumpHint", *jump, "Tap here, or press Space, to jump.",
                                                      {{.AxisName = "Jump", .HoldTime = 0.03f, .IsButton = true}}, box,
                                                      kJumpBox));
    panel.Object().SetActive(false);
    BuildTutorialView(game);
    ShopBuyHint(canvasGame);
}

}  // namespace Content::Missions
