/*
 * Finds a stat's icon entry by searching from the front.
 */
#include "game/player/stat_icons.h"

namespace Game {

const StatIcon& StatIconList::GetDefinition(StatsList typeStat) const {
    for (int i = 0; i < Count(); ++i)
        if (Item(i).StatType() == typeStat) return Item(i);
    // Item answers -1 with its static empty entry, so the reference stays valid.
    return Item(-1);
}

}  // namespace Game
