#pragma once
// Where the cars of a race line up, as offsets in the start point's frame (x right, z forward): slot 0 on the
// line, the others behind it.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game::Racing {

class StartGrid : public engine::Component {
public:
    virtual std::vector<engine::Vec3> CalculateGrid(int count) const = 0;
};

/// One file.
class OneLineGrid : public StartGrid {
public:
    static constexpr float RowSpacing = 7;  ///< m

    std::vector<engine::Vec3> CalculateGrid(int count) const override;
};

/// Pairs side by side.
class TwoLinesGrid : public StartGrid {
public:
    static constexpr float RowSpacing = 8;   ///< m between rows
    static constexpr float SideSpacing = 4;  ///< m between the two cars of a row

    std::vector<engine::Vec3> CalculateGrid(int count) const override;
};

}  // namespace Game::Racing
