/*
 * Keeps a bounded value and mirrors it to an optional display. Outside changes redraw the display
 * at once, while regeneration, driven by calling DoFixedUpdate once per physics step, redraws it
 * about once a period.
 */
#include "game/player/character_stat.h"

#include "engine/core/time.h"
#include "engine/math/math.h"

namespace Game {

// ---------------------------------------------------------------- display

void CharacterStatDisplay::OnCreate() {
    if (DoSlowUpdate) InvokeRepeating([this] { SlowUpdate(); }, SlowUpdateRate, SlowUpdateRate);
}

float CharacterStatDisplay::ClampToMax(float value) const { return max > 0 ? engine::Clamp(value, 0.0f, max) : value; }

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    // Max changes before the clamp: from a max of 100, Setup(200, 150) keeps 150.
    if (newMax > 0) max = newMax;
    current = ClampToMax(newCurrent);
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = ClampToMax(value);
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0) max = value;
}

// ---------------------------------------------------------------- stat

void CharacterStat::Setup(float current, float max) {
    if (max > 0) Max = max;
    Current = current;
    // The display takes the new max first, because the refresh clamps to the display's own max.
    if (auto* d = StatDisplay.TryGet(); d && Max > 0) d->max = Max;
    RefreshDisplay();
}

void CharacterStat::SetAmount(float amount) {
    Current = engine::Clamp(Current + amount, 0.0f, Max);
    RefreshDisplay();
}

void CharacterStat::Change(float amount) {
    SetAmount(amount);
    // The display hears the requested amount, not the applied one: -50 on a Current of 30 leaves 0
    // but still reports -50.
    if (auto* d = StatDisplay.TryGet()) d->OnChanged(amount);
}

float CharacterStat::RegenModifier() const { return RegenPerSecond * engine::Time::FixedDeltaTime(); }

void CharacterStat::DoFixedUpdate() {
    const float step = RegenModifier();
    if (step == 0) return;
    if (!m_tickerCreated) {
        m_tickerCreated = true;
        // Zero makes the first regenerating step refresh at once.
        m_tickerLeft = 0;
    }
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += step;  // the next step snaps to Max
    m_tickerLeft -= engine::Time::FixedDeltaTime();
    if (m_tickerLeft <= 0) {
        // Adding the period instead of assigning it carries the overshoot over: with 0.02 s steps
        // the first refresh leaves 0.98.
        m_tickerLeft += SlowUpdatePeriod;
        SlowUpdate();
    }
}

void CharacterStat::RefreshDisplay() {
    if (auto* d = StatDisplay.TryGet()) {
        d->current = d->max > 0 ? engine::Clamp(Current, 0.0f, d->max) : Current;
        d->UpdateDisplayValue();
    }
}

}  // namespace Game
