/*
 * Builds the shop's three slot dialogs under one dimming placeholder and registers them with the
 * shop manager. BuildSlotDialogs makes the placeholder first, since the dialogs are its children.
 * Each dialog is then made in the same steps: Box draws the frame, Dialog adds the panel component
 * and the item kinds it serves, and Slot fills a row or grid with buttons. Slots and dialog refer
 * to each other, so a dialog has to exist before its slots.
 */
#include "content/catalogue/shop_dialogs.h"

#include <string>

#include "content/weapons/hero_weapons.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shop/shop_dialogs.h"
#include "game/shop/shop_manager.h"

namespace Content::Catalogue {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
using Game::Items::ItemsTypes;
using Game::Items::SkinSlot;
namespace Anchor = engine::ui::Anchor;

namespace {
const Vec4 kBox = Rgb(0x14223a);
const Vec4 kMuted = Rgb(0xa8b4c8);
constexpr char32_t kClose = 0xe5cd;
constexpr char32_t kLock = 0xe897;
constexpr Vec2 kSlotSize{200, 200};

/// The dialog's box with its title, a row for the slot buttons and a close control.
Ui Box(const Ui& placeholder, const char* name, const char* title, float width) {
    // The name given to the box is also its object name, while the title is just the text shown to
    // the player.
    Ui box = placeholder.Panel(name, kBox).Place(Anchor::Center, {0, 0}, {width, 420}).Round(24);
    box.Label("Title", title, 48).Place(Anchor::Top, {0, -24}, {width - 160, 70}).Bold();
    Ui close = box.Button("DialogClose", "").Place(Anchor::TopRight, {-20, -20}, {80, 80}).Color(Rgb(0xdc4a3d));
    close.Icon("Icon", kClose, 48).Fill().ClickThrough();
    // Binds Escape to the close button, so the key and a tap take the same path through the
    // dialog's Deinit.
    close.Key(engine::Key::Escape);
    return box;
}

/// A slot button: its kind's name under the icon of what it holds.
template <class T>
T& Slot(const Ui& row, const std::string& name, const std::string& caption, Game::ShopDialogPanel& dialog, int index) {
    // The button goes in first because the caption, icon and empty mark are its children. They let
    // taps through, so a press anywhere on the cell lands on the button.
    Ui button = row.Button(name, "").Cell(kSlotSize);
    Ui label = button.Label("Caption", caption, 28).Place(Anchor::Bottom, {0, 8}, {kSlotSize.x - 10, 40});
    label.TextColor(kMuted).Align(TextAnchor::MiddleCenter).ClickThrough();
    Ui icon = button.Picture("ItemIcon", nullptr).Place(Anchor::Center, {0, 18}, {120, 120}).ClickThrough();
    Ui empty = button.Label("Empty", "empty", 28).Place(Anchor::Center, {0, 18}, {180, 60}).TextColor(kMuted);
    empty.Align(TextAnchor::MiddleCenter).ClickThrough();
    // The helper sits on the button's own object, which is why the click handler below can hold it
    // by reference. The type T decides what a press does.
    auto& slot = button.Object().Add<T>();
    slot.DialogPanel = &dialog;
    slot.SlotIndex = index;
    slot.Button = &button.Get<engine::ui::Button>();
    slot.ButtonIcon = &button.Get<engine::ui::Image>();
    slot.ItemIcon = &icon.Get<engine::ui::Image>();
    slot.EmptySlotIcon = empty.Object();
    button.Get<engine::ui::Button>().OnClick.AddAuthored(slot, [&slot] { slot.OnClick(); });
    // Enters the slot in the dialog's list; the order of Slot calls is therefore the order of that
    // list.
    dialog.DialogHelpers.push_back(&slot);
    return slot;
}

// Makes a hidden dialog around a panel component of type T. The kinds are the item types it
// answers for, and they are moved in, so the caller's list is used up. Slots are added by the
// caller afterwards, through the returned reference.
template <class T>
T& Dialog(const Ui& placeholder, const char* name, const char* title, float width, std::vector<ItemsTypes> kinds) {
    Ui box = Box(placeholder, name, title, width);
    auto& dialog = box.Object().Add<T>();
    dialog.DialogPanelTypes = std::move(kinds);
    box.Find("DialogClose").Get<engine::ui::Button>().OnClick.AddAuthored(dialog, [&dialog] { dialog.Deinit(); });
    box.Object().SetActive(false);
    return dialog;
}

void WeaponDialog(const Ui& placeholder, Game::ShopManager& shop) {
    auto& dialog =
        Dialog<Game::WeaponDialogPanel>(placeholder, "WeaponDialog", "Choose a slot", 1200, {ItemsTypes::Weapon});
    // Five slots of 200 with four gaps of 20 take 1080 units of the row's 1120. A sixth would need
    // 1300 and a wider dialog.
    Ui row = Ui(dialog.Owner()).Row("Slots", 20).Place(Anchor::Bottom, {0, 50}, {1120, kSlotSize.y});
    using H = Weapons::HeroSlot;
    // The array's order is the order on screen. The number stored in a slot is its HeroSlot value,
    // not its place in this list, so entries can be moved without changing which weapon slot they
    // stand for.
    const std::pair<int, const char*> slots[] = {
        {H::Melee, "Melee"}, {H::Additional, "Pistol"}, {H::Main, "Main"}, {H::Heavy, "Heavy"}, {H::Universal, "Any"}};
    for (const auto& [index, caption] : slots)
        Slot<Game::DialogWeaponSlotHelper>(row, "WeaponSlot" + std::to_string(index), caption, dialog, index);
    shop.Links.DialogPanelPrefabs.push_back(&dialog);
}

void PowerDialog(const Ui& placeholder, Game::ShopManager& shop) {
    auto& dialog =
        Dialog<Game::SuperPowerDialogPanel>(placeholder, "PowerDialog", "Choose a slot", 1800, {ItemsTypes::Ability});
    // Eight slots of 200 with seven gaps of 16 take 1712 units of the row's 1740.
    Ui row = Ui(dialog.Owner()).Row("Slots", 16).Place(Anchor::Bottom, {0, 50}, {1740, kSlotSize.y});
    // Active and passive slots are numbered separately, each from 0, so index 1 occurs in both
    // groups. The Active flag tells them apart.
    for (int i = 0; i < 3; ++i)
        Slot<Game::DialogSuperpowerSlotHelper>(row, "ActiveSlot" + std::to_string(i), "Active", dialog, i).Active =
            true;
    for (int i = 0; i < 5; ++i)
        Slot<Game::DialogSuperpowerSlotHelper>(row, "PassiveSlot" + std::to_string(i), "Passive", dialog, i);
    shop.Links.DialogPanelPrefabs.push_back(&dialog);
}

void SkinDialog(const Ui& placeholder, Game::ShopManager& shop) {
    auto& dialog = Dialog<Game::SkinDialogPanel>(placeholder, "SkinDialog", "What you wear", 1800,
                                                 {ItemsTypes::Clothes, ItemsTypes::Accessory});
    // Ten cells of 150 with gaps of 12 take 1608 units, and an eleventh would need 1770, more than
    // the 1740 there is. The twelve slots thus need two rows, which is the height of 312: 150 + 12
    // + 150.
    Ui grid = Ui(dialog.Owner()).Grid("Slots", {150, 150}, {12, 12}).Place(Anchor::Bottom, {0, 30}, {1740, 312});
    const std::pair<SkinSlot, const char*> slots[] = {
        {SkinSlot::Head, "Head"},     {SkinSlot::Face, "Face"},         {SkinSlot::Body, "Body"},
        {SkinSlot::Arms, "Arms"},     {SkinSlot::Forearms, "Forearms"}, {SkinSlot::Hands, "Hands"},
        {SkinSlot::Thighs, "Thighs"}, {SkinSlot::Shins, "Shins"},       {SkinSlot::Foots, "Feet"},
        {SkinSlot::Hat, "Hat"},       {SkinSlot::Glass, "Glasses"},     {SkinSlot::Mask, "Mask"}};
    // Body slots are told apart by SlotType, so the index is 0 throughout. Object names come from
    // the caption rather than the enum: SkinSlot::Foots gives "SkinSlotFeet".
    for (const auto& [kind, caption] : slots)
        Slot<Game::Shop::DialogSkinSlotHelper>(grid, std::string("SkinSlot") + caption, caption, dialog, 0).SlotType =
            kind;
    shop.Links.DialogPanelPrefabs.push_back(&dialog);
}
}  // namespace

void BuildSlotDialogs(const Ui& shopPanel, Game::ShopManager& shop) {
    Ui placeholder = shopPanel.Panel("DialogPlaceholder", Rgb(0x000000, 0.6f)).Fill();
    shop.Links.DialogPanelPlaceholder = placeholder.Object();
    WeaponDialog(placeholder, shop);
    PowerDialog(placeholder, shop);
    SkinDialog(placeholder, shop);
    // Hidden last, on top of each dialog being hidden itself. To show one, both the placeholder
    // and that dialog must be made active.
    placeholder.Object().SetActive(false);
}

}  // namespace Content::Catalogue
