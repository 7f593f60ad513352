#pragma once
// Kill combos: the overall chain that every kill by the player extends while the kills come within the window,
// and the weapon chain that grows only while they come from the same weapon or ability. Listeners hear both after
// each kill; the HUD meter shows a chain and the time left of its window when a listener asks.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/items/weapon_name_list.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace Game {

class HitEntity;
class WeaponController;

class ComboManager : public engine::Component {
public:
    struct ComboInfo {
        WeaponNameList WeaponNameInList = WeaponNameList::None;
        int ComboMultiplier = 0;
        engine::Ref<HitEntity> LastVictim;
    };
    using ComboDelegate = std::function<void(const ComboInfo&)>;
    /// A timed buff that a combo starts; its kinds are in the combo buffs.
    class BaseComboEffect;

    static constexpr int kDefaultPedestrians = 4;
    static constexpr int kWindowPerPedestrians = 90;  ///< s of window times the traffic's pedestrians

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;  ///< s
    bool AutoCalculateMaxTime = true;
    float AutoCalculateMult = 1;
    engine::Ref<engine::SceneObject> ComboPanel;
    engine::Ref<engine::ui::Text> ComboMeterText;
    engine::Ref<engine::ui::Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;  ///< s
    engine::Event<const ComboInfo&> OverallComboEvent;
    engine::Event<const ComboInfo&> WeaponComboEvent;

    /// The scene's manager, or null.
    static ComboManager* Instance();
    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    float Window() const { return maxTimeBetweenKills; }

    void ComboCount(HitEntity& victim);
    void OnPlayerDie(double deathTime);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    float KillingDellay() const;
    float TimeLeft() const;
    void UpdateComboMeter(int multiplier, const std::string& weaponName, bool turnOff);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void ShowMeter(bool on);
    void Log(const HitEntity& victim) const;

    engine::Ref<WeaponController> weaponController;
    WeaponNameList previousWeapon = WeaponNameList::None;
    float maxTimeBetweenKills = 3;
    float previousKillTime = 0;
    float previousComboMeterUpdateTime = -1000;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};

/// A scene object that carries combo buffs: it joins the manager, so the buffs live as long as the chains.
class CombosPlaceholder : public engine::Component {
protected:
    void OnStart() override;
};

/// The shown name of a weapon or ability id.
const char* WeaponDisplayName(WeaponNameList name);

}  // namespace Game
