#pragma once
// A cutscene: frames played in order, each a set of steps that start together; a frame ends when its steps have
// (or its main step has), the last one ends the cutscene with its callback. A frame that runs too long, or the
// player's death, stops it early with the forced callback.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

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

/// One step of a frame.
class Cutscene : public engine::Component {
public:
    std::string Name;
    bool IsMainAction = false;
    bool IsPlaying = false;

    virtual void Init(CutsceneManager& manager) { mainManager = manager; }
    virtual void StartScene() { IsPlaying = true; }
    /// `isCheck`: the step ended itself, so its frame may be over.
    virtual void EndScene(bool isCheck);

protected:
    engine::Ref<CutsceneManager> mainManager;
};

class CutsceneManager : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float DefaultFrameTime = 10;  ///< s a frame may run

    struct Frame {
        std::string Name;
        std::vector<engine::Ref<Cutscene>> Scenes;
        float Time = DefaultFrameTime;
        bool EndMainAction = false;  ///< the frame ends with its main step
    };

    std::vector<Frame> Scenes;

    void Init(Callback cb, Callback forcedCallback);
    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }
    Player* CurrentPlayer() const { return player.TryGet(); }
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
    void OnDestroy() override;

private:
    void ListenToDeath(bool on);
    void OnPlayerDied(double deathTime);

    Callback callback;
    Callback fCallback;
    int sceneIndex = 0;
    bool init = false;
    bool listening = false;
    engine::Ref<Player> player;
    float timer = 0;  ///< s left for the current frame
};

/// The full-screen panel shown while a cutscene runs.
class CutscenePanel : public engine::Component {
public:
    engine::Ref<engine::Animator> CutsceneAnimator;
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<MenuPanelManager> MenuManager;
    engine::Ref<engine::ui::Image> Image;  ///< what the panel steps colour

    static CutscenePanel* Instance();
    void Open();
    void Close();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Game::GlobalComponent
