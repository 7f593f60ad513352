#pragma once
// The flyer's pictures and sounds, painted and synthesised here: a round courier bird, chimney stacks, a roof
// ledge, two skies, a drifting cloud band and a set of digits.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Content::Arcade {

struct FlyerArt {
    engine::Sprite bird;
    engine::Sprite stack;  ///< one chimney, its cap at the top
    engine::Sprite ledge;  ///< one floor tile
    std::vector<engine::Sprite> skies;
    std::shared_ptr<engine::Texture> clouds;  ///< tiles along x
    std::array<engine::Sprite, 10> digits;
};

/// Painted once and shared. Sizes are in the flyer's own units; the scene scales them.
const FlyerArt& FlyerPictures();

std::shared_ptr<engine::AudioClip> FlapSound();
std::shared_ptr<engine::AudioClip> ScoredSound();
std::shared_ptr<engine::AudioClip> CrashSound();

}  // namespace Content::Arcade
