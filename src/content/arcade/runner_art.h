#pragma once
// The runner's pictures and sounds, painted and synthesised here: a caped courier with four run frames, a
// traffic cone, a road barrier, a pigeon, paving and a skyline.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Content::Arcade {

struct RunnerArt {
    std::vector<engine::Sprite> runFrames;
    engine::Sprite cone, barrier, bird, skyline;
    std::shared_ptr<engine::Texture> paving;  ///< one metre of pavement, tiling along x
};

/// Painted once and shared.
const RunnerArt& Art();

std::shared_ptr<engine::AudioClip> JumpSound();
std::shared_ptr<engine::AudioClip> DeathSound();

}  // namespace Content::Arcade
