#pragma once
// The sky over the city: fair-weather clouds and a far blue ridge, baked once into a panorama the sky pass turns.
#include <memory>

namespace engine {
class Texture;
}

namespace Content::City {

/// The panorama, 360 degrees round and from the horizon up to 45; painted again for each context, never kept.
std::shared_ptr<engine::Texture> CloudPanorama();

/// Makes the panorama the scene's sky.
void UseCloudSky();

}  // namespace Content::City
