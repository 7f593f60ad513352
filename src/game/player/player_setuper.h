#pragma once
// What a player template is made of and how a player object is wired to the HUD, the camera and the minimap when
// it becomes the current player.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/camera/camera_mode.h"
#include "game/input/input_types.h"

namespace Game {

class AnimationController;
class Player;
class PlayerInitializer;
class WeaponController;

/// The description of one player template: its parts, camera, abilities and the control sets it transforms in.
class PlayerSetuperHelper : public engine::Component {
public:
    engine::Ref<Game::Player> PlayerScript;
    engine::Ref<Game::WeaponController> WeaponController;
    engine::Ref<Game::AnimationController> AnimationController;
    engine::Ref<PlayerInitializer> Initializer;
    Character::Modes::Type CameraModeType = Character::Modes::Type::ThirdPerson;  ///< its start-up camera mode
    std::string CollisionConfigName = "Default";                                  ///< its camera collision set
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    /// Control sets that show a transformation button; empty for a player that cannot transform.
    std::vector<ControlsType> TransformationControlsPanels;

    bool Transforming() const { return !TransformationControlsPanels.empty(); }
};

class PlayerSetuper {
public:
    static constexpr const char* CharacterControls = "Canvas/Game/Controls/Character/";
    static constexpr const char* GroundTransformation = "OnGroundControls/Transformation";
    static constexpr const char* GroundGetIn = "OnGroundControls/GetInButton";
    /// The vehicle control sets whose transformation and get-out buttons follow the player.
    static const std::vector<ControlsType> allControlsPanels;

    /// Camera, minimap and upgrade panels follow the player. Without a UI object, the game HUD's is used.
    static void SetUpManagers(PlayerSetuperHelper& setup, engine::SceneObject* UIGO = nullptr);
    /// The new player's parts take over the HUD references held by the default player's.
    static void SetUpUI(PlayerSetuperHelper& setup, PlayerSetuperHelper& defaultHelper,
                        engine::SceneObject* UIGO = nullptr);
    /// A new body model in place of the old one, the hand placeholders moved over; returns it.
    static engine::SceneObject* SwitchModel(PlayerSetuperHelper& setup, const engine::Template& newModelPrefab,
                                            engine::SceneObject& oldModelInstance);
    /// The robot's transformation model replaced by a new one in its place, hidden until a transformation shows it.
    static engine::SceneObject* SwitchTransformationModel(PlayerSetuperHelper& setup,
                                                          const engine::Template& NewTransformationModel,
                                                          engine::SceneObject& OldTransformationModel);
};

}  // namespace Game
