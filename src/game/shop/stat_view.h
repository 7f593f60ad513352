#pragma once
// The rows of the shop's vehicle panel: a stat with its icon, name and bar, and a line of extra features.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/stats_list.h"

namespace Game::Shop {

class StatView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> nameStat;
    engine::Ref<engine::ui::Text> value;

    void SetIcon(std::shared_ptr<engine::ui::Sprite> sprite);
    /// Shown in upper case.
    void SetNameStat(const std::string& text);
    /// Two decimals, "+" before a positive value.
    virtual void SetValue(float number);
};

class StatViewVehicles : public StatView {
public:
    engine::Ref<engine::ui::Image> fillImage;
    float fillImageMaxValue = 1;

    void SetMaxAmount(float max) { fillImageMaxValue = max; }
    /// The bar filled to value / max and the value in the shortest form.
    void SetValue(float number) override;
};

class AdditionalFeatureVehicles : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> description;

    void SetImage(std::shared_ptr<engine::ui::Sprite> sprite);
    void SetDescription(const std::string& text);
};

}  // namespace Game::Shop
