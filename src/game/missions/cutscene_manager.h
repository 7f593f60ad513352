#pragma once
// A scripted cutscene: ordered frames of steps that start together and run side by side. A frame ends when its
// steps have ended (or its main step has); a frame that overruns its time, or the player's death, stops the whole
// cutscene early and runs the forced-stop callback in place of the normal one.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
namespace ui {
class Image;
}
}  // namespace engine

namespace Game {
class MenuPanelManager;
class Player;
}  // namespace Game

namespace Game::GlobalComponent {

class CutsceneManager;

/// One step of a frame. A step ends itself with EndScene(true); the manager ends steps with EndScene(false).
class Cutscene : public engine::Component {
public:
    std::string Name;
    bool IsMainAction = false;
    bool IsPlaying = false;
    engine::Ref<CutsceneManager> mainManager;

    virtual void Init(CutsceneManager& manager) { mainManager = manager; }
    virtual void StartScene() { IsPlaying = true; }
    virtual void EndScene(bool isCheck);
};

class CutsceneManager : public engine::Component {
public:
    using Callback = std::function<void()>;
    struct Frame {
        std::string Name;
        std::vector<engine::Ref<Cutscene>> Scenes;
        float Time = 10;             ///< s the frame may run before the cutscene is stopped
        bool EndMainAction = false;  ///< the frame ends as soon as its main step ends
    };

    std::vector<Frame> Scenes;

    void Init(Callback cb, Callback forcedCallback);
    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }
    Game::Player* CurrentPlayer() const { return player.TryGet(); }
    /// Whether the frame after the current one holds a step of that kind.
    template <class T>
    bool NextFrameHas() const {
        if (sceneIndex + 1 >= static_cast<int>(Scenes.size())) return false;
        for (const auto& step : Scenes[static_cast<size_t>(sceneIndex) + 1].Scenes)
            if (dynamic_cast<T*>(step.TryGet())) return true;
        return false;
    }

    void CheckFrame(Cutscene& scene);
    void StartMove();
    void StopFrame();
    void StopScene();
    void StopAllFrame();

protected:
    void FrameStep() override;
    void OnDestroy() override { StopListening(); }

private:
    void OnPlayerDied(double) { StopAllFrame(); }
    void StopListening();
    Frame* Current();

    Callback callback, fCallback;
    int sceneIndex = 0;
    bool init = false;
    engine::Ref<Game::Player> player;
    bool listening = false;
    float timer = 0;  ///< s left for the current frame
};

/// The screen a cutscene plays on: it takes the place of the game's panel while a cutscene runs.
class CutscenePanel : public engine::Component {
public:
    static engine::Ref<CutscenePanel> Instance;

    engine::Ref<engine::Animator> CutsceneAnimator;
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<MenuPanelManager> MenuManager;
    engine::Ref<engine::ui::Image> Image;  ///< the full-screen image the fades colour

    void Open();
    void Close();

protected:
    void OnCreate() override { Instance = *this; }
};

}  // namespace Game::GlobalComponent
