#pragma once
// The arena tutorial: a class-wide state moved on by the quest, the tutorial mode and the prize wheel, and the
// component beside the arena menus that points at the next button and locks the others.
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine::ui {
class Button;
}
class RoulettePanel;

namespace Game {

class ArenaTutorial : public engine::Component {
public:
    enum class TutorialState : int { None = 0, ClickTutorial = 1, WinArena = 2, RoulettleClick = 3, End = 4 };
    static constexpr const char* CompletedKey = "ArenaTutorial";

    engine::Ref<engine::SceneObject> m_FingerToTutorial, m_FingerToRestart, m_FingerToBackInMenu, m_FingerToBackInGame,
        m_FingerToRoulette, m_FingerToBackRoulette;
    engine::Ref<engine::ui::Button> m_EnterStartButton, m_EnterBackButton, m_EnterTutorialButton;
    engine::Ref<engine::ui::Button> m_ResultBackButton, m_ResultRestartButton;
    engine::Ref<engine::ui::Button> m_RouletteBackButton;
    engine::Ref<RoulettePanel> roulettePanel;

    static ArenaTutorial* Instance();
    static TutorialState State();
    /// Raises OnChangeState, then shows the state current after the listeners; the same state does nothing.
    static void SetState(TutorialState state);
    static bool IsCompleted();
    static void SetIsCompleted(bool completed);
    static engine::Event<TutorialState>& OnChangeState();
    static bool SpinWasGiven();
    static bool RouletteWas();
    /// Forgets the stored completion (a new game).
    static void ClearAll();

    static void StateHandler(TutorialState state);
    static void SpinHandler();
    static void ClickRouletteBack();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(TutorialState state);
    void ShowFingers(std::initializer_list<engine::SceneObject*> fingers, bool shown);
    static void TakeBackFreeSpin();
};

}  // namespace Game
