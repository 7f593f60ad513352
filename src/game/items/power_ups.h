#pragma once
// Items that run for a while once switched on from the shop, then rest for a wall-clock cool-down. A run lasts
// the item's duration times the stacks owned; the time left and the cool-down start survive restarts.
#include <cstdint>
#include <string>

#include "engine/math/math.h"
#include "engine/scene/template.h"
#include "game/items/game_item.h"

namespace Game::Items {

class GameItemPowerUp : public GameItem {
public:
    static constexpr float updateCD = 3;  ///< s of game time per countdown tick
    static constexpr const char* durationStorePrefix = "duration";
    static constexpr const char* cdStartStorePrefix = "cdStart";

    int Duration = 60;        ///< s of running per owned stack
    int64_t Cooldawn = 600;   ///< s of wall-clock rest after a run
    int64_t cdStartTime = 0;  ///< file time the current cool-down started
    float remainingUpdateCD = updateCD;

    int RemainingDuration() const { return m_remainingDuration; }
    int RemainingCooldawn() const { return m_remainingCooldawn; }
    bool isActive() const { return m_active; }
    bool Paused() const { return m_paused; }

    bool CanBeEquiped() const override;
    void UpdateItem() override;
    void OnBuy() override;
    virtual void Activate();
    virtual void Deactivate();
    void ResetDuration();
    void Pause() { m_paused = true; }
    void Continue() { m_paused = false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    std::string DurationKey() const { return durationStorePrefix + std::to_string(ID); }
    std::string CoolDownKey() const { return cdStartStorePrefix + std::to_string(ID); }
    void Store() const;
    void ListenToShop();
    int OwnedCount() const;

    int m_remainingDuration = 0;
    int m_remainingCooldawn = 0;
    bool m_active = false;
    bool m_paused = false;
    bool m_listening = false;
};

/// Swaps the hero for another body while it runs.
class GameItemPlayerChanger : public GameItemPowerUp {
public:
    engine::Template NewPlayerPrefab;
    engine::Vec3 ModelSizeVector{1, 2, 1};  ///< m of free room to the side, up and ahead

    bool CanBeEquiped() const override;
    void Activate() override;
    void Deactivate() override;
    bool SameParametrWithOther(const std::vector<std::any>& parameters) const override;

private:
    bool RoomForNewBody() const;
};

}  // namespace Game::Items
