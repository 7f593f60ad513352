#pragma once
// The credits: configured lines, then the names of the music the game plays, each rising and fading, looping.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace Game::GlobalComponent {

class CreditsManager : public engine::Component {
public:
    static constexpr float WaitTimeAfterFinishedLines = 3.0f;  ///< seconds

    std::vector<std::string> CreditsLines;
    float ScrollSpeed = 2;  ///< canvas units a frame step
    engine::Template TextSample;
    engine::Ref<engine::ui::RectTransform> StartTextPosition, EndTextPosition;
    engine::Ref<engine::SceneObject> CreditsPanel;
    engine::Template RadioManagerPrefub;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FrameStep() override;

private:
    void MakeLine(const std::string& text);
    void TakeFrameRate();
    bool NewestLineIsClear() const;
    static constexpr float kFallbackLineHeight = 40;  ///< canvas units, for a sample without a rectangle
    float textLifeTime = 1;                           ///< s
    bool m_rateTaken = false;
    engine::Ref<engine::SceneObject> lastInitedText;
    int currentLineIndex = 0;
    float waitTimer = 0;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, double>> initedTexts;  ///< in the order made
};

}  // namespace Game::GlobalComponent

namespace Game::FollowUs {

/// Two links to the game's social pages that pay a money bonus once.
class FollowUs : public engine::Component {
public:
    int bonus = 2000;
    engine::Ref<engine::ui::RectTransform> bonusText;  ///< an object with a text
    std::string VkPageLink = "https://example.org/skywarden/community";
    std::string FbPageLink = "https://example.org/skywarden/news";

    static bool BonusUsed();
    static void SetBonusUsed(bool used);
    void openVkPage() { Open(VkPageLink); }
    void openFBPage() { Open(FbPageLink); }
    void ChangeText();

protected:
    void OnStart() override { ChangeText(); }

private:
    void Open(const std::string& link);
};

}  // namespace Game::FollowUs
