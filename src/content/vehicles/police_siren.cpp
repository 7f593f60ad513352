/*
 * Fits a vehicle with a siren: a looping sound source, a blue and a red roof lamp, and a minimap
 * mark in each colour. AddPoliceSiren builds these under one child object and hands them to the
 * PoliceSiren component on the vehicle's root. Nothing here flashes or starts the sound; this code
 * only assembles and wires the parts. Lamp models and the siren clip are built on first use and
 * kept in function statics, so later vehicles reuse them.
 */
#include <map>

#include "content/kit/mesh.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/screens/hud_sprites.h"
#include "content/vehicles/vehicle_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "game/core/point_sound_manager.h"
#include "game/hud/mini_map.h"
#include "game/vehicles/police_siren.h"

namespace Content::Vehicles {
namespace {

using engine::SceneObject;
using engine::Vec3;

// The lit halves sit just over the painted light bar of the police car's roof.
constexpr float kBarHeight = 1.51f;  ///< m
constexpr float kBarZ = -0.25f;      ///< m
constexpr float kHalfX = 0.29f;      ///< m from the middle to each half
const Vec3 kLitHalf{0.285f, 0.07f, 0.125f};
constexpr float kLampGlow = 1.0f;
constexpr float kLightRange = 14;  ///< m the flashes reach on the street
constexpr float kLightIntensity = 4;
constexpr float kSirenReach = 120;  ///< m at which the siren fades out
constexpr float kSirenVolume = 0.8f;
constexpr float kMarkScale = 16;

// The cache is keyed by colour alone, so a second call with the same colour returns the first
// model, whatever name it passes. The returned reference stays good as more colours are added,
// because std::map never moves its elements.
const Kit::Model& LampModel(uint32_t colour, const char* name) {
    static std::map<uint32_t, Kit::Model> models;
    auto it = models.find(colour);
    if (it != models.end()) return it->second;
    Kit::Mesh mesh;
    Kit::Block(mesh, Vec3{0}, kLitHalf, Kit::Hex(colour, 0.5f, kLampGlow));
    return models.emplace(colour, Kit::BuildModel(mesh, name)).first->second;
}

SceneObject& Lamp(SceneObject& root, const char* name, float side, uint32_t colour) {
    SceneObject& lamp = root.AddChild(name, Vec3(side * kHalfX, kBarHeight, kBarZ));
    const Kit::Model& model = LampModel(colour, name);
    lamp.Add<engine::MeshRenderer>(model.mesh, model.materials);
    auto& light = lamp.Add<engine::Light>(engine::LightType::Point);
    light.Color = Kit::Linear(colour);
    light.Intensity = kLightIntensity;
    light.Range = kLightRange;
    light.CastsShadows = false;
    return lamp;
}

SceneObject& Mark(SceneObject& root, const char* name, uint32_t colour) {
    SceneObject& o = root.AddChild(name);
    auto& mark = o.Add<Game::MarkForMiniMap>();
    auto disc = Screens::MapIconSprite();
    mark.IconImage.texture = disc->texture;
    mark.Color = engine::Vec4{Kit::Linear(colour), 1};  // a world sprite: linear
    mark.IconScale = kMarkScale;
    mark.SortLayer = 3;
    return o;
}

const std::shared_ptr<engine::AudioClip>& SirenClip() {
    static const auto clip = Kit::ToClip("Siren", Kit::Sounds::Siren());
    return clip;
}

}  // namespace

void AddPoliceSiren(SceneObject& root) {
    SceneObject& holder = root.AddChild("Siren");
    auto& source = AddLoopingSound(holder);
    source.MaxDistance = kSirenReach;
    // The new holder gets its sound controller from AddLoopingSound, so that call must come first;
    // the pointer is used unchecked.
    holder.Get<Game::BaseSoundController>()->VolumeEffect = kSirenVolume;
    auto& siren = root.Add<Game::Vehicle::PoliceSiren>();
    siren.SirenAudioSource = source;
    siren.SirenSound = SirenClip();
    siren.BlueLight = Lamp(holder, "BlueLight", -1, Kit::Palette::BlueLamp);
    siren.RedLight = Lamp(holder, "RedLight", 1, Kit::Palette::RedLamp);
    siren.BlueMark = Mark(holder, "BlueMark", Kit::Palette::BlueLamp);
    siren.RedMark = Mark(holder, "RedMark", Kit::Palette::RedLamp);
}

}  // namespace Content::Vehicles
