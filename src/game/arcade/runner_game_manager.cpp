/*
 * Drives the runner from start screen to game over and keeps the best score in the settings store.
 * PlayButton shows the game and calls NewGame, which resets the obstacles, score, speed and clock.
 * FrameStep then raises speed and score until GameOver stops both and freezes time. NewGame must
 * run before another run can count, as it clears the over flag and restores the time scale.
 */
#include "game/arcade/runner_game_manager.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "game/arcade/runner_player.h"
#include "game/arcade/spawner.h"

namespace Game {

void RunnerGameManager::OnCreate() {
    // The first manager stays registered; a later one destroys its own object.
    if (Instance && Instance != this) {
        engine::Engine::Current().Destroy(Owner());
        return;
    }
    Instance = this;
}

void RunnerGameManager::OnDestroy() {
    // A duplicate being destroyed must not clear the registered manager.
    if (Instance == this) Instance = nullptr;
}

std::string RunnerGameManager::Digits(float value) {
    // Cuts the fraction instead of rounding: 123.9 shows as 00123, and longer numbers keep all
    // their digits.
    return fmt::format("{:05d}", static_cast<long long>(std::trunc(value)));
}

void RunnerGameManager::PlayButton() {
    if (PlayPanel) PlayPanel->SetActive(false);
    if (GameoverPanel) GameoverPanel->SetActive(true);
    if (RunnerGame) RunnerGame->SetActive(true);
    NewGame();
}

void RunnerGameManager::ExitButton() {
    if (PlayPanel) PlayPanel->SetActive(true);
    if (GameoverPanel) GameoverPanel->SetActive(false);
    if (RunnerGame) RunnerGame->SetActive(false);
}

void RunnerGameManager::NewGame() {
    if (spawner) {
        for (engine::SceneObject* o : engine::Engine::Current().FindAllWithTag(RunnerObstacle::kTag))
            if (o->ActiveSelf()) spawner->ReturnToPool(*o);
        spawner->Owner().SetActive(true);
        spawner->Spawn();
    }
    score = 0;
    gameSpeed = initialGameSpeed;
    m_over = false;
    engine::Time::SetTimeScale(1.0f);
    if (player) player->Owner().SetActive(true);
    if (gameOverText) gameOverText->SetActive(false);
    if (retryButton) retryButton->SetActive(false);
    // The score is already 0 here, so this only displays the stored best.
    UpdateHiscore();
}

void RunnerGameManager::FrameStep() {
    if (m_over) return;
    const float dt = engine::Time::DeltaTime();
    gameSpeed += gameSpeedIncrease * dt;
    // Points follow distance: at 5 m/s a second adds about 100. The speed gains 0.1 m/s each
    // second by default, so after ten seconds it is 6 m/s and the rate about 120.
    score += gameSpeed * kScorePerMetre * dt;
    if (scoreText) scoreText->SetText(Digits(score));
}

void RunnerGameManager::GameOver() {
    gameSpeed = 0;
    m_over = true;
    if (gameOverText) gameOverText->SetActive(true);
    if (retryButton) retryButton->SetActive(true);
    UpdateHiscore();
    if (spawner) spawner->HideAllObjects();
    engine::Time::SetTimeScale(0.0f);
}

void RunnerGameManager::UpdateHiscore() {
    engine::Store& store = engine::Platform::Current().Settings();
    float best = static_cast<float>(store.GetFloat(kHiscoreKey, 0));
    // An equal score is not written again, so the store is committed only for a new best.
    if (score > best) {
        best = score;
        store.SetFloat(kHiscoreKey, best);
        store.Commit();
    }
    if (hiscoreText) hiscoreText->SetText(Digits(best));
}

}  // namespace Game
