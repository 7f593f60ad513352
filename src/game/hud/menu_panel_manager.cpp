/*
 * Tracks the current menu panel and moves between panels by setting the animator flag and the
 * owner's active state. OpenPanel and SwitchPanel both end by recording the new panel and playing
 * the click, while CloseCurrentPanel is silent.
 */
#include "game/hud/menu_panel_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "game/core/base_profile.h"

namespace Game {

// Accepts null, so callers need not check whether a panel is open.
void MenuPanelManager::SetOpen(engine::Animator* panel, bool open) {
    if (panel && panel->IsInitialized()) panel->SetBool(AnimKey, open);
}

void MenuPanelManager::OnStart() {
    // A panel opened before the start is kept: it is passed to OpenPanel as the current one, which
    // returns at once.
    if (FirstOpen && !_currentPanelAnimator)
        OpenPanel(FirstOpen.TryGet());
    else
        OpenPanel(_currentPanelAnimator.TryGet());
}

void MenuPanelManager::OpenPanel(engine::Animator* panel) {
    // Reopening the current panel does nothing, not even the click.
    if (panel == _currentPanelAnimator.TryGet()) return;
    if (engine::Animator* open = _currentPanelAnimator.TryGet()) {
        SetOpen(open, false);
        open->Owner().SetActive(false);
    }
    if (panel) {
        panel->Owner().SetActive(true);
        SetOpen(panel, true);
    }
    _currentPanelAnimator = panel;
    PlayClick();
}

void MenuPanelManager::CloseCurrentPanel() {
    if (engine::Animator* open = _currentPanelAnimator.TryGet()) {
        SetOpen(open, false);
        open->Owner().SetActive(false);
    }
    // Once this is cleared, the same panel can be opened again.
    _currentPanelAnimator = nullptr;
}

void MenuPanelManager::SwitchPanel(engine::Animator* panel) {
    engine::Animator* open = _currentPanelAnimator.TryGet();
    // Switching to the panel already current leads back to FirstOpen.
    if (panel == open) {
        SetOpen(panel, false);
        if (engine::Animator* first = FirstOpen.TryGet()) {
            first->Owner().SetActive(true);
            SetOpen(first, false);
        }
        _currentPanelAnimator = FirstOpen;
    } else {
        SetOpen(open, false);
        SetOpen(panel, false);
        if (panel) panel->Owner().SetActive(true);
        _currentPanelAnimator = panel;
    }
    PlayClick();
}

void MenuPanelManager::PlayClick() {
    // Silent when the owner has no audio source or the source is disabled.
    if (auto* click = Owner().Get<engine::AudioSource>(); click && click->IsActiveAndEnabled()) click->Play();
}

void MenuPanelManager::ResetSaves() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void MenuPanelManager::ExitApplication() {
    if (auto* app = engine::Application::TryCurrent()) app->RequestQuit();
}

void MenuPanelManager::OpenLink(const std::string& link) {
    if (auto* p = engine::Platform::TryCurrent()) p->OpenUrl(link);
}

}  // namespace Game
