#pragma once
// The shop's preview room: while the shop is open its camera draws over the game's, a dummy in the player's outfit
// tries on the chosen item or holds it, and the camera glides between the room's stations.
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/items/loadout.h"
#include "game/player/arm_ik.h"
#include "game/shop/preview_variables.h"

namespace engine {
class Camera;
namespace ui {
class Image;
}
}  // namespace engine

namespace Game {

class PreviewStuffHelper;

namespace Items {
class GameItem;
class GameItemSkin;
}  // namespace Items

/// Turns the room's stands: a horizontal drag flicks them, then they slow back to a gentle spin.
class PreviewRotator : public engine::Component {
public:
    static constexpr float FlickDegreesPerUnit = -300;  ///< degrees per frame for a full axis deflection
    static constexpr float SlowDownStep = 0.01f;        ///< of the way back to normal speed per frame
    static constexpr const char* AxisName = "Horizontal";

    std::vector<engine::Ref<engine::SceneObject>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;  ///< degrees per frame
    float drug = 0;
    float startRotationSpeed = 0;
    float rotationSpeed = 1;  ///< degrees per frame
    float x = 0;
    std::vector<engine::Quat> defaultRotations;

    void ResetRotators();
    /// One frame's turn for an axis value (the frame step runs it with the named axis).
    void Turn(float horizontal);

protected:
    void OnStart() override;
    void FrameStep() override;
};

/// The dummy's left hand on a two-handed preview gun: always on while a gun model asks for it.
class PreviewIKHandler : public LeftHandIK, public engine::IKHandler {
public:
    engine::Ref<engine::Animator> anim;

    void TurnIKOff() { DoIKAnimation = false; }
    void TurnIKOn() { DoIKAnimation = true; }
    void OnAnimatorIK(engine::Animator& animator, int layer) override;

protected:
    void OnStart() override;
};

}  // namespace Game

namespace Game::Shop {

class ShopItem;

struct CamPositionToTransform {
    PreviewCameraPositions CamPosition = PreviewCameraPositions::Counter;
    engine::Ref<engine::SceneObject> CamTransform;
};
struct DummyPositionToTransform {
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::None;
    engine::Ref<engine::SceneObject> DummyTransform;
};
struct ItemPositionToTransform {
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    engine::Ref<engine::SceneObject> ItemTransform;
};

class PreviewManager : public engine::Component {
public:
    static constexpr float ArrivedDistance = 0.01f;  ///< m
    static constexpr float ArrivedAngle = 1;         ///< degrees
    static constexpr float FadedAlpha = 0.05f;
    static constexpr float OpaqueAlpha = 0.95f;
    static constexpr float OpenDepth = 2;     ///< over the game camera
    static constexpr float ClosedDepth = -2;  ///< under it

    PrevewAnimationController::PreviewAnimType currentPreviewAnim = PrevewAnimationController::PreviewAnimType::Idle;
    engine::Ref<engine::SceneObject> ShopObject;
    engine::Ref<engine::SceneObject> PreviewDummy;
    engine::Ref<engine::Camera> PreviewCamera;
    float CameraLerpMult = 4;       ///< fraction of the way per second of physics step
    int FadeOutSpeedMultipler = 6;  ///< backdrop alpha change per second of physics step
    bool UseFadeOut = true;
    std::vector<CamPositionToTransform> CamPositionsToTransforms;
    std::vector<DummyPositionToTransform> DummyPositionsToTransforms;
    std::vector<ItemPositionToTransform> ItemPositionsToTransforms;
    engine::Ref<PrevewAnimationController> animController;
    engine::Ref<PreviewStuffHelper> previewHelper;
    engine::Ref<PreviewRotator> rotator;
    engine::Ref<engine::SceneObject> currentPreviewObject;
    engine::Ref<engine::SceneObject> cameraTargetTransform;
    float currentAddCameraDistance = 0;
    bool needToMove = false;
    std::optional<Loadout> PreviewLoadout;
    bool faded = false;
    engine::Ref<engine::ui::Image> background;

    /// The registered manager, else the one in the loaded scenes; null while the room is not loaded.
    static PreviewManager* Instance();

    void Init();
    /// showOrigin: the hero's own outfit at the item's station, without the item.
    void ShowItem(const ShopItem& entry, bool showOrigin);
    void OnShopOpening();
    void OnShopClosed();
    void ResetRotators();

    void MoveDummyTo(PreviewDummyPositions position, const engine::Vec3& offset);
    void MoveCameraTo(PreviewCameraPositions position, float extraDistance);
    void SetNewItem(Items::GameItem& item);
    void SetNewWeapon(Items::GameItem& item);
    void SetNewClothes(Items::GameItem& item);
    void SetNewAccessory(Items::GameItem& item);
    void SetNewAbility(Items::GameItem& item);
    void ShowDefaultPreview(const Items::GameItem& item);
    void AnimateDummy(const Items::GameItem& item);
    void ResetPreviewLoadout();
    engine::SceneObject* GetTransform(PreviewCameraPositions position) const;
    engine::SceneObject* GetTransform(PreviewDummyPositions position) const;
    engine::SceneObject* GetTransform(PreviewItemPositions position) const;
    void ControllBackgroundAlpha(float target, bool immediately);
    void MoveCamera();
    void ControllFadeOut();

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override;
    void FrameStep() override;

private:
    void TryOn(const Items::GameItemSkin& item);
};

}  // namespace Game::Shop
