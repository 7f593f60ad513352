/*
 * Adds up hits and logs their total and rate at the end of each window, counted in fixed physics
 * steps.
 */
#include "game/tools/dps_meter.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Game {

void DPSMeter::OnHit(DamageType, engine::Ref<HitEntity>, float damage, const engine::Vec3&, const engine::Vec3&,
                     float) {
    curDmg += damage;
    TimerStarted = true;
}

std::string DPSMeter::Report() const {
    return fmt::format("Total damage: {} DPS: {}", curDmg, time > 0 ? curDmg / time : 0.0f);
}

void DPSMeter::PhysicsStep() {
    if (!TimerStarted) return;
    timer += engine::Time::FixedDeltaTime();
    // With a window of 10 s, 500 damage logs a DPS of 50; later windows without hits log zero.
    if (timer < time) return;
    engine::Log::Info("{}", Report());
    curDmg = 0;
    timer = 0;
}

}  // namespace Game
