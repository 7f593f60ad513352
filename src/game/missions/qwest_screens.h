#pragma once
// The quest screens: the list of active quests with their task lines, the reward panel that stops time while it
// is up, and the quest-arrow setting.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine::ui {
class Image;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace Game::GlobalComponent::Qwest {

class Qwest;
struct UniversalReward;

/// One line of the quest panel; its button marks the quest, its cancel button gives it up.
class QwestUIRecord : public engine::Component {
public:
    Game::GlobalComponent::Qwest::Qwest* Qwest = nullptr;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Image> Background;

    void RecordClick();
    void CancelQwest();
};

class QwestPanelManager : public engine::Component {
public:
    std::shared_ptr<engine::ui::Sprite> markSprite;
    std::shared_ptr<engine::ui::Sprite> defaultSprite;
    engine::Vec4 markColor{1};
    engine::Vec4 defaultColor{1};
    /// Line 0 is shown when no quest is active.
    std::vector<engine::Ref<QwestUIRecord>> Records;
    /// Makes another quest line when the active quests outnumber the lines.
    std::function<QwestUIRecord&()> CloneRecord;

    void OnPanelOpen();
    void ReloadRecords();
    void ReviewRecords();

protected:
    void OnEnable() override { OnPanelOpen(); }
};

class QwestCompleteLineContent : public engine::Component {
public:
    engine::Ref<engine::ui::Image> ImageSample;
    engine::Ref<engine::ui::Text> TextSample;
};

class QwestCompletePanel : public engine::Component {
public:
    static constexpr engine::Vec4 Positive{0, 1, 0, 1};
    static constexpr engine::Vec4 Negative{1, 0, 0, 1};
    static constexpr engine::Vec4 Plain{1, 1, 1, 1};

    engine::Ref<engine::SceneObject> MissionCompletePanel;
    engine::Ref<engine::SceneObject> ContentContainer;
    engine::Template LineWithTextSample;
    engine::Template LineWithImageSample;
    engine::Ref<engine::ui::Text> HeaderText;
    bool isRewardShowing = false;

    /// Raises "Qwest Complete Panel Not Find" when none has registered.
    static QwestCompletePanel& Instance();
    static QwestCompletePanel* TryInstance();
    void ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward);
    void HideQwestInfo();
    bool Showing() const { return rewardShow; }
    /// The texts of the lines shown now, in order.
    std::vector<std::string> LineTexts() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void AddTextLine(const std::string& text, const engine::Vec4& color);
    void AddImageLine(const std::shared_ptr<engine::ui::Sprite>& icon);
    void ClearLines();
    std::vector<engine::Ref<engine::SceneObject>> lines;
    bool timeWasFreezed = false;
    bool rewardShow = false;
};

class QwestArrowToggle : public engine::Component {
public:
    void Toggle(bool isChecked);
};

}  // namespace Game::GlobalComponent::Qwest
