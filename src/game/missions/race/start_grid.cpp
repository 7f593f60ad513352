/*
 * Builds start slots by index, each row set straight back from the line by a fixed spacing.
 */
#include "game/missions/race/start_grid.h"

namespace Game::Racing {

std::vector<engine::Vec3> OneLineGrid::CalculateGrid(int count) const {
    std::vector<engine::Vec3> slots;
    for (int i = 0; i < count; ++i) slots.emplace_back(0, 0, -RowSpacing * static_cast<float>(i));
    return slots;
}

std::vector<engine::Vec3> TwoLinesGrid::CalculateGrid(int count) const {
    std::vector<engine::Vec3> slots;
    // Odd slots copy the one before and shift sideways: slot 2 is (0, 0, -8), slot 3 is (4, 0,
    // -8).
    for (int i = 0; i < count; ++i)
        if (i % 2 == 0)
            slots.emplace_back(0, 0, -RowSpacing / 2 * static_cast<float>(i));
        else
            slots.push_back(slots.back() + engine::Vec3{SideSpacing, 0, 0});
    return slots;
}

}  // namespace Game::Racing
