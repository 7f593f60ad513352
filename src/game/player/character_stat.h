#pragma once
// A bounded value that may regenerate (health, stamina, armour, vehicle health) and the display that shows it.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Game {

/// A bar or number on screen for one CharacterStat.
class CharacterStatDisplay : public engine::Component {
public:
    float current = 0;
    float max = 100;
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;  ///< seconds between refreshes when DoSlowUpdate

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    void SetMax(float value);
    void SlowUpdate() { UpdateDisplayValue(); }

    virtual void UpdateDisplayValue() = 0;
    /// A change by `amount` from outside regeneration (a bar blinks).
    virtual void OnChanged(float amount) = 0;

protected:
    void OnCreate() override;
    float ClampToMax(float value) const;
};

class CharacterStat {
public:
    static constexpr float SlowUpdatePeriod = 1;  ///< seconds between display refreshes while regenerating

    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;  ///< amount per second
    engine::Ref<CharacterStatDisplay> StatDisplay;

    CharacterStat() = default;
    explicit CharacterStat(std::string name, float max = 100, float regenPerSecond = 0)
        : Name(std::move(name)), Max(max), RegenPerSecond(regenPerSecond) {}

    /// Refills to Max.
    void Setup() { Setup(Max, Max); }
    /// A positive max replaces Max; current is taken as it is.
    void Setup(float current, float max);
    /// Adds, clamped to [0, Max]; no change signal.
    void SetAmount(float amount);
    /// Adds, clamped to [0, Max], and tells the display.
    void Change(float amount);
    /// One physics step of regeneration.
    void DoFixedUpdate();
    float RegenModifier() const;
    void SlowUpdate() { RefreshDisplay(); }

private:
    void RefreshDisplay();
    /// Refresh ticker while regenerating: fires on its first step, then once a period.
    bool m_tickerCreated = false;
    float m_tickerLeft = 0;
};

}  // namespace Game
