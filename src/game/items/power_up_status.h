#pragma once
// The HUD's row of running power-ups, each with its icon, the time left and a bar that fills as the last stack's
// time runs out.
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/slow_update_proc.h"

namespace engine::ui {
class AspectRatioFitter;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Game::Items {

class GameItemPowerUp;

class PowerUpTimeStatusItem : public engine::Component {
public:
    static constexpr float MaxTimeDiff = 4;            ///< s the display may drift from the item's clock
    static constexpr float DescriptionShowedTime = 3;  ///< s

    engine::Ref<GameItemPowerUp> CurrentPowerUp;
    engine::Ref<engine::ui::Image> ShowedImage;
    engine::Ref<engine::ui::Image> Filler;
    engine::Ref<engine::ui::Text> TimerText;
    bool ShowDescriptionOnClick = false;
    float remainingTime = 0;  ///< s shown
    int lastRemMin = -1;
    int lastRemSec = -1;

    void Init(GameItemPowerUp& powerUp);
    void ShowDescription();
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;

protected:
    void FrameStep() override;

private:
    void SyncTime();
    void UpdateTimer();
    void UpdateFiller();
};

class PowerUpTimeStatusPanel : public engine::Component {
public:
    static constexpr float CheckActualPowerUpPeriod = 2;  ///< s

    engine::Ref<engine::SceneObject> ContentContainer;
    engine::Template StatusItemPrefab;
    engine::Ref<engine::ui::AspectRatioFitter> RatioFitter;
    engine::Ref<engine::ui::GridLayoutGroup> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    int MaxShowedItemsCount = 0;         ///< 0: no limit
    int MinRemainingDurationToShow = 0;  ///< s; 0: no filter

    std::vector<GameItemPowerUp*> trackedPowerUps;
    std::map<const GameItemPowerUp*, engine::Ref<PowerUpTimeStatusItem>> powerUpToStatus;

    void CheckActualPowerUp();
    void FillContent();

protected:
    void OnCreate() override;
    void OnEnable() override { CheckActualPowerUp(); }
    void PhysicsStep() override { m_ticker.ProceedOnFixedUpdate(); }

private:
    void ShowPanel(bool on);
    GlobalComponent::SlowUpdateProc m_ticker;
    engine::Ref<engine::ui::Image> m_image;
    float m_lastAspectRatio = 0;
};

}  // namespace Game::Items
