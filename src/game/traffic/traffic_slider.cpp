#include "game/traffic/traffic_slider.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "game/core/quality_manager.h"

namespace Game::Traffic {

engine::Ref<engine::ui::Slider> TrafficSlider::DensitySlider;

void TrafficSlider::OnCreate() {
    DensitySlider = Owner().GetInChildren<engine::ui::Slider>(true);
    if (auto* s = DensitySlider.TryGet()) {
        // Setting the range reports the clamped start value as a change, which would cut the caps to their
        // lowest at every start; the stored density is put back.
        int stored = QualityManager::CountPedestrians();
        s->SetRange(QualityManager::MinCountPedestrians, QualityManager::MaxCountPedestrians);
        s->SetWholeNumbers(true);
        s->SetValue(static_cast<float>(stored));
    }
}

void TrafficSlider::UpdteValue() {
    if (auto* s = DensitySlider.TryGet()) s->SetValue(static_cast<float>(QualityManager::CountPedestrians()));
}

void TrafficSlider::ChangeDensity(float density) {
    QualityManager::SetCountPedestrians(static_cast<int>(density));
    QualityManager::SetCountVehicles(static_cast<int>(density));
}

}  // namespace Game::Traffic
