// The hint queue: a hint waits for its element, shows once, holds a running game still and lets it go again.
#include "quest_fixture.h"

#include "engine/ui/rect_transform.h"
#include "game/core/base_profile.h"
#include "game/core/gameplay_utils.h"
#include "game/missions/training/training_manager.h"

namespace {

namespace T = Game::GlobalComponent::Training;

// Runs the hint queue on a scene with one hint tied to one button. Build sets up the manager, its
// panel, the button and the hint; after a delay of one second the manager queues the hint and
// shows it if the button is active. Switching the button off and on queues the hint again, which
// the tests use to ask for it a second time. Time scale, the stored list of done hints and the
// skip flag are read to see what showing, tapping and skipping leave behind.
class TrainingTest : public QuestScene {
protected:
    void Build() {
        Load([] { return Quests{}; });
        auto& scene = engine->ActiveScene();
        auto& root = scene.CreateRoot("Training");
        manager = &root.Add<T::TrainingManager>();
        // With a delay of 1, half a second shows nothing and 1.5 seconds shows the hint. The gap
        // of 0 below lets a queued hint come up without a further wait.
        manager->TimeToStartTrainings = 1;
        manager->TimeBetweenTrainings = 0;
        auto& panel = root.AddChild("Panel");
        manager->TrainingPanel = panel;
        panel.SetActive(false);
        element = &scene.CreateRoot("Button");
        engine::ui::RectOf(*element);
        auto& holder = root.AddChild("QuestsHint");
        hint = &holder.Add<T::TrainingBase>();
        hint->TrainingName = "QuestsHint";
        hint->ObjectForActive = engine::ui::RectOf(*element);
        // The hint's own object starts hidden, like the panel, so that only the manager brings it
        // up.
        holder.SetActive(false);
        manager->StartTrainings.emplace_back(*hint);
    }
    T::TrainingBase* Showing() const { return manager->CurrentTraining(); }

    T::TrainingManager* manager = nullptr;
    T::TrainingBase* hint = nullptr;
    engine::SceneObject* element = nullptr;
};

TEST_F(TrainingTest, ATapHintHoldsTheGameUntilTappedAndNeverComesBack) {
    Build();
    Seconds(0.5);
    EXPECT_EQ(Showing(), nullptr);  // registered only after its delay
    Seconds(1);
    ASSERT_EQ(Showing(), hint);
    EXPECT_TRUE(manager->TrainingPanel->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    manager->ClickOnBlockerPanel();
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(T::TrainingManager::CompleteTrainingsCount(), 1);
    // Its element coming back twice queues it once, and a done hint is dropped unseen.
    element->SetActive(false);
    element->SetActive(true);
    element->SetActive(false);
    element->SetActive(true);
    // The hint is queued although it is done; being done is checked when its turn comes, and it is
    // then dropped without being shown.
    EXPECT_EQ(manager->Queue().size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_TRUE(manager->Queue().empty());
    auto stored = Game::BaseProfile::ResolveArray<std::string>(T::TrainingManager::CompletedTrainingsArrayName);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, std::vector<std::string>{"QuestsHint"});
}

TEST_F(TrainingTest, AHintShownOverAPausedGameLeavesItPausedAndAnInactiveElementShowsNothing) {
    Build();
    element->SetActive(false);
    Seconds(1.5);
    EXPECT_EQ(Showing(), nullptr);  // dropped: its element was not up when its turn came
    EXPECT_TRUE(manager->Queue().empty());
    // Dropping the hint unseen didn't mark it as done, so the button's return queues it once more.
    element->SetActive(true);
    Game::GameplayUtils::PauseGame();
    engine->Frame(1.0 / 30);
    ASSERT_EQ(Showing(), hint);
    manager->ClickOnBlockerPanel();
    // Closing has to bring back the time scale found when the hint opened, here 0, and not simply
    // set the game running.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The time scale is global, so the pause is lifted here to keep it out of the tests that
    // follow.
    Game::GameplayUtils::ResumeGame();
}

TEST_F(TrainingTest, SkippingSwitchesHintsOffForGoodAndTheSettingsSwitchBringsThemBack) {
    Build();
    Seconds(1.5);
    ASSERT_EQ(Showing(), hint);
    manager->SkipTraining();
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(T::TrainingManager::Skipped());
    element->SetActive(false);
    element->SetActive(true);
    EXPECT_TRUE(manager->Queue().empty());

    auto& settings = engine->ActiveScene().CreateRoot("Settings").Add<T::TrainingToggle>();
    settings.ToggleAction(true);
    EXPECT_FALSE(T::TrainingManager::Skipped());
    // The manager in the scene answers for itself as well as the stored flag, and both must change
    // for hints to return without a reload.
    EXPECT_FALSE(manager->TrainingSkipped());
    EXPECT_EQ(T::TrainingManager::CompleteTrainingsCount(), 0);
    element->SetActive(false);
    element->SetActive(true);
    // One frame is enough, since the start delay has already run out and the gap between hints is
    // 0.
    engine->Frame(1.0 / 30);
    EXPECT_EQ(Showing(), hint);  // shown again in the same run
}

TEST_F(TrainingTest, TheFrameLiesOverItsElementGrownByTheHintsScaling) {
    Build();
    auto& canvas = engine->ActiveScene().CreateRoot("Canvas");
    engine::ui::RectOf(canvas).SetSizeDelta({1280, 720});
    // The element deep in one panel, the frame in another: the frame still covers it on screen.
    auto& panel = canvas.AddChild("Panel");
    auto& panelRect = engine::ui::RectOf(panel);
    panelRect.SetAnchors({0, 0}, {0, 0});
    panelRect.SetPivot({0, 0});
    panelRect.SetAnchoredPosition({200, 100});
    panelRect.SetSizeDelta({600, 400});
    // The button now takes its place from the panel. The panel spans 200 to 800 and 100 to 500,
    // and the button hangs 100 and 80 inside its far corner, so its centre lies at 700, 420 from
    // the canvas corner.
    element->SetParent(&panel, false);
    auto& rect = engine::ui::RectOf(*element);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({-100, -80});
    rect.SetSizeDelta({120, 60});
    // The frame's parent is the canvas, so copying the button's anchored position of -100, -80
    // would put it elsewhere; the manager has to convert between the two parents.
    auto& frame = engine::ui::RectOf(canvas.AddChild("Frame"));
    manager->Pointers = {frame};
    hint->AdditionalPointerScalling = 0.5f;
    Seconds(1.5);
    ASSERT_EQ(Showing(), hint);
    const engine::ui::Rect on = rect.ScreenRect(), framed = frame.ScreenRect();
    EXPECT_NEAR(framed.Center().x, on.Center().x, 0.5f);
    EXPECT_NEAR(framed.Center().y, on.Center().y, 0.5f);
    // The scaling is added to the full size: 0.5 gives a factor of 1.5, so 120 by 60 grows to 180
    // by 90 around the same centre.
    EXPECT_NEAR(framed.size.x, on.size.x * 1.5f, 0.5f);
    EXPECT_NEAR(framed.size.y, on.size.y * 1.5f, 0.5f);
}

}  // namespace
