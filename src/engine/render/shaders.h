#pragma once
// GLSL bodies of the built-in programs. Light is added up in display space, as the look was tuned: sun, sky and
// bounce, baked occlusion in the vertex alpha, a soft shoulder on bright surfaces, then linear fog.
#include <string_view>

namespace engine::shaders {

/// Uniforms and helpers every world program shares.
extern const std::string_view kWorldCommon;
extern const std::string_view kWorldVertex;
/// A lit surface's inputs from the world vertex program; the lighting and water bodies follow it.
extern const std::string_view kSurfaceInputs;
extern const std::string_view kLighting;
extern const std::string_view kLitFragment;
extern const std::string_view kUnlitFragment;
extern const std::string_view kWaterFragment;
extern const std::string_view kFacadeFragment;
extern const std::string_view kDepthFragment;
extern const std::string_view kScreenVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kCopyFragment;
extern const std::string_view kSmoothFragment;

}  // namespace engine::shaders
