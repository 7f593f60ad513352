#pragma once
// The settings' traffic density: one slider sets the caps of cars and of passers-by together.
#include "engine/scene/component.h"

namespace engine::ui {
class Slider;
}

namespace Game::Traffic {

class TrafficSlider : public engine::Component {
public:
    /// The slider of the last density control created.
    static engine::Ref<engine::ui::Slider> DensitySlider;

    /// Puts the slider at the stored density.
    static void UpdteValue();
    /// The slider's change handler: the density, truncated, becomes both caps.
    void ChangeDensity(float density);

protected:
    void OnCreate() override;
    void OnStart() override { UpdteValue(); }
};

}  // namespace Game::Traffic
