#pragma once
// The side-scrolling runner: start screen, a run that speeds up and scores by distance, game over that freezes
// the whole game until a retry or the exit. Only the best score is kept.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Game {

class RunnerPlayer;
class Spawner;

class RunnerGameManager : public engine::Component {
public:
    static inline RunnerGameManager* Instance = nullptr;

    engine::Ref<engine::SceneObject> PlayPanel;
    engine::Ref<engine::SceneObject> GameoverPanel;  ///< the in-game layer
    engine::Ref<engine::SceneObject> RunnerGame;     ///< the game's world
    float initialGameSpeed = 5.0f;                   ///< m/s
    float gameSpeedIncrease = 0.1f;                  ///< m/s per second
    float gameSpeed = 0.0f;                          ///< m/s
    float score = 0.0f;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Text> hiscoreText;
    engine::Ref<engine::SceneObject> gameOverText;
    engine::Ref<engine::SceneObject> retryButton;
    engine::Ref<RunnerPlayer> player;
    engine::Ref<Spawner> spawner;

    static constexpr const char* kHiscoreKey = "hiscore";
    static constexpr float kScorePerMetre = 20.0f;

    void PlayButton();
    void ExitButton();
    void NewGame();
    void GameOver();
    bool IsOver() const { return m_over; }

    /// A score as the screen shows it: whole, at least five digits.
    static std::string Digits(float value);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void UpdateHiscore();
    bool m_over = false;
};

}  // namespace Game
