#pragma once
// The game's hints: a dark overlay that frames one interface element at a time with a short text, and waits for a
// tap anywhere or for the player to use the control. Each hint shows at most once per saved game.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine::ui

namespace Game::GlobalComponent::Training {

class TrainingManager;

/// A tap hint: it holds the game still until the player taps the overlay.
class TrainingBase : public engine::Component {
public:
    std::string TrainingName;                                ///< stored once the hint is done
    engine::Ref<engine::ui::RectTransform> ObjectForActive;  ///< the element the hint frames
    std::string ObjectDescription;
    float AdditionalPointerScalling = 0;  ///< the frames are (1 + this) times the element

    virtual std::string GetContinueMessage() const { return "Tap anywhere to continue."; }
    virtual void StartTraining();
    virtual void EndTraining();
    virtual void ClickOnPanel() { EndTraining(); }

protected:
    bool timeWasFreezed = false;
};

/// A hint that ends once the player has used its controls for long enough; the game runs meanwhile.
class TrainingInput : public TrainingBase {
public:
    struct TestAxis {
        std::string AxisName;
        float HoldTime = 2;  ///< s of use
        bool CanBeNegative = false;
        bool IsButton = false;
        float CurrentHoldTime = 0;
        bool TestComplete = false;
    };
    std::vector<TestAxis> TestableAxis;

    std::string GetContinueMessage() const override { return "Try it yourself to continue"; }
    void StartTraining() override {}
    void EndTraining() override;
    void ClickOnPanel() override {}
    static bool CheckUsedAxis(const std::string& axisName, bool canBeNegative, bool isButton);

protected:
    void FrameStep() override;
};

/// A hint that lives with an element that comes and goes, and registers itself when it comes.
class TrainingOffSceneObject : public TrainingBase {
public:
    static constexpr float RegisterDelay = 0.5f;  ///< real s

protected:
    void OnEnable() override;

private:
    engine::Routine Register();
};

/// Tells the manager when its element becomes active or goes away.
class TrainingObjectTracker : public engine::Component {
protected:
    void OnEnable() override;
    void OnDestroy() override;
};

class TrainingManager : public engine::Component {
public:
    static constexpr const char* CompletedTrainingsArrayName = "CompletedTrainingsArray";
    static constexpr const char* SkipTrainingKey = "SkipTraining";

    std::vector<engine::Ref<TrainingBase>> StartTrainings;
    std::vector<engine::Ref<TrainingBase>> OnActiveTrainings;
    float TimeToStartTrainings = 3;  ///< s of game time after the scene starts
    float TimeBetweenTrainings = 4;  ///< real s between two hints
    engine::Ref<engine::SceneObject> TrainingPanel;
    engine::Ref<engine::ui::Text> MessageText;
    engine::Ref<engine::ui::Text> ToContinueMessageText;
    std::vector<engine::Ref<engine::ui::RectTransform>> Pointers;
    /// Scratch rectangle that carries the element's placement over into each frame's parent; made when not set.
    engine::Ref<engine::ui::RectTransform> EmptyHelper;
    /// The overlay's tap area; an input hint lets taps through to the controls it frames.
    engine::Ref<engine::ui::Image> Blocker;

    /// Raised with completeTrainingCount, the hints done so far, when the player skips the hints.
    using SkipTrainingDelegate = engine::Event<int>;

    static TrainingManager* Instance();
    static SkipTrainingDelegate& SkipTrainingEvent();
    static int CompleteTrainingsCount();
    static void ClearCompletedTrainingsInfo();
    static void ClearLocalCompletedTrainingsInfo();
    static bool Skipped();
    /// Whether a hint, or a lesson stored as hints are, is done in this saved game.
    static bool IsCompleted(const std::string& name);
    /// Stores `name` as done, in the saved game and for this run.
    static void StoreCompleted(const std::string& name);

    void InitOffSceneTraining(TrainingBase& training);
    void WatchedAtObject(engine::SceneObject& obj, TrainingBase& training);
    void TrackedObjectActivated(TrainingObjectTracker& tracker);
    void TrackedObjectDestroyed(TrainingObjectTracker& tracker);
    void AddTrainingInQueue(TrainingBase& training);
    void StartTraining(TrainingBase& training);
    void TrainingEnd();
    /// Puts the scratch rectangle where `element` is: under its parent, with its anchors, position, size and pivot.
    void ConfigureHelper(engine::ui::RectTransform& element);

    void ClickOnBlockerPanel();
    void SkipTraining();
    void CompleteThisTraining();
    void SetTrainingStatus(bool activate) { trainingSkipped = !activate; }
    bool TrainingSkipped() const { return trainingSkipped; }
    TrainingBase* CurrentTraining() const { return currentTraining.TryGet(); }
    const std::vector<engine::Ref<TrainingBase>>& Queue() const { return trainingsQueue; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    engine::Routine RegisterTrainings();
    void PlacePointers(float scaling);
    void RemoveFromQueue(const TrainingBase& training);
    void KeepOverlayWithItsElement();
    static std::vector<std::string>& CompletedTrainings();

    std::vector<engine::Ref<TrainingBase>> trainingsQueue;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Ref<TrainingBase>>> trackedObjects;
    engine::Ref<TrainingBase> currentTraining;
    double lastTrainingEndTime = 0;
    bool trainingSkipped = false;
};

/// Whether a screen other than `overlay` (a hint's own) lies over the element's centre.
bool CoveredByAnotherScreen(engine::ui::RectTransform& element, const engine::SceneObject& overlay);

/// The hints switch of the settings.
class TrainingToggle : public engine::Component {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    void ToggleAction(bool isChecked);

protected:
    void OnEnable() override;
};

}  // namespace Game::GlobalComponent::Training
