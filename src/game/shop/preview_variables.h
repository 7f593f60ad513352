#pragma once
// Where and how the shop's preview room shows an item: authored per catalogue item.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/template.h"
#include "game/shop/preview_animation_controller.h"

namespace Game::Shop {

enum class PreviewCameraPositions : int32_t {
    Counter = 0,
    Wardrobe = 1,
    Weaponry = 2,
    Garage = 3,
    WardrobeHead = 4,
    WardrobeLegs = 5,
    GarageRobot = 6,
    CounterHigh = 7,
};

enum class PreviewDummyPositions : int32_t { None = 0, Wardrobe = 1, Weaponry = 2, Garage = 3 };

enum class PreviewItemPositions : int32_t { None = 0, Counter = 1, Garage = 2 };

}  // namespace Game::Shop

namespace Game::Items {

struct PreviewVariables {
    engine::Template PreviewModel;  ///< shown for kinds without a dedicated preview; no gameplay components
    Shop::PreviewCameraPositions CameraPosition = Shop::PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;  ///< m back from the station along the camera's view
    Shop::PreviewDummyPositions DummyPosition = Shop::PreviewDummyPositions::Weaponry;
    Shop::PreviewItemPositions ItemPosition = Shop::PreviewItemPositions::None;
    engine::Vec3 PositionOffset{0};  ///< m, local to the station
    PrevewAnimationController::PreviewAnimType PreviewAnimation = PrevewAnimationController::PreviewAnimType::Idle;
};

}  // namespace Game::Items
