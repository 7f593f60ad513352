/*
 * Creates the level's props in stages, hides those far from the player and switches a list of
 * objects on. LevelObjectsManager gives its handlers one turn each, and a handler instantiates its
 * stored entries below its own object. Props record their visibility and place when enabled or
 * disabled, and ObjAppearanceManager reads that record to decide what to toggle.
 */
#include "game/core/level_objects.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/core/memory_advisor.h"
#include "game/core/stash_manager.h"

namespace Game::GlobalComponent {

void RunTimeGenObj::OnEnable() {
    isVisible = true;
    currentPosition = Owner().Position();
}

void RunTimeGenObj::OnDisable() {
    isVisible = false;
    currentPosition = Owner().Position();
}

void LevelObjectsHandler::generateObjects(bool active) {
    // When memory is short this returns before touching the list, so GeneratedCount keeps its last
    // value.
    if (AvailableRamMb > 0 && Tiverlund::Quality::MemoryAdvisor::Instance().AvailableRamMb() < AvailableRamMb) return;
    m_listObjects.clear();
    // The list is rebuilt from the children, so a second call that finds the earlier copies makes
    // no new ones.
    for (auto* prop : Owner().GetAllInChildren<RunTimeGenObj>()) m_listObjects.emplace_back(prop);
    if (!m_listObjects.empty() || !listData) return;  // made already
    for (const auto& entry : listData->list)
        if (const engine::Template* prefab = GetPrefab(entry.prefabName)) instantiatePrefab(*prefab, entry, active);
}

const engine::Template* LevelObjectsHandler::GetPrefab(const std::string& name) const {
    for (const auto& t : prefabsToGenerate) {
        auto* gen = t.Proto<RunTimeGenObj>();
        if (gen && gen->prefabName == name) return &t;
    }
    return nullptr;
}

void LevelObjectsHandler::instantiatePrefab(const engine::Template& prefab,
                                            const LevelObjectsData::LevelObjectsClass& entry, bool active) {
    // Templates are immutable here, so the copies keep their marker, which the made-already test relies on.
    auto& copy = engine::Instantiate(prefab, &Owner(), entry.position, entry.rotation);
    copy.SetLocalScale(entry.scale);
    copy.SetName(entry.objectName);
    copy.SetActive(active);
    if (auto* gen = copy.Get<RunTimeGenObj>()) m_listObjects.emplace_back(gen);
}

void LevelObjectsManager::FrameStep() {
    double now = engine::Time::GameTime();
    if (!(now > m_prevCheckTime)) return;
    // m_prevCheckTime holds the next due time. MainList replaces these 100 s by ProcessDelay
    // whenever it gives a handler its turn.
    m_prevCheckTime = now + 100;
    MainList();
}

void LevelObjectsManager::MainList() {
    // Reached one turn after the last handler: with three of them, their turns come at about 0,
    // 0.3 and 0.6 s and this at 0.9 s.
    if (m_mainListIndex >= levelObjectsHandlers.size()) {
        if (auto* stash = StashManager::Instance()) {
            stash->UpdateObjects();
            stash->UpdateData();
        }
        Owner().SetActive(false);
        return;
    }
    if (auto* handler = levelObjectsHandlers[m_mainListIndex].TryGet()) handler->generateObjects(true);
    ++m_mainListIndex;
    m_prevCheckTime = engine::Time::GameTime() + ProcessDelay;
}

void ObjAppearanceManager::OnCreate() {
    m_list.clear();
    for (auto* prop : engine::Engine::Current().FindObjectsOfType<RunTimeGenObj>()) m_list.emplace_back(prop);
}

void ObjAppearanceManager::FrameStep() {
    double now = engine::Time::GameTime();
    if (!(now > m_prevCheckTime)) return;
    m_prevCheckTime = now + kCheckPeriod;
    processVisibility();
}

void ObjAppearanceManager::processVisibility() {
    auto* viewer = player.TryGet();
    if (m_list.empty() || !viewer) return;
    engine::Vec3 centre = viewer->Position();
    // Looks at processOneFrame + 1 entries, gone ones included, from where the last slice ended.
    // With the default of 100, a list of 250 takes three slices.
    for (int n = 0; n <= processOneFrame; ++n) {
        if (m_index >= m_list.size()) m_index = 0;
        auto* prop = m_list[m_index++].TryGet();
        if (!prop) continue;
        // Uses the recorded place, so a prop that moves while shown is judged by where it was last
        // switched.
        bool near = glm::distance(prop->currentPosition, centre) < distanceFromPlayer;
        if (near && !prop->isVisible)
            prop->Owner().SetActive(true);
        else if (!near && prop->isVisible)
            prop->Owner().SetActive(false);
    }
}

void SceneEnableObjs::OnEnable() {
    for (const auto& o : gameObjects)
        if (auto* obj = o.TryGet()) obj->SetActive(true);
}

}  // namespace Game::GlobalComponent
