#pragma once
// The tap-to-flap flyer: a bird hovers on the start screen, the first tap starts the flight, each tap lifts it,
// one point per gap passed, a pipe or the floor ends the flight. Nothing is kept between flights.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Game {

class SpawnerScript;

enum class GameState { Intro = 0, Playing = 1, Dead = 2 };

/// The one flight state that every flyer component reads.
struct GameStateManager {
    static inline Game::GameState GameState = Game::GameState::Intro;
};

class FlyerGameManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> StartGamePanel;
    engine::Ref<engine::SceneObject> GameOverPanel;
    engine::Ref<engine::SceneObject> GameRoot;  ///< the bird's side of the game
    engine::Ref<engine::ui::Text> Scoretext;
    int Score = 0;  ///< gaps passed this flight
    engine::Ref<SpawnerScript> Spawner;

    void PlayGame();
    void RestartGame() { PlayGame(); }
    void Exit();
    void GameOver();
    /// Counts one gap and shows it.
    void AddPoint();
    void ShowScore();

protected:
    void OnStart() override { ShowScore(); }
};

class FlyerScript : public engine::Component, public engine::Contact2DListener {
public:
    enum class FlyerYAxisTravelState { GoingUp = 0, GoingDown = 1 };

    std::shared_ptr<engine::AudioClip> FlyAudioClip;
    std::shared_ptr<engine::AudioClip> DeathAudioClip;
    std::shared_ptr<engine::AudioClip> ScoredAudioClip;
    float RotateUpSpeed = 1.0f;    ///< degrees per physics step, times five
    float RotateDownSpeed = 1.0f;  ///< degrees per physics step, times two
    engine::Ref<engine::SceneObject> IntroGUI;
    float VelocityPerJump = 3.0f;  ///< upward speed a tap gives, units/s
    float XSpeed = 1.0f;           ///< units/s to the right
    engine::Ref<FlyerGameManager> GameManager;
    engine::Vec3 startPosition{0};
    engine::Quat startRotation{1, 0, 0, 0};
    FlyerYAxisTravelState flyerYAxisTravelState = FlyerYAxisTravelState::GoingDown;
    engine::Vec3 birdRotation{0};  ///< degrees; only z turns

    static constexpr const char* kPipeTag = "Pipe";
    static constexpr const char* kGapTag = "Pipeblank";
    static constexpr const char* kFloorTag = "Floor";
    static constexpr float kHoverFallSpeed = -1.0f;  ///< units/s: the intro holds falling back to this
    static constexpr float kHoverLift = 5500.0f;     ///< force per kg per second of step
    static constexpr float kDeathDelay = 1.0f;       ///< s from the crash to the game-over screen

    /// Whether the player asked for a flap this frame.
    static bool Tap();

protected:
    void OnStart() override;
    void OnEnable() override { m_shownThisFrame = true; }
    void OnDisable() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Boost();
    void Die();
    void BirdGameOver();
    void BackToStart();
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    engine::CallId m_gameOver = 0;
    bool m_shownThisFrame = false;  ///< the finger that pressed PLAY is not the first flap
};

}  // namespace Game
