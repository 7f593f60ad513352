/*
 * Runs one flight of the flyer, from hover to crash, around a single global state. PlayGame sets
 * Intro; the first tap in FrameStep moves it to Playing and starts the pipes; a pipe or floor
 * contact moves it to Dead. Die then schedules BirdGameOver, which swaps the screens through the
 * manager and puts the bird back at its start. The state stays Dead until PlayGame runs again.
 * FrameStep handles taps and forward motion, while PhysicsStep handles the tilt.
 */
#include "game/arcade/flyer_game.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/arcade/flyer_spawner.h"
#include "game/arcade/runner_player.h"

namespace Game {
namespace {
GameState& State() { return GameStateManager::GameState; }
constexpr float kTiltUpStep = 5.0f;     ///< degrees per step, times RotateUpSpeed
constexpr float kTiltDownStep = -2.0f;  ///< degrees per step, times RotateDownSpeed
constexpr float kTiltMin = -90.0f;      ///< degrees: nose straight down
constexpr float kTiltMax = 45.0f;
}  // namespace

void FlyerGameManager::PlayGame() {
    if (GameRoot) GameRoot->SetActive(true);
    if (StartGamePanel) StartGamePanel->SetActive(false);
    if (GameOverPanel) GameOverPanel->SetActive(false);
    // Pipes left over from a flight that was walked away from would greet the next one.
    if (Spawner) Spawner->HideAllObjects();
    State() = GameState::Intro;
}

void FlyerGameManager::Exit() {
    if (GameRoot) GameRoot->SetActive(false);
    if (GameOverPanel) GameOverPanel->SetActive(false);
    if (StartGamePanel) StartGamePanel->SetActive(true);
}

void FlyerGameManager::GameOver() {
    if (GameRoot) GameRoot->SetActive(false);
    if (GameOverPanel) GameOverPanel->SetActive(true);
    if (Spawner) Spawner->HideAllObjects();
}

void FlyerGameManager::AddPoint() {
    ++Score;
    ShowScore();
}

void FlyerGameManager::ShowScore() {
    if (Scoretext) Scoretext->SetText(std::to_string(Score));
}

bool FlyerScript::Tap() { return RunnerPlayer::JumpPressed(); }

void FlyerScript::OnStart() {
    // This pose is what BackToStart returns to, so it is taken before the bird has moved. The body
    // stays out of the simulation until the first tap.
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
    if (auto* body = Owner().Get<engine::Rigidbody2D>()) body->SetSimulated(false);
}

void FlyerScript::OnDisable() {
    // Leaving mid-flight, or the game-over screen hiding the bird: the next flight starts from the perch.
    if (m_gameOver) CancelInvoke(m_gameOver);
    m_gameOver = 0;
    BackToStart();
}

void FlyerScript::FrameStep() {
    // The flag drops a tap only in the first frame after the bird is enabled; it is cleared right
    // after, so later taps count.
    const bool tap = Tap() && !m_shownThisFrame;
    m_shownThisFrame = false;
    switch (State()) {
        case GameState::Intro:
            if (!tap) return;
            if (auto* body = Owner().Get<engine::Rigidbody2D>()) body->SetSimulated(true);
            Boost();
            // Must come before Spawn below, which does nothing unless the state is Playing; in the
            // other order no pipe would ever be scheduled.
            State() = GameState::Playing;
            if (IntroGUI) IntroGUI->SetActive(false);
            if (GameManager) {
                GameManager->Score = 0;
                GameManager->ShowScore();
                if (GameManager->Spawner) GameManager->Spawner->Spawn();
            }
            return;
        case GameState::Playing:
            // Forward motion is applied to the position, not the body, whose horizontal velocity
            // Boost sets to 0.
            Owner().SetPosition(Owner().Position() + engine::Vec3{XSpeed * engine::Time::DeltaTime(), 0, 0});
            if (tap) Boost();
            return;
        case GameState::Dead:
            return;
    }
}

void FlyerScript::PhysicsStep() {
    auto* body = Owner().Get<engine::Rigidbody2D>();
    if (!body) return;
    if (State() == GameState::Intro) {
        if (body->Velocity().y < kHoverFallSpeed)
            body->AddForce(engine::Vec2{0, body->Mass() * kHoverLift * engine::Time::FixedDeltaTime()});
        return;
    }
    if (body->Velocity().y > 0) {
        flyerYAxisTravelState = FlyerYAxisTravelState::GoingUp;
        // The angle builds up step by step. With both speeds at 1, a climb adds 5 degrees and a
        // fall takes 2, so going from 45 down to -90 takes 68 steps and the way back 27.
        birdRotation.z += RotateUpSpeed * kTiltUpStep;
    } else {
        flyerYAxisTravelState = FlyerYAxisTravelState::GoingDown;
        birdRotation.z += RotateDownSpeed * kTiltDownStep;
    }
    birdRotation.z = std::clamp(birdRotation.z, kTiltMin, kTiltMax);
    // Written from the accumulated angle, not read back from the object, so the clamp works on a
    // plain -90 to 45 range with no wrap at 360.
    Owner().SetLocalEulerAngles(engine::Vec3{0, 0, birdRotation.z});
}

void FlyerScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // Contacts count only during a flight. After Die has set Dead, further hits score nothing and
    // cannot schedule a second game over.
    if (State() != GameState::Playing) return;
    if (other.Owner().CompareTag(kGapTag)) {
        PlayOnce(ScoredAudioClip);
        if (GameManager) GameManager->AddPoint();
    } else if (other.Owner().CompareTag(kPipeTag)) {
        Die();
    }
}

void FlyerScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (State() != GameState::Playing || !collision.collider) return;
    if (collision.collider->Owner().CompareTag(kFloorTag)) Die();
}

void FlyerScript::Boost() {
    // Replaces the velocity instead of adding to it, so a tap gives the same lift however fast the
    // bird was falling.
    if (auto* body = Owner().Get<engine::Rigidbody2D>()) body->SetVelocity(engine::Vec2{0, VelocityPerJump});
    PlayOnce(FlyAudioClip);
}

void FlyerScript::Die() {
    State() = GameState::Dead;
    PlayOnce(DeathAudioClip);
    // The id is kept so that OnDisable can cancel the call if the player leaves during the delay;
    // otherwise the game-over screen would appear after the exit.
    m_gameOver = Invoke([this] { BirdGameOver(); }, kDeathDelay);
}

void FlyerScript::BirdGameOver() {
    // Cleared first because GameOver hides the game root, which can disable the bird and run
    // OnDisable while this call is still running. BackToStart may then run twice, with the same
    // result.
    m_gameOver = 0;
    if (IntroGUI) IntroGUI->SetActive(true);
    if (GameManager) GameManager->GameOver();
    BackToStart();
}

void FlyerScript::BackToStart() {
    Owner().SetPose(startPosition, startRotation);
    birdRotation = engine::Vec3{0};
    if (auto* body = Owner().Get<engine::Rigidbody2D>()) {
        body->SetVelocity(engine::Vec2{0});
        body->SetSimulated(false);
    }
}

void FlyerScript::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = Owner().Get<engine::AudioSource>();
    if (!source || !clip) return;
    // One source plays all the bird's sounds, so a new clip takes the place of the one before.
    source->SetClip(clip);
    source->Play();
}

}  // namespace Game
