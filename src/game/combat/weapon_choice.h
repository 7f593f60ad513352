#pragma once
// The HUD's weapon button: each press takes the next filled, open slot of the player's holder, fists included.
#include "engine/scene/component.h"

namespace Game {

class WeaponController;

class WeaponChoiceButton : public engine::Component {
public:
    /// Chooses the slot after the current one that holds a weapon and is open; wraps round to the fists.
    void Next();
    /// The same for a given holder.
    static void NextSlot(WeaponController& holder);
};

}  // namespace Game
