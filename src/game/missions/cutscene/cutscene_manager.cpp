/*
 * Runs a cutscene as a chain of calls: Init starts frame 0, a step that ends itself reaches
 * CheckFrame through EndScene, and StopFrame moves sceneIndex on or finishes. Steps may end while
 * they are being started, so these calls nest, and the methods look at init and sceneIndex again
 * after giving control to a step. init marks a running cutscene and is cleared before either
 * callback, so a run gets one of the two, not both.
 */
#include "game/missions/cutscene/cutscene_manager.h"

#include "engine/core/time.h"
#include "game/hud/menu_panel_manager.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_interactions_manager.h"

namespace Game::GlobalComponent {

namespace {
engine::Ref<CutscenePanel> panelInstance;

Player* ThePlayer() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    return interactions ? interactions->Player.TryGet() : nullptr;
}
}  // namespace

// IsPlaying is cleared first, so CheckFrame no longer counts this step as running.
void Cutscene::EndScene(bool isCheck) {
    IsPlaying = false;
    if (auto* manager = mainManager.TryGet(); manager && isCheck) manager->CheckFrame(*this);
}

// ---------------------------------------------------------------------------------------------------- manager

void CutsceneManager::Init(Callback cb, Callback forcedCallback) {
    player = ThePlayer();
    if (auto* panel = CutscenePanel::Instance()) panel->Open();
    sceneIndex = 0;
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    // Must be set before StartMove: a step that ends at once calls CheckFrame, which ignores it
    // while init is false.
    init = true;
    StartMove();
    // A step may have ended the cutscene already.
    if (init) ListenToDeath(true);
}

void CutsceneManager::StartMove() {
    if (sceneIndex >= static_cast<int>(Scenes.size())) return;
    Frame& frame = Scenes[static_cast<size_t>(sceneIndex)];
    timer = frame.Time;
    const int started = sceneIndex;
    // Loops over a copy, so a step that changes the frame's list while starting cannot invalidate
    // the iteration.
    for (const auto& ref : std::vector(frame.Scenes)) {
        if (auto* step = ref.TryGet()) {
            step->Init(*this);
            step->StartScene();
        }
        // A step that ended itself at once may have moved the cutscene on.
        if (!init || sceneIndex != started) return;
    }
}

void CutsceneManager::FrameStep() {
    if (!init) return;
    timer -= static_cast<float>(engine::Time::DeltaTime());
    if (timer <= 0) StopAllFrame();
}

void CutsceneManager::CheckFrame(Cutscene& scene) {
    if (!init || sceneIndex >= static_cast<int>(Scenes.size())) return;
    if (scene.IsMainAction && Scenes[static_cast<size_t>(sceneIndex)].EndMainAction) StopFrame();
    // StopFrame may have started the next frame or ended the cutscene, so the state is checked
    // again and the loop looks at the frame that is current now.
    if (!init || sceneIndex >= static_cast<int>(Scenes.size())) return;
    for (const auto& ref : Scenes[static_cast<size_t>(sceneIndex)].Scenes)
        if (auto* step = ref.TryGet(); step && step->IsPlaying) return;
    StopFrame();
}

void CutsceneManager::StopFrame() {
    if (sceneIndex >= static_cast<int>(Scenes.size())) return;
    // Passing false keeps these steps from calling CheckFrame while their frame is being closed.
    for (const auto& ref : Scenes[static_cast<size_t>(sceneIndex)].Scenes)
        if (auto* step = ref.TryGet(); step && step->IsPlaying) step->EndScene(false);
    if (sceneIndex + 1 < static_cast<int>(Scenes.size())) {
        ++sceneIndex;
        StartMove();
    } else {
        StopScene();
    }
}

void CutsceneManager::StopScene() {
    ListenToDeath(false);
    if (!init) return;
    // Cleared before the callback, which therefore sees a finished cutscene and can start a new
    // one.
    init = false;
    if (auto* panel = CutscenePanel::Instance()) panel->Close();
    if (callback) callback();
}

void CutsceneManager::StopAllFrame() {
    ListenToDeath(false);
    if (!init) return;
    init = false;
    if (auto* panel = CutscenePanel::Instance()) panel->Close();
    if (fCallback) fCallback();
    // The steps are ended after the forced callback. Inited() is already false by then, which
    // tells a camera step to bring the normal mode back.
    for (auto& frame : Scenes)
        for (const auto& ref : frame.Scenes)
            if (auto* step = ref.TryGet(); step && step->IsPlaying) step->EndScene(false);
}

// The player's own death event: his body's death event is never raised for him.
void CutsceneManager::ListenToDeath(bool on) {
    auto* deaths = PlayerDieManager::Instance();
    // Makes repeated calls harmless: the handler is added once and removed once, however many
    // paths end the cutscene.
    if (!deaths || on == listening) return;
    listening = on;
    if (on)
        deaths->PlayerDiedEvent.Add(*this, &CutsceneManager::OnPlayerDied);
    else
        deaths->PlayerDiedEvent.Remove(*this, &CutsceneManager::OnPlayerDied);
}

void CutsceneManager::OnPlayerDied(double) { StopAllFrame(); }

void CutsceneManager::OnDestroy() { ListenToDeath(false); }

// ---------------------------------------------------------------------------------------------------- panel

CutscenePanel* CutscenePanel::Instance() { return panelInstance.TryGet(); }

void CutscenePanel::OnCreate() { panelInstance = this; }

void CutscenePanel::OnDestroy() {
    // Clears the pointer only if it is still this panel, so a newer one that took its place stays
    // registered.
    if (panelInstance.TryGet() == this) panelInstance = nullptr;
}

void CutscenePanel::Open() {
    if (auto* menus = MenuManager.TryGet()) menus->OpenPanel(CutsceneAnimator.TryGet());
}

void CutscenePanel::Close() {
    if (auto* menus = MenuManager.TryGet()) menus->OpenPanel(mainAnimator.TryGet());
}

}  // namespace Game::GlobalComponent
