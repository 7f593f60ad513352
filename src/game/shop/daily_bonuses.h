#pragma once
// Once a calendar day the game scene offers the next bonus of a fixed cycle: a panel lists the whole cycle,
// marks what was taken and lets the player take today's.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Sprite;
}  // namespace engine::ui

namespace Game {

namespace Items {
class GameItem;
}

struct DailyBonus {
    std::shared_ptr<engine::ui::Sprite> Icon;
    std::shared_ptr<engine::ui::Sprite> ReceivedIcon;
    int Money = 0;
    int Gems = 0;
    Items::GameItem* Item = nullptr;
};

class DailyBonusUIButton : public engine::Component {
public:
    int BonusID = 0;  ///< index in the manager's cycle
    engine::Ref<engine::ui::Image> Image;
    void OnClick();
};

class DailyBonusesManager : public engine::Component {
public:
    static constexpr const char* currentBonusIndexKey = "BonusIndex";
    static constexpr const char* bonusReceivingTimeKey = "BonusReceiving";

    std::vector<DailyBonus> Bonuses;
    engine::Ref<engine::SceneObject> m_Panel;
    engine::Ref<engine::ui::ScrollRect> BonusListRect;
    engine::Template EmptyBonus;
    engine::Template InfoPrimitivePrefab;
    engine::Ref<engine::SceneObject> GetBonusButton;
    engine::Ref<engine::SceneObject> ContentContainer;
    int currentBonusIndex = 0;
    int todayBonusIndex = 0;
    int64_t bonusReceivingTime = 0;  ///< file time of the day of the last claim
    engine::Ref<DailyBonusUIButton> currentSelected;

    static DailyBonusesManager* Instance();
    void Init();
    bool SomeBonusAvailable() const;
    void ShowBonusesPanel();
    void HideBonusesPanel();
    void ProceedCurrentBonus();
    void ProceedBonus(const DailyBonus& bonus);
    const DailyBonus* GetTodayBonus() const;
    void GenerateBonusList();
    DailyBonusUIButton* BonusButtonByIndex(int index) const;
    void SelectBonusUIButton(DailyBonusUIButton* button);
    void ShowBonusInfo(int bonusIndex);
    void ShowBonusReward(const std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Sprite>>>& lines,
                         bool clear = true);
    void ClearRewardContainer();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::SceneObject* ListContent() const;
    bool inited = false;
};

}  // namespace Game
