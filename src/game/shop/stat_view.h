#pragma once
// The rows of the shop's vehicle panel: a stat with its icon, name and bar, and a line of extra features. Also the
// table of each stat kind's icon and shown name.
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

/// The icon and the shown name of each stat kind.
class StatIconList {
public:
    struct Definition {
        StatsList Stat = StatsList::none;
        std::shared_ptr<engine::ui::Sprite> Icon;
        std::string ShownName;
    };
    std::vector<Definition> Definitions;

    /// The first definition of that kind; one without icon, named after nothing, when none is listed.
    const Definition& GetDefinition(StatsList stat) const;
};

}  // namespace Game::Shop
