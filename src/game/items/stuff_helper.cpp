/*
 * Turns a slot into the renderer or the placeholder that one particular body has for it. The slots
 * are split between the two lookups: clothing slots have renderers, accessory slots have
 * placeholders, and no slot has both. Null means either that the slot belongs to neither lookup's
 * group or that this body has nothing assigned there, so callers must test the result.
 */
#include "game/items/stuff_helper.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Game {

using Items::SkinSlot;

engine::SkinnedMeshRenderer* SlotRenderer::GetRenderer(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Head:
            return HeadRenderer.TryGet();
        case SkinSlot::Face:
            return FaceRenderer.TryGet();
        case SkinSlot::Body:
            return BodyRenderer.TryGet();
        case SkinSlot::Arms:
            return ArmsRenderer.TryGet();
        case SkinSlot::Forearms:
            return ForearmsRenderer.TryGet();
        case SkinSlot::Hands:
            return HandsRenderer.TryGet();
        case SkinSlot::Thighs:
            return ThighsRenderer.TryGet();
        case SkinSlot::Shins:
            return ShinsRenderer.TryGet();
        case SkinSlot::Foots:
            return FootsRenderer.TryGet();
        case SkinSlot::ExternalBody:
            return ExternalBodyRenderer.TryGet();
        case SkinSlot::ExternalFoots:
            return ExternalFootsRenderer.TryGet();
        default:
            // The dressing code skips a null renderer, so clothes covering such a slot have
            // nothing to show or hide there.
            return nullptr;
    }
}

engine::SceneObject* StuffHelper::GetPlaceholder(SkinSlot slot) const {
    // A new accessory slot needs a case here and an entry in the dressing code's slot list;
    // without the case it quietly gets null.
    switch (slot) {
        case SkinSlot::Hat:
            return HatPlaceholder.TryGet();
        case SkinSlot::Glass:
            return GlassPlaceholder.TryGet();
        case SkinSlot::Mask:
            return MaskPlaceholder.TryGet();
        case SkinSlot::LeftBracelet:
            return LeftBraceletPlaceholder.TryGet();
        case SkinSlot::RightBracelet:
            return RightBraceletPlaceholder.TryGet();
        case SkinSlot::LeftHuckle:
            return LeftHucklePlaceholder.TryGet();
        case SkinSlot::RightHuckle:
            return RightHucklePlaceholder.TryGet();
        case SkinSlot::LeftPalm:
            return LeftPalmPlaceholder.TryGet();
        case SkinSlot::RightPalm:
            return RightPalmPlaceholder.TryGet();
        case SkinSlot::LeftToe:
            return LeftToePlaceholder.TryGet();
        case SkinSlot::RightToe:
            return RightToePlaceholder.TryGet();
        default:
            return nullptr;
    }
}

}  // namespace Game
