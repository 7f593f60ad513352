#pragma once
// What the screens show of a stat: its picture and shown name, a value, a line of description, and the list
// that holds one picture and name per stat.
#include <memory>
#include <string>
#include <vector>

#include "game/player/stats_list.h"

namespace engine::ui {
struct Sprite;
}

namespace Game {

/// A list of entries kept as one configuration asset.
template <class T>
class BaseListScriptable {
public:
    std::vector<T> m_Details;

    /// An empty entry for an index out of the list.
    const T& Item(int index) const {
        static const T none{};
        return index >= 0 && index < Count() ? m_Details[static_cast<size_t>(index)] : none;
    }
    int Count() const { return static_cast<int>(m_Details.size()); }
};

/// A stat's picture and the name players read.
struct StatIcon {
    std::shared_ptr<engine::ui::Sprite> icon;
    StatsList statType = StatsList::none;
    std::string statShowName;

    const std::shared_ptr<engine::ui::Sprite>& Icon() const { return icon; }
    StatsList StatType() const { return statType; }
    const std::string& ShowedName() const { return statShowName; }
};

class StatIconList : public BaseListScriptable<StatIcon> {
public:
    /// The first entry of that stat; an empty one when none is listed.
    const StatIcon& GetDefinition(StatsList typeStat) const;
};

/// A stat with the value shown for it.
struct StatAttribute {
    StatsList statType = StatsList::none;
    float value = 0;

    StatsList StatType() const { return statType; }
    float GetStatValue() const { return value; }
    void SetStatValue(float v) { value = v; }
};

/// A line of text with its picture.
struct AdditionalFeature {
    std::shared_ptr<engine::ui::Sprite> sprite;
    std::string description;

    const std::shared_ptr<engine::ui::Sprite>& GetSprite() const { return sprite; }
    const std::string& GetDescription() const { return description; }
};

}  // namespace Game
