/*
 * Shows player values, a pulsing warning and bars over characters. The counters subscribe to
 * PlayerInfoManager in OnCreate and redraw through their own Display whenever their value changes.
 * DangerIndicator keeps one shared instance that is switched by Activate and Deactivate, while its
 * FrameStep swings the panel's alpha. WorldStatBar redraws only when UpdateDisplayValue is called.
 */
#include "game/hud/player_info_displays.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/items/item_kinds.h"
#include "game/player/level_manager.h"
#include "game/shop/shop_manager.h"

namespace Game::UI {

// ------------------------------------------------------------------ counters

void PlayerInfoDisplayBase::OnCreate() {
    if (PlayerInfoManager* info = PlayerInfoManager::Instance.TryGet()) {
        info->AddOnValueChangedEvent(GetInfoType(), *this, &PlayerInfoDisplayBase::OnChangeValue);
        // The event reports later changes only, so the present value is read once here. Without a
        // manager the display still draws its initial value.
        InfoValue = info->GetInfoValue(GetInfoType());
    }
    Display();
}

void PlayerInfoDisplayBase::OnChangeValue(int newValue) {
    InfoValue = newValue;
    Display();
}

void PlayerIntInfoDisplay::Display() {
    if (TextLink) TextLink->SetText(BeforeText + std::to_string(InfoValue));
}

// With 120 points and 300 needed the text is "120/300"; without a LevelManager it is "120/". The
// slider gets its new range before its value, so the value is set against the right maximum.
void PlayerExperienceDisplay::Display() {
    int need = LevelManager::Instance ? LevelManager::Instance->ExpForNextLevel : 0;
    // The "#" format prints 0 as nothing.
    if (TextLink) TextLink->SetText(std::to_string(InfoValue) + "/" + (need == 0 ? "" : std::to_string(need)));
    if (SliderLink) {
        SliderLink->SetRange(SliderLink->MinValue(), static_cast<float>(need));
        SliderLink->SetValue(static_cast<float>(InfoValue));
    }
}

// Reads the level afresh instead of using InfoValue, then borrows the icon of the shop's VIP bonus
// for that level. With no VIP level, shop or icon the image is left as it was.
void PlayerVipLevelDisplay::Display() {
    const int level = PlayerInfoManager::VipLevel();
    auto* image = ImageLink.TryGet();
    auto* shop = ShopManager::Instance();
    if (level <= 0 || !image || !shop) return;
    Shop::ShopCategory* category = nullptr;
    Shop::ShopItem* entry = nullptr;
    const auto* bonus = shop->GetShopItemByType<Items::GameItemBonus>(Items::ItemsTypes::Bonus,
                                                                      {Items::BonusTypes::VIP, level}, category, entry);
    if (bonus && bonus->ShopVariables.ItemIcon) image->Sprite = bonus->ShopVariables.ItemIcon;
}

void LevelUpedButton::OnCreate() {
    // This call may switch off the button's own object; the subscription below lets later points
    // bring it back.
    Activator(PlayerInfoManager::UpgradePoints());
    if (PlayerInfoManager* info = PlayerInfoManager::Instance.TryGet())
        info->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, *this, &LevelUpedButton::Activator);
}

void LevelUpedButton::Activator(int upgradePoints) { Owner().SetActive(upgradePoints > 0); }

// ------------------------------------------------------------------ warning panel

namespace {
// One pointer for the running scene, cleared by a hook that is registered on first use.
DangerIndicator*& Registered() {
    static DangerIndicator* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}
}  // namespace

DangerIndicator* DangerIndicator::Instance() {
    if (!Registered())
        if (auto* e = engine::Engine::TryCurrent()) Registered() = e->FindObjectOfType<DangerIndicator>(true);
    return Registered();
}

void DangerIndicator::OnCreate() {
    if (!Registered()) Registered() = this;
    panelImage = Panel ? Panel->Get<engine::ui::Image>() : nullptr;
    if (!panelImage) engine::Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    // Deactivate returns at once when IsActive is false, so the flag is raised first to make sure
    // the panel really gets hidden.
    IsActive = true;
    Deactivate();
}

void DangerIndicator::OnDestroy() {
    if (Registered() == this) Registered() = nullptr;
}

void DangerIndicator::Activate(const std::string& message) {
    // While a warning is showing, a new message is ignored until Deactivate is called.
    if (IsActive) return;
    if (Text) Text->SetText(message);
    if (Panel) Panel->SetActive(true);
    IsActive = true;
}

void DangerIndicator::Deactivate() {
    if (!IsActive) return;
    if (Panel) Panel->SetActive(false);
    IsActive = false;
}

void DangerIndicator::FrameStep() {
    if (!IsActive || !panelImage) return;
    float a = panelImage->RenderAlpha();
    // Each fade starts when the last one has reached its end. The increase flag flips with it, so
    // the same fade is not started again on the following frames.
    if (a >= MaxAlpha && increase) {
        panelImage->CrossFadeAlpha(MinAlpha, Duration, false);
        increase = false;
    } else if (a <= MinAlpha && !increase) {
        panelImage->CrossFadeAlpha(MaxAlpha, Duration, false);
        increase = true;
    }
}

// ------------------------------------------------------------------ bars over characters

void WorldStatBar::OnStart() {
    if (!CamTrf)
        if (auto* main = engine::Camera::Main()) CamTrf = main->Owner();
    if (!TextMesh) TextMesh = Owner().GetInChildren<engine::TextRenderer>(true);
    if (Children.empty())
        for (engine::SceneObject* child : Owner().Children()) Children.emplace_back(*child);
}

void WorldStatBar::SetStatBarActive(bool on) {
    if (on == isSetActive) return;
    for (auto& c : Children)
        if (auto* o = c.TryGet()) o->SetActive(on);
    isSetActive = on;
}

void WorldStatBar::UpdateDisplayValue() {
    // Empty and full bars are hidden. Past this test 0 < current < max holds, so max is above zero
    // and the division gives a share strictly between 0 and 1.
    if (current <= 0 || current >= max) {
        SetStatBarActive(false);
        return;
    }
    SetStatBarActive(true);
    percentage = current / max;
    if (auto* front = SpriteFrontTrf.TryGet()) {
        engine::Vec3 s = front->LocalScale();
        // Only x is scaled: 30 of 40 gives a width of 0.75 and the text 75 followed by
        // ofHundredString.
        front->SetLocalScale({percentage, s.y, s.z});
    }
    if (auto* text = TextMesh.TryGet())
        text->Text = std::to_string(static_cast<int>(std::round(percentage * 100))) + ofHundredString;  // a half up
    // Taking the camera's rotation keeps the bar parallel to the screen, as of this update.
    if (auto* cam = CamTrf.TryGet()) Owner().SetRotation(cam->Rotation());
}

}  // namespace Game::UI
