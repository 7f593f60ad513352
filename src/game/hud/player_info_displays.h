#pragma once
// HUD pieces that keep in step with the saved player counters, the warning panel, and bars over characters.
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/player/character_stat.h"
#include "game/player/player_info_manager.h"

namespace Game::UI {

class PlayerInfoDisplayBase : public engine::Component {
public:
    int32_t InfoValue = 0;
    virtual PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;
    void OnChangeValue(int newValue);

protected:
    void OnCreate() override;
};

class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
public:
    PlayerInfoType InfoType = PlayerInfoType::Money;
    engine::Ref<engine::ui::Text> TextLink;
    std::string BeforeText;
    PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
public:
    engine::Ref<engine::ui::Slider> SliderLink;
    engine::Ref<engine::ui::Text> TextLink;
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::Experience; }
    void Display() override;

protected:
    /// Again once the scene is built: the level manager that knows the need comes after the HUD.
    void OnStart() override { Display(); }
};

/// The VIP badge: the shop's icon of the VIP bonus of the player's level; below level 1 it keeps its own picture.
class PlayerVipLevelDisplay : public PlayerInfoDisplayBase {
public:
    engine::Ref<engine::ui::Image> ImageLink;
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::VipLvL; }
    void Display() override;

protected:
    /// Again once the scene is built: the shop that knows the icons comes after the HUD.
    void OnStart() override { Display(); }
};

/// Visible exactly while the player has unspent upgrade points.
class LevelUpedButton : public engine::Component {
public:
    void Activator(int upgradePoints);

protected:
    void OnCreate() override;
};

/// The blinking warning panel: drowning, flying too high.
class DangerIndicator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<engine::ui::Text> Text;
    float Duration = 1;  ///< seconds of each fade
    float MaxAlpha = 1;
    float MinAlpha = 0;

    static DangerIndicator* Instance();
    void Activate(const std::string& message);
    void Deactivate();
    bool IsActive = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    engine::Ref<engine::ui::Image> panelImage;
    bool increase = true;
};

/// A bar in the world over a character, driven by one of its stats; hidden when full or empty.
class WorldStatBar : public CharacterStatDisplay {
public:
    static constexpr const char* ofHundredString = "/100";
    engine::Ref<engine::SceneObject> CamTrf;
    engine::Ref<engine::SceneObject> SpriteFrontTrf;
    engine::Ref<engine::TextRenderer> TextMesh;
    std::vector<engine::Ref<engine::SceneObject>> Children;

    void UpdateDisplayValue() override;
    void OnChanged(float) override {}
    void SetStatBarActive(bool on);

protected:
    void OnStart() override;

private:
    float percentage = 1;
    bool isSetActive = true;
};

}  // namespace Game::UI
