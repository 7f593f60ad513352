#pragma once
// The slot dialogs over the shop: pick the weapon slot a gun goes into (a locked one can be bought there), the
// super-power slot a power goes into, or see what each body slot wears. Their slot buttons are the helpers below.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/items/game_item.h"

namespace engine::ui {
struct Sprite;
}

namespace Game {

struct WeaponSlot;
class ShopDialogPanel;

/// One slot button of a dialog.
class DialogSlotHelper : public engine::Component {
public:
    engine::Ref<ShopDialogPanel> DialogPanel;
    bool BuyFirst = false;  ///< pressing it offers to buy the slot first
    int SlotIndex = 0;
    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::ui::Image> ButtonIcon;
    engine::Ref<engine::ui::Image> ItemIcon;
    engine::Ref<engine::SceneObject> EmptySlotIcon;
    engine::Vec4 AvailavleColor{0.11f, 0.17f, 0.27f, 1};
    engine::Vec4 NotAvailavleColor{0.07f, 0.1f, 0.16f, 0.6f};
    engine::Vec4 HighlightedColor{1.0f, 0.66f, 0.12f, 1};

    /// Pressable only when available; the item icon shows the sprite, or hides without one.
    void UpdateSlot(bool available, std::shared_ptr<engine::ui::Sprite> sprite, bool highlighted);
    /// Bound to the button.
    void OnClick();

protected:
    /// The button and its face default to those on its own object.
    void OnStart() override;
};

class DialogWeaponSlotHelper : public DialogSlotHelper {
public:
    /// The default weapon holder's slot at SlotIndex; none without a holder.
    WeaponSlot* RelatedSlot() const;
};

class DialogSuperpowerSlotHelper : public DialogSlotHelper {
public:
    bool Active = false;  ///< an active super-power slot, else a passive one
    void CheckItem() {}
};

namespace Shop {
class DialogSkinSlotHelper : public DialogSlotHelper {
public:
    Items::SkinSlot SlotType = Items::SkinSlot::Head;
};
}  // namespace Shop

class ShopDialogPanel : public engine::Component {
public:
    std::vector<Items::ItemsTypes> DialogPanelTypes;  ///< the item kinds it serves
    std::vector<engine::Ref<DialogSlotHelper>> DialogHelpers;

    virtual void ProceedSlot(DialogSlotHelper& slot) { (void)slot; }
    virtual void BuySlot(DialogSlotHelper& slot) { (void)slot; }
    virtual bool CheckAvailable(DialogSlotHelper& slot, Items::GameItem* item) {
        (void)slot;
        (void)item;
        return true;
    }
    virtual bool CheckHighlighted(DialogSlotHelper& slot, Items::GameItem* item) {
        (void)slot;
        (void)item;
        return false;
    }
    virtual std::shared_ptr<engine::ui::Sprite> GetImage(DialogSlotHelper& slot) {
        (void)slot;
        return nullptr;
    }

    /// With an item, it becomes the one being placed; then every slot button is refreshed.
    void UpdatePanel(Items::GameItem* item = nullptr);
    /// Closes the dialog (the shop hides it).
    void Deinit();
    Items::GameItem* CurrentItem() const { return currItem.TryGet(); }

protected:
    engine::Ref<Items::GameItem> currItem;
};

class WeaponDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& slot) override;
    void BuySlot(DialogSlotHelper& slot) override;
    bool CheckAvailable(DialogSlotHelper& slot, Items::GameItem* item) override;
    std::shared_ptr<engine::ui::Sprite> GetImage(DialogSlotHelper& slot) override;

    /// The offer to unlock a weapon slot for its unlock item's price; also used by the HUD's locked slot buttons.
    static void BuyWeaponSlot(Items::GameItem& weaponSlot, std::function<void()> additionalAction = {});
};

class SuperPowerDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& slot) override;
    bool CheckAvailable(DialogSlotHelper& slot, Items::GameItem* item) override;
    std::shared_ptr<engine::ui::Sprite> GetImage(DialogSlotHelper& slot) override;
};

/// Shows what each body slot wears; nothing is pressed here.
class SkinDialogPanel : public ShopDialogPanel {
public:
    bool CheckAvailable(DialogSlotHelper&, Items::GameItem*) override { return false; }
    std::shared_ptr<engine::ui::Sprite> GetImage(DialogSlotHelper& slot) override;
};

}  // namespace Game
