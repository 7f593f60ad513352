#pragma once
// A dressable body: its clothing renderers by slot, the bones accessories hang on, and what it wears by default.
// The hero, his ragdoll and the shop's dummy each carry one, so one dressing routine serves all three.
#include <vector>

#include "engine/scene/component.h"
#include "game/items/items_types.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Game {

namespace Items {
class GameItemClothes;
}

/// The skinned renderers of the body slots Head to ExternalFoots.
struct SlotRenderer {
    engine::Ref<engine::SkinnedMeshRenderer> HeadRenderer, FaceRenderer, BodyRenderer, ArmsRenderer, ForearmsRenderer,
        HandsRenderer, ThighsRenderer, ShinsRenderer, FootsRenderer, ExternalBodyRenderer, ExternalFootsRenderer;

    /// None for ExternalForearms and the accessory slots.
    engine::SkinnedMeshRenderer* GetRenderer(Items::SkinSlot slot) const;
};

class StuffHelper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> HatPlaceholder, GlassPlaceholder, MaskPlaceholder, LeftBraceletPlaceholder,
        RightBraceletPlaceholder, LeftHucklePlaceholder, RightHucklePlaceholder, LeftPalmPlaceholder,
        RightPalmPlaceholder, LeftToePlaceholder, RightToePlaceholder;
    SlotRenderer SlotRenderers;
    std::vector<engine::Ref<Items::GameItemClothes>> DefaultClotheses;
    /// The arm bones, for placing the hands on handlebars.
    engine::Ref<engine::SceneObject> LeftUpperArm, LeftForeArm, RightUpperArm, RightForeArm, LeftHand, RightHand;

    /// The placeholder of an accessory slot (Hat to RightToe); none for any other slot.
    engine::SceneObject* GetPlaceholder(Items::SkinSlot slot) const;
};

/// The shop dummy's body: also holds the point in its hand where a weapon model is shown.
class PreviewStuffHelper : public StuffHelper {
public:
    engine::Ref<engine::SceneObject> PreviewWeaponPlaceholder;
};

}  // namespace Game
