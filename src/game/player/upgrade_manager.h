#pragma once
// The upgrade screen: points spent on stats, each step gated by the player's level; tabs by panel kind.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/stat_icons.h"
#include "game/player/stats_list.h"

namespace engine {
namespace ui {
class Graphic;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game {

enum class PanelsList : int32_t {
    none = -1,
    MeleeWeapon = 0,
    RangeWeapon = 1,
    Fly = 2,
    Personage = 3,
    Car = 4,
    Defence = 5,
    Special = 6,
};

struct UpgradePanel {
    std::string name;
    PanelsList type = PanelsList::none;
    engine::Ref<engine::SceneObject> OnState;
    engine::Ref<engine::SceneObject> OffState;
};

class UpgradeElement;

class UpgradeManager : public engine::Component {
public:
    std::vector<UpgradePanel> Panels;
    std::vector<int> LevelPerStatLevel;  ///< entry k: the player level needed to raise a stat from level k

    static UpgradeManager* Instance();
    /// Spends one point on the element's stat; false when refused.
    bool Upgrade(UpgradeElement& element);
    bool UpgradeStat(UpgradeElement& element) { return Upgrade(element); }
    bool EnoughLevelForStatUping(const UpgradeElement& element) const;
    void SwitchBackground(PanelsList panel);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class UpgradeElement : public engine::Component {
public:
    static constexpr float LockedAlpha = 0.3f;

    PanelsList panel = PanelsList::none;
    StatsList stat = StatsList::none;
    engine::Ref<engine::ui::Image> ButtonImage;
    engine::Ref<engine::ui::Slider> progressBar;
    // The stat's row, where it has one: picture, name, what raising it does and the value it gives now.
    engine::Ref<engine::ui::Image> StatImage;
    engine::Ref<engine::ui::Text> NameText, DescriptionText, ValueText;
    /// The sign on its button, faded while no point is left to spend: a bright "+" that does nothing misleads.
    engine::Ref<engine::ui::Graphic> Sign;

    void Upgrade();
    void SwitchButton();
    /// The level bar and the value the stat gives at that level.
    void ShowLevel(int level);
    void RefreshButton();
    /// Fills the row from the stat's entries.
    void ShowStat(const StatIcon& icon, const AdditionalFeature& about);
    const StatAttribute& ShownValue() const { return m_shown; }

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void ShowPoints(int upgradePoints);
    StatAttribute m_shown;
    bool m_hearsPoints = false;
};

/// Shows its effect on each level-up, unless the player sits in a vehicle.
class OnLevelUpEffectEnabler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Effect;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void OnLevelUp();
    bool m_subscribed = false;
};

}  // namespace Game
