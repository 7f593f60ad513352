/*
 * Connects a player body to the scene and exchanges its models. Camera, minimap and upgrade panels
 * are pointed at the body first, then the HUD widgets held by the default player are lent to it
 * and its buttons shown or hidden. Each step works from a PlayerSetuperHelper, whose empty
 * references are looked up on its owner and stored for later calls. The two model functions put a
 * new instance in the old one's place and pass it on to the components that refer to it.
 */
#include "game/player/player_setuper.h"
#include "game/vehicles/robot/transformer.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/combat/super_kick.h"
#include "game/combat/weapon_controller.h"
#include "game/hud/mini_map.h"
#include "game/hud/small_widgets.h"
#include "game/hud/ui_game.h"
#include "game/input/control_panels.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/upgrade_manager.h"

namespace Game {

// SetUpUI changes buttons on these panels only. A type that a setup lists for transformation but
// that is absent here stays untouched.
const std::vector<ControlsType> PlayerSetuper::allControlsPanels{
    ControlsType::Moto, ControlsType::Car, ControlsType::Copter, ControlsType::Mech, ControlsType::Tank};

namespace {

// Paths from a model's root to its hand bones. Old and new model must both follow them, or
// SwitchModel leaves the placeholders where they are.
constexpr const char* kRightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
constexpr const char* kLeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

/// The object the HUD paths start from: the given one, else the root above the game HUD.
engine::SceneObject* UiRoot(engine::SceneObject* UIGO) {
    if (UIGO) return UIGO;
    auto* game = UI::UIGame::Instance();
    // Without a HUD the result is null, which Show and SetUpManagers accept.
    if (!game) return nullptr;
    engine::SceneObject* o = &game->Owner();
    while (o->Parent()) o = o->Parent();
    return o;
}

// A null root or a path that leads nowhere is passed over silently, so a HUD may lack some of the
// buttons.
void Show(engine::SceneObject* root, const std::string& path, bool on) {
    if (auto* o = root ? root->Find(path) : nullptr) o->SetActive(on);
}

/// A body casts its shadow and takes none of its own.
void UseBodyShadows(engine::SceneObject& model) {
    for (auto* skin : model.GetAllInChildren<engine::SkinnedMeshRenderer>(true)) {
        skin->CastShadows = true;
        skin->ReceiveShadows = false;
    }
}

// Writes what it finds into the passed reference, so the setup is completed as a side effect and
// the next call skips the search. The result is null when the owner has no such part.
template <class T>
T* PartOf(engine::Ref<T>& part, engine::SceneObject& owner) {
    if (!part) part = owner.Get<T>();
    return part.TryGet();
}

// Reads PlayerScript without looking it up, so PartOf must have filled that reference before.
SuperKick* KickUnder(PlayerSetuperHelper& setup) {
    auto* player = setup.PlayerScript.TryGet();
    return player ? player->Owner().GetInChildren<SuperKick>(true) : nullptr;
}

}  // namespace

void PlayerSetuper::SetUpManagers(PlayerSetuperHelper& setup, engine::SceneObject* UIGO) {
    auto* player = PartOf(setup.PlayerScript, setup.Owner());
    if (!player) return;
    CameraRequests::SetCameraTarget(player->Owner());
    if (MiniMap::HasInstance()) MiniMap::Instance()->SetTarget(&player->Owner());
    engine::SceneObject* ui = UiRoot(UIGO);
    auto* helper = ui ? ui->Get<UISetUpHelper>() : nullptr;
    // Needs a UISetUpHelper on the UI root itself. Without one the upgrade panels stay as they
    // are, while camera and minimap have already been set.
    if (auto* upgrades = helper ? UpgradeManager::Instance() : nullptr) upgrades->Panels = helper->Panels;
}

// Both players must be found, or no widget is touched. When the default hero returns, setup and
// default are the same, so the copying blocks are skipped and only the visibility steps take
// effect.
void PlayerSetuper::SetUpUI(PlayerSetuperHelper& setup, PlayerSetuperHelper& defaultHelper, engine::SceneObject* UIGO) {
    auto* player = PartOf(setup.PlayerScript, setup.Owner());
    auto* original = PartOf(defaultHelper.PlayerScript, defaultHelper.Owner());
    if (!player || !original) return;

    auto* weapons = PartOf(setup.WeaponController, setup.Owner());
    auto* defaultWeapons = PartOf(defaultHelper.WeaponController, defaultHelper.Owner());
    if (weapons && defaultWeapons && weapons != defaultWeapons) {
        weapons->AmmoText = defaultWeapons->AmmoText;
        weapons->WeaponImage = defaultWeapons->WeaponImage;
    }
    auto* kick = KickUnder(setup);
    auto* defaultKick = KickUnder(defaultHelper);
    if (kick && defaultKick && kick != defaultKick) kick->SuperKickButton = defaultKick->SuperKickButton;

    auto* controller = PartOf(setup.AnimationController, setup.Owner());
    auto* defaultController = PartOf(defaultHelper.AnimationController, defaultHelper.Owner());
    if (controller && defaultController) {
        // Borrowing comes before the two loops, because they act on the buttons the controller
        // holds by then. The loops also run for the default player: if a switched body without
        // Rope has hidden the shared buttons, his own setting must bring them back.
        if (controller != defaultController) {
            controller->sprintButton = defaultController->sprintButton;
            controller->shootRopeButtons = defaultController->shootRopeButtons;
            controller->flyInputs = defaultController->flyInputs;
        }
        for (auto& b : controller->shootRopeButtons)
            if (b) b->SetActive(setup.Rope);
        for (auto& b : controller->flyInputs)
            if (b) b->SetActive(setup.SuperFly);
    }
    // Both bodies write to the same health and stamina displays, so the HUD needs no second set.
    if (player != original) {
        player->Health.StatDisplay = original->Health.StatDisplay;
        player->stats.stamina.StatDisplay = original->stats.stamina.StatDisplay;
    }

    engine::SceneObject* ui = UiRoot(UIGO);
    // On foot, the transformation and the get-in button exclude each other; one of them is
    // switched on and the other off.
    const bool transforming = setup.Transforming();
    const std::string onFoot = CharacterControls;
    Show(ui, onFoot + GroundTransformation, transforming);
    Show(ui, onFoot + GroundGetIn, !transforming);
    auto* sets = UI::ControlsPanelManager::Instance();
    for (ControlsType type : allControlsPanels) {
        engine::SceneObject* set = sets ? sets->GetControlPanel(type) : nullptr;
        if (!set) continue;
        // For a transforming player who lists only Car, the car panel shows Transformation, the
        // other four do not, and GetOutButton is hidden on all five. For any other player
        // GetOutButton shows on all five and Transformation on none.
        const auto& listed = setup.TransformationControlsPanels;
        const bool here = std::find(listed.begin(), listed.end(), type) != listed.end();
        Show(set, "Transformation", transforming && here);
        Show(set, "GetOutButton", !transforming);
    }
}

// Returns the new model, or null for an empty template, in which case nothing changes. The old
// model is not destroyed here, unlike in SwitchTransformationModel, so removing it is left to the
// caller.
engine::SceneObject* PlayerSetuper::SwitchModel(PlayerSetuperHelper& setup, const engine::Template& newModelPrefab,
                                                engine::SceneObject& oldModelInstance) {
    if (!newModelPrefab) return nullptr;
    engine::SceneObject* right = oldModelInstance.Find(kRightHand);
    engine::SceneObject* left = oldModelInstance.Find(kLeftHand);
    auto& made = engine::Instantiate(newModelPrefab, oldModelInstance.Parent(), oldModelInstance.Position(),
                                     oldModelInstance.Rotation());
    // Moves the existing placeholder instead of copying it, so whatever hangs on it or refers to
    // it stays valid. Its local pose is read before the change of parent and written back after
    // it, which gives it the same grip in the new hand. If the placeholder or the new hand is
    // missing, it stays on the old model.
    auto carry = [&](engine::SceneObject* from, const char* hand, const char* name) {
        engine::SceneObject* placeholder = from ? from->Find(name) : nullptr;
        engine::SceneObject* to = made.Find(hand);
        if (!placeholder || !to) return;
        const engine::Vec3 at = placeholder->LocalPosition();
        const engine::Quat turn = placeholder->LocalRotation();
        placeholder->SetParent(to);
        placeholder->SetLocalPose(at, turn);
    };
    carry(right, kRightHand, "WeaponsPlaceholder");
    carry(right, kRightHand, "HookPlaceholder");
    carry(left, kLeftHand, "LeftWeaponsPlaceholder");
    UseBodyShadows(made);
    if (auto* controller = PartOf(setup.AnimationController, setup.Owner())) controller->characterModel = made;
    // Comes after the new model is in place, because a rebind connects the animator to the bones
    // that exist at that moment.
    if (auto* animator = setup.Owner().Get<engine::Animator>()) animator->Rebind();
    if (auto* robot = setup.Owner().Get<Vehicle::Transformer>()) robot->robotModel = made;
    return &made;
}

// An empty template returns null and keeps the old model.
engine::SceneObject* PlayerSetuper::SwitchTransformationModel(PlayerSetuperHelper& setup,
                                                              const engine::Template& NewTransformationModel,
                                                              engine::SceneObject& OldTransformationModel) {
    if (!NewTransformationModel) return nullptr;
    auto& made = engine::Instantiate(NewTransformationModel, OldTransformationModel.Parent(),
                                     OldTransformationModel.Position(), OldTransformationModel.Rotation());
    UseBodyShadows(made);
    // The new model starts hidden, before the Transformer receives it.
    made.SetActive(false);
    if (auto* robot = setup.Owner().Get<Vehicle::Transformer>()) robot->UseTransformationModel(made);
    // The old model goes last: its parent and pose were needed for the new one, and the
    // Transformer has been given the replacement by now.
    engine::Engine::Current().Destroy(OldTransformationModel);
    return &made;
}

}  // namespace Game
