/*
 * Keeps a set of on-screen marks pointed at the targets a search finds. Create hangs one component
 * per search on a new root object; each sets up its search, then runs it from physics steps
 * through a timed updater. Destroying the object releases the searches that were set up.
 */
#include "game/missions/search_processing.h"

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "game/hud/ui_mark_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/player/player_interactions_manager.h"

namespace Game {

void SearchMarks::Make() {
    containersMarks.clear();
    auto* marks = UIMarkManager::Instance();
    if (!marks) return;
    for (int i = 0; i < countMarks; ++i) containersMarks.push_back(marks->AddDinamicMark(nullptr, markType));
}

void SearchMarks::Free() {
    if (auto* marks = UIMarkManager::Instance())
        for (auto& mark : containersMarks) marks->RemoveDinamicMarks(mark);
    containersMarks.clear();
}

void SearchMarks::Aim(std::span<engine::SceneObject* const> targets) {
    // With 10 marks and 3 targets, marks 0 to 2 are aimed and 3 to 9 lose their target.
    for (size_t i = 0; i < containersMarks.size(); ++i)
        if (auto& mark = containersMarks[i]) mark->SetTarget(i < targets.size() ? targets[i] : nullptr);
}

engine::Vec3 SearchMarks::PlayerPosition() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    // Without a manager the origin stands in, so distances are measured from there.
    return interactions ? interactions->GetPlayerPosition() : engine::Vec3{0};
}

void SearchProcessing::Init() {
    isInit = true;
    // Needs process set beforehand, as Create does; the marks must exist before the first
    // Processing aims them.
    process->Initialize();
    updateProcess = GlobalComponent::SlowUpdateProc([this] { process->Processing(); }, ProcessPeriod);
}

void SearchProcessing::PhysicsStep() {
    if (isInit) updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}

engine::SceneObject& SearchProcessing::Create(const std::string& owner,
                                              std::vector<std::unique_ptr<ISeachProcess>> searches) {
    auto& manager = GlobalComponent::Qwest::GameEventManager::Instance();
    engine::SceneObject& root = manager.Owner().OwnerScene().CreateRoot("SearchProcessing_" + owner);
    for (auto& search : searches) {
        auto& processing = root.Add<SearchProcessing>();
        processing.process = std::move(search);
        processing.Init();
    }
    return root;
}

}  // namespace Game
