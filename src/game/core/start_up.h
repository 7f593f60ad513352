#pragma once
// From launch to the menu and into the game: the privacy panel, the loading screen, the menu's hand-off to the
// first-run benchmark, the game scene's start preset, the asynchronous scene loader and the global flags.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}
namespace engine::ui {
class CanvasGroup;
}

namespace Game {
class MenuPanelManager;
}

namespace Game::GlobalComponent {

class PrivacyViewController : public engine::Component {
public:
    std::string m_Link;
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
    std::shared_ptr<engine::AudioClip> m_AcceptSound;  ///< played once on acceptance; the panel goes when it ends
    engine::Ref<engine::SceneObject> loadingScreen;

    void Confirm();
    void OpenLink();
    void ShowPanel(bool shown);
    void MuteMusic();
    void UnmuteMusic();

protected:
    void OnCreate() override { ShowPanel(false); }
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Accepting(float seconds);
};

class LoadingScreen : public engine::Component {
public:
    std::string nextSceneName = "Menu";

    void OnRemoteConfigLoad(bool isUpdatedValues, int tryCount);
    void OpenNextScene();
    bool IsSceneLoading() const { return m_isSceneLoading; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_isSceneLoading = false;
};

class InisialGameSettings : public engine::Component {
public:
    struct InisialData {
        engine::Ref<engine::SceneObject> playerPosition;
        std::vector<engine::Ref<engine::SceneObject>> objectsToSow;
        std::vector<engine::Ref<engine::SceneObject>> objectsToHide;
    };
    engine::Ref<engine::SceneObject> Env;
    std::vector<InisialData> inisialSettings;

    void ApplySettings(int index);

protected:
    void OnCreate() override;
};

class PerformanceDetectingManager : public engine::Component {
public:
    engine::Ref<Game::MenuPanelManager> MenuPanelManager;

protected:
    void OnStart() override;
};

/// Loads a scene in the background and publishes its progress for a loading view.
class AsyncSceneLoader : public engine::Component {
public:
    float progress = 0;
    bool loading = false;
    float angle = 0;  ///< degrees of the spinner

    void LoadScene(const std::string& scene);

private:
    engine::Routine Loading(std::string scene);
};

class GameManager : public engine::Component {
public:
    static bool ShowDebugs;
    bool IsTransformersGame = false;

    static GameManager* Instance();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Game::GlobalComponent
