#pragma once
// One open animated panel at a time: a panel is a UI object whose animator has the bool "Open".
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace Game {

class MenuPanelManager : public engine::Component {
public:
    static constexpr const char* AnimKey = "Open";
    engine::Ref<engine::Animator> FirstOpen;

    void OpenPanel(engine::Animator* panel);
    void CloseCurrentPanel();
    /// The toggle form: sets "Open" false on every panel it touches and never deactivates the old one.
    void SwitchPanel(engine::Animator* panel);
    engine::Animator* GetCurrentPanel() const { return _currentPanelAnimator.TryGet(); }
    void ResetSaves();
    void ExitApplication();
    void OpenLink(const std::string& link);

protected:
    void OnStart() override;

private:
    static void SetOpen(engine::Animator* panel, bool open);
    void PlayClick();
    engine::Ref<engine::Animator> _currentPanelAnimator;
};

}  // namespace Game
