#pragma once
// A shop item hidden until something reveals it (the prize wheel does), the reveal kept in the preferences store.
#include <string>

#include "engine/scene/config_asset.h"
#include "game/items/game_item.h"

namespace Game::Items {

class SimpleGameItemHider : public engine::ConfigAsset, public GameItemHider {
public:
    bool m_IsHide = false;
    std::string KeySave;  ///< unprefixed preferences key of the flag, 1 or 0

    bool IsHide() const override { return m_IsHide; }
    /// Takes the authored flag as the default, then a stored flag over it.
    void OnLoad() override;
    void SetHide(bool hide);
    /// Forgets the stored flag and goes back to the authored one.
    void Clear();

private:
    bool DefaultValue = false;
    bool BeChanged = false;
};

}  // namespace Game::Items
