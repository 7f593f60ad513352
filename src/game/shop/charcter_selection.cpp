/*
 * Keeps the suit colours in the preferences and lets the player preview, buy and choose one.
 * OnStart fills in missing keys, then draws the locks and the stored colour from them. A tap
 * records its index in ic, dresses the suit and switches the buttons; both purchase methods act on
 * that index, so they need a tap first to mean the colour on view. Purchases write the owned flag
 * before the locks are read again. Leaving the screen dresses the suit from the stored choice once
 * more.
 */
#include "game/shop/charcter_selection.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/app_preferences.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"

namespace Game {

namespace {
constexpr const char* kNormalMapSlot = "_BumpMap";
constexpr const char* kFirstColourKey = "C0";

void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (auto* o = object.TryGet()) o->SetActive(on);
}

/// The shop's panels show money: refresh them when the screen changes it.
void RefreshShop() {
    if (ShopManager::HasInstance())
        if (auto* shop = ShopManager::Instance()) shop->UpdateInfo();
}
}  // namespace

void Charcter_Selection::OnStart() {
    if (auto* text = TotalMoney.TryGet()) text->SetText(std::to_string(PlayerInfoManager::Money()));
    if (!AppPreferences::HasKey(kFirstColourKey)) AppPreferences::SetInt(kFirstColourKey, 1);
    // A missing choice key marks the first visit. Writing it here is what keeps the gift from
    // being paid again: 120 money becomes 620 once, and later starts skip the block.
    if (!AppPreferences::HasKey(SaveSkinKey)) {
        AppPreferences::SetInt(SaveSkinKey, 0);
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + FirstRunGift);
        RefreshShop();
    }
    AppPreferences::Save();
    colorlocks();
    ItialSkin();
}

bool Charcter_Selection::Owned(int colour) const {
    return colour >= 0 && size_t(colour) < BodyColorPrefs.size() && AppPreferences::GetInt(BodyColorPrefs[colour]) == 1;
}

// Locks are only ever hidden here, so a repeated call changes nothing. The key is built from the
// index while Owned reads BodyColorPrefs, so entry 3 of that list has to be "C3" for the two to
// agree.
void Charcter_Selection::colorlocks() {
    for (int k = 0; k < ColourCount; ++k)
        if (size_t(k) < C_Lock.size() && AppPreferences::GetInt("C" + std::to_string(k)) == 1) Show(C_Lock[k], false);
}

void Charcter_Selection::Wear(const std::vector<std::shared_ptr<engine::Material>>& suit,
                              const std::shared_ptr<engine::Texture>& main,
                              const std::shared_ptr<engine::Texture>& normal) {
    for (const auto& material : suit) {
        if (!material) continue;
        material->SetTexture(engine::MaterialSlot::MainTexture, main);
        material->SetTexture(kNormalMapSlot, normal);
    }
}

void Charcter_Selection::ShowColour(int colour) {
    if (colour < 0 || size_t(colour) >= BodyTexture.size()) return;
    // A shorter normal-map list is allowed: with four maps, colour 4 is worn with a null one.
    Wear(DazavoBody, BodyTexture[colour], size_t(colour) < BodyNormalMap.size() ? BodyNormalMap[colour] : nullptr);
}

void Charcter_Selection::ItialSkin() {
    const int chosen = AppPreferences::GetInt(SaveSkinKey);
    ShowColour(chosen);
    Changeimage(chosen);
}

void Charcter_Selection::Changeimage(int selected) {
    // Every button is repainted, so the previous one loses its mark; an index outside the list
    // leaves none marked.
    for (size_t k = 0; k < C_btn_Bg.size(); ++k)
        if (auto* bg = C_btn_Bg[k].TryGet()) bg->Sprite = int(k) == selected ? Selector_img : Delector_img;
}

void Charcter_Selection::ShowStats(float power, float health, float damage) {
    if (auto* s = Power.TryGet()) s->SetValue(power);
    if (auto* s = Health.TryGet()) s->SetValue(health);
    if (auto* s = Damage.TryGet()) s->SetValue(damage);
}

void Charcter_Selection::WritePrice(const std::string& text) {
    if (auto* price = Body_C_Price.TryGet()) price->SetText(text);
}

void Charcter_Selection::ShowOwnedButtons(bool owned) {
    Show(BuyButton, !owned);
    Show(prizebutton, !owned);
    Show(SelectButton, owned);
}

void Charcter_Selection::BodyTextureclick(int colour) {
    if (colour < 0 || colour >= ColourCount) return;
    ic = colour;
    ShowColour(colour);  // a preview even before it is owned
    const bool owned = Owned(colour);
    ShowOwnedButtons(owned);
    if (owned) {
        WritePrice("Price: ");
        AppPreferences::SetInt(SaveSkinKey, colour);  // tapping an owned colour chooses it
        AppPreferences::Save();
    } else {
        WritePrice(size_t(colour) < BodyColorPrice.size() ? std::to_string(BodyColorPrice[colour]) : "");
    }
    Changeimage(colour);
    ShowStats(0.3f + float(colour), 0.5f + float(colour), 0.4f + float(colour));
}

void Charcter_Selection::BuyBodyTexture() {
    // A negative index turns into a huge size_t, so these tests reject it as well.
    if (size_t(ic) >= BodyColorPrice.size() || size_t(ic) >= BodyColorPrefs.size()) return;
    const int price = BodyColorPrice[ic];
    // Too little money ends the purchase before a flag or the balance is touched; with 300 held a
    // price of 300 still passes.
    if (PlayerInfoManager::Money() < price) {
        Show(EnoughCashPanel, true);
        Show(Character, false);
        return;
    }
    AppPreferences::SetInt(BodyColorPrefs[ic], 1);
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
    if (auto* text = TotalMoney.TryGet()) text->SetText(std::to_string(PlayerInfoManager::Money()));
    RefreshShop();
    WritePrice("");
    ShowOwnedButtons(true);
    colorlocks();
    AppPreferences::SetInt(SaveSkinKey, ic);
    AppPreferences::Save();
}

void Charcter_Selection::BuyBodyTextureThroughads() {
    if (size_t(ic) >= BodyColorPrefs.size()) return;
    AppPreferences::SetInt(BodyColorPrefs[ic], 1);
    AppPreferences::Save();
    WritePrice("");
    ShowOwnedButtons(true);
    colorlocks();
    Show(EnoughCashPanel, false);
    Show(Character, false);
}

void Charcter_Selection::Back() {
    Show(MainPanel, true);
    Show(SkinPanel, false);
    // The suit may still show a colour that was only previewed; this puts the stored one back on.
    ItialSkin();
}

}  // namespace Game
