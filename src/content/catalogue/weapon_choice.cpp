/*
 * Builds a hidden panel of six weapon slots with a close button, then an opening button among the
 * HUD controls. One ChooseWeaponPanel component on the panel takes the clicks of both the opening
 * and the close button, while each slot sends its clicks to a helper of its own that knows its
 * slot index. The panel comes first because the opening button's handler needs that component. A
 * canvas without "Controls" still gets the panel, but no button to open it.
 */
#include "content/catalogue/weapon_choice.h"

#include <string>
#include <utility>

#include "content/screens/hud_layout.h"
#include "content/weapons/hero_weapons.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud/small_widgets.h"
#include "game/shop/ui_weapon_helper.h"

namespace Content::Catalogue {

using engine::Vec2;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;

namespace {
constexpr Vec2 kSlotSize{200, 200};
const engine::Vec4 kNavy = Rgb(0x0f1b30, 0.95f);
const engine::Vec4 kMuted = Rgb(0xa8b4c8);

// The mark, icon and caption lie over the button, so each is click-through and a press on them
// still counts as a press on the slot. The icon starts without a picture; the helper is handed its
// Image and the mark.
void SlotButton(const Ui& row, int index, const char* caption) {
    Ui button = row.Button("WeaponChoice" + std::to_string(index), "").Cell(kSlotSize).Color(Rgb(0x1c2b45));
    // The mark shows on a locked slot too, so it lies under the icon: the padlock covers it.
    Ui mark = button.Label("Empty", "empty", 28).Place(Anchor::Center, {0, 16}, {180, 60}).TextColor(kMuted);
    mark.Align(TextAnchor::MiddleCenter).ClickThrough();
    Ui icon = button.Picture("WeaponIcon", nullptr).Place(Anchor::Center, {0, 16}, {140, 140}).ClickThrough();
    Ui label = button.Label("Caption", caption, 28).Place(Anchor::Bottom, {0, 8}, {kSlotSize.x - 10, 40});
    label.TextColor(kMuted).Align(TextAnchor::MiddleCenter).ClickThrough();
    auto& helper = button.Object().Add<Game::Weapons::UIWeaponHelper>();
    helper.RelatedSlotIndex = index;
    helper.WeaponIcon = icon.Get<engine::ui::Image>();
    helper.WaterMark = mark.Object();
    button.Get<engine::ui::Button>().OnClick.AddAuthored(helper, &Game::Weapons::UIWeaponHelper::OnClick);
}
}  // namespace

void BuildWeaponChoice(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    Ui panel = game.Panel("ChooseWeaponPanel", Rgb(0x000000, 0.55f)).Fill();
    auto& choose = panel.Object().Add<Game::ChooseWeaponPanel>();
    Ui box = panel.Panel("Box", kNavy).Place(Anchor::Center, {0, 0}, {1460, 420}).Round(24);
    box.Label("Title", "Choose a weapon", 56).Place(Anchor::Top, {0, -20}, {900, 80}).Bold();
    box.Find("Title").Align(TextAnchor::MiddleCenter);
    // Six cells of 200 and five gaps of 16 take 1280 of the 1300 here. A seventh slot would need
    // 1496, more than the 1460 of the box.
    Ui row = box.Row("Slots", 16).Place(Anchor::Bottom, {0, 40}, {1300, kSlotSize.y});
    using H = Weapons::HeroSlot;
    // The slot index comes from HeroSlot and not from the place in this list, so the order here is
    // only the order on screen. The index also ends the button's name, so it must not repeat.
    const std::pair<int, const char*> slots[] = {{H::Fists, "Fists"}, {H::Melee, "Melee"}, {H::Additional, "Pistol"},
                                                 {H::Main, "Main"},   {H::Heavy, "Heavy"}, {H::Universal, "Any"}};
    for (const auto& [index, caption] : slots) SlotButton(row, index, caption);
    Ui close = box.Button("WeaponChoiceClose", "").Place(Anchor::TopRight, {-20, -20}, {90, 90}).Color(Rgb(0xdc4a3d));
    close.Icon("Icon", 0xe5cd, 56).Fill().ClickThrough();
    close.Key(engine::Key::Escape);
    close.Get<engine::ui::Button>().OnClick.AddAuthored(choose, &Game::ChooseWeaponPanel::ClosePanel);
    panel.Object().SetActive(false);

    // Beside the weapon button, with the other controls: Tab opens the choice.
    engine::SceneObject* controls = canvasGame.Find("Controls");
    if (!controls) return;
    Ui open = Screens::HudLayout::Place(Ui(*controls).Button("WeaponsButton", ""), Screens::HudLayout::kWeaponChoice);
    open.Color(kNavy);
    open.Icon("Icon", 0xe8ef, 52).Fill().ClickThrough();
    open.Key(engine::Key::Tab);
    open.Get<engine::ui::Button>().OnClick.AddAuthored(choose, &Game::ChooseWeaponPanel::OpenPanel);

    // The choice does not open in a vehicle and his hand weapons are not used there; Z leans a motorcycle.
    auto& inVehicle = controls->Add<Game::HideMe>();
    inVehicle.Models.emplace_back(open.Object());
    // Looked up once, now: the weapon button joins the list only if it was built before this call.
    if (engine::SceneObject* next = controls->Find("WeaponButton")) inVehicle.Models.emplace_back(*next);
}

}  // namespace Content::Catalogue
