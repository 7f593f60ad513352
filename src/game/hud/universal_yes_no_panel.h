#pragma once
// The one modal question: optional header, message, yes and no. The game pauses while it is up; CanShow, and a
// full-screen ad while it stands, hold questions back while another screen owns the player's attention.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Game::UI {

class UniversalYesNoPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::SceneObject> HeaderContent;
    engine::Ref<engine::ui::Text> HeaderText;
    engine::Ref<engine::ui::Text> MessageText;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;
    std::shared_ptr<engine::ui::Sprite> yesSprite, noSprite, ShowAdsSprite, LoseMoneySprite;

    static UniversalYesNoPanel* Instance();
    static bool CanShow;

    void DisplayOffer(std::optional<std::string> header, const std::string& message, std::function<void()> onYesAction,
                      std::function<void()> onNoAction, bool disableYesBitton);
    void DisplayOffer(const std::string& message, std::function<void()> onYesAction) {
        DisplayOffer(std::nullopt, message, std::move(onYesAction), nullptr, false);
    }
    void YesClick();
    void NoClick();
    void HidePanel();
    void Show();
    void SetAdsOrMoneySprites();
    void SetDefaultSprites();
    bool Shown() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool MayShow() const;
    engine::Routine ShowWhenAllowed();
    static void SetSprite(engine::ui::Button* button, const std::shared_ptr<engine::ui::Sprite>& sprite);
    std::function<void()> currentYesAction, currentNoAction;
    bool timeWasFrozen = false;
    engine::RoutineHandle delayedShowCoroutine;
};

/// A tooltip beside a UI element, on the side facing the screen centre, that hides itself after a while.
class UIDescriptor : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Container;
    engine::Ref<engine::ui::Text> DescriptionText;

    static UIDescriptor* Instance();
    void ShowInfo(engine::ui::RectTransform& showedRectTransform, const std::string& description, float showedTime);
    void HideInfo();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override { HideInfo(); }

private:
    engine::Routine HideAfter(float seconds);
    engine::ui::RectTransform* myRectTransform = nullptr;
};

}  // namespace Game::UI
