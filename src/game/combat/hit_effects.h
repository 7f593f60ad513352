#pragma once
// The two impact effects a hit shows, each a scene singleton that the effects content places.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game {

class ImpactEffect : public engine::Component {
public:
    /// Shows the effect once at a world point.
    virtual void Emit(const engine::Vec3& position) = 0;
};

class BloodHitEffect : public ImpactEffect {
public:
    static engine::Ref<BloodHitEffect> Instance;

protected:
    void OnCreate() override { Instance = this; }
};

class SparksHitEffect : public ImpactEffect {
public:
    static engine::Ref<SparksHitEffect> Instance;

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace Game
