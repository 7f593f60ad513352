#pragma once
// A slot button of the in-game weapon choice panel: the weapon in that slot of the current player's holder, an
// empty slot's mark, or the lock of a slot still to be bought, which then offers the purchase.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Image;
struct Sprite;
}  // namespace ui
}  // namespace engine

namespace Game {
struct WeaponSlot;
}

namespace Game::Weapons {

class UIWeaponHelper : public engine::Component {
public:
    int RelatedSlotIndex = 0;
    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::ui::Image> ButtonIcon;
    engine::Ref<engine::ui::Image> WeaponIcon;
    std::shared_ptr<engine::ui::Sprite> EmptySlotIcon;
    engine::Ref<engine::SceneObject> WaterMark;

    /// The slot at RelatedSlotIndex of the current player's weapons; none without them.
    WeaponSlot* RelatedSlot() const;
    /// The slot has an unlock item that is not bought yet.
    bool SlotIsLocked() const;
    void UpdateImage();
    /// Bound to the button.
    void OnClick();

protected:
    void OnStart() override;
    void OnEnable() override { UpdateImage(); }
};

}  // namespace Game::Weapons
