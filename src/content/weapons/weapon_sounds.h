#pragma once
// The weapons' own sounds, synthesised once on first use.
#include <memory>

namespace engine {
class AudioClip;
}

namespace Content::Weapons {

using Clip = std::shared_ptr<engine::AudioClip>;

Clip FistSwing();
Clip FistHit();
Clip BatSwing();
Clip BatHit();
Clip PistolShot();
Clip PistolReload();
Clip BulletHit();

}  // namespace Content::Weapons
