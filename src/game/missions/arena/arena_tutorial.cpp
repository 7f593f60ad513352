/*
 * Walks the player through the arena's first run and first roulette spin by showing finger
 * pointers and locking the other buttons. SetState drives it: it stores the state, tells the
 * listeners, then lets StateHandler set up the scene for that state. The roulette step lends one
 * free spin and subscribes to the spin and to the roulette's back button; those two callbacks lead
 * to End, which records completion and falls through to None. State is class-wide, so it outlives
 * the component, and None is the common clean-up.
 */
#include "game/missions/arena/arena_tutorial.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/core/app_preferences.h"
#include "game/missions/arena/class_wide.h"
#include "game/missions/arena/prize_wheel.h"
#include "game/missions/arena/roulette_panel.h"

namespace Game {

using State_ = ArenaTutorial::TutorialState;

namespace {
struct TutorialData {
    engine::Ref<ArenaTutorial> instance;
    // Empty means the preferences have not been read yet, which is different from a stored false.
    std::optional<bool> arenaIsCompited;
    State_ m_State = State_::None;
    // True while the lent spin is still outstanding, so it can be taken back if the tutorial stops
    // early.
    bool spinWasGiven = false;
    // Set by the spin and required by ClickRouletteBack, so leaving the roulette without spinning
    // does not finish the tutorial.
    bool rouletteWas = false;
    engine::Event<State_> onChangeState;
};
TutorialData& T() { return Arena::ClassWide<TutorialData>(); }
struct BackListener {};
// The callbacks are static and have no component behind them, so this object owns the
// subscriptions. Removing by it leaves other listeners on the same events alone.
engine::Object& Listener() { return Arena::ClassWideOwner<BackListener>(); }

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}
void ShowObject(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->Owner().SetActive(on);
}
}  // namespace

ArenaTutorial* ArenaTutorial::Instance() { return T().instance.TryGet(); }
ArenaTutorial::TutorialState ArenaTutorial::State() { return T().m_State; }
engine::Event<State_>& ArenaTutorial::OnChangeState() { return T().onChangeState; }
bool ArenaTutorial::SpinWasGiven() { return T().spinWasGiven; }
bool ArenaTutorial::RouletteWas() { return T().rouletteWas; }

void ArenaTutorial::SetState(TutorialState state) {
    // Entering the current state again does nothing, which keeps a repeated roulette step from
    // lending a second spin.
    if (state == T().m_State) return;
    T().m_State = state;
    T().onChangeState.Raise(state);
    // Reads the stored state instead of the argument: if a listener has already moved the tutorial
    // on, the handler sets up the state that now holds.
    StateHandler(T().m_State);
}

bool ArenaTutorial::IsCompleted() {
    // A missing key counts as not completed. The answer is cached, so later changes have to go
    // through SetIsCompleted or ClearAll to be noticed.
    if (!T().arenaIsCompited)
        T().arenaIsCompited = AppPreferences::HasKey(CompletedKey) && AppPreferences::GetInt(CompletedKey) > 0;
    return *T().arenaIsCompited;
}

void ArenaTutorial::SetIsCompleted(bool completed) {
    T().arenaIsCompited = completed;
    AppPreferences::SetInt(CompletedKey, completed ? 1 : 0);
}

void ArenaTutorial::ClearAll() {
    AppPreferences::DeleteKey(CompletedKey);
    // Emptied, not set to false, so the next IsCompleted reads the preferences again.
    T().arenaIsCompited.reset();
}

// Undoes the loan: 3 own spins plus the lent one make 4, and this returns the count to 3. While no
// wheel exists the flag stays set, so a later call can still settle it.
void ArenaTutorial::TakeBackFreeSpin() {
    if (!T().spinWasGiven || !Roulette::SurvivalRouletteController::HasInstance()) return;
    auto& wheel = Roulette::SurvivalRouletteController::Instance();
    if (wheel.Spins() <= 0) return;
    wheel.SetSpins(wheel.Spins() - 1);
    T().spinWasGiven = false;
}

void ArenaTutorial::StateHandler(TutorialState state) {
    // The state and its listeners work without the component; only the pointing and locking need it.
    ArenaTutorial* self = Instance();
    RoulettePanel* panel = self ? self->roulettePanel.TryGet() : nullptr;
    switch (state) {
        case State_::ClickTutorial:
            if (!self) return;
            self->ShowFingers({self->m_FingerToTutorial.TryGet()}, true);
            ShowObject(self->m_EnterTutorialButton, true);
            // With start and back locked, the tutorial button is the one left usable among these
            // three.
            SetInteractable(self->m_EnterStartButton, false);
            SetInteractable(self->m_EnterBackButton, false);
            return;
        case State_::WinArena:
            if (!self) return;
            self->ShowFingers({self->m_FingerToRestart.TryGet()}, true);
            SetInteractable(self->m_ResultBackButton, false);
            return;
        case State_::RoulettleClick:
            if (self) {
                self->ShowFingers({self->m_FingerToBackInMenu.TryGet(), self->m_FingerToBackInGame.TryGet(),
                                   self->m_FingerToRoulette.TryGet()},
                                  true);
                self->ShowFingers({self->m_FingerToTutorial.TryGet(), self->m_FingerToRestart.TryGet()}, false);
                SetInteractable(self->m_ResultRestartButton, false);
                SetInteractable(self->m_EnterTutorialButton, false);
                // The way back stays locked until SpinHandler sees a spin.
                SetInteractable(self->m_RouletteBackButton, false);
                SetInteractable(self->m_ResultBackButton, true);
                SetInteractable(self->m_EnterBackButton, true);
            }
            if (Roulette::SurvivalRouletteController::HasInstance()) {
                auto& wheel = Roulette::SurvivalRouletteController::Instance();
                wheel.SetSpins(wheel.Spins() + 1);
                T().spinWasGiven = true;
            }
            if (panel) {
                // Removed before being added, so coming through this step twice does not run the
                // handler twice for one spin.
                panel->OnSpin.RemoveAll(&Listener());
                panel->OnSpin.Add(Listener(), [] { SpinHandler(); });
            }
            if (self && self->m_RouletteBackButton) {
                self->m_RouletteBackButton->OnClick.RemoveListeners(&Listener());
                self->m_RouletteBackButton->OnClick.AddListener(Listener(), [] { ClickRouletteBack(); });
            }
            return;
        case State_::End:
            SetIsCompleted(true);
            // Must be cleared before None is entered, because None's clean-up would otherwise take
            // a spin off the wheel.
            T().spinWasGiven = false;
            // End is only passed through: listeners hear End and then None, and the nested call
            // has finished the clean-up by the time this returns.
            SetState(State_::None);
            return;
        // Reached for None. Hides every finger, unlocks the buttons and drops both subscriptions,
        // whichever step the tutorial was in.
        default:
            if (self) {
                self->ShowFingers({self->m_FingerToTutorial.TryGet(), self->m_FingerToRestart.TryGet(),
                                   self->m_FingerToBackInMenu.TryGet(), self->m_FingerToBackInGame.TryGet(),
                                   self->m_FingerToRoulette.TryGet(), self->m_FingerToBackRoulette.TryGet()},
                                  false);
                ShowObject(self->m_EnterTutorialButton, false);
                for (auto* b : {&self->m_EnterStartButton, &self->m_EnterBackButton, &self->m_EnterTutorialButton,
                                &self->m_ResultBackButton, &self->m_ResultRestartButton, &self->m_RouletteBackButton})
                    SetInteractable(*b, true);
            }
            TakeBackFreeSpin();
            if (panel) panel->OnSpin.RemoveAll(&Listener());
            if (self && self->m_RouletteBackButton) self->m_RouletteBackButton->OnClick.RemoveListeners(&Listener());
            T().rouletteWas = false;
            return;
    }
}

void ArenaTutorial::SpinHandler() {
    // The free spin is used: a later reset must not take one of the player's own.
    T().spinWasGiven = false;
    T().rouletteWas = true;
    ArenaTutorial* self = Instance();
    if (!self) return;
    SetInteractable(self->m_RouletteBackButton, true);
    // One spin is enough for the lesson; later spins no longer reach this handler.
    if (self->roulettePanel) self->roulettePanel->OnSpin.RemoveAll(&Listener());
    self->ShowFingers({self->m_FingerToBackRoulette.TryGet()}, true);
}

void ArenaTutorial::ClickRouletteBack() {
    if (!T().rouletteWas) return;
    // Runs End and the nested None before returning, so completion is stored and the buttons are
    // unlocked at this point.
    SetState(State_::End);
    if (ArenaTutorial* self = Instance(); self && self->m_RouletteBackButton)
        self->m_RouletteBackButton->OnClick.RemoveListeners(&Listener());
    T().rouletteWas = false;
}

void ArenaTutorial::ShowFingers(std::initializer_list<engine::SceneObject*> fingers, bool shown) {
    for (engine::SceneObject* finger : fingers)
        if (finger) finger->SetActive(shown);
}

void ArenaTutorial::OnCreate() {
    if (T().instance) {
        // A second copy removes its whole owner object and leaves the registered one in place.
        engine::Engine::Current().DestroyImmediate(Owner());
        return;
    }
    T().instance = this;
}

// Settles a lent spin left over from a time when the wheel did not exist to take it back.
void ArenaTutorial::OnStart() { TakeBackFreeSpin(); }

void ArenaTutorial::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not reset the tutorial of the registered
    // component.
    if (T().instance.TryGet() != this) return;
    // Done while the instance is still registered, since the clean-up reaches the buttons and
    // fingers through Instance().
    SetState(State_::None);
    T().instance = nullptr;
}

}  // namespace Game
