/*
 * Shows a shop item on a dummy or as a model of its own, seen by a separate camera. ShowItem picks
 * the stations, removes the previous model, brings the preview loadout back to the worn clothes
 * and puts the item into it, then dresses and poses the dummy. FrameStep glides the camera to its
 * station and fades the backdrop by the same needToMove flag. Init has to run first: it finds the
 * dummy's helpers and subscribes to the shop's opening and closing. Separate components turn the
 * stands and place the dummy's left hand.
 */
#include "game/shop/preview_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/virtual_input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/camera/camera_manager.h"
#include "game/items/item_kinds.h"
#include "game/items/player_store_profile.h"
#include "game/items/stuff_helper.h"
#include "game/items/stuff_manager.h"
#include "game/shop/shop_elements.h"
#include "game/shop/shop_manager.h"

namespace Game {

// ---------------------------------------------------------------- stands

void PreviewRotator::OnStart() {
    // Cleared so that a second start does not append; an empty reference still gets an entry,
    // which keeps both lists in step by index.
    defaultRotations.clear();
    for (auto& t : RotatableTransforms) defaultRotations.push_back(t ? t->LocalRotation() : engine::Quat{1, 0, 0, 0});
}

void PreviewRotator::FrameStep() {
    const auto* axis = engine::input::VirtualInput::FindAxis(AxisName);
    Turn(axis ? axis->Value() : 0.0f);
}

void PreviewRotator::Turn(float horizontal) {
    drug = -horizontal;
    if (horizontal != 0) {
        x = 0;
        startRotationSpeed = rotationSpeed = horizontal * FlickDegreesPerUnit;
    } else if (rotationSpeed != normalRotationSpeed) {
        x += SlowDownStep;
        // After a flick the speed eases from the flick's to the normal one: from 10 towards 2, a
        // quarter of the way gives 10 + (2 - 10) * 0.25 = 8.
        rotationSpeed = startRotationSpeed + (normalRotationSpeed - startRotationSpeed) * engine::Clamp(x, 0.0f, 1.0f);
    }
    for (auto& t : RotatableTransforms)
        if (t) t->SetLocalRotation(t->LocalRotation() * engine::AngleAxis(rotationSpeed, engine::Axis::Up));
}

void PreviewRotator::ResetRotators() {
    rotationSpeed = normalRotationSpeed;
    // Before OnStart has run the list of defaults is empty, so only the speed is reset.
    for (size_t i = 0; i < RotatableTransforms.size() && i < defaultRotations.size(); ++i)
        if (auto* t = RotatableTransforms[i].TryGet()) t->SetLocalRotation(defaultRotations[i]);
}

// ---------------------------------------------------------------- left hand

void PreviewIKHandler::OnStart() {
    anim = Owner().Get<engine::Animator>();
    if (auto* a = anim.TryGet()) a->SetIKHandler(engine::Ref<engine::IKHandler>(this));
}

void PreviewIKHandler::OnAnimatorIK(engine::Animator& animator, int) {
    if (DoIKAnimation) ApplyLeftHand(animator);
}

}  // namespace Game

namespace Game::Shop {

using Items::GameItem;
using Items::StuffManager;

namespace {

engine::Ref<PreviewManager> g_instance;

// Skin entries that a new preview loadout starts with, each set to 0 for nothing worn.
constexpr const char* kSkinKeys[] = {"HeadID",         "FaceID",
                                     "BodyID",         "ArmsID",
                                     "ForearmsID",     "HandsID",
                                     "UpperLegsID",    "LowerLegsID",
                                     "FootsID",        "HatID",
                                     "GlassID",        "MaskID",
                                     "LeftBraceletID", "RightBraceletID",
                                     "LeftHuckleID",   "RightHuckleID",
                                     "LeftPalmID",     "RightPalmID",
                                     "LeftToeID",      "RightToeID",
                                     "ExternalBodyID", "ExternalForearmsID",
                                     "ExternalFootsID"};
constexpr const char* kWeaponKeys[] = {"MeleeWeaponID", "AdditionalWeaponID", "MainWeaponID",
                                       "HeavyWeaponID", "UniversalWeaponID",  "SpecialWeaponID"};

/// The copy sits on its station as authored: no local turn.
engine::SceneObject& PlaceCopy(const engine::Template& model, engine::SceneObject* parent, const engine::Vec3& at) {
    engine::SceneObject& copy = engine::Instantiate(model, parent);
    copy.SetLocalPose(at, engine::Quat{1, 0, 0, 0});
    return copy;
}

engine::SceneObject* NoStation() {
    // The message says that no transform is set for the chosen position; returning null here lets
    // the lookups below end in one statement.
    engine::Log::Error("Для выбранной позиции не задан соответствующий трансформ!");
    return nullptr;
}

void SetGameCamera(bool on) {
    if (auto* cameras = Character::CameraManager::Instance()) cameras->SetCameraStatus(on);
}

}  // namespace

PreviewManager* PreviewManager::Instance() {
    auto* engine = engine::Engine::TryCurrent();
    if (!g_instance && engine) g_instance = engine->FindObjectOfType<PreviewManager>(true);
    return g_instance.TryGet();
}

void PreviewManager::Init() {
    g_instance = this;
    if (auto* dummy = PreviewDummy.TryGet()) {
        animController = dummy->Get<PrevewAnimationController>();
        previewHelper = dummy->Get<PreviewStuffHelper>();
    }
    rotator = Owner().Get<PreviewRotator>();
    ResetPreviewLoadout();
    // Without a shop there are no events and no backdrop, and the fade then does nothing.
    if (auto* shop = ShopManager::Instance()) {
        shop->ShopOpeningEvent.Add(*this, &PreviewManager::OnShopOpening);
        shop->ShopCloseningEvent.Add(*this, &PreviewManager::OnShopClosed);
        background = shop->Links.Background;
    }
    if (auto* content = ShopObject.TryGet()) content->SetActive(false);
}

void PreviewManager::OnDestroy() {
    if (auto* shop = ShopManager::Instance()) {
        shop->ShopOpeningEvent.Remove(*this, &PreviewManager::OnShopOpening);
        shop->ShopCloseningEvent.Remove(*this, &PreviewManager::OnShopClosed);
    }
    if (g_instance == this) g_instance = nullptr;
}

void PreviewManager::OnShopOpening() {
    if (auto* content = ShopObject.TryGet()) content->SetActive(true);
    if (auto* camera = PreviewCamera.TryGet()) camera->Depth = OpenDepth;
    SetGameCamera(false);
    ResetRotators();
}

void PreviewManager::OnShopClosed() {
    if (auto* content = ShopObject.TryGet()) content->SetActive(false);
    if (auto* camera = PreviewCamera.TryGet()) camera->Depth = ClosedDepth;
    SetGameCamera(true);
}

void PreviewManager::ResetRotators() {
    if (auto* r = rotator.TryGet()) r->ResetRotators();
}

// ---------------------------------------------------------------- showing an item

void PreviewManager::ShowItem(const ShopItem& entry, bool showOrigin) {
    // With showOrigin the item is not put on, so the dummy appears in the worn clothes while
    // stations and pose still follow the item.
    GameItem* item = entry.GameItem.TryGet();
    if (!item) return;
    const auto& v = item->PreviewVariables;
    MoveDummyTo(v.DummyPosition, v.PositionOffset);
    MoveCameraTo(v.CameraPosition, v.AdditionalCameraDistance);
    if (auto* shown = currentPreviewObject.TryGet()) engine::Engine::Current().Destroy(*shown);
    // Not every item brings a model: clothes leave this empty.
    currentPreviewObject = nullptr;
    // Has to come before SetNewItem, which writes into this loadout, and before the two updates,
    // which dress the dummy from the result.
    ResetPreviewLoadout();
    if (!showOrigin) SetNewItem(*item);
    StuffManager::UpdateAllAccesories(previewHelper.TryGet(), &*PreviewLoadout);
    StuffManager::UpdateClothes(previewHelper.TryGet(), &*PreviewLoadout);
    AnimateDummy(*item);
}

void PreviewManager::MoveDummyTo(PreviewDummyPositions position, const engine::Vec3& offset) {
    auto* dummy = PreviewDummy.TryGet();
    if (!dummy) return;
    dummy->SetParent(GetTransform(position), false);
    dummy->SetLocalPose(offset, engine::Quat{1, 0, 0, 0});
}

void PreviewManager::MoveCameraTo(PreviewCameraPositions position, float extraDistance) {
    engine::SceneObject* to = GetTransform(position);
    if (!to) return;
    // Showing another item at the same station and distance must not start the glide and fade
    // again.
    if (to == cameraTargetTransform.TryGet() && extraDistance == currentAddCameraDistance) return;
    cameraTargetTransform = to;
    currentAddCameraDistance = extraDistance;
    needToMove = true;
    faded = false;
}

void PreviewManager::SetNewItem(GameItem& item) {
    using Items::ItemsTypes;
    switch (item.Type) {
        case ItemsTypes::Weapon:
            SetNewWeapon(item);
            return;
        case ItemsTypes::Clothes:
            SetNewClothes(item);
            return;
        case ItemsTypes::Accessory:
            SetNewAccessory(item);
            return;
        case ItemsTypes::Ability:
            SetNewAbility(item);
            return;
        default:
            // The message says that the item cannot be shown because it has no preview model.
            // ShowDefaultPreview relies on this check.
            if (!item.PreviewVariables.PreviewModel) {
                engine::Log::Info("Невозможно отобразить предмет, т.к не задана превью модель!");
                return;
            }
            ShowDefaultPreview(item);
    }
}

void PreviewManager::SetNewWeapon(GameItem& item) {
    auto* weapon = dynamic_cast<Items::GameItemWeapon*>(&item);
    if (!weapon) {
        engine::Log::Warning("Trying to preview unknown item as weapon.");
        return;
    }
    auto* helper = previewHelper.TryGet();
    const auto& model = weapon->PreviewVariables.PreviewModel;
    if (!model || !helper) return;
    currentPreviewObject = &PlaceCopy(model, helper->PreviewWeaponPlaceholder.TryGet(), engine::Vec3{0});
}

void PreviewManager::TryOn(const Items::GameItemSkin& item) {
    // Frees every slot of each worn item that is in the way, not just the shared one. If the worn
    // item 7 fills slots A and B and item 9 needs only A, both go to 0 first and then A becomes 9,
    // so no half of item 7 stays on.
    for (Items::SkinSlot slot : item.OccupiedSlots) {
        auto* worn = dynamic_cast<Items::GameItemSkin*>(StuffManager::ItemInSkinSlot(slot));
        if (!worn) continue;
        for (Items::SkinSlot freed : worn->OccupiedSlots) PreviewLoadout->Skin.Set(Loadout::KeyFromSkinSlot(freed), 0);
    }
    // A second pass, because freeing a later slot in the same loop could wipe an ID just written.
    for (Items::SkinSlot slot : item.OccupiedSlots) PreviewLoadout->Skin.Set(Loadout::KeyFromSkinSlot(slot), item.ID);
}

void PreviewManager::SetNewClothes(GameItem& item) {
    auto* clothes = dynamic_cast<Items::GameItemClothes*>(&item);
    if (!clothes) {
        engine::Log::Warning("Trying to preview unknown item as skin.");
        return;
    }
    TryOn(*clothes);
}

void PreviewManager::SetNewAccessory(GameItem& item) {
    auto* accessory = dynamic_cast<Items::GameItemAccessory*>(&item);
    if (!accessory) {
        engine::Log::Warning("Trying to preview unknown item as accessory.");
        return;
    }
    TryOn(*accessory);
}

void PreviewManager::SetNewAbility(GameItem& item) {
    auto* ability = dynamic_cast<Items::GameItemAbility*>(&item);
    if (!ability) {
        engine::Log::Warning("Trying to preview unknown item as ability.");
        return;
    }
    for (auto& skin : ability->RelatedSkins) {
        Items::GameItemSkin* s = skin.TryGet();
        if (!s) continue;
        // Each setter casts to its own class and only warns on a mismatch, so the kind is tested
        // first.
        if (dynamic_cast<Items::GameItemAccessory*>(s))
            SetNewAccessory(*s);
        else
            SetNewClothes(*s);
    }
    // A model is optional for an ability, as its skins may be all there is to show.
    if (ability->PreviewVariables.PreviewModel) ShowDefaultPreview(*ability);
}

void PreviewManager::ShowDefaultPreview(const GameItem& item) {
    const auto& v = item.PreviewVariables;
    currentPreviewObject = &PlaceCopy(v.PreviewModel, GetTransform(v.ItemPosition), v.PositionOffset);
}

void PreviewManager::AnimateDummy(const GameItem& item) {
    const auto type = item.PreviewVariables.PreviewAnimation;
    if (auto* controller = animController.TryGet()) controller->SetPreviewAnimation(type);
    currentPreviewAnim = type;
}

void PreviewManager::ResetPreviewLoadout() {
    if (!PreviewLoadout) {
        Loadout fresh;
        fresh.Weapons = {};
        fresh.Skin = {};
        for (const char* key : kWeaponKeys) fresh.Weapons.Set(key, 0);
        for (const char* key : kSkinKeys) fresh.Skin.Set(key, 0);
        PreviewLoadout = std::move(fresh);
    }
    const auto& current = PlayerStoreProfile::CurrentLoadout;
    if (!current) return;
    // Copied entry by entry, so TryOn changes the preview and not the worn loadout; under the keys
    // the worn loadout holds, an earlier try-on is overwritten.
    for (const auto& [key, id] : current->Skin) PreviewLoadout->Skin.Set(key, id);
}

// ---------------------------------------------------------------- stations

engine::SceneObject* PreviewManager::GetTransform(PreviewCameraPositions position) const {
    // The first matching entry wins, and one with an empty transform gives null without the logged
    // error.
    for (const auto& r : CamPositionsToTransforms)
        if (r.CamPosition == position) return r.CamTransform.TryGet();
    return NoStation();
}

engine::SceneObject* PreviewManager::GetTransform(PreviewDummyPositions position) const {
    for (const auto& r : DummyPositionsToTransforms)
        if (r.DummyPosition == position) return r.DummyTransform.TryGet();
    return NoStation();
}

engine::SceneObject* PreviewManager::GetTransform(PreviewItemPositions position) const {
    for (const auto& r : ItemPositionsToTransforms)
        if (r.ItemPosition == position) return r.ItemTransform.TryGet();
    return NoStation();
}

// ---------------------------------------------------------------- camera and backdrop

void PreviewManager::FrameStep() {
    // The camera goes first, because the fade reads the needToMove it has just updated.
    if (needToMove) MoveCamera();
    if (UseFadeOut) ControllFadeOut();
}

void PreviewManager::MoveCamera() {
    auto* camera = PreviewCamera.TryGet();
    auto* station = cameraTargetTransform.TryGet();
    if (!camera || !station) {
        needToMove = false;
        return;
    }
    engine::SceneObject& view = camera->Owner();
    // Extra distance pulls the goal back along the view: station (0, 1, 5), forward (0, 0, 1) and
    // 2 extra give (0, 1, 3). The forward is the camera's present one, so the goal shifts while it
    // turns.
    const engine::Vec3 goal = station->Position() - view.Forward() * currentAddCameraDistance;
    const bool far = engine::Distance(goal, view.Position()) > ArrivedDistance;
    const bool turn = engine::Angle(view.Rotation(), station->Rotation()) > ArrivedAngle;
    // The fixed step although this runs per frame: the glide's speed follows the frame rate, as tuned.
    const float t = engine::Clamp(engine::Time::FixedDeltaTime() * CameraLerpMult, 0.0f, 1.0f);
    // Each step covers a share of what is left, 10 units at t = 0.1 becoming 9, so the glide slows
    // down and the thresholds above are what ends it.
    if (far) view.SetPosition(engine::Lerp(view.Position(), goal, t));
    if (turn) view.SetRotation(engine::Slerp(view.Rotation(), station->Rotation(), t));
    // Measured before the step, so the flag falls on the frame after the arrival.
    needToMove = far || turn;
}

void PreviewManager::ControllFadeOut() {
    auto* image = background.TryGet();
    if (!image) return;
    // While the camera moves the backdrop first grows opaque; once OpaqueAlpha is reached faded is
    // set and it clears again. needToMove keeps faded set for the rest of the glide, so the cover
    // does not come back before a new move. If the camera arrives early, clearing starts at once.
    if (!needToMove || faded) {
        ControllBackgroundAlpha(0, false);
        faded = image->Color.w >= FadedAlpha || needToMove;
    } else {
        ControllBackgroundAlpha(1, false);
        faded = image->Color.w >= OpaqueAlpha;
    }
}

void PreviewManager::ControllBackgroundAlpha(float target, bool immediately) {
    auto* image = background.TryGet();
    if (!image) return;
    float alpha = target;
    if (!immediately) {
        const float step = engine::Clamp(engine::Time::FixedDeltaTime() * FadeOutSpeedMultipler, 0.0f, 1.0f);
        // From alpha 0.5 towards 1 with a step of 0.2 the result is 0.6; the clamp keeps a step
        // from overshooting the target.
        alpha = image->Color.w + (target - image->Color.w) * step;
    }
    image->Color.w = alpha;
}

}  // namespace Game::Shop
