/*
 * Runs the queue of hints: shows one at a time in the overlay and records its name once it ends.
 * Hints enter the queue after a start delay, or when the tracker on their element reports that it
 * came up. FrameStep starts the front hint when none is running and the real-time gap has passed.
 * A running hint ends through its own EndTraining, which undoes what the hint did to the game and
 * then calls TrainingEnd, so callers go through the hint. Done names live twice: in a static list
 * that lookups read, and in the profile, from which OnCreate fills that list.
 */
#include "game/missions/training/training_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tree.h"
#include "game/core/base_profile.h"
#include "game/core/gameplay_utils.h"
#include "game/hud/menu_panels.h"
#include "game/input/controls.h"

namespace Game::GlobalComponent::Training {

namespace {

engine::Ref<TrainingManager> g_instance;

bool StoredSkip() { return BaseProfile::ResolveValue(TrainingManager::SkipTrainingKey, false); }

}  // namespace

// ---------------------------------------------------------------- hints

void TrainingBase::StartTraining() {
    // Someone else's pause is left alone: timeWasFreezed stays false, so EndTraining will not
    // resume a game this hint did not stop.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void TrainingBase::EndTraining() {
    if (timeWasFreezed) {
        timeWasFreezed = false;
        GameplayUtils::ResumeGame();
    }
    // The manager finishes whichever hint is current and ignores the call when there is none.
    if (auto* manager = TrainingManager::Instance()) manager->TrainingEnd();
}

// A value of -0.5 counts as use only with canBeNegative; without it the axis must be above zero.
// For a button the sign flag plays no part.
bool TrainingInput::CheckUsedAxis(const std::string& axisName, bool canBeNegative, bool isButton) {
    if (isButton) return Controls::GetButton(axisName);
    const float value = Controls::GetAxis(axisName);
    return canBeNegative ? value != 0 : value > 0;
}

// Hold time adds up over separate uses: with HoldTime 2, 1.2 s now and 0.8 s later complete a
// test. A completed test is no longer polled, so the controls can be used one after another. An
// empty list ends the hint on its first step.
void TrainingInput::FrameStep() {
    bool all = true;
    for (auto& test : TestableAxis) {
        if (!test.TestComplete && CheckUsedAxis(test.AxisName, test.CanBeNegative, test.IsButton)) {
            test.CurrentHoldTime += engine::Time::DeltaTime();
            test.TestComplete = test.CurrentHoldTime >= test.HoldTime;
        }
        all = all && test.TestComplete;
    }
    if (all) EndTraining();
}

// Progress is reset so that the hint starts from zero if it is shown again after the done names
// were cleared. The base call comes last because it leads to TrainingEnd, which switches this
// object off.
void TrainingInput::EndTraining() {
    for (auto& test : TestableAxis) {
        test.CurrentHoldTime = 0;
        test.TestComplete = false;
    }
    TrainingBase::EndTraining();
}

void TrainingOffSceneObject::OnEnable() { StartRoutine(Register()); }

// The tracker that InitOffSceneTraining may add reports its first enable too early to be matched,
// so the activation is reported by hand after the delay. If the element is hidden by then, nothing
// is queued, and the tracker reports its next enable itself. The manager is looked up again
// because it may have gone during the wait.
engine::Routine TrainingOffSceneObject::Register() {
    auto* manager = TrainingManager::Instance();
    if (!manager) co_return;
    manager->InitOffSceneTraining(*this);
    co_await engine::RealSeconds(RegisterDelay);
    auto* element = ObjectForActive.TryGet();
    if (!element || !element->Owner().ActiveInHierarchy()) co_return;
    if (auto* tracker = element->Owner().Get<TrainingObjectTracker>())
        if ((manager = TrainingManager::Instance())) manager->TrackedObjectActivated(*tracker);
}

void TrainingObjectTracker::OnEnable() {
    if (auto* manager = TrainingManager::Instance()) manager->TrackedObjectActivated(*this);
}

void TrainingObjectTracker::OnDestroy() {
    if (auto* manager = TrainingManager::Instance()) manager->TrackedObjectDestroyed(*this);
}

// ---------------------------------------------------------------- the queue

std::vector<std::string>& TrainingManager::CompletedTrainings() {
    static std::vector<std::string> completed;
    static bool registered = false;
    // Registers the reset once, on first use. The callback comes back through this function and
    // finds the flag already set.
    if (!registered) {
        registered = true;
        engine::Engine::RegisterStaticReset([] { CompletedTrainings().clear(); });
    }
    return completed;
}

TrainingManager::SkipTrainingDelegate& TrainingManager::SkipTrainingEvent() {
    static SkipTrainingDelegate event;
    return event;
}

TrainingManager* TrainingManager::Instance() { return g_instance.TryGet(); }
int TrainingManager::CompleteTrainingsCount() { return static_cast<int>(CompletedTrainings().size()); }
// Empties only the stored copy. IsCompleted reads the static list, so a hint stays done for this
// run until ClearLocalCompletedTrainingsInfo is called as well.
void TrainingManager::ClearCompletedTrainingsInfo() { BaseProfile::ClearArray(CompletedTrainingsArrayName); }
void TrainingManager::ClearLocalCompletedTrainingsInfo() { CompletedTrainings().clear(); }
bool TrainingManager::Skipped() { return StoredSkip(); }

bool TrainingManager::IsCompleted(const std::string& name) {
    const auto& done = CompletedTrainings();
    return std::find(done.begin(), done.end(), name) != done.end();
}

// There is no duplicate check: a name stored twice also counts twice in CompleteTrainingsCount.
// Hints do not repeat because StartTraining turns away names already done.
void TrainingManager::StoreCompleted(const std::string& name) {
    BaseProfile::StoreLastElementOfArray(name, CompletedTrainingsArrayName);
    CompletedTrainings().push_back(name);
}

void TrainingManager::OnCreate() {
    g_instance = this;
    if (!EmptyHelper) EmptyHelper = engine::ui::RectOf(Owner().AddChild("EmptyHelper"));
    trainingSkipped = StoredSkip();
    if (auto stored = BaseProfile::ResolveArray<std::string>(CompletedTrainingsArrayName))
        CompletedTrainings() = std::move(*stored);
}

void TrainingManager::OnDestroy() {
    // Another manager may have taken the slot in its OnCreate; only the registered one may empty
    // it.
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

void TrainingManager::OnStart() { StartRoutine(RegisterTrainings()); }

engine::Routine TrainingManager::RegisterTrainings() {
    co_await engine::Seconds(TimeToStartTrainings);
    for (auto& ref : StartTrainings)
        if (auto* t = ref.TryGet()) {
            // Queued without looking at the element. If it is hidden when its turn comes,
            // StartTraining drops the hint, and the watch set up next queues it again when the
            // element appears. OnActiveTrainings get the watch alone.
            AddTrainingInQueue(*t);
            if (auto* element = t->ObjectForActive.TryGet()) WatchedAtObject(element->Owner(), *t);
        }
    for (auto& ref : OnActiveTrainings)
        if (auto* t = ref.TryGet())
            if (auto* element = t->ObjectForActive.TryGet()) WatchedAtObject(element->Owner(), *t);
}

void TrainingManager::InitOffSceneTraining(TrainingBase& training) {
    if (auto* element = training.ObjectForActive.TryGet()) WatchedAtObject(element->Owner(), training);
}

void TrainingManager::WatchedAtObject(engine::SceneObject& obj, TrainingBase& training) {
    // One hint per object: the first one registered stays, and a later call for the same object
    // changes nothing. This lets an off-scene hint register at every enable.
    for (auto& [o, t] : trackedObjects)
        if (o.TryGet() == &obj) return;
    // The tracker reports its first enable before the entry exists: an element already up waits for its next one.
    if (!obj.Get<TrainingObjectTracker>()) obj.Add<TrainingObjectTracker>();
    trackedObjects.emplace_back(obj, training);
}

void TrainingManager::TrackedObjectActivated(TrainingObjectTracker& tracker) {
    if (trainingSkipped) return;
    for (auto& [o, t] : trackedObjects)
        if (o.TryGet() == &tracker.Owner()) {
            // Restarts the gap, so the player gets a moment with the new element: with a gap of 4,
            // one that comes up at 100 s gets its hint at 104 s at the earliest. Other waiting
            // hints are held back too.
            lastTrainingEndTime = engine::Time::RealTime();
            if (auto* training = t.TryGet()) AddTrainingInQueue(*training);
            return;
        }
}

void TrainingManager::TrackedObjectDestroyed(TrainingObjectTracker& tracker) {
    for (size_t i = 0; i < trackedObjects.size(); ++i)
        if (trackedObjects[i].first.TryGet() == &tracker.Owner()) {
            if (auto* t = trackedObjects[i].second.TryGet()) RemoveFromQueue(*t);
            trackedObjects.erase(trackedObjects.begin() + static_cast<long>(i));
            return;
        }
}

void TrainingManager::AddTrainingInQueue(TrainingBase& training) {
    // A start hint can be queued by RegisterTrainings and again by its tracker; it keeps its first
    // place.
    for (auto& t : trainingsQueue)
        if (t.TryGet() == &training) return;
    trainingsQueue.emplace_back(training);
}

void TrainingManager::RemoveFromQueue(const TrainingBase& training) {
    std::erase_if(trainingsQueue, [&](const engine::Ref<TrainingBase>& t) { return t.TryGet() == &training; });
}

// Asked every frame a hint runs: the walk stops at the first hit under the overlay instead of casting to the bottom.
bool CoveredByAnotherScreen(engine::ui::RectTransform& element, const engine::SceneObject& overlay) {
    const engine::Vec2 centre{element.ScreenRect().Center()};
    bool covered = false;
    engine::ui::VisitRaycastHits(centre, [&](engine::SceneObject& top) {
        // Hits inside the overlay are passed over, since it lies on top of the element by design.
        if (top.IsChildOf(overlay)) return false;
        // A hit on the element's own child, or on a panel that contains the element, does not
        // cover it; a hit from another branch, such as the map, does. With no hit at all the
        // element counts as uncovered.
        covered = !top.IsChildOf(element.Owner()) && !element.Owner().IsChildOf(top);
        return true;
    });
    return covered;
}

// A running hint waits unseen while its element is hidden or another screen lies over it (the pause menu, the map,
// the quest list), and shows again when the player comes back to the game.
void TrainingManager::KeepOverlayWithItsElement() {
    auto* training = currentTraining.TryGet();
    auto* panel = TrainingPanel.TryGet();
    if (!training || !panel) return;
    auto* element = training->ObjectForActive.TryGet();
    // The raycast comes last, so a missing or hidden element costs none. Only the panel is
    // switched: the hint stays current, and FrameStep starts no other meanwhile.
    const bool shown = element && element->Owner().ActiveInHierarchy() && !CoveredByAnotherScreen(*element, *panel);
    if (panel->ActiveSelf() != shown) panel->SetActive(shown);
}

void TrainingManager::FrameStep() {
    // Hints destroyed while waiting must go first, because the front entry is dereferenced below
    // without a check.
    std::erase_if(trainingsQueue, [](const engine::Ref<TrainingBase>& t) { return !t.TryGet(); });
    // Has to run before the returns below, as a running hint is itself a reason to return.
    KeepOverlayWithItsElement();
    if (trainingSkipped || trainingsQueue.empty() || currentTraining.TryGet()) return;
    if (engine::Time::RealTime() - lastTrainingEndTime < TimeBetweenTrainings) return;
    // The hint stays at the front while it runs; TrainingEnd removes it. If StartTraining rejects
    // it instead, the gap is not restarted and the next one gets its try on the following frame.
    StartTraining(*trainingsQueue.front());
}

void TrainingManager::StartTraining(TrainingBase& training) {
    if (trainingSkipped) return;
    auto* element = training.ObjectForActive.TryGet();
    if (!element || !element->Owner().ActiveInHierarchy() || IsCompleted(training.TrainingName)) {
        RemoveFromQueue(training);
        return;
    }
    // Set before anything is switched on: TrainingEnd does nothing without a current hint.
    currentTraining = training;
    // Over whatever screen holds the element, the shop's too: that screen may have come up after the hints.
    if (engine::SceneObject* parent = Owner().Parent()) Owner().SetSiblingIndex(int(parent->Children().size()) - 1);
    if (auto* panel = TrainingPanel.TryGet()) panel->SetActive(true);
    training.Owner().SetActive(true);
    if (auto* text = MessageText.TryGet()) text->SetText(training.ObjectDescription);
    if (auto* text = ToContinueMessageText.TryGet()) text->SetText(training.GetContinueMessage());
    // An input hint frames the controls the player must touch: taps go through to them.
    if (auto* blocker = Blocker.TryGet()) blocker->Owner().SetActive(!dynamic_cast<TrainingInput*>(&training));
    // The helper must lie on the element before PlacePointers copies its placement to the frames.
    ConfigureHelper(*element);
    PlacePointers(training.AdditionalPointerScalling);
    training.StartTraining();
    BackButton::ChangeBackButtonsStatus(false);
}

void TrainingManager::ConfigureHelper(engine::ui::RectTransform& element) {
    auto* helper = EmptyHelper.TryGet();
    if (!helper) return;
    helper->SetParent(element.Owner().Parent(), true);
    // The helper may come from a frame's parent, so its scale is reset before the element's
    // rectangle is copied.
    helper->Owner().SetLocalScale(engine::Vec3{1});
    helper->SetAnchors(element.AnchorMin(), element.AnchorMax());
    helper->SetAnchoredPosition(element.AnchoredPosition());
    helper->SetSizeDelta(element.SizeDelta());
    helper->SetPivot(element.Pivot());
}

void TrainingManager::PlacePointers(float scaling) {
    auto* helper = EmptyHelper.TryGet();
    if (!helper) return;
    for (auto& ref : Pointers) {
        auto* frame = ref.TryGet();
        engine::SceneObject* parent = frame ? frame->Owner().Parent() : nullptr;
        if (!parent) continue;
        // Into the frame's parent, where the element stands on screen.
        const engine::Vec3 at = helper->Position();
        // Each pass moves the helper on from the previous frame's parent; the saved position keeps
        // it on the element.
        helper->SetParent(parent, true);
        helper->SetPosition(at);
        // The anchored position is relative to anchors and pivot, so those are copied first.
        frame->SetAnchors(helper->AnchorMin(), helper->AnchorMax());
        frame->SetPivot(helper->Pivot());
        frame->SetAnchoredPosition(helper->AnchoredPosition());
        // With a scaling of 0.1, a 200 by 50 element gets a 220 by 55 frame.
        frame->SetSize(helper->Size() * (1 + scaling));
    }
}

void TrainingManager::TrainingEnd() {
    auto* training = currentTraining.TryGet();
    if (!training) return;
    StoreCompleted(training->TrainingName);
    RemoveFromQueue(*training);
    training->Owner().SetActive(false);
    currentTraining = nullptr;
    if (auto* panel = TrainingPanel.TryGet()) panel->SetActive(false);
    lastTrainingEndTime = engine::Time::RealTime();
    BackButton::ChangeBackButtonsStatus(true);
}

void TrainingManager::ClickOnBlockerPanel() {
    if (auto* training = currentTraining.TryGet()) training->ClickOnPanel();
}

void TrainingManager::SkipTraining() {
    trainingSkipped = true;
    BaseProfile::StoreValue(true, SkipTrainingKey);
    // Ends the running hint properly: a frozen game resumes and the hint is stored as done. The
    // count raised below includes it, so three done and one running gives 4.
    if (auto* training = currentTraining.TryGet()) training->EndTraining();
    trainingsQueue.clear();
    SkipTrainingEvent().Raise(CompleteTrainingsCount());
}

void TrainingManager::CompleteThisTraining() {
    if (auto* training = currentTraining.TryGet()) training->EndTraining();
}

// ---------------------------------------------------------------- settings

void TrainingToggle::OnEnable() {
    if (!toggle) toggle = Owner().Get<engine::ui::Toggle>();
    // The switch shows hints on, the inverse of the stored skip flag. Set without notifying, or
    // merely opening the settings could run ToggleAction and clear the done names.
    if (auto* t = toggle.TryGet()) t->SetIsOnWithoutNotify(!StoredSkip());
}

void TrainingToggle::ToggleAction(bool isChecked) {
    BaseProfile::StoreValue(!isChecked, TrainingManager::SkipTrainingKey);
    // Switching hints on forgets the stored ones, so they can show again.
    if (isChecked) TrainingManager::ClearCompletedTrainingsInfo();
    // Without a manager only the profile changes; the next manager reads the skip flag in
    // OnCreate.
    if (auto* manager = TrainingManager::Instance()) {
        manager->SetTrainingStatus(isChecked);
        TrainingManager::ClearLocalCompletedTrainingsInfo();
    }
}

}  // namespace Game::GlobalComponent::Training
