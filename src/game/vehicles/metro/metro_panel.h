#pragma once
// The metro map: the game waits on it while the hero picks a station; the chosen station's icon pulses.
#include "engine/math/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Game {

class MenuPanelManager;
class Metro;
class MetroManager;
class Player;

class MetroPanel : public engine::Component {
public:
    struct AnimationSetup {
        float Scale = 2;
        engine::Vec4 StartColor{0, 1, 0, 1};
        engine::Vec4 EndColor{1, 1, 1, 1};
        float timePerFrame = 2;  ///< s of one pulse
    };
    static constexpr float ColorPull = 8;  ///< share of the way per second toward the pulse's colour
    static constexpr float ScalePull = 2;  ///< share of the way per second toward the pulse's scale

    static engine::Ref<MetroPanel> Instance;

    engine::Sprite MenuMapSprite, MetroMapSprite;
    float NormalScale = 20;
    engine::Ref<engine::Animator> MetroPaneleAnimator;
    engine::Ref<MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

    void Open();
    void CheckSelected();
    Metro* AnimatedMetro() const { return animatedMetro.TryGet(); }

protected:
    void OnCreate() override { Instance = *this; }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void FrameStep() override;

private:
    MetroManager* metroManager();
    void Pulse(Metro& destination);

    engine::Ref<MetroManager> manager;
    engine::Ref<Metro> animatedMetro;
    float timer = 0;
    engine::Ref<Game::Player> player;
};

}  // namespace Game
