/*
 * Runs a cutscene frame by frame. StartMove starts the current frame's steps; a step that ends
 * itself reports to CheckFrame, which goes on through StopFrame to the next frame or to StopScene
 * and the normal callback. Timeout and the player's death take StopAllFrame and the forced
 * callback instead. The init flag marks a running cutscene, and calls arriving after it is cleared
 * do not advance anything.
 */
#include "game/missions/cutscene_manager.h"

#include "engine/core/time.h"
#include "game/hud/menu_panel_manager.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_manager.h"

namespace Game::GlobalComponent {

engine::Ref<CutscenePanel> CutscenePanel::Instance;

void Cutscene::EndScene(bool isCheck) {
    IsPlaying = false;
    if (isCheck && mainManager) mainManager->CheckFrame(*this);
}

CutsceneManager::Frame* CutsceneManager::Current() {
    if (sceneIndex < 0 || sceneIndex >= int(Scenes.size())) return nullptr;
    return &Scenes[size_t(sceneIndex)];
}

void CutsceneManager::Init(Callback cb, Callback forcedCallback) {
    auto* manager = PlayerManager::Instance.TryGet();
    player = manager ? manager->Player : engine::Ref<Game::Player>{};
    if (auto* panel = CutscenePanel::Instance.TryGet()) panel->Open();
    sceneIndex = 0;
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    // Set before StartMove, whose loop and CheckFrame both test it; otherwise no step would start.
    init = true;
    // The player's own death event: his body's death event is never raised for him.
    if (auto* deaths = PlayerDieManager::Instance()) {
        deaths->PlayerDiedEvent.Add(*this, &CutsceneManager::OnPlayerDied);
        listening = true;
    }
    StartMove();
}

void CutsceneManager::StartMove() {
    Frame* frame = Current();
    if (!frame) return;
    timer = frame->Time;
    // A step may end the frame from its start; index-based so a frame change stops this loop.
    const int index = sceneIndex;
    for (size_t i = 0; i < frame->Scenes.size() && init && sceneIndex == index; i++)
        if (auto* step = frame->Scenes[i].TryGet()) {
            // Init hands the step its manager first, because StartScene may end the step at once
            // and EndScene reports through mainManager.
            step->Init(*this);
            step->StartScene();
        }
}

void CutsceneManager::FrameStep() {
    if (!init) return;
    timer -= engine::Time::DeltaTime();
    // StartMove refills the timer, so the limit applies to each frame and not to the whole
    // cutscene.
    if (timer <= 0) StopAllFrame();
}

void CutsceneManager::CheckFrame(Cutscene& scene) {
    if (!init) return;
    Frame* frame = Current();
    if (!frame) return;
    if (scene.IsMainAction && frame->EndMainAction) {
        StopFrame();
        // StopFrame may have started another frame or finished the cutscene, so the frame is read
        // again and the loop below looks at the new one's steps.
        frame = Current();
        if (!init || !frame) return;
    }
    // A step that has not started yet counts as not playing, so one that ends inside its own
    // StartScene can end the frame before later steps start.
    for (const auto& step : frame->Scenes)
        if (step && step->IsPlaying) return;
    StopFrame();
}

void CutsceneManager::StopFrame() {
    Frame* frame = Current();
    if (!frame) return;
    // Passing false keeps EndScene from calling CheckFrame, which would come back into StopFrame.
    for (const auto& step : frame->Scenes)
        if (step && step->IsPlaying) step->EndScene(false);
    if (sceneIndex + 1 < int(Scenes.size())) {
        sceneIndex++;
        StartMove();
    } else {
        StopScene();
    }
}

void CutsceneManager::StopScene() {
    if (init) {
        if (auto* panel = CutscenePanel::Instance.TryGet()) panel->Close();
        init = false;
        StopListening();
        // A copy is run because the callback may call Init, which overwrites the stored function.
        // For the same reason init is cleared beforehand and not after.
        if (Callback done = callback) done();
        return;
    }
    init = false;
    StopListening();
}

void CutsceneManager::StopAllFrame() {
    if (!init) return;
    if (auto* panel = CutscenePanel::Instance.TryGet()) panel->Close();
    // Cleared before the steps end: CustscenCameraControl::EndScene asks Inited() and restores the
    // normal camera mode when it is false.
    init = false;
    if (Callback forced = fCallback) forced();
    for (auto& frame : Scenes)
        for (const auto& step : frame.Scenes)
            if (step && step->IsPlaying) step->EndScene(false);
    StopListening();
}

void CutsceneManager::StopListening() {
    // The flag pairs each removal with an earlier Add and lets the stop paths and OnDestroy all
    // call this without removing twice.
    if (!listening) return;
    listening = false;
    if (auto* deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Remove(*this, &CutsceneManager::OnPlayerDied);
}

void CutscenePanel::Open() {
    if (auto* menu = MenuManager.TryGet()) menu->OpenPanel(CutsceneAnimator.TryGet());
}

void CutscenePanel::Close() {
    if (auto* menu = MenuManager.TryGet()) menu->OpenPanel(mainAnimator.TryGet());
}

}  // namespace Game::GlobalComponent
