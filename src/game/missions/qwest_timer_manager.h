#pragma once
// The countdown of the one timed quest, shown on the HUD as mm:ss. It runs in physics steps, so a pause stops it.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine::ui {
class Text;
}

namespace Game::GlobalComponent::Qwest {

class Qwest;

class QwestTimerManager : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TimerText;
    engine::Ref<engine::SceneObject> TimerPanel;  ///< shown and hidden with the text, when set

    /// Raises "Qwest Timer Manager not found!" when none has registered.
    static QwestTimerManager& Instance();
    static QwestTimerManager* TryInstance();

    void StartCountdown(float timerValue, Qwest& qwest);
    void EndCountdown();
    void AddAdditionalTime(float value) { currentTimerValue += value; }
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    void QwestCanceled(const Qwest& qwest);

    bool Counting() const { return countdown; }
    float TimeLeft() const { return currentTimerValue; }
    float MaxTime() const { return maxTimerValue; }
    Qwest* CurrentQwest() const { return currentQwest; }
    /// "mm:ss" of a time left; below zero reads 00:00.
    static std::string Format(float seconds);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    void RefreshDisplay();
    void ShowText(bool on);

    bool countdown = false;
    float currentTimerValue = 0;
    float maxTimerValue = 0;
    Qwest* currentQwest = nullptr;
    float displayedMin = 0, displayedSec = 0;
};

}  // namespace Game::GlobalComponent::Qwest
