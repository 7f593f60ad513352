#pragma once
// Arcade machines in the city: walking into one hides the main game and shows a self-contained mini-game in its
// place; the mini-game's exit button brings the city back as it was.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace Game {

class ArcadeManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Dazavo_Object;  ///< the main game, hidden while a mini-game runs
    std::vector<engine::Ref<engine::SceneObject>> Flyer_Object;
    std::vector<engine::Ref<engine::SceneObject>> Runner_Object;
    std::vector<engine::Ref<engine::SceneObject>> HideOnExit_Object;
    std::vector<engine::Ref<engine::SceneObject>> ShowOnExit_Object;
    std::vector<engine::Ref<engine::SceneObject>> ambientSoundPoints;  ///< collected when a game starts

    static constexpr const char* kAmbientTag = "Ambiant";

    void FlyerGame() { StartGame(Flyer_Object); }
    void RunnerGame() { StartGame(Runner_Object); }
    void ExitGame();
    void ToggleActiveState();

private:
    void StartGame(const std::vector<engine::Ref<engine::SceneObject>>& game);
    bool m_collected = false;
};

/// On a machine's trigger volume: the hero walking in starts its game once per entry.
class ArcadeDetect : public engine::Component {
public:
    enum class Gametype { Tap_Flyer = 0, Side_Runner = 1 };
    Gametype GType = Gametype::Side_Runner;
    engine::Ref<ArcadeManager> arcadeManager;
    bool check = false;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Game
