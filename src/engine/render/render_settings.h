#pragma once
// The light and air of the world: fog, sky, ambient colours and the quality preset. One set for the run.
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine {

class Light;
class Material;

struct FogSettings {
    bool enabled = false;
    Vec3 color{0.835f, 0.902f, 0.941f};  ///< display colour of the haze, d5e6f0
    float start = 25.0f;                 ///< metres: no fog nearer than this
    float end = 100.0f;                  ///< metres: fully fogged, and nothing farther is drawn
};

/// A far coast's hills along part of the horizon, drawn by the sky pass; they stand still while clouds drift.
struct RidgeSettings {
    Vec3 color{0.55f, 0.65f, 0.78f};  ///< display colour of the hills' tops; their feet fade into the haze
    float height = 0.0f;              ///< degrees above the horizon of the highest hills; 0 draws none
    float centre = 0.0f;              ///< degrees: the bearing (from +z toward +x) of the hills' middle
    float halfWidth = 60.0f;          ///< degrees either side of the middle that the hills run
};

/// What a quality preset (6 to 9) draws.
struct QualityPreset {
    int level = 6;
    int staticShadowSize = 2048;   ///< pixels of the cached map of the still world
    int moverShadowSize = 512;     ///< pixels of the map redrawn each frame around the camera
    float shadowDistance = 70.0f;  ///< metres: half the side of the still world's map, centred ahead of the camera
    float detailScale = 1.0f;      ///< multiplies the distances at which far detail levels take over
    bool edgeSmoothing = false;    ///< a screen-space pass that softens stair-stepped edges
};

class RenderSettings {
public:
    static FogSettings& Fog();
    /// Linear light the sky throws on upward faces.
    static Vec3& SkyColor();
    /// Linear light thrown up from the ground onto downward faces.
    static Vec3& BounceColor();
    /// Display colour of the horizon; haze and horizon match (with fog on, the fog colour is the horizon).
    static Vec3& HorizonColor();
    /// Display colour of the sky overhead.
    static Vec3& ZenithColor();
    /// The scene's sky material ("_Rotation" turns its panorama); null draws the plain gradient.
    static std::shared_ptr<Material>& Sky();
    static RidgeSettings& Ridge();
    /// The light that acts as the sun; empty takes the first enabled directional light.
    static Ref<Light>& Sun();
    /// The sun as drawn: the named one, else the first enabled directional light, else null.
    static Light* ActiveSun();

    /// Selects quality preset 6 to 9; other levels are clamped into that range.
    static void SetQualityLevel(int level);
    static int QualityLevel();
    static const QualityPreset& Quality();
    static QualityPreset PresetFor(int level);
};

}  // namespace engine
