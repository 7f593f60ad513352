#include "game/combat/hit_effects.h"

namespace Game {

engine::Ref<BloodHitEffect> BloodHitEffect::Instance;
engine::Ref<SparksHitEffect> SparksHitEffect::Instance;

}  // namespace Game
