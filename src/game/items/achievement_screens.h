#pragma once
// The two lists of achievements with their progress: one inside the game, one outside it (the menu), which reads
// the stored records of the achievements a template of the event bus lists.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine::ui {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine::ui

namespace Game {
class Achievement;
}

namespace Game::GameAchievements {

struct AchievmentInfo {
    std::string id = "NoNameAchievment";
    std::string description = "NoNameAchievment";
    std::shared_ptr<engine::ui::Sprite> icon;
    bool isDone = false;
    int currentProgress = 0;
    int targetValue = 0;
    bool showFullInfo = false;
};

/// One row of a list.
class AchievementPanelItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> AchievName;
    engine::Ref<engine::ui::Text> AchievDescription;
    engine::Ref<engine::ui::Image> AchievIcon;
    engine::Ref<engine::ui::Slider> StatusSlider;
    engine::Ref<engine::ui::Text> StatusText;
    engine::Ref<engine::SceneObject> DoneContrainer;
    engine::Ref<engine::SceneObject> NotDoneContainer;

    void Init(const Achievement& achievement);
    void InitInfo(const AchievmentInfo& info);
};

/// The in-game list: a pooled row per achievement of the bus while it shows.
class AchievmentPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> achievHolder;
    engine::Template AchievPanelItem;
    std::vector<engine::Ref<AchievementPanelItem>> achievItems;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The list outside the game: rows for the achievements of the bus's template, from their stored records.
class AchievmentsViewController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> achievHolder;
    engine::Template AchievPanelItem;
    engine::Template GameEventManagerPrefab;

    static AchievmentInfo GenerateInfo(const Achievement& achievement);

protected:
    void OnEnable() override;
};

/// Hides the HUD's achievement notice a few seconds after it shows, counted in real time: the reward panel that
/// opens with it stops game time.
class AchievementNoticeTimer : public engine::Component {
public:
    float ShowSeconds = 3;  ///< s of real time

protected:
    void OnEnable() override { m_left = ShowSeconds; }
    void FrameStep() override;

private:
    float m_left = 0;
};

}  // namespace Game::GameAchievements
